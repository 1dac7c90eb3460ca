// Weapons lie on the diagonal from the lower left, point up and to the right;
// the other items stand upright in the middle.
#include <allegro.h>

#include <cmath>

#include "common/color_mix.h"
#include "icons/ruleset_icons.h"

namespace {

// One over the square root of two, so (fDiagonal, -fDiagonal) is a unit step up and to the right.
constexpr double fDiagonal = 0.70710678;
// From the lower left corner towards the upper right.
constexpr stAxis sRising{2.5, 27.5, fDiagonal, -fDiagonal};

// Length 36 along the rising diagonal spans about 25.5 pixels each way, ending near (28, 2) inside
// the 32-pixel icon.
void Sword_(BITMAP* m) { sketchSword(m, sRising, 36); }

// Each sketchShade lambda sets the pixel's colour and returns whether the pixel belongs to the
// shape.
void Bow_(BITMAP* m) {
    // The limbs: part of a ring round a point off to the right, the grip wrapped.
    sketchShade(m, [](int x, int y, stRgb& c) {
        // Pixels between 19 and 22.5 from (31, 14.5), left of x 27, form the limbs; at row 14.5
        // that is x 8.5 to 12, with the inner part lighter.
        const double d = std::hypot(x - 31.0, y - 14.5);
        c = d < 21 ? sWoodLight : sWood;
        return d > 19 && d < 22.5 && x < 27;
    });
    rectfill(m, 8, 12, 11, 17, sketchInk(sLeather));
    // The string at x 15 meets the ring near its ends, around rows 1 and 28.
    line(m, 15, 1, 15, 28, sketchInk(sParchment));
    // An arrow on the string, its head past the bow.
    sketchBar(m, 2, 14.5, 16, 14.5, 0.6, sWoodLight);
    // A triangle with its point at (0, 14), the arrowhead.
    const int iHead[] = {0, 14, 4, 11, 4, 18};
    polygon(m, 3, iHead, sketchInk(sSteel));
    // The fletching hangs on a leftward axis at the nock: the upper vane red, the lower darker.
    sketchPolygon(m, {16, 14.5, -1, 0}, {{-4, 0}, {0, -3.5}, {3, -3.5}, {0, 0}}, sRed);
    sketchPolygon(m, {16, 14.5, -1, 0}, {{-4, 0}, {0, 3.5}, {3, 3.5}, {0, 0}}, sRedDark);
}

void Tome_(BITMAP* m) {
    constexpr stRgb sCover{146, 36, 52};
    constexpr stRgb sCoverDark{96, 22, 38};
    // The pages go first so the cover, drawn over them, leaves columns 24 to 26 showing, ruled
    // every third row from 8 to 23.
    rectfill(m, 7, 5, 26, 27, sketchInk(sParchment));  // pages, seen at the fore-edge
    for (int y = 8; y < 26; y += 3) hline(m, 23, y, 26, sketchInk(rgbScale(sParchment, 0.8)));
    rectfill(m, 3, 3, 23, 26, sketchInk(sCover));
    rectfill(m, 3, 3, 7, 26, sketchInk(sCoverDark));  // the spine
    hline(m, 3, 7, 7, sketchInk(sGold));
    hline(m, 3, 22, 7, sketchInk(sGold));
    // A flame on the cover.
    sketchShade(m, [](int x, int y, stRgb& c) {
        const bool bOuter = insideEllipse(x, y, 15.5, 17, 4.5, 6, 0) || (y < 13 && std::abs(x - 15.5) < (13 - y) * 0.5 + 0.5 && y > 7);
        // The inner ellipse is the bright core; the rest of the flame is orange.
        const bool bInner = insideEllipse(x, y, 15.5, 18, 2.3, 3.5, 0);
        c = bInner ? sGoldLight : stRgb{238, 120, 40};
        return bOuter;
    });
    // Each corner gets a 2x2 gold square ending at the listed point.
    for (const auto& [x, y] : {std::pair{9, 4}, {22, 4}, {9, 25}, {22, 25}}) rectfill(m, x - 1, y - 1, x, y, sketchInk(sGold));
}

void Lance_(BITMAP* m) {
    const stAxis a = sRising;
    // The shaft is drawn whole, then its lower half darker, giving the lit-and-shaded look the
    // other weapons also use.
    sketchPolygon(m, a, {{0, -1.6}, {30, -1.6}, {30, 1.6}, {0, 1.6}}, sWoodLight);
    sketchPolygon(m, a, {{0, 0}, {30, 0}, {30, 1.6}, {0, 1.6}}, sWood);
    sketchPolygon(m, a, {{28, -2.8}, {38, 0}, {28, 2.8}}, sSteel);
    sketchPolygon(m, a, {{28, -2.8}, {38, 0}, {28, 0}}, sSteelLight);
    // The cone that guards the hand.
    sketchPolygon(m, a, {{5, -2}, {13, -6}, {14, -6}, {14, 6}, {13, 6}, {5, 2}}, sSteel);
    sketchPolygon(m, a, {{5, -2}, {13, -6}, {14, -6}, {14, 0}, {5, 0}}, sSteelLight);
}

// Like the lance, the shaft is drawn whole, then its lit upper half over it.
void Axe_(BITMAP* m) {
    const stAxis a = sRising;
    sketchPolygon(m, a, {{0, -1.6}, {33, -1.6}, {33, 1.6}, {0, 1.6}}, sWood);
    sketchPolygon(m, a, {{0, -1.6}, {33, -1.6}, {33, 0}, {0, 0}}, sWoodLight);
    // A bearded blade on the upper side, a short spike behind it.
    sketchPolygon(m, a, {{22, -1.5}, {19, -8}, {17, -12}, {24, -11}, {32, -12}, {33, -7}, {30, -1.5}}, sSteel);
    // The upper edge of the blade is lit; the spike on the other side stays dark.
    sketchPolygon(m, a, {{17, -12}, {24, -11}, {32, -12}, {31.5, -10}, {24, -9}, {18, -10}}, sSteelLight);
    sketchPolygon(m, a, {{24, 1.5}, {27, 6}, {28, 1.5}}, sSteelDark);
    sketchPolygon(m, a, {{0, -2}, {3, -2}, {3, 2}, {0, 2}}, sLeather);
}

// A thin shaft; the grip and head are drawn over it.
void Javelin_(BITMAP* m) {
    const stAxis a = sRising;
    sketchPolygon(m, a, {{1, -0.9}, {31, -0.9}, {31, 0.9}, {1, 0.9}}, sWoodLight);
    sketchPolygon(m, a, {{13, -1.5}, {18, -1.5}, {18, 1.5}, {13, 1.5}}, sLeather);  // the grip
    sketchPolygon(m, a, {{29, -1}, {32, -3}, {38, 0}, {32, 3}, {29, 1}}, sSteel);
    sketchPolygon(m, a, {{29, -1}, {32, -3}, {38, 0}}, sSteelLight);
}

// Its own axis starts at (4, 25.5), a little in from the other weapons, since the bolt is shorter.
void Bolt_(BITMAP* m) {
    const stAxis a{4, 25.5, fDiagonal, -fDiagonal};
    sketchPolygon(m, a, {{0, -2}, {24, -2}, {24, 2}, {0, 2}}, sWood);
    sketchPolygon(m, a, {{0, -2}, {24, -2}, {24, 0}, {0, 0}}, sWoodLight);
    // Two dark bands, at 11 and 17 along the shaft, slightly wider than it.
    for (double t : {11.0, 17.0}) sketchPolygon(m, a, {{t, -2.4}, {t + 1.6, -2.4}, {t + 1.6, 2.4}, {t, 2.4}}, sSteelDark);
    sketchPolygon(m, a, {{22, -4}, {32, 0}, {22, 4}}, sSteel);
    sketchPolygon(m, a, {{22, -4}, {32, 0}, {22, 0}}, sSteelLight);
    sketchPolygon(m, a, {{-1, -2}, {8, -2}, {4, -6}, {-1, -6}}, sParchment);
    // The lower vane is scaled to 0.75 so the vanes read as lit above and shaded below.
    sketchPolygon(m, a, {{-1, 2}, {8, 2}, {4, 6}, {-1, 6}}, rgbScale(sParchment, 0.75));
}

// The stem is drawn first so the leaves cover it.
void Herb_(BITMAP* m) {
    sketchBar(m, 15, 29, 15.5, 6, 0.8, sLeafDark);
    struct stLeaf {
        double x, y, fTurn;
    };
    const stLeaf sLeaves[] = {{9.5, 22, 0.5}, {21, 18.5, -0.5}, {9.5, 13.5, 0.6}, {21, 10, -0.6}, {15.5, 5, 1.57}};
    sketchShade(m, [&sLeaves](int x, int y, stRgb& c) {
        // The first leaf that holds the pixel wins, so earlier leaves lie over later ones.
        for (const stLeaf& l : sLeaves) {
            if (!insideEllipse(x, y, l.x, l.y, 6, 2.8, l.fTurn)) continue;
            // The half of each leaf facing up is lit.
            const double fAcross = -(x - l.x) * std::sin(l.fTurn) + (y - l.y) * std::cos(l.fTurn);
            c = fAcross < 0 ? sLeafLight : sLeaf;
            return true;
        }
        return false;
    });
}

void Ring_(BITMAP* m) {
    sketchShade(m, [](int x, int y, stRgb& c) {
        // The band is the ring between radii 6.5 and 10.5 around (14.5, 18).
        const double d = std::hypot(x - 14.5, y - 18);
        // Larger toward the upper left: (8, 12) gives 12.5, lit; (21, 24) gives -12.5, dark.
        const double fLight = (14.5 - x) + (18 - y);
        c = fLight > 4 ? sSteelLight : fLight > -6 ? sSteel : sSteelDark;
        return d > 6.5 && d < 10.5;
    });
    // A diamond from (14, 2) to (14, 13); its upper-left facet is redrawn lighter and one pixel
    // marks a glint.
    const int iGem[] = {14, 2, 20, 8, 14, 13, 9, 8};
    rectfill(m, 11, 8, 18, 10, sketchInk(sSteelDark));  // the setting
    polygon(m, 4, iGem, sketchInk({62, 124, 226}));
    triangle(m, 14, 2, 9, 8, 14, 8, sketchInk({150, 196, 255}));
    putpixel(m, 13, 5, sketchInk(sSteelLight));
}

constexpr stRgb sGlass{196, 220, 232};
constexpr stRgb sPotion{206, 44, 64};

// The glass is a disc of radius 9 and a neck; the potion fills only rows below 15 within 7.5, so a
// rim of glass shows round it.
void Tonic_(BITMAP* m) {
    circlefill(m, 14, 19, 9, sketchInk(sGlass));
    rectfill(m, 11, 5, 17, 11, sketchInk(sGlass));
    sketchShade(m, [](int x, int y, stRgb& c) {
        // Pixels with x + y under 30 lie toward the upper left and are brightened.
        c = x + y < 30 ? rgbScale(sPotion, 1.15) : sPotion;
        return y > 15 && std::hypot(x - 14, y - 19) < 7.5;
    });
    rectfill(m, 11, 1, 17, 5, sketchInk(sWoodLight));
    hline(m, 11, 5, 17, sketchInk(sWood));
    vline(m, 9, 16, 20, sketchInk({255, 255, 255}));
}

// The cloth's lower edge dips to (16, 22), cutting a notch; a darker strip on its left shades it.
void Banner_(BITMAP* m) {
    rectfill(m, 5, 2, 6, 29, sketchInk(sWoodLight));
    vline(m, 6, 2, 29, sketchInk(sWood));
    circlefill(m, 5, 2, 2, sketchInk(sGold));
    rectfill(m, 5, 5, 25, 6, sketchInk(sGold));
    const int iCloth[] = {8, 7, 24, 7, 24, 27, 16, 22, 8, 27};
    polygon(m, 5, iCloth, sketchInk(sCloth));
    rectfill(m, 8, 7, 10, 25, sketchInk(sClothDark));
    // A gold star in the middle of the cloth.
    sketchShade(m, [](int x, int y, stRgb& c) {
        const double dx = x - 16.5;
        const double dy = y - 14;
        const double fAngle = std::atan2(dy, dx);
        // The reach runs from 2.4 to 5.0; the cube of |cos(2.5 angle)| peaks five times a turn,
        // giving five points.
        const double fReach = 2.4 + 2.6 * std::pow(std::abs(std::cos(2.5 * fAngle + 1.2)), 3);
        c = sGold;
        return std::hypot(dx, dy) < fReach;
    });
}

}  // namespace

