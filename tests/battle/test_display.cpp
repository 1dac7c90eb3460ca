// The battle screen: path-arrow pieces, hit-point bars, the faction header's text,
// and where units, bars and the cursor square are drawn.
#include <allegro.h>

#include "battle/loop_display.h"
#include "battle/loop_player.h"
#include "gui/gui_main.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "system/sys_color.h"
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
    screenLost();  // the screen no longer shows what the buffer held
    loop.Display_();
    // The unit step ran first: the bar moved one point towards the hit points.
    EXPECT_EQ(u.iHPBar, 11);
    const int sx = 6 * 32 + 5 - 2 * 32 - 8, sy = 4 * 32 - 32;
    EXPECT_EQ(getpixel(mBuffer, sx + 24, sy - 2), iFrame);
    EXPECT_EQ(FillRows(sx + 24), 11 * 20 / 20);
    EXPECT_EQ(getpixel(mBuffer, sx + 24, sy + 19), iFill) << "the fill grows from a fixed bottom";
    EXPECT_NE(getpixel(mBuffer, sx + 24, sy + 20), iFill);
}

// Here no tile set is loaded: no terrain is drawn anywhere, as on blank cells.
TEST_F(BattleScreenTest, WhereNoTerrainIsDrawnTheScreenIsBlack) {
    loop.iXPos = loop.iYPos = 0;
    clear_to_color(mBuffer, makecol(200, 100, 50));  // what the screen before left
    screenLost();
    loop.Display_();
    EXPECT_EQ(getpixel(mBuffer, 400, 300), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(mBuffer, 639, 479), makecol(0, 0, 0));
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
        screenLost();  // the screen no longer shows what the buffer held
        loop.Display_();
        // White at the resting translucency over black, over the 32 by 32 cell alone.
        const auto Lit = [](int x, int y) { return getpixel(mBuffer, x, y) == makecol(127, 127, 127); };
        EXPECT_EQ(Lit(336, 336), c.bSquare) << c.bMenu << " " << c.iFade;
        EXPECT_EQ(Lit(320, 320) && Lit(351, 351), c.bSquare);
        EXPECT_FALSE(Lit(319, 336) || Lit(352, 336) || Lit(336, 319) || Lit(336, 352));
    }
    player.bMenu = false;
}

// Synthetic pictures with one marked pixel each, to see where each is drawn.
class BattleScreenPlacesTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The sheet: the cell's corner of frame f of row 0 at (32 + 96 f + 32, 32 + 48),
        // and the frame's right and bottom edges, which reach into the next cells.
        mSheet = Picture(416, 128);
        for (int f = 0; f < 4; f++) {
            putpixel(mSheet, 96 * f + 64, 80, iFrames[f]);
            putpixel(mSheet, 96 * f + 127, 88, iFrames[f]);
            putpixel(mSheet, 96 * f + 72, 127, iFrames[f]);
        }
        // In place of the placeholders the factions start with.
        Replace(faction[1].mIcon, Picture(4, 4, iMarker));
        Replace(faction[2].mBanner, Picture(96, 96));
        putpixel(faction[2].mBanner, 32, 48, iFlag);
        Replace(faction[1].mHeader, Picture(176, 184, iHeaderColor));
        Replace(faction[1].mLeaderFull, Picture(8, 8, iLeader));
        Replace(loop.mArrows, Picture(480, 32));
        for (int j = 0; j < 15; j++) rectfill(loop.mArrows, 32 * j, 0, 32 * j + 31, 31, makecol(100, 3 * j, 7));
        for (int p = 0; p < 10; p++)
            for (int k = 0; k < 7; k++) giColorChart[p][k] = makecol(10 + 20 * p, 5 + 30 * k, 200);
        loop.iOffsetX = 1;
        loop.iOffsetY = 2;
    }
    void TearDown() override {
        for (BITMAP** m : {&mSheet, &faction[1].mIcon, &faction[2].mBanner, &faction[1].mHeader,
                           &faction[1].mLeaderFull, &loop.mArrows}) {
            destroy_bitmap(*m);
            *m = nullptr;
        }
        unit[0].mImage = nullptr;  // the sheet is freed above
        BattleScreenTest::TearDown();
    }
    static void Replace(BITMAP*& m, BITMAP* mNew) {
        if (m) destroy_bitmap(m);
        m = mNew;
    }
    static BITMAP* Picture(int w, int h, int iFill = -1) {
        BITMAP* m = create_bitmap(w, h);
        clear_to_color(m, iFill == -1 ? makecol(255, 0, 255) : iFill);
        return m;
    }
    void Draw() {
        clear_to_color(mBuffer, 0);
        screenLost();  // the screen no longer shows what the buffer held
        loop.Display_();
    }
    static int Count(int iColor) {
        int n = 0;
        for (int y = 0; y < mBuffer->h; y++)
            for (int x = 0; x < mBuffer->w; x++) n += getpixel(mBuffer, x, y) == iColor;
        return n;
    }
    BITMAP* mSheet = nullptr;
    const int iFrames[4] = {makecol(1, 1, 90), makecol(2, 2, 90), makecol(3, 3, 90), makecol(4, 4, 90)};
    const int iMarker = makecol(9, 200, 9), iFlag = makecol(30, 30, 200);
    const int iHeaderColor = makecol(77, 66, 55), iLeader = makecol(5, 150, 150);
};

