#include "gui/help_manual.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_font.h"
#include "system/sys_image-watch.h"
#include "system/sys_input.h"
#include "system/sys_screen.h"
#include "system/sys_text-objects.h"

CHtml manual;

namespace {

constexpr int iPageRows = 1500;
constexpr int iExitButton = 0;
constexpr int iFirstEntry = 10;  // menu text objects and buttons
constexpr int iTitleLine = 1;    // text object
constexpr int iExitLabel = 0;    // text object
constexpr int iExitTop = 424;    // the exit button's top edge
constexpr int iMenuX = 32;
constexpr int iMenuTop = 64;
constexpr int iEntryHeight = 16;
constexpr int iMenuWidth = 112;  // the entries' link buttons
constexpr int iMenuFont = 1;

int Mask_() { return makecol(255, 0, 255); }

// The longest start of the text that fits the menu's width.
std::string MenuClipped_(const std::string& tText) {
    std::size_t n = 0;
    while (n < tText.size() && txtWidth(iMenuFont, tText.substr(0, n + 1), 0, -1) <= iMenuWidth) n++;
    return tText.substr(0, n);
}

}  // namespace

int CHtml::NewPage_(int iPage, int iSetX, int iSetY, int iSetW, int iSetH, int iSetMargin) {
    iWidth[iPage] = iSetW;
    iHeight[iPage] = iSetH;
    iX[iPage] = iSetX;
    iY[iPage] = iSetY;
    iMargin[iPage] = iSetMargin;
    if (mPage[iPage]) destroy_bitmap(mPage[iPage]);
    mPage[iPage] = create_bitmap(iSetW, iPageRows);
    clear_to_color(mPage[iPage], Mask_());
    return 0;
}

int CHtml::parHTML_(int iPage, std::string tFile) {
    // A link is a page of the manual's folder: one that leads elsewhere is missing.
    const std::string tPath = htmPageFile(tCurrentPath, tFile);
    std::vector<stHtmlBlock> vBlocks;
    // In debug mode the page is an opaque black panel; else it lets the backdrop through.
    clear_to_color(mPage[iPage], sys_bDebugMode ? makecol(0, 0, 0) : Mask_());
    if (tPath.empty() || !htmReadPage(tPath, vBlocks)) {
        const std::string tShown = tPath.empty() ? tFile : tPath;
        std::fprintf(stderr, "help: cannot read the page %s\n", tShown.c_str());
        tTitle[iPage].clear();
        vBlocks = {{"/p", txt.Get("missing") + "/n " + tShown}};
    }
    htmLayOut(mPage[iPage], iMargin[iPage], vBlocks, tTitle[iPage]);
    gfxImageChanged(mPage[iPage]);
    return 0;
}

int CHtml::parMENU_(int, std::string tFile) {
    const int iEntries = htmReadMenu(tFile, sMenu);
    // Entries below the last one that fits above the exit button are not shown.
    const int iShown = std::min(iEntries, (iExitTop - iMenuTop) / iEntryHeight);
    for (int i = 0; i < iShown; i++) {
        const int iY = iMenuTop + iEntryHeight * i;
        txtNew(iFirstEntry + i, iMenuX, iY + 4, MenuClipped_(sMenu[i].tName), iMenuFont, 0, 0, 0);
        if (sMenu[i].tLink.empty()) continue;
        butNew(iFirstEntry + i, iMenuX, iY, "plain_small", 0);
        butOpacity(iFirstEntry + i, 128);
    }
    return iEntries < 0 ? -1 : 0;
}

int CHtml::Core(std::string tPage) {
    BITMAP* mBackdrop = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    parStrings(txt, "html");
    tCurrentPath = sys_tSysPath + sys_tTextPath + sys_tLanguage + "/" + sys_tHTML;
    NewPage_(0, 160, 64, 416, 384, 10);
    parHTML_(0, tPage);
    parMENU_(1, tCurrentPath + "menu_home.txt");
    // The caller's picture keeps a 16-pixel border; the inside is darkened three times.
    screenGet(mBackdrop);
    for (int i = 0; i < 3; i++) guiDarken(mBackdrop, 16, 16, 624, 464);
    txtNew(iTitleLine, 32, 32, " ", 2, 0, 0, 0);
    butNew(iExitButton, 32, 424, "sml_01", 0);
    txtNew(iExitLabel, 88, 430, txt.Get("exit"), 2, 0, 1, 0);

    CPicture cPicture;
    while (!keyCheck(KEY_ESC) && !butCheck(iExitButton)) {
        txtReset(iTitleLine, gTxt.Get("name") + " " + txt.Get("help") + " - " + tTitle[0]);
        cPicture.Clear();
        cPicture.Blit(mBackdrop, 0, 0, 0, 0, mBackdrop->w, mBackdrop->h);
        cPicture.Masked(mPage[0], 0, 0, iX[0], iY[0], iWidth[0], iHeight[0]);
        displayAll(cPicture);
        for (int i = 0; i < giHelpClickable; i++)
            if (butCheck(iFirstEntry + i)) parHTML_(0, sMenu[i].tLink);
    }

    guiKillAll();
    destroy_bitmap(mPage[0]);
    mPage[0] = nullptr;
    destroy_bitmap(mBackdrop);
    return 0;
}

int htmManual(std::string tPage) { return manual.Core(tPage); }
