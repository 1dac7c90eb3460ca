// The map model and map files: clearing, terrain queries, the tile set, the
// round trip, both versions and every kind of file that must be refused.
#include <allegro.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "data/file_map.h"
#include "gui/file_list.h"
#include "support/fixtures.h"
#include "system/globals.h"

namespace fs = std::filesystem;

namespace {

// The path of a fixture map under TESTS_FIXTURES/maps/. Bare relative names elsewhere in this
// file, such as "round.map", are written and read where tmp.Write puts its files, not among the
// fixtures.
std::string Fixture(const std::string& tName) {
    return std::string(TESTS_FIXTURES) + "/maps/" + tName;
}

// Counts lines with std::getline, so a last line without a newline still counts, and a missing
// file gives 0. The save tests compare this count with the header plus the cell lines.
int LineCount(const std::string& tFile) {
    std::ifstream f(tFile);
    int n = 0;
    for (std::string t; std::getline(f, t);) n++;
    return n;
}

// Each test starts from reset globals, block font 5, copied rule sets and a cleared map.
class MapTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(5);
        tmp.CopyRuleSets();
        // These two are set before Clear so that ClearMakesANewMap can check that Clear leaves the
        // rule-set name and the grid switch as they were.
        map.tRuleSet = "kept";
        map.bGrid = true;
        map.Clear();
    }
    CTempFolder tmp;
};

// Dirties one field of each kind, then checks that Clear restores the 20 by 15 defaults and keeps
// the settings SetUp chose.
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
    // Cell (119,119) lies far outside the 20 by 15 size, so this checks that Clear fills ground
    // layer 0 with terrain 1 across the whole 120 by 120 array, not just the visible part.
    EXPECT_EQ(map.iTerrain[0][119][119], 1);
    EXPECT_EQ(map.iTerrain[2][5][5], 0);
    // -1 is the no-flag value; 0 would read as a flag of faction 0, which the sparse test below
    // treats as a value to drop.
    EXPECT_EQ(map.iFlag[3][3], -1);
    EXPECT_EQ(map.iGeneric[4][4], 0);
    EXPECT_EQ(map.iRange[1][1], 0);
    EXPECT_EQ(map.tName, "");
    EXPECT_EQ(giTotalUnits, 0);
    EXPECT_EQ(map.tRuleSet, "kept");
    EXPECT_TRUE(map.bGrid);
    EXPECT_EQ(map.mTiles, nullptr);
}

// Layer 2 overrides layer 0 at (2,2), and a blank layer 0 with nothing above reads 0. At (4,4),
// layer 1 shows 4 over the ground terrain 1 that Clear put on layer 0.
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

// The bitmap is filled with (255,128,255) and read back as (255,0,255), Allegro's mask colour, so
// LoadTiles turns that near colour into the transparent one.
TEST_F(MapTest, TheTileSetIsMaskedAndReplaced) {
    tmp.Write("system/images/tilesets/001.bmp", "");
    BITMAP* m = create_bitmap(64, 96);
    clear_to_color(m, makecol(255, 128, 255));
    save_bmp("system/images/tilesets/001.bmp", m, nullptr);
    destroy_bitmap(m);
    map.LoadTiles("001");
    // A second load of the same name must replace the first bitmap and still leave a valid
    // 64-pixel-wide tile set.
    map.LoadTiles("001");
    ASSERT_NE(map.mTiles, nullptr);
    EXPECT_EQ(map.mTiles->w, 64);
    EXPECT_EQ(getpixel(map.mTiles, 3, 3), makecol(255, 0, 255));
}

