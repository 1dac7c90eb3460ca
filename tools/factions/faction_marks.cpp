// Icons, flags and headers built as pictures from the faction's shades and its
// emblem mask, outlined, and painted onto their canvases.
#include "factions/faction_marks.h"

#include <allegro.h>

#include <cmath>

#include "common/button_picture.h"
#include "common/panel_frame.h"

namespace {

constexpr double fPi = 3.14159265358979323846;

void FillMask_(stPicture& sTarget, const stGrid<bool>& sMask, int iX, int iY, stRgb sColor) {
    for (int y = 0; y < sMask.iHeight; y++)
        for (int x = 0; x < sMask.iWidth; x++)
            if (sMask.At(x, y) && sTarget.Inside(iX + x, iY + y)) sTarget.Set(iX + x, iY + y, sColor);
}

// The emblem in the faction's sign colour inside a dark ring, laid onto sTarget
// with its box at (iX, iY); fDy (when given) moves each column up or down, for
// emblems on waving cloth.
void LayEmblem_(stPicture& sTarget, const stFaction& sFaction, int iX, int iY, int iSize,
                const std::function<int(int)>& fDy = nullptr) {
    stPicture sEmblem(iSize, iSize);
    FillMask_(sEmblem, shapeMask(emblemShape(sFaction.eSign), iSize, iSize), 0, 0, sFaction.sSign);
    sEmblem = pictureOutlined(sEmblem, sUnitEdge);
    for (int y = 0; y < sEmblem.iHeight; y++) {
        for (int x = 0; x < sEmblem.iWidth; x++) {
            const int tx = iX - 1 + x;
            const int ty = iY - 1 + y + (fDy ? fDy(tx) : 0);
            if (const auto sColor = sEmblem.At(x, y); sColor && sTarget.Inside(tx, ty)) sTarget.Set(tx, ty, *sColor);
        }
    }
}

bool Disc_(double x, double y) { return std::hypot(x - 0.5, y - 0.5) <= 0.5; }

bool HeaterShield_(double x, double y) {
    if (y < 0.5) return true;
    const double t = (y - 0.5) / 0.5;
    return std::abs(x - 0.5) <= 0.5 * (1 - t * t * t) + 0.03;
}

// Lit from the upper left: a light rim where the shape meets the outside above or
// to the left, a dark one below or to the right.
void FillBevelled_(stPicture& sTarget, const stGrid<bool>& sMask, const stFaction& sFaction) {
    for (int y = 0; y < sMask.iHeight; y++) {
        for (int x = 0; x < sMask.iWidth; x++) {
            if (!sMask.At(x, y)) continue;
            int iShade = 3;
            if (!sMask.At(x + 1, y) || !sMask.At(x, y + 1)) iShade = 1;
            if (!sMask.At(x - 1, y) || !sMask.At(x, y - 1)) iShade = 5;
            sTarget.Set(x, y, factionShade(sFaction, iShade));
        }
    }
}

constexpr stRgb sWood{164, 112, 62};
constexpr stRgb sWoodDark{112, 74, 42};
constexpr stRgb sGilt{238, 200, 86};
constexpr stRgb sGiltDark{178, 134, 48};
constexpr stRgb sStone{150, 148, 138};
constexpr stRgb sStoneDark{108, 106, 98};

}  // namespace

BITMAP* factionIcon(const stFaction& sFaction) {
    constexpr int iBody = 11;
    stPicture sShield(iBody, iBody);
    FillBevelled_(sShield, shapeMask(HeaterShield_, iBody, iBody), sFaction);
    FillMask_(sShield, emblemGlyph(sFaction.eSign), 2, 2, sFaction.sSign);
    BITMAP* mIcon = toolCanvas(iBody + 2, iBody + 2, sMaskMagenta);
    picturePaint(mIcon, pictureOutlined(sShield, sUnitEdge), 0, 0);
    return mIcon;
}

