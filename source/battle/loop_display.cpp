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
#include "system/sys_picture.h"
#include "system/globals.h"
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

CPicture cPicture;  // this frame's picture, kept for its storage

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

// The battle screen's picture: the map, flags and units with their bars and
// markers, path arrows, floating texts, the cursor square, and the faction header
// or the turn banner.
void DrawScreen_(const CMainLoop& l, CPicture& p) {
    // Black where no terrain is drawn (blank cells, a tile set that did not load),
    // not what the buffer held.
    p.Fill(makecol(0, 0, 0));
    map.Draw(p, l.iOffsetX, l.iOffsetY, l.iOffsetXX, l.iOffsetYY);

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
                p.Sprite(faction[map.iFlag[x][y]].mBanner, x * giTileX + iShiftX - giUnitOffsetX,
                         y * giTileY + iShiftY - giUnitOffsetY);
            for (; iNext < n && unit[iOrder[iNext]].iLocX == x && unit[iOrder[iNext]].iLocY == y;
                 iNext++) {
                const CUnit& u = unit[iOrder[iNext]];
                const int sx = u.iX + iShiftX, sy = u.iY + iShiftY;
                unitSprite(p, u.mImage, 0, UnitFrame_(u), sx, sy);
                const int iBar = displayBarLength(u.iHPBar, u.iMaxHP);
                p.Masked(l.mHP, 0, 0, sx + 24, sy - 2, 8, 24);
                p.Masked(l.mHP, 8, 22 - iBar, sx + 24, sy + 20 - iBar, 8, iBar);
                p.Sprite(faction[u.iFaction].mIcon, sx + 20, sy + 20);
            }
        }
    }

    if (Arrows_(l)) {
        for (const CUnit& u : unit) {
            if (!u.bActive || u.vPath.size() < 2) continue;
            for (int k = 0; k < static_cast<int>(u.vPath.size()); k++)
                p.Masked(l.mArrows, giTileX * displayArrowPiece(u.vPath, k), 0,
                         u.vPath[k].iX * giTileX + iShiftX, u.vPath[k].iY * giTileY + iShiftY,
                         giTileX, giTileY);
        }
    }

    msg.Display(p, l.iOffsetX * giTileX, l.iOffsetY * giTileY);

    if (CursorSquare_(l))
        p.Shade(l.iXPos, l.iYPos, l.iXPos + giTileX - 1, l.iYPos + giTileY - 1,
                makecol(255, 255, 255), giRestingTranslucency);

    const CFaction& k = faction[l.iFaction];
    if (Header_(l)) {
        p.Sprite(k.mHeader, l.iHeader, 0);
        p.Text(2, l.iHeader + 88, 112, displayHeaderText(l.iFaction), 0, -1, giAlignCentre);
    }

    if (l.iFade != 0) {
        const int a = std::min(l.iFade, 127);
        const int iLeaderX = std::max(0, 1125 - 15 * l.iFade);
        p.Shade(0, 150, sys_iScreenWidth, 330, giColorChart[BannerRow_(k)][2], a + a / 2);
        p.Sprite(k.mLeaderFull, iLeaderX, 0);
        p.Text(5, 320, 224, BannerTitle_(k), 0, -1, giAlignCentre);
        p.Text(2, 320, 260, BannerUnits_(k), 0, -1, giAlignCentre);
        if (k.iFlags != -1) p.Text(2, 320, 280, BannerFlags_(k), 0, -1, giAlignCentre);
    }
}

}  // namespace

int CMainLoop::Display_(int iDue) {
    cPicture.Clear();
    if (iStatWindow != -1) {
        // The clicks come after the picture: this frame shows the page they turn from.
        DisplayStats_(cPicture, iStatWindow, iStatPage);
        StatsClicks_();
        displayAll(cPicture, iDue);
        return 0;
    }
    // The unit step comes before the picture that shows its result.
    iDue = std::min(iDue, unitUpdate());
    // The header keeps away from the mouse.
    if (mouse_x <= 223) iHeader = giHeaderRight;
    else if (mouse_x > 415) iHeader = giHeaderLeft;
    DrawScreen_(*this, cPicture);
    // The floating texts drawn rise for the next frame.
    iDue = std::min(iDue, msg.Age());
    displayAll(cPicture, iDue);
    map.Pulse(timeTicksPast());
    return 0;
}
