// Presenting the back buffer, copying it, and fading between a colour and the picture.
#pragma once

struct BITMAP;

void screenDisplay();
// Counts the changes of what the screen shows: every picture presented, the fill
// that ends a fade out and every display mode set. Equal counts mean the screen
// still shows the same picture.
int screenShown();
// A new display mode was set: the screen no longer shows the last picture.
void screenLost();
void screenGet(BITMAP* mBitmap);
// Fades from the plain colour to the picture in the back buffer (speed <= 0: 16).
void screenIn(int iSpeed, int iColor);
// Fades from the picture to the plain colour, leaving the screen filled with it.
void screenOut(int iSpeed, int iColor);
