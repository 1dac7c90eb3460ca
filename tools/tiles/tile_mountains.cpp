// Peaks drawn row by row between jagged flanks, and the mountain pieces.
#include "tiles/tile_mountains.h"

#include <cmath>

#include "tiles/tile_block.h"
#include "tiles/tile_color.h"
#include "tiles/tile_noise.h"

namespace {

constexpr stRgb sRockLit{170, 156, 134}, sRockLitDark{144, 130, 112}, sRockShade{104, 92, 82},
    sRockShadeDark{84, 74, 66}, sSnow{238, 240, 242}, sSnowShade{196, 204, 216}, sPeakEdge{56, 48, 44};

constexpr float fSnowyHeight = 30.0f;

// A gradual jag of up to a pixel and a half either way along a flank.
float Jag_(int iRow, int iSeed) { return 3.0f * (noiseSmooth(iSeed * 8, iRow, 4, iSeed) - 0.5f); }

}  // namespace

void peakDraw(stSprite& sInto, const stPeak& p) {
    stSprite sPeak(sInto.iLeft, sInto.iTop, sInto.sPixels.iWidth, sInto.sPixels.iHeight);
    const float fHeight = p.fFootV - p.fApexV;
    spritePaint(sPeak, [&](int u, int v) -> std::optional<stRgb> {
        const float x = u + 0.5f;
        const float y = v + 0.5f;
        if (y < p.fApexV || y > p.fFootV) return std::nullopt;
        const float t = (y - p.fApexV) / fHeight;  // 0 at the summit, 1 at the foot
        // Steep near the summit, broad shoulders lower down.
        const float fWidth = p.fHalfWidth * (1.0f - std::pow(1.0f - t, 1.35f));
        const float fJag = t > 0.15f ? 1.0f : 0.0f;
        const float fLeft = p.fApexU - fWidth + fJag * Jag_(v, p.iSeed);
        const float fRight = p.fApexU + fWidth + fJag * Jag_(v, p.iSeed + 1);
        if (x < fLeft || x > fRight) return std::nullopt;

        // The ridge runs from the summit down and a little east.
        const float fRidge = p.fApexU - 0.05f * fWidth + 0.8f * Jag_(v + 1, p.iSeed + 2);
        const bool bLit = x < fRidge;
        // Only the high summits keep snow.
        const float fSnowDepth = fHeight * 0.3f + 2.5f * (noiseSmooth(u, 0, 4, p.iSeed) - 0.5f);
        const float fSnowLine = p.fApexV + (fHeight < fSnowyHeight ? 0.0f : fSnowDepth);
        if (y < fSnowLine) return bLit ? sSnow : sSnowShade;
        // Streaks of darker rock run down the faces.
        const bool bStreak = noiseSmooth(u * 3, v, 8, p.iSeed + 4) + 0.3f * noiseAt(u, v, p.iSeed + 5) > 0.78f;
        if (bLit) return bStreak || x > fRidge - 1.0f ? sRockLitDark : sRockLit;
        return bStreak ? sRockShadeDark : sRockShade;
    });
    spriteOutline(sPeak, sPeakEdge);
    spriteOver(sInto, sPeak);
}

stSprite mountainBase() {
    stSprite sPiece = spritePiece();
    peakDraw(sPiece, {8.0f, -4.0f, 20.0f, 6.5f, 5});
    peakDraw(sPiece, {16.0f, -12.0f, 29.0f, 14.5f, 3});
    peakDraw(sPiece, {24.5f, 10.0f, 31.0f, 5.5f, 7});
    return sPiece;
}

std::array<stSprite, 4> mountainCorners() {
    stSprite sBlock = blockCanvas();
    peakDraw(sBlock, {32.0f, 1.0f, 37.0f, 13.0f, 9});
    return blockPieces(sBlock, mountainBase());
}
