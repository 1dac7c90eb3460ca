/*
 * Keeps a fixed table of image buttons indexed by id. butNew loads a slot's three images and marks
 * it active. Once per frame, butUpdate moves each active button between up, hover and down and
 * records clicks. butCheck hands out a click and clears it, butDisplay draws each button's current
 * image, and butKill frees a slot's images.
 */
#include "gui/gui_buttons.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_gfx.h"
#include "system/sys_input.h"
#include "system/sys_picture.h"
#include "system/sys_text-objects.h"

stButton sButton[iTotalButtons];

namespace {

bool Valid_(int iId) { return iId >= 0 && iId < iTotalButtons; }

bool Over_(const stButton& b, int x, int y) {
    return b.iX - b.iOffsetX <= x && x <= b.iX + b.iWidth + b.iOffsetX && b.iY - b.iOffsetY <= y &&
           y <= b.iY + b.iHeight + b.iOffsetY;
}

// The buttons follow the mouse with its left button held or not: a release over
// the button that was down under it is a click.
void Follow_(bool bHeld) {
    const int x = mouse_x;
    const int y = mouse_y;
    bool bTaken = false;
    for (stButton& b : sButton) {
        if (!b.bActive) continue;
        // Only the first active button in id order under the mouse takes it, so of two overlapping
        // buttons the lower id gets the click.
        if (!bTaken && Over_(b, x, y)) {
            bTaken = true;
            if (bHeld) {
                b.bDown = true;
                b.bHover = false;
            } else {
                if (b.bDown) b.bClicked = true;
                b.bDown = false;
                b.bHover = true;
            }
        } else {
            // Leaving a button while held clears bDown, so pressing, dragging off and releasing
            // gives no click.
            b.bDown = false;
            b.bHover = false;
        }
    }
}

}  // namespace

int butNew(int iId, int iX, int iY, const std::string& tName, int iMargin) {
    if (!Valid_(iId) || sButton[iId].bActive) return -1;
    stButton& b = sButton[iId];
    b.bActive = true;
    b.iX = iX * giGrid;
    b.iY = iY * giGrid;
    b.bClicked = b.bDown = b.bHover = false;
    b.iOpacity = 255;
    b.mUp = gfxLoad(tName + "_u", "but");
    b.mDown = gfxLoad(tName + "_d", "but");
    b.mHover = gfxLoad(tName + "_h", "but");
    b.iWidth = b.mUp->w;
    b.iHeight = b.mUp->h;
    b.iOffsetX = b.iOffsetY = iMargin;
    return 0;
}

int butNewLabelled(int iId, int iX, int iY, const std::string& tName, const std::string& tLabel) {
    if (butNew(iId, iX, iY, tName, 0) != 0) return -1;
    // The label's x is in grid units: a 96-pixel button at grid 8 puts it 96 / 2 / 8 = 6 units
    // right of the corner.
    return txtNew(iId, iX + sButton[iId].iWidth / 2 / giGrid, iY + 5 / giGrid, tLabel, 2, 0, 1, 0);
}

int butCheck(int iId) {
    if (!Valid_(iId) || !sButton[iId].bActive || !sButton[iId].bClicked) return 0;
    sButton[iId].bClicked = false;
    return 1;
}

int butOpacity(int iId, int iAlpha) {
    if (!Valid_(iId) || iAlpha < 0 || iAlpha > 255) return -1;
    sButton[iId].iOpacity = iAlpha;
    return 0;
}

int butKill(int iId) {
    if (!Valid_(iId)) return -1;
    stButton& b = sButton[iId];
    // Only a slot in use owns its images: killing twice must not free twice.
    if (b.bActive) {
        for (BITMAP* m : {b.mUp, b.mDown, b.mHover})
            if (m) destroy_bitmap(m);
    }
    b.mUp = b.mDown = b.mHover = nullptr;
    b.bActive = false;
    b.bClicked = false;
    return 0;
}

int butKillAll() {
    for (int i = 0; i < iTotalButtons; i++) butKill(i);
    return 0;
}

void butUpdate() {
    // A tap at the last sample is a press and a release within the frame.
    if (butcheck.bTapped[1]) {
        // A press then a release over the same button set bDown and then bClicked; the third pass
        // then sets the state the button is really in.
        Follow_(true);
        Follow_(false);
    }
    Follow_((mouse_b & 1) != 0);
}

void butDisplay(CPicture& cPicture) {
    for (const stButton& b : sButton)
        if (b.bActive)
            cPicture.Translucent(b.bHover ? b.mHover : (b.bDown ? b.mDown : b.mUp), b.iX, b.iY,
                                 b.iOpacity);
}
