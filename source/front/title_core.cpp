/*
 * Runs the main menu over a backdrop and logo, and hands the screen to a map battle, the editor or
 * the help manual. PageSetup_ loads the two images and builds every widget. PageKill_ clears all
 * widgets through guiKillAll and frees the images, so each hand-off runs PageKill_, then the other
 * screen, then PageSetup_. Notice_ is PageSetup_ plus one panel of text, which stays until the
 * next PageKill_.
 */
#include "front/title_core.h"

#include <allegro.h>

#include "battle/loop_header.h"
#include "battle/mp_core.h"
#include "data/file_map.h"
#include "editor/editor_map.h"
#include "gui/file_dialog.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "gui/help_manual.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"

CTitlePage title;

namespace {

// Button ids. butNewLabelled gives each label the text id of its button, so the plain text ids
// start at 15 to stay clear of 0, 2, 4 and 6.
constexpr int iQuit = 0;
constexpr int iPlay = 2;
constexpr int iEditor = 4;
constexpr int iHelp = 6;
constexpr int iWelcome = 15;
constexpr int iVersion = 16;
constexpr int iCredits = 17;
constexpr int iNoticeText = 18;
constexpr int iWelcomePanel = 0;
constexpr int iNoticePanel = 1;
constexpr int iWelcomeWrap = 272;
constexpr int iNoticeWrap = 432;  // inside the notice's panel, 8 pixels from each side

struct stMenuButton {
    int iId;
    int iY;
    const char* tLabel;
};

const stMenuButton sMenu[] = {
    {iPlay, 328, "multi"},
    {iEditor, 360, "editor"},
    {iHelp, 392, "help"},
    {iQuit, 424, "quit"},
};

void FreeImage_(BITMAP*& m) {
    if (m) destroy_bitmap(m);
    m = nullptr;
}

}  // namespace

int CTitlePage::PageSetup_() {
    parStrings(txt, "title");
    mBG = gfxLoad("title_01", "bg");
    mLogo = gfxLoad("logo_01", "titles");
    const std::string tWelcome = txt.Get("welcome");
    const int h = txtHeight(3, tWelcome, iWelcomeWrap, -1);
    // The panel grows upward from a fixed bottom: its top is 432 - h and its height h + 16, so it
    // always ends at 448; with h = 48 it spans 384 to 448, and the text at 440 - h = 392 sits 8
    // pixels inside.
    win.New(iWelcomePanel, "window", 320, 432 - h, 288, h + 16);
    for (const stMenuButton& b : sMenu) butNewLabelled(b.iId, 32, b.iY, "big_01", txt.Get(b.tLabel));
    txtNew(iWelcome, 328, 440 - h, tWelcome, 3, iWelcomeWrap, 0, 0);
    txtNew(iVersion, 32, 460, txt.Get("ver") + " " + sys_tVersion, 1, 0, 0, 0);
    txtNew(iCredits, 320, 460, txt.Get("copyright"), 1, 0, 1, 0);
    return 0;
}

int CTitlePage::PageKill_() {
    guiKillAll();
    FreeImage_(mBG);
    FreeImage_(mLogo);
    return 0;
}

int CTitlePage::Notice_(const char* tHandle) {
    PageSetup_();
    // Centred lines break inside words: the text is broken between words first.
    const std::string tText = txtBreakWords(2, txt.Get(tHandle), iNoticeWrap);
    const int h = txtAlignedHeight(2, tText, iNoticeWrap, -1);
    // The panel is 448 pixels wide from x 96, so it is centred on 320 like the text, which starts
    // 8 pixels below the panel's top.
    win.New(iNoticePanel, "window", 96, 200, iNoticeWrap + 16, h + 16);
    txtNew(iNoticeText, 320, 208, tText, 2, iNoticeWrap, 1, 0);
    return 0;
}

int CTitlePage::PlayMap_() {
    PageKill_();
    const std::string tName =
        loadDialog(sys_tMPMapPath, ".map", "", "Load Map File...", 0);
    // An empty name is a cancelled dialog, so the page is only rebuilt.
    if (tName.empty()) return PageSetup_();
    if (loadMap(sys_tMPMapPath + tName) != 0) return Notice_("badmap");
    map.LoadTiles("001");
    const int iWinner = playMap();
    if (iWinner == giNoBattle) return Notice_("nounits");
    // A negative winner other than giNoBattle shows no result, only the page again.
    if (iWinner >= 0) mpWin(iWinner);
    return PageSetup_();
}

int CTitlePage::Page() {
    PageSetup_();
    CPicture cPicture;
    while (!butCheck(iQuit) && !keyCheck(KEY_ESC)) {
        // Black where a backdrop that did not load leaves the screen bare.
        cPicture.Clear();
        cPicture.Fill(makecol(0, 0, 0));
        cPicture.Blit(mBG, 0, 0, 0, 0, mBG->w, mBG->h);
        cPicture.Alpha(mLogo, 0, 16);
        displayAll(cPicture);
        if (butCheck(iPlay)) PlayMap_();
        if (butCheck(iEditor)) {
            PageKill_();
            editMap();
            PageSetup_();
        }
        if (butCheck(iHelp)) {
            PageKill_();
            htmManual("index");
            PageSetup_();
        }
    }
    PageKill_();
    return 0;
}

int titlePage() { return title.Page(); }
