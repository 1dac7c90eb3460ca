#include "battle/loop_display.h"

#include <allegro.h>

#include <algorithm>
#include <tuple>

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

namespace {

CPictureKey cPicture;  // what this frame's picture is drawn from

// The units drawn: those whose cell lies in the window of 22 by 17 cells.
bool InWindow_(const CMainLoop& l, const CUnit& u) {
    return u.bActive && u.iLocX >= l.iOffsetX - 1 && u.iLocX <= l.iOffsetX + giTilesWide &&
           u.iLocY >= l.iOffsetY - 1 && u.iLocY <= l.iOffsetY + giTilesHigh;
}

int UnitFrame_(const CUnit& u) { return rank[u.iClass].bNoAnim ? 0 : giUnitBob[0]; }

bool Arrows_(const CMainLoop& l) { return l.mArrows && !unitMoving(); }

bool CursorSquare_(const CMainLoop& l) { return !playerBusy() && l.iFade == 0; }

bool Header_(const CMainLoop& l) { return l.iFade == 0 && l.bHeaderOn; }

int BannerRow_(const CFaction& k) {
    return k.iColor >= 0 && k.iColor < giChartRows ? k.iColor : 0;
}

std::string BannerTitle_(const CFaction& k) { return k.tName + " " + txt.Get("phase"); }

std::string BannerUnits_(const CFaction& k) { return displayCount(k.iUnits, "left", "unitleft"); }

std::string BannerFlags_(const CFaction& k) {
    return k.iFlags == -1 ? "" : displayCount(k.iFlags, "flagsleft", "flagleft");
}

// Everything DrawScreen_ draws from, in the order it draws.
void DescribeScreen_(const CMainLoop& l, CPictureKey& cKey) {
    map.Describe(cKey, l.iOffsetX, l.iOffsetY, l.iOffsetXX, l.iOffsetYY);
    cKey.Add(l.mHP);
    for (int i = 0; i < giMaxUnits; i++) {
        const CUnit& u = unit[i];
        if (!InWindow_(l, u)) continue;
        cKey.Add(i);
        const int iBar = displayBarLength(u.iHPBar, u.iMaxHP);
        for (int v : {u.iLocX, u.iLocY, u.iX, u.iY, iBar}) cKey.Add(v);
        cKey.Add(u.mImage);
        cKey.Add(faction[u.iFaction].mIcon);
        unitDescribeSprite(cKey, u.mImage, 0, UnitFrame_(u), u.iX + l.iOffsetXX - l.iOffsetX * giTileX,
                           u.iY + l.iOffsetYY - l.iOffsetY * giTileY);
    }
    cKey.Add(-1);
    if (Arrows_(l)) {
        cKey.Add(l.mArrows);
        for (int i = 0; i < giMaxUnits; i++) {
            const CUnit& u = unit[i];
            if (!u.bActive || u.vPath.size() < 2) continue;
            cKey.Add(i);
            cKey.Add(static_cast<int>(u.vPath.size()));
            for (const sPath& p : u.vPath) {
                cKey.Add(p.iX);
                cKey.Add(p.iY);
            }
        }
    }
    cKey.Add(-1);
    msg.Describe(cKey);
    cKey.Add(CursorSquare_(l));
    if (CursorSquare_(l)) {
        cKey.Add(l.iXPos);
        cKey.Add(l.iYPos);
    }
    const CFaction& k = faction[l.iFaction];
    cKey.Add(Header_(l));
    if (Header_(l)) {
        cKey.Add(l.iHeader);
        cKey.Add(k.mHeader);
        cKey.Add(displayHeaderText(l.iFaction));
    }
    cKey.Add(l.iFade);
    if (l.iFade != 0) {
        cKey.Add(giColorChart[BannerRow_(k)][2]);
        cKey.Add(k.mLeaderFull);
        for (const std::string& t : {BannerTitle_(k), BannerUnits_(k), BannerFlags_(k)})
            cKey.Add(t);
    }
}

// The battle screen's picture: the map, flags and units with their bars and
// markers, path arrows, floating texts, the cursor square, and the faction header
// or the turn banner.
void DrawScreen_(const CMainLoop& l) {
    // Black where no terrain is drawn (blank cells, a tile set that did not load),
    // not what the buffer held; within the clipping in force, as every drawing below.
    drawFill(mBuffer, makecol(0, 0, 0));
    map.Draw(l.iOffsetX, l.iOffsetY, l.iOffsetXX, l.iOffsetYY);

    // Map pixels to screen pixels.
    const int iShiftX = l.iOffsetXX - l.iOffsetX * giTileX;
    const int iShiftY = l.iOffsetYY - l.iOffsetY * giTileY;
    // The units of the window in the order they are drawn: by cell, column by
    // column, and by number on a cell.
    int iOrder[giMaxUnits];
    int n = 0;
    for (int i = 0; i < giMaxUnits; i++)
        if (InWindow_(l, unit[i])) iOrder[n++] = i;
    std::sort(iOrder, iOrder + n, [](int a, int b) {
        return std::tie(unit[a].iLocX, unit[a].iLocY, a) < std::tie(unit[b].iLocX, unit[b].iLocY, b);
    });
    int iNext = 0;
    for (int x = l.iOffsetX - 1; x <= l.iOffsetX + giTilesWide; x++) {
        for (int y = l.iOffsetY - 1; y <= l.iOffsetY + giTilesHigh; y++) {
            const bool bInGrid = x >= 0 && y >= 0 && x < giMaxMapSize && y < giMaxMapSize;
            if (bInGrid && map.iFlag[x][y] >= 0 && map.iFlag[x][y] < giMaxFactions)
                Sprite_(faction[map.iFlag[x][y]].mBanner, x * giTileX + iShiftX - giUnitOffsetX,
                        y * giTileY + iShiftY - giUnitOffsetY);
            for (; iNext < n && unit[iOrder[iNext]].iLocX == x && unit[iOrder[iNext]].iLocY == y;
                 iNext++) {
                const CUnit& u = unit[iOrder[iNext]];
                const int sx = u.iX + iShiftX, sy = u.iY + iShiftY;
                if (u.mImage)
                    drawMasked(u.mImage, mBuffer, giUnitSourceX + giUnitWidth * UnitFrame_(u),
                               giUnitSourceY, sx - giUnitOffsetX, sy - giUnitOffsetY, giUnitWidth,
                               giUnitHeight);
                const int iBar = displayBarLength(u.iHPBar, u.iMaxHP);
                if (l.mHP) {
                    drawMasked(l.mHP, mBuffer, 0, 0, sx + 24, sy - 2, 8, 24);
                    drawMasked(l.mHP, mBuffer, 8, 22 - iBar, sx + 24, sy + 20 - iBar, 8, iBar);
                }
                Sprite_(faction[u.iFaction].mIcon, sx + 20, sy + 20);
            }
        }
    }

    if (Arrows_(l)) {
        for (const CUnit& u : unit) {
            if (!u.bActive || u.vPath.size() < 2) continue;
            for (int k = 0; k < static_cast<int>(u.vPath.size()); k++)
                drawMasked(l.mArrows, mBuffer, giTileX * displayArrowPiece(u.vPath, k), 0,
                           u.vPath[k].iX * giTileX + iShiftX, u.vPath[k].iY * giTileY + iShiftY,
                           giTileX, giTileY);
        }
    }

    msg.Display(l.iOffsetX * giTileX, l.iOffsetY * giTileY);

    if (CursorSquare_(l)) {
        drawTransRect(mBuffer, l.iXPos, l.iYPos, l.iXPos + giTileX - 1, l.iYPos + giTileY - 1,
                      makecol(255, 255, 255));
    }

    const CFaction& k = faction[l.iFaction];
    if (Header_(l)) {
        Sprite_(k.mHeader, l.iHeader, 0);
        txtCenter(2, l.iHeader + 88, 112, displayHeaderText(l.iFaction), 0, -1);
    }

    if (l.iFade != 0) {
        const int a = std::min(l.iFade, 127);
        const int iLeaderX = std::max(0, 1125 - 15 * l.iFade);
        set_trans_blender(0, 0, 0, a + a / 2);
        drawTransRect(mBuffer, 0, 150, sys_iScreenWidth, 330, giColorChart[BannerRow_(k)][2]);
        set_trans_blender(0, 0, 0, giRestingTranslucency);
        Sprite_(k.mLeaderFull, iLeaderX, 0);
        txtCenter(5, 320, 224, BannerTitle_(k), 0, -1);
        txtCenter(2, 320, 260, BannerUnits_(k), 0, -1);
        if (k.iFlags != -1) txtCenter(2, 320, 280, BannerFlags_(k), 0, -1);
    }
}

}  // namespace

int CMainLoop::Display_() {
    cPicture.Clear();
    if (iStatWindow != -1) {
        // The clicks come after the picture: this frame shows the page they turn from.
        const int iUnit = iStatWindow, iPage = iStatPage;
        DescribeStats_(cPicture, iUnit, iPage);
        StatsClicks_();
        displayAllOver(cPicture, [this, iUnit, iPage] { DisplayStats_(iUnit, iPage); });
        return 0;
    }
    // The unit step comes before the picture that shows its result; the map's own
    // drawing does not depend on it, as no unit placed on the map is left in a battle.
    unitUpdate();
    // The header keeps away from the mouse.
    if (mouse_x <= 223) iHeader = giHeaderRight;
    else if (mouse_x > 415) iHeader = giHeaderLeft;
    DescribeScreen_(*this, cPicture);
    displayAllOver(cPicture, [this] { DrawScreen_(*this); });
    map.Pulse();  // every frame, drawn or not
    return 0;
}
