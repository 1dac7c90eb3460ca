// Every bitmap the library makes or frees, seen through its system driver's
// hooks whoever makes or frees it, and a number for each bitmap that changes
// whenever what it holds may have changed, so that a picture naming a bitmap by
// its number never takes a new one at a freed one's address, or one drawn
// into since, for what it showed.
#pragma once

struct BITMAP;

// Puts the hooks in place once the library runs; also for the tools and the tests.
void gfxWatchImages();
// The bitmap's number: the same for as long as the bitmap lives and nobody says
// it was drawn into; 0 for none.
int gfxImageSerial(const BITMAP* m);
// The bitmap at that address lives and still has that number (without giving one
// to an address that has none).
bool gfxImageHolds(const BITMAP* m, int iSerial);
// The bitmap was drawn into where it is, after it was shown: it takes a new number.
void gfxImageChanged(const BITMAP* m);
// fnFreed is told of every bitmap the library frees, before the memory goes.
void gfxOnImageFreed(void (*fnFreed)(BITMAP* m));
