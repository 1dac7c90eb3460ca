#include "gui/gui_main.h"

#include <allegro.h>

#include "gui/gui_buttons.h"
#include "system/globals.h"
#include "system/setup.h"
#include "system/sys_font.h"
#include "system/sys_input.h"
#include "system/sys_screen.h"
#include "system/sys_seams.h"
#include "system/sys_text-objects.h"
#include "system/sys_time.h"

namespace {

int iFPS = 0;         // calls counted in the last whole second
int iFPSCounter = 0;  // calls counted since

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

}  // namespace

void displayAll() {
    if (sys_bFrameSkip) {
        sys_iFrameSkip++;
        if (sys_iFrameSkip > 1) sys_iFrameSkip = 0;
    }
    if (sys_iFrameSkip == 0) {
        image.Display(3);
        win.Display();
        image.Display(2);
        field.Update();
        field.Display();
        keyUpdate();
        mouseUpdate();
        butUpdate();
        butDisplay();
        image.Display(1);
        txtDisplay();
        image.Display(0);
        Debug_();
        Screen_();
        Sound_();
        sys_seams.ShowMouse(mBuffer);
        screenDisplay();
        sys_seams.ShowMouse(nullptr);
    } else {
        Debug_();
    }
    timeWait();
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
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(m, iX1, iY1, iX2, iY2, makecol(0, 0, 0));
    solid_mode();
}

int guiFPS() { return iFPS; }
