// Character maps and their symmetric completion.
#include "maps/map_art.h"

#include <stdexcept>

#include "data/map_data.h"
#include "maps/map_paint.h"

namespace {

// Turns one legend character into a classic terrain number; any other character throws, and
// artPaint lets that reach its caller.
int Terrain_(char c) {
    switch (c) {
        case '.': return classic::Plains;
        case '=': return classic::Road;
        case 'f': return classic::Forest;
        case 'h': return classic::Hills;
        case 'M': return classic::Mountain;
        case '~': return classic::Water;
        case 's': return classic::Sand;
        case '#': return classic::Wall;
        case 'F': return classic::Fort;
        case 'V': return classic::Village;
    }
    throw std::invalid_argument(std::string("unknown map character '") + c + "'");
}

// The drawn part holds the first half (rounded up) of each mirrored direction.
int Half_(int iSize) { return (iSize + 1) / 2; }

// Only MirrorXY halves the rows. Turn and MirrorX draw every row, so a 15-row map needs 8 drawn
// rows under MirrorXY and 15 otherwise.
int PartHeight_(eSymmetry eKind, int iHeight) {
    return eKind == eSymmetry::MirrorXY ? Half_(iHeight) : iHeight;
}

// The copy of a map cell that lies in the drawn part: the cell it takes its terrain from.
stCell Source_(stCell s, eSymmetry eKind, int iWidth, int iHeight) {
    // Takes the first copy inside the drawn columns and rows. Under MirrorX on a width of 35, 18
    // columns are drawn; cell x 30 reads column 35-1-30 = 4, and the middle column 17 reads
    // itself.
    for (const stCell c : symmetryImages(s, eKind, iWidth, iHeight))
        if (c.iX < Half_(iWidth) && c.iY < PartHeight_(eKind, iHeight)) return c;
    return s;
}

// Calls fPlace(copy, faction) for the first iFactions.size() copies of a cell.
template <class Place>
void OnCopies_(stCell s, eSymmetry eKind, const std::vector<int>& iFactions, Place fPlace) {
    // Copies follow symmetryImages' order, so iFactions[0] always gets the drawn cell. Extra
    // factions are ignored, and a shorter list leaves the later copies empty.
    const std::vector<stCell> vCopies = symmetryImages(s, eKind, map.iSizeX, map.iSizeY);
    for (std::size_t i = 0; i < iFactions.size() && i < vCopies.size(); i++) fPlace(vCopies[i], iFactions[i]);
}

}  // namespace

std::vector<stCell> symmetryImages(stCell s, eSymmetry eKind, int iWidth, int iHeight) {
    // Reflected coordinates: on a width of 20, column 3 reflects to 16.
    const int iFlipX = iWidth - 1 - s.iX;
    const int iFlipY = iHeight - 1 - s.iY;
    switch (eKind) {
        case eSymmetry::Turn:
            // River Crossing's knight at (3,7) on 20 by 15 lands at (16,7) for the second faction.
            return {s, {iFlipX, iFlipY}};
        case eSymmetry::MirrorX:
            return {s, {iFlipX, s.iY}};
        case eSymmetry::MirrorXY:
            // Four Crowns' knight at (4,2) on 40 by 30 goes to (4,2), (35,2), (4,27) and (35,27),
            // which become Crimson, Azure, Verdant and Golden.
            return {s, {iFlipX, s.iY}, {s.iX, iFlipY}, {iFlipX, iFlipY}};
    }
    // Any other eKind value yields only the cell itself.
    return {s};
}

void artPaint(const std::vector<std::string>& vPart, eSymmetry eKind) {
    const int iPartWidth = Half_(map.iSizeX);
    const int iPartHeight = PartHeight_(eKind, map.iSizeY);
    // Both size checks run before anything is painted, so a wrong-sized part throws with the cells
    // untouched.
    if (static_cast<int>(vPart.size()) != iPartHeight)
        throw std::invalid_argument("the drawn part needs " + std::to_string(iPartHeight) + " rows");
    for (const std::string& tRow : vPart)
        if (static_cast<int>(tRow.size()) != iPartWidth)
            throw std::invalid_argument("row \"" + tRow + "\" is not " + std::to_string(iPartWidth) +
                                        " wide");
    // Every cell, including those of the drawn part, is painted from its source. An unknown
    // character throws partway through, after the earlier columns are already painted.
    for (int x = 0; x < map.iSizeX; x++)
        for (int y = 0; y < map.iSizeY; y++) {
            const stCell s = Source_({x, y}, eKind, map.iSizeX, map.iSizeY);
            // The part is indexed row first, then column.
            paintTerrain(x, y, Terrain_(vPart[s.iY][s.iX]));
        }
}

void artPlaceUnits(const std::vector<stPlacement>& vUnits, eSymmetry eKind,
                   const std::vector<int>& iFactions) {
    for (const stPlacement& p : vUnits)
        OnCopies_(p.sAt, eKind, iFactions, [&](stCell c, int f) { paintUnit(c.iX, c.iY, p.iClass, f); });
}

void artPlaceFlags(const std::vector<stCell>& vFlags, eSymmetry eKind, const std::vector<int>& iFactions) {
    for (const stCell& s : vFlags)
        OnCopies_(s, eKind, iFactions, [](stCell c, int f) { paintFlag(c.iX, c.iY, f); });
}
