#include "system/setup.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_fatal.h"
#include "system/sys_gfx.h"
#include "system/sys_image-watch.h"
#include "system/sys_input.h"
#include "system/sys_screen.h"
#include "system/sys_seams.h"
#include "system/sys_stop.h"
#include "system/sys_time.h"
#include "system/user_settings.h"

CSetup setup;

namespace {

constexpr const char* tTimerHint =
    "\n\nTry shutting down any other applications running, and then run the program again.";

bool bRunningWindowed = false;  // the kind of display mode that is open

[[noreturn]] void DisplayFatal_(bool bWindowed) {
    const std::string tError = std::string("\n\nAllegro Error:\n") + allegro_error;
    if (bWindowed)
        sysFatal("There was a problem, and the program was unable to setup the WINDOWED display." +
                     tError,
                 sys_iExitWindowed);
    sysFatal("There was a problem, and the program was unable to setup the FULLSCREEN display. "
             "Try running the game in windowed mode by holding the shift key when booting up." +
                 tError,
             sys_iExitFullscreen);
}

}  // namespace

int CSetup::Init() {
    // Texts are one byte a glyph. Left at its UTF-8 default the library decodes
    // names and messages from data files as UTF-8 and runs past the end of bytes
    // that are not (a hang in the message box, a crash in the file test).
    set_uformat(U_ASCII);
    if (install_allegro(SYSTEM_AUTODETECT, &errno, atexit) != 0)
        sysFatal("Could not initialize the Allegro library.", sys_iExitLibrary);
    gfxWatchImages();
    sysCatchStops();
    parSettingsIni();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    return 0;
}

int CSetup::Timers() {
    install_timer();
    if (install_int_ex(timeIncrease, BPS_TO_TIMER(60)) != 0)
        sysFatal(std::string("Error setting up the frames per second timer.") + tTimerHint,
                 sys_iExitTimer);
    if (install_int_ex(timeSecondIncrease, SECS_TO_TIMER(1)) != 0)
        sysFatal(std::string("Error setting up the clock timer.") + tTimerHint, sys_iExitTimer);
    return 0;
}

int CSetup::Input() {
    install_keyboard();
    install_mouse();
    // Every key and mouse event is seen as it comes, and ends a frame's rest (run
    // on the library's input thread).
    keyboard_lowlevel_callback = [](int iScancode) {
        keyEvent(iScancode);
        timeWake();
    };
    mouse_callback = [](int iFlags) {
        mouseEvent(iFlags);
        timeWake();
    };
    return 0;
}

bool setupOpenDisplay(bool bWindowed) {
    const int iCard = bWindowed ? GFX_AUTODETECT_WINDOWED : GFX_AUTODETECT_FULLSCREEN;
    const bool bSet = sys_seams.SetGfxMode(iCard, sys_iScreenWidth, sys_iScreenHeight) == 0;
    screenLost();  // a failed attempt may have closed the display too
    if (!bSet) return false;
    bRunningWindowed = bWindowed;
    return true;
}

void setupSwitchDisplay(bool bWindowed) {
    // The colour depth stays as it is: every loaded image is in that depth.
    const bool bRunning = bRunningWindowed;
    if (setupOpenDisplay(bWindowed) || setupOpenDisplay(bRunning)) return;
    DisplayFatal_(bRunning);
}

int CSetup::Graphics() {
    set_color_depth(32);
    // A held Shift key can only force windowed mode, never full screen.
    if (key[KEY_LSHIFT] || key[KEY_RSHIFT]) sys_bWindowedMode = true;
    if (!setupOpenDisplay(sys_bWindowedMode)) {
        set_color_depth(16);
        if (!setupOpenDisplay(sys_bWindowedMode)) DisplayFatal_(sys_bWindowedMode);
    }
    set_trans_blender(0, 0, 0, giRestingTranslucency);
    gfxRegisterReaders();
    mBuffer = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    clear_to_color(mBuffer, 0);
    mouseGFX("Pointer_01");
    return 0;
}

int CSetup::Sound() {
    install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr);
    set_volume(255, 255);
    return 0;
}

int CSetup::Text() {
    parStrings(gTxt, "system");
    return 0;
}

int CSetup::Network() { return 0; }

int setupCore() {
    setup.Init();
    setup.Timers();
    setup.Input();
    setup.Graphics();
    setup.Sound();
    if (sys_tLanguage != "XX") setup.Text();
    setup.Network();
    return 0;
}
