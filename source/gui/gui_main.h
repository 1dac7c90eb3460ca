// The per-frame GUI driver every screen calls once a frame, the grid unit, the
// clean slate between screens and the loading overlay.
#pragma once

#include <functional>

struct BITMAP;

// Samples input, updates and draws every GUI element in a fixed order, handles the
// hot keys F3 to F9, draws the debug bar and the cursor, presents the frame and
// waits for the next tick.
// A call in which nothing can have changed (no input, no element declared or
// changed, no text typing on, no other picture shown since) over a back buffer
// that nobody has drawn into since the last drawn frame is neither drawn nor
// presented: the screen keeps showing that frame.
void displayAll();
// The same for a screen whose own picture changes only when its GUI does (a
// still backdrop): fnPicture draws that whole picture, and is called for every
// frame but the ones in which nothing can have changed. Nothing else may draw
// into the back buffer between two calls.
void displayAllOver(const std::function<void()>& fnPicture);
// Sets the grid unit that later positions and sizes are multiplied by; -1 for n <= 0.
int guiEZ(int iGrid);
// Removes every button, image, text box, text object and window, and drops pending input.
int guiKillAll();
// Darkens the last frame, writes the loading text and presents it at once.
int guiLoading();
// Fills a rectangle of m with black at the translucency level in force.
void guiDarken(BITMAP* m, int iX1, int iY1, int iX2, int iY2);
// The frames counted in the last whole second, as the debug bar shows them.
int guiFPS();
