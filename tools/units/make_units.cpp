// Draws the sprite sheet of every class of the classic rule set: four idle frames
// of 96 by 96 in row 0 at (32 + 96 f, 32), light pink around the figures:
//   make_units [output folder]
#include <string>

#include "common/image_save.h"
#include "units/unit_chart.h"
#include "units/unit_sprites.h"

namespace {

constexpr int iFrameSize = 96;
constexpr int iSheetMargin = 32;
constexpr int iFrames = 4;
// Where a figure stands in its frame: the map cell covers x 32..63, y 48..79, and
// the hit-point bar takes the cell's right edge, so figures stand left of centre.
constexpr int iFootRow = 76;
constexpr int iCentreColumn = 44;

// In frames 1 and 3 the upper rows sink a pixel over the ones below them; the
// result is one row taller so that a figure that bobs whole keeps its size.
stPicture Pose_(const stUnitArt& sArt, int iFrame) {
    const stPicture& sStill = sArt.sPicture;
    const int iSink = iFrame % 2 == 1 ? 1 : 0;
    stPicture sPose(sStill.iWidth, sStill.iHeight + 1);
    auto Copy = [&](int iFromRow, int iToRow, int iShift) {
        for (int y = iFromRow; y < iToRow; y++)
            for (int x = 0; x < sStill.iWidth; x++)
                if (const auto sColor = sStill.At(x, y)) sPose.Set(x, y + iShift, sColor);
    };
    Copy(sArt.iBobRows, sStill.iHeight, 0);
    Copy(0, sArt.iBobRows, iSink);
    return sPose;
}

BITMAP* Sheet_(const stUnitArt& sArt) {
    BITMAP* mSheet = toolCanvas(iSheetMargin + iFrames * iFrameSize, iSheetMargin + iFrameSize, sSheetPink);
    for (int f = 0; f < iFrames; f++) {
        const stPicture sFigure = pictureOutlined(Pose_(sArt, f), sUnitEdge);
        // The outline adds a row above and below; the still figure's feet row lands on iFootRow.
        const int iTop = iFootRow - sArt.sPicture.iHeight;
        const int iLeft = iCentreColumn - sFigure.iWidth / 2;
        picturePaint(mSheet, sFigure, iSheetMargin + f * iFrameSize + iLeft, iSheetMargin + iTop);
    }
    return mSheet;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/shared/rulesets/classic/images/units/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();

    bool bFailed = false;
    for (const stUnitArt& sArt : unitArt())
        bFailed |= !imageSave(Sheet_(sArt), tFolder + sArt.tName + ".png", "make_units");
    return bFailed ? 1 : 0;
}
