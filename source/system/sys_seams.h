// The few library calls that need a running system driver (retrace, presenting,
// MIDI playback, sleeping between ticks). Tests replace them to run headless.
#pragma once

struct BITMAP;
struct MIDI;

struct stSeams {
    void (*Retrace)();                              // wait for the vertical retrace
    void (*Present)(BITMAP* mFrom);                 // copy a screen-sized bitmap to the screen
    void (*FillScreen)(int iColor);                 // fill the visible screen with a colour
    void (*Pause)();                                // sleep a moment while waiting for a tick
    void (*MidiPlay)(MIDI* vPiece, int iStart, int iEnd);  // looped playback
    void (*MidiStop)();
};

extern stSeams sys_seams;
