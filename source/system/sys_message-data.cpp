#include "system/sys_message-data.h"

#include "gui/gui_main.h"
#include "system/sys_font.h"

namespace {
constexpr int iMessageFont = 4;
constexpr int iMessageLife = 30;
}  // namespace

int CMessage::New(int iNewX, int iNewY, const std::string& tNewText) {
    int i = FindEmpty_();
    if (i < 0) return -1;
    bActive[i] = true;
    iX[i] = iNewX;
    iY[i] = iNewY;
    tText[i] = tNewText;
    iSpeed[i] = 1;
    iLife[i] = iMessageLife;
    return 0;
}

int CMessage::Display(int iOffsetX, int iOffsetY) {
    for (int i = 0; i < giTotalMessages; i++) {
        if (!bActive[i]) continue;
        txtCenter(iMessageFont, iX[i] - iOffsetX, iY[i] - iOffsetY, tText[i], 0, -1);
        iY[i] -= iSpeed[i];
        iLife[i]--;
        if (iLife[i] < 0) bActive[i] = false;
    }
    return 0;
}

void CMessage::Describe(CPictureKey& cKey) const {
    // Its life, which Display counts down, makes every frame of a message new:
    // the frame that draws it is the one that ages it.
    for (int i = 0; i < giTotalMessages; i++) {
        if (!bActive[i]) continue;
        cKey.Add(i);
        cKey.Add(iLife[i]);
        cKey.Add(iX[i]);
        cKey.Add(iY[i]);
        cKey.Add(tText[i]);
    }
    cKey.Add(-1);
}

int CMessage::ClearAll() {
    for (bool& b : bActive) b = false;
    return 0;
}

int CMessage::FindEmpty_() const {
    for (int i = 0; i < giTotalMessages; i++)
        if (!bActive[i]) return i;
    return -1;
}
