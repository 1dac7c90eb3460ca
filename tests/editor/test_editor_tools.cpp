// The map editor's loop driven as a player would: the four tools, the value keys,
// the picker, the status texts and their dodging, scrolling and the view's bounds.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_fixture.h"
#include "system/sys_input.h"

namespace {

constexpr int kPaint = -1;  // a step of a case: paint the case's cell

struct stLayers {
    int t0, k0, t1, k1;  // terrain and variant of layers 0 and 1
};

void ExpectLayers(int x, int y, const stLayers& e) {
    EXPECT_EQ(map.iTerrain[0][x][y], e.t0);
    EXPECT_EQ(map.iTile[0][x][y], e.k0);
    EXPECT_EQ(map.iTerrain[1][x][y], e.t1);
    EXPECT_EQ(map.iTile[1][x][y], e.k1);
}

// Tile set "001" of rule set "classic", clear but for the given pieces, each
// filled with one colour: the Plains piece (variant 0) plain grey, and more.
struct stPiece {
    int x, y, w, h, iColor;
};
int PlainsGrey() { return makecol(200, 200, 200); }  // after the colour shifts are set
void WriteTileSet(std::vector<stPiece> vPieces) {
    vPieces.push_back({32, 48, 32, 48, PlainsGrey()});
    BITMAP* mTiles = create_bitmap(640, 192);
    clear_to_color(mTiles, makecol(255, 0, 255));
    for (const stPiece& p : vPieces) rectfill(mTiles, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1, p.iColor);
    std::filesystem::create_directories("shared/rulesets/classic/images/tilesets");
    save_bmp("shared/rulesets/classic/images/tilesets/001.bmp", mTiles, nullptr);
    destroy_bitmap(mTiles);
}

// The number at the end of a status text such as "Column 12".
int Number(const std::string& tText) { return std::stoi(tText.substr(tText.rfind(' ') + 1)); }

TEST_F(EditorTest, TheTerrainToolPaintsOverlaysOverTheirBaseAndVariantsOnlyByHand) {
    struct stCase {
        const char* tName;
        std::vector<int> iSteps;  // keys tapped, and kPaint
        stLayers sExpected;
    };
    const std::vector<int> iTwentyUp(20, KEY_STOP);
    std::vector<int> iToTheLast = {KEY_EQUALS, KEY_EQUALS, KEY_EQUALS, KEY_EQUALS, kPaint};
    std::vector<int> iVariantsUp = {KEY_EQUALS};
    iVariantsUp.insert(iVariantsUp.end(), iTwentyUp.begin(), iTwentyUp.end());
    iVariantsUp.push_back(kPaint);
    const stCase sCases[] = {
        {"an overlay over its base, with its variant",
         {KEY_EQUALS, KEY_STOP, KEY_STOP, KEY_STOP, kPaint}, {1, 0, 2, 3}},
        {"the keypad's keys", {KEY_PLUS_PAD, KEY_ASTERISK, kPaint}, {1, 0, 2, 1}},
        {"a terrain without a base empties the overlay",
         {KEY_EQUALS, kPaint, KEY_EQUALS, kPaint}, {3, 0, 0, 0}},
        {"the blank terrain names no base", {KEY_MINUS, kPaint}, {0, 0, 0, 0}},
        {"down stops at blank", {KEY_MINUS_PAD, KEY_MINUS, KEY_MINUS, kPaint}, {0, 0, 0, 0}},
        {"up stops at the last terrain", iToTheLast, {3, 0, 0, 0}},
        {"a smoothed terrain takes no variant", {KEY_STOP, KEY_STOP, kPaint}, {1, 0, 0, 0}},
        {"a variant is dropped on leaving the manual terrain",
         {KEY_EQUALS, KEY_STOP, KEY_EQUALS, kPaint}, {3, 0, 0, 0}},
        {"variants stop at 18", iVariantsUp, {1, 0, 2, 18}},
        {"and at 0", {KEY_EQUALS, KEY_STOP, KEY_COMMA, KEY_SLASH_PAD, kPaint}, {1, 0, 2, 0}},
    };
    for (const stCase& c : sCases) {
        SCOPED_TRACE(c.tName);
        CInputScript s;
        for (int iStep : c.iSteps) iStep == kPaint ? s.Paint(At(5), At(6)) : s.Tap(iStep);
        Quit(s);
        editMap();
        ExpectLayers(5, 6, c.sExpected);
    }
}

TEST_F(EditorTest, ThePickerTakesTheTopmostOfTheFirstThreeLayers) {
    CInputScript s;
    s.Then([] {
        map.iTerrain[1][3][3] = 2;  // Forest, variant 4, over Plains
        map.iTile[1][3][3] = 4;
        map.iTerrain[3][3][3] = 3;  // the fourth layer is never picked
        for (int l = 0; l < 3; l++) map.iTerrain[l][4][3] = 0;
        map.iTile[0][4][3] = 5;
        map.iTerrain[1][6][3] = 2;
        map.iTerrain[2][6][3] = 3;  // Fort over Forest: the top one counts
        map.iTile[2][6][3] = 6;     // and its variant does not, Fort is not manual
    });
    s.Paint(At(3), At(3), 2).Then([] { EXPECT_EQ(Text(1), "Forest"); });
    s.Paint(At(8), At(8));
    s.Paint(At(4), At(3), 2).Then([] { EXPECT_EQ(Text(1), "Blank"); });
    s.Paint(At(9), At(8));
    s.Paint(At(6), At(3), 2).Paint(At(10), At(8));
    Quit(s);
    editMap();
    ExpectLayers(8, 8, {1, 0, 2, 4});
    ExpectLayers(9, 8, {0, 0, 0, 0});
    ExpectLayers(10, 8, {3, 0, 0, 0});
}

TEST_F(EditorTest, TheUnitToolPlacesAndReplacesUpToAHundredUnits) {
    const std::string tSurplus = "Free slots: ";
    CInputScript s;
    s.Tap(KEY_U).Wait(1).Then([&] {
        EXPECT_EQ(Cursor(), iCursorWidth[giToolUnit]);
        EXPECT_EQ(Text(1), "Soldier");
        EXPECT_EQ(Text(5), tSurplus + "100");
    });
    s.Paint(At(2), At(2)).Then([&] {
        EXPECT_EQ(map.iGeneric[2][2], 1);
        EXPECT_EQ(map.iFaction[2][2], 1);
        EXPECT_EQ(Text(5), tSurplus + "99");
    });
    // A second class and faction over the same cell: replaced, not counted again.
    s.Tap(KEY_EQUALS).Tap(KEY_STOP).Paint(At(2), At(2)).Then([&] {
        EXPECT_EQ(map.iGeneric[2][2], 2);
        EXPECT_EQ(map.iFaction[2][2], 2);
        EXPECT_EQ(Text(1), "Archer");
        EXPECT_EQ(Text(5), tSurplus + "99");
    });
    // A stroke over 108 cells stops placing once the map holds 100 units.
    std::vector<std::pair<int, int>> vStroke;
    for (int r = 3; r <= 8; r++)
        for (int c = 1; c <= 18; c++) vStroke.push_back({At(r % 2 ? c : 19 - c), At(r)});
    s.Drag(vStroke).Wait(1).Then([&] {
        EXPECT_EQ(giTotalUnits, 100);
        EXPECT_EQ(Text(5), tSurplus + "0");
        // The 99th cell of the stroke (row 8 runs right to left) holds the 100th unit.
        EXPECT_EQ(map.iGeneric[10][8], 2);
        EXPECT_EQ(map.iGeneric[9][8], 0);
    });
    // At the limit not even a replacement; one erased makes room for one.
    s.Tap(KEY_MINUS).Paint(At(2), At(2)).Then([] { EXPECT_EQ(map.iGeneric[2][2], 2); });
    s.Tap(KEY_E).Paint(At(2), At(2)).Then([] {
        EXPECT_EQ(Cursor(), iCursorWidth[giToolEraser]);
        EXPECT_EQ(map.iGeneric[2][2], 0);
        EXPECT_EQ(giTotalUnits, 99);
    });
    s.Tap(KEY_U).Paint(At(2), At(2)).Paint(At(2), At(12)).Then([] {
        EXPECT_EQ(map.iGeneric[2][2], 1);
        EXPECT_EQ(map.iFaction[2][2], 2);
        EXPECT_EQ(map.iGeneric[2][12], 0);
        EXPECT_EQ(giTotalUnits, 100);
    });
    // The right button picks a unit up, or takes the eraser over an empty cell.
    s.Paint(At(1), At(3), 2).Then([] { EXPECT_EQ(Text(1), "Archer"); });
    s.Paint(At(2), At(12), 2).Then([] {
        EXPECT_EQ(Cursor(), iCursorWidth[giToolEraser]);
        EXPECT_EQ(Text(0), "Eraser");
        EXPECT_EQ(Text(5), "");
    });
    Quit(s);
    editMap();
    EXPECT_EQ(Cursor(), iPointerWidth);
}

TEST_F(EditorTest, TheEraserTakesOnlyUnitsAndTheFlagToolPlantsAndRemovesFlags) {
    CInputScript s;
    s.Tap(KEY_F).Wait(1).Then([] {
        EXPECT_EQ(Cursor(), iCursorWidth[giToolFlag]);
        EXPECT_EQ(Text(0), "Placing");
        EXPECT_EQ(Text(1), "");
    });
    s.Tap(KEY_STOP).Tap(KEY_STOP).Paint(At(4), At(4));  // two factions only: Blue
    s.Tap(KEY_COMMA).Paint(At(5), At(4));
    s.Tap(KEY_U).Paint(At(4), At(4));
    s.Tap(KEY_E).Paint(At(4), At(4)).Paint(At(5), At(4)).Then([] {
        EXPECT_EQ(map.iGeneric[4][4], 0);
        EXPECT_EQ(map.iFaction[4][4], 1);
        EXPECT_EQ(map.iFlag[4][4], 2);
        EXPECT_EQ(map.iTerrain[0][4][4], 1);
        EXPECT_EQ(giTotalUnits, 0);
    });
    s.Tap(KEY_F).Paint(At(5), At(4), 2);
    Quit(s);
    editMap();
    EXPECT_EQ(map.iFlag[4][4], 2);
    EXPECT_EQ(map.iFlag[5][4], -1);
}

TEST_F(EditorTest, ToolsActOnTheMapsCellsOnly) {
    // A hand-made map narrower and lower than the screen shows cells beyond its size.
    CInputScript s;
    s.Then([] {
        map.iSizeX = 15;
        map.iSizeY = 10;
    });
    s.Tap(KEY_U).Paint(At(0), At(0)).Paint(At(14), At(9)).Paint(At(15), At(3)).Paint(At(3), At(10));
    Quit(s);
    editMap();
    EXPECT_EQ(map.iGeneric[0][0], 1);
    EXPECT_EQ(map.iGeneric[14][9], 1);
    EXPECT_EQ(map.iGeneric[15][3], 0);
    EXPECT_EQ(map.iGeneric[3][10], 0);
    EXPECT_EQ(giTotalUnits, 2);
}

TEST_F(EditorTest, EveryStartIsANewMapWithTheFirstOfEverything) {
    {
        CInputScript s;
        s.Tap(KEY_EQUALS).Tap(KEY_STOP).Tap(KEY_U).Tap(KEY_EQUALS).Tap(KEY_STOP);
        s.Paint(At(5), At(5)).Tap(KEY_E);
        Quit(s);
        editMap();
    }
    CInputScript s;
    s.Wait(1).Then([] {
        EXPECT_EQ(Cursor(), iCursorWidth[giToolTerrain]);
        EXPECT_EQ(Text(1), "Plains");
        EXPECT_EQ(map.iGeneric[5][5], 0);
        EXPECT_EQ(giTotalUnits, 0);
    });
    s.Tap(KEY_U).Wait(1).Then([] { EXPECT_EQ(Text(1), "Soldier"); });
    s.Paint(At(5), At(5));
    Quit(s);
    editMap();
    EXPECT_EQ(map.iFaction[5][5], 1);
}

TEST_F(EditorTest, StatusTextsCountFromOneAndStepOutOfTheMousesWay) {
    // The zones, screen cells inclusive: columns 0 to 6 of rows 0 to 5 send the texts
    // right; from column 12 in rows 0 to 5 back left; columns 0 to 6 from row 9 down
    // send them right and the panel up. Each step just outside a zone follows a
    // step that put the display where that zone would not.
    struct stStep {
        int iCellX, iCellY;
        int iTextsX;    // pixel column of the hint, column, row and surplus texts
        int iPanelRow;  // the panel's row in units of 16 pixels
    };
    const stStep sSteps[] = {
        {10, 7, 16, 25},  // where the editor opens them, the mouse in no zone
        {7, 5, 16, 25},   {6, 6, 16, 25},  {6, 5, 480, 25},  // the first zone's corner
        {11, 5, 480, 25}, {12, 6, 480, 25}, {12, 5, 16, 25},  // the second's
        {0, 0, 480, 25},  {12, 0, 16, 25},  {6, 8, 16, 25},  {7, 9, 16, 25},
        {6, 9, 480, 1},   {19, 5, 16, 25},  {0, 14, 480, 1},  // the third's, the far edges
        {10, 7, 480, 1},  {15, 2, 16, 25},  {3, 12, 480, 1},  // no zone: they stay
    };
    // Text id, its row in units of 16 pixels (the panel's texts: below the panel's top).
    const struct {
        int iId, iRow, iFont, iAlign;
    } sTexts[] = {{4, 1, 4, 0}, {2, 3, 4, 0}, {3, 4, 4, 0}, {5, 6, 4, 0}, {0, 1, 2, 1}, {1, 2, 2, 1}};
    CInputScript s;
    mouse_x = At(10);  // from the first frame on
    mouse_y = At(7);
    s.Move(mouse_x, mouse_y).Tap(KEY_U);  // the unit tool: its "Free slots" text shows too
    for (const stStep& e : sSteps)
        s.Move(At(e.iCellX), At(e.iCellY)).Then([e, sTexts] {
            SCOPED_TRACE(std::to_string(e.iCellX) + ", " + std::to_string(e.iCellY));
            EXPECT_EQ(Text(2), "Column " + std::to_string(e.iCellX + 1));
            EXPECT_EQ(Text(3), "Row " + std::to_string(e.iCellY + 1));
            EXPECT_EQ(Text(0), "Placing");
            EXPECT_EQ(Text(1), "Soldier");
            EXPECT_EQ(Text(5), "Free slots: 100");
            for (const auto& t : sTexts) {
                const bool bPanel = t.iId <= 1;
                EXPECT_EQ(sText[t.iId].iX, bPanel ? 80 : e.iTextsX) << t.iId;
                EXPECT_EQ(sText[t.iId].iY, 16 * ((bPanel ? e.iPanelRow : 0) + t.iRow)) << t.iId;
                EXPECT_EQ(sText[t.iId].iFont, t.iFont) << t.iId;
                EXPECT_EQ(sText[t.iId].iAlign, t.iAlign) << t.iId;
            }
            EXPECT_TRUE(testWindowAt(16, 16 * e.iPanelRow, 128, 64)) << "the panel behind texts 0 and 1";
        });
    Quit(s);
    editMap();
}

TEST_F(EditorTest, StatusTextsNameEachToolAndItsChoice) {
    const struct {
        int iKey;
        const char *tAction, *tChoice, *tSurplus;
    } sTools[] = {
        {KEY_U, "Placing", "Soldier", "Free slots: 100"},
        {KEY_E, "Eraser", "", ""},
        {KEY_F, "Placing", "", ""},
        {KEY_T, "Placing", "Plains", ""},
    };
    CInputScript s;
    s.Move(At(10), At(7));
    for (const auto& t : sTools)
        s.Tap(t.iKey).Wait(1).Then([t] {
            SCOPED_TRACE(t.tAction + std::string(" ") + t.tChoice);
            EXPECT_EQ(Text(0), t.tAction);
            EXPECT_EQ(Text(1), t.tChoice);
            EXPECT_EQ(Text(5), t.tSurplus);
            EXPECT_EQ(Text(2), "Column 11");
        });
    Quit(s);
    editMap();
}

TEST_F(EditorTest, ThePreviewBesideThePointerShowsWhatTheLeftButtonPlaces) {
    // The Forest's variant 3 with its overhang in a darker green.
    const int iGrey = PlainsGrey(), iBlack = makecol(0, 0, 0);
    const int iOverhang = makecol(0, 90, 0), iForest = makecol(0, 160, 0);
    const int iSheet = makecol(160, 0, 0), iMarker = makecol(0, 0, 160), iBanner = makecol(160, 160, 0);
    WriteTileSet({{128, 96, 32, 16, iOverhang}, {128, 112, 32, 32, iForest}});

    struct stPixel {
        int dx, dy;  // from the preview's anchor, 16 pixels right of the pointer
        int iColor;
        bool bIs;
    };
    struct stStep {
        const char* tName;
        std::vector<int> iKeys;
        std::vector<stPixel> vPixels;
    };
    const stStep sSteps[] = {
        {"a terrain piece in an outline round its footprint",
         {KEY_EQUALS, KEY_STOP, KEY_STOP, KEY_STOP},
         {{10, 0, iOverhang, true}, {10, -1, iGrey, true}, {31, 47, iForest, true},
          {10, 48, iBlack, true}, {10, 49, iBlack, false}, {-1, 15, iBlack, true},
          {-1, 14, iBlack, false}, {-1, 48, iBlack, true}, {32, 15, iBlack, true},
          {32, 14, iBlack, false}, {32, 30, iBlack, true}, {33, 30, iBlack, false},
          {-2, 30, iBlack, false}}},
        {"the blank terrain: the footprint filled black",
         {KEY_MINUS, KEY_MINUS},
         {{16, 15, iBlack, true}, {16, 14, iBlack, false}, {16, 48, iBlack, true},
          {16, 49, iBlack, false}, {-1, 30, iBlack, true}, {-2, 30, iBlack, false},
          {32, 30, iBlack, true}, {33, 30, iBlack, false}}},
        {"a unit of the class with its faction's marker",
         {KEY_U},
         {{-32, -32, iSheet, true}, {-33, -32, iSheet, false}, {-32, -33, iSheet, false},
          {63, 63, iSheet, true}, {64, 63, iSheet, false}, {20, 36, iMarker, true},
          {19, 36, iMarker, false}}},
        {"the faction's flag",
         {KEY_F},
         {{-32, -48, iBanner, true}, {-33, -48, iBanner, false}, {63, 47, iBanner, true},
          {64, 47, iBanner, false}, {63, 48, iBanner, false}}},
        {"the eraser shows nothing", {KEY_E}, {{16, 30, iGrey, true}, {-32, -32, iGrey, true}}},
    };
    const int px = At(8) + 16, py = At(6);
    CInputScript s;
    s.Move(At(8), At(6)).Then([&] {
        // The class sheet and the faction's pictures in one colour each.
        const auto Fill = [](BITMAP*& m, int w, int h, int iColor) {
            if (m) destroy_bitmap(m);
            m = create_bitmap(w, h);
            clear_to_color(m, iColor);
        };
        Fill(rank[1].mUnit, 416, 128, iSheet);
        Fill(faction[1].mIcon, 4, 4, iMarker);
        Fill(faction[1].mBanner, 96, 96, iBanner);
    });
    for (const stStep& e : sSteps) {
        for (int k : e.iKeys) s.Tap(k);
        s.Wait(1).Then([&e, px, py] {
            SCOPED_TRACE(e.tName);
            for (const stPixel& p : e.vPixels)
                EXPECT_EQ(getpixel(mBuffer, px + p.dx, py + p.dy) == p.iColor, p.bIs) << p.dx << ", " << p.dy;
        });
    }
    Quit(s);
    editMap();
}

TEST_F(EditorTest, ScrollingStaysWithinMapsOfEverySize) {
    struct stCase {
        int iWide, iHigh;
        int iFrames;         // an arrow key held that long, right then down
        int iLastX, iLastY;  // offsets reached
        int iSlack;          // a held key steps one cell in 4 frames, but the
                             // first step may wait up to 4 frames
    };
    const stCase sCases[] = {
        {20, 15, 60, 0, 0, 0},
        {21, 15, 60, 1, 0, 0},
        {20, 16, 60, 0, 1, 0},
        {120, 120, 40, 10, 10, 1},
        {120, 120, 600, 100, 105, 0},
    };
    for (const stCase& c : sCases) {
        SCOPED_TRACE(std::to_string(c.iWide) + " by " + std::to_string(c.iHigh));
        CInputScript s;
        s.Then([c] {
            map.iSizeX = c.iWide;
            map.iSizeY = c.iHigh;
        });
        s.Move(At(10), At(7)).HoldKey(KEY_RIGHT, c.iFrames).HoldKey(KEY_DOWN, c.iFrames).Wait(4);
        s.Then([c] {
            EXPECT_GE(Number(Text(2)) - 11, c.iLastX - c.iSlack);
            EXPECT_LE(Number(Text(2)) - 11, c.iLastX);
            EXPECT_GE(Number(Text(3)) - 8, c.iLastY - c.iSlack);
            EXPECT_LE(Number(Text(3)) - 8, c.iLastY);
        });
        s.HoldKey(KEY_LEFT, 600).HoldKey(KEY_UP, 600).Wait(4).Then([] {
            EXPECT_EQ(Text(2), "Column 11");
            EXPECT_EQ(Text(3), "Row 8");
        });
        Quit(s);
        editMap();
    }
}

TEST_F(EditorTest, TheScreenEdgesScrollAndAShrunkMapIsShownWithinItsEdgesFromItsFirstFrame) {
    const int iFortRed = makecol(200, 0, 0);
    WriteTileSet({{32, 144, 32, 48, iFortRed}});
    // Shrunk while a step to the right and one down run: from the next frame on the
    // view is within the new size, and the running steps neither carry it on nor
    // leave it shifted by a few pixels: the map's last column and row (Fort) stand
    // at the screen's right and bottom edges, and no black from beyond the grid
    // shows at the left and top.
    const struct {
        int iWide, iHigh;
    } sizes[] = {{20, 15}, {25, 18}};
    for (const auto& c : sizes) {
        SCOPED_TRACE(std::to_string(c.iWide) + " by " + std::to_string(c.iHigh));
        // The steps' countdowns outlive a run of the editor: from a still camera, the
        // frames below come at the same points of the steps in every run.
        static_cast<stCamera&>(edit) = stCamera();
        CInputScript s;
        s.Then([] {
            map.iSizeX = 120;
            map.iSizeY = 120;
        });
        // The mouse at the right and bottom edges, then back in the middle.
        s.Move(sys_iScreenWidth - 1, sys_iScreenHeight - 1).Wait(40).Move(At(10), At(7));
        s.Wait(4).Then([] {
            EXPECT_GE(Number(Text(2)) - 11, 9);
            EXPECT_GE(Number(Text(3)) - 8, 9);
        });
        // Back at the corner: the steps start at once, and halfway through them
        s.Move(sys_iScreenWidth - 1, sys_iScreenHeight - 1).Wait(4).Then([c] {
            map.iSizeX = c.iWide;
            map.iSizeY = c.iHigh;
            for (int i = 0; i < giMaxMapSize; i++)
                map.iTerrain[0][c.iWide - 1][i] = map.iTerrain[0][i][c.iHigh - 1] = 3;
        });
        // The mouse on the last cell of the screen: the map's last cell.
        for (int i = 0; i < 8; i++) s.Then([c, iFortRed] {
            EXPECT_EQ(Text(2), "Column " + std::to_string(c.iWide));
            EXPECT_EQ(Text(3), "Row " + std::to_string(c.iHigh));
            const auto At = [](int x, int y) { return getpixel(mBuffer, x, y); };
            EXPECT_EQ(At(0, 240), PlainsGrey()) << "the left edge";
            EXPECT_EQ(At(320, 0), PlainsGrey()) << "the top edge";
            EXPECT_TRUE(At(608, 240) == iFortRed && At(607, 240) == PlainsGrey()) << "the right edge";
            // A piece overhangs the cell above by 16 rows; the next row's covers its last 16.
            EXPECT_TRUE(At(320, 432) == iFortRed && At(320, 463) == iFortRed && At(320, 431) == PlainsGrey())
                << "the bottom edge";
        });
        Quit(s);
        editMap();
    }
}

TEST_F(EditorTest, TheHoverMarkAndTheGridUseTheRestingLevelAfterAFade) {
    WriteTileSet({});

    auto expectNear = [](int iPixel, int iGrey, const char* tWhat) {
        EXPECT_NEAR(getr(iPixel), iGrey, 3) << tWhat;
        EXPECT_NEAR(getb(iPixel), iGrey, 3) << tWhat;
    };
    CInputScript s;
    s.Tap(KEY_G).Move(At(5), At(5));
    // What a sub-screen's fade leaves behind, just before the editor's next frame.
    s.Then([] { set_trans_blender(0, 0, 0, 20); });
    s.Then([&] {
        EXPECT_TRUE(map.bGrid);
        expectNear(getpixel(mBuffer, 32 * 5 + 8, 32 * 5 + 8), 200 + 55 * 127 / 255, "hover mark");
        expectNear(getpixel(mBuffer, 32 * 8 + 4, 32 * 8), 200 - 200 * 127 / 255, "grid line");
        expectNear(getpixel(mBuffer, 32 * 8 + 4, 32 * 8 + 4), 200, "inside a cell");
    });
    Quit(s);
    editMap();
}

}  // namespace
