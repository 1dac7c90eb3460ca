/*
 * Keeps a fixed table of text objects, each typed out over frames and drawn into a CPicture.
 * txtNew claims a free slot in grid units converted to pixels; txtType advances every active
 * object once per drawn frame; txtDisplay adds each active one as a Text step cut to the
 * characters typed so far.
 */
#include "system/sys_text-objects.h"

#include "system/globals.h"
#include "system/sys_font.h"
#include "system/sys_picture.h"

stTextObject sText[iTotalTObjects];

namespace {
bool Valid_(int iId) { return iId >= 0 && iId < iTotalTObjects; }
int Length_(const stTextObject& t) { return static_cast<int>(t.tText.size()); }
}  // namespace

int txtNew(int iId, int iX, int iY, const std::string& tText, int iFont, int iWidth, int iAlign,
           int iSpeed) {
    // A slot already in use is not overwritten.
    if (!Valid_(iId) || sText[iId].bActive) return -1;
    stTextObject& t = sText[iId];
    t.bActive = true;
    t.tText = tText;
    // Speed 0 shows the whole text at once.
    t.iToPrint = iSpeed == 0 ? Length_(t) : 0;
    t.iX = iX * giGrid;
    t.iY = iY * giGrid;
    t.iFont = iFont;
    t.iWidth = iWidth * giGrid;
    t.iAlign = iAlign;
    t.iSpeed = iSpeed;
    t.iTillNext = 0;
    return 0;
}

int txtReset(int iId, const std::string& tText) {
    if (!Valid_(iId)) return -1;
    sText[iId].tText = tText;
    sText[iId].iToPrint = Length_(sText[iId]);
    return 0;
}

int txtMove(int iId, int iX, int iY) {
    if (!Valid_(iId)) return -1;
    sText[iId].iX = iX * giGrid;
    sText[iId].iY = iY * giGrid;
    return 0;
}

int txtKill(int iId) {
    if (!Valid_(iId)) return -1;
    sText[iId].bActive = false;
    return 0;
}

int txtKillAll() {
    for (int i = 0; i < iTotalTObjects; i++) txtKill(i);
    return 0;
}

bool txtType() {
    bool bTyping = false;
    for (stTextObject& t : sText) {
        if (!t.bActive) continue;
        // A negative speed sets iTillNext below zero after each character, and it counts back up
        // one per frame: speed -2 types at frames 1, 4, 7, one every three.
        if (t.iToPrint < Length_(t) && t.iTillNext >= 0) {
            // Speeds 0 and 1 both add one character a frame.
            t.iToPrint += t.iSpeed > 1 ? t.iSpeed : 1;
            t.iTillNext = t.iSpeed;
        } else if (t.iTillNext < 0) {
            t.iTillNext++;
        }
        // A positive speed can step past the end; the count is held to the text's length.
        if (t.iToPrint > Length_(t)) t.iToPrint = Length_(t);
        bTyping = bTyping || t.iToPrint < Length_(t);
    }
    return bTyping;
}

void txtDisplay(CPicture& cPicture) {
    for (const stTextObject& t : sText)
        if (t.bActive && (t.iAlign == giAlignLeft || t.iAlign == giAlignCentre))
            cPicture.Text(t.iFont, t.iX, t.iY, t.tText, t.iWidth, t.iToPrint, t.iAlign);
}
