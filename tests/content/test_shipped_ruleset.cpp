// The shipped rule set "classic" loads through the real loaders and every name
// in it resolves: movement types, items, skills, base terrains, songs and sheets.
#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/fixtures.h"
#include "system/globals.h"
#include "system/sys_image-budget.h"

namespace fs = std::filesystem;

namespace {

// The image search's stand-in for a file it did not find.
bool IsPlaceholder(BITMAP* m) {
    const int iMask = makecol(255, 0, 255);
    return m->w == 16 && m->h == 16 && getpixel(m, 0, 0) == iMask && getpixel(m, 8, 8) == iMask;
}

class ShippedRuleSet : public ::testing::Test {
protected:
    // Runs once for the whole suite: the rule set is loaded from the game folder with stderr
    // captured, so every test sees the same tables and any loader message ends up in
    // tLoaderReport.
    static void SetUpTestSuite() {
        testResetGlobals();
        pOld = fs::current_path();
        fs::current_path(fs::path(TESTS_FIXTURES) / ".." / ".." / "game");
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(rulesetLoad("classic"), 0);
        tLoaderReport = ::testing::internal::GetCapturedStderr();
    }
    static void TearDownTestSuite() {
        // Restores the working folder and sys_tPath, so suites run after this one do not resolve
        // files against the game folder.
        fs::current_path(pOld);
        sys_tPath = "system/";
    }
    static fs::path pOld;
    static std::string tLoaderReport;  // what the loaders skipped or did not know
};
fs::path ShippedRuleSet::pOld;
std::string ShippedRuleSet::tLoaderReport;

TEST_F(ShippedRuleSet, LoadsWithoutASkippedRecordOrAnUnknownKey) { EXPECT_EQ(tLoaderReport, ""); }

TEST_F(ShippedRuleSet, NumbersItsTablesWithoutGaps) {
    EXPECT_EQ(giClassSlotsUsed, 8);
    for (int c = 1; c <= giClassSlotsUsed; c++) EXPECT_FALSE(rank[c].tName.empty()) << c;
    EXPECT_EQ(giTotalFactions, 4);
    for (int f = 1; f <= giTotalFactions; f++) EXPECT_FALSE(faction[f].tName.empty()) << f;
    // giTerrainPres has giTerrainSlotsUsed + 1 entries, each at most giTerrainSlotsUsed; seeing
    // every index means it is a permutation, e.g. with 3 used, {0, 2, 1, 3} passes and {0, 2, 2,
    // 3} fails at 1.
    std::vector<bool> bSeen(giTerrainSlotsUsed + 1, false);
    for (int i = 0; i <= giTerrainSlotsUsed; i++) {
        // Checked before the index is used, so a bad entry stops the test instead of writing past
        // bSeen.
        ASSERT_LE(giTerrainPres[i], giTerrainSlotsUsed);
        bSeen[giTerrainPres[i]] = true;
    }
    for (int t = 0; t <= giTerrainSlotsUsed; t++) EXPECT_TRUE(bSeen[t]) << "terrain " << t;
}

TEST_F(ShippedRuleSet, EveryClassResolvesItsNames) {
    for (int c = 1; c <= giClassSlotsUsed; c++) {
        const CClass& k = rank[c];
        EXPECT_GE(k.iType, 0) << k.tName;
        // A sheet read from its file is counted under its name; the stand-in is not.
        EXPECT_EQ(gfxBudgetFile(classSheet(c)), sys_tPath + sys_tUnitPath + k.tSprite + ".png")
            << k.tName << ": its sheet was not found";
        bool bHasItem = false;
        // "!NULL" marks an empty slot; each filled slot must name a known item and lie below the
        // class's iSlots.
        for (int s = 0; s < giMaxSlots; s++) {
            if (k.tItem[s] == "!NULL") continue;
            EXPECT_GE(itemGet(k.tItem[s]), 0) << k.tName << " item " << k.tItem[s];
            EXPECT_LT(s, k.iSlots) << k.tName << ": an item beyond its slots";
            bHasItem = true;
        }
        EXPECT_TRUE(bHasItem) << k.tName;
        int iSkills = 0;
        // Only skills with a level above zero count.
        for (int s = 0; s < giTotalSkills; s++) iSkills += k.iSkill[s] > 0;
        EXPECT_GT(iSkills, 0) << k.tName;
        EXPECT_GE(k.iNear, 1) << k.tName << ": it cannot attack";
    }
}

TEST_F(ShippedRuleSet, EveryTerrainHasABaseThatExistsAndNoFreeCost) {
    for (int t = 1; t <= giTerrainSlotsUsed; t++) {
        const CTerrain& r = terrain[t];
        // "!NONE" means the terrain has no base, so only named bases are looked up.
        if (r.tBase != "!NONE") {
            EXPECT_GE(terrainFind(r.tBase), 0) << r.tName;
        }
        // A cost of 0 fails for every movement type in use.
        for (int m = 0; m < giMovementSlotsUsed; m++) EXPECT_NE(r.iCost[m], 0) << r.tName;
    }
}

TEST_F(ShippedRuleSet, EverySkillAndMovementTypeHasItsIcon) {
    for (int s = 0; s < giTotalSkills; s++) EXPECT_FALSE(IsPlaceholder(skill[s].mIcon)) << skill[s].tName;
    // The whole movetype table is scanned; slots with an empty name are unused and skipped.
    for (int m = 0; m < giMaxMovetypes; m++)
        if (!movetype[m].tName.empty()) {
            EXPECT_FALSE(IsPlaceholder(movetype[m].mIcon)) << movetype[m].tName;
        }
}

TEST_F(ShippedRuleSet, EveryFactionHasASongAndItsPictures) {
    for (int f = 1; f <= giTotalFactions; f++) {
        const CFaction& r = faction[f];
        // Asserted first, because iMusic indexes tBGM and its name builds the .mid path under the
        // music folder.
        ASSERT_GT(r.iMusic, 0) << r.tName;
        ASSERT_FALSE(music.tBGM[r.iMusic].empty()) << r.tName;
        EXPECT_TRUE(fs::exists(sys_tPath + sys_tMusicPath + music.tBGM[r.iMusic] + ".mid")) << r.tName;
        for (BITMAP* m : {r.mIcon, r.mBanner, r.mHeader, r.mLeaderFull})
            EXPECT_FALSE(IsPlaceholder(m)) << r.tName << ": a picture was not found";
    }
}

}  // namespace
