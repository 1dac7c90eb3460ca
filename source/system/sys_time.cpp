#include "system/sys_time.h"

#include "system/sys_seams.h"

volatile int iWait = 0;
volatile int iSecond = 0;

void timeIncrease() { iWait = iWait + 1; }

void timeSecondIncrease() { iSecond = iSecond + 1; }

void timeWait() {
    while (iWait <= 0) sys_seams.Pause();
    iWait = 0;
}

bool timeCheck() {
    if (iSecond > 0) {
        iSecond = 0;
        return true;
    }
    return false;
}
