// The whole-program runs' eyes on their X display, one process for a whole run
// (a program started for every picture would slow the runs down). Reads commands
// on standard input, one a line, and answers each on standard output:
//   shot WINDOW [X Y W H]
//       the window's picture, or the part of it W by H from (X, Y), as a binary
//       PPM (P6)
//   nudge WINDOW X Y DX MILLISECONDS
//       moves the pointer from (X, Y) in the window to (X + DX, Y) and back, each
//       time waiting until the picture around the pointer changes, which it does
//       once the program has drawn a frame with its cursor at the new place; "seen"
//       when both came within the time, else "unseen" (after the pointer has gone
//       back and the time has passed again, or the program has drawn it there)
// A command that cannot be done is answered "error <what>".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

int iLastError = 0;

// A window that went away must not end the program, as Xlib's default handler does.
int KeepGoing_(Display*, XErrorEvent* pError) {
    iLastError = pError->error_code;
    return 0;
}

// The shift that brings the mask's top 8 bits down to the low byte.
int ShiftOf_(unsigned long iMask) {
    int iShift = 0;
    while (iShift < 64 && (iMask >> iShift) > 0xff) iShift++;
    return iShift;
}

// A part of the window as the server gives it, or null when it cannot.
XImage* Image_(Display* pDisplay, Window iWindow, int x, int y, int w, int h) {
    iLastError = 0;
    XImage* pImage = XGetImage(pDisplay, iWindow, x, y, w, h, AllPlanes, ZPixmap);
    if (pImage && iLastError) {
        XDestroyImage(pImage);
        return nullptr;
    }
    return pImage;
}

// The bytes of a part of the window; empty when it cannot be had.
std::vector<char> Pixels_(Display* pDisplay, Window iWindow, int x, int y, int w, int h) {
    XImage* pImage = Image_(pDisplay, iWindow, x, y, w, h);
    if (!pImage) return {};
    std::vector<char> vData(pImage->data, pImage->data + static_cast<size_t>(pImage->bytes_per_line) * h);
    XDestroyImage(pImage);
    return vData;
}

bool Size_(Display* pDisplay, Window iWindow, int& w, int& h) {
    iLastError = 0;
    XWindowAttributes sAttributes;
    if (!XGetWindowAttributes(pDisplay, iWindow, &sAttributes) || iLastError) return false;
    w = sAttributes.width;
    h = sAttributes.height;
    return true;
}

bool Shot_(Display* pDisplay, Window iWindow, int x0, int y0, int w, int h) {
    int iWide = 0, iHigh = 0;
    if (!Size_(pDisplay, iWindow, iWide, iHigh)) return false;
    if (w < 0) {  // the whole window
        x0 = y0 = 0;
        w = iWide;
        h = iHigh;
    }
    if (x0 < 0 || y0 < 0 || w <= 0 || h <= 0 || x0 + w > iWide || y0 + h > iHigh) return false;
    XImage* pImage = Image_(pDisplay, iWindow, x0, y0, w, h);
    if (!pImage) return false;
    const int iRed = ShiftOf_(pImage->red_mask), iGreen = ShiftOf_(pImage->green_mask),
              iBlue = ShiftOf_(pImage->blue_mask);
    std::vector<unsigned char> vRgb;
    vRgb.reserve(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const unsigned long iPixel = XGetPixel(pImage, x, y);
            vRgb.push_back(static_cast<unsigned char>((iPixel & pImage->red_mask) >> iRed));
            vRgb.push_back(static_cast<unsigned char>((iPixel & pImage->green_mask) >> iGreen));
            vRgb.push_back(static_cast<unsigned char>((iPixel & pImage->blue_mask) >> iBlue));
        }
    XDestroyImage(pImage);
    std::printf("P6\n%d %d\n255\n", w, h);
    std::fwrite(vRgb.data(), 1, vRgb.size(), stdout);
    return true;
}

// Moves the pointer to (x, y) and waits until the part of the window around it
// looks otherwise than before the move.
bool MovedAndDrawn_(Display* pDisplay, Window iWindow, int x, int y, int w, int h,
                    std::chrono::steady_clock::time_point tUntil) {
    constexpr int iReach = 40;  // a cursor lies within this many pixels of its hot spot
    const int x0 = std::max(0, x - iReach), y0 = std::max(0, y - iReach);
    const int x1 = std::min(w, x + iReach + 1), y1 = std::min(h, y + iReach + 1);
    if (x1 <= x0 || y1 <= y0) return false;
    const std::vector<char> vBefore = Pixels_(pDisplay, iWindow, x0, y0, x1 - x0, y1 - y0);
    if (vBefore.empty()) return false;
    XWarpPointer(pDisplay, None, iWindow, 0, 0, 0, 0, x, y);
    XSync(pDisplay, False);
    while (std::chrono::steady_clock::now() < tUntil) {
        const std::vector<char> vNow = Pixels_(pDisplay, iWindow, x0, y0, x1 - x0, y1 - y0);
        if (vNow.empty()) return false;
        if (vNow != vBefore) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

bool Nudge_(Display* pDisplay, Window iWindow, int x, int y, int dx, int iMilliseconds) {
    int w = 0, h = 0;
    if (!Size_(pDisplay, iWindow, w, h)) return false;
    const auto tTime = std::chrono::milliseconds(iMilliseconds);
    const auto tUntil = std::chrono::steady_clock::now() + tTime;
    const bool bSeen = MovedAndDrawn_(pDisplay, iWindow, x + dx, y, w, h, tUntil) &&
                       MovedAndDrawn_(pDisplay, iWindow, x, y, w, h, tUntil);
    // The pointer goes back all the same, and the program is given the time
    // again to draw it there: a change that was not the cursor's may have been
    // taken for it, and a try that starts while the program still shows the
    // pointer aside sees no change when it moves there.
    if (!bSeen) MovedAndDrawn_(pDisplay, iWindow, x, y, w, h, std::chrono::steady_clock::now() + tTime);
    return bSeen;
}

}  // namespace

int main() {
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay) {
        std::fprintf(stderr, "window_probe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(KeepGoing_);
    char tLine[256];
    while (std::fgets(tLine, sizeof tLine, stdin)) {
        char tCommand[16] = "";
        unsigned long iWindow = 0;
        int x = 0, y = 0, w = -1, h = -1, dx = 0, iMilliseconds = 0;
        std::sscanf(tLine, "%15s %lu", tCommand, &iWindow);
        // A shot names the part of the window, or nothing for all of it.
        const int iPart = std::sscanf(tLine, "%*s %*u %d %d %d %d", &x, &y, &w, &h);
        if (std::strcmp(tCommand, "shot") == 0 && (iPart == 4 || iPart == EOF)) {
            if (!Shot_(pDisplay, iWindow, x, y, w, h))
                std::printf("error no picture of window %lu there\n", iWindow);
        } else if (std::strcmp(tCommand, "nudge") == 0 &&
                   std::sscanf(tLine, "%*s %*u %d %d %d %d", &x, &y, &dx, &iMilliseconds) == 4) {
            int iWide = 0, iHigh = 0;
            if (!Size_(pDisplay, iWindow, iWide, iHigh))
                std::printf("error no window %lu\n", iWindow);
            else
                std::printf(Nudge_(pDisplay, iWindow, x, y, dx, iMilliseconds) ? "seen\n" : "unseen\n");
        } else {
            std::printf("error cannot read the command %s", tLine);
        }
        std::fflush(stdout);
    }
    XCloseDisplay(pDisplay);
    return 0;
}
