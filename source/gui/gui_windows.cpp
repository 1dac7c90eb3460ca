/*
 * Keeps up to giTotalWindows panels, each stored in pixels as grid units times giGrid at New or
 * Move. Display shades each active panel black at alpha 160 and draws two white frames, one on its
 * edge and one two pixels outside. New refuses an id in use, while Move and Kill accept any valid
 * id.
 */
#include "gui/gui_windows.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_picture.h"

namespace {
constexpr int iPanelAlpha = 160;
bool Valid_(int iId) { return iId >= 0 && iId < giTotalWindows; }
}  // namespace

int CWindows::New(int iId, const std::string&, int iNewX, int iNewY, int iNewW, int iNewH) {
    if (!Valid_(iId) || bActive[iId]) return -1;
    bActive[iId] = true;
    iX[iId] = iNewX * giGrid;
    iY[iId] = iNewY * giGrid;
    iW[iId] = iNewW * giGrid;
    iH[iId] = iNewH * giGrid;
    return 0;
}

int CWindows::Move(int iId, int iNewX, int iNewY) {
    if (!Valid_(iId)) return -1;
    iX[iId] = iNewX * giGrid;
    iY[iId] = iNewY * giGrid;
    return 0;
}

int CWindows::Kill(int iId) {
    if (!Valid_(iId)) return -1;
    bActive[iId] = false;
    return 0;
}

int CWindows::KillAll() {
    for (int i = 0; i < giTotalWindows; i++) Kill(i);
    return 0;
}

int CWindows::Display(CPicture& cPicture) const {
    const int iWhite = makecol(255, 255, 255);
    for (int i = 0; i < giTotalWindows; i++) {
        if (!bActive[i]) continue;
        // Corners are inclusive: x 10 with width 5 gives a right edge of 14.
        const int x1 = iX[i] + iW[i] - 1, y1 = iY[i] + iH[i] - 1;
        cPicture.Shade(iX[i], iY[i], x1, y1, makecol(0, 0, 0), iPanelAlpha);
        cPicture.Frame(iX[i], iY[i], x1, y1, iWhite);
        cPicture.Frame(iX[i] - 2, iY[i] - 2, x1 + 2, y1 + 2, iWhite);
    }
    return 0;
}
