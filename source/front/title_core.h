// The title page: the main menu and the program's outer loop (play a map, the
// editor, help, quit).
#pragma once

struct BITMAP;

class CTitlePage {
public:
    int Page();

private:
    BITMAP* mBG;
    BITMAP* mLogo;

    int PageKill_();
    int PageSetup_();
    // Rebuilds the page and shows the text of a "title" handle over it.
    int Notice_(const char* tHandle);
    int PlayMap_();
};

extern CTitlePage title;

// Runs the title page until the user quits; returns 0.
int titlePage();
