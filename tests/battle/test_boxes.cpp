// The player's information panels: the unit and terrain boxes, the attack
// forecast with its colours, figures and side, and the inventory screen.
#include <allegro.h>

#include <filesystem>

#include "battle/battle_data.h"
#include "battle/loop_player.h"
#include "data/ai_pathfinding.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "system/sys_color.h"
#include "system/sys_font.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"

namespace {

constexpr int iAttackerShade = 3, iDefenderShade = 5;

class BoxesTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (const char* h : {"hp", "def", "res", "avo", "mp", "mt", "hit", "crt"})
            txt.Put(h, std::string("<") + h + ">");
        for (int p = 0; p < giChartPalettes; p++)
            for (int k = 0; k < giChartShades; k++) giColorChart[p][k] = makecol(20 * p + 10, 30 * k + 5, 77);
        // The forecast panel: an attacker area in palette 0, a defender area in palette 2.
        BITMAP* m = create_bitmap(208, 192);
        clear_to_color(m, makecol(255, 0, 255));
        rectfill(m, 0, 0, 9, 9, giColorChart[0][iAttackerShade]);
        rectfill(m, 100, 0, 109, 9, giColorChart[2][iDefenderShade]);
        std::filesystem::create_directories("system/images/gui");
        save_bitmap("system/images/gui/prebattle_01.bmp", m, nullptr);
        destroy_bitmap(m);
        Place(0, 1, 5, 5).tName = "Red";  // the attacker
        Place(1, 2, 6, 5).tName = "Blue";  // the defender
        terrain[1].tName = "Plains";
        terrain[1].iDef = 1;
        terrain[1].iRes = 2;
        terrain[1].iAvo = 3;
        mouse_x = 400;
    }
    int Step(int x, int y) {
        giMTileX = x;
        giMTileY = y;
        player.iFunctionReturn = 0;
        player.DoBoxes_(1);
        return player.iFunctionReturn;
    }
    // Attack mode for the attacker, its rings marked.
    void Aim() {
        player.iSelected = 0;
        player.bAttack = true;
        map.ClearRange();
        aiAttackRange(0, 5, 5);
    }
    CTempFolder folder;
};

TEST_F(BoxesTest, FreePlayShowsTheTerrainAndTheUnitUnderTheMouse) {
    // The terrain box's window, with the unit box's above it when there is a unit.
    const auto ExpectWindows = [](int x, bool bUnit) {
        EXPECT_TRUE(testWindowAt(x, 368, 144, 96)) << x;
        EXPECT_EQ(testWindowAt(x, 288, 144, 64), bUnit) << x;
    };
    unit[1].tName = "Blue";
    unit[1].iHP = 7;
    loop.iHeader = 464;
    Step(3, 3);
    ExpectWindows(480, false);
    EXPECT_EQ(player.iStats, -1);
    EXPECT_FALSE(sText[8].bActive) << "no unit box without a unit";
    ASSERT_TRUE(sText[5].bActive);
    EXPECT_EQ(sText[5].tText, "Plains/n <def>1/n <res>2/n <avo>3");
    EXPECT_EQ(sText[5].iX, 464 + 88);
    EXPECT_EQ(sText[5].iY, 384);
    Step(6, 5);
    EXPECT_EQ(player.iStats, 1);
    ASSERT_TRUE(sText[8].bActive);
    EXPECT_EQ(sText[8].tText, "Blue/n<hp>: 7/20");
    EXPECT_EQ(sText[8].iX, 464 + 88);
    ExpectWindows(480, true);
    loop.iHeader = 0;
    Step(6, 5);
    ExpectWindows(16, true);
    EXPECT_EQ(sText[8].iX, 88) << "the boxes follow the header's side";
    EXPECT_EQ(sText[5].iX, 88);
    // A menu, attack mode, a pending status request or the inventory hide both.
    const auto Hidden = [&](const char* tWhy) {
        Step(6, 5);
        EXPECT_FALSE(sText[8].bActive) << tWhy;
        EXPECT_FALSE(sText[5].bActive) << tWhy;
        player.Flush();
    };
    player.bMenu = true;
    Hidden("menu");
    player.iStatWindow = 2;
    Hidden("status request");
    player.iInvUp = 0;
    Hidden("inventory");
}

TEST_F(BoxesTest, TheStatusRequestIsHandedOver) {
    player.iStatWindow = 2;
    EXPECT_EQ(Step(6, 5), 3);
    player.iStatWindow = -1;
    EXPECT_EQ(Step(6, 5), 0);
}