// Fills every saved field with a pattern that depends on x, y and layer, so a swapped axis or
// layer in saveMap or loadMap changes some compared value.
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
                // Taking the value mod 19 keeps every tile variant within 0 to 18, the range the
                // loader accepts without dropping.
                map.iTile[l][x][y] = (x * y + l) % 19;
            }
            map.iGeneric[x][y] = (x * 3 + y) % 7 == 0 ? 1 + (x % 2) : 0;
            map.iFaction[x][y] = 1 + (y % 2);
            // About one cell in five gets a flag of faction 1 or 2; every other cell keeps -1, the
            // no-flag value.
            map.iFlag[x][y] = (x + y) % 5 == 0 ? 1 + (x % 2) : -1;
        }
    map.iTerrain[0][0][0] = 0;  // a blank cell, too
    // A copy taken before the save, since map.Clear below wipes the live map.
    const CMap sSaved = map;
    ASSERT_EQ(saveMap("round.map"), 0);
    // 3308 = 8 header lines + 11 values a cell × 20 × 15 cells; each value has a line of its own.
    EXPECT_EQ(LineCount("round.map"), 3308);
    map.Clear();
    // Starts at -1 so the check below proves loadMap wrote the dropped count and did not just
    // leave it alone.
    int iDropped = -1;
    ASSERT_EQ(loadMap("round.map", &iDropped), 0);
    EXPECT_EQ(iDropped, 0);
    // The version line is always written as the current one, whatever tVersion the map had before
    // the save.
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

// The LF file, its CRLF copy and a file naming the "Default" rule set must all load to the same 3
// by 2 map.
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
    // The older format loads too, but cells that carry flags in the newer format come back with
    // -1.
    ASSERT_EQ(loadMap(Fixture("old_version.map")), 0);
    EXPECT_EQ(map.tVersion, "ver. 0.3.3");
    EXPECT_EQ(map.tRuleSet, "classic");
    EXPECT_EQ(map.tName, "Old Ford");
    EXPECT_EQ(map.iGeneric[2][1], 2);
    EXPECT_EQ(map.iFlag[1][1], -1);  // the older version has no flags

    // A "Default" rule set is saved as "classic".
    loadMap(Fixture("default_ruleset.map"));
    // The third line of a saved file is its rule-set name; the loop reads three lines and keeps
    // only the last.
    saveMap("again.map");
    std::ifstream f("again.map");
    std::string tLine;
    for (int i = 0; i < 3; i++) std::getline(f, tLine);
    EXPECT_EQ(tLine, "classic");
}

// Loads rule set "other" first, so the checks can tell that no refused file swaps the rule set or
// sys_tPath, even for a file that names another rule set.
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

// The fixture holds five values its rule set lacks; each is replaced by the blank value and the
// rest of the map loads.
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

