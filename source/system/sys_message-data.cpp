#include "system/sys_message-data.h"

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

int CMessage::ClearAll() {
    for (bool& b : bActive) b = false;
    return 0;
}

int CMessage::FindEmpty_() const {
    for (int i = 0; i < giTotalMessages; i++)
        if (!bActive[i]) return i;
    return -1;
}
