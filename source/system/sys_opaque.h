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
// each laid over the first; none: iW and iH 0. For images that change after
// loading only by the recolourings of sys_color: an answer is kept until an
// image is loaded or copied (sys_gfx) or any image is recoloured.
stOpaque opaqueBounds(BITMAP* m, int iX, int iY, int iW, int iH, int iCount = 1);
