#include "front/lang_select.h"

#include <allegro.h>

#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/sys_gfx.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"

namespace {

// No language file can be read before a language is chosen: these texts are fixed.
const char* const tWelcome = "Welcome to Hot Seat Tactics!";
const char* const tPrompt = "Please select a language.";
const char* const tWhereSet = "To keep it, add a Language line to data/settings.ini.";
const char* const tGame = "Hot Seat Tactics";
const char* const tCredits = "\xA9 The Hot Seat Tactics team";

struct stLanguageButton {
    int iId;
    int iX;
    const char* tImage;
    const char* tCode;
};

// Polled in id order; on screen from left to right EN, DU, SW, SP.
const stLanguageButton sButtons[] = {
    {1, 16, "en", "EN"},
    {2, 224, "sw", "SW"},
    {3, 120, "du", "DU"},
    {4, 328, "sp", "SP"},
};

constexpr int iButtonY = 250;

}  // namespace

void titleLanguageSelect() {
    txtNew(0, 320, 100, tWelcome, 2, 0, 1, 0);
    txtNew(1, 320, 132, tPrompt, 2, 0, 1, 0);
    txtNew(2, 320, 148, tWhereSet, 2, 0, 1, 0);
    txtNew(3, 16, 440, tGame, 1, 0, 0, 0);
    txtNew(4, 16, 448, "Ver. " + sys_tVersion, 1, 0, 0, 0);
    txtNew(5, 16, 456, tCredits, 1, 0, 0, 0);
    for (const stLanguageButton& b : sButtons) butNew(b.iId, b.iX, iButtonY, b.tImage, 0);

    // A literal path, outside the image search but with its checks; a backdrop
    // that cannot be read gives the placeholder, and the GUI stands on black.
    BITMAP* mBackdrop = gfxLoadFile("system/images/bg/generic_01.jpg");
    CPicture cPicture;
    cPicture.Fill(makecol(0, 0, 0));
    cPicture.Blit(mBackdrop, 0, 0, 0, 0, mBackdrop->w, mBackdrop->h);
    bool bChosen = false;
    while (!bChosen && !keyHeld(KEY_ESC)) {
        displayAll(cPicture);
        for (const stLanguageButton& b : sButtons) {
            if (butCheck(b.iId)) {
                sys_tLanguage = b.tCode;
                bChosen = true;
                break;
            }
        }
    }
    destroy_bitmap(mBackdrop);
    butKillAll();
    txtKillAll();
    keyReset();
}
