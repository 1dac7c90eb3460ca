#include "front/title_core.h"

#include <allegro.h>

#include <cstdio>

#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_input.h"

namespace {

// Sample lines in Latin-1, one byte per glyph.
const char* const tSamples[] = {
    "Font %d: The quick brown fox jumps over the lazy dog.",
    "Sm\xF6rg\xE5s, \xE4ngel, \xD6land, \xC5sa",
    "Espa\xF1ol: \xA1Hola! \xBFQu\xE9 tal? Ni\xF1o, coraz\xF3n",
    "Nederlands: re\xFCnie, \xE9\xE9n, ge\xEFnd, \xE7" "a va",
};

// The large font has room for one line.
const char* const tLargeSample = "Font 5: \xC5sa, Ni\xF1o, \xC9\xE9n";

void DrawSamples_() {
    clear_to_color(mBuffer, makecol(24, 32, 48));
    int iY = 8;
    for (int iFont = 1; iFont <= 4; iFont++) {
        for (const char* tSample : tSamples) {
            char tLine[128];
            std::snprintf(tLine, sizeof tLine, tSample, iFont);
            txtOut(iFont, 8, iY, tLine, 624, -1);
            iY += txtHeight(iFont, tLine, 624, -1);
        }
        iY += 4;
    }
    txtOut(5, 8, iY, tLargeSample, 0, -1);
    txtOut(1, 8, sys_iScreenHeight - 12, "Esc: quit    " + gTxt.Get("name"), 0, -1);
}

}  // namespace

int titlePage() {
    keyReset();
    do {
        DrawSamples_();
        displayAll();
    } while (!keyCheck(KEY_ESC));
    return 0;
}
