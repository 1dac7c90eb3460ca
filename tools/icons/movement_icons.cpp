// Movement-type icons: a boot, a horse's head, a knight's helm and a pair of wings.
#include <allegro.h>

#include <cmath>

#include "common/color_mix.h"
#include "icons/ruleset_icons.h"

namespace {

// The cuff, sole, heel and laces are drawn after the outline so they lie over it; laces sit at
// rows 10, 14 and 18.
void Foot_(BITMAP* m) {
    const int iBoot[] = {9, 3, 19, 3, 19, 17, 26, 20, 28, 24, 28, 27, 8, 27, 8, 17};
    polygon(m, 8, iBoot, sketchInk(sLeather));
    rectfill(m, 9, 3, 19, 6, sketchInk(sWoodLight));   // the turned-down cuff
    rectfill(m, 8, 26, 28, 27, sketchInk(sWoodDark));  // the sole
    rectfill(m, 8, 24, 11, 27, sketchInk(sWoodDark));  // the heel
    for (int y = 10; y <= 18; y += 4) hline(m, 11, y, 16, sketchInk(sGold));
}

// The head faces left; the mane shares the outline's first four points so it follows the back of
// the neck.
void Mounted_(BITMAP* m) {
    constexpr stRgb sCoat{156, 96, 54};
    constexpr stRgb sMane{52, 34, 26};
    const int iHead[] = {16, 1, 19, 6, 25, 9, 29, 20, 29, 29, 15, 29, 14, 21, 8, 24, 3, 23, 1, 19, 9, 9, 13, 6};
    polygon(m, 12, iHead, sketchInk(sCoat));
    const int iMane[] = {16, 1, 19, 6, 25, 9, 29, 20, 29, 29, 26, 29, 25, 18, 20, 10, 16, 7};
    polygon(m, 9, iMane, sketchInk(sMane));
    const int iMuzzle[] = {1, 19, 5, 15, 9, 18, 8, 24, 3, 23};
    // The muzzle is the coat at 0.75 brightness.
    polygon(m, 5, iMuzzle, sketchInk(rgbScale(sCoat, 0.75)));
    putpixel(m, 3, 19, sketchInk(sMane));
    rectfill(m, 11, 11, 12, 12, sketchInk({20, 16, 20}));  // the eye
    sketchBar(m, 5, 16, 14, 10, 0.6, sGold);             // the bridle
    sketchBar(m, 8, 20, 5, 16, 0.6, sGold);
}

void Armoured_(BITMAP* m) {
    // A great helm: rounded top, eye slit, a ridge down the face, a red plume.
    sketchShade(m, [](int x, int y, stRgb& c) {
        // A rectangle joined with a circle for the rounded top, then cut off above row 4; three
        // bands of x shade it from light at left to dark at right.
        const bool bHelm = (y >= 11 && y <= 28 && x >= 6 && x <= 23) || std::hypot(x - 14.5, y - 12) < 9;
        c = x < 12 ? sSteelLight : x < 19 ? sSteel : sSteelDark;
        return bHelm && y >= 4;
    });
    // The eye slit, ridge and breathing holes are drawn over the shaded helm.
    rectfill(m, 7, 14, 22, 16, sketchInk({24, 22, 34}));
    rectfill(m, 14, 14, 15, 27, sketchInk(sSteelLight));
    for (const auto& [x, y] : {std::pair{9, 21}, {11, 23}, {18, 21}, {20, 23}})
        putpixel(m, x, y, sketchInk({24, 22, 34}));
    // The plume comes last, over the crown of the helm.
    sketchShade(m, [](int x, int y, stRgb& c) {
        c = x < 15 ? sRed : sRedDark;
        return insideEllipse(x, y, 16, 3, 7, 2.6, -0.3);
    });
}

// Two spread wings, each a fan of feathers from the shoulder, longest on top.
void Flying_(BITMAP* m) {
    struct stFeather {
        double fTurn, fLength;
        stRgb sColor;
    };
    const stFeather sFeathers[] = {{-1.05, 16, sSteelLight}, {-0.6, 15, sSteelLight},
                                   {-0.15, 13, sSteel},      {0.3, 10, sSteel}};
    sketchShade(m, [&sFeathers](int x, int y, stRgb& c) {
        // Both wings come from one test on the distance from the centre column; columns within 1.5
        // of it stay empty.
        const double dx = std::abs(x - 14.5);
        if (dx < 1.5) return false;
        for (const stFeather& f : sFeathers) {
            // Each feather is centred half its length out from the shoulder at (2, 19); for fTurn
            // -1.05 and length 16 that is about (5.98, 12.06), above the shoulder.
            const double cx = 2 + std::cos(f.fTurn) * f.fLength / 2;
            const double cy = 19 + std::sin(f.fTurn) * f.fLength / 2;
            if (!insideEllipse(dx, y, cx, cy, f.fLength / 2 + 1, 2.3, f.fTurn)) continue;
            // The first matching feather wins; the right wing is scaled to 0.9.
            c = x > 14 ? rgbScale(f.sColor, 0.9) : f.sColor;
            return true;
        }
        return false;
    });
}

}  // namespace

// Each name becomes the icon's file name in the attributes folder.
std::vector<stNamedSketch> movementIcons() {
    return {{"foot", Foot_}, {"mounted", Mounted_}, {"armoured", Armoured_}, {"flying", Flying_}};
}
