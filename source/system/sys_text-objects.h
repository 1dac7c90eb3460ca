// Text objects: numbered labels and paragraphs that the GUI driver types out and
// draws once per drawn frame, at once or character by character.
#pragma once

#include <string>

class CPicture;

inline constexpr int iTotalTObjects = 100;

struct stTextObject {
    bool bActive = false;
    int iAlign = 0;     // 0 left-aligned with word wrap, 1 centred; others are not drawn
    int iFont = 0;
    int iSpeed = 0;     // 0 at once, n > 0 n characters a frame, -k one every k + 1 frames
    int iTillNext = 0;  // typing pause counter
    int iToPrint = 0;   // leading characters shown
    int iWidth = 0;     // wrap width in pixels (0 or less: none)
    int iX = 0;
    int iY = 0;
    std::string tText;
};

extern stTextObject sText[iTotalTObjects];

// Positions and width are given in grid units. -1 when the id is active or out of range.
int txtNew(int iId, int iX, int iY, const std::string& tText, int iFont, int iWidth, int iAlign,
           int iSpeed);
// Replaces the text and shows it whole.
int txtReset(int iId, const std::string& tText);
int txtMove(int iId, int iX, int iY);
int txtKill(int iId);
int txtKillAll();
// One drawn frame's typing step of every active object; true when one of them
// still types on.
bool txtType();
// Draws every active object as far as it has typed.
void txtDisplay(CPicture& cPicture);
