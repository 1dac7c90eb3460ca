#include "system/sys_seams.h"

#include <allegro.h>

#include <chrono>
#include <thread>

namespace {

int SetGfxMode_(int iCard, int iWidth, int iHeight) {
    return set_gfx_mode(iCard, iWidth, iHeight, 0, 0);
}

void Retrace_() { vsync(); }

void Present_(BITMAP* mFrom) { blit(mFrom, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H); }

void FillScreen_(int iColor) { clear_to_color(screen, iColor); }

void ShowMouse_(BITMAP* mOn) { show_mouse(mOn); }

void Pause_() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

void MidiPlay_(MIDI* vPiece, int iStart, int iEnd) { play_looped_midi(vPiece, iStart, iEnd); }

void MidiStop_() { stop_midi(); }

bool KeyWaiting_() { return keypressed(); }

int ReadKey_() { return readkey(); }

}  // namespace

stSeams sys_seams = {SetGfxMode_, Retrace_,  Present_,  FillScreen_, ShowMouse_,
                     Pause_,      MidiPlay_, MidiStop_, KeyWaiting_, ReadKey_};
