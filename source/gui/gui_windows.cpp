#include "gui/gui_windows.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_draw.h"
#include "system/sys_compare.h"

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

bool CWindows::operator==(const CWindows& o) const {
    return sysSameArray(bActive, o.bActive) && sysSameArray(iX, o.iX) && sysSameArray(iY, o.iY) &&
           sysSameArray(iH, o.iH) && sysSameArray(iW, o.iW);
}

int CWindows::Display() {
    set_trans_blender(0, 0, 0, iPanelAlpha);
    const int iWhite = makecol(255, 255, 255);
    for (int i = 0; i < giTotalWindows; i++) {
        if (!bActive[i]) continue;
        drawTransRect(mBuffer, iX[i], iY[i], iX[i] + iW[i] - 1, iY[i] + iH[i] - 1,
                      makecol(0, 0, 0));
        rect(mBuffer, iX[i], iY[i], iX[i] + iW[i] - 1, iY[i] + iH[i] - 1, iWhite);
        rect(mBuffer, iX[i] - 2, iY[i] - 2, iX[i] + iW[i] + 1, iY[i] + iH[i] + 1, iWhite);
    }
    set_trans_blender(0, 0, 0, giRestingTranslucency);
    return 0;
}
