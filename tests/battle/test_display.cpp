// The battle screen: path-arrow pieces, hit-point bars, the faction header's text,
// and where units, bars and the cursor square are drawn.
#include <allegro.h>

#include "battle/loop_display.h"
#include "battle/loop_player.h"
#include "gui/gui_main.h"
#include "support/battle_fixture.h"
#include "system/sys_input.h"

namespace {

using Path = std::vector<sPath>;

Path Cells(std::initializer_list<std::pair<int, int>> cells) {
    Path p;
    for (const auto& c : cells) p.push_back({c.first, c.second, 0});
    return p;
}

struct stArrowCase {
    const char* tName;
    Path vPath;
    std::vector<int> iPieces;
};

TEST(ArrowPieces, TailsHeadsStraightsAndCorners) {
    const stArrowCase cases[] = {
        {"east", Cells({{5, 5}, {6, 5}, {7, 5}}), {13, 6, 3}},
        {"west", Cells({{5, 5}, {4, 5}, {3, 5}}), {11, 6, 1}},
        {"north", Cells({{5, 5}, {5, 4}, {5, 3}}), {12, 5, 2}},
        {"south", Cells({{5, 5}, {5, 6}, {5, 7}}), {14, 5, 4}},
        {"east then north", Cells({{5, 5}, {6, 5}, {6, 4}}), {13, 7, 2}},
        {"north then east", Cells({{5, 5}, {5, 4}, {6, 4}}), {12, 9, 3}},
        {"west then south", Cells({{5, 5}, {4, 5}, {4, 6}}), {11, 9, 4}},
        {"south then west", Cells({{5, 5}, {5, 6}, {4, 6}}), {14, 7, 1}},
        {"east then south", Cells({{5, 5}, {6, 5}, {6, 6}}), {13, 10, 4}},
        {"north then west", Cells({{5, 5}, {5, 4}, {4, 4}}), {12, 10, 1}},
        {"west then north", Cells({{5, 5}, {4, 5}, {4, 4}}), {11, 8, 2}},
        {"south then east", Cells({{5, 5}, {5, 6}, {6, 6}}), {14, 8, 3}},
        {"two steps", Cells({{2, 2}, {2, 3}}), {14, 4}},
        {"steps that do not touch", Cells({{2, 2}, {4, 2}, {4, 5}}), {0, 0, 0}},
    };
    for (const stArrowCase& c : cases) {
        std::vector<int> iGot;
        for (int k = 0; k < static_cast<int>(c.vPath.size()); k++)
            iGot.push_back(displayArrowPiece(c.vPath, k));
        EXPECT_EQ(iGot, c.iPieces) << c.tName;
    }
}

TEST(HitPointBar, TwentyPixelsAtFullAndRoundedDownBelow) {
    const struct {
        int iBar, iMax, iLength;
    } cases[] = {{20, 20, 20}, {7, 7, 20}, {19, 20, 19}, {1, 20, 1}, {1, 21, 0}, {0, 20, 0},
                 {-3, 20, 0}, {10, 0, 0}, {INT_MAX - 1, INT_MAX, 19}};
    for (const auto& c : cases)
        EXPECT_EQ(displayBarLength(c.iBar, c.iMax), c.iLength) << c.iBar << "/" << c.iMax;
}

class BattleScreenTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        loop.iFaction = 1;
        loop.bHeaderOn = true;
        // A bar image: an 8 by 24 frame at the left, a fill column at x 8 to 15.
        loop.mHP = create_bitmap(16, 24);
        clear_to_color(loop.mHP, makecol(255, 0, 255));
        rectfill(loop.mHP, 0, 0, 7, 0, iFrame);
        rectfill(loop.mHP, 8, 0, 15, 23, iFill);
        mouse_x = 600;
        mouse_y = 470;
    }
    void TearDown() override {
        destroy_bitmap(loop.mHP);
        loop.mHP = nullptr;
        BattleTest::TearDown();
    }
    // How many rows of the bar's fill column are drawn at screen x.
    int FillRows(int x) {
        int n = 0;
        for (int y = 0; y < 480; y++) n += getpixel(mBuffer, x, y) == iFill;
        return n;
    }
    const int iFrame = makecol(1, 2, 3);
    const int iFill = makecol(200, 10, 10);
};

TEST_F(BattleScreenTest, BarsAreDrawnAtTheUnitsPixelPositionLessTheCamera) {
    CUnit& u = Place(0, 1, 6, 4);
    u.iHPBar = 10;
    u.iX += 5;  // walking between cells
    loop.iOffsetX = 2;
    loop.iOffsetY = 1;
    loop.iOffsetXX = -8;
    clear_to_color(mBuffer, 0);
    loop.Display_();
    // The unit step ran first: the bar moved one point towards the hit points.
    EXPECT_EQ(u.iHPBar, 11);
    const int sx = 6 * 32 + 5 - 2 * 32 - 8, sy = 4 * 32 - 32;
    EXPECT_EQ(getpixel(mBuffer, sx + 24, sy - 2), iFrame);
    EXPECT_EQ(FillRows(sx + 24), 11 * 20 / 20);
    EXPECT_EQ(getpixel(mBuffer, sx + 24, sy + 19), iFill) << "the fill grows from a fixed bottom";
    EXPECT_NE(getpixel(mBuffer, sx + 24, sy + 20), iFill);
}

TEST_F(BattleScreenTest, TheCursorSquareHidesUnderAMenuAndTheBanner) {
    loop.iXPos = 320;
    loop.iYPos = 320;
    const struct {
        bool bMenu;
        int iFade;
        bool bSquare;
    } cases[] = {{false, 0, true}, {true, 0, false}, {false, 40, false}};
    for (const auto& c : cases) {
        player.bMenu = c.bMenu;
        loop.iFade = c.iFade;
        clear_to_color(mBuffer, 0);
        loop.Display_();
        // White at the resting translucency over black.
        EXPECT_EQ(getpixel(mBuffer, 336, 336) == makecol(127, 127, 127), c.bSquare)
            << c.bMenu << " " << c.iFade;
    }
    player.bMenu = false;
}

TEST_F(BattleScreenTest, TheHeaderCountsFlagsOnlyForAFactionThatHeldThem) {
    faction[1].iUnits = 3;
    faction[1].iFlags = -1;
    EXPECT_EQ(displayHeaderText(1), "Red/n <gold>0/n <units>3");
    faction[1].iFlags = 0;
    EXPECT_EQ(displayHeaderText(1), "Red/n <gold>0/n <units>3/n <flags>0");
}

}  // namespace