struct stForecastCase {
    const char* tName;
    int iAtkSTR, iDefCON;       // damage to the defender, terrain defence 1
    int iAtkSPD, iDefAGL;       // the attacker's hit chance: SPD + 80 - AGL / 2 - 30
    int dx;                     // the defender stands dx east of the attacker
    int iNear, iRange;          // the defender's band
    bool bNoCounter;
    const char* tAttacker;
    const char* tDefender;
};

TEST_F(BoxesTest, TheForecastShowsTheCombatsFiguresAndTheCounterOnlyWhenItComes) {
    const stForecastCase cases[] = {
        {"even", 9, 2, 0, 0, 1, 1, 0, false, "20/n0/n 6/n50%/n0%", "20/n0/n 8/n50%/n0%"},
        {"damage floor", 1, 5, 0, 0, 1, 1, 0, false, "20/n0/n 0/n50%/n0%", "20/n0/n 8/n50%/n0%"},
        {"unclamped chance", 9, 2, 100, 0, 1, 1, 0, false, "20/n0/n 6/n150%/n0%", "20/n0/n 8/n50%/n0%"},
        {"negative chance", 9, 2, -90, 0, 1, 1, 0, false, "20/n0/n 6/n-40%/n0%", "20/n0/n 8/n50%/n0%"},
        {"out of its band", 9, 2, 0, 0, 2, 1, 0, false, "20/n0/n 6/n50%/n0%", "20/n0"},
        {"band reaches", 9, 2, 0, 0, 2, 1, 1, false, "20/n0/n 6/n50%/n0%", "20/n0/n 8/n50%/n0%"},
        {"no counter class", 9, 2, 0, 0, 1, 1, 0, true, "20/n0/n 6/n50%/n0%", "20/n0"},
        {"cannot attack", 9, 2, 0, 0, 1, 0, 3, false, "20/n0/n 6/n50%/n0%", "20/n0"},
    };
    for (const stForecastCase& c : cases) {
        SCOPED_TRACE(c.tName);
        guiKillAll();
        player.Flush();
        unit[1].iLocX = 5 + c.dx;
        unit[1].iX = 32 * unit[1].iLocX;
        unit[0].iSTR = c.iAtkSTR;
        unit[1].iCON = c.iDefCON;
        unit[0].iSPD = c.iAtkSPD;
        unit[1].iAGL = c.iDefAGL;
        unit[0].iLUK = unit[1].iLUK = 0;
        unit[0].iAGL = 0;
        unit[1].iSPD = 0;
        unit[0].iCON = 2;
        unit[1].iSTR = 11;
        unit[1].iNear = c.iNear;
        unit[1].iRange = c.iRange;
        unit[0].iRange = 1;
        unit[1].iClass = 2;
        rank[2].bNoCounter = c.bNoCounter;
        // Hit chance 80 + SPD - 30 (avoid 3 on plains) less half the defender's agility.
        Aim();
        loop.bHeaderOn = true;
        Step(unit[1].iLocX, 5);
        EXPECT_FALSE(loop.bHeaderOn);
        EXPECT_EQ(sText[4].tText, c.tAttacker);
        EXPECT_EQ(sText[5].tText, c.tDefender);
        EXPECT_EQ(sText[3].tText, "Red/n/n/n<hp>/n<mp>/n<mt>/n<hit>/n<crt>/n/nBlue/n");
        // The same figures as the combat's.
        EXPECT_EQ(battleDamage(0, 1), std::max(0, c.iAtkSTR - c.iDefCON - 1));
    }
    rank[2].bNoCounter = false;
}

TEST_F(BoxesTest, TheForecastNeedsAnEnemyInTheRings) {
    Aim();
    Step(7, 5);  // an empty ring cell
    EXPECT_FALSE(image.bActive[2]);
    unit[1].iFaction = 1;
    Step(6, 5);  // a unit of the turn's own faction
    EXPECT_FALSE(image.bActive[2]);
    unit[1].iFaction = 2;
    Step(6, 5);
    EXPECT_TRUE(image.bActive[2]);
    Step(7, 5);
    EXPECT_FALSE(image.bActive[2]);
    EXPECT_FALSE(sText[5].bActive) << "the defender column goes with the panel";
    EXPECT_FALSE(sText[4].bActive);
    EXPECT_FALSE(sText[3].bActive);
}

