// The few library calls that need a running system driver (display modes, retrace,
// presenting, the cursor, MIDI playback, the key queue, sleeping between ticks). Tests
// replace them to run headless.
#pragma once

struct BITMAP;
struct MIDI;

struct stSeams {
    int (*SetGfxMode)(int iCard, int iWidth, int iHeight);  // 0 when the mode is set
    void (*Retrace)();                              // wait for the vertical retrace
    void (*Present)(BITMAP* mFrom);                 // copy a screen-sized bitmap to the screen
    void (*FillScreen)(int iColor);                 // fill the visible screen with a colour
    void (*ShowMouse)(BITMAP* mOn);                 // draw the cursor on mOn; nullptr takes it off
    void (*Pause)();                                // sleep while waiting for a tick
    void (*MidiPlay)(MIDI* vPiece, int iStart, int iEnd);  // looped playback
    void (*MidiStop)();
    bool (*KeyWaiting)();                           // the key queue holds a key
    int (*ReadKey)();                               // takes one: scan code << 8 | character
};

extern stSeams sys_seams;
