// Presenting the back buffer, copying it, and fading between a colour and the picture.
#pragma once

#include <vector>

struct BITMAP;

// A rectangle of the screen.
struct stScreenArea {
    int iX, iY, iW, iH;
    bool operator==(const stScreenArea& o) const {
        return iX == o.iX && iY == o.iY && iW == o.iW && iH == o.iH;
    }
};

void screenDisplay();
// Presents only these parts of the back buffer, where it differs from the
// picture presented last.
void screenDisplay(const std::vector<stScreenArea>& vAreas);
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
