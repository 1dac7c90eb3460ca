#include "system/sys_input.h"

#include <allegro.h>

#include <atomic>

#include "system/globals.h"
#include "system/sys_gfx.h"

CKeys keycheck;
CMouseButtons butcheck;

namespace {

constexpr int iCursorFocus = 32;

// The presses and releases of one table's codes as the input thread sees them.
// The library sets key[] or mouse_b before it calls back, so a code released
// with no sample begun since its press was never seen held by one: a tap for
// the next sample to take.
template <int N>
class CTaps {
public:
    std::atomic<int> iSamples{0};    // samples begun
    std::atomic<int> iPressedAt[N];  // iSamples at each code's last press
    std::atomic<bool> bWaiting[N];   // a tap the next sample takes

    CTaps() {
        for (std::atomic<int>& i : iPressedAt) i = -1;
        for (std::atomic<bool>& b : bWaiting) b = false;
    }
    void Press(int i) { iPressedAt[i] = iSamples.load(); }
    void Release(int i) {
        if (iPressedAt[i] == iSamples) bWaiting[i] = true;
    }
    bool Take(int i) { return bWaiting[i].exchange(false); }
    bool Any() const {
        for (const std::atomic<bool>& b : bWaiting)
            if (b) return true;
        return false;
    }
};

CTaps<giKeyCodes> gKeyTaps;
CTaps<giMouseButtons> gButtonTaps;

// One sample of one key or button: a release of what was seen down raises the
// event, and so does a tap, which counts as held for the frame.
void Sample_(bool bNow, bool bTap, bool& bDown, bool& bPressed, bool& bTapped) {
    if (bTap || (bDown && !bNow)) bPressed = true;
    bDown = bNow;
    bTapped = bTap;
}

bool Consume_(bool& bPressed) {
    if (!bPressed) return false;
    bPressed = false;
    return true;
}

}  // namespace

int keyUpdate() {
    gKeyTaps.iSamples++;  // a press from here on may come after its key was read
    for (int k = 0; k < KEY_MAX && k < giKeyCodes; k++)
        Sample_(key[k] != 0, gKeyTaps.Take(k), keycheck.bDown[k], keycheck.bPressed[k],
                keycheck.bTapped[k]);
    return 0;
}

bool keyCheck(int iKey) {
    if (iKey < 0 || iKey >= giKeyCodes) return false;
    return Consume_(keycheck.bPressed[iKey]);
}

int keyReset() {
    for (bool& b : keycheck.bPressed) b = false;
    for (bool& b : keycheck.bTapped) b = false;
    return 0;
}

bool keyHeld(int iKey) {
    if (iKey < 0 || iKey >= KEY_MAX) return false;
    return key[iKey] || keycheck.bTapped[iKey];
}

int mouseUpdate() {
    gButtonTaps.iSamples++;
    const int iButtons = mouse_b;
    for (int b = 1; b < giMouseButtons; b++)
        Sample_((iButtons & (1 << (b - 1))) != 0, gButtonTaps.Take(b), butcheck.bDown[b],
                butcheck.bPressed[b], butcheck.bTapped[b]);
    return 0;
}

bool mouseClick(int iButton) {
    if (iButton < 0 || iButton >= giMouseButtons) return false;
    return Consume_(butcheck.bPressed[iButton]);
}

int mouseClear() {
    for (bool& b : butcheck.bPressed) b = false;
    for (bool& b : butcheck.bTapped) b = false;
    return 0;
}

int mouseHeld() {
    int iButtons = mouse_b;
    for (int b = 1; b < giMouseButtons; b++)
        if (butcheck.bTapped[b]) iButtons |= 1 << (b - 1);
    return iButtons;
}

int mouseGFX(const std::string& tFileName) {
    BITMAP* mOld = mMouse;
    mMouse = gfxLoad(tFileName, "mouse");
    set_mouse_sprite(mMouse);
    set_mouse_sprite_focus(iCursorFocus, iCursorFocus);
    if (mOld) destroy_bitmap(mOld);
    return 0;
}

void keyEvent(int iScancode) {
    const int k = iScancode & 0x7f;
    if (k >= KEY_MAX) return;
    if (iScancode & 0x80) gKeyTaps.Release(k);
    else gKeyTaps.Press(k);
}

void mouseEvent(int iFlags) {
    for (int b = 1; b < giMouseButtons; b++) {
        const int iDown = MOUSE_FLAG_LEFT_DOWN << (2 * (b - 1));
        if (iFlags & iDown) gButtonTaps.Press(b);
        if (iFlags & (iDown << 1)) gButtonTaps.Release(b);
    }
}

bool inputTapWaiting() { return gKeyTaps.Any() || gButtonTaps.Any(); }
