#include "system/sys_time.h"

#include <semaphore.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>

#include "system/sys_seams.h"

volatile int iWait = 0;
volatile int iSecond = 0;

namespace {

constexpr int iLongestSleepS = 1;

volatile int iRetraceTicks = 0;  // 60 Hz ticks since the last retrace wait

// The count of iWait at which the 60 Hz callback wakes the waiting frame: 1 but
// during a rest. Input sets bWoken, which ends a rest at the next tick.
std::atomic<int> iWakeAt{1};
std::atomic<bool> bWoken{false};
int iTicksPast = 1;

// Posted by the 60 Hz callback at the tick a wait ends on, and by input during a
// rest, so a wait sleeps instead of polling. It holds at most one post: a long
// frame leaves no run of wake-ups.
// sem_post is safe from any thread and from a signal handler.
struct stTickSignal {
    sem_t sTick;
    stTickSignal() { sem_init(&sTick, 0, 0); }
} gTick;

void Post_() {
    int iPosted = 0;
    sem_getvalue(&gTick.sTick, &iPosted);
    if (iPosted == 0) sem_post(&gTick.sTick);
}

// The end of every wait: what it stood for, and no input seen since.
void Passed_(int iTicks) {
    iTicksPast = iTicks;
    bWoken = false;
}

}  // namespace

void timeIncrease() {
    iWait = iWait + 1;
    iRetraceTicks = iRetraceTicks + 1;
    if (iWait >= iWakeAt || bWoken) Post_();
}

void timeSecondIncrease() { iSecond = iSecond + 1; }

void timeWait() {
    while (iWait <= 0) sys_seams.Pause();
    iWait = 0;
    Passed_(1);
}

void timeRest(int iDue) {
    const int iTicks = std::clamp(iDue, 1, giLongestRest);
    iWakeAt = iTicks;
    while (iWait <= 0 || (iWait < iTicks && !bWoken)) sys_seams.Pause();
    iWakeAt = 1;
    const int iSlept = std::min(static_cast<int>(iWait), iTicks);
    iWait = 0;
    Passed_(iSlept);
}

void timeWake() {
    bWoken = true;
    Post_();
}

int timeTicksPast() { return iTicksPast; }

void timeRetrace() {
    while (iRetraceTicks <= 0) sys_seams.Pause();
    iRetraceTicks = 0;
}

bool timeSleep() {
    timespec tUntil;
    clock_gettime(CLOCK_REALTIME, &tUntil);
    tUntil.tv_sec += iLongestSleepS;
    int r;
    while ((r = sem_timedwait(&gTick.sTick, &tUntil)) != 0 && errno == EINTR) {
    }
    return r == 0;
}

bool timeCheck() {
    if (iSecond > 0) {
        iSecond = 0;
        return true;
    }
    return false;
}
