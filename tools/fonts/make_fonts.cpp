// Renders the game's five font sheets (BMP) into a folder, by default the one the
// game loads them from: make_fonts [output folder]
#include <allegro.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "common/freetype_face.h"
#include "common/tool_allegro.h"
#include "fonts/accent_compose.h"
#include "fonts/font_sheet.h"
#include "fonts/pixel_font.h"

namespace {

const std::string tDejaVu = "/usr/share/fonts/truetype/dejavu/";

GlyphSource From_(const CFreeTypeFace& fFace) {
    return [&fFace](int iCodePoint) { return fFace.Render(iCodePoint); };
}

void Save_(const stFontSheet& sSheet, const std::string& tFolder) {
    BITMAP* mSheet = sheetBuild(sSheet);
    const std::string tPath = tFolder + sSheet.tFile;
    const int iResult = save_bmp(tPath.c_str(), mSheet, nullptr);
    destroy_bitmap(mSheet);
    if (iResult != 0) throw std::runtime_error("cannot write " + tPath);
}

}  // namespace

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/system/images/fonts/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();
    try {
        const CFreeTypeFace fLabel(tDejaVu + "DejaVuSans.ttf", 11);
        const CFreeTypeFace fParagraph(tDejaVu + "DejaVuSans.ttf", 9);
        const CFreeTypeFace fSolid(tDejaVu + "DejaVuSans-Bold.ttf", 11);
        const CFreeTypeFace fHeading(tDejaVu + "DejaVuSans-BoldOblique.ttf", 24);
        // At 8 and 9 pixels the faces' own accents blur or do not fit, so those
        // sheets draw them; every sheet outlines its glyphs, the heading one
        // adds a shadow.
        const stFontSheet sSheets[] = {
            {"standard.bmp", 8, 8, {1, 0},
             withDrawnAccents(pixelGlyph, pixelAccentBase, eDrawnAccents::AllLetters), true},
            {"lat16w.bmp", 16, 16, {1, 0}, From_(fLabel)},
            {"lat12w.bmp", 12, 12, {1, 0},
             withDrawnAccents(From_(fParagraph), From_(fParagraph), eDrawnAccents::CapitalsOnly),
             true},
            {"solid16w.bmp", 16, 16, {1, 0}, From_(fSolid)},
            {"lat32i.bmp", 32, 32, {1, 1}, From_(fHeading)},
        };
        for (const stFontSheet& sSheet : sSheets) Save_(sSheet, tFolder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_fonts: %s\n", e.what());
        return 1;
    }
    return 0;
}
