#include "battle/mp_core.h"

#include <allegro.h>

#include "data/faction_data.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_gfx.h"
#include "system/sys_input.h"
#include "system/sys_screen.h"
#include "system/sys_text-objects.h"

int mpWin(int iTeam) {
    BITMAP* mBG = gfxLoad("title_01", "bg");
    parStrings(txt, "victory");
    txtNew(1, 320, 200, txt.Get("victory"), 5, 0, 1, 0);
    txtNew(2, 320, 260, faction[iTeam].tName + " " + txt.Get("winner"), 5, 0, 1, 0);
    const int iWhite = makecol(255, 255, 255);
    screenOut(32, iWhite);
    // Black where the backdrop, drawn masked, leaves the screen bare.
    CPicture cPicture;
    cPicture.Fill(makecol(0, 0, 0));
    cPicture.Sprite(mBG, 0, 0);
    // The first frame is composed without being shown, so it can fade in.
    sys_bDisplay = false;
    displayAll(cPicture);
    sys_bDisplay = true;
    screenIn(32, iWhite);
    while (!keyCheck(KEY_ESC) && !mouseClick(1) && !mouseClick(2)) displayAll(cPicture);
    guiKillAll();
    destroy_bitmap(mBG);
    return 0;
}
