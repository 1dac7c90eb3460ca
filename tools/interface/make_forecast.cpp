// Draws the attack-forecast panel "prebattle_01.png" (208 by 192, magenta corners):
// the attacker's name plate and figure column framed in palette 0, the defender's
// in palette 2, so the battle recolours each side to its faction; the labels
// between the columns and every text ground stay dark and plain:
//   make_forecast [output folder]
#include <allegro.h>

#include <cmath>
#include <string>

#include "common/button_picture.h"
#include "common/image_save.h"
#include "common/panel_frame.h"
#include "units/unit_chart.h"

namespace {

constexpr int iWidth = 208;
constexpr int iHeight = 192;

constexpr stRgb sSteelLight{206, 214, 226};
constexpr stRgb sSteel{150, 160, 178};
constexpr stRgb sSteelDark{98, 106, 126};
constexpr stRgb sGilt{238, 200, 86};
constexpr stRgb sLeather{104, 72, 50};

// The game's text objects sit at fixed places over the panel: the names centred
// on x 104 at y 16 and 160, the attacker's figures on x 48 and the defender's on
// x 160 from y 64, five lines of 16 pixels, and their labels on x 104 between
// the two figure columns.
constexpr int iAttackerX = 48, iDefenderX = 160;
// Each figure column's frame reaches this far to either side of its figures: a
// ground of 39 pixels holds "-100%", and 63 pixels between the frames hold the
// widest label of every language.
constexpr int iColumnReach = 24;

void SideFrame_(BITMAP* mPanel, int iLeft, int iTop, int iRight, int iBottom, ePalette eSide) {
    panelFrame(mPanel, iLeft, iTop, iRight, iBottom, 6,
               {sUnitEdge, chartShade(eSide, 5), chartShade(eSide, 3), chartShade(eSide, 1), sUnitEdge,
                sTextGround});
}

void Line_(stPicture& sPicture, int x0, int y0, int x1, int y1, stRgb sColor) {
    const int iSteps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= iSteps; i++) {
        const int x = x0 + (iSteps ? (x1 - x0) * i / iSteps : 0);
        const int y = y0 + (iSteps ? (y1 - y0) * i / iSteps : 0);
        if (sPicture.Inside(x, y)) sPicture.Set(x, y, sColor);
    }
}

// Two swords crossed point up, hilts at the lower corners.
stPicture CrossedSwords_() {
    constexpr int n = 15;
    stPicture sSwords(n, n);
    for (const bool bMirror : {false, true}) {
        auto X = [bMirror](int x) { return bMirror ? n - 1 - x : x; };
        Line_(sSwords, X(4), n - 5, X(n - 1), 0, sSteelLight);
        Line_(sSwords, X(5), n - 5, X(n - 1), 1, sSteel);
        Line_(sSwords, X(1), n - 6, X(5), n - 2, sGilt);
        Line_(sSwords, X(1), n - 2, X(2), n - 3, sLeather);
        sSwords.Set(X(0), n - 1, sGilt);
    }
    return pictureOutlined(sSwords, sUnitEdge);
}

BITMAP* Panel_() {
    BITMAP* mPanel = toolCanvas(iWidth, iHeight, sMaskMagenta);
    panelFrame(mPanel, 0, 0, iWidth - 1, iHeight - 1, 10,
               {sUnitEdge, sSteelLight, sSteel, sSteelDark, sUnitEdge, sTextGround});
    SideFrame_(mPanel, 6, 6, iWidth - 7, 41, ePalette::Red);
    SideFrame_(mPanel, iAttackerX - iColumnReach, 57, iAttackerX + iColumnReach, 150, ePalette::Red);
    SideFrame_(mPanel, iDefenderX - iColumnReach, 57, iDefenderX + iColumnReach, 150, ePalette::Green);
    SideFrame_(mPanel, 6, 152, iWidth - 7, 187, ePalette::Green);
    const stPicture sSwords = CrossedSwords_();
    picturePaint(mPanel, sSwords, 104 - sSwords.iWidth / 2, 49 - sSwords.iHeight / 2);
    return mPanel;
}

}  // namespace

int main(int argc, char** argv) {
    std::string tFolder = argc > 1 ? argv[1] : "game/system/images/gui/";
    if (tFolder.back() != '/') tFolder += '/';
    toolStartAllegro();
    return imageSave(Panel_(), tFolder + "prebattle_01.png", "make_forecast") ? 0 : 1;
}
