// Image buttons: three-state pictures declared by id and polled for clicks.
#pragma once

#include <string>

struct BITMAP;
class CPicture;

inline constexpr int iTotalButtons = 100;

struct stButton {
    BITMAP* mDown = nullptr;   // pressed
    BITMAP* mHover = nullptr;
    BITMAP* mUp = nullptr;     // normal; gives the size
    bool bActive = false;
    bool bClicked = false;     // a click waits for butCheck
    bool bDown = false;        // the left button is held over it
    bool bHover = false;
    int iHeight = 0;
    int iWidth = 0;
    int iOffsetX = 0;          // extra hit margin on each side, in pixels
    int iOffsetY = 0;
    int iOpacity = 255;
    int iX = 0;
    int iY = 0;
};

extern stButton sButton[iTotalButtons];

// A button from the images name + "_u", "_d", "_h" of "images/buttons/", its
// corner in grid units; -1 when the id is in use.
int butNew(int iId, int iX, int iY, const std::string& tName, int iMargin);
// The same with its label: the text object of the same id, in font 2, centred
// across the button 5 pixels below its top.
int butNewLabelled(int iId, int iX, int iY, const std::string& tName, const std::string& tLabel);
// 1 once per click, else 0.
int butCheck(int iId);
int butOpacity(int iId, int iAlpha);
int butKill(int iId);
int butKillAll();
// Per drawn frame, after the mouse is sampled: follow the mouse and raise clicks
// (a tap too); draw every button.
void butUpdate();
void butDisplay(CPicture& cPicture);