TEST_F(BoxesTest, ThePanelGoesToTheHalfAwayFromTheMouse) {
    Aim();
    const struct {
        int x, iPanelX, iLabelsX;
    } cases[] = {{319, 416, 520}, {320, 8, 112}, {0, 416, 520}, {639, 8, 112}};
    for (const auto& c : cases) {
        mouse_x = c.x;
        Step(6, 5);
        clear_to_color(mBuffer, 0);
        testPaint([](CPicture& p) { image.Display(p, 1); });
        EXPECT_EQ(getpixel(mBuffer, c.iPanelX, 8), getpixel(image.mImage[2], 0, 0)) << c.x;
        EXPECT_EQ(sText[3].iX, c.iLabelsX) << c.x;
        EXPECT_EQ(sText[4].iX, c.iLabelsX - 56) << c.x;
        EXPECT_EQ(sText[5].iX, c.iLabelsX + 56) << c.x;
        for (int t : {3, 4, 5}) {
            EXPECT_EQ(sText[t].iY, t == 3 ? 24 : 72) << t;
            EXPECT_EQ(sText[t].iFont, 2) << t;
            EXPECT_EQ(sText[t].iAlign, 1) << t << " centred";
            EXPECT_LE(sText[t].iWidth, 0) << t << " not wrapped";
        }
    }
}

TEST_F(BoxesTest, EachSideOfThePanelShowsItsOwnFactionsColour) {
    const struct {
        int iAttacker, iDefender;
    } cases[] = {{0, 2}, {2, 0}, {2, 5}, {7, 2}, {4, 4}, {0, 0}};
    for (const auto& c : cases) {
        guiKillAll();
        player.Flush();
        faction[1].iColor = c.iAttacker;
        faction[2].iColor = c.iDefender;
        Aim();
        Step(6, 5);
        BITMAP* m = image.mImage[2];
        ASSERT_EQ(m->w, 208);
        EXPECT_EQ(getpixel(m, 5, 5), giColorChart[c.iAttacker][iAttackerShade]) << c.iAttacker;
        EXPECT_EQ(getpixel(m, 105, 5), giColorChart[c.iDefender][iDefenderShade]) << c.iDefender;
    }
}

TEST_F(BoxesTest, ASteadyForecastReadsNoImageFile) {
    Aim();
    mouse_x = 400;
    Step(6, 5);
    ASSERT_EQ(image.mImage[2]->w, 208);
    std::filesystem::remove("system/images/gui/prebattle_01.bmp");
    for (int i = 0; i < 5; i++) {
        unit[0].iSTR = i;  // what the texts show may change from step to step
        Step(6, 5);
    }
    EXPECT_EQ(image.mImage[2]->w, 208) << "a reload would have found no file";
    EXPECT_EQ(sText[4].tText, "20/n0/n 3/n50%/n0%");
    // Another side of the screen builds it again.
    mouse_x = 100;
    Step(6, 5);
    EXPECT_EQ(image.mImage[2]->w, 16);
}

class InventoryTest : public BoxesTest {
protected:
    void SetUp() override {
        BoxesTest::SetUp();
        giTotalItems = 2;
        item[0].Purge();
        item[0].tHandle = "sword";
        item[0].tName = "Sword";
        item[0].tIcon = "sword_icon";
        item[1].Purge();
        item[1].tHandle = "herb";
        item[1].tName = "Herb";
        item[1].tIcon = "herb_icon";
        for (const char* t : {"sword_icon", "herb_icon"}) {
            BITMAP* m = create_bitmap(32, 32);
            clear_to_color(m, t[0] == 's' ? iSwordColor : iHerbColor);
            std::filesystem::create_directories("system/images/items");
            save_bitmap((std::string("system/images/items/") + t + ".bmp").c_str(), m, nullptr);
            destroy_bitmap(m);
        }
        CUnit& u = unit[0];
        u.tName = "Red";
        u.iSlots = 3;
        u.tItem[0] = "sword";
        u.tItem[1] = "!NULL";
        u.tItem[2] = "no_such_item";
        player.iSelected = player.iInvUp = 0;
        player.bMenu = true;
    }
    const int iSwordColor = makecol(9, 9, 9), iHerbColor = makecol(0, 99, 0);
};

