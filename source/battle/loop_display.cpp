#include "battle/loop_display.h"

#include <allegro.h>

#include <algorithm>

#include "battle/loop_header.h"
#include "battle/loop_player.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/sys_draw.h"
#include "system/sys_color.h"
#include "system/sys_font.h"

namespace {

constexpr int iBarLength = 20;

// Where a neighbouring path step lies from a cell.
enum { iNone, iLeft, iRight, iAbove, iBelow };

int Side_(const sPath& from, const sPath& to) {
    if (to.iY == from.iY && to.iX == from.iX - 1) return iLeft;
    if (to.iY == from.iY && to.iX == from.iX + 1) return iRight;
    if (to.iX == from.iX && to.iY == from.iY - 1) return iAbove;
    if (to.iX == from.iX && to.iY == from.iY + 1) return iBelow;
    return iNone;
}

bool Pair_(int p, int n, int a, int b) { return (p == a && n == b) || (p == b && n == a); }

// Draws a masked bitmap when it exists.
void Sprite_(BITMAP* m, int x, int y) {
    if (m) drawSprite(mBuffer, m, x, y);
}

}  // namespace

int displayArrowPiece(const std::vector<sPath>& vPath, int k) {
    const int n = static_cast<int>(vPath.size());
    const sPath& c = vPath[k];
    if (k == n - 1) {
        switch (Side_(c, vPath[k - 1])) {
            case iRight: return 1;
            case iBelow: return 2;
            case iLeft: return 3;
            case iAbove: return 4;
            default: return 0;
        }
    }
    const int iNext = Side_(c, vPath[k + 1]);
    if (k == 0) {
        switch (iNext) {
            case iLeft: return 11;
            case iAbove: return 12;
            case iRight: return 13;
            case iBelow: return 14;
            default: return 0;
        }
    }
    const int iPrev = Side_(c, vPath[k - 1]);
    if (Pair_(iPrev, iNext, iLeft, iRight)) return 6;
    if (Pair_(iPrev, iNext, iAbove, iBelow)) return 5;
    if (Pair_(iPrev, iNext, iLeft, iAbove)) return 7;
    if (Pair_(iPrev, iNext, iAbove, iRight)) return 8;
    if (Pair_(iPrev, iNext, iRight, iBelow)) return 9;
    if (Pair_(iPrev, iNext, iLeft, iBelow)) return 10;
    return 0;
}

int displayBarLength(int iBar, int iMax) {
    if (iBar == iMax) return iBarLength;
    if (iMax <= 0) return 0;
    const long long l = static_cast<long long>(iBar) * iBarLength / iMax;
    return static_cast<int>(std::clamp<long long>(l, 0, iBarLength));
}

std::string displayHeaderText(int iFaction) {
    const CFaction& f = faction[iFaction];
    std::string t = f.tName + "/n " + txt.Get("gold") + txtInt(f.iMoney) + "/n " +
                    txt.Get("units") + txtInt(f.iUnits);
    // A faction that never held a flag has no flags to count.
    if (f.iFlags != -1) t += "/n " + txt.Get("flags") + txtInt(f.iFlags);
    return t;
}

std::string displayCount(int iCount, const char* tMany, const char* tOne) {
    // A rule set's own language file may lack the texts for one: the plural stands in.
    const std::string tSingular = iCount == 1 ? txt.Get(tOne) : "";
    return txtInt(iCount) + " " + (tSingular.empty() ? txt.Get(tMany) : tSingular);
}

