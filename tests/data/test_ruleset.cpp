// Loading a rule-set folder as a whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <vector>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_image-budget.h"

namespace {

// Each test starts from reset globals, a loaded block font and a temporary folder holding the rule
// sets copied in, so no loaded table leaks from one test into the next.
class RuleSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(5);  // the loading overlay's font
        tmp.CopyRuleSets();
    }
    CTempFolder tmp;
};

// A successful load returns 0, points sys_tPath at the rule set's own folder and fills every table
// from its files; the loading overlay is presented exactly once per load.
TEST_F(RuleSetTest, LoadsEveryFileAndSetsTheRoots) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    EXPECT_EQ(sys_tPath, "shared/rulesets/classic/");
    EXPECT_EQ(map.tRuleSet, "classic");
    EXPECT_EQ(rule.tTitle, "Fixture Rules");
    EXPECT_EQ(music.tBGM[2], "dirge");
    EXPECT_EQ(giClassSlotsUsed, 2);
    EXPECT_EQ(rank[1].iType, 0);
    EXPECT_EQ(rank[1].iSkill[0], 2);
    EXPECT_EQ(terrain[2].iCost[1], 3);
    EXPECT_EQ(giTotalFactions, 2);
    EXPECT_EQ(gSeamCalls.iPresent, 1);  // the loading overlay
}

// A reload must replace the tables rather than add to them: values taken after the first load
// still match after the second, and the slot counts stay at the single set's 3 terrains and 2
// items.
TEST_F(RuleSetTest, LoadingTwiceGivesTheSameTables) {
    rulesetLoad("classic");
    const std::string tItem = rank[1].tItem[0];
    const int iSkill = rank[1].iSkill[0];
    const int iBHP = rank[1].iBHP;
    const CTerrain t = terrain[2];
    rulesetLoad("classic");
    EXPECT_EQ(rank[1].tItem[0], tItem);
    EXPECT_EQ(rank[1].iSkill[0], iSkill);
    EXPECT_EQ(rank[1].iBHP, iBHP);
    EXPECT_EQ(terrain[2].iCost[0], t.iCost[0]);
    EXPECT_EQ(terrain[2].tBase, t.tBase);
    EXPECT_EQ(giTerrainSlotsUsed, 3);
    EXPECT_EQ(giTotalItems, 2);
}

// Switching sets must empty each slot that only the first set filled: names become empty, sheets
// and banners are freed to nullptr and lookups by name return -1, while the counts reflect only
// "sparse".
TEST_F(RuleSetTest, ASecondRuleSetClearsEverySlotTheFirstFilled) {
    ASSERT_EQ(rulesetLoad("classic"), 0);
    ASSERT_NE(classSheet(2), nullptr);
    ASSERT_EQ(rulesetLoad("sparse"), 0);
    // Only the first defines class 2, faction 2, terrains 2 and 3, the second
    // movement type and the second item.
    EXPECT_FALSE(classDefined(2));
    EXPECT_EQ(rank[2].tName, "");
    EXPECT_EQ(rank[2].mUnit, nullptr) << "its sheet is freed";
    EXPECT_EQ(rank[1].tName, "Scout");
    EXPECT_EQ(rank[20].tName, "Slinger");
    EXPECT_EQ(rank[20].iSkill[0], 3);
    EXPECT_FALSE(factionDefined(2));
    EXPECT_EQ(faction[2].tName, "");
    EXPECT_EQ(faction[2].mBanner, nullptr);
    EXPECT_EQ(faction[9].tDescription, "From the far hills");
    for (int t : {2, 3}) {
        EXPECT_FALSE(terrainDefined(t)) << t;
        EXPECT_EQ(terrain[t].tName, "") << t;
    }
    EXPECT_EQ(terrain[7].tName, "Marsh");
    EXPECT_EQ(movetypeFind("mounted"), -1);
    EXPECT_EQ(movetypeFind("boat"), 3);
    EXPECT_EQ(itemGet("herb"), -1);
    EXPECT_EQ(item[1].tName, "");
    EXPECT_EQ(skillGet("sword"), -1);
    EXPECT_EQ(giClassSlotsUsed, 3);
    EXPECT_EQ(giTotalFactions, 2);
    EXPECT_EQ(giMovementSlotsUsed, 2);
    EXPECT_EQ(giTerrainSlotsUsed, 2);
    // Only the first three entries are compared, against the order that "sparse" defines.
    EXPECT_EQ(std::vector<int>(giTerrainPres, giTerrainPres + 3), (std::vector<int>{0, 7, 1}));
    EXPECT_EQ(music.tBGM[1], "");  // the music list is emptied: "sparse" has none

    // And back: the first rule set as it was, none of the second's.
    ASSERT_EQ(rulesetLoad("classic"), 0);
    EXPECT_EQ(rank[2].tName, "Archer");
    EXPECT_FALSE(classDefined(20));
    EXPECT_FALSE(factionDefined(9));
    EXPECT_FALSE(terrainDefined(7));
    EXPECT_EQ(giTerrainSlotsUsed, 3);
    EXPECT_EQ(itemGet("rock"), -1);
}

