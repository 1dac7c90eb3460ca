// The few library calls that need a running system driver (display modes, retrace,
// presenting, the cursor, MIDI playback, the key queue, sleeping between ticks). Tests
// replace them to run headless.
#pragma once

#include <vector>

#include "system/sys_screen.h"

struct BITMAP;
struct MIDI;

struct stSeams {
    int (*SetGfxMode)(int iCard, int iWidth, int iHeight);  // 0 when the mode is set
    void (*Retrace)();                              // wait for the vertical retrace
    // copy these parts of a screen-sized bitmap to the same places on the screen
    void (*Present)(BITMAP* mFrom, const std::vector<stScreenArea>& vAreas);
    void (*FillScreen)(int iColor);                 // fill the visible screen with a colour
    void (*ShowMouse)(BITMAP* mOn);                 // draw the cursor on mOn; nullptr takes it off
    void (*Pause)();                                // sleep while waiting for a tick
    void (*MidiPlay)(MIDI* vPiece, int iStart, int iEnd);  // looped playback
    void (*MidiStop)();
    bool (*KeyWaiting)();                           // the key queue holds a key
    int (*ReadKey)();                               // takes one: scan code << 8 | character
};

extern stSeams sys_seams;
