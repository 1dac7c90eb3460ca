#include "gui/gui_main.h"

#include <allegro.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "gui/gui_buttons.h"
#include "system/globals.h"
#include "system/setup.h"
#include "system/sys_draw.h"
#include "system/sys_font.h"
#include "system/sys_image-watch.h"
#include "system/sys_input.h"
#include "system/sys_screen.h"
#include "system/sys_seams.h"
#include "system/sys_stop.h"
#include "system/sys_text-objects.h"

namespace {

constexpr int iCursorFocus = 32;  // where mouseGFX puts the cursor's focus

int iFPS = 0;         // calls counted in the last whole second
int iFPSCounter = 0;  // calls counted since

// Where the library draws the cursor, and with what (by the time a cursor shown
// is compared with the next, its image may have been freed).
struct stCursor {
    const BITMAP* m = nullptr;
    int iSerial = 0;
    stScreenArea cArea = {0, 0, 0, 0};
    bool operator==(const stCursor& o) const {
        return m == o.m && iSerial == o.iSerial && cArea == o.cArea;
    }
};

// The frame the screen shows: its picture, GUI and debug bar included, and the
// cursor over it. While bValid, the back buffer holds that picture as painted.
struct stShown {
    bool bValid = false;
    int iShown = 0;  // what the screen showed then (screenShown)
    CPicture cFrame;
    stCursor cCursor;
};
stShown gShown;
CPicture gFrame;  // the frame being made, kept for its storage

// The input a frame sampled. A frame whose input differs from the last one's is
// not still, whatever it shows: the screen's step after it may act on the input.
struct stInput {
    int iMouseX = 0, iMouseY = 0, iMouseB = 0;
    char cKeys[KEY_MAX] = {};
};
stInput gInput;

// The input now differs from what gInput holds, or a tap waits (which leaves the
// state as it was); with bTake, gInput takes it.
bool NewInput_(bool bTake) {
    stInput s;
    s.iMouseX = mouse_x;
    s.iMouseY = mouse_y;
    s.iMouseB = mouse_b;
    for (int k = 0; k < KEY_MAX; k++) s.cKeys[k] = key[k];
    const bool bNew = s.iMouseX != gInput.iMouseX || s.iMouseY != gInput.iMouseY ||
                      s.iMouseB != gInput.iMouseB ||
                      !std::equal(std::begin(s.cKeys), std::end(s.cKeys), gInput.cKeys);
    if (bTake) gInput = s;
    return bNew || inputTapWaiting();
}

stCursor Cursor_() {
    return {mMouse, gfxImageSerial(mMouse),
            {mouse_x - iCursorFocus, mouse_y - iCursorFocus, mMouse ? mMouse->w : 0,
             mMouse ? mMouse->h : 0}};
}

void Debug_() {
    if (keyCheck(KEY_F9)) sys_bDebugMode = !sys_bDebugMode;
    if (timeCheck()) {
        iFPS = iFPSCounter;
        iFPSCounter = 1;
    } else {
        iFPSCounter++;
    }
}

void DebugBar_(CPicture& p) {
    if (!sys_bDebugMode) return;
    p.Shade(8, 457, 632, 472, makecol(0, 0, 0), giRestingTranslucency);
    p.Text(1, 28, 461, "FPS: " + txtInt(iFPS), 0, -1, giAlignCentre);
    p.Text(1, 320, 461, gtDebug, 0, -1, giAlignCentre);
}

void Screen_() {
    if (keyCheck(KEY_F5))
        setupSwitchDisplay(false);
    else if (keyCheck(KEY_F6))
        setupSwitchDisplay(true);
    if (keyCheck(KEY_F7)) sys_bFrameSkip = !sys_bFrameSkip;
}

void Sound_() {
    if (keyCheck(KEY_F3)) {
        if (sys_bMusicOn) {
            music.Stop();
            sys_bMusicOn = false;
        } else {
            sys_bMusicOn = true;
            music.Replay();
        }
    }
    if (keyCheck(KEY_F4)) sys_bSoundOn = !sys_bSoundOn;
}

// The frame-skip phase of this call: true when it is a frame to draw.
bool DrawnPhase_() {
    if (sys_bFrameSkip) {
        sys_iFrameSkip++;
        if (sys_iFrameSkip > 1) sys_iFrameSkip = 0;
    }
    return sys_iFrameSkip == 0;
}

// The GUI's elements over the picture, bottom to top.
void Layers_(CPicture& p) {
    image.Display(p, 3);
    win.Display(p);
    image.Display(p, 2);
    field.Display(p);
    butDisplay(p);
    image.Display(p, 1);
    txtDisplay(p);
    image.Display(p, 0);
}

// When the GUI changes by itself: while a text object types on, and while keys
// wait for the text boxes, which take one a frame; the debug bar's figures count
// every frame.
int GuiDue_(bool bTyping) {
    return bTyping || sys_seams.KeyWaiting() || sys_bDebugMode ? 1 : giLongestRest;
}

// The library draws the cursor where the mouse is as a frame is shown.
bool CursorAsTaken_(const stCursor& cCursor) {
    return mouse_x - iCursorFocus == cCursor.cArea.iX && mouse_y - iCursorFocus == cCursor.cArea.iY;
}

// The frame on the screen is the one just made.
bool Unchanged_(const stCursor& cCursor) {
    return gShown.bValid && gShown.iShown == screenShown() && gShown.cCursor == cCursor &&
           gShown.cFrame == gFrame;
}

// Each area drawn costs a pass over the frame's steps, besides its pixels: two
// areas are drawn as one, their bounding box, when it holds at most this many
// pixels more than they do. (Areas that overlap may be drawn apart: each gives
// the same pixels where they meet.)
constexpr long long iMergeSlack = 64 * 64;
// Steps that differ, in either frame, beyond which a frame is drawn whole.
constexpr int iMostChangedSteps = 64;

long long Size_(const stScreenArea& a) { return static_cast<long long>(a.iW) * a.iH; }

void Merge_(std::vector<stScreenArea>& v) {
    for (size_t i = 0; i < v.size(); i++) {
        for (size_t j = i + 1; j < v.size(); j++) {
            const int x0 = std::min(v[i].iX, v[j].iX), y0 = std::min(v[i].iY, v[j].iY);
            const int x1 = std::max(v[i].iX + v[i].iW, v[j].iX + v[j].iW);
            const int y1 = std::max(v[i].iY + v[i].iH, v[j].iY + v[j].iH);
            const stScreenArea cBox = {x0, y0, x1 - x0, y1 - y0};
            if (Size_(cBox) > Size_(v[i]) + Size_(v[j]) + iMergeSlack) continue;
            v[i] = cBox;
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(j));
            j = i;  // the grown area may now take in one already passed
        }
    }
}

