// Drawing on 32-bit memory bitmaps (the back buffer) in plain loops that give the
// very pixels of the library's own routines, which call a function for every
// pixel (the blender) or every line; other depths and kinds of bitmap are left
// to the library.
#pragma once

struct BITMAP;

// The same as rectfill (m, x1, y1, x2, y2, iColor) in DRAW_MODE_TRANS followed by
// solid_mode (): corners in any order, clipped, the current blender and level.
void drawTransRect(BITMAP* m, int iX1, int iY1, int iX2, int iY2, int iColor);
// The same as rectfill over m's clipping rectangle in solid mode.
void drawFill(BITMAP* m, int iColor);
// The same as masked_blit: the pixels of the source rectangle that are not the
// mask colour, clipped to the source and to the target's clipping rectangle.
void drawMasked(BITMAP* mFrom, BITMAP* mTo, int iFromX, int iFromY, int iToX, int iToY, int w,
                int h);
// The same as draw_sprite: the whole bitmap, masked.
void drawSprite(BITMAP* mTo, BITMAP* mSprite, int iX, int iY);
