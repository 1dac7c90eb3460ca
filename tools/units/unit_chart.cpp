// The chart's colours and its image. Every colour differs from the others also in
// 5-6-5 colour, so recolouring works the same when the game runs in 16 bits.
#include "units/unit_chart.h"

#include <allegro.h>

namespace {

// Indexed [palette][shade]: rows follow the order of ePalette, so row 0 is Red, and each row runs
// from darkest to lightest.
const stRgb sChart[iChartPalettes][iChartShades] = {
    {{58, 10, 18}, {94, 16, 26}, {134, 26, 34}, {174, 38, 42}, {208, 62, 54}, {232, 106, 90}, {248, 162, 144}},
    {{14, 22, 66}, {22, 40, 106}, {30, 62, 148}, {44, 92, 190}, {70, 128, 222}, {112, 168, 242}, {170, 208, 252}},
    {{12, 46, 20}, {20, 74, 30}, {32, 106, 42}, {48, 140, 54}, {78, 172, 72}, {122, 202, 106}, {178, 230, 156}},
    {{66, 42, 8}, {106, 72, 12}, {150, 106, 18}, {194, 144, 28}, {226, 182, 44}, {244, 210, 94}, {252, 236, 162}},
    {{40, 16, 62}, {66, 26, 100}, {94, 40, 138}, {124, 58, 174}, {156, 86, 206}, {188, 130, 228}, {222, 182, 246}},
    {{8, 46, 50}, {12, 76, 80}, {18, 108, 110}, {28, 140, 140}, {52, 172, 168}, {100, 204, 196}, {166, 232, 224}},
    {{74, 30, 6}, {118, 50, 10}, {164, 74, 16}, {206, 100, 24}, {236, 132, 40}, {248, 168, 86}, {254, 206, 150}},
    {{98, 102, 110}, {126, 130, 138}, {154, 158, 166}, {182, 186, 192}, {208, 210, 216}, {230, 232, 236},
     {250, 250, 252}},
    {{16, 16, 20}, {28, 28, 34}, {40, 40, 48}, {54, 54, 64}, {70, 70, 82}, {88, 88, 100}, {108, 108, 122}},
    {{72, 12, 50}, {112, 20, 76}, {152, 34, 104}, {192, 54, 134}, {222, 88, 164}, {240, 134, 194}, {252, 188, 226}},
};

}  // namespace

// Exact match on all three channels, so a colour one step off in any channel counts as not held by
// chartHolds.
bool rgbEqual(stRgb a, stRgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// No range check: the enum's value is the row and iShade must lie in 0..6; Blue, shade 3 reads row
// 1, column 3, {44, 92, 190}.
stRgb chartShade(ePalette eWhich, int iShade) { return sChart[static_cast<int>(eWhich)][iShade]; }

bool chartHolds(stRgb sColor) {
    for (const auto& sPalette : sChart)
        for (const stRgb& sShade : sPalette)
            if (rgbEqual(sShade, sColor)) return true;
    return false;
}

BITMAP* chartDraw() {
    // The swatches tile the whole 40 by 28 canvas, so none of the sInkEdge fill shows in the
    // finished chart.
    BITMAP* mChart = toolCanvas(iChartPalettes * iChartSwatch, iChartShades * iChartSwatch, sInkEdge);
    for (int p = 0; p < iChartPalettes; p++) {
        for (int s = 0; s < iChartShades; s++) {
            const stRgb c = sChart[p][s];
            // rectfill takes inclusive corners, hence the minus one: palette 2, shade 1 fills x
            // 8..11, y 4..7.
            rectfill(mChart, p * iChartSwatch, s * iChartSwatch, (p + 1) * iChartSwatch - 1,
                     (s + 1) * iChartSwatch - 1, makecol24(c.r, c.g, c.b));
        }
    }
    // Returns the new bitmap to the caller; make_chart hands it straight to imageSave.
    return mChart;
}
