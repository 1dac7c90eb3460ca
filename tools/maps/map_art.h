// Maps drawn as rows of characters, one a cell, and completed by symmetry so that
// every side starts from the same ground with the same units.
#pragma once

#include <string>
#include <vector>

// Turn: the left half drawn, the right half its half turn about the centre.
// MirrorX: the left half drawn and reflected. MirrorXY: the top-left quarter drawn
// and reflected both ways.
enum class eSymmetry { Turn, MirrorX, MirrorXY };

struct stCell {
    int iX;
    int iY;
};

struct stPlacement {
    stCell sAt;
    int iClass;
};

// The copies of a drawn cell over a w by h map, the cell itself first. Turn and
// MirrorX give 2 (left, right), MirrorXY 4 (top-left, top-right, bottom-left,
// bottom-right).
std::vector<stCell> symmetryImages(stCell sCell, eSymmetry eKind, int iWidth, int iHeight);

// Paints the whole current map from the drawn part. Legend: '.' Plains, '=' Road,
// 'f' Forest, 'h' Hills, 'M' Mountain, '~' Water, 's' Sand, '#' Wall, 'F' Fort,
// 'V' Village. Throws std::invalid_argument for a part of the wrong size or an
// unknown character.
void artPaint(const std::vector<std::string>& vPart, eSymmetry eKind);
// Places the units on every copy: copy i goes to faction iFactions[i].
void artPlaceUnits(const std::vector<stPlacement>& vUnits, eSymmetry eKind,
                   const std::vector<int>& iFactions);
// Flags in the same way.
void artPlaceFlags(const std::vector<stCell>& vFlags, eSymmetry eKind, const std::vector<int>& iFactions);
