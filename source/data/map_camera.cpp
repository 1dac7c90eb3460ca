/*
 * Moves the view one cell at a time in pixel steps. cameraRequests turns edge and arrow-key input
 * into cameraMove calls, which start a step by setting a pixel offset. cameraScroll then grows
 * each running offset until Settle_ turns a whole cell into a change of the view's cell.
 */
#include "data/map_camera.h"

#include <allegro.h>

#include "system/header.h"
#include "system/sys_time.h"

namespace {

constexpr int iEdge = 32;

// A finished one-cell step: the pixel offset has run a whole cell.
void Settle_(int& iFine, int& iCell) {
    // With giTileX 32 and iScrollSpeed 4, a leftward step runs 8, 16, 24, 32; at 32 the view goes
    // one cell left and the offset returns to 0.
    if (iFine > giTileX - 1) {
        iCell--;
        iFine = 0;
    } else if (iFine <= -giTileX) {
        iCell++;
        iFine = 0;
    }
}

}  // namespace

void cameraMove(stCamera& c, int iDirection) {
    const bool bHorizontal = iDirection == 6 || iDirection == 4;
    int& iWaiter = bHorizontal ? c.iWaiterX : c.iWaiterY;
    int& iOffset = bHorizontal ? c.iOffsetXX : c.iOffsetYY;
    // The countdown drops on every call, even one that finds a step running, so it counts requests
    // rather than frames.
    if (iWaiter > 0) iWaiter--;
    if (iOffset != 0 || iWaiter != 0) return;
    const int iStep = giTileX / c.iScrollSpeed;
    // Right and down move the picture left and up.
    iOffset = (iDirection == 6 || iDirection == 2) ? -iStep : iStep;
    iWaiter = giTileX / iStep;
}

int cameraScroll(stCamera& c) {
    const int iStep = giTileX / c.iScrollSpeed;
    for (int* p : {&c.iOffsetXX, &c.iOffsetYY}) {
        if (*p > 0) *p += iStep;
        else if (*p < 0) *p -= iStep;
    }
    Settle_(c.iOffsetXX, c.iOffsetX);
    Settle_(c.iOffsetYY, c.iOffsetY);
    return c.iOffsetXX != 0 || c.iOffsetYY != 0 ? 1 : giLongestRest;
}

int cameraRequests(stCamera& c, int iSizeX, int iSizeY) {
    const bool bAsked[] = {
        (mouse_x > sys_iScreenWidth - iEdge || key[KEY_RIGHT]) && c.iOffsetX < iSizeX - giTilesWide,
        (mouse_x < iEdge || key[KEY_LEFT]) && c.iOffsetX > 0,
        (mouse_y > sys_iScreenHeight - iEdge || key[KEY_DOWN]) && c.iOffsetY < iSizeY - giTilesHigh,
        (mouse_y < iEdge || key[KEY_UP]) && c.iOffsetY > 0,
    };
    const int iDirections[] = {6, 4, 2, 8};
    bool bAny = false;
    // When both directions of an axis are asked, the first one listed starts the step and the
    // second only counts the wait down.
    for (int i = 0; i < 4; i++) {
        if (!bAsked[i]) continue;
        cameraMove(c, iDirections[i]);
        bAny = true;
    }
    return bAny ? 1 : giLongestRest;
}
