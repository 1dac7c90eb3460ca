// The faction table and the emblems, drawn as shapes in a unit square (x to the
// right, y down, both 0 to 1) and sampled at any size.
#include "factions/faction_look.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double fPi = 3.14159265358979323846;

// Edges are inclusive, so adjoining boxes share their border lines.
bool InBox_(double x, double y, double fLeft, double fTop, double fRight, double fBottom) {
    return x >= fLeft && x <= fRight && y >= fTop && y <= fBottom;
}

// The ring includes both its inner and outer radius.
bool InRing_(double x, double y, double fCx, double fCy, double fInner, double fOuter) {
    const double r = std::hypot(x - fCx, y - fCy);
    return r >= fInner && r <= fOuter;
}

// A keep with three merlons, an arrow slit and an arched gate.
bool Tower_(double x, double y) {
    // The gate and slit are tested first so they cut holes through the wall. The gate box meets a
    // disc of radius 0.11 centred on its top edge, which makes the arch. The merlons span
    // 0.12–0.30, 0.41–0.59 and 0.70–0.88, within the ledge's width.
    const bool bGate = InBox_(x, y, 0.39, 0.66, 0.61, 1.0) || std::hypot(x - 0.5, y - 0.66) <= 0.11;
    const bool bSlit = InBox_(x, y, 0.46, 0.40, 0.54, 0.52);
    if (bGate || bSlit) return false;
    const bool bWall = InBox_(x, y, 0.22, 0.32, 0.78, 0.94);
    const bool bLedge = InBox_(x, y, 0.12, 0.24, 0.88, 0.34);
    bool bMerlon = false;
    for (double fLeft : {0.12, 0.41, 0.70}) bMerlon |= InBox_(x, y, fLeft, 0.06, fLeft + 0.18, 0.26);
    return bWall || bLedge || bMerlon;
}

// Ring, stock, shank and the curved arms ending in flukes.
bool Anchor_(double x, double y) {
    const bool bRing = InRing_(x, y, 0.5, 0.13, 0.045, 0.115);
    const bool bShank = std::abs(x - 0.5) <= 0.065 && y >= 0.22 && y <= 0.92;
    const bool bStock = InBox_(x, y, 0.24, 0.30, 0.76, 0.38);
    // The arms are the part of a ring around (0.5, 0.52) that lies below y 0.56.
    const bool bArms = y >= 0.56 && InRing_(x, y, 0.5, 0.52, 0.32, 0.42);
    bool bFluke = false;
    for (double fSide : {-1.0, 1.0}) {
        // A barb pointing up from each arm's end.
        const double fTipX = 0.5 + fSide * 0.40;
        // Each fluke is a triangle rising from y 0.62 to 0.46 at x 0.1 and 0.9. It narrows from a
        // half width of 0.09 to 0.01; at y 0.54 the rise is 0.08 and the half width 0.05.
        const double fRise = 0.62 - y;
        bFluke |= fRise >= 0 && fRise <= 0.16 && std::abs(x - fTipX) <= 0.08 * (1 - fRise / 0.16) + 0.01;
    }
    return bRing || bShank || bStock || bArms || bFluke;
}

// A fir of three tiers on a short trunk.
bool Tree_(double x, double y) {
    const struct {
        double fApex, fBase, fHalfWidth;
    } sTiers[] = {{0.02, 0.36, 0.22}, {0.18, 0.58, 0.33}, {0.36, 0.80, 0.45}};
    for (const auto& t : sTiers) {
        if (y < t.fApex || y > t.fBase) continue;
        // Each tier is a triangle that widens linearly from its apex to fHalfWidth at its base,
        // and the tiers overlap. For the middle tier at y 0.38, the half width is 0.33 · 0.20 /
        // 0.40 = 0.165.
        if (std::abs(x - 0.5) <= t.fHalfWidth * (y - t.fApex) / (t.fBase - t.fApex)) return true;
    }
    return std::abs(x - 0.5) <= 0.08 && y >= 0.78 && y <= 0.98;
}

// A disc with eight tapering rays.
bool Sun_(double x, double y) {
    const double dx = x - 0.5;
    const double dy = y - 0.5;
    const double r = std::hypot(dx, dy);
    // The disc has radius 0.24, a clear gap runs to 0.29, and the rays reach from there to 0.49.
    if (r <= 0.24) return true;
    if (r < 0.29 || r > 0.49) return false;
    const double fStep = fPi / 4;
    // Adding π/8 before rounding to multiples of π/4 centres the eight rays at odd multiples of
    // 22.5°. fOffRay is the angle to the nearest ray centre, and r · sin of it is the distance
    // from that centre line. The half width falls from 0.09 at r 0.29 to 0 at 0.49.
    const double fAngle = std::atan2(dy, dx) + fPi / 8;
    const double fOffRay = fAngle - fStep * std::round(fAngle / fStep);
    const double fHalfWidth = 0.09 * (0.49 - r) / 0.20;
    return std::abs(r * std::sin(fOffRay)) <= fHalfWidth;
}

bool Covers_(eEmblem eEmblem, double x, double y) {
    switch (eEmblem) {
        case eEmblem::Tower:
            return Tower_(x, y);
        case eEmblem::Anchor:
            return Anchor_(x, y);
        case eEmblem::Tree:
            return Tree_(x, y);
        case eEmblem::Sun:
            return Sun_(x, y);
    }
    // Reached only for a value outside the four handled emblems, which then covers nothing.
    return false;
}

}  // namespace

const std::vector<stFaction>& factionList() {
    // Built once on the first call, with the order fixed by this list.
    static const std::vector<stFaction> vFactions = {
        {"crimson", ePalette::Red, eEmblem::Tower, {250, 214, 104}},
        {"azure", ePalette::Blue, eEmblem::Anchor, {240, 244, 250}},
        {"verdant", ePalette::Green, eEmblem::Tree, {238, 230, 176}},
        {"golden", ePalette::Gold, eEmblem::Sun, {168, 44, 22}},
    };
    return vFactions;
}

stRgb factionShade(const stFaction& sFaction, int iShade) {
    // Out-of-range shades are pinned to the nearest end of the chart, so −3 gives shade 0.
    return chartShade(sFaction.eCloth, std::clamp(iShade, 0, iChartShades - 1));
}

Shape emblemShape(eEmblem eEmblem) {
    // The emblem is captured by value, so the returned Shape stays usable after this call.
    return [eEmblem](double x, double y) { return Covers_(eEmblem, x, y); };
}

stGrid<bool> emblemGlyph(eEmblem eEmblem) {
    // Rows are picked by the enum's integer value, so the table's order must follow eEmblem's.
    // Each string is one row, and 'x' marks ink.
    static const char* const tGlyphs[][7] = {
        {"x.x.x.x", "xxxxxxx", ".xxxxx.", ".xx.xx.", ".xxxxx.", ".xx.xx.", ".xx.xx."},
        {"..xxx..", "..x.x..", "...x...", ".xxxxx.", "...x...", "x..x..x", ".xxxxx."},
        {"...x...", "..xxx..", ".xxxxx.", "..xxx..", ".xxxxx.", "xxxxxxx", "...x..."},
        {"...x...", ".x.x.x.", "..xxx..", "xxxxxxx", "..xxx..", ".x.x.x.", "...x..."},
    };
    stGrid<bool> sGlyph(7, 7);
    for (int y = 0; y < 7; y++)
        for (int x = 0; x < 7; x++) sGlyph.Set(x, y, tGlyphs[static_cast<int>(eEmblem)][y][x] == 'x');
    return sGlyph;
}
