// Small pixel grids the content tools draw with: on/off glyph ink placed against a
// baseline, and the body/edge pixels a styled glyph or cursor is painted from.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

template <class T>
struct stGrid {
    int iWidth = 0;
    int iHeight = 0;
    std::vector<T> vCells;  // row by row

    stGrid() = default;
    stGrid(int iW, int iH) : iWidth(iW), iHeight(iH), vCells(static_cast<std::size_t>(iW) * iH, T{}) {}

    bool Inside(int iX, int iY) const { return iX >= 0 && iY >= 0 && iX < iWidth && iY < iHeight; }
    // Outside the grid every cell reads as the empty value.
    T At(int iX, int iY) const { return Inside(iX, iY) ? vCells[Index_(iX, iY)] : T{}; }
    void Set(int iX, int iY, T value) { vCells[Index_(iX, iY)] = value; }

private:
    std::size_t Index_(int iX, int iY) const { return static_cast<std::size_t>(iY) * iWidth + iX; }
};

// A glyph's ink; iTop is the number of its rows that lie above the baseline.
struct stGlyphMask {
    stGrid<bool> sInk;
    int iTop = 0;
};

// Where a font sheet gets the glyph of a code point from.
using GlyphSource = std::function<stGlyphMask(int iCodePoint)>;

// The same glyph without the empty columns on either side; no ink leaves width 0.
stGlyphMask maskTrimColumns(const stGlyphMask& sMask);

enum class eInk : unsigned char { None, Body, Edge };
