// The plates under every button: a slate-blue shape with a dark outline, an optional
// bevel and rounded corners, drawn for the up, pressed and hover states.
#pragma once

#include "common/tool_allegro.h"

struct BITMAP;

enum class eButtonState { Up, Down, Hover };

inline constexpr stRgb sButtonEdge{14, 16, 28};     // plate outline, picture outlines
inline constexpr stRgb sButtonLight{226, 230, 240};  // arrows and other light marks

struct stPlateStyle {
    int iCorner = 0;  // radius of the rounded corners, 0 for square ones
    int iBevel = 0;   // width of the raised (or, pressed, sunken) edge inside the outline
};

// How far a state's picture moves: a pressed button's sits 1 pixel down and right.
int plateShift(eButtonState eState);

// A 24-bit bitmap holding the plate, magenta outside its rounded corners. The
// hover state is brighter with a gold outline, the pressed one darker and sunken.
BITMAP* plateDraw(int iWidth, int iHeight, const stPlateStyle& sStyle, eButtonState eState);
