// The headless start of the game library for programs outside the unit tests.
#include "support/headless_start.h"

#include <allegro.h>

#include <cerrno>
#include <cstdlib>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"
#include "system/sys_image-watch.h"

bool testStartHeadless() {
    set_uformat(U_ASCII);  // as the game runs it: one byte a glyph
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return false;
    gfxWatchImages();
    set_color_depth(32);
    _rgb_r_shift_32 = 16;
    _rgb_g_shift_32 = 8;
    _rgb_b_shift_32 = 0;
    _rgb_a_shift_32 = 24;
    gfxRegisterReaders();
    set_trans_blender(0, 0, 0, giRestingTranslucency);
    testUseFakeSeams();
    mBuffer = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    txtSetBitmap(mBuffer);
    for (int iFont = 1; iFont <= 5; iFont++) testLoadBlockFont(iFont);
    return true;
}
