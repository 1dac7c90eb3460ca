/*
 * Shows a modal file picker over a darkened copy of the last frame, in a save form (name box, Save
 * and Cancel, seven rows) or a load form (Cancel, nine rows). Run_ lists the folder, builds the
 * widgets through Build_, then loops: each frame it writes the visible slice of names into the row
 * texts and reacts to the buttons. It tears everything down before returning. saveDialog passes
 * Run_'s result through dialogWithExtension; loadDialog does not.
 */
#include "gui/file_dialog.h"

#include <allegro.h>

#include "gui/file_list.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_screen.h"
#include "system/sys_text-objects.h"

namespace {

constexpr int iSaveButton = 1;
constexpr int iCancelButton = 2;
constexpr int iScrollUp = 3;
constexpr int iScrollDown = 4;
constexpr int iFirstRow = 10;  // row buttons and their text objects
constexpr int iNameBox = 1;
constexpr int iNameLimit = 16;

// Where the two dialogs differ, in pixels.
struct stDialogLayout {
    bool bSave;
    int iRows;
    int iRowTop;
    int iScrollUpY;
};

// Rows start at grid row iRowTop / 16, which is 12 for save and 10 for load, so both lists end at
// row 18.
const stDialogLayout sSaveLayout = {true, 7, 192, 192};
const stDialogLayout sLoadLayout = {false, 9, 160, 160};

void Build_(const stDialogLayout& l, const CFileList& flFiles, const std::string& tMessage,
            std::string& tFile) {
    guiEZ(8);
    txtNew(0, 25, 15, tMessage, 2, 0, 0, 0);
    guiEZ(16);
    win.New(1, "window", 11, 8, 18, 14);
    // The width comes from the message's longest word: 200 pixels give 200 / 16 + 2 = 14 grid
    // units.
    win.New(2, "window", 12, 7, txtCheckWordLength(2, tMessage) / 16 + 2, 2);
    if (l.bSave) {
        field.New(iNameBox, 2, tFile, 12, 10, 16, 1, iNameLimit);
        butNew(iSaveButton, 12, 20, "sml_01", 0);
    }
    butNew(iCancelButton, 21, 20, "sml_01", 0);
    if (flFiles.iNumber > l.iRows) {
        butNew(iScrollUp, 27, l.iScrollUpY / 16, "scrollup", 0);
        butNew(iScrollDown, 27, 17, "scrolldown", 0);
    }
    for (int i = 0; i < l.iRows && i < flFiles.iNumber; i++) {
        butNew(iFirstRow + i, 12, l.iRowTop / 16 + i, "file", 0);
        txtNew(iFirstRow + i, 12, l.iRowTop / 16 + i, "", 2, 0, 0, 0);
        butOpacity(iFirstRow + i, 128);
    }
    guiEZ(1);
    if (l.bSave) txtNew(1, 248, 324, gTxt.Get("save"), 2, 0, 1, 0);
    txtNew(2, 392, 324, gTxt.Get("cancel"), 2, 0, 1, 0);
}

std::string Run_(const stDialogLayout& l, const std::string& tFolder,
                 const std::string& tExtension, std::string tFile, const std::string& tMessage,
                 int iOption) {
    BITMAP* mBG = create_bitmap(sys_iScreenWidth, sys_iScreenHeight);
    CFileList flFiles;
    flFiles.Get("*" + tExtension, tFolder, iOption);
    // The copy is taken before Build_, so it holds the previous frame and none of the dialog's own
    // widgets.
    screenGet(mBG);
    guiDarken(mBG, 0, 0, sys_iScreenWidth, sys_iScreenHeight);
    // The load form has no name box, so it returns a row's name or nothing.
    if (!l.bSave) tFile.clear();
    Build_(l, flFiles, tMessage, tFile);

    const int iShown = std::min(l.iRows, flFiles.iNumber);
    int iTop = 0;
    bool bQuit = false;
    while (!bQuit) {
        for (int i = 0; i < iShown; i++) txtReset(iFirstRow + i, " " + flFiles.tName[iTop + i]);
        displayAll(mBG);
        // A name that could reach outside the folder is refused: Save does nothing.
        if (l.bSave && butCheck(iSaveButton) && (tFile.empty() || dialogSafeName(tFile)))
            bQuit = true;
        if (butCheck(iCancelButton)) {
            bQuit = true;
            tFile.clear();
        }
        if (butCheck(iScrollUp) && iTop > 0) iTop--;
        // iTop runs from 0 to iNumber - iRows. With 12 files and 9 rows it stops at 3, when the
        // last row shows entry 11.
        if (butCheck(iScrollDown) && iTop < flFiles.iNumber - l.iRows) iTop++;
        for (int i = 0; i < iShown; i++) {
            if (!butCheck(iFirstRow + i)) continue;
            tFile = flFiles.tName[iTop + i];
            // In the save form a row only fills the name box through tFile; Save still has to be
            // clicked.
            if (!l.bSave) bQuit = true;
        }
    }
    guiKillAll();
    flFiles.Kill();
    destroy_bitmap(mBG);
    return tFile;
}

}  // namespace

std::string dialogWithExtension(const std::string& tFile, const std::string& tExtension) {
    // A cancelled dialog stays empty instead of becoming just the extension. "castle" with ".map"
    // gives "castle.map", while "castle.map" is left as it is.
    if (tFile.empty()) return tFile;
    const bool bEnds = tFile.size() >= tExtension.size() &&
                       tFile.compare(tFile.size() - tExtension.size(), tExtension.size(),
                                     tExtension) == 0;
    return bEnds ? tFile : tFile + tExtension;
}

bool dialogSafeName(const std::string& tFile) {
    return !tFile.empty() && tFile[0] != '.' && tFile.find_first_of("/\\:") == std::string::npos;
}

std::string saveDialog(std::string tFolder, std::string tExtension, std::string tFile,
                       std::string tMessage, int iOption) {
    return dialogWithExtension(Run_(sSaveLayout, tFolder, tExtension, tFile, tMessage, iOption),
                               tExtension);
}

std::string loadDialog(std::string tFolder, std::string tExtension, std::string tFile,
                       std::string tMessage, int iOption) {
    return Run_(sLoadLayout, tFolder, tExtension, tFile, tMessage, iOption);
}
