#include "system/sys_text-objects.h"

#include <tuple>

#include "system/globals.h"
#include "system/sys_font.h"

stTextObject sText[iTotalTObjects];

bool operator==(const stTextObject& a, const stTextObject& b) {
    auto all = [](const stTextObject& o) {
        return std::tie(o.bActive, o.iAlign, o.iFont, o.iSpeed, o.iTillNext, o.iToPrint, o.iWidth,
                        o.iX, o.iY, o.tText);
    };
    return all(a) == all(b);
}

namespace {
bool Valid_(int iId) { return iId >= 0 && iId < iTotalTObjects; }
int Length_(const stTextObject& t) { return static_cast<int>(t.tText.size()); }
}  // namespace

int txtNew(int iId, int iX, int iY, const std::string& tText, int iFont, int iWidth, int iAlign,
           int iSpeed) {
    if (!Valid_(iId) || sText[iId].bActive) return -1;
    stTextObject& t = sText[iId];
    t.bActive = true;
    t.tText = tText;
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

void txtDisplay() {
    for (stTextObject& t : sText) {
        if (!t.bActive) continue;
        if (t.iToPrint < Length_(t) && t.iTillNext >= 0) {
            t.iToPrint += t.iSpeed > 1 ? t.iSpeed : 1;
            t.iTillNext = t.iSpeed;
        } else if (t.iTillNext < 0) {
            t.iTillNext++;
        }
        if (t.iToPrint > Length_(t)) t.iToPrint = Length_(t);
        if (t.iAlign == 0) txtOut(t.iFont, t.iX, t.iY, t.tText, t.iWidth, t.iToPrint);
        if (t.iAlign == 1) txtCenter(t.iFont, t.iX, t.iY, t.tText, t.iWidth, t.iToPrint);
    }
}
