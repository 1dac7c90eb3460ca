// The 60 Hz frame clock and the once-per-second clock, counted by timer callbacks.
#pragma once

extern volatile int iWait;    // 60 Hz ticks not yet waited for
extern volatile int iSecond;  // 1 Hz ticks not yet taken

void timeIncrease();        // the 60 Hz callback
void timeSecondIncrease();  // the 1 Hz callback
// Waits (sleeping) until a tick is pending, then drops every pending tick.
void timeWait();
// True once per second.
bool timeCheck();
