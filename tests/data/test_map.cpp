// The map model and map files: clearing, terrain queries, the tile set, the
// round trip, both versions and every kind of file that must be refused.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/file_map.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace fs = std::filesystem;

namespace {

std::string Fixture(const std::string& tName) {
    return std::string(TESTS_FIXTURES) + "/maps/" + tName;
}

int LineCount(const std::string& tFile) {
    std::ifstream f(tFile);
    int n = 0;
    for (std::string t; std::getline(f, t);) n++;
    return n;
}

class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(5);
        tmp.CopyRuleSets();
        map.tRuleSet = "kept";
        map.bGrid = true;
        map.Clear();
    }
    CTempFolder tmp;
};

TEST_F(MapTest, ClearMakesANewMap) {
    map.iTerrain[2][5][5] = 4;
    map.iFlag[3][3] = 1;
    map.iGeneric[4][4] = 2;
    map.iRange[1][1] = 3;
    map.tName = "x";
    giTotalUnits = 3;
    map.Clear();
    EXPECT_EQ(map.iSizeX, 20);
    EXPECT_EQ(map.iSizeY, 15);
    EXPECT_EQ(map.iTerrain[0][119][119], 1);
    EXPECT_EQ(map.iTerrain[2][5][5], 0);
    EXPECT_EQ(map.iFlag[3][3], -1);
    EXPECT_EQ(map.iGeneric[4][4], 0);
    EXPECT_EQ(map.iRange[1][1], 0);
    EXPECT_EQ(map.tName, "");
    EXPECT_EQ(giTotalUnits, 0);
    EXPECT_EQ(map.tRuleSet, "kept");
    EXPECT_TRUE(map.bGrid);
    EXPECT_EQ(map.mTiles, nullptr);
}

TEST_F(MapTest, TheShownTerrainIsTheHighestNonBlankLayer) {
    map.iTerrain[0][2][2] = 5;
    map.iTerrain[2][2][2] = 7;
    EXPECT_EQ(map.Terrain(2, 2), 7);
    EXPECT_EQ(terrainAt(2, 2), 7);
    map.iTerrain[0][3][3] = 0;
    EXPECT_EQ(map.Terrain(3, 3), 0);
    map.iTerrain[1][4][4] = 4;
    EXPECT_EQ(terrainAt(4, 4), 4);
}

TEST_F(MapTest, TheTileSetIsMaskedAndReplaced) {
    tmp.Write("system/images/tilesets/001.bmp", "");
    BITMAP* m = create_bitmap(64, 96);
    clear_to_color(m, makecol(255, 128, 255));
    save_bmp("system/images/tilesets/001.bmp", m, nullptr);
    destroy_bitmap(m);
    map.LoadTiles("001");
    map.LoadTiles("001");
    ASSERT_NE(map.mTiles, nullptr);
    EXPECT_EQ(map.mTiles->w, 64);
    EXPECT_EQ(getpixel(map.mTiles, 3, 3), makecol(255, 0, 255));
}

TEST_F(MapTest, ARoundTripKeepsEveryField) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    map.Clear();
    map.tName = "Round";
    map.tAuthor = "Me";
    map.tDescription = "Line one\nline two";
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 15; y++) {
            for (int l = 0; l < 4; l++) {
                map.iTerrain[l][x][y] = (x + y + l) % 4;
                map.iTile[l][x][y] = (x * y + l) % 19;
            }
            map.iGeneric[x][y] = (x * 3 + y) % 7 == 0 ? 1 + (x % 2) : 0;
            map.iFaction[x][y] = 1 + (y % 2);
            map.iFlag[x][y] = (x + y) % 5 == 0 ? 1 + (x % 2) : -1;
        }
    map.iTerrain[0][0][0] = 0;  // a blank cell, too
    const CMap sSaved = map;
    ASSERT_EQ(saveMap("round.map"), 0);
    EXPECT_EQ(LineCount("round.map"), 3308);
    map.Clear();
    int iDropped = -1;
    ASSERT_EQ(loadMap("round.map", &iDropped), 0);
    EXPECT_EQ(iDropped, 0);
    EXPECT_EQ(map.tVersion, "ver. 0.5.0");
    EXPECT_EQ(map.tRuleSet, "classic");
    EXPECT_EQ(map.tName, "Round");
    EXPECT_EQ(map.tAuthor, "Me");
    EXPECT_EQ(map.tDescription, "Line one line two");  // a line break is written as a space
    EXPECT_EQ(map.iSizeX, 20);
    EXPECT_EQ(map.iSizeY, 15);
    for (int x = 0; x < 20; x++)
        for (int y = 0; y < 15; y++) {
            for (int l = 0; l < 4; l++) {
                ASSERT_EQ(map.iTerrain[l][x][y], sSaved.iTerrain[l][x][y]);
                ASSERT_EQ(map.iTile[l][x][y], sSaved.iTile[l][x][y]);
            }
            ASSERT_EQ(map.iGeneric[x][y], sSaved.iGeneric[x][y]);
            ASSERT_EQ(map.iFaction[x][y], sSaved.iFaction[x][y]);
            ASSERT_EQ(map.iFlag[x][y], sSaved.iFlag[x][y]);
        }
}

