#include "gui/gui_main.h"

#include <allegro.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>
#include <typeinfo>

#include "gui/gui_buttons.h"
#include "system/globals.h"
#include "system/setup.h"
#include "system/sys_color.h"
#include "system/sys_draw.h"
#include "system/sys_compare.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"
#include "system/sys_input.h"
#include "system/sys_screen.h"
#include "system/sys_seams.h"
#include "system/sys_stop.h"
#include "system/sys_text-objects.h"
#include "system/sys_time.h"

namespace {

int iFPS = 0;         // calls counted in the last whole second
int iFPSCounter = 0;  // calls counted since

// What the last drawn frame was made of besides the screen's own picture: the
// element tables, the input they read, the cursor, and whether the screen still
// shows it. A call whose inputs are the same, over the same picture, would show
// the same frame again, so it is neither drawn nor presented.
struct stFrameInputs {
    bool bValid = false;  // a frame was drawn and shown, and the buffer holds it
    int iMouseX = 0, iMouseY = 0, iMouseB = 0;
    char cKeys[KEY_MAX] = {};
    BITMAP* mCursor = nullptr;
    int iImagesLoaded = 0;  // a freed image's place may be reused by a new one
    int iImagesChanged = 0;  // images recoloured where they are
    int iShown = 0;         // what the screen shows since (screenShown)
    // The kind of function that drew the picture under it (displayAllOver) and
    // what that picture was drawn from; null for a frame of displayAll, whose
    // back buffer is kept in mLastFrame instead.
    const std::type_info* pPicture = nullptr;
    CPictureKey cPicture;
    stButton sButtons[iTotalButtons];
    stTextObject sTexts[iTotalTObjects];
    CImage cImages;
    CWindows cWindows;
    CTxtBox cFields;
    std::string tFieldTexts[giMaxFields];
};
stFrameInputs gLast;
BITMAP* mLastFrame = nullptr;  // the back buffer as the last frame of displayAll left it

void TakeInput_(stFrameInputs& s) {
    s.iMouseX = mouse_x;
    s.iMouseY = mouse_y;
    s.iMouseB = mouse_b;
    for (int k = 0; k < KEY_MAX; k++) s.cKeys[k] = key[k];
}

bool SameInput_(const stFrameInputs& s) {
    if (s.iMouseX != mouse_x || s.iMouseY != mouse_y || s.iMouseB != mouse_b) return false;
    for (int k = 0; k < KEY_MAX; k++)
        if (s.cKeys[k] != key[k]) return false;
    // A text box takes a waiting key; a tap leaves the tables as they were.
    return !sys_seams.KeyWaiting() && !inputTapWaiting();
}

void TakeTables_(stFrameInputs& s) {
    std::copy(std::begin(sButton), std::end(sButton), s.sButtons);
    std::copy(std::begin(sText), std::end(sText), s.sTexts);
    s.cImages = image;
    s.cWindows = win;
    s.cFields = field;
    for (int i = 0; i < giMaxFields; i++)
        if (const std::string* t = field.Text(i)) s.tFieldTexts[i] = *t;
    s.mCursor = mMouse;
    s.iImagesLoaded = gfxLoads();
    s.iImagesChanged = colorChanges();
}

bool SameTables_(const stFrameInputs& s) {
    if (!sysSameArray(s.sButtons, sButton) || !sysSameArray(s.sTexts, sText) ||
        !(s.cImages == image) || !(s.cWindows == win) || !(s.cFields == field))
        return false;
    for (int i = 0; i < giMaxFields; i++)
        if (const std::string* t = field.Text(i); t && *t != s.tFieldTexts[i]) return false;
    return s.mCursor == mMouse && s.iImagesLoaded == gfxLoads() &&
           s.iImagesChanged == colorChanges();
}

// A text object still typing on changes the next frame.
bool Typing_() {
    for (const stTextObject& t : sText)
        if (t.bActive && (t.iToPrint < static_cast<int>(t.tText.size()) || t.iTillNext < 0))
            return true;
    return false;
}

// Everything but the screen's own picture is as in the last drawn frame, which
// the screen shows. The debug bar's figures change by themselves.
bool Still_() {
    return gLast.bValid && sys_bDisplay && !sys_bDebugMode && gLast.iShown == screenShown() &&
           !Typing_() && SameInput_(gLast) && SameTables_(gLast);
}

bool SameSize_(BITMAP* a, BITMAP* b) {
    return a->w == b->w && a->h == b->h && bitmap_color_depth(a) == bitmap_color_depth(b);
}

// The back buffer holds what the last drawn frame left in it.
bool SameBuffer_() {
    if (!SameSize_(mLastFrame, mBuffer)) return false;
    const size_t iRow = static_cast<size_t>(mBuffer->w) * ((bitmap_color_depth(mBuffer) + 7) / 8);
    for (int y = 0; y < mBuffer->h; y++)
        if (std::memcmp(mLastFrame->line[y], mBuffer->line[y], iRow) != 0) return false;
    return true;
}

void KeepFrame_() {
    if (mLastFrame && !SameSize_(mLastFrame, mBuffer)) {
        destroy_bitmap(mLastFrame);
        mLastFrame = nullptr;
    }
    if (!mLastFrame)
        mLastFrame = create_bitmap_ex(bitmap_color_depth(mBuffer), mBuffer->w, mBuffer->h);
    blit(mBuffer, mLastFrame, 0, 0, 0, 0, mBuffer->w, mBuffer->h);
}

void Debug_() {
    if (keyCheck(KEY_F9)) sys_bDebugMode = !sys_bDebugMode;
    if (timeCheck()) {
        iFPS = iFPSCounter;
        iFPSCounter = 1;
    } else {
        iFPSCounter++;
    }
    if (!sys_bDebugMode) return;
    guiDarken(mBuffer, 8, 457, 632, 472);
    txtCenter(1, 28, 461, "FPS: " + txtInt(iFPS), 0, -1);
    txtCenter(1, 320, 461, gtDebug, 0, -1);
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

// The GUI's elements drawn over the picture, bottom to top. With nothing typing
// on, drawing them again gives the same pixels and changes nothing.
void Layers_() {
    image.Display(3);
    win.Display();
    image.Display(2);
    field.Display();
    butDisplay();
    image.Display(1);
    txtDisplay();
    image.Display(0);
}

// Presents these areas of the back buffer (null: all of it) with the cursor drawn over it.
void Show_(const std::vector<stScreenArea>* pAreas) {
    sys_seams.ShowMouse(mBuffer);
    if (pAreas) screenDisplay(*pAreas);
    else screenDisplay();
    sys_seams.ShowMouse(nullptr);
}

// The cursor is drawn where the mouse is as a frame is shown: a frame shown
// after the mouse moved on from where its input was taken may show the cursor
// elsewhere than the input says, and cannot stand for the next call.
bool CursorAsTaken_() { return mouse_x == gLast.iMouseX && mouse_y == gLast.iMouseY; }

enum class eFrame { Drawn, Skipped, Still };

// The wait that ends a frame. A screen at rest from the second still frame on
// sleeps through the ticks in which nothing is due (the step after a change may
// still act on it unseen); every other frame waits for the next tick. A stop
// signal caught ends the program after the wait, between two frames.
void Wait_(eFrame e) {
    static int iStillFrames = 0;
    iStillFrames = e == eFrame::Still ? iStillFrames + 1 : 0;
    if (iStillFrames >= 2) timeRest();
    else timeWait();
    sysStopIfAsked();
}

// The rest of the call: the GUI over the screen's picture, presented, or (for a
// skipped or still frame) only the debug step; then the frame's wait. A
// frame of displayAll (no picture) keeps the back buffer for the next one to
// compare with; one of displayAllOver keeps what its picture was drawn from.
void Frame_(eFrame e, const std::type_info* pPicture, const CPictureKey* pKey) {
    if (e == eFrame::Drawn) {
        // The input is taken before anything reads it: a change during the frame
        // makes the next call differ, never the other way round.
        gLast.bValid = false;
        TakeInput_(gLast);
        keyUpdate();
        mouseUpdate();
        field.Update();
        butUpdate();
        Layers_();
        Debug_();
        Screen_();
        Sound_();
        Show_(nullptr);
        TakeTables_(gLast);
        if (pPicture) gLast.cPicture = *pKey;
        else if (sys_bDisplay) KeepFrame_();
        gLast.iShown = screenShown();
        gLast.pPicture = pPicture;
        gLast.bValid = sys_bDisplay && CursorAsTaken_();  // one composed unseen must still be shown
    } else {
        Debug_();
    }
    Wait_(e);
}

// Each area drawn costs a pass over the picture and the GUI, besides its pixels:
// two areas are drawn as one, their bounding box, when it holds at most this many
// pixels more than they do. (Areas that overlap may be drawn apart: each gives
// the same pixels where they meet.)
constexpr long long iMergeSlack = 64 * 64;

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

// A frame that differs from the last one shown only inside vAreas: the picture
// and the GUI are drawn again there, over that frame, and only there presented.
void FrameIn_(std::vector<stScreenArea>& vAreas, const std::function<void()>& fnPicture,
              const CPictureKey& cKey) {
    Merge_(vAreas);
    static std::vector<stScreenArea> vDrawn;  // the areas, within the screen
    vDrawn.clear();
    for (const stScreenArea& a : vAreas) {
        const int x0 = std::max(a.iX, 0), y0 = std::max(a.iY, 0);
        const int x1 = std::min(a.iX + a.iW, mBuffer->w), y1 = std::min(a.iY + a.iH, mBuffer->h);
        if (x0 < x1 && y0 < y1) vDrawn.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    gLast.cPicture = cKey;
    if (vDrawn.empty()) {  // what changed lies off the screen
        Frame_(eFrame::Still, nullptr, nullptr);
        return;
    }
    for (const stScreenArea& a : vDrawn) {
        set_clip_rect(mBuffer, a.iX, a.iY, a.iX + a.iW - 1, a.iY + a.iH - 1);
        fnPicture();
        Layers_();
    }
    set_clip_rect(mBuffer, 0, 0, mBuffer->w - 1, mBuffer->h - 1);
    Debug_();
    Show_(&vDrawn);
    gLast.iShown = screenShown();
    gLast.bValid = sys_bDisplay && CursorAsTaken_();
    Wait_(eFrame::Drawn);
}

}  // namespace

bool CPictureKey::SpotsChanged(const CPictureKey& o, std::vector<stScreenArea>& vAreas) const {
    vAreas.clear();
    if (vValues != o.vValues || vSpots.size() != o.vSpots.size()) return false;
    for (size_t i = 0; i < vSpots.size(); i++) {
        if (!(vSpots[i].cArea == o.vSpots[i].cArea)) return false;
        if (vSpots[i].iState != o.vSpots[i].iState) vAreas.push_back(vSpots[i].cArea);
    }
    return true;
}

void CPictureKey::Add(const void* p) {
    const auto iAddress = reinterpret_cast<std::uintptr_t>(p);
    Add(static_cast<int>(iAddress & 0xffffffffu));
    Add(static_cast<int>(static_cast<std::uint64_t>(iAddress) >> 32));
}

void CPictureKey::Add(const std::string& t) {
    Add(static_cast<int>(t.size()));
    for (const char ch : t) Add(static_cast<unsigned char>(ch));
}

void displayAll() {
    if (!DrawnPhase_()) Frame_(eFrame::Skipped, nullptr, nullptr);
    else if (Still_() && !gLast.pPicture && SameBuffer_()) Frame_(eFrame::Still, nullptr, nullptr);
    else Frame_(eFrame::Drawn, nullptr, nullptr);
}

void displayAllOver(const CPictureKey& cKey, const std::function<void()>& fnPicture) {
    const bool bDrawn = DrawnPhase_();
    // The last frame must have been drawn over this same picture: the first frame
    // of a screen is drawn even when the screen before it looked the same.
    const std::type_info& tPicture = fnPicture.target_type();
    if (bDrawn && Still_() && gLast.pPicture && *gLast.pPicture == tPicture) {
        static std::vector<stScreenArea> vAreas;
        if (gLast.cPicture == cKey) {
            Frame_(eFrame::Still, nullptr, nullptr);
            return;
        }
        if (cKey.SpotsChanged(gLast.cPicture, vAreas)) {
            FrameIn_(vAreas, fnPicture, cKey);
            return;
        }
    }
    fnPicture();
    if (!bDrawn) gLast.bValid = false;  // the buffer no longer holds the last frame
    Frame_(bDrawn ? eFrame::Drawn : eFrame::Skipped, &tPicture, &cKey);
}

void displayAllOver(const std::function<void()>& fnPicture) {
    static const CPictureKey cStill;
    displayAllOver(cStill, fnPicture);
}

void displayAllOver(BITMAP* mBackdrop) {
    static CPictureKey cBackdrop;
    cBackdrop.Clear();
    cBackdrop.Add(mBackdrop);
    displayAllOver(cBackdrop, [mBackdrop] {
        blit(mBackdrop, mBuffer, 0, 0, 0, 0, mBackdrop->w, mBackdrop->h);
    });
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
    return 0;
}

void guiDarken(BITMAP* m, int iX1, int iY1, int iX2, int iY2) {
    drawTransRect(m, iX1, iY1, iX2, iY2, makecol(0, 0, 0));
}

int guiFPS() { return iFPS; }
