// Class sheets: read when a unit first needs one, so that the image budget goes
// to the tile set, the faction art and the sheets of the map's own units before
// any sheet no unit uses; and the stand-in that shows in a unit's cell where a
// sheet cannot be read.
#include <allegro.h>
#include <gtest/gtest.h>

#include <string>

#include "battle/loop_header.h"
#include "data/file_map.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "system/sys_color.h"
#include "system/sys_image-budget.h"

namespace {

constexpr int iSheetWidth = giUnitSourceX + giUnitWidth * giUnitFrames;
constexpr int iSheetHeight = giUnitSourceY + giUnitHeight;
const std::string tRoot = "shared/rulesets/many/";

int SheetColor(int iClass) { return makecol(iClass, 100, 50); }

class SheetTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        iBudget = sys_iImageBudget;
        sys_tLanguage = "EN";
        tmp.Write("system/text/EN/gameplay.txt", "[units] Units: ^\n");  // the battle's texts
    }
    void TearDown() override {
        rulesetClear();
        map.Clear();
        sys_iImageBudget = iBudget;
        sys_tPath = "system/";
        BattleTest::TearDown();
    }
    // Rule set "many": iClasses classes of one movement type, class c with a sheet
    // "s<c>" of its own in one colour, two terrains, a tile set, and two factions,
    // the first with an icon.
    void WriteRuleSet(int iClasses) {
        std::string tClasses;
        for (int c = 1; c <= iClasses; c++) {
            const std::string n = std::to_string(c);
            tClasses += "CLASS " + n + " K" + n + " { sprite s" + n + " type foot }\n";
            testWriteImage(tRoot + "images/units/s" + n + ".bmp", iSheetWidth, iSheetHeight, SheetColor(c));
        }
        tmp.Write(tRoot + "data/class.data", tClasses);
        tmp.Write(tRoot + "data/rules.data", "title = Many\n");
        tmp.Write(tRoot + "data/movement.data", "TYPE 1 foot { }\n");
        tmp.Write(tRoot + "data/skills.data", "");
        tmp.Write(tRoot + "data/items.data", "");
        tmp.Write(tRoot + "data/terrain.data", "TERRAIN 0 Blank { }\nTERRAIN 1 Plain { COST { for foot = 1 } }\n");
        tmp.Write(tRoot + "data/faction.data", "FACTION 1 Red { SPRITES { icon = red } }\nFACTION 2 Blue { }\n");
        testWriteImage(tRoot + "images/tilesets/001.bmp", 640, 96, makecol(0, 120, 0));
        testWriteImage(tRoot + "images/teams/red.bmp", 8, 8, makecol(200, 0, 0));
    }
    // Whether a sheet is the stand-in: the mask colour but for a square within
    // the unit's cell in each frame of the first row.
    static bool IsStandIn(BITMAP* m) {
        const int iMask = makecol(255, 0, 255), iShown = classStandInColor();
        bool bIs = m && m->w == iSheetWidth && m->h == iSheetHeight && getpixel(m, 0, 0) == iMask;
        for (int f = 0; bIs && f < giUnitFrames; f++) {
            const int x = giUnitSourceX + giUnitWidth * f + giUnitOffsetX, y = giUnitSourceY + giUnitOffsetY;
            bIs = getpixel(m, x + 2, y + 2) == iShown && getpixel(m, x + 29, y + 29) == iShown &&
                  getpixel(m, x + 1, y + 2) == iMask && getpixel(m, x + 30, y + 29) == iMask &&
                  getpixel(m, x + 2, y + 1) == iMask && getpixel(m, x + 29, y + 30) == iMask;
        }
        return bIs;
    }
    CTempFolder tmp;
    long long iBudget = 0;
};

