// The faces of the language chooser: a flag for each language and, under it, the
// language's name as its speakers write it.
#pragma once

struct BITMAP;

enum class eLanguage { English, Swedish, Dutch, Spanish };

// Draws the outlined flag and the name centred on the face, moved iShift pixels
// right and down.
void languageFaceDraw(BITMAP* mFace, eLanguage eWhich, int iShift);
