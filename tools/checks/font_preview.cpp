// Draws sample lines with every font sheet through the game's own text code, over a
// dark and a light band, into a PNG for a visual check:
//   font_preview <fonts folder> <output.png>
#include <allegro.h>
#include <loadpng.h>

#include <cstdio>
#include <string>

#include "common/latin1.h"
#include "common/tool_allegro.h"
#include "system/sys_font.h"

namespace {

struct stFontFile {
    const char* tFile;
    int iCellWidth;
    int iCellHeight;
};

const stFontFile sFonts[] = {
    {"standard.bmp", 8, 8},     {"lat16w.bmp", 16, 16},  {"lat12w.bmp", 12, 12},
    {"solid16w.bmp", 16, 16},   {"lat32i.bmp", 32, 32},
};

const char* const tSamples[] = {
    u8"Smörgåsbord Åsa Öland",
    u8"¡Hola! ¿Qué tal? Niño corazón",
    u8"reünie één geïnd",
    u8"The quick brown fox jumps over the lazy dog.",
    u8"ÀÉÎÕÜ Ýý ÿ Çç ß ÆØÞ gjpqy_ -37 +120 HP 90%",
};
constexpr int iSamples = sizeof(tSamples) / sizeof(tSamples[0]);
constexpr int iMargin = 8;
constexpr int iCanvasWidth = 1240;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: font_preview <fonts folder> <output.png>\n");
        return 2;
    }
    const std::string tFolder = std::string(argv[1]) + "/";
    toolStartAllegro();
    set_color_depth(32);

    int iBandHeight = iMargin;
    for (const stFontFile& f : sFonts) iBandHeight += iSamples * f.iCellHeight + iMargin;
    BITMAP* mCanvas = create_bitmap(iCanvasWidth, 2 * iBandHeight);
    rectfill(mCanvas, 0, 0, iCanvasWidth - 1, iBandHeight - 1, makecol(28, 32, 52));
    rectfill(mCanvas, 0, iBandHeight, iCanvasWidth - 1, 2 * iBandHeight - 1, makecol(226, 216, 186));
    txtSetBitmap(mCanvas);

    int iFont = 1;
    int iY = iMargin;
    for (const stFontFile& f : sFonts) {
        txtSetFont(iFont, tFolder + f.tFile, f.iCellWidth, f.iCellHeight);
        for (const char* tSample : tSamples) {
            const std::string tText = latin1FromUtf8(tSample);
            txtOut(iFont, iMargin, iY, tText, 0, -1);
            txtOut(iFont, iMargin, iY + iBandHeight, tText, 0, -1);
            iY += f.iCellHeight;
        }
        iY += iMargin;
        iFont++;
    }

    // PNGs saved from 32-bit bitmaps carry an alpha channel; copy to 24 bits first.
    BITMAP* mOut = create_bitmap_ex(24, mCanvas->w, mCanvas->h);
    blit(mCanvas, mOut, 0, 0, 0, 0, mCanvas->w, mCanvas->h);
    const int iResult = save_png(argv[2], mOut, nullptr);
    destroy_bitmap(mOut);
    destroy_bitmap(mCanvas);
    return iResult == 0 ? 0 : 1;
}
