// Skill icons: crossed swords, a struck target, a glowing orb, a horseshoe, a
// feather, a catapult and a hooded face.
#include <allegro.h>

#include <cmath>

#include "common/color_mix.h"
#include "icons/ruleset_icons.h"

namespace {

// Both pommels sit low at the sides and each blade runs 33 pixels diagonally inward, so the blades
// cross: from (3, 26.5) along (0.7071, -0.7071) the tip lands near (26.3, 3.2).
void Swordplay_(BITMAP* m) {
    sketchSword(m, {3, 26.5, 0.7071, -0.7071}, 33);
    sketchSword(m, {26, 26.5, -0.7071, -0.7071}, 33);
}

void Archery_(BITMAP* m) {
    // Rings are 3.2 pixels wide. A point 7 pixels from (12.5, 16.5) has iRing 2, which is even, so
    // it is red; odd rings are parchment and ring 0 is gold. The radius of 12.5 leaves four rings.
    sketchShade(m, [](int x, int y, stRgb& c) {
        const double d = std::hypot(x - 12.5, y - 16.5);
        const int iRing = static_cast<int>(d / 3.2);
        c = iRing % 2 == 0 ? sRed : sParchment;
        if (iRing == 0) c = sGold;
        return d < 12.5;
    });
    sketchBar(m, 13, 16, 25, 4, 0.8, sWoodDark);
    // The axis runs down-left along the shaft, and the two vanes mirror each other across it, one
    // light and one dark.
    sketchPolygon(m, {26, 3, -0.7071, 0.7071}, {{0, 0}, {4, 0}, {1, -4}, {-2, -4}}, sLeafLight);
    sketchPolygon(m, {26, 3, -0.7071, 0.7071}, {{0, 0}, {4, 0}, {1, 4}, {-2, 4}}, sLeaf);
}

// A plus 2 * iReach + 1 pixels across each way; its centre pixel is set twice.
void Sparkle_(BITMAP* m, int cx, int cy, int iReach) {
    constexpr stRgb sSpark{255, 246, 200};
    for (int d = -iReach; d <= iReach; d++) {
        putpixel(m, cx + d, cy, sketchInk(sSpark));
        putpixel(m, cx, cy + d, sketchInk(sSpark));
    }
}

// Shading is measured from (11, 12.5), up and left of the orb's centre. It is pale lilac there and
// deep purple 14 pixels away, so the orb looks lit from the upper left.
void Sorcery_(BITMAP* m) {
    sketchShade(m, [](int x, int y, stRgb& c) {
        const double d = std::hypot(x - 14.5, y - 16.5);
        const double fLit = std::hypot(x - 11, y - 12.5);
        c = rgbMix({236, 200, 255}, {92, 44, 158}, fLit / 14);
        return d < 9.5;
    });
    Sparkle_(m, 5, 5, 3);
    Sparkle_(m, 25, 7, 2);
    Sparkle_(m, 24, 26, 3);
}

void Horsemanship_(BITMAP* m) {
    // A horseshoe open at the top: a half ring below, straight arms above it.
    sketchShade(m, [](int x, int y, stRgb& c) {
        const double dx = std::abs(x - 14.5);
        // Below row 14, fReach is the distance from (14.5, 14), which bends the band into a half
        // ring. Above that row only the horizontal distance counts, so the arms stand straight: at
        // row 10, x = 5 is 9.5 across and lies on the left arm.
        const double fReach = y > 14 ? std::hypot(x - 14.5, y - 14.0) : dx;
        c = x < 14 ? sSteel : sSteelDark;
        return fReach > 6.5 && fReach < 12 && y > 2;
    });
    for (const auto& [x, y] : {std::pair{4, 7}, {4, 13}, {24, 7}, {24, 13}, {7, 21}, {21, 21}})
        rectfill(m, x, y, x + 1, y + 1, sketchInk(sSteelDark));
    rectfill(m, 2, 1, 7, 3, sketchInk(sSteel));
    rectfill(m, 22, 1, 27, 3, sketchInk(sSteelDark));
}

void Feather_(BITMAP* m, const stAxis& a, double fLength) {
    sketchShade(m, [&a, fLength](int x, int y, stRgb& c) {
        const double dx = x - a.x;
        const double dy = y - a.y;
        // fAlong and fAcross give the pixel's position along the axis and to its side, taking (ux,
        // uy) as a unit vector.
        const double fAlong = dx * a.ux + dy * a.uy;
        const double fAcross = -dx * a.uy + dy * a.ux;
        if (fAlong < fLength * 0.15 || fAlong > fLength) return false;
        // The vane spans 15% to 100% of the length and its half width follows a sine arch: with
        // fLength 32 the vane starts at 4.8 and is widest, 5.5, at 18.4.
        const double fHalfWidth = 5.5 * std::sin(3.14159 * (fAlong - fLength * 0.15) / (fLength * 0.85));
        if (std::abs(fAcross) > fHalfWidth) return false;
        // Notches where the barbs part, and the lower side in shade.
        if (std::abs(fAcross) > 2 && static_cast<int>(fAlong + std::abs(fAcross) * 0.8) % 7 == 0) return false;
        c = fAcross < 0 ? sSteelLight : sSteel;
        return true;
    });
    // The quill is drawn after the vane, so it lies over it along the whole length.
    sketchPolygon(m, a, {{0, -0.7}, {fLength, -0.7}, {fLength, 0.7}, {0, 0.7}}, sSteelDark);
}

// (0.6, -0.8) is a unit vector pointing up and right, so 32 pixels from (4, 27) reach (23.2, 1.4).
void Flight_(BITMAP* m) { Feather_(m, {4, 27, 0.6, -0.8}, 32); }

void Siegecraft_(BITMAP* m) {
    sketchBar(m, 9, 11, 15, 24, 1.2, sWoodDark);   // the frame
    sketchBar(m, 21, 11, 15, 24, 1.2, sWoodDark);
    sketchBar(m, 26, 22, 6, 7, 1.3, sWoodLight);   // the throwing arm
    rectfill(m, 1, 22, 28, 24, sketchInk(sWood));
    for (int x : {6, 23}) {
        circlefill(m, x, 25, 3, sketchInk(sWoodDark));
        putpixel(m, x, 25, sketchInk(sGold));
    }
    ellipsefill(m, 5, 6, 4, 2, sketchInk(sLeather));  // the sling's cup
    circlefill(m, 5, 3, 3, sketchInk(sSteelDark));
    putpixel(m, 4, 2, sketchInk(sSteel));
}

void Stealth_(BITMAP* m) {
    constexpr stRgb sHood{70, 64, 96};
    constexpr stRgb sHoodDark{46, 42, 66};
    const int iCloak[] = {2, 29, 6, 16, 23, 16, 27, 29};
    // The cloak comes first, so the hood, the dark face and the eyes drawn after it cover its top.
    polygon(m, 4, iCloak, sketchInk(sHoodDark));
    circlefill(m, 14, 13, 11, sketchInk(sHood));
    triangle(m, 14, 0, 8, 6, 20, 6, sketchInk(sHood));
    sketchShade(m, [](int x, int y, stRgb& c) {
        c = {22, 18, 34};
        return insideEllipse(x, y, 14.5, 15.5, 6, 7.5, 0);
    });
    for (int x : {11, 16}) rectfill(m, x, 14, x + 2, 15, sketchInk({236, 226, 96}));
}

}  // namespace

std::vector<stNamedSketch> skillIcons() {
    return {{"swordplay", Swordplay_},       {"archery", Archery_}, {"sorcery", Sorcery_},
            {"horsemanship", Horsemanship_}, {"flight", Flight_},   {"siegecraft", Siegecraft_},
            {"stealth", Stealth_}};
}
