// Accented Latin-1 letters built from a base letter and a small drawn accent, for
// faces too small to keep their own accents readable.
#pragma once

#include "common/ink_grid.h"

enum class eDrawnAccents { CapitalsOnly, AllLetters };

// Answers the accented letters (À-Ý, and à-ÿ with AllLetters; not Æ Ç Ð Ø Þ and
// their small forms) by setting a two-row accent over fBase's letter (U+0131, the
// dotless i, for ì-ï): right on top of a capital, one row above a small letter.
// Every other code point goes to fGlyph.
GlyphSource withDrawnAccents(GlyphSource fGlyph, GlyphSource fBase, eDrawnAccents eWhich);
