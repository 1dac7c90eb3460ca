// A crescent moon for ending the turn, an hourglass for waiting, a sword for the
// attack, a flag for capturing and a chest for the inventory.
#include "interface/menu_icons.h"

#include <allegro.h>

#include "common/color_mix.h"

namespace {

void TurnEnd_(BITMAP* m) {
    // The crescent is the pixels inside one circle and outside a second circle shifted up and
    // right; pixels with x + y < 11, the upper-left part, get the lighter gold.
    sketchShade(m, [](int x, int y, stRgb& c) {
        const bool bMoon = insideEllipse(x, y, 6.5, 7, 6.3, 6.3, 0) && !insideEllipse(x, y, 9.8, 5.2, 5.3, 5.3, 0);
        c = x + y < 11 ? sGoldLight : sGold;
        return bMoon;
    });
    // Five pixels in a plus shape centred on (11, 2) make a small star beside the moon.
    for (const auto& [dx, dy] : {std::pair{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}})
        putpixel(m, 11 + dx, 2 + dy, sketchInk(sSteelLight));
}

void Wait_(BITMAP* m) {
    constexpr stRgb sGlass{196, 224, 244};
    constexpr stRgb sSand{238, 198, 112};
    rectfill(m, 1, 0, 12, 1, sketchInk(sWood));
    rectfill(m, 1, 12, 12, 13, sketchInk(sWood));
    // The two glass triangles meet at the waist near y 6 and 7; the smaller sand triangles are
    // drawn after them so they sit inside the glass, and the vline is the falling stream between
    // them.
    triangle(m, 2, 2, 11, 2, 6, 7, sketchInk(sGlass));
    triangle(m, 7, 6, 2, 11, 11, 11, sketchInk(sGlass));
    triangle(m, 4, 4, 9, 4, 6, 6, sketchInk(sSand));
    triangle(m, 6, 8, 3, 11, 10, 11, sketchInk(sSand));
    vline(m, 6, 6, 9, sketchInk(sSand));
}

void Attack_(BITMAP* m) {
    const stAxis a{0.5, 13.5, 0.7071, -0.7071};
    // Later shapes cover earlier ones: the blade runs from 5 to its point at 18 along the axis,
    // its lighter half is laid over it, then the guard 4.2 to each side, then the grip from 0 to
    // 3.6.
    sketchPolygon(m, a, {{5, -1.6}, {15.5, -1.6}, {18, 0}, {15.5, 1.6}, {5, 1.6}}, sSteel);
    sketchPolygon(m, a, {{5, -1.6}, {15.5, -1.6}, {18, 0}, {5, 0}}, sSteelLight);
    sketchPolygon(m, a, {{3.6, -4.2}, {5.2, -4.2}, {5.2, 4.2}, {3.6, 4.2}}, sGold);
    sketchPolygon(m, a, {{0, -1.1}, {3.6, -1.1}, {3.6, 1.1}, {0, 1.1}}, sLeather);
}

void Capture_(BITMAP* m) {
    rectfill(m, 1, 1, 2, 13, sketchInk(sSteelLight));
    vline(m, 2, 1, 13, sketchInk(sSteelDark));
    rectfill(m, 1, 0, 2, 0, sketchInk(sGold));
    // The inward point at (10, 4) cuts a notch into the cloth's free edge.
    const int iCloth[] = {3, 1, 13, 1, 10, 4, 13, 8, 3, 8};
    polygon(m, 5, iCloth, sketchInk(sRed));
    hline(m, 3, 1, 12, sketchInk(rgbScale(sRed, 1.2)));
    rectfill(m, 3, 6, 9, 8, sketchInk(sRedDark));
}

void Inventory_(BITMAP* m) {
    rectfill(m, 1, 6, 12, 12, sketchInk(sWood));
    rectfill(m, 2, 2, 11, 5, sketchInk(sWoodLight));  // the lid
    hline(m, 1, 6, 12, sketchInk(sWoodDark));
    // Two gold straps at x 3 and 10 run over both the lid and the body.
    for (int x : {3, 10}) rectfill(m, x, 2, x, 12, sketchInk(sGold));
    rectfill(m, 6, 5, 7, 8, sketchInk(sGoldLight));  // the lock
    putpixel(m, 6, 7, sketchInk(sWoodDark));
}

}  // namespace

std::vector<stNamedSketch> menuIcons() {
    return {{"icon_end", TurnEnd_},
            {"icon_wait", Wait_},
            {"icon_attack", Attack_},
            {"icon_capture", Capture_},
            {"icon_inventory", Inventory_}};
}