TEST_F(SheetTest, TheMapsOwnSheetsComeFirstAndUnusedOnesTakeNothing) {
    WriteRuleSet(20);
    stMapCell sRed = gsPlainCell, sBlue = gsPlainCell;
    sRed[8] = 17;
    sRed[9] = 1;
    sBlue[8] = 20;
    sBlue[9] = 2;
    tmp.Write("shared/maps/m.map", testMapText("many", 20, 15, {{{2, 2}, sRed}, {{3, 3}, sBlue}}));
    const long long iSheet = gfxImageBytes(iSheetWidth, iSheetHeight);
    rulesetClear();
    const long long iBase = gfxBudgetUsed();  // what earlier tests left loaded
    const long long iArt = gfxImageBytes(640, 96) + gfxImageBytes(8, 8);
    // Room for the tile set, the icon, the map's two sheets and a copy of each:
    // read in the order of the class file, three sheets would fill it.
    sys_iImageBudget = iBase + iArt + 4 * iSheet;

    ::testing::internal::CaptureStderr();
    ASSERT_EQ(loadMap("shared/maps/m.map"), 0);
    map.LoadTiles("001");
    EXPECT_EQ(giClassSlotsUsed, 20);
    for (int c = 1; c <= 20; c++) EXPECT_EQ(rank[c].mUnit, nullptr) << c;
    EXPECT_EQ(map.mTiles->w, 640);
    EXPECT_EQ(faction[1].mIcon->w, 8);

    loop.SetupMap();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << "nothing the battle shows stood in";
    EXPECT_EQ(gfxBudgetUsed() - iBase, iArt + 4 * iSheet);
    for (int i : {0, 1}) {
        const CUnit& u = unit[i];
        ASSERT_TRUE(u.bActive) << i;
        EXPECT_FALSE(u.bStandIn) << i;
        EXPECT_EQ(getpixel(u.mImage, 100, 100), SheetColor(u.iClass)) << i;
    }
    for (int c = 1; c <= 20; c++) EXPECT_EQ(rank[c].mUnit != nullptr, c == 17 || c == 20) << c;

    // The editor's palette shows the others in turn: the budget is spent, so each
    // stands in, named on standard error, and nothing read before is lost.
    ::testing::internal::CaptureStderr();
    for (int c = 1; c <= 20; c++) {
        BITMAP* m = classSheet(c);
        EXPECT_EQ(IsStandIn(m), c != 17 && c != 20) << c;
        EXPECT_EQ(classSheet(c), m) << c << ": asked for once";
    }
    const std::string tReport = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(tReport.find(tRoot + "images/units/s1.bmp: the placeholder stands in"), std::string::npos) << tReport;
    EXPECT_EQ(tReport.find("s17.bmp"), std::string::npos) << tReport;
    EXPECT_EQ(gfxBudgetUsed() - iBase, iArt + 4 * iSheet);
    EXPECT_EQ(getpixel(classSheet(17), 100, 100), SheetColor(17));
}

TEST_F(SheetTest, TheStandInShowsInTheUnitsCellWhereverASheetCannotBeRead) {
    WriteRuleSet(4);
    tmp.Write(tRoot + "data/class.data",
              "CLASS 1 Unread { }\n"                         // no sheet named
              "CLASS 2 Missing { sprite nosuch }\n"          // no such file
              "CLASS 3 Damaged { sprite s3 }\n"              // not an image
              "CLASS 4 TooLarge { sprite s4 }\n"             // past the budget
              "CLASS 5 Kept { sprite s1 }\n");
    tmp.Write(tRoot + "images/units/s3.bmp", "BM not really a bitmap");
    ASSERT_EQ(rulesetLoad("many"), 0);
    sys_iImageBudget = gfxBudgetUsed();
    ::testing::internal::CaptureStderr();
    for (int c = 1; c <= 4; c++) EXPECT_TRUE(IsStandIn(classSheet(c))) << c;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("s4.bmp: the placeholder stands in"), std::string::npos);
    sys_iImageBudget = iBudget;
    EXPECT_FALSE(IsStandIn(classSheet(5)));
    EXPECT_EQ(classSheet(6), nullptr) << "a class the rule set does not define has no sheet";
    bool bStandIn = true;
    EXPECT_EQ(classUnitSheet(6, 2, bStandIn), nullptr);
    EXPECT_FALSE(bStandIn);

    // Drawn for a cell, it fills the cell but for a margin, under the faction's
    // icon, in every frame; a magenta a step off the mask at 16 bits too.
    for (int iFrame = 0; iFrame < giUnitFrames; iFrame++) {
        clear_to_color(mBuffer, makecol(0, 0, 0));
        testPaint([iFrame](CPicture& p) { unitDisplay(p, 2, 1, 0, 64, 64, iFrame); });
        EXPECT_EQ(getpixel(mBuffer, 64 + 2, 64 + 2), classStandInColor()) << iFrame;
        EXPECT_EQ(getpixel(mBuffer, 64 + 29, 64 + 29), classStandInColor()) << iFrame;
        EXPECT_EQ(getpixel(mBuffer, 64 + 1, 64 + 1), makecol(0, 0, 0)) << iFrame;
        EXPECT_EQ(getpixel(mBuffer, 64 + 20, 64 + 20), makecol(200, 0, 0)) << iFrame;
        EXPECT_EQ(getpixel(mBuffer, 63, 40), makecol(0, 0, 0)) << iFrame << ": nothing beyond the cell";
    }
    const int c = classStandInColor();
    EXPECT_NE(makecol_depth(16, getr(c), getg(c), getb(c)), makecol_depth(16, 255, 0, 255));

    // A battle unit's own copy of it shows the same, and after a darkened turn too.
    bStandIn = true;
    BITMAP* mCopy = classUnitSheet(3, 2, bStandIn);
    EXPECT_FALSE(bStandIn) << "a copy of the stand-in";
    EXPECT_TRUE(IsStandIn(mCopy));
    colorGray(mCopy);
    classUnitSheetReset(mCopy, 3, 2, false);
    EXPECT_TRUE(IsStandIn(mCopy));
    destroy_bitmap(mCopy);
}

}  // namespace
