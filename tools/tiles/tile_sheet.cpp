// Gathering every terrain's pieces into the sheet.
#include "tiles/tile_sheet.h"

#include <allegro.h>

#include "common/button_picture.h"
#include "tiles/tile_edges.h"
#include "tiles/tile_ground.h"
#include "tiles/tile_hills.h"
#include "tiles/tile_masonry.h"
#include "tiles/tile_mountains.h"
#include "tiles/tile_trees.h"
#include "tiles/tile_village.h"

namespace {

// The terrain numbers of the classic rule set's terrain file.
enum : int { Blank, Plains, Road, Forest, Hills, Mountain, Water, Sand, Wall, Fort, Village };

// Base piece at index 0, then edge pieces 1 to giEdgePieces - 1; bRepeatFirst is false, so columns
// past the last piece stay pink.
stTerrainRow Smoothed_(int iTerrain, eGround eWhich) {
    stTerrainRow sRow{iTerrain, {groundBase(eWhich)}, false};
    for (int p = 1; p < giEdgePieces; p++) sRow.vPieces.push_back(groundEdge(eWhich, p));
    return sRow;
}

// Base piece at index 0 followed by whatever fCorners returns, in its order.
template <class Corners>
stTerrainRow Diagonal_(int iTerrain, stSprite sBase, Corners fCorners) {
    stTerrainRow sRow{iTerrain, {sBase}, false};
    for (const stSprite& s : fCorners()) sRow.vPieces.push_back(s);
    return sRow;
}

// Variant k goes to index k; bRepeatFirst is true, so the first variant fills the columns left
// over after the last one.
stTerrainRow Variants_(int iTerrain, int iCount, stSprite (*fVariant)(int)) {
    stTerrainRow sRow{iTerrain, {}, true};
    for (int k = 0; k < iCount; k++) sRow.vPieces.push_back(fVariant(k));
    return sRow;
}

}  // namespace

// Each row is placed by its iTerrain, not its position here; Blank has no pieces and so draws
// nothing, and Plains' single piece repeats across every column.
std::vector<stTerrainRow> tileRows() {
    return {
        {Blank, {}, false},
        {Plains, {groundBase(eGround::Plains)}, true},
        Smoothed_(Road, eGround::Road),
        Diagonal_(Forest, forestBase(), forestCorners),
        Variants_(Hills, hillsVariants(), hillsVariant),
        Diagonal_(Mountain, mountainBase(), mountainCorners),
        Smoothed_(Water, eGround::Water),
        Smoothed_(Sand, eGround::Sand),
        Variants_(Wall, wallVariants(), wallVariant),
        Variants_(Fort, fortVariants(), fortVariant),
        Variants_(Village, villageVariants(), villageVariant),
    };
}

BITMAP* tileSheetDraw(const std::vector<stTerrainRow>& vRows) {
    BITMAP* mSheet = toolCanvas(giSheetColumns * giPieceWidth, giSheetTerrains * giPieceHeight, sSheetPink);
    for (const stTerrainRow& r : vRows) {
        const int iPieces = static_cast<int>(r.vPieces.size());
        // Column c shows piece c - 1, so column 0 is never drawn.
        for (int c = 1; c < giSheetColumns; c++) {
            const int p = c - 1;
            // Stops at the first column with no piece of its own unless the row repeats its first;
            // a repeating row with no pieces stops too, so vPieces[0] is never read from an empty
            // row. With 15 wall variants, columns 1 to 15 get variants 0 to 14 and columns 16 to
            // 19 variant 0.
            if (p >= iPieces && (!r.bRepeatFirst || iPieces == 0)) break;
            // Each piece is 48 rows tall, overhang included, so row r starts at y = 48 r.
            picturePaint(mSheet, r.vPieces[p < iPieces ? p : 0].sPixels, c * giPieceWidth, r.iTerrain * giPieceHeight);
        }
    }
    return mSheet;
}
