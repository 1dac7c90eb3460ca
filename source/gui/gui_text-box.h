// CTxtBox: boxes that edit a caller's string in place, with mouse focus and a caret.
#pragma once

#include <string>

#include "system/header.h"

class CPicture;

class CTxtBox {
public:
    // (Re)defines a box bound to tText; position and size in grid units; iMax
    // characters at most (-1: no limit). The focus does not change.
    int New(int iId, int iNewFont, std::string& tText, int iNewX, int iNewY, int iNewW, int iNewH,
            int iNewMax);
    // Mouse focus (a tap at the last sample too) and at most one key from the
    // library's key queue.
    int Update();
    int Display(CPicture& cPicture) const;
    int Kill(int iId);
    int KillAll();
    int ActiveField() const { return iActiveField; }

private:
    bool bActive[giMaxFields] = {};
    int iActiveField = -1;
    int iFont[giMaxFields] = {};
    int iX[giMaxFields] = {};
    int iY[giMaxFields] = {};
    int iW[giMaxFields] = {};
    int iH[giMaxFields] = {};
    int iMax[giMaxFields] = {};
    std::string* tText[giMaxFields] = {};

    void Type_(int iId, int iKey);
};
