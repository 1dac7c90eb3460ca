// The 60 Hz frame clock and the once-per-second clock, counted by timer callbacks,
// and the rest of a screen at which nothing changes.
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
// Sleeps until the 60 Hz clock ticks or a rest ends, a second at most; may return
// early once for a tick or a wake that came before the call. False when the
// second ran out.
bool timeSleep();

// A screen at rest need not step through the ticks in which nothing of it can
// change: its frame may sleep until the tick at which something changes by
// itself, or until input comes.
constexpr int giLongestRest = 30;  // ticks a rest lasts when nothing else is due
// The wait of a frame at rest: until iTicks ticks from now (1 to giLongestRest),
// or the tick after input came, whichever is first; never before the next tick.
// Ticks beyond the rest's end are dropped as in timeWait.
void timeRest(int iTicks);
// Input came (the library's input callbacks): a rest ends at the next tick.
// Safe from any thread.
void timeWake();
// The ticks the last wait stood for: 1 after timeWait, the ticks slept after
// timeRest. What counts by itself advances by this much in a frame.
int timeTicksPast();
// True once per second.
bool timeCheck();
