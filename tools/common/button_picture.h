// Small coloured pictures laid on button plates: pixel art written as text rows, a
// dark ring around a picture, and painting one centred on a button.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>

#include "common/ink_grid.h"
#include "common/tool_allegro.h"

struct BITMAP;

// Cells without a colour let the plate show through.
using stPicture = stGrid<std::optional<stRgb>>;

// One row per string, one cell per letter; letters missing from the legend and
// the ends of short rows stay clear.
stPicture pictureFromRows(std::initializer_list<const char*> tRows, const std::map<char, stRgb>& sLegend);

// The picture one pixel larger on every side, surrounded by a ring of sEdge.
stPicture pictureOutlined(const stPicture& sPicture, stRgb sEdge);

void picturePaint(BITMAP* mTarget, const stPicture& sPicture, int iX, int iY);
// Centred on the target, then moved iShift pixels right and down.
void picturePaintCentred(BITMAP* mTarget, const stPicture& sPicture, int iShift);
