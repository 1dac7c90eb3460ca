// The lettering is laid out four times larger than the logo, so that the outline
// and bevel can follow exact distances to its edge; every 4x4 block of those
// samples becomes one pixel, which smooths the edges into the alpha channel.
#include "interface/logo.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/color_mix.h"
#include "common/freetype_face.h"
#include "interface/distance_field.h"

namespace {

constexpr int iW = 640;
constexpr int iH = 160;
constexpr int iScale = 4;
const char* const tFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf";

struct stLine {
    const char* tText;
    int iPixelSize;  // at the logo's own size
    int iBaseline;
};
constexpr stLine sLines[] = {{"HOT SEAT", 40, 52}, {"TACTICS", 84, 132}};

// What one line left in the large mask: its ink rows, for the fill's gradient.
struct stInkRows {
    int iTop, iBottom;
};

struct stLettering {
    stGrid<bool> sInk{iW * iScale, iH * iScale};
    std::vector<stInkRows> vRows;  // one per line
};

void SetInk_(stGrid<bool>& sInk, int x, int y) {
    if (sInk.Inside(x, y)) sInk.Set(x, y, true);
}

// A gold rule reaching out from each side of the short top line, a diamond at its
// outer end.
void FlankingRules_(stGrid<bool>& sInk, int iLeft, int iRight, int iMiddle) {
    constexpr int iGap = 14 * iScale;
    constexpr int iLength = 110 * iScale;
    constexpr int iHalf = 2 * iScale;
    constexpr int iDiamond = 7 * iScale;
    for (int iSide : {-1, 1}) {
        const int iInner = iSide < 0 ? iLeft - iGap : iRight + iGap;
        const int iOuter = iInner + iSide * iLength;
        for (int x = std::min(iInner, iOuter); x <= std::max(iInner, iOuter); x++) {
            // The rule narrows towards the letters.
            const int iReach = iHalf * (std::abs(x - iInner) + iLength / 3) / (iLength + iLength / 3) + iScale;
            for (int y = iMiddle - iReach; y <= iMiddle + iReach; y++) SetInk_(sInk, x, y);
        }
        for (int dy = -iDiamond; dy <= iDiamond; dy++)
            for (int dx = -iDiamond + std::abs(dy); dx <= iDiamond - std::abs(dy); dx++)
                SetInk_(sInk, iOuter + iSide * iDiamond + dx, iMiddle + dy);
    }
}

stLettering Lay_() {
    stLettering sOut;
    for (const stLine& l : sLines) {
        const CFreeTypeFace fFace(tFace, l.iPixelSize * iScale);
        std::vector<stGlyphMask> vGlyphs;
        const int iGap = l.iPixelSize * iScale / 20;
        const int iSpace = l.iPixelSize * iScale * 3 / 10;
        int iWidth = 0;
        for (const char* p = l.tText; *p; p++) {
            vGlyphs.push_back(*p == ' ' ? stGlyphMask{} : fFace.Render(*p));
            iWidth += (*p == ' ' ? iSpace : vGlyphs.back().sInk.iWidth) + (p[1] ? iGap : 0);
        }
        const int iLeft = (iW * iScale - iWidth) / 2;
        const int iBaseline = l.iBaseline * iScale;
        stInkRows sRows{iBaseline, iBaseline};
        int x = iLeft;
        for (std::size_t i = 0; i < vGlyphs.size(); i++) {
            const stGlyphMask& g = vGlyphs[i];
            for (int gy = 0; gy < g.sInk.iHeight; gy++)
                for (int gx = 0; gx < g.sInk.iWidth; gx++)
                    if (g.sInk.At(gx, gy)) SetInk_(sOut.sInk, x + gx, iBaseline - g.iTop + gy);
            if (g.sInk.iWidth > 0) {
                sRows.iTop = std::min(sRows.iTop, iBaseline - g.iTop);
                sRows.iBottom = std::max(sRows.iBottom, iBaseline - g.iTop + g.sInk.iHeight);
            }
            x += (l.tText[i] == ' ' ? iSpace : g.sInk.iWidth) + iGap;
        }
        if (l.iPixelSize < sLines[1].iPixelSize)
            FlankingRules_(sOut.sInk, iLeft, iLeft + iWidth, (sRows.iTop + sRows.iBottom) / 2);
        sOut.vRows.push_back(sRows);
    }
    return sOut;
}

struct stSample {
    double r = 0, g = 0, b = 0, a = 0;  // colour premultiplied by alpha
};

constexpr stRgb sEdge{20, 16, 30};
constexpr stRgb sRing{64, 78, 122};

stRgb Fill_(const stLettering& s, int y) {
    for (const stInkRows& r : s.vRows) {
        if (y < r.iTop - iScale * 6 || y > r.iBottom + iScale * 6) continue;
        const double t = static_cast<double>(y - r.iTop) / (r.iBottom - r.iTop);
        return t < 0.45 ? rgbMix({255, 242, 184}, {246, 196, 82}, t / 0.45)
                        : rgbMix({246, 196, 82}, {188, 104, 36}, (t - 0.45) / 0.55);
    }
    return {246, 196, 82};  // the flanking rules, level with the top line's middle
}

// Letters lit from the top left: near the edge the side facing the light is
// brighter, the other darker.
stRgb Bevel_(stRgb sFill, const stGrid<float>& sInside, int x, int y) {
    constexpr double fBevel = 3.5 * iScale;
    const double d = sInside.At(x, y);
    if (d >= fBevel) return sFill;
    const double gx = sInside.At(x + 1, y) - sInside.At(x - 1, y);
    const double gy = sInside.At(x, y + 1) - sInside.At(x, y - 1);
    const double fLength = std::hypot(gx, gy);
    if (fLength == 0) return sFill;
    const double fFacing = (-gx * -0.6 + -gy * -0.8) / fLength;  // outward normal towards the light
    const double w = 1 - d / fBevel;
    return fFacing > 0 ? rgbMix(sFill, {255, 252, 236}, fFacing * w * 0.85)
                       : rgbMix(sFill, {110, 56, 20}, -fFacing * w * 0.75);
}

std::vector<stSample> Letters_(const stLettering& s) {
    stGrid<bool> sClear(s.sInk.iWidth, s.sInk.iHeight);
    for (int y = 0; y < sClear.iHeight; y++)
        for (int x = 0; x < sClear.iWidth; x++) sClear.Set(x, y, !s.sInk.At(x, y));
    const stGrid<float> sOutside = distanceToSet(s.sInk);
    const stGrid<float> sInside = distanceToSet(sClear);

    std::vector<stSample> vPixels(iW * iH);
    constexpr double fWeight = 1.0 / (iScale * iScale);
    for (int y = 0; y < s.sInk.iHeight; y++) {
        const stRgb sFill = Fill_(s, y);
        for (int x = 0; x < s.sInk.iWidth; x++) {
            const double d = sOutside.At(x, y);
            stRgb c;
            if (s.sInk.At(x, y))
                c = Bevel_(sFill, sInside, x, y);
            else if (d <= 2.2 * iScale || (d > 3.8 * iScale && d <= 4.8 * iScale))
                c = sEdge;
            else if (d <= 3.8 * iScale)
                c = sRing;
            else
                continue;
            stSample& p = vPixels[(y / iScale) * iW + x / iScale];
            p.r += c.r * fWeight;
            p.g += c.g * fWeight;
            p.b += c.b * fWeight;
            p.a += fWeight;
        }
    }
    return vPixels;
}

// Three box blurs in a row come close to a Gaussian.
std::vector<double> Blur_(std::vector<double> v, int iRadius) {
    for (int iPass = 0; iPass < 3; iPass++) {
        for (bool bRows : {true, false}) {
            std::vector<double> vOut(v.size());
            const int n = bRows ? iW : iH;
            for (int iLine = 0; iLine < (bRows ? iH : iW); iLine++) {
                auto at = [&](int i) { return bRows ? iLine * iW + i : i * iW + iLine; };
                for (int i = 0; i < n; i++) {
                    double fSum = 0;
                    for (int k = -iRadius; k <= iRadius; k++) fSum += v[at(std::clamp(i + k, 0, n - 1))];
                    vOut[at(i)] = fSum / (2 * iRadius + 1);
                }
            }
            v = vOut;
        }
    }
    return v;
}

}  // namespace

BITMAP* logoDraw() {
    const std::vector<stSample> vLetters = Letters_(Lay_());
    std::vector<double> vCover(iW * iH, 0.0);
    constexpr int iShiftX = 5;
    constexpr int iShiftY = 6;
    for (int y = iShiftY; y < iH; y++)
        for (int x = iShiftX; x < iW; x++) vCover[y * iW + x] = vLetters[(y - iShiftY) * iW + x - iShiftX].a;
    const std::vector<double> vShadow = Blur_(vCover, 3);

    BITMAP* mLogo = create_bitmap_ex(32, iW, iH);
    for (int y = 0; y < iH; y++) {
        for (int x = 0; x < iW; x++) {
            const stSample& p = vLetters[y * iW + x];
            const double fShadow = 0.72 * vShadow[y * iW + x] * (1 - p.a);
            const double a = p.a + fShadow;
            // Shadow is black, so it adds alpha and no colour.
            const auto channel = [a](double c) { return a > 0 ? std::clamp(static_cast<int>(c / a + 0.5), 0, 255) : 0; };
            putpixel(mLogo, x, y,
                     makeacol32(channel(p.r), channel(p.g), channel(p.b), static_cast<int>(a * 255 + 0.5)));
        }
    }
    return mLogo;
}
