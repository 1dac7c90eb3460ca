#include "system/sys_seams.h"

#include <allegro.h>

#include "system/sys_time.h"

namespace {

int SetGfxMode_(int iCard, int iWidth, int iHeight) {
    return set_gfx_mode(iCard, iWidth, iHeight, 0, 0);
}

// In a window on X11 the library's retrace is simulated (polled every millisecond)
// and tied to no display: the frame clock stands in for it there.
void Retrace_() {
    if (system_driver && system_driver->id == SYSTEM_XWINDOWS && is_windowed_mode())
        timeRetrace();
    else
        vsync();
}

void Present_(BITMAP* mFrom, const std::vector<stScreenArea>& vAreas) {
    for (const stScreenArea& a : vAreas) blit(mFrom, screen, a.iX, a.iY, a.iX, a.iY, a.iW, a.iH);
}

void FillScreen_(int iColor) { clear_to_color(screen, iColor); }

void ShowMouse_(BITMAP* mOn) { show_mouse(mOn); }

void Pause_() { timeSleep(); }

void MidiPlay_(MIDI* vPiece, int iStart, int iEnd) { play_looped_midi(vPiece, iStart, iEnd); }

void MidiStop_() { stop_midi(); }

bool KeyWaiting_() { return keypressed(); }

int ReadKey_() { return readkey(); }

}  // namespace

stSeams sys_seams = {SetGfxMode_, Retrace_,  Present_,  FillScreen_, ShowMouse_,
                     Pause_,      MidiPlay_, MidiStop_, KeyWaiting_, ReadKey_};