// A cell is 11 values: terrain and tile variant for each of the four layers (indices 0 to 7), then
// class at 8, faction at 9 and flag at 10, as the read-back loop below lays them out.
TEST_F(MapTest, EachValueIsCheckedAgainstTheSlotsTheRuleSetDefines) {
    // Rule set "sparse": classes 1, 5 and 20, factions 1 and 9, terrains 0, 1 and 7.
    struct stCase {
        const char* tName;
        stMapCell sFile;    // the cell in the file
        stMapCell sLoaded;  // the cell loaded
        const char* tTold;  // the line on standard error, "" for none
    };
    const stCase sCases[] = {
        {"a unit of class 5", {1, 0, 0, 0, 0, 0, 0, 0, 5, 1, -1}, {1, 0, 0, 0, 0, 0, 0, 0, 5, 1, -1}, ""},
        {"a unit of class 20 and faction 9", {1, 0, 7, 3, 0, 0, 0, 0, 20, 9, 9},
         {1, 0, 7, 3, 0, 0, 0, 0, 20, 9, 9}, ""},
        {"a unit of class 2, in a gap", {1, 0, 0, 0, 0, 0, 0, 0, 2, 1, -1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1},
         "class 2 is not defined by rule set sparse: its unit left out, once"},
        {"a unit of faction 2, in a gap", {1, 0, 0, 0, 0, 0, 0, 0, 5, 2, -1},
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 2, -1}, "faction 2 is not defined by rule set sparse: its unit left out, once"},
        {"a unit of class 250", {1, 0, 0, 0, 0, 0, 0, 0, 250, 1, -1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, -1},
         "class 250 is not defined by rule set sparse: its unit left out, once"},
        {"a flag of faction 2", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
         "faction 2 is not defined by rule set sparse: its flag left out, once"},
        {"a flag of faction 0", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
         "faction 0 is not defined by rule set sparse: its flag left out, once"},
        {"terrains 4, in a gap, on two layers", {4, 0, 4, 0, 7, 0, 0, 0, 0, 0, -1},
         {0, 0, 0, 0, 7, 0, 0, 0, 0, 0, -1}, "terrain 4 is not defined by rule set sparse: blank there, 2 times"},
        {"terrain 50 and variant 19", {1, 0, 0, 0, 0, 0, 50, 19, 0, 0, -1}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1},
         "terrain 50 is not defined by rule set sparse: blank there, once"},
        {"a blank ground", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}, ""},
    };
    std::map<std::pair<int, int>, stMapCell> sCells;
    // Case i goes in column i of row 3, so every case has a cell of its own and the read-back
    // below can find it.
    for (int i = 0; i < static_cast<int>(std::size(sCases)); i++) sCells[{i, 3}] = sCases[i].sFile;
    tmp.Write("sparse.map", testMapText("sparse", 20, 15, sCells));
    int iDropped = 0;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(loadMap("sparse.map", &iDropped), 0);
    const std::string tReport = ::testing::internal::GetCapturedStderr();
    // 9 = class 2 + faction 2 + class 250 + the flags of factions 2 and 0 + terrain 4 twice +
    // terrain 50 + variant 19. The dropped unit cases keep their faction and lose only their
    // class.
    EXPECT_EQ(iDropped, 9);
    for (int i = 0; i < static_cast<int>(std::size(sCases)); i++) {
        const stCase& c = sCases[i];
        stMapCell sLoaded;
        for (int l = 0; l < giTerrainLayers; l++) {
            sLoaded[2 * l] = map.iTerrain[l][i][3];
            sLoaded[2 * l + 1] = map.iTile[l][i][3];
        }
        sLoaded[8] = map.iGeneric[i][3];
        sLoaded[9] = map.iFaction[i][3];
        sLoaded[10] = map.iFlag[i][3];
        EXPECT_EQ(sLoaded, c.sLoaded) << c.tName;
        // Only cases with a message are checked. Each message names a kind once, with its count
        // ("once", "2 times"), not once per cell.
        if (*c.tTold) EXPECT_NE(tReport.find("sparse.map: " + std::string(c.tTold) + "\n"), std::string::npos)
            << c.tName << ": " << tReport;
    }
    EXPECT_NE(tReport.find("sparse.map: tile variant 19 is not 0 to 18: 0 there, once\n"), std::string::npos);
    EXPECT_NE(tReport.find("sparse.map: 9 values that rule set sparse does not define were dropped\n"),
              std::string::npos);
}

// Classes 2 to 15 on 14 cells, with class 5 defined by "sparse", make 13 wrong kinds. The report
// is 10 kind lines, one "3 more kinds" line and the total line: 12 lines.
TEST_F(MapTest, AMapOfManyWrongValuesTellsTenKindsAndHowManyMore) {
    std::map<std::pair<int, int>, stMapCell> sCells;
    for (int i = 0; i < 14; i++) sCells[{i, 0}] = {1, 0, 0, 0, 0, 0, 0, 0, 2 + i, 1, -1};
    tmp.Write("many.map", testMapText("sparse", 20, 15, sCells));
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(loadMap("many.map"), 0);
    const std::string tReport = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(tReport.begin(), tReport.end(), '\n'), 12) << tReport;
    EXPECT_NE(tReport.find("many.map: and 3 more kinds of values dropped\n"), std::string::npos) << tReport;
}

// The fixture map with its lines changed by fnEdit.
std::string EditedFixture(const std::string& tName,
                          const std::function<void(std::vector<std::string>&)>& fnEdit) {
    // Lines are re-joined with "\n", so the result always ends in a newline and has LF line ends
    // only.
    std::ifstream f(Fixture(tName));
    std::vector<std::string> tLines;
    for (std::string t; std::getline(f, t);) tLines.push_back(t);
    fnEdit(tLines);
    std::string tText;
    for (const std::string& t : tLines) tText += t + "\n";
    return tText;
}

