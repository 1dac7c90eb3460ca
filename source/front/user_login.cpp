/*
 * Shows the folders of the user path as up to seven profile rows, plus a box for typing a new
 * name. Main runs Setup_, which builds everything, then Loop_, which draws frames until a row is
 * clicked or Create_ succeeds, then Done_, which frees the listing, backdrop and widgets. The
 * chosen name is left in sys_tUser.
 */
#include "front/user_login.h"

#include <allegro.h>

#include <filesystem>
#include <system_error>

#include "gui/file_dialog.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_font.h"
#include "system/sys_gfx.h"
#include "system/sys_text-objects.h"

CUsrLogin login;

namespace {

constexpr int iCreateButton = 0;
constexpr int iFirstRow = 5;       // row buttons and avatar images
constexpr int iFirstRowText = 25;  // row names
constexpr int iNameBox = 1;
constexpr int iReason = 4;         // text object: why "create" did nothing
constexpr int iWelcomeWrap = 29;   // grid units of 8

}  // namespace

void CUsrLogin::Setup_() {
    parStrings(txt, "login");
    flUsers.Get("*", sys_tUserPath, FA_DIREC);
    mBG = gfxLoad("title_01", "bg");
    const std::string tWelcome = txt.Get("welcome");
    // Measured at the width it is drawn with, so the panel holds every line.
    const int h = txtHeight(3, tWelcome, iWelcomeWrap * 8, -1);

    // Each guiEZ sets the grid that the following positions are counted in. With h = 48 this panel
    // is at row (272 - 48) / 8 - 2 = 26 (208 pixels) and 9 rows tall, ending at 280; the text
    // below it starts at row 27, 8 pixels inside.
    guiEZ(8);
    win.New(0, "window", 4, (272 - h) / 8 - 2, 32, h / 8 + 3);
    guiEZ(16);
    win.New(1, "window", 2, 20, 16, 8);
    win.New(2, "window", 3, 19, 8, 2);
    guiEZ(8);
    butNew(iCreateButton, 20, 51, "sml_01", 0);
    guiEZ(1);
    txtNew(0, 216, 413, txt.Get("create"), 2, 0, 1, 0);
    guiEZ(8);
    txtNew(2, 8, 39, txt.Get("new"), 2, 0, 0, 0);
    txtNew(3, 7, 44, txt.Get("name"), 3, 0, 0, 0);
    guiEZ(16);
    field.New(iNameBox, 2, tNewLogin, 3, 23, 14, 1, giProfileNameLimit);
    // Only the first seven names of the sorted listing get a row. At grid 8 the avatar's top is
    // 64r + 24 pixels; at grid 16 the button's top is 64r + 16 and the name's is 64r + 32.
    for (int r = 0; r < giProfileRows && r < flUsers.iNumber; r++) {
        const std::string& tName = flUsers.tName[r];
        guiEZ(8);
        image.New(iFirstRow + r, gfxProfileRoot(tName) + sys_tAvatarPath + "large", "root", 43,
                  8 * r + 3, 1);
        guiEZ(16);
        const BITMAP* mAvatar = image.mImage[iFirstRow + r];
        if (mAvatar->w != giAvatarSize || mAvatar->h != giAvatarSize) image.Kill(iFirstRow + r);
        butNew(iFirstRow + r, 20, 4 * r + 1, "login", 0);
        butOpacity(iFirstRow + r, 128);
        txtNew(iFirstRowText + r, 25, 4 * r + 2, tName, 2, 0, 0, 0);
    }
    guiEZ(8);
    txtNew(1, 5, (280 - h) / 8 - 2, tWelcome, 3, iWelcomeWrap, 0, 0);
    guiEZ(1);
    txtNew(iReason, 48, 390, "", 1, 224, 0, 0);
}

bool CUsrLogin::Create_() {
    // The name is one folder inside "users/"; an empty one means no profile.
    // A name starting with a dot is refused too: the listing never shows it.
    if (!tNewLogin.empty() && !dialogSafeName(tNewLogin)) {
        txtReset(iReason, txt.Get("refused"));
        return false;
    }
    // An empty name makes this the user folder itself. Success is judged by the folder existing
    // afterwards, so a name already taken also logs in.
    const std::filesystem::path pFolder = sys_tUserPath + tNewLogin;
    std::error_code ec;
    std::filesystem::create_directories(pFolder, ec);
    if (!std::filesystem::is_directory(pFolder, ec)) {
        txtReset(iReason, txt.Get("failed"));
        return false;
    }
    sys_tUser = tNewLogin;
    return true;
}

void CUsrLogin::Loop_() {
    bool bDone = false;
    while (!bDone) {
        displayAll(mBG);
        // A failed create leaves bDone false with the reason on screen, so the loop carries on.
        if (butCheck(iCreateButton)) bDone = Create_();
        for (int r = 0; r < giProfileRows && r < flUsers.iNumber; r++) {
            if (!butCheck(iFirstRow + r)) continue;
            sys_tUser = flUsers.tName[r];
            bDone = true;
        }
    }
}

void CUsrLogin::Done_() {
    flUsers.Kill();
    destroy_bitmap(mBG);
    mBG = nullptr;
    guiKillAll();
}

int CUsrLogin::Main() {
    Setup_();
    Loop_();
    Done_();
    return 0;
}

int usrLogin() { return login.Main(); }
