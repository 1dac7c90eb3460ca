// Where an image has pixels other than the mask colour, for drawing again only
// the part of the screen a sprite can cover.
#pragma once

struct BITMAP;

struct stOpaque {
    int iX = 0, iY = 0, iW = 0, iH = 0;  // relative to the rectangle asked about
};

// The smallest rectangle inside m's rectangle (iX, iY, iW, iH) that holds every
// pixel of it that is not the mask colour, in that rectangle or in any of the
// next iCount - 1 like it to its right (the frames of a sprite sheet's row),
// each laid over the first; none: iW and iH 0. An answer is kept while the
// bitmap holds what it held (its number of sys_image-watch stays the same).
stOpaque opaqueBounds(BITMAP* m, int iX, int iY, int iW, int iH, int iCount = 1);
