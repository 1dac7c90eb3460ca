/*
 * Keeps up to giMaxFields edit boxes, each bound to a string the caller owns and edits in place.
 * New converts grid units to pixels with the giGrid in force at that moment, so the grid unit must
 * be set before boxes are defined. Update gives focus to the box under a held left button and
 * hands at most one queued key to the focused box; Display draws every active box, with a caret on
 * the focused one. Kill unbinds a box; KillAll also clears the focus.
 */
#include "gui/gui_text-box.h"

#include <allegro.h>

#include <algorithm>

#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_input.h"
#include "system/sys_picture.h"
#include "system/sys_seams.h"

namespace {
bool Valid_(int iId) { return iId >= 0 && iId < giMaxFields; }
}  // namespace

int CTxtBox::New(int iId, int iNewFont, std::string& tNewText, int iNewX, int iNewY, int iNewW,
                 int iNewH, int iNewMax) {
    if (!Valid_(iId)) return -1;
    bActive[iId] = true;
    iFont[iId] = iNewFont;
    tText[iId] = &tNewText;
    iX[iId] = iNewX * giGrid;
    iY[iId] = iNewY * giGrid;
    iW[iId] = iNewW * giGrid;
    iH[iId] = iNewH * giGrid;
    iMax[iId] = iNewMax;
    return 0;
}

int CTxtBox::Update() {
    if (mouseHeld() & 1) {
        // Edges count as inside, and when boxes overlap the last matching id wins the focus.
        for (int i = 0; i < giMaxFields; i++)
            if (bActive[i] && iX[i] <= mouse_x && mouse_x <= iX[i] + iW[i] && iY[i] <= mouse_y &&
                mouse_y <= iY[i] + iH[i])
                iActiveField = i;
    }
    if (sys_seams.KeyWaiting()) {
        const int iKey = sys_seams.ReadKey();
        // A key read while no box has focus is consumed and lost.
        if (iActiveField >= 0 && bActive[iActiveField]) Type_(iActiveField, iKey);
    }
    return 0;
}

void CTxtBox::Type_(int iId, int iKey) {
    std::string& t = *tText[iId];
    // The library packs the character into the low byte and the scan code into the high byte.
    const int c = iKey & 0xff;
    const int iScan = iKey >> 8;
    if (c >= 32 && c <= 126) {
        // The text must stay inside the box both ways: a word without spaces never
        // wraps, so its width is measured too.
        const std::string tNew = t + static_cast<char>(c);
        const bool bFits = txtHeight(iFont[iId], tNew, iW[iId], -1) <= iH[iId] &&
                           txtWidth(iFont[iId], tNew, iW[iId], -1) <= iW[iId];
        const bool bShortEnough =
            iMax[iId] == -1 || (iMax[iId] > 0 && static_cast<int>(t.size()) < iMax[iId]);
        if (bFits && bShortEnough) t = tNew;
    }
    if (iScan == KEY_BACKSPACE && !t.empty()) t.pop_back();
    if (iScan == KEY_ESC || iScan == KEY_ENTER) iActiveField = -1;
}

int CTxtBox::Display(CPicture& cPicture) const {
    for (int i = 0; i < giMaxFields; i++) {
        if (!bActive[i]) continue;
        const bool bFocus = i == iActiveField;
        // Typing keeps a text inside its box, but one set from elsewhere (a map
        // file's name) may be longer: what does not fit is cut off at the frame.
        const stScreenArea cInside = {iX[i] - 1, iY[i] - 1, iW[i] + 1, iH[i] + 1};
        cPicture.Text(iFont[i], iX[i], iY[i], bFocus ? *tText[i] + "|" : *tText[i], iW[i], -1,
                      giAlignLeft, &cInside);
        cPicture.Frame(iX[i] - 2, iY[i] - 2, iX[i] + iW[i] + 1, iY[i] + iH[i],
                       bFocus ? makecol(255, 255, 0) : makecol(255, 255, 255));
    }
    return 0;
}

int CTxtBox::Kill(int iId) {
    if (!Valid_(iId)) return -1;
    bActive[iId] = false;
    // Clearing the pointer keeps Display from reading the string; a stale focus id is harmless
    // because Update checks bActive first.
    tText[iId] = nullptr;
    return 0;
}

int CTxtBox::KillAll() {
    iActiveField = -1;
    for (int i = 0; i < giMaxFields; i++) Kill(i);
    return 0;
}
