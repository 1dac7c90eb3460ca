// The map-properties dialog: its size bounds and the texts its boxes take, measured
// with the shipped fonts, which must come back unchanged from the map file.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/file_map.h"
#include "data/ruleset_core.h"
#include "editor/editor_fixture.h"
#include "editor/editor_map-properties.h"
#include "system/lang_parser.h"
#include "system/sys_font.h"

namespace {

// Buttons of the dialog (16 by 16 placeholders at their corners; "up" wins where
// it overlaps "down").
constexpr int iWidthX = 150, iHeightX = 326, iUpY = 290, iDownY = 308;
constexpr int iOkayX = 390, iOkayY = 350;

class MapPropertiesTest : public EditorTest {
protected:
    static void SetUpTestSuite() {
        const std::string tFonts = (std::filesystem::path(TESTS_FIXTURES).parent_path().parent_path() /
                                    "game/system/images/fonts/").string();
        txtSetFont(2, tFonts + "lat16w.bmp", 16, 16);
        txtSetFont(3, tFonts + "lat12w.bmp", 12, 12);
    }
    static void TearDownTestSuite() {
        testLoadBlockFont(2);
        testLoadBlockFont(3);
    }
    void SetUp() override {
        EditorTest::SetUp();
        parStrings(txt, "map_editor");
        ASSERT_EQ(rulesetLoad("classic"), 0);
        map.Clear();
    }
};

TEST_F(MapPropertiesTest, TheSizeStaysWithin20By15And120By120) {
    CInputScript s;
    s.Click(iWidthX, iDownY).Click(iHeightX, iDownY).Then([] {
        EXPECT_EQ(map.iSizeX, 20);
        EXPECT_EQ(map.iSizeY, 15);
    });
    for (int i = 0; i < 101; i++) s.Click(iWidthX, iUpY);
    for (int i = 0; i < 106; i++) s.Click(iHeightX, iUpY);
    s.Then([] {
        EXPECT_EQ(map.iSizeX, 120);
        EXPECT_EQ(map.iSizeY, 120);
        EXPECT_EQ(Text(9), "120");
        EXPECT_EQ(Text(11), "120");
    });
    s.Click(iWidthX, iDownY).Click(iOkayX, iOkayY);
    mapProperties();
    EXPECT_EQ(map.iSizeX, 119);
    EXPECT_EQ(map.iSizeY, 120);
    EXPECT_FALSE(sText[9].bActive);
}

TEST_F(MapPropertiesTest, TheFreeSlotsFollowTheUnitsInsideAndNoSizeBringsBackMoreThanAMapHolds) {
    // 22 by 17 and full: 65 units inside 20 by 15, 15 in the last column, 20 in the last row.
    map.iSizeX = 22;
    map.iSizeY = 17;
    for (int x = 0; x < 22; x++)
        for (int y = 0; y < 17; y++)
            map.iGeneric[x][y] = (x < 5 && y < 13) || (x == 21 && y < 15) || (y == 16 && x < 20);
    giTotalUnits = map.UnitsWithin(22, 17);
    ASSERT_EQ(giTotalUnits, 100);
    CInputScript s;
    s.Click(iWidthX, iDownY).Click(iWidthX, iDownY).Wait(1).Then([] {
        EXPECT_EQ(map.iSizeX, 20);
        EXPECT_EQ(giTotalUnits, 85);
    });
    s.Click(iHeightX, iDownY).Click(iHeightX, iDownY).Wait(1).Then([] {
        EXPECT_EQ(map.iSizeY, 15);
        EXPECT_EQ(giTotalUnits, 65);
        for (int x = 10; x < 17; x++)  // 35 placed: the map is full again
            for (int y = 5; y < 10; y++) map.iGeneric[x][y] = 1;
    });
    // A row without units comes back, to 100 units; the next would bring 20 more.
    s.Click(iHeightX, iUpY).Click(iHeightX, iUpY).Wait(1).Then([] {
        EXPECT_EQ(map.iSizeY, 16);
        EXPECT_EQ(giTotalUnits, 100);
    });
    s.Click(iWidthX, iUpY).Click(iWidthX, iUpY).Click(iOkayX, iOkayY);
    mapProperties();
    EXPECT_EQ(map.iSizeX, 21);
    EXPECT_EQ(map.iSizeY, 16);
    EXPECT_EQ(giTotalUnits, 100);
    EXPECT_EQ(map.iGeneric[21][3], 1) << "the cells beyond keep their units";
}

TEST_F(MapPropertiesTest, EveryTextTheBoxesTakeComesBackFromTheMapFileUnchanged) {
    std::string tWords;
    for (int i = 0; i < 40; i++) tWords += "ab ";
    CInputScript s;
    s.Click(280, 132).Type(std::string(60, 'W'));  // one word, wider than the box
    s.Click(280, 152).Type(tWords);                 // words, until one would wrap
    // Spaces where a line wraps take no room at all: only the count stops them.
    s.Click(280, 172).Type("Two fords. " + std::string(600, ' '));
    s.Click(iOkayX, iOkayY);
    mapProperties();

    EXPECT_LE(txtCheckWordLength(2, map.tName), 222);
    EXPECT_GT(txtCheckWordLength(2, map.tName + "W"), 222);
    ASSERT_EQ(tWords.compare(0, map.tAuthor.size(), map.tAuthor), 0);
    EXPECT_EQ(txtHeight(2, map.tAuthor, 222, -1), 16);
    EXPECT_GT(txtHeight(2, map.tAuthor + tWords[map.tAuthor.size()], 222, -1), 16);
    EXPECT_EQ(map.tDescription.size(), static_cast<std::size_t>(giMaxMapLine));

    const std::string tTyped[] = {map.tName, map.tAuthor, map.tDescription};
    ASSERT_EQ(saveMap("shared/maps/texts.map"), 0);
    map.Clear();
    ASSERT_EQ(loadMap("shared/maps/texts.map"), 0);
    EXPECT_EQ(map.tName, tTyped[0]);
    EXPECT_EQ(map.tAuthor, tTyped[1]);
    EXPECT_EQ(map.tDescription, tTyped[2]);
}

}  // namespace