// The areas within the screen, merged; none for what lies off it. Taken row by
// row, areas side by side (sprites in a row) merge first.
void OnScreen_(std::vector<stScreenArea>& v) {
    size_t n = 0;
    for (const stScreenArea& a : v) {
        const int x0 = std::max(a.iX, 0), y0 = std::max(a.iY, 0);
        const int x1 = std::min(a.iX + a.iW, mBuffer->w), y1 = std::min(a.iY + a.iH, mBuffer->h);
        if (x0 < x1 && y0 < y1) v[n++] = {x0, y0, x1 - x0, y1 - y0};
    }
    v.resize(n);
    std::sort(v.begin(), v.end(), [](const stScreenArea& a, const stScreenArea& b) {
        return a.iY != b.iY ? a.iY < b.iY : a.iX < b.iX;
    });
    Merge_(v);
}

// Presents these areas of the back buffer (null: all of it) with the cursor drawn over it.
void Present_(const std::vector<stScreenArea>* pAreas) {
    sys_seams.ShowMouse(mBuffer);
    if (pAreas) screenDisplay(*pAreas);
    else screenDisplay();
    sys_seams.ShowMouse(nullptr);
}

// What a frame was: one that showed something new or took new input, a skipped
// one of frame skipping that would have, or one that would show what the screen
// shows.
enum class eFrame { New, Skipped, Still };

