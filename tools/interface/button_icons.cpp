// Arrows and map-editor tools, drawn row by row or as pixel art.
#include "interface/button_icons.h"

#include <cmath>

#include "common/button_plate.h"

namespace {

constexpr stRgb sGrass{92, 168, 64};
constexpr stRgb sGrassLight{140, 204, 92};
constexpr stRgb sGrassDark{56, 118, 46};
constexpr stRgb sSoil{148, 102, 60};
constexpr stRgb sSoilDark{104, 70, 42};

}  // namespace

// Head row r spans r pixels either side of the centre column iHeadRows - 1, so the last head row
// fills the whole width, and stem rows use iStemHalf. With iHeadRows 6 the arrow is 11 wide and
// its stem 5. Down arrows draw the same rows bottom up.
stPicture iconArrow(eArrow eWay, int iHeadRows, int iStemRows) {
    const int iWidth = 2 * iHeadRows - 1;
    const int iStemHalf = iHeadRows / 3;  // the stem is a third of the head wide
    stPicture sArrow(iWidth, iHeadRows + iStemRows);
    for (int iRow = 0; iRow < sArrow.iHeight; iRow++) {
        const int iHalf = iRow < iHeadRows ? iRow : iStemHalf;
        const int y = eWay == eArrow::Up ? iRow : sArrow.iHeight - 1 - iRow;
        for (int x = iHeadRows - 1 - iHalf; x <= iHeadRows - 1 + iHalf; x++) sArrow.Set(x, y, sButtonLight);
    }
    return sArrow;
}

// Seen from above at an angle: a grass diamond on top, two faces of soil below it
// with the grass hanging over their upper rows.
stPicture iconTerrain() {
    constexpr int iWidth = 22;
    constexpr int iHalf = iWidth / 2;
    constexpr int iSide = 8;
    constexpr int iLip = 2;
    stPicture sBlock(iWidth, iHalf + iSide);
    for (int x = 0; x < iWidth; x++) {
        // Each column's grass runs from iTop to iBottom, both 5 at the outer columns and 0 and 10
        // in the two middle ones, which makes a diamond at most 11 rows tall. The soil faces hang
        // iSide rows below it, reaching the last row, 18.
        const int iFromEdge = x < iHalf ? x : iWidth - 1 - x;
        const int iTop = iHalf / 2 - iFromEdge / 2;
        const int iBottom = iHalf / 2 + iFromEdge / 2;
        const bool bLeft = x < iHalf;
        for (int y = iTop; y <= iBottom + iSide; y++) {
            stRgb sColor = bLeft ? sSoil : sSoilDark;
            // Grass comes first, with a light speckle wherever (7x + 5y) % 11 is 0. Then iLip rows
            // of grass overhang the face, darker on the right as that face is.
            if (y <= iBottom)
                sColor = (x * 7 + y * 5) % 11 == 0 ? sGrassLight : sGrass;
            else if (y <= iBottom + iLip)
                sColor = bLeft ? sGrass : sGrassDark;
            sBlock.Set(x, y, sColor);
        }
    }
    return pictureOutlined(sBlock, sButtonEdge);
}

// Pixel art: a light and a shaded column for the pole, a yellow finial, the pennant with a yellow
// diamond and darker lower rows, and a mound of soil at the foot.
stPicture iconFlag() {
    const stPicture sFlag = pictureFromRows(
        {
            "..yy................",
            "..yy................",
            "..nNrrrrrrrrrrrrrrrr",
            "..nNrrrrrrrrrrrrrrrr",
            "..nNrrrrrryrrrrrrrrr",
            "..nNrrrrryyyrrrrrrr.",
            "..nNrrrryyyyyrrrrr..",
            "..nNrrrrryyyrrrrr...",
            "..nNrrrrrryrrrrrrr..",
            "..nNRRRRRRRRRRRRRRR.",
            "..nNRRRRRRRRRRRRRRRR",
            "..nNRRRRRRRRRRRRRRRR",
            "..nN",
            "..nN",
            "..nN",
            "..nN",
            "..nN",
            "..nN",
            "..nN",
            "..nN",
            "..nN",
            ".bnNb",
            "bbbbbb",
        },
        {{'y', {232, 188, 76}},
         {'n', {214, 214, 222}},
         {'N', {150, 150, 162}},
         {'r', {214, 54, 46}},
         {'R', {164, 36, 34}},
         {'b', sSoil}});
    return pictureOutlined(sFlag, sButtonEdge);
}

// A helmeted figure: the helmet, a face with two eyes, a tunic, a belt with a buckle, and boots.
stPicture iconSoldier() {
    const stPicture sSoldier = pictureFromRows(
        {
            "......OOOO......",
            "....OOooooOO....",
            "...OooooooooO...",
            "..OooooooooooO..",
            ".OOOOOOOOOOOOOO.",
            "....ssssssss....",
            "....sKssssKs....",
            "....ssssssss....",
            ".....ssssss.....",
            "...oooOooOooo...",
            "..oooooOOooooo..",
            ".ooOoooOOoooOoo.",
            ".ooOoooOOoooOoo.",
            ".ooOoooOOoooOoo.",
            ".ssOYYYyyYYYOss.",
            "...OooooooooO...",
            "...ooooOOoooo...",
            "...ooooOOoooo...",
            "...ooooOOoooo...",
            "...OOOO..OOOO...",
            "..KKKKK..KKKKK..",
            "..KKKKK..KKKKK..",
        },
        {{'O', {70, 88, 42}},
         {'o', {112, 136, 64}},
         {'s', {236, 192, 150}},
         {'K', {30, 30, 34}},
         {'Y', {110, 78, 42}},
         {'y', {232, 188, 76}}});
    return pictureOutlined(sSoldier, sButtonEdge);
}

// A block lying at 45 degrees, rubber at the lower left end, a paper sleeve on the
// rest; its lower side is in shadow.
stPicture iconEraser() {
    constexpr int iSize = 22;
    constexpr double fCentre = (iSize - 1) / 2.0;
    constexpr double fHalfLength = 11.5;
    constexpr double fHalfThickness = 4.6;
    stPicture sEraser(iSize, iSize);
    for (int y = 0; y < iSize; y++) {
        for (int x = 0; x < iSize; x++) {
            // The pixel's offset from the centre, turned 45 degrees: fAlong grows towards the
            // upper right and fAcross towards the lower right. At (4, 17) fAlong is about -9.2 and
            // fAcross 0, so the pixel is rubber and unshaded; (2, 19) lies 12 along and stays
            // empty.
            const double fAlong = ((x - fCentre) - (y - fCentre)) / std::sqrt(2.0);
            const double fAcross = ((x - fCentre) + (y - fCentre)) / std::sqrt(2.0);
            if (std::abs(fAlong) > fHalfLength || std::abs(fAcross) > fHalfThickness) continue;
            // The lower third of the thickness is in shade, and the rubber takes the third of the
            // length at the lower left end.
            const bool bShade = fAcross > fHalfThickness / 3;
            const bool bRubber = fAlong < -fHalfLength / 3;
            if (bRubber)
                sEraser.Set(x, y, bShade ? stRgb{170, 50, 46} : stRgb{222, 84, 72});
            else
                sEraser.Set(x, y, bShade ? stRgb{58, 104, 172} : stRgb{92, 146, 220});
        }
    }
    return pictureOutlined(sEraser, sButtonEdge);
}
