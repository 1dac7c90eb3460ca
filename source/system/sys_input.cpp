#include "system/sys_input.h"

#include <allegro.h>

#include "system/globals.h"
#include "system/sys_gfx.h"

CKeys keycheck;
CMouseButtons butcheck;

namespace {

constexpr int iCursorFocus = 32;

// One sample of one key or button: a release after it was seen down raises the event.
void Sample_(bool bNow, bool& bDown, bool& bPressed) {
    if (bNow) bDown = true;
    if (!bNow && bDown) {
        bDown = false;
        bPressed = true;
    }
}

bool Consume_(bool& bPressed) {
    if (!bPressed) return false;
    bPressed = false;
    return true;
}

}  // namespace

int keyUpdate() {
    for (int k = 0; k < KEY_MAX && k < giKeyCodes; k++)
        Sample_(key[k] != 0, keycheck.bDown[k], keycheck.bPressed[k]);
    return 0;
}

bool keyCheck(int iKey) {
    if (iKey < 0 || iKey >= giKeyCodes) return false;
    return Consume_(keycheck.bPressed[iKey]);
}

int keyReset() {
    for (bool& b : keycheck.bPressed) b = false;
    return 0;
}

int mouseUpdate() {
    const int iButtons = mouse_b;
    for (int b = 1; b < giMouseButtons; b++)
        Sample_((iButtons & (1 << (b - 1))) != 0, butcheck.bDown[b], butcheck.bPressed[b]);
    return 0;
}

bool mouseClick(int iButton) {
    if (iButton < 0 || iButton >= giMouseButtons) return false;
    return Consume_(butcheck.bPressed[iButton]);
}

int mouseClear() {
    for (bool& b : butcheck.bPressed) b = false;
    return 0;
}

int mouseGFX(const std::string& tFileName) {
    BITMAP* mOld = mMouse;
    mMouse = gfxLoad(tFileName, "mouse");
    set_mouse_sprite(mMouse);
    set_mouse_sprite_focus(iCursorFocus, iCursorFocus);
    if (mOld) destroy_bitmap(mOld);
    return 0;
}
