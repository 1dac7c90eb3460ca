// The per-frame GUI driver every screen calls once a frame, the grid unit, the
// clean slate between screens and the loading overlay.
#pragma once

#include "system/sys_picture.h"
#include "system/sys_time.h"

struct BITMAP;

// One frame of a screen whose own picture is cPicture, which paints every pixel
// of the screen (a backdrop copied whole, or a fill first): samples input,
// updates the GUI's elements and lays them over the picture in a fixed order,
// handles the hot keys F3 to F9, adds the debug bar, and paints and presents
// what differs from the frame the screen shows (nothing when nothing does); then
// waits. The wait lasts one tick after a frame that showed something new, and
// from the second frame in a row that did not, until iDue ticks from now (when
// something of the screen's own changes by itself; at most giLongestRest) or
// until input comes. What counts ticks counts timeTicksPast for a frame.
// With frame skipping on, every second call samples and paints nothing.
void displayAll(const CPicture& cPicture, int iDue = giLongestRest);
// The same over a backdrop copied whole, the size of the screen.
void displayAll(BITMAP* mBackdrop);
// Paints a picture into the back buffer at once, outside any frame (a backdrop
// for the next screen to copy); the next frame is drawn whole.
void guiPaint(const CPicture& cPicture);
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