TEST_F(InventoryTest, TheSlotsListTheItemsWithTheirIcons) {
    loop.bHeaderOn = true;
    Step(6, 5);
    EXPECT_FALSE(loop.bHeaderOn);
    EXPECT_EQ(sText[9].tText, "Red");
    EXPECT_EQ(sText[9].iFont, 5);
    EXPECT_EQ(sText[10].iFont, 2);
    EXPECT_EQ(sText[10].iX, 64);
    EXPECT_EQ(sText[10].iY, 208);
    // The upper panel behind the name, the slot panel behind the slots.
    EXPECT_TRUE(testWindowAt(16, 16, 224, 160));
    EXPECT_TRUE(testWindowAt(16, 192, 224, 272));
    // A slot naming no loaded item shows as empty, without an icon.
    EXPECT_EQ(sText[10].tText, "Sword/n /n /n /n /n /n ");
    EXPECT_TRUE(image.bActive[10]);
    EXPECT_FALSE(image.bActive[11]);
    EXPECT_FALSE(image.bActive[12]);
    for (int j = 0; j < 3; j++) {
        EXPECT_TRUE(sButton[10 + j].bActive);
        EXPECT_EQ(sButton[10 + j].iX, 32);
        EXPECT_EQ(sButton[10 + j].iY, 208 + 32 * j);
        EXPECT_EQ(sButton[10 + j].iOpacity, 128);
    }
    EXPECT_FALSE(sButton[13].bActive);
    EXPECT_EQ(giGrid, 1);
}

TEST_F(InventoryTest, TheNameKeepsInsideItsPanelInTheLargeFontOrTheSmall) {
    // Fonts whose every letter is as wide as its cell: 32 pixels in font 5, 16 in font 2.
    testWriteFontSheet("f2.bmp", 16, 16, {});
    testWriteFontSheet("f5.bmp", 32, 32, {});
    txtSetFont(2, "f2.bmp", 16, 16);
    txtSetFont(5, "f5.bmp", 32, 32);
    const struct {
        const char* tName;
        int iFont;
        const char* tShown;
        int iY;  // the top line; the last is at 144 in font 5, at 152 in font 2
    } cases[] = {
        {"Red", 5, "Red", 144},
        {"Abcd Efgh", 5, "Abcd/n Efgh", 112},
        {"Ab Cd Ef Gh Ij", 5, "Ab Cd/n Ef Gh/n Ij", 80},
        {"Abcdefgh", 2, "Abcdefgh", 152},                   // a word too wide for font 5
        {"Ab Cd Ef Gh Ij Kl Mn", 2, "Ab Cd Ef Gh/n Ij Kl Mn", 136},  // four lines of font 5
        {"Abcdefghijklmnop", 2, "Abcdefghijklm/n nop", 136},  // too wide for font 2 too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tName);
        guiKillAll();
        unit[0].tName = c.tName;
        Step(6, 5);
        EXPECT_EQ(sText[9].tText, c.tShown);
        EXPECT_EQ(sText[9].iFont, c.iFont);
        EXPECT_EQ(sText[9].iX, 24);
        EXPECT_EQ(sText[9].iY, c.iY);
        EXPECT_EQ(sText[9].iWidth, 0);
        EXPECT_EQ(sText[9].iAlign, 0) << "left-aligned";
        EXPECT_EQ(sText[9].iToPrint, static_cast<int>(sText[9].tText.size())) << "shown at once";
        EXPECT_LE(txtWidth(c.iFont, c.tShown, 0, -1), 208);
    }
    for (int iFont : {2, 5}) testLoadBlockFont(iFont);
}

TEST_F(InventoryTest, AnIconIsLoadedOnlyWhenItsSlotChanges) {
    Step(6, 5);
    std::filesystem::remove("system/images/items/sword_icon.bmp");
    for (int i = 0; i < 3; i++) Step(6, 5);
    EXPECT_EQ(image.mImage[10]->w, 32) << "kept, not read again";
    // The sword moves to the second slot: its icon follows it.
    std::swap(unit[0].tItem[0], unit[0].tItem[1]);
    Step(6, 5);
    EXPECT_FALSE(image.bActive[10]);
    ASSERT_TRUE(image.bActive[11]);
    EXPECT_EQ(sText[10].tText, "/n /n Sword/n /n /n /n ");
    // Another item in a slot that had an icon: the new item's icon.
    unit[0].tItem[1] = "herb";
    Step(6, 5);
    EXPECT_EQ(getpixel(image.mImage[11], 0, 0), iHerbColor);
    // Closing and opening again shows the icons again.
    image.Kill(11);
    Step(6, 5);
    EXPECT_TRUE(image.bActive[11]);
}

}  // namespace
