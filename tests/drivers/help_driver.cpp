// A test program: starts like the game, draws the title page's background and
// opens the help viewer at "index" over it; prints what it returned.
#include <allegro.h>

#include <cstdio>

#include "gui/help_manual.h"
#include "system/core.h"
#include "system/globals.h"
#include "system/sys_gfx.h"

int main() {
    coreStart();
    BITMAP* mBG = gfxLoad("title_01", "bg");
    blit(mBG, mBuffer, 0, 0, 0, 0, mBG->w, mBG->h);
    destroy_bitmap(mBG);
    std::printf("help: %d\n", htmManual("index"));
    return 0;
}
END_OF_MAIN()
