// The stop signals: caught, they wake a resting frame and end the program
// between two frames with 128 + the signal's number.
#include <allegro.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "gui/gui_main.h"
#include "system/sys_stop.h"
#include "system/sys_time.h"

namespace {

TEST(StopDeathTest, AStopSignalEndsTheProgramAtTheEndOfTheNextFrame) {
    for (const int iSignal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(
            {
                sysCatchStops();
                std::raise(iSignal);
                std::fputs("caught; ", stderr);  // the program goes on
                if (!timeSleep()) std::exit(1);  // the signal woke the frame's rest
                std::fputs("woken; ", stderr);
                displayAll(CPicture());
                std::exit(0);
            },
            ::testing::ExitedWithCode(128 + iSignal), "caught; woken; ")
            << iSignal;
    }
}

}  // namespace