// The file's content, whole.
std::string Content(const std::string& tFile) {
    // Binary mode, so carriage returns and any other bytes come back exactly as stored.
    std::ifstream f(tFile, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST_F(MapTest, DamagedFilesAreRefusedWithTheReasonOnStandardErrorAlone) {
    std::string tCrOnly = Content(Fixture("current.map"));
    // Turns every line end into a bare CR, which the loader must name as its own reason, not as a
    // general parse failure.
    std::replace(tCrOnly.begin(), tCrOnly.end(), '\n', '\r');
    std::string tBinary;
    // 2048 bytes that step by 7, so every byte value 0 to 255 appears, NUL and control bytes
    // included.
    for (int i = 0; i < 2048; i++) tBinary += static_cast<char>(i * 7 % 256);
    // 15 + 490 = 505 bytes before the newline, beyond the 499 the reader takes. The "xxxx" check
    // below shows that the report never echoes these bytes.
    const std::string tLongFirst = "Korvanthelmire " + std::string(490, 'x') + "\n";
    struct stCase {
        const char* tName;
        std::string tContent;
        const char* tWhy;
    };
    const stCase sCases[] = {
        {"wrong first line", "%s %n Some Other File\nver. 0.5.0\n",
         "not a map file: its first line is not \"Korvanthelmire Map File\""},
        {"CR-only line ends", tCrOnly, "its lines end in a carriage return alone"},
        {"binary data", tBinary, "not a map file"},
        {"a first line of 505 bytes", tLongFirst, "not a map file"},
        {"empty", "", "the file is empty"},
        {"unknown version", "Korvanthelmire Map File\nver. 9\n", "an unknown version"},
        {"a header cut short", "Korvanthelmire Map File\nver. 0.5.0\nclassic\nname\n",
         "a header line is missing or longer than 499 characters"},
        {"a damaged size", Content(Fixture("current.map")).substr(0, 60) + "x\n",
         "the width and height are missing or not numbers"},
        {"a value cut short", Content(Fixture("truncated.map")), "damaged: the values of cell ("},
        {"too wide", Content(Fixture("size_too_wide.map")), "width and height run from 1 to 120"},
        {"too many units", Content(Fixture("too_many_units.map")), "units placed; a map holds at most 100"},
    };
    for (const stCase& c : sCases) {
        tmp.Write("d.map", c.tContent);
        ::testing::internal::CaptureStdout();  // where a message box writes without a display
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(loadMap("d.map"), -1) << c.tName;
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << c.tName;
        // rfind with a start of 0 matches only at position 0, so the report must begin with the
        // prefix.
        EXPECT_EQ(tReport.rfind("d.map: refused: ", 0), 0u) << c.tName << ": " << tReport;
        EXPECT_NE(tReport.find(c.tWhy), std::string::npos) << c.tName << ": " << tReport;
        // One line, and never the file's own bytes.
        EXPECT_EQ(std::count(tReport.begin(), tReport.end(), '\n'), 1) << c.tName;
        EXPECT_EQ(tReport.find("xxxx"), std::string::npos) << c.tName;
    }
}

TEST_F(MapTest, ExactlyTheDeclaredCellsAreRead) {
    struct stCase {
        const char* tName;
        std::function<void(std::vector<std::string>&)> fnEdit;
        int iResult;
    };
    const stCase sCases[] = {
        {"as it is", [](auto&) {}, 0},
        {"white space after the cells", [](auto& t) { t.back() += " \t\r\n\n  "; }, 0},
        {"one value more", [](auto& t) { t.push_back("0"); }, -1},
        {"anything more", [](auto& t) { t.push_back("end"); }, -1},
        // 11 values a cell read as 10 would load scrambled.
        {"relabelled as the older version",
         [](auto& t) {
             // The older header has no rule-set line, so after this edit the 11-value cells would
             // be read in groups of 10; the load must refuse instead.
             t.erase(t.begin() + 1, t.begin() + 3);  // the version and rule-set lines
             t.insert(t.begin() + 1, "ver. 0.3.3");
         },
         -1},
        {"a number of 30 digits", [](auto& t) { t[8] = std::string(30, '1'); }, -1},
        {"a number with letters after it", [](auto& t) { t[8] = "1x"; }, -1},
        {"a number beyond an int", [](auto& t) { t[8] = "2147483648"; }, -1},
        {"a sign alone", [](auto& t) { t[8] = "-"; }, -1},
        {"numbers with a leading plus", [](auto& t) { t[6] = "+" + t[6]; t[8] = "+1"; }, 0},
        {"no columns and no cells", [](auto& t) { t.resize(8); t[6] = "0"; }, -1},
        {"no rows and no cells", [](auto& t) { t.resize(8); t[7] = "0"; }, -1},
        {"one cell", [](auto& t) { t.resize(8 + 11); t[6] = t[7] = "1"; }, 0},
    };
    for (const stCase& c : sCases) {
        tmp.Write("edited.map", EditedFixture("current.map", c.fnEdit));
        EXPECT_EQ(loadMap("edited.map"), c.iResult) << c.tName;
    }
}

// A FIFO would block the open and /dev/zero never ends, so both must be refused before reading. A
// link to a regular file is followed and loads.
TEST_F(MapTest, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo("fifo.map", 0600), 0);  // would block in open
    fs::create_symlink("/dev/zero", "zero.map");  // would never end
    fs::create_symlink(Fixture("current.map"), "link.map");
    EXPECT_EQ(loadMap("fifo.map"), -1);
    EXPECT_EQ(loadMap("zero.map"), -1);
    EXPECT_EQ(loadMap("link.map"), 0);
}

TEST_F(MapTest, ARefusedRuleSetIsExplainedOnStandardError) {
    fs::remove("shared/rulesets/other/data/skills.data");
    // A FIFO where skills.data belongs turns that file into one that "cannot be read", a reason
    // distinct from a missing rules.data.
    ASSERT_EQ(mkfifo("shared/rulesets/other/data/skills.data", 0600), 0);
    struct stCase {
        const char* tRuleSet;
        const char* tWhy;
    };
    const stCase sCases[] = {
        {"nosuch", "rule set \"nosuch\" cannot be loaded: shared/rulesets/nosuch/data/rules.data is missing"},
        {"other", "rule set \"other\" cannot be loaded: shared/rulesets/other/data/skills.data cannot be read"},
        {"../classic", "rule set \"../classic\" cannot be loaded: the name is not a bare folder name"},
    };
    for (const stCase& c : sCases) {
        tmp.Write("r.map", EditedFixture("current.map", [&](auto& t) { t[2] = c.tRuleSet; }));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(loadMap("r.map"), -1) << c.tRuleSet;
        const std::string tReport = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(tReport.find(std::string("r.map: ") + c.tWhy), std::string::npos) << tReport;
    }
}

// The names in the folder, hidden ones too.
std::vector<std::string> Entries(const std::string& tFolder) {
    std::vector<std::string> tNames;
    for (const auto& e : fs::directory_iterator(tFolder)) tNames.push_back(e.path().filename().string());
    std::sort(tNames.begin(), tNames.end());
    return tNames;
}

// A folder holding the target name cannot be replaced by the saved file. The failed save must keep
// the folder's contents and leave no temporary file beside it.
TEST_F(MapTest, AFailedSaveKeepsThePreviousFileAndLeavesNothing) {
    fs::create_directories("maps/keep.map");  // cannot be replaced by a file
    tmp.Write("maps/keep.map/inside", "previous");
    EXPECT_EQ(saveMap("maps/keep.map"), -1);
    EXPECT_EQ(Content("maps/keep.map/inside"), "previous");
    EXPECT_EQ(Entries("maps"), std::vector<std::string>{"keep.map"});
    EXPECT_EQ(saveMap("nofolder/x.map"), -1);
}

// A link sits at a name next to the target. The save must not write through it, must keep the 0604
// of the file it replaces, and must leave the link itself in place.
TEST_F(MapTest, SavingFollowsNoPlantedLinkAndKeepsThePermissions) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    map.Clear();
    tmp.Write("victim", "precious");
    fs::create_symlink("victim", "m.map.saving");  // the name a save once used
    tmp.Write("m.map", "old");
    ASSERT_EQ(chmod("m.map", 0604), 0);
    ASSERT_EQ(saveMap("m.map"), 0);
    EXPECT_TRUE(Content("victim") == "precious") << "the planted link was followed";
    EXPECT_EQ(LineCount("m.map"), 8 + 11 * 20 * 15);
    struct stat sInfo;
    ASSERT_EQ(stat("m.map", &sInfo), 0);
    EXPECT_EQ(sInfo.st_mode & 07777, 0604u);

    // With umask 027, a newly created file gets 0666 & ~027 = 0640, which the check below expects.
    const mode_t iMask = umask(027);
    EXPECT_EQ(saveMap("new.map"), 0);  // a new file: as creating it with the mask gives
    umask(iMask);
    ASSERT_EQ(stat("new.map", &sInfo), 0);
    EXPECT_EQ(sInfo.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries("."), (std::vector<std::string>{"m.map", "m.map.saving", "new.map", "shared", "victim"}));
}

