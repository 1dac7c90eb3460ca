// The unit status window: its three pages, the figures, the skill rows, and the
// clicks that turn the page and close it.
#include <allegro.h>

#include "gui/gui_main.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "system/sys_input.h"

namespace {

class StatsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* h : {"LEV", "HP", "MP", "EXP", "profile", "stats", "skills", "STR"})
            txt.Put(h, h);
        CUnit& u = Place(3, 2, 4, 4);
        u.tName = "Blue";
        u.iHP = 7;
        u.iEXP = 12;
        u.iSTR = 9;
        rank[1].tName = "Soldier";
        rank[1].iMaxLEV = 10;
        giTotalSkills = 4;
        const char* tNames[] = {"Aaa", "Bbb", "Ccc", "Ddd"};
        for (int i = 0; i < 4; i++) {
            skill[i].Purge();
            skill[i].tNamePlural = tNames[i];
            skill[i].iMaxLevel = 5;
        }
        skill[1].bHidden = true;
        u.iSkill[0] = 2;
        u.iSkill[1] = 3;  // hidden
        u.iSkill[2] = 0;  // not learnt
        u.iSkill[3] = 4;
        loop.iStatWindow = 3;
    }
    std::string Read(int x, int y, int iColumns = 12) { return testReadBlocks(x, y, 1, iColumns)[0]; }
    void Draw(bool bLeft = false, bool bRight = false) {
        butcheck.bPressed[1] = bLeft;
        butcheck.bPressed[2] = bRight;
        clear_to_color(mBuffer, 0);
        loop.DisplayStats_(loop.iStatWindow, loop.iStatPage);
        loop.StatsClicks_();
    }
};

TEST_F(StatsTest, EveryPageShowsTheHeadAndTheFourRows) {
    for (int iPage = 0; iPage < 3; iPage++) {
        loop.iStatPage = iPage;
        Draw();
        EXPECT_EQ(Read(32, 16), "Blue");
        EXPECT_EQ(Read(48, 52), "Soldier");
        EXPECT_EQ(Read(64, 352), "HP");
        EXPECT_EQ(Read(144 - 8, 352 - 16), "7") << "right-aligned to x 144";
        EXPECT_EQ(Read(160, 352), "/ 20");
        EXPECT_EQ(Read(160, 320), "/ 10");
        EXPECT_EQ(Read(160, 384), "/ 0");
        EXPECT_EQ(Read(128, 416 - 16), "12");
    }
    loop.iStatPage = 1;
    Draw();
    EXPECT_EQ(Read(272, 96), "stats");
    EXPECT_EQ(Read(288, 160), "STR");
    EXPECT_EQ(Read(400 - 8, 160 - 16), "9");
}

TEST_F(StatsTest, TheSkillsPageListsTheVisibleLearntSkillsInTableOrder) {
    loop.iStatPage = STAT_SKILLS;
    Draw();
    EXPECT_EQ(Read(272, 96), "skills");
    EXPECT_EQ(Read(320, 160), "Aaa");
    EXPECT_EQ(Read(544 - 8, 144), "2");
    EXPECT_EQ(Read(576 - 24, 160), "/ 5");
    EXPECT_EQ(Read(320, 192), "Ddd");
    EXPECT_EQ(Read(544 - 8, 176), "4");
    EXPECT_EQ(Read(320, 224), "");
}

TEST_F(StatsTest, LeftTurnsThePageRightClosesAndThePageIsKept) {
    std::vector<int> iPages;
    for (int i = 0; i < 4; i++) {
        Draw(true);
        iPages.push_back(loop.iStatPage);
    }
    EXPECT_EQ(iPages, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(loop.iStatWindow, 3);
    Draw(true, true);
    EXPECT_EQ(loop.iStatPage, 2);
    EXPECT_EQ(loop.iStatWindow, -1);
    // The battle's frame skips the turn, the map and the unit step while it is open.
    loop.iStatWindow = 3;
    unit[3].iHPBar = 5;
    loop.Display_();
    EXPECT_EQ(unit[3].iHPBar, 5);
    EXPECT_EQ(loop.iStatPage, 2);
    guiKillAll();
}

}  // namespace
