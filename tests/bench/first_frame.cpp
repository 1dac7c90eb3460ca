// The start-up benchmark's clock: starts a program of the game library in an X
// server and times it from its start to its first presented frame, the first
// time its window shows anything but black; then stops it.
// Usage: first_frame FOLDER PROGRAM [ARGUMENT...] (runs PROGRAM in FOLDER; prints
// the seconds taken and the processor seconds its threads had used by then, or
// fails after 60 seconds)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

constexpr double dTimeout = 60;
// Rows looked at for a first picture: a few across the 640 by 480 window.
constexpr int iRows[] = {40, 160, 240, 320, 440};

int Ignore_(Display*, XErrorEvent*) { return 0; }  // a window may go before it is read

bool Drawn_(Display* pDisplay, Window w) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(pDisplay, w, &a) || a.map_state != IsViewable) return false;
    for (int y : iRows) {
        if (y >= a.height) continue;
        XImage* pRow = XGetImage(pDisplay, w, 0, y, a.width, 1, AllPlanes, ZPixmap);
        if (!pRow) continue;
        bool bLit = false;
        for (int x = 0; x < a.width && !bLit; x++) bLit = XGetPixel(pRow, x, 0) != 0;
        XDestroyImage(pRow);
        if (bLit) return true;
    }
    return false;
}

// The processor time of every thread of the process so far (nanosecond counters).
double CpuSeconds_(pid_t iPid) {
    double dTotal = 0;
    std::error_code ec;
    const std::filesystem::path tTasks = "/proc/" + std::to_string(iPid) + "/task";
    for (const auto& e : std::filesystem::directory_iterator(tTasks, ec)) {
        std::ifstream f(e.path() / "schedstat");
        long long iNanoseconds = 0;
        if (f >> iNanoseconds) dTotal += iNanoseconds / 1e9;
    }
    return dTotal;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_frame FOLDER PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay) {
        std::fprintf(stderr, "first_frame: no X display\n");
        return 1;
    }
    XSetErrorHandler(Ignore_);
    const Window wRoot = DefaultRootWindow(pDisplay);
    XSelectInput(pDisplay, wRoot, SubstructureNotifyMask);
    XSync(pDisplay, False);

    const auto tStart = std::chrono::steady_clock::now();
    const pid_t iChild = fork();
    if (iChild == 0) {
        if (chdir(argv[1]) != 0) _exit(127);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    std::vector<Window> vWindows;  // mapped by the program so far
    double dTaken = -1, dCpu = 0;
    for (;;) {
        while (XPending(pDisplay)) {
            XEvent e;
            XNextEvent(pDisplay, &e);
            if (e.type == MapNotify) vWindows.push_back(e.xmap.window);
        }
        const std::chrono::duration<double> dNow = std::chrono::steady_clock::now() - tStart;
        bool bDrawn = false;
        for (Window w : vWindows) bDrawn = bDrawn || Drawn_(pDisplay, w);
        if (bDrawn) {
            dTaken = dNow.count();
            dCpu = CpuSeconds_(iChild);
            break;
        }
        if (dNow.count() > dTimeout || waitpid(iChild, nullptr, WNOHANG) == iChild) break;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(iChild, SIGTERM);
    waitpid(iChild, nullptr, 0);
    XCloseDisplay(pDisplay);
    if (dTaken < 0) {
        std::fprintf(stderr, "first_frame: %s showed no picture\n", argv[2]);
        return 1;
    }
    std::printf("%.4f %.4f\n", dTaken, dCpu);
    return 0;
}