// Paints and presents what of the frame made differs from the frame shown, and
// makes it the frame shown: the parts its steps and the cursor changed, or all.
eFrame Show_(const stCursor& cCursor) {
    if (Unchanged_(cCursor)) return eFrame::Still;
    static std::vector<stScreenArea> vAreas;  // kept: a frame a tick may ask for them
    vAreas.clear();
    const bool bInParts = gShown.bValid && gShown.iShown == screenShown() &&
                          gFrame.Changes(gShown.cFrame, iMostChangedSteps, vAreas);
    if (bInParts) {
        if (!(cCursor == gShown.cCursor)) {
            vAreas.push_back(cCursor.cArea);
            vAreas.push_back(gShown.cCursor.cArea);
        }
        OnScreen_(vAreas);
        for (const stScreenArea& a : vAreas) {
            set_clip_rect(mBuffer, a.iX, a.iY, a.iX + a.iW - 1, a.iY + a.iH - 1);
            gFrame.Paint();
        }
        set_clip_rect(mBuffer, 0, 0, mBuffer->w - 1, mBuffer->h - 1);
        if (!vAreas.empty()) Present_(&vAreas);
    } else {
        gFrame.Paint();
        Present_(nullptr);
    }
    std::swap(gShown.cFrame, gFrame);
    gShown.cCursor = cCursor;
    gShown.iShown = screenShown();
    // A frame composed unseen must still be shown; one shown after the mouse
    // moved on from where the cursor was taken has the cursor elsewhere.
    gShown.bValid = sys_bDisplay && CursorAsTaken_(cCursor);
    return eFrame::New;
}

// The wait that ends a frame. A screen at rest from the second still frame on
// sleeps until something is due (the step after a change may still act on it
// unseen); every other frame waits for the next tick. A stop signal caught ends
// the program after the wait, between two frames.
void Wait_(eFrame e, int iDue) {
    static int iStillFrames = 0;
    iStillFrames = e == eFrame::Still ? iStillFrames + 1 : 0;
    if (iStillFrames >= 2) timeRest(iDue);
    else timeWait();
    sysStopIfAsked();
}

}  // namespace

void displayAll(const CPicture& cPicture, int iDue) {
    const bool bDrawn = DrawnPhase_();
    bool bTyping = false;
    // The input is taken before anything reads it; a skipped frame leaves it for
    // the next drawn one, which must come soon.
    const bool bInput = NewInput_(bDrawn);
    if (bDrawn) {
        keyUpdate();
        mouseUpdate();
        field.Update();
        butUpdate();
        bTyping = txtType();
    }
    Debug_();
    if (bDrawn) {
        Screen_();
        Sound_();
    }
    gFrame.Clear();
    gFrame.Add(cPicture);
    Layers_(gFrame);
    DebugBar_(gFrame);
    const stCursor cCursor = Cursor_();
    // A skipped frame paints nothing; it is still when it would show what the
    // screen shows.
    eFrame e;
    if (!bDrawn) e = Unchanged_(cCursor) ? eFrame::Still : eFrame::Skipped;
    else e = Show_(cCursor);
    if (bInput && e == eFrame::Still) e = eFrame::New;
    Wait_(e, std::min(iDue, GuiDue_(bTyping)));
}

void displayAll(BITMAP* mBackdrop) {
    static CPicture cPicture;  // kept for its storage
    cPicture.Clear();
    cPicture.Blit(mBackdrop, 0, 0, 0, 0, mBackdrop->w, mBackdrop->h);
    displayAll(cPicture);
}

void guiPaint(const CPicture& cPicture) {
    cPicture.Paint();
    gShown.bValid = false;
}

int guiEZ(int iGrid) {
    if (iGrid <= 0) return -1;
    giGrid = iGrid;
    return 0;
}

int guiKillAll() {
    butKillAll();
    image.KillAll();
    field.KillAll();
    txtKillAll();
    win.KillAll();
    keyReset();
    mouseClear();
    return 0;
}

int guiLoading() {
    BITMAP* mCopy = create_bitmap(mBuffer->w, mBuffer->h);
    screenGet(mCopy);
    guiDarken(mCopy, 0, 0, mCopy->w, mCopy->h);
    draw_sprite(mBuffer, mCopy, 0, 0);
    txtOut(5, 448, 432, gTxt.Get("loading"), 0, -1);
    screenDisplay();
    destroy_bitmap(mCopy);
    gShown.bValid = false;
    return 0;
}

void guiDarken(BITMAP* m, int iX1, int iY1, int iX2, int iY2) {
    drawTransRect(m, iX1, iY1, iX2, iY2, makecol(0, 0, 0));
}

int guiFPS() { return iFPS; }