// Only the rwx bits survive a replacing save: setuid, setgid and sticky are cleared, so 04755
// becomes 0755 and 01777 becomes 0777.
TEST_F(MapTest, ASaveKeepsOnlyThePermissionBitsOfThePlainFileItReplaces) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    map.Clear();
    const mode_t iMask = umask(022);
    struct stCase {
        mode_t iBefore;
        mode_t iAfter;
    };
    const stCase sCases[] = {
        {0604, 0604}, {0640, 0640}, {04755, 0755}, {02775, 0775}, {01777, 0777}, {06700, 0700},
    };
    struct stat sInfo;
    for (const stCase& c : sCases) {
        tmp.Write("m.map", "old");
        ASSERT_EQ(chmod("m.map", c.iBefore), 0);
        EXPECT_EQ(saveMap("m.map"), 0);
        // lstat, not stat, so the checks see the saved name itself even when it was a link.
        ASSERT_EQ(lstat("m.map", &sInfo), 0);
        EXPECT_EQ(sInfo.st_mode & 07777, c.iAfter) << std::oct << c.iBefore;
    }
    // A link at the name is replaced by a plain file of a new file's mode; its
    // target keeps its bytes and its mode.
    tmp.Write("target", "precious");
    ASSERT_EQ(chmod("target", 04700), 0);
    fs::remove("m.map");
    fs::create_symlink("target", "m.map");
    EXPECT_EQ(saveMap("m.map"), 0);
    ASSERT_EQ(lstat("m.map", &sInfo), 0);
    EXPECT_TRUE(S_ISREG(sInfo.st_mode));
    // 0644 = 0666 & ~022 under the umask set above: a new file's mode, not the link target's
    // 04700.
    EXPECT_EQ(sInfo.st_mode & 07777, 0644u);
    EXPECT_EQ(Content("target"), "precious");
    ASSERT_EQ(stat("target", &sInfo), 0);
    EXPECT_EQ(sInfo.st_mode & 07777, 04700u);
    umask(iMask);
}

