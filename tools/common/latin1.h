// Turns UTF-8 source text into the one-byte-per-glyph Latin-1 the game draws.
#pragma once

#include <string>

// Code points above 255 have no glyph and come out as '?'.
std::string latin1FromUtf8(const std::string& tUtf8);
