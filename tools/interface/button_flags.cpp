// Flags coloured pixel by pixel from their proportions; names in Allegro's own font.
#include "interface/button_flags.h"

#include <allegro.h>

#include <cmath>

#include "common/button_picture.h"
#include "common/button_plate.h"

namespace {

constexpr int iFlagWidth = 64;
constexpr int iFlagHeight = 36;
constexpr int iNameGap = 4;  // between the flag's outline and the name

constexpr stRgb sWhite{244, 244, 244};

// Each flag is asked for the colour at a point given in fractions of its width
// and height, measured at pixel centres.
using FlagColor = stRgb (*)(double fX, double fY);

// A blue field, a white saltire with a narrow red one on it, and a red cross
// edged in white over both.
stRgb English_(double fX, double fY) {
    const double fAspect = static_cast<double>(iFlagWidth) / iFlagHeight;
    const double fDx = (fX - 0.5) * fAspect;
    const double fDy = fY - 0.5;
    const double fCross = std::min(std::abs(fDx), std::abs(fDy));
    // Distance from the two diagonals, in flag heights.
    const double fDiagonal =
        std::min(std::abs(fDx - fDy * fAspect), std::abs(fDx + fDy * fAspect)) / std::hypot(fAspect, 1.0);
    if (fCross < 0.1) return {200, 16, 46};
    if (fCross < 0.17) return sWhite;
    if (fDiagonal < 0.035) return {200, 16, 46};
    if (fDiagonal < 0.09) return sWhite;
    return {1, 33, 105};
}

// A yellow cross on blue, its upright nearer the hoist.
stRgb Swedish_(double fX, double fY) {
    const bool bUpright = fX > 5.0 / 16 && fX < 7.0 / 16;
    const bool bBar = fY > 0.4 && fY < 0.6;
    return bUpright || bBar ? stRgb{250, 204, 0} : stRgb{0, 94, 160};
}

stRgb Dutch_(double, double fY) {
    if (fY < 1.0 / 3) return {174, 28, 40};
    if (fY < 2.0 / 3) return sWhite;
    return {33, 70, 139};
}

// Red, a yellow band twice as wide, red.
stRgb Spanish_(double, double fY) {
    return fY < 0.25 || fY > 0.75 ? stRgb{198, 11, 30} : stRgb{255, 196, 0};
}

struct stLanguageFace {
    FlagColor fColor;
    const char* tName;  // UTF-8, as Allegro's text output reads it
};

const stLanguageFace& Face_(eLanguage eWhich) {
    static const stLanguageFace sFaces[] = {
        {English_, "English"},
        {Swedish_, "Svenska"},
        {Dutch_, "Nederlands"},
        {Spanish_, u8"Español"},
    };
    return sFaces[static_cast<int>(eWhich)];
}

stPicture Flag_(FlagColor fColor) {
    stPicture sFlag(iFlagWidth, iFlagHeight);
    for (int y = 0; y < iFlagHeight; y++)
        for (int x = 0; x < iFlagWidth; x++)
            sFlag.Set(x, y, fColor((x + 0.5) / iFlagWidth, (y + 0.5) / iFlagHeight));
    return pictureOutlined(sFlag, sButtonEdge);
}

// Light letters in a dark ring, like the game's own fonts.
void OutlinedText_(BITMAP* mTarget, const char* tText, int iCentreX, int iY) {
    const int iEdge = makecol24(sButtonEdge.r, sButtonEdge.g, sButtonEdge.b);
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            textout_centre_ex(mTarget, font, tText, iCentreX + dx, iY + dy, iEdge, -1);
    textout_centre_ex(mTarget, font, tText, iCentreX, iY, makecol24(sWhite.r, sWhite.g, sWhite.b), -1);
}

}  // namespace

void languageFaceDraw(BITMAP* mFace, eLanguage eWhich, int iShift) {
    const stLanguageFace& sFace = Face_(eWhich);
    const stPicture sFlag = Flag_(sFace.fColor);
    const int iNameHeight = text_height(font);
    const int iTop = (mFace->h - sFlag.iHeight - iNameGap - iNameHeight) / 2 + iShift;
    picturePaint(mFace, sFlag, (mFace->w - sFlag.iWidth) / 2 + iShift, iTop);
    OutlinedText_(mFace, sFace.tName, mFace->w / 2 + iShift, iTop + sFlag.iHeight + iNameGap);
}
