// A JPEG file checked before the JPEG library reads it: its markers, its tables
// and every scan's coded data, decoded as far as the codes go (no pixels).
#pragma once

#include <cstdio>

// True, with the size of the frame, when the file from its current position is
// a JPEG file that the library can read without running past its data: each
// scan's Huffman tables defined before it, one frame of at most iMaxSide pixels
// each way in grey or in colour with the samplings the library handles, at least
// one scan, and enough valid codes for every block of every
// scan (a file may end after any whole scan). The library trusts all of it: it
// follows a null pointer to a missing table, decodes by the last frame header,
// frees what it never allocated for a frame without a scan, and reads on past
// the end of data that stops short or holds invalid codes.
bool gfxJpegCheck(std::FILE* p, int iMaxSide, int& iWidth, int& iHeight);
