// The view over a map that scrolls one cell at a time in smooth pixel steps, for
// the battle and the editor: the view's top-left cell, its pixel offset while a
// step runs, and the edge and arrow-key requests that start steps.
#pragma once

struct stCamera {
    int iOffsetX = 0;      // map cell at the view's top-left corner
    int iOffsetY = 0;
    int iOffsetXX = 0;     // pixel offset of a running step, -31 to 31 (0: none)
    int iOffsetYY = 0;
    int iScrollSpeed = 4;  // frames a one-cell step takes: 32 / iScrollSpeed pixels a frame
    int iWaiterX = 0;      // frames before an axis may start its next step
    int iWaiterY = 0;
};

// The functions that may change the view by themselves in later frames return
// the ticks until they next do: 1 while a step runs or is asked for, else
// giLongestRest.

// Asks for a one-cell step in keypad direction iDirection (6 right, 4 left, 2 down,
// 8 up); it starts when its axis has no step running and its countdown has run out.
void cameraMove(stCamera& c, int iDirection);
// Advances running steps by one frame; a step that has covered a cell moves the view.
int cameraScroll(stCamera& c);
// The steps asked for this frame by the mouse at the screen's edges (within 32
// pixels) and the held arrow keys, in the order right, left, down, up, while the
// view can move that way over a map of iSizeX by iSizeY cells. A request goes on
// for as long as the key is held or the mouse stays, with no input coming.
int cameraRequests(stCamera& c, int iSizeX, int iSizeY);
