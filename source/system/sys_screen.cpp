/*
 * Presents the back buffer, whole or in parts, through sys_seams, and fades between a plain colour
 * and the picture in it. iShown counts every change of what the screen shows, so callers can
 * compare counts from screenShown. Both fades copy the back buffer first, because each fade step
 * clears it and blends the copy back in.
 */
#include "system/sys_screen.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_seams.h"

namespace {

constexpr int iDefaultFadeSpeed = 16;

// Raised by a presented picture, by the fill that ends a fade out, and by screenLost.
int iShown = 0;  // changes of what the screen shows

// One fade step: the colour, the picture over it at this level, then presented.
void FadeStep_(BITMAP* mPicture, int iColor, int iLevel) {
    clear_to_color(mBuffer, iColor);
    set_trans_blender(0, 0, 0, iLevel);
    draw_trans_sprite(mBuffer, mPicture, 0, 0);
    sys_seams.Retrace();
    screenDisplay();
}

BITMAP* FadeStart_(int& iSpeed) {
    BITMAP* mPicture = create_bitmap(mBuffer->w, mBuffer->h);
    blit(mBuffer, mPicture, 0, 0, 0, 0, mBuffer->w, mBuffer->h);
    // The cursor is taken off for the whole fade.
    sys_seams.ShowMouse(nullptr);
    if (iSpeed <= 0) iSpeed = iDefaultFadeSpeed;
    return mPicture;
}

}  // namespace

void screenDisplay() {
    static std::vector<stScreenArea> vWhole(1);  // kept: a frame a tick presents it
    vWhole[0] = {0, 0, mBuffer->w, mBuffer->h};
    screenDisplay(vWhole);
}

void screenDisplay(const std::vector<stScreenArea>& vAreas) {
    // The retrace is waited for even when display is off, so frames keep their pace.
    if (sys_bUseVSync) sys_seams.Retrace();
    if (!sys_bDisplay) return;
    sys_seams.Present(mBuffer, vAreas);
    iShown++;
}

int screenShown() { return iShown; }

void screenLost() { iShown++; }

void screenGet(BITMAP* mBitmap) { blit(mBuffer, mBitmap, 0, 0, 0, 0, mBuffer->w, mBuffer->h); }

void screenIn(int iSpeed, int iColor) {
    BITMAP* mPicture = FadeStart_(iSpeed);
    // At speed 16 the levels are 0, 16, ..., 240; the picture is never drawn at full level here.
    for (int iLevel = 0; iLevel <= 254; iLevel += iSpeed) FadeStep_(mPicture, iColor, iLevel);
    destroy_bitmap(mPicture);
}

void screenOut(int iSpeed, int iColor) {
    BITMAP* mPicture = FadeStart_(iSpeed);
    // At speed 16 the levels are 255, 239, ..., 15; the fill that follows shows the plain colour
    // and counts as a change.
    for (int iLevel = 255; iLevel > 0; iLevel -= iSpeed) FadeStep_(mPicture, iColor, iLevel);
    destroy_bitmap(mPicture);
    sys_seams.FillScreen(iColor);
    iShown++;
}
