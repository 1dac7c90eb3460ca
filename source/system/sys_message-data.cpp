/*
 * Fixed message slots: New fills the first free one, Age lifts and ages the active ones each
 * frame, and Display draws them shifted by the view offset.
 */
#include "system/sys_message-data.h"

#include "system/sys_font.h"
#include "system/sys_picture.h"
#include "system/sys_time.h"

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
    // With life 30, a message survives 30 Age calls and goes inactive on the 31st, when its life
    // reaches -1.
    iLife[i] = iMessageLife;
    return 0;
}

int CMessage::Display(CPicture& cPicture, int iOffsetX, int iOffsetY) const {
    for (int i = 0; i < giTotalMessages; i++)
        if (bActive[i])
            cPicture.Text(iMessageFont, iX[i] - iOffsetX, iY[i] - iOffsetY, tText[i], 0, -1,
                          giAlignCentre);
    return 0;
}

int CMessage::Age() {
    int iDue = giLongestRest;
    for (int i = 0; i < giTotalMessages; i++) {
        if (!bActive[i]) continue;
        iY[i] -= iSpeed[i];
        iLife[i]--;
        if (iLife[i] < 0) bActive[i] = false;
        // A message that goes inactive in this same call still makes Age return 1.
        iDue = 1;
    }
    return iDue;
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
