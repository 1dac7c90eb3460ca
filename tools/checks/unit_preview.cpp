// Shows the classic rule set's units and faction images as the game draws them:
// loaded and masked by the game's own loaders, recoloured with its colour chart,
// over grass, with the game's fonts where it writes text over an image:
//   unit_preview <game folder> <units.png> <factions.png>
#include <allegro.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/image_save.h"
#include "common/tool_allegro.h"
#include "data/ruleset_images.h"
#include "system/globals.h"
#include "system/sys_color.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"

namespace {

const char* const tClasses[] = {"soldier", "archer", "mage", "knight", "cavalier", "flier", "scout", "ballista"};
const char* const tFactions[] = {"crimson", "azure", "verdant", "golden"};
const char* const tFactionNames[] = {"Crimson Order", "Azure League", "Verdant Wardens", "Golden Host"};
constexpr int iFactions = 4;
constexpr int iCell = 32;
constexpr int iLabelFont = 2;

// The part of a 96 by 96 frame worth showing, and the cell's corner inside it.
constexpr int iCropX = 12;
constexpr int iCropY = 16;
constexpr int iCropSize = 72;
constexpr int iCellX = 32 - iCropX;
constexpr int iCellY = 48 - iCropY;

void Grass_(BITMAP* mTarget, int iX, int iY, int iWidth, int iHeight) {
    rectfill(mTarget, iX, iY, iX + iWidth - 1, iY + iHeight - 1, makecol(86, 150, 62));
    for (int x = iX; x < iX + iWidth; x += iCell) vline(mTarget, x, iY, iY + iHeight - 1, makecol(74, 132, 54));
    for (int y = iY; y < iY + iHeight; y += iCell) hline(mTarget, iX, y, iX + iWidth - 1, makecol(74, 132, 54));
}

BITMAP* Load_(const std::string& tFile, const char* tLocation, bool bPinkMask) {
    BITMAP* mImage = nullptr;
    rulesetImage(mImage, tFile, tLocation, bPinkMask);
    return mImage;
}

// One row per class, one block of four frames per faction; each frame on its own
// patch of grass with the faction icon on the cell as the battle screen puts it.
BITMAP* Units_() {
    constexpr int iFrames = 4;
    BITMAP* mOut = create_bitmap(iFactions * iFrames * iCropSize, 8 * iCropSize);
    int iRow = 0;
    for (const char* tClass : tClasses) {
        for (int f = 0; f < iFactions; f++) {
            BITMAP* mSheet = Load_(tClass, "units", true);
            colorSwap(mSheet, 0, f);
            BITMAP* mIcon = Load_(std::string(tFactions[f]) + "_icon", "teams", false);
            for (int iFrame = 0; iFrame < iFrames; iFrame++) {
                const int iX = (f * iFrames + iFrame) * iCropSize;
                const int iY = iRow * iCropSize;
                Grass_(mOut, iX, iY, iCropSize, iCropSize);
                rect(mOut, iX + iCellX, iY + iCellY, iX + iCellX + iCell - 1, iY + iCellY + iCell - 1,
                     makecol(120, 190, 96));
                masked_blit(mSheet, mOut, 32 + 96 * iFrame + iCropX, 32 + iCropY, iX, iY, iCropSize, iCropSize);
                draw_sprite(mOut, mIcon, iX + iCellX + 20, iY + iCellY + 20);
            }
            destroy_bitmap(mIcon);
            destroy_bitmap(mSheet);
        }
        iRow++;
    }
    return mOut;
}

// The header with the battle screen's four lines over it, the flag standing on a
// cell, and the icon enlarged and as drawn.
void HeaderFlagAndIcon_(BITMAP* mOut, int f, int iX) {
    const std::string tStem = tFactions[f];
    Grass_(mOut, iX, 0, 264, 200);
    BITMAP* mHeader = Load_(tStem + "_header", "teams", false);
    draw_sprite(mOut, mHeader, iX, 0);
    txtCenter(iLabelFont, iX + 88, 112, std::string(tFactionNames[f]) + "/n Gold: 0/n Units: 12/n Flags: 3", 0, -1);
    BITMAP* mFlag = Load_(tStem + "_flag", "teams", true);
    draw_sprite(mOut, mFlag, iX + 188 - 32, 96 - 48);
    BITMAP* mIcon = Load_(tStem + "_icon", "teams", false);
    stretch_sprite(mOut, mIcon, iX + 190, 140, 4 * mIcon->w, 4 * mIcon->h);
    draw_sprite(mOut, mIcon, iX + 240, 150);
    for (BITMAP* m : {mHeader, mFlag, mIcon}) destroy_bitmap(m);
}

// The leader as the turn banner shows it, over the band in shade 2 of its palette.
void Leader_(BITMAP* mOut, int f, int iX, int iY) {
    BITMAP* mFull = Load_(std::string(tFactions[f]) + "_full", "teams", false);
    set_trans_blender(0, 0, 0, 190);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(mOut, iX, iY + 150, iX + 263, iY + 330, giColorChart[f][2]);
    solid_mode();
    draw_sprite(mOut, mFull, iX, iY);
    destroy_bitmap(mFull);
}

// The forecast panel recoloured for faction f attacking the next faction, with the
// texts where the battle writes them.
void Forecast_(BITMAP* mOut, int f, int iX, int iY) {
    const int iDefender = (f + 1) % iFactions;
    Grass_(mOut, iX, iY, 264, 208);
    BITMAP* mPanel = Load_("prebattle_01", "gui", false);
    colorSwap(mPanel, 0, f);
    colorSwap(mPanel, 2, iDefender);
    draw_sprite(mOut, mPanel, iX + 8, iY + 8);
    txtCenter(iLabelFont, iX + 112, iY + 24,
              std::string(tFactionNames[f]) + "/n/n/nHP/nMP/nMt/nHit/nCrt/n/n" + tFactionNames[iDefender] + "/n", 0,
              -1);
    txtCenter(iLabelFont, iX + 56, iY + 72, "24/n0/n 11/n87%/n0%", 0, -1);
    txtCenter(iLabelFont, iX + 168, iY + 72, "18/n0/n 4/n-12%/n0%", 0, -1);
    destroy_bitmap(mPanel);
}

// Per faction a column: header, flag and icon; the leader; the forecast panel.
BITMAP* Factions_() {
    constexpr int iColumn = 272;
    BITMAP* mOut = create_bitmap(iFactions * iColumn, 210 + 400 + 216);
    clear_to_color(mOut, makecol(40, 44, 52));
    txtSetBitmap(mOut);
    for (int f = 0; f < iFactions; f++) {
        HeaderFlagAndIcon_(mOut, f, f * iColumn);
        Leader_(mOut, f, f * iColumn, 210);
        Forecast_(mOut, f, f * iColumn, 210 + 400 + 8);
    }
    return mOut;
}

// Saves the preview enlarged iScale times; stretching keeps the colour depth, so
// the copy into 24 bits is what leaves the PNG without alpha.
bool Save_(BITMAP* mImage, const std::string& tPath, int iScale) {
    BITMAP* mScaled = create_bitmap(mImage->w * iScale, mImage->h * iScale);
    stretch_blit(mImage, mScaled, 0, 0, mImage->w, mImage->h, 0, 0, mScaled->w, mScaled->h);
    BITMAP* mOut = create_bitmap_ex(24, mScaled->w, mScaled->h);
    blit(mScaled, mOut, 0, 0, 0, 0, mOut->w, mOut->h);
    destroy_bitmap(mScaled);
    destroy_bitmap(mImage);
    return imageSave(mOut, tPath, "unit_preview");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: unit_preview <game folder> <units.png> <factions.png>\n");
        return 2;
    }
    const std::string tUnitsOut = std::filesystem::absolute(argv[2]).string();
    const std::string tFactionsOut = std::filesystem::absolute(argv[3]).string();
    // The game runs in its game folder with the rule set's folder as the data root.
    std::filesystem::current_path(argv[1]);
    toolStartAllegro();
    set_color_depth(32);
    gfxRegisterReaders();
    sys_tPath = "shared/rulesets/classic/";
    colorGet();
    txtSetFont(iLabelFont, "system/images/fonts/lat16w.bmp", 16, 16);

    const bool bUnits = Save_(Units_(), tUnitsOut, 2);
    const bool bFactions = Save_(Factions_(), tFactionsOut, 1);
    return bUnits && bFactions ? 0 : 1;
}
