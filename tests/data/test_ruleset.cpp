// Loading a rule-set folder as a whole.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/fixtures.h"
#include "system/globals.h"

namespace {

class RuleSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        testResetGlobals();
        testLoadBlockFont(5);  // the loading overlay's font
        tmp.CopyRuleSets();
    }
    CTempFolder tmp;
};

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

TEST_F(RuleSetTest, SlotsTheSecondRuleSetLeavesUndefinedKeepTheFirst) {
    rulesetLoad("classic");
    rulesetLoad("other");
    EXPECT_EQ(rank[1].tName, "Cart");
    EXPECT_EQ(rank[2].tName, "Archer");     // only the first defines class 2
    EXPECT_EQ(terrain[3].tName, "Fort");
    EXPECT_EQ(terrain[1].tName, "Road");
    EXPECT_EQ(movetype[1].tName, "mounted");
    EXPECT_EQ(faction[2].tName, "Blue");
    EXPECT_EQ(giClassSlotsUsed, 1);
    EXPECT_EQ(music.tBGM[1], "");  // the music list is emptied: "other" has none
}

TEST_F(RuleSetTest, ABadNameOrAMissingFileChangesNothing) {
    std::filesystem::remove("shared/rulesets/other/data/terrain.data");
    for (const char* tName : {"", ".", "..", "../classic", "a/b", "a\\b", "c:classic", "nosuch",
                              "other"}) {
        EXPECT_EQ(rulesetLoad(tName), -1) << tName;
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
    std::filesystem::remove("shared/rulesets/classic/data/bgm.data");
    EXPECT_EQ(rulesetLoad("classic"), 0);  // the music list may be missing
}

}  // namespace