TEST_F(MapTest, BothVersionsAndBothLineEndsLoad) {
    for (const char* tFile : {"current.map", "current_crlf.map", "default_ruleset.map"}) {
        map.Clear();
        ASSERT_EQ(loadMap(Fixture(tFile)), 0) << tFile;
        EXPECT_EQ(map.tRuleSet, "classic") << tFile;
        EXPECT_EQ(map.tName, "Two Hills") << tFile;
        EXPECT_EQ(map.tDescription, "A small test map.") << tFile;
        EXPECT_EQ(map.iSizeX, 3);
        EXPECT_EQ(map.iSizeY, 2);
        EXPECT_EQ(map.iTerrain[1][1][0], 3);
        EXPECT_EQ(map.iTile[1][1][0], 1);
        EXPECT_EQ(map.iGeneric[0][0], 1);
        EXPECT_EQ(map.iGeneric[2][1], 2);
        EXPECT_EQ(map.iFaction[2][1], 2);
        EXPECT_EQ(map.iFlag[1][1], 2);
        EXPECT_EQ(map.iFlag[0][0], -1);
    }
    ASSERT_EQ(loadMap(Fixture("old_version.map")), 0);
    EXPECT_EQ(map.tVersion, "ver. 0.3.3");
    EXPECT_EQ(map.tRuleSet, "classic");
    EXPECT_EQ(map.tName, "Old Ford");
    EXPECT_EQ(map.iGeneric[2][1], 2);
    EXPECT_EQ(map.iFlag[1][1], -1);  // the older version has no flags

    // A "Default" rule set is saved as "classic".
    loadMap(Fixture("default_ruleset.map"));
    saveMap("again.map");
    std::ifstream f("again.map");
    std::string tLine;
    for (int i = 0; i < 3; i++) std::getline(f, tLine);
    EXPECT_EQ(tLine, "classic");
}

TEST_F(MapTest, FilesThatMustBeRefusedChangeNothing) {
    ASSERT_EQ(rulesetLoad("other"), 0);
    map.Clear();
    map.tName = "Unchanged";
    map.iTerrain[0][1][1] = 2;
    for (const char* tFile :
         {"missing.map", "bad_header.map", "bad_version.map", "truncated.map",
          "damaged_number.map", "long_line.map", "size_zero.map", "size_too_wide.map",
          "too_many_units.map", "unknown_ruleset.map", "escaping_ruleset.map"}) {
        EXPECT_EQ(loadMap(Fixture(tFile)), -1) << tFile;
        EXPECT_EQ(map.tName, "Unchanged") << tFile;
        EXPECT_EQ(map.iTerrain[0][1][1], 2) << tFile;
        EXPECT_EQ(map.tRuleSet, "other") << tFile;
        EXPECT_EQ(sys_tPath, "shared/rulesets/other/") << tFile;
    }
}

TEST_F(MapTest, ValuesTheRuleSetDoesNotDefineAreDropped) {
    int iDropped = 0;
    ASSERT_EQ(loadMap(Fixture("undefined_values.map"), &iDropped), 0);
    EXPECT_EQ(iDropped, 5);
    EXPECT_EQ(map.iTerrain[0][0][0], 0);  // terrain 9
    EXPECT_EQ(map.iTile[1][1][0], 0);     // variant 19
    EXPECT_EQ(map.iGeneric[2][0], 0);     // class 7
    EXPECT_EQ(map.iGeneric[0][1], 0);     // a unit of faction 5
    EXPECT_EQ(map.iFlag[1][1], -1);       // a flag of faction 9
    EXPECT_EQ(map.iGeneric[2][1], 2);     // the rest is kept
}

TEST_F(MapTest, AFailedSaveKeepsThePreviousFile) {
    tmp.Write("keep.map", "previous");
    fs::create_directory("keep.map.saving");  // the temporary file cannot be made
    EXPECT_EQ(saveMap("keep.map"), -1);
    std::ifstream f("keep.map");
    std::string t;
    std::getline(f, t);
    EXPECT_EQ(t, "previous");
    EXPECT_EQ(saveMap("nofolder/x.map"), -1);
}

TEST_F(MapTest, LongTextsAreCutToWhatTheReaderTakes) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    map.Clear();
    map.tName = std::string(700, 'n');
    ASSERT_EQ(saveMap("long.map"), 0);
    ASSERT_EQ(loadMap("long.map"), 0);
    EXPECT_EQ(map.tName, std::string(499, 'n'));
}

}  // namespace
