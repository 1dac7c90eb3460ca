// The dusk battlefield: sky, three ridges drawn back to front, silhouettes on top,
// then one pass of firelight, brush grain and a darker frame.
#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "common/color_mix.h"
#include "interface/backdrops.h"
#include "interface/paint_noise.h"

namespace {

constexpr int iW = 640;
constexpr int iH = 480;
constexpr double fHorizon = 300;

// The ridges, from the mountains far away to the field in front.
double FarRidge_(double x) {
    // Noise at or below 0.22 leaves the ridge flat at y 262, and 0.74 or more lifts it to 196.
    // Noise 0.48 gives 0.5, about 0.41 after the power, so y is about 235.
    const double fPeaks = std::clamp((noiseFractal(x / 110.0, 3.7, 11, 5) - 0.22) / 0.52, 0.0, 1.0);
    return 262 - 66 * std::pow(fPeaks, 1.3);
}
double MidRidge_(double x) {
    // A bump 26 pixels high at x 124, still about 9.6 high 80 pixels away; Castle_ sits on its
    // top.
    const double fCastleHill = 26 * std::exp(-std::pow((x - 124) / 80.0, 2));
    return 312 - 30 * noiseFractal(x / 210.0, 1.3, 21, 4) - fCastleHill;
}
// The last term tilts the field 9.6 pixels lower at x 0 and 9.6 higher at x 640, so it rises
// towards the camp.
double NearRidge_(double x) { return 356 - 26 * noiseFractal(x / 260.0, 8.1, 31, 3) - (x - 320) * 0.03; }

// The sun's centre lies 3 pixels above the far ridge line at this x. Land_ paints that ridge over
// the sky, which hides the disc's lower part.
constexpr double fSunX = 476;
constexpr double fSunRadius = 15;
// Half set behind the mountains.
const double fSunY = FarRidge_(fSunX) - 3;

struct stStop {
    double y;
    stRgb sColor;
};

stRgb SkyGradient_(double y) {
    const stStop sStops[] = {{0, {14, 16, 40}},     {100, {36, 34, 80}},    {165, {96, 58, 104}},
                             {215, {214, 112, 90}}, {250, {250, 176, 108}}, {fHorizon, {255, 204, 136}}};
    constexpr int iStops = sizeof(sStops) / sizeof(sStops[0]);
    // Linear between the two stops around y: at 190, halfway from 165 to 215, it gives about (155,
    // 85, 97). Past the last stop the horizon colour stays.
    for (int i = 1; i < iStops; i++)
        if (y <= sStops[i].y)
            return rgbMix(sStops[i - 1].sColor, sStops[i].sColor,
                          (y - sStops[i - 1].y) / (sStops[i].y - sStops[i - 1].y));
    return sStops[iStops - 1].sColor;
}

// The glow of the low sun, 0 far away and 1 on its disc.
double SunGlow_(double x, double y) {
    // Stretching the vertical offset by 1.6 makes the glow wider than tall; outside the disc it
    // falls by a factor of e every 60 pixels.
    const double d = std::hypot(x - fSunX, (y - fSunY) * 1.6);
    return d <= fSunRadius ? 1.0 : std::exp(-(d - fSunRadius) / 60);
}

stRgb Sky_(int x, int y) {
    stRgb c = SkyGradient_(y);
    // Thin streaks of cloud, lit from below near the horizon; faint up high.
    const double fCloud = noiseFractal(x / 170.0, y / 18.0, 3, 4);
    // Clouds start at noise 0.55 and are solid from 0.8. The second factor keeps them off the rows
    // above 90 and fades them in down to row 210.
    const double fCover = std::clamp((fCloud - 0.55) * 4, 0.0, 1.0) * std::clamp((y - 90) / 120.0, 0.0, 1.0);
    const stRgb sLit = y > 180 ? stRgb{255, 170, 124} : stRgb{142, 86, 124};
    c = rgbMix(c, sLit, fCover * 0.45);
    c = rgbMix(c, {255, 214, 150}, SunGlow_(x, y) * 0.8);
    if (std::hypot(x - fSunX, y - fSunY) < fSunRadius) c = {255, 238, 184};
    // A few faint stars high in the darkest sky.
    if (y < 120 && noiseValue(x * 0.9, y * 0.9, 5) > 0.93 && (x * 7 + y * 13) % 5 == 0)
        c = rgbMix(c, {220, 220, 255}, 0.5 * (1 - y / 120.0));
    return c;
}

stRgb Land_(int x, int y) {
    const double fNear = NearRidge_(x);
    // Ridges are tested front to back, and the first whose line lies above the pixel paints it, so
    // nearer ridges hide farther ones; only what lies above all three is sky.
    if (y >= fNear) {
        const double t = (y - fNear) / (iH - fNear);
        stRgb c = rgbMix({40, 34, 50}, {12, 11, 20}, t);
        return rgbScale(c, 0.9 + 0.2 * noiseFractal(x / 9.0, y / 2.5, 33, 2));
    }
    const double fMid = MidRidge_(x);
    if (y >= fMid) {
        stRgb c = rgbMix({70, 46, 76}, {44, 34, 58}, (y - fMid) / 40);
        if (y - fMid < 2) c = rgbMix(c, {182, 104, 96}, 0.5);
        // Mist gathering in the valley below the castle hill.
        const double fMist = std::clamp((y - (fNear - 34)) / 34.0, 0.0, 1.0) * noiseFractal(x / 90.0, y / 14.0, 23, 3);
        // fMist rises from 0 at 34 pixels above the near ridge line to full at that line.
        return rgbMix(c, {138, 86, 104}, fMist * 0.7);
    }
    const double fFar = FarRidge_(x);
    if (y >= fFar) {
        const double t = (y - fFar) / (fHorizon + 20 - fFar);
        stRgb c = rgbMix({96, 64, 110}, {206, 128, 116}, std::pow(std::clamp(t, 0.0, 1.0), 1.4) * 0.85);
        if (y - fFar < 1.5) c = rgbMix(c, {255, 200, 140}, 0.2 + 0.6 * SunGlow_(x, y));
        return rgbMix(c, {255, 190, 140}, SunGlow_(x, y) * 0.3);
    }
    return Sky_(x, y);
}

int Ink_(stRgb s) { return makecol24(s.r, s.g, s.b); }

constexpr stRgb sShadow{30, 24, 42};
constexpr stRgb sWindow{255, 196, 112};

// The castle on its hill: a keep between two taller round-roofed towers.
void Castle_(BITMAP* m) {
    // The base sits 6 pixels below the ridge line at the hilltop, so the walls sink into the hill
    // rather than resting on its line.
    const int iBase = static_cast<int>(MidRidge_(124)) + 6;
    // Merlons are 2 pixels wide every 4 and stop before passing x2. The optional roof, 15 pixels
    // high and 2 wider on each side, is drawn last over them.
    const auto Tower = [&](int x1, int x2, int iTop, bool bRoof) {
        rectfill(m, x1, iTop, x2, iBase, Ink_(sShadow));
        for (int x = x1; x + 2 <= x2; x += 4) rectfill(m, x, iTop - 3, x + 1, iTop - 1, Ink_(sShadow));
        if (bRoof) triangle(m, x1 - 2, iTop - 1, x2 + 2, iTop - 1, (x1 + x2) / 2, iTop - 16, Ink_(sShadow));
    };
    rectfill(m, 78, iBase - 14, 172, iBase, Ink_(sShadow));  // curtain wall
    for (int x = 78; x + 2 <= 172; x += 5) rectfill(m, x, iBase - 17, x + 2, iBase - 14, Ink_(sShadow));
    Tower(104, 142, iBase - 42, false);
    Tower(88, 100, iBase - 52, true);
    Tower(146, 158, iBase - 56, true);
    // The pole rises 8 pixels from the right tower's roof peak at iBase - 72, over its centre
    // column 152.
    vline(m, 152, iBase - 80, iBase - 72, Ink_(sShadow));
    rectfill(m, 153, iBase - 80, 159, iBase - 77, Ink_({120, 40, 44}));
    for (const auto& [x, y] : {std::pair{112, 30}, {126, 30}, {93, 40}, {151, 44}, {119, 20}})
        rectfill(m, x, iBase - y, x + 1, iBase - y + 2, Ink_(sWindow));
}

// Tents, banners and stacked spears of an army camped on the near ridge.
void Camp_(BITMAP* m) {
    for (const auto& [x, iHalf] : {std::pair{392, 16}, {436, 12}, {470, 18}, {520, 13}, {556, 16}}) {
        const int iBase = static_cast<int>(NearRidge_(x)) + 8;
        triangle(m, x - iHalf, iBase, x + iHalf, iBase, x, iBase - iHalf - 6, Ink_({22, 18, 32}));
        triangle(m, x, iBase - iHalf - 6, x + iHalf, iBase, x + 2, iBase, Ink_({70, 46, 60}));
        vline(m, x, iBase - iHalf - 12, iBase - iHalf - 6, Ink_({22, 18, 32}));
    }
    for (const auto& [x, bFlag] : {std::pair{414, true}, {452, false}, {458, false}, {498, true}, {540, false}, {584, true}}) {
        const int iBase = static_cast<int>(NearRidge_(x)) + 4;
        vline(m, x, iBase - 44, iBase, Ink_({22, 18, 32}));
        if (bFlag) {
            const int iPennant[] = {x + 1, iBase - 44, x + 15, iBase - 40, x + 1, iBase - 35};
            polygon(m, 3, iPennant, Ink_({126, 38, 44}));
        }
    }
}

struct stFire {
    double x, y;
};
constexpr stFire sFires[] = {{414, 358}, {503, 362}, {118, 296}};

stRgb Finish_(int x, int y, stRgb c) {
    for (const stFire& f : sFires) {
        // Each fire adds up to 0.55 of its orange at its centre, falling by a factor of e every 9
        // pixels, with the vertical offset squashed by 1.4.
        const double d = std::hypot(x - f.x, (y - f.y) * 1.4);
        c = rgbMix(c, {255, 150, 70}, 0.55 * std::exp(-d / 9));
    }
    c = rgbScale(c, 0.95 + 0.1 * noiseFractal(x / 16.0, y / 4.0, 51, 3));
    const double dx = (x - iW / 2.0) / (iW / 2.0);
    const double dy = (y - iH * 0.42) / (iH * 0.58);
    // The vignette is centred at (320, 201.6) and darkens by up to 38%: at the corner (0, 480) the
    // terms sum to 1.4, clamped to 1, so the colour keeps 0.62.
    return rgbScale(c, 1 - 0.38 * std::clamp(dx * dx * 0.6 + dy * dy * 0.8, 0.0, 1.0));
}

}  // namespace

BITMAP* duskBattlefieldDraw() {
    BITMAP* m = toolCanvas(iW, iH, {0, 0, 0});
    for (int y = 0; y < iH; y++)
        for (int x = 0; x < iW; x++) toolPut(m, x, y, Land_(x, y));
    Castle_(m);
    Camp_(m);
    // This pass reads each pixel back after the silhouettes are drawn, so the firelight, grain and
    // vignette cover the castle and the camp too.
    for (int y = 0; y < iH; y++) {
        for (int x = 0; x < iW; x++) {
            const int p = getpixel(m, x, y);
            toolPut(m, x, y, Finish_(x, y, {getr24(p), getg24(p), getb24(p)}));
        }
    }
    return m;
}
