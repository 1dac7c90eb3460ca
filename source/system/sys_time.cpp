#include "system/sys_time.h"

#include <semaphore.h>

#include <cerrno>
#include <ctime>

#include "system/sys_seams.h"

volatile int iWait = 0;
volatile int iSecond = 0;

namespace {

constexpr long iLongestSleepNs = 100'000'000;

volatile int iRetraceTicks = 0;  // 60 Hz ticks since the last retrace wait

// Posted by the 60 Hz callback, so a wait sleeps until the tick instead of
// polling. It holds at most one post: a long frame leaves no run of wake-ups.
// sem_post is safe from any thread and from a signal handler.
struct stTickSignal {
    sem_t sTick;
    stTickSignal() { sem_init(&sTick, 0, 0); }
} gTick;

}  // namespace

void timeIncrease() {
    iWait = iWait + 1;
    iRetraceTicks = iRetraceTicks + 1;
    int iPosted = 0;
    sem_getvalue(&gTick.sTick, &iPosted);
    if (iPosted == 0) sem_post(&gTick.sTick);
}

void timeSecondIncrease() { iSecond = iSecond + 1; }

void timeWait() {
    while (iWait <= 0) sys_seams.Pause();
    iWait = 0;
}

void timeRetrace() {
    while (iRetraceTicks <= 0) sys_seams.Pause();
    iRetraceTicks = 0;
}

void timeSleep() {
    timespec tUntil;
    clock_gettime(CLOCK_REALTIME, &tUntil);
    tUntil.tv_nsec += iLongestSleepNs;
    if (tUntil.tv_nsec >= 1'000'000'000) {
        tUntil.tv_sec++;
        tUntil.tv_nsec -= 1'000'000'000;
    }
    while (sem_timedwait(&gTick.sTick, &tUntil) != 0 && errno == EINTR) {
    }
}

bool timeCheck() {
    if (iSecond > 0) {
        iSecond = 0;
        return true;
    }
    return false;
}