TEST_F(RuleSetTest, ClearingPutsEveryTableBackAsBeforeAnyLoadAndFreesItsImages) {
    rulesetClear();
    // Taking the budget after a clear as the baseline means the difference counts only the images
    // this load adds.
    const long long iEmpty = gfxBudgetUsed();
    // With one faction whose icon is the only image written, the load adds exactly
    // gfxImageBytes(10, 10) to the budget, and clearing must give it all back.
    tmp.Write("shared/rulesets/classic/data/faction.data", "FACTION 1 Red { SPRITES { icon = red } }");
    testWriteImage("shared/rulesets/classic/images/teams/red.bmp", 10, 10, makecol(200, 0, 0));
    ASSERT_EQ(rulesetLoad("classic"), 0);
    ASSERT_TRUE(classDefined(1) && movetypeFind("foot") == 0 && music.tBGM[1] == "march");
    ASSERT_EQ(gfxBudgetUsed() - iEmpty, gfxImageBytes(10, 10));
    rulesetClear();
    EXPECT_EQ(gfxBudgetUsed(), iEmpty);
    EXPECT_EQ(rule.tTitle, "");
    EXPECT_EQ(music.tBGM[1], "");
    EXPECT_EQ(movetypeFind("foot"), -1);
    EXPECT_EQ(skillGet("sword"), -1);
    EXPECT_EQ(itemGet("herb"), -1);
    for (int c : {1, 2}) EXPECT_FALSE(classDefined(c)) << c;
    for (int t = 0; t < giMaxTerrains; t++) EXPECT_FALSE(terrainDefined(t)) << t;
    EXPECT_FALSE(factionDefined(1));
    EXPECT_EQ(faction[1].mIcon, nullptr);
    EXPECT_EQ(giClassSlotsUsed + giTotalFactions + giTotalItems + giTotalSkills + giMovementSlotsUsed, 0);
    // The terrain count's empty value is -1, unlike the other counts, which return to 0.
    EXPECT_EQ(giTerrainSlotsUsed, -1);
    EXPECT_EQ(std::vector<int>(giTerrainPres, giTerrainPres + 3), (std::vector<int>{0, 0, 0}));
}

TEST_F(RuleSetTest, AnotherRuleSetFreesTheImagesOfTheFirstBeforeItReadsItsOwn) {
    // The first's faction icon fills the budget; the second reads a movement-type
    // icon of the same size before its factions replace the first's.
    tmp.Write("shared/rulesets/classic/data/faction.data", "FACTION 1 Red { SPRITES { icon = big } }");
    testWriteImage("shared/rulesets/classic/images/teams/big.bmp", 40, 40, makecol(200, 0, 0));
    tmp.Write("shared/rulesets/other/data/movement.data", "TYPE 1 wheels { icon = big }");
    testWriteImage("shared/rulesets/other/attributes/big.bmp", 40, 40, makecol(0, 200, 0));
    rulesetClear();
    // The budget leaves room for exactly one 40x40 image, which classic's faction icon takes.
    // "other" can read its own 40x40 icon without a shortfall only if the first set's images are
    // freed before its reading starts, hence the empty standard error.
    sys_iImageBudget = gfxBudgetUsed() + gfxImageBytes(40, 40);
    ASSERT_EQ(rulesetLoad("classic"), 0);
    ASSERT_EQ(faction[1].mIcon->w, 40);
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(rulesetLoad("other"), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(movetype[0].mIcon->w, 40);
    // Restores the default budget so that later tests are not limited.
    sys_iImageBudget = giImageBudget;
}

TEST_F(RuleSetTest, ABadNameOrAMissingFileChangesNothing) {
    std::filesystem::remove("shared/rulesets/other/data/terrain.data");
    // Every name is rejected with -1: the empty name, dot paths, separators, a drive prefix, a
    // folder that does not exist, and "other", whose terrain.data was removed just above.
    for (const char* tName : {"", ".", "..", "../classic", "a/b", "a\\b", "c:classic", "nosuch",
                              "other"}) {
        EXPECT_EQ(rulesetLoad(tName), -1) << tName;
        // A failed load leaves the path at "system/" and never presents the overlay.
        EXPECT_EQ(sys_tPath, "system/") << tName;
    }
    EXPECT_EQ(gSeamCalls.iPresent, 0);
    // A file that is there but will not open (a FIFO would block the loader).
    std::filesystem::rename("shared/rulesets/classic/data/faction.data", "faction.data");
    ASSERT_EQ(mkfifo("shared/rulesets/classic/data/faction.data", 0600), 0);
    EXPECT_EQ(rulesetLoad("classic"), -1);
    EXPECT_EQ(sys_tPath, "system/");
    EXPECT_EQ(gSeamCalls.iPresent, 0);
    std::filesystem::remove("shared/rulesets/classic/data/faction.data");
    std::filesystem::rename("faction.data", "shared/rulesets/classic/data/faction.data");
    // Unlike the other data files, bgm.data is optional, so removing it still lets the load
    // succeed.
    std::filesystem::remove("shared/rulesets/classic/data/bgm.data");
    EXPECT_EQ(rulesetLoad("classic"), 0);  // the music list may be missing
}

}  // namespace