TEST_F(MapTest, EveryNameThatFitsTheFolderSaves) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    map.Clear();
    map.tName = "Long";
    // The folder's longest file name must be at least 255, so every length in the loop is legal.
    const long iLongest = pathconf(".", _PC_NAME_MAX);
    ASSERT_GE(iLongest, 255);
    fs::create_directory("maps");
    // The file name's length, ".map" included; the temporary file is left by none.
    for (std::size_t n : {5u, 236u, 237u, 244u, 251u, 255u}) {
        const std::string tName = std::string(n - 4, 'm') + ".map";
        EXPECT_EQ(saveMap("maps/" + tName), 0) << n;
        EXPECT_EQ(Entries("maps"), std::vector<std::string>{tName}) << n;
        map.tName.clear();
        EXPECT_EQ(loadMap("maps/" + tName), 0) << n;
        EXPECT_EQ(map.tName, "Long") << n;
        fs::remove("maps/" + tName);
    }
}

// Runs fnChild in a child process and waits for it; its exit status.
int InChild(const std::function<void()>& fnChild) {
    const pid_t iPid = fork();
    if (iPid == 0) {
        fnChild();
        _exit(0);
    }
    int iStatus = 0;
    waitpid(iPid, &iStatus, 0);
    return iStatus;
}

