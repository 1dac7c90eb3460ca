#include "system/sys_stop.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "system/sys_time.h"

namespace {

constexpr int iStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int iExitNoDisplay = 1;  // Xlib's own code for a lost connection

std::atomic<int> iAsked{0};  // the stop signal caught, 0 for none
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler stores it");

// On any thread, inside the signal: only a store and a wake of the frame's rest.
void Caught_(int iSignal) {
    iAsked = iSignal;
    timeWake();
}

// The connection to the display is lost (the X server ended, as at a logout).
// Left to Xlib the process would exit from whichever thread met the loss,
// running the library's shutdown there, which talks to the display again and
// waits on the library's own lock: end at once instead.
int DisplayLost_(Display*) {
    static const char tNote[] = "The display is gone: the game ends.\n";
    [[maybe_unused]] const ssize_t iWritten = write(STDERR_FILENO, tNote, sizeof tNote - 1);
    _exit(iExitNoDisplay);
}

}  // namespace

void sysCatchStops() {
    struct sigaction sAction = {};
    sAction.sa_handler = Caught_;
    sigemptyset(&sAction.sa_mask);
    sAction.sa_flags = SA_RESTART;
    for (int iSignal : iStopSignals) sigaction(iSignal, &sAction, nullptr);
    XSetIOErrorHandler(DisplayLost_);
}

void sysStopIfAsked() {
    if (const int iSignal = iAsked) std::exit(128 + iSignal);
}
