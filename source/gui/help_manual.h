// The help viewer: lays out the manual's marked-up pages with a menu of links.
#pragma once

#include <string>

#include "gui/help_pages.h"

struct BITMAP;

inline constexpr int giHelpSlots = 10;
inline constexpr int giHelpClickable = 20;  // menu entries that answer clicks

class CHtml {
public:
    // The viewer screen over the darkened last frame, from page tPage until Esc
    // or the exit button; returns 0. It replaces the strings of txt and clears the GUI.
    int Core(std::string tPage);

private:
    BITMAP* mPage[giHelpSlots] = {};  // each the slot's width by 1500 rows
    int iMargin[giHelpSlots] = {};    // left, right and top
    int iWidth[giHelpSlots] = {};
    int iHeight[giHelpSlots] = {};    // rows shown
    int iX[giHelpSlots] = {};         // where the shown part goes on the screen
    int iY[giHelpSlots] = {};
    std::string tCurrentPath;         // the current language's manual folder
    std::string tTitle[giHelpSlots];  // of the page last laid out in the slot
    stHelpMenu sMenu[giHelpMenuEntries];

    int NewPage_(int iPage, int iSetX, int iSetY, int iSetW, int iSetH, int iSetMargin);
    // Lays page tFile out into slot iPage; a page that cannot be read says so there.
    int parHTML_(int iPage, std::string tFile);
    // The menu's text objects and link buttons; -1 when the file cannot be read.
    int parMENU_(int iPage, std::string tFile);
};

// Menu entries and titles stay from one opening to the next.
extern CHtml manual;

// Shows the manual from page tPage until the user leaves it; returns 0. The
// caller reloads its strings and rebuilds its GUI afterwards.
int htmManual(std::string tPage);