void sketchSword(BITMAP* m, const stAxis& a, double fLength) {
    // For a length of 36 the blade starts at 10.08; the grip fills 0 to there.
    const double fBlade = fLength * 0.28;  // where the blade starts
    sketchPolygon(m, a, {{0, -1.8}, {fBlade, -1.8}, {fBlade, 1.8}, {0, 1.8}}, sLeather);
    sketchPolygon(m, a, {{-1.5, -2}, {1, -2}, {1, 2}, {-1.5, 2}}, sGold);  // pommel
    // The point takes the last 4 units; the lit upper half is drawn over it next.
    sketchPolygon(m, a, {{fBlade, -2.6}, {fLength - 4, -2.6}, {fLength, 0}, {fLength - 4, 2.6}, {fBlade, 2.6}}, sSteel);
    sketchPolygon(m, a, {{fBlade, -2.6}, {fLength - 4, -2.6}, {fLength, 0}, {fBlade, 0}}, sSteelLight);
    // The crossguard is 2 long, ends where the blade starts and reaches 7 each side; its lower
    // half is darker.
    sketchPolygon(m, a, {{fBlade - 2, -7}, {fBlade, -7}, {fBlade, 7}, {fBlade - 2, 7}}, sGold);
    sketchPolygon(m, a, {{fBlade - 2, 0}, {fBlade, 0}, {fBlade, 7}, {fBlade - 2, 7}}, sGoldDark);
}

// Each name becomes the icon's file name, name.png.
std::vector<stNamedSketch> itemIcons() {
    return {{"sword", Sword_}, {"bow", Bow_},   {"tome", Tome_}, {"lance", Lance_},
            {"axe", Axe_},     {"javelin", Javelin_}, {"bolt", Bolt_}, {"herb", Herb_},
            {"ring", Ring_},   {"tonic", Tonic_}, {"banner", Banner_}};
}
