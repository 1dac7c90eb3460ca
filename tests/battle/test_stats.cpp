// The unit status window: its three pages, the figures, the skill rows, and the
// clicks that turn the page and close it.
#include <allegro.h>

#include "gui/gui_main.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "system/sys_font.h"
#include "system/sys_input.h"

namespace {

// Fixture that opens the status window on unit 3 (faction 2, at cell 4, 4), with fixed figures and
// four skills: one hidden, one not learnt. Each test sets iStatPage, then calls Draw.
class StatsTest : public BattleTest {
protected:
    CTempFolder folder;
    void SetUp() override {
        BattleTest::SetUp();
        // Each heading is stored with its own key as its text, so the pages' labels read back as
        // the key names.
        for (const char* h : {"LEV", "HP", "MP", "EXP", "profile", "stats", "skills", "STR"})
            txt.Put(h, h);
        CUnit& u = Place(3, 2, 4, 4);
        u.tName = "Blue";
        u.iHP = 7;
        u.iEXP = 12;
        u.iSTR = 9;
        rank[1].tName = "Soldier";
        rank[1].iMaxLEV = 10;
        // The skills page looks only at table entries below this count, which is why slot 4,
        // filled later, never shows.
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
        // Font 3 of another size, so that a text in it instead of font 2 reads otherwise.
        const std::string tSheet = folder.Path() + "/font3.bmp";
        // A 16 by 16 sheet for font 3, where font 2 draws 8-pixel blocks: a text drawn in the
        // wrong font reads back differently.
        testWriteFontSheet(tSheet, 16, 16, {});
        txtSetFont(3, tSheet, 16, 16);
    }
    void TearDown() override {
        // SetUp replaced font 3, so the block font is put back. The status backdrops some tests
        // create are freed and nulled, so no later drawing uses a freed bitmap.
        testLoadBlockFont(3);
        for (BITMAP*& m : loop.mStatBG) {
            if (m) destroy_bitmap(m);
            m = nullptr;
        }
        BattleTest::TearDown();
    }
    // The text that starts at (x, y): nothing drawn just left of it or above it.
    std::string Read(int x, int y, int iColumns = 12) {
        // A glyph pixel is one with green 64 and blue 0. If one lies just left of or above (x, y),
        // that point is inside a text, and a string no expectation matches is returned.
        const auto Glyph = [](int px, int py) {
            const int p = getpixel(mBuffer, px, py);
            return getg(p) == 64 && getb(p) == 0;
        };
        if (Glyph(x - 1, y) || Glyph(x, y - 1)) return "(not where it starts)";
        return testReadBlocks(x, y, 1, iColumns)[0];
    }
    void Draw(bool bLeft = false, bool bRight = false) {
        butcheck.bPressed[1] = bLeft;
        butcheck.bPressed[2] = bRight;
        // Clearing to 0 first keeps an earlier page's text from being read as this one's.
        clear_to_color(mBuffer, 0);
        testPaint([](CPicture& p) { loop.DisplayStats_(p, loop.iStatWindow, loop.iStatPage); });
        // Clicks are read after the page is painted, so a page turn shows only in the next Draw.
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
        // The figure is one 8-pixel glyph that ends at x 144, so it starts at 136, one 16-pixel
        // row above the label.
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
    // "/ 5" is three 8-pixel blocks ending at x 576, so it starts at 552.
    EXPECT_EQ(Read(576 - 24, 160), "/ 5");
    EXPECT_EQ(Read(320, 192), "Ddd");
    EXPECT_EQ(Read(544 - 8, 176), "4");
    // Rows are 32 pixels apart from y 160. The hidden Bbb and the unlearnt Ccc take no row, so the
    // third row at 224 stays empty.
    EXPECT_EQ(Read(320, 224), "");
    // A skill slot past the rule set's last one, whatever a unit holds there, is none.
    skill[4].Purge();
    skill[4].tNamePlural = "Eee";
    unit[3].iSkill[4] = 1;
    Draw();
    EXPECT_EQ(Read(320, 224), "");
}

TEST_F(StatsTest, TheProfilePageTellsTheFactionAndTheClass) {
    unit[3].tDescription = "Reds";
    rank[1].tDescription = "Foot";
    loop.iStatPage = STAT_PROFILE;
    Draw();
    EXPECT_EQ(Read(272, 96), "profile");
    // Three rows of six columns: the unit's description, a blank row, then the class's
    // description.
    EXPECT_EQ(testReadBlocks(288, 144, 3, 6), (std::vector<std::string>{"Reds", "", "Foot"}));
    EXPECT_EQ(Read(288, 144), "Reds");
}

TEST_F(StatsTest, EachPageLaysItsOverlayOverTheBackdropTheLeaderAndTheFrame) {
    const auto Picture = [](int w, int h, int iColor) {
        BITMAP* m = create_bitmap(w, h);
        clear_to_color(m, iColor);
        return m;
    };
    // Each overlay is clear but for one mark of its own.
    const auto Overlay = [&](int y, int iColor) {
        // Magenta is Allegro's mask colour, so a masked draw of this overlay leaves only its one
        // marked pixel.
        BITMAP* m = Picture(640, 480, makecol(255, 0, 255));
        putpixel(m, 600, y, iColor);
        return m;
    };
    const int iBack = makecol(30, 30, 30), iLeader = makecol(0, 200, 200), iFrame = makecol(200, 0, 0),
              iStats = makecol(0, 0, 200), iProfile = makecol(200, 200, 0), iRow = makecol(90, 0, 90);
    loop.mStatBG[0] = Picture(640, 480, iBack);
    loop.mStatBG[1] = Overlay(10, iFrame);
    loop.mStatBG[2] = Overlay(20, iStats);
    loop.mStatBG[3] = Overlay(30, iProfile);
    loop.mStatBG[4] = Picture(32, 32, iRow);
    destroy_bitmap(faction[2].mLeaderFull);
    faction[2].mLeaderFull = Picture(8, 8, iLeader);
    const struct {
        int iPage;
        bool bStats, bProfile, bRows;
    } pages[] = {{STAT_PROFILE, false, true, false}, {STAT_STATS, true, false, false}, {STAT_SKILLS, false, true, true}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.iPage);
        loop.iStatPage = p.iPage;
        Draw();
        const auto At = [](int x, int y) { return getpixel(mBuffer, x, y); };
        EXPECT_EQ(At(630, 470), iBack);
        EXPECT_EQ(At(0, 0), iLeader);
        EXPECT_EQ(At(7, 7), iLeader);
        EXPECT_EQ(At(8, 0), iBack);
        EXPECT_EQ(At(600, 10), iFrame);
        EXPECT_EQ(At(600, 20), p.bStats ? iStats : iBack);
        EXPECT_EQ(At(600, 30), p.bProfile ? iProfile : iBack);
        // The row plate under each of the two skill rows, and no third.
        EXPECT_EQ(At(290, 150) == iRow && At(290, 182) == iRow, p.bRows);
        EXPECT_NE(At(290, 214), iRow);
    }
}

TEST_F(StatsTest, LeftTurnsThePageRightClosesAndThePageIsKept) {
    std::vector<int> iPages;
    // Each left click advances the page by one, wrapping after 2, starting from page 0.
    for (int i = 0; i < 4; i++) {
        Draw(true);
        iPages.push_back(loop.iStatPage);
    }
    EXPECT_EQ(iPages, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(loop.iStatWindow, 3);
    // Both buttons at once: the page still turns to 2 and the window closes, keeping that page.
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