TEST_F(MapTest, TwoSavesOfOneNameNeverMix) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    std::string tVersion[2];
    // Saves each writer's 60 by 60 map once to learn its exact bytes; a read during the race must
    // match one of these.
    for (int i = 0; i < 2; i++) {
        map.Clear();
        map.iSizeX = map.iSizeY = 60;
        map.tName = "Version " + std::to_string(i);
        for (int x = 0; x < 60; x++)
            for (int y = 0; y < 60; y++) map.iTerrain[0][x][y] = 2 + i;
        ASSERT_EQ(saveMap("v.map"), 0);
        tVersion[i] = Content("v.map");
    }
    pid_t iWriters[2];
    for (int i = 0; i < 2; i++) {
        // Each child inherits the map left by the last loop pass and sets only its own name and
        // terrain before saving 15 times.
        iWriters[i] = fork();
        if (iWriters[i] == 0) {
            map.tName = "Version " + std::to_string(i);
            for (int x = 0; x < 60; x++)
                for (int y = 0; y < 60; y++) map.iTerrain[0][x][y] = 2 + i;
            for (int n = 0; n < 15; n++) saveMap("v.map");
            _exit(0);
        }
    }
    // Whatever moment the file is read at, it is one save or the other, whole.
    bool bRunning = true;
    int iReads = 0;
    // Reads while either writer is alive; waitpid with WNOHANG returns 0 for a child still
    // running. The loop stops at the first mixed read, so one failure is not reported over and
    // over.
    while (bRunning) {
        const std::string t = Content("v.map");
        EXPECT_TRUE(t == tVersion[0] || t == tVersion[1]) << "read " << iReads << ": " << t.size() << " bytes";
        if (t != tVersion[0] && t != tVersion[1]) break;
        iReads++;
        bRunning = false;
        for (pid_t p : iWriters) bRunning = bRunning || waitpid(p, nullptr, WNOHANG) == 0;
    }
    for (pid_t p : iWriters) waitpid(p, nullptr, 0);
    // No temporary file may be left beside v.map once both writers are done.
    EXPECT_EQ(Entries("."), (std::vector<std::string>{"shared", "v.map"}));
}

TEST_F(MapTest, ASaveKilledHalfWayLeavesTheMapAndOnlyAHiddenFile) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    map.Clear();
    // A name without a folder part, saved from within the folder, and one with it.
    for (const bool bInFolder : {true, false}) {
        fs::create_directory("maps");
        tmp.Write("maps/m.map", "previous");
        const int iStatus = InChild([bInFolder] {
            // The file size limit stops the write part-way, as a kill would.
            const rlimit sLimit = {4096, 4096};
            setrlimit(RLIMIT_FSIZE, &sLimit);
            signal(SIGXFSZ, SIG_DFL);
            if (!bInFolder) saveMap("maps/m.map");
            else if (chdir("maps") == 0) saveMap("m.map");
        });
        // The child must have died from the signal; a clean exit would mean the save never got
        // past the limit.
        ASSERT_TRUE(WIFSIGNALED(iStatus));
        EXPECT_EQ(Content("maps/m.map"), "previous");
        const std::vector<std::string> tNames = Entries("maps");
        // The old map and one leftover from the killed save; the leftover's name starts with a
        // dot.
        ASSERT_EQ(tNames.size(), 2u) << bInFolder;
        EXPECT_EQ(tNames[0][0], '.');
        CFileList l;
        // The load dialog's listing finds only one file, so the hidden leftover is not offered for
        // loading.
        EXPECT_EQ(l.Get("*", "maps/", 0), 1);  // the load dialog's listing
        fs::remove_all("maps");
    }
}

// A 700-character name is written cut to 499. The load still succeeds, though the reader refuses
// longer header lines, and it returns exactly 499 characters.
TEST_F(MapTest, LongTextsAreCutToWhatTheReaderTakes) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    map.Clear();
    map.tName = std::string(700, 'n');
    ASSERT_EQ(saveMap("long.map"), 0);
    ASSERT_EQ(loadMap("long.map"), 0);
    EXPECT_EQ(map.tName, std::string(499, 'n'));
}

}  // namespace