int CMainLoop::Display_() {
    if (iStatWindow != -1) {
        DisplayStats_();
        displayAll();
        return 0;
    }
    map.Display(iOffsetX, iOffsetY, iOffsetXX, iOffsetYY, false, 0);
    unitUpdate();

    // Map pixels to screen pixels.
    const int iShiftX = iOffsetXX - iOffsetX * giTileX;
    const int iShiftY = iOffsetYY - iOffsetY * giTileY;
    for (int x = iOffsetX - 1; x <= iOffsetX + giTilesWide; x++) {
        for (int y = iOffsetY - 1; y <= iOffsetY + giTilesHigh; y++) {
            const bool bInGrid = x >= 0 && y >= 0 && x < giMaxMapSize && y < giMaxMapSize;
            if (bInGrid && map.iFlag[x][y] >= 0 && map.iFlag[x][y] < giMaxFactions)
                Sprite_(faction[map.iFlag[x][y]].mBanner, x * giTileX + iShiftX - giUnitOffsetX,
                        y * giTileY + iShiftY - giUnitOffsetY);
            for (const CUnit& u : unit) {
                if (!u.bActive || u.iLocX != x || u.iLocY != y) continue;
                const int sx = u.iX + iShiftX, sy = u.iY + iShiftY;
                const int f = rank[u.iClass].bNoAnim ? 0 : giUnitBob[0];
                if (u.mImage)
                    drawMasked(u.mImage, mBuffer, giUnitSourceX + giUnitWidth * f, giUnitSourceY,
                                sx - giUnitOffsetX, sy - giUnitOffsetY, giUnitWidth, giUnitHeight);
                const int l = displayBarLength(u.iHPBar, u.iMaxHP);
                if (mHP) {
                    drawMasked(mHP, mBuffer, 0, 0, sx + 24, sy - 2, 8, 24);
                    drawMasked(mHP, mBuffer, 8, 22 - l, sx + 24, sy + 20 - l, 8, l);
                }
                Sprite_(faction[u.iFaction].mIcon, sx + 20, sy + 20);
            }
        }
    }

    if (mArrows && !unitMoving()) {
        for (const CUnit& u : unit) {
            if (!u.bActive || u.vPath.size() < 2) continue;
            for (int k = 0; k < static_cast<int>(u.vPath.size()); k++)
                drawMasked(mArrows, mBuffer, giTileX * displayArrowPiece(u.vPath, k), 0,
                            u.vPath[k].iX * giTileX + iShiftX, u.vPath[k].iY * giTileY + iShiftY,
                            giTileX, giTileY);
        }
    }

    msg.Display(iOffsetX * giTileX, iOffsetY * giTileY);

    if (!playerBusy() && iFade == 0) {
        drawTransRect(mBuffer, iXPos, iYPos, iXPos + giTileX - 1, iYPos + giTileY - 1,
                  makecol(255, 255, 255));
    }

    // The header keeps away from the mouse.
    if (mouse_x <= 223) iHeader = giHeaderRight;
    else if (mouse_x > 415) iHeader = giHeaderLeft;

    const CFaction& k = faction[iFaction];
    if (iFade == 0 && bHeaderOn) {
        Sprite_(k.mHeader, iHeader, 0);
        txtCenter(2, iHeader + 88, 112, displayHeaderText(iFaction), 0, -1);
    }

    if (iFade != 0) {
        const int a = std::min(iFade, 127);
        const int iLeaderX = std::max(0, 1125 - 15 * iFade);
        const int iRow = k.iColor >= 0 && k.iColor < giChartRows ? k.iColor : 0;
        set_trans_blender(0, 0, 0, a + a / 2);
        drawTransRect(mBuffer, 0, 150, sys_iScreenWidth, 330, giColorChart[iRow][2]);
        set_trans_blender(0, 0, 0, giRestingTranslucency);
        Sprite_(k.mLeaderFull, iLeaderX, 0);
        txtCenter(5, 320, 224, k.tName + " " + txt.Get("phase"), 0, -1);
        txtCenter(2, 320, 260, displayCount(k.iUnits, "left", "unitleft"), 0, -1);
        if (k.iFlags != -1) txtCenter(2, 320, 280, displayCount(k.iFlags, "flagsleft", "flagleft"), 0, -1);
    }
    displayAll();
    return 0;
}