TEST_F(BattleScreenPlacesTest, UnitsMarkersFlagsAndArrowsGoWhereTheirCellsAre) {
    mouse_x = 100;  // the header goes to the right, away from the cells looked at
    CUnit& u = Place(0, 1, 5, 6);
    u.mImage = mSheet;
    map.iFlag[3][4] = 2;
    giUnitBob[0] = 2;
    giUnitBob[1] = 0;
    const int sx = (5 - 1) * 32, sy = (6 - 2) * 32;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, sx, sy), iFrames[2]) << "the shared sprite frame";
    EXPECT_EQ(getpixel(mBuffer, sx + 20, sy + 20), iMarker);
    EXPECT_EQ(getpixel(mBuffer, sx + 19, sy + 19), 0);
    EXPECT_EQ(getpixel(mBuffer, (3 - 1) * 32, (4 - 2) * 32), iFlag);
    EXPECT_EQ(Count(iFlag), 1) << "the flag is drawn at its cell and nowhere else";
    rank[1].bNoAnim = true;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, sx, sy), iFrames[0]) << "a class without animation stays on frame 0";
    rank[1].bNoAnim = false;
    // Planned paths: a tail, a straight piece and a head at the path's cells; one
    // step is a tail and a head.
    const struct {
        std::vector<sPath> vPath;
        std::vector<std::pair<int, int>> iPieceAt;  // cell column, piece
    } paths[] = {{{{5, 6, 0}, {6, 6, 1}, {7, 6, 2}}, {{5, 13}, {6, 6}, {7, 3}}},
                 {{{5, 6, 0}, {6, 6, 1}}, {{5, 13}, {6, 3}}}};
    for (const auto& p : paths) {
        u.vPath = p.vPath;
        Draw();
        for (const auto& a : p.iPieceAt)
            EXPECT_EQ(getpixel(mBuffer, a.first * 32 - 32 + 16, sy + 2), makecol(100, 3 * a.second, 7))
                << a.first << " of " << p.vPath.size();
    }
    u.vPath = {{5, 6, 0}, {6, 6, 1}, {7, 6, 2}};
    // No arrows while any unit walks.
    Place(1, 2, 10, 10).bMoving = true;
    unit[1].vPath = {{10, 10, 0}, {11, 10, 1}};
    Draw();
    EXPECT_NE(getpixel(mBuffer, (7 - 1) * 32 + 16, sy + 2), makecol(100, 3 * 6, 7));
}

TEST_F(BattleScreenPlacesTest, UnitsOnTheViewsEdgesAndOnTheCellsAStepScrollsInAreDrawn) {
    mouse_x = 100;  // the header to the right, above the cells looked at
    loop.iXPos = loop.iYPos = 300;
    const struct {
        int x, y;                  // the unit's cell; the view starts at (1, 2)
        int iOffsetXX, iOffsetYY;  // a scroll step running
        int sx, sy;                // where its cell's corner is drawn
    } cases[] = {{1, 2, 0, 0, 0, 0},
                 {20, 16, 0, 0, 608, 448},
                 {21, 10, -8, 0, 632, 256},
                 {5, 17, 0, -8, 128, 472}};
    for (const auto& c : cases) {
        unitClear();
        CUnit& u = Place(0, 1, c.x, c.y);
        u.mImage = mSheet;
        loop.iOffsetXX = c.iOffsetXX;
        loop.iOffsetYY = c.iOffsetYY;
        giUnitBob[0] = 1;
        giUnitBob[1] = 0;  // the clock does not move on in this frame
        Draw();
        EXPECT_EQ(getpixel(mBuffer, c.sx, c.sy), iFrames[1]) << c.x << "," << c.y;
    }
    // A unit in the column left of the view, or in the row above it, reaches into
    // the view with its frame.
    loop.iOffsetXX = loop.iOffsetYY = 0;
    const struct {
        int x, y;    // the unit's cell
        int px, py;  // a pixel of its frame in the view
    } reaching[] = {{0, 5, 31, 104}, {4, 1, 104, 15}};
    for (const auto& r : reaching) {
        unitClear();
        Place(0, 1, r.x, r.y).mImage = mSheet;
        Draw();
        EXPECT_EQ(getpixel(mBuffer, r.px, r.py), iFrames[1]) << r.x << "," << r.y;
    }
}

