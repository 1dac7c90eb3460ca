// The 60 Hz frame clock and the once-per-second clock, counted by timer callbacks.
#pragma once

extern volatile int iWait;    // 60 Hz ticks not yet waited for
extern volatile int iSecond;  // 1 Hz ticks not yet taken

void timeIncrease();        // the 60 Hz callback
void timeSecondIncrease();  // the 1 Hz callback
// Waits (sleeping) until a tick is pending, then drops every pending tick.
void timeWait();
// The same on a counter of its own: waits until the clock has ticked since the
// last call. It stands in for the retrace of a window, which has none to wait for.
void timeRetrace();
// Sleeps until the 60 Hz clock ticks, a tenth of a second at most; may return
// early once for a tick that came before the call.
void timeSleep();
// True once per second.
bool timeCheck();