BITMAP* factionFlag(const stFaction& sFaction) {
    // In the picture's own coordinates: the pole at x 4..5, the cloth from x 6.
    constexpr int iWidth = 40;
    constexpr int iHeight = 58;
    constexpr int iClothLeft = 6;
    constexpr int iClothTop = 6;
    constexpr int iClothHeight = 19;
    constexpr int iClothLength = 32;
    stPicture sFlag(iWidth, iHeight);

    auto Phase = [](int x) { return (x - iClothLeft) * 1.6 * fPi / iClothLength; };
    // The cloth is fixed at the pole and waves more towards its free end.
    auto Wave = [&](int x) {
        return static_cast<int>(std::lround(std::sin(Phase(x)) * 2.2 * (x - iClothLeft) / iClothLength));
    };
    for (int x = iClothLeft; x < iClothLeft + iClothLength; x++) {
        const int iFromFly = iClothLeft + iClothLength - 1 - x;
        const int iShade = 3 + static_cast<int>(std::lround(1.2 * std::cos(Phase(x))));
        for (int y = 0; y < iClothHeight; y++) {
            // A swallow-tail notch cut into the free end.
            if (std::abs(2 * y - (iClothHeight - 1)) < 2 * (5 - iFromFly)) continue;
            const int iEdgeShade = y == 0 ? iShade + 1 : y == iClothHeight - 1 ? iShade - 1 : iShade;
            sFlag.Set(x, iClothTop + y + Wave(x), factionShade(sFaction, iEdgeShade));
        }
    }
    LayEmblem_(sFlag, sFaction, iClothLeft + 9, iClothTop + 4, 11, Wave);

    for (int y = 3; y < iHeight - 3; y++) {
        sFlag.Set(4, y, sWood);
        sFlag.Set(5, y, sWoodDark);
    }
    FillMask_(sFlag, shapeMask(Disc_, 4, 4), 3, 0, sGilt);
    sFlag.Set(5, 2, sGiltDark);
    // A mound of stones around the foot of the pole, widening towards the ground.
    for (int iRow = 0; iRow < 4; iRow++) {
        const int y = iHeight - 4 + iRow;
        for (int x = 3 - iRow; x <= 8 + iRow; x++) sFlag.Set(x, y, (x + y) % 3 == 0 ? sStoneDark : sStone);
    }

    BITMAP* mFlag = toolCanvas(96, 96, sSheetPink);
    picturePaint(mFlag, pictureOutlined(sFlag, sUnitEdge), 33, 19);
    return mFlag;
}

BITMAP* factionHeader(const stFaction& sFaction) {
    constexpr int iWidth = 176;
    constexpr int iHeight = 184;
    constexpr int iPanelTop = 96;
    BITMAP* mHeader = toolCanvas(iWidth, iHeight, sMaskMagenta);
    // The frame's innermost fill is the plain dark ground of the text.
    panelFrame(mHeader, 0, iPanelTop, iWidth - 1, iHeight - 1, 9,
               {sUnitEdge, factionShade(sFaction, 5), factionShade(sFaction, 3), factionShade(sFaction, 2),
                sUnitEdge, sTextGround});

    // A banner on a gilt rod, its lower end cut into a swallow tail whose points
    // reach over the frame's upper edge.
    constexpr int iClothLeft = 34;
    constexpr int iClothWidth = 108;
    constexpr int iClothTop = 10;
    constexpr int iTailDepth = 16;
    constexpr int iTailBottom = 106;
    stPicture sBanner(iWidth, iTailBottom + 1);
    for (int x = 0; x < iClothWidth; x++) {
        const double fAcross = std::abs(x - (iClothWidth - 1) / 2.0) / ((iClothWidth - 1) / 2.0);
        const int iBottom = iTailBottom - static_cast<int>(std::lround(iTailDepth * (1 - fAcross)));
        const int iFold = 3 + static_cast<int>(std::lround(std::sin(x * 3 * fPi / iClothWidth) * 0.9));
        for (int y = iClothTop; y <= iBottom; y++) {
            const bool bTrim = x < 4 || x >= iClothWidth - 4 || y > iBottom - 4;
            sBanner.Set(iClothLeft + x, y, bTrim ? sFaction.sSign : factionShade(sFaction, iFold));
        }
    }
    LayEmblem_(sBanner, sFaction, 60, 24, 56);
    for (int x = 14; x < iWidth - 14; x++)
        for (int y = 5; y <= 9; y++) sBanner.Set(x, y, y <= 6 ? sGilt : sGiltDark);
    for (int iKnob : {12, iWidth - 13})
        FillMask_(sBanner, shapeMask(Disc_, 9, 9), iKnob - 4, 3, sGilt);
    picturePaint(mHeader, pictureOutlined(sBanner, sUnitEdge), -1, -1);
    return mHeader;
}