TEST_F(BattleScreenPlacesTest, TheBannersLinesAndTheHeadersNameStandCentredInTheirRows) {
    faction[1].iUnits = 3;
    faction[1].iFlags = 2;
    loop.iFade = 200;
    Draw();
    const struct {
        int y;
        const char* tText;  // nullptr: only that a line is there
    } banner[] = {{224, "Red <phase>"}, {260, "3 <left>"}, {280, nullptr}};
    for (const auto& b : banner) {
        const stGlyphLine l = testGlyphLine(b.y);
        ASSERT_NE(l.iLeft, -1) << b.y;
        EXPECT_EQ(l.iLeft + l.iRight + 1, 640) << "centred on x 320 at y " << b.y;
        if (b.tText) {
            EXPECT_EQ(l.tText, b.tText);
        }
        EXPECT_EQ(testGlyphLine(b.y - 1).iLeft, -1) << "the line starts on row " << b.y;
    }
    loop.iFade = 0;
    for (const int x : {600, 100}) {
        mouse_x = x;
        Draw();
        const int iCentre = loop.iHeader + 88;
        const stGlyphLine l = testGlyphLine(112);
        EXPECT_EQ(l.tText, "Red") << x;
        EXPECT_EQ(l.iLeft + l.iRight + 1, 2 * iCentre) << x;
        EXPECT_EQ(testGlyphLine(111).iLeft, -1) << x;
    }
}

TEST_F(BattleScreenPlacesTest, TheHeaderOrTheBannerButNeverBoth) {
    mouse_x = 300;  // where the header keeps its side
    loop.iHeader = 464;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 464, 0), iHeaderColor);
    EXPECT_EQ(getpixel(mBuffer, 463, 0), 0);
    loop.bHeaderOn = false;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 464, 0), 0) << "an information panel hides the header";
    loop.bHeaderOn = true;
    // The banner at level 60: its band at translucency 90 in shade 2 of the palette,
    // the leader at x 1125 - 15 * 60.
    faction[1].iColor = 4;
    loop.iFade = 60;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 464, 0), 0);
    BITMAP* mBand = Picture(1, 1, 0);
    set_trans_blender(0, 0, 0, 90);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    putpixel(mBand, 0, 0, giColorChart[4][2]);
    solid_mode();
    set_trans_blender(0, 0, 0, 127);
    EXPECT_EQ(getpixel(mBuffer, 630, 150), getpixel(mBand, 0, 0));
    EXPECT_EQ(getpixel(mBuffer, 630, 330), getpixel(mBand, 0, 0));
    EXPECT_EQ(getpixel(mBuffer, 630, 149), 0);
    EXPECT_EQ(getpixel(mBuffer, 630, 331), 0);
    EXPECT_EQ(getpixel(mBuffer, 225, 0), iLeader);
    EXPECT_EQ(getpixel(mBuffer, 224, 0), 0);
    destroy_bitmap(mBand);
    // The translucency is left at its resting level.
    BITMAP* mProbe = Picture(1, 1, 0);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    putpixel(mProbe, 0, 0, makecol(254, 254, 254));
    solid_mode();
    EXPECT_EQ(getpixel(mProbe, 0, 0), makecol(127, 127, 127));
    destroy_bitmap(mProbe);
    // From level 75 on the leader stands at the left edge.
    loop.iFade = 200;
    Draw();
    EXPECT_EQ(getpixel(mBuffer, 0, 0), iLeader);
}

TEST_F(BattleScreenTest, TheHeaderCountsFlagsOnlyForAFactionThatHeldThem) {
    faction[1].iUnits = 3;
    faction[1].iFlags = -1;
    EXPECT_EQ(displayHeaderText(1), "Red/n <gold>0/n <units>3");
    faction[1].iFlags = 0;
    EXPECT_EQ(displayHeaderText(1), "Red/n <gold>0/n <units>3/n <flags>0");
}

TEST_F(BattleScreenTest, TheBannerCountsOneAndManyEachInItsOwnWords) {
    const struct {
        int iCount;
        const char* tUnits;
        const char* tFlags;
    } cases[] = {{0, "0 <left>", "0 <flagsleft>"},
                 {1, "1 <unitleft>", "1 <flagleft>"},
                 {2, "2 <left>", "2 <flagsleft>"},
                 {21, "21 <left>", "21 <flagsleft>"}};
    for (const auto& c : cases) {
        EXPECT_EQ(displayCount(c.iCount, "left", "unitleft"), c.tUnits);
        EXPECT_EQ(displayCount(c.iCount, "flagsleft", "flagleft"), c.tFlags);
    }
    EXPECT_EQ(displayCount(1, "flagsleft", "no_such_handle"), "1 <flagsleft>")
        << "a language file without the text for one";
}

}  // namespace
