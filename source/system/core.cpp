/*
 * Starts the program: runs the core setup and registers the bitmap fonts. It points text output at
 * the back buffer and opens the language chooser when no language is set. It then titles the
 * window and runs the title page.
 */
#include "system/core.h"

#include <allegro.h>

#include "front/lang_select.h"
#include "front/title_core.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/setup.h"
#include "system/sys_font.h"

namespace {

struct stFontFile {
    int iFont;
    const char* tFile;
    int iCellWidth;
    int iCellHeight;
};

// Font number, bitmap file, and cell width and height in pixels.
const stFontFile sFontFiles[] = {
    {1, "system/images/fonts/standard.bmp", 8, 8},
    {2, "system/images/fonts/lat16w.bmp", 16, 16},
    {3, "system/images/fonts/lat12w.bmp", 12, 12},
    {4, "system/images/fonts/solid16w.bmp", 16, 16},
    {5, "system/images/fonts/lat32i.bmp", 32, 32},
};

}  // namespace

int coreStart() {
    setupCore();
    for (const stFontFile& f : sFontFiles) txtSetFont(f.iFont, f.tFile, f.iCellWidth, f.iCellHeight);
    txtSetBitmap(mBuffer);
    if (sys_tLanguage == "XX") {
        titleLanguageSelect();
        // Esc in the chooser ends the program: there is no language to go on in.
        if (sys_tLanguage == "XX") return -1;
        // The window title below is read from gTxt, so the system texts are loaded for the
        // language just chosen.
        parStrings(gTxt, "system");
    }
    set_window_title(gTxt.Get("name").c_str());
    return 0;
}

int coreMain() {
    // The exit code is 0 even when start-up fails.
    if (coreStart() == 0) titlePage();
    return 0;
}
