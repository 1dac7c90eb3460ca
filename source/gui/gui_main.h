// The per-frame GUI driver every screen calls once a frame, the grid unit, the
// clean slate between screens and the loading overlay.
#pragma once

struct BITMAP;

// Samples input, updates and draws every GUI element in a fixed order, handles the
// hot keys F3 to F9, draws the debug bar and the cursor, presents the frame and
// waits for the next tick.
void displayAll();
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
