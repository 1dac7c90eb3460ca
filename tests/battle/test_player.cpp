// The player's turn: selection, path preview, moves and their undoing, the
// orders and end-turn menus, attack targeting, the item slots, status requests.
#include <allegro.h>

#include "battle/loop_player.h"
#include "data/item_data.h"
#include "data/ai_pathfinding.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "support/battle_fixture.h"
#include "support/fixtures.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"

namespace {

class PlayerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        mouse_x = 320;
        mouse_y = 240;
        Place(0, 1, 5, 5);   // ours
        Place(1, 2, 9, 5);   // theirs, four cells east
        unit[0].tItem[0] = "sword";
        unit[0].iSlots = 2;
        unit[1].iNear = 1;
    }
    // One step of faction 1's turn with the mouse on cell (x, y) and the given clicks.
    int Step(int x, int y, bool bLeft = false, bool bRight = false) {
        giMTileX = x;
        giMTileY = y;
        butcheck.bPressed[1] = bLeft;
        butcheck.bPressed[2] = bRight;
        return playerTurn(1);
    }
    // The labels of the menu now built.
    std::vector<std::string> Menu() {
        return std::vector<std::string>(player.tName, player.tName + player.iMenuItems);
    }
    // Shows the menu for a step, then chooses entry i in the next.
    int Choose(int i) {
        Step(0, 0);
        sButton[10 + i].bClicked = true;
        return Step(0, 0);
    }
    int EntryOf(const std::string& tLabel) {
        for (int i = 0; i < player.iMenuItems; i++)
            if (player.tName[i] == tLabel) return i;
        return -1;
    }
    // Selects unit 0 and orders its move to (x, y), then lets it walk there.
    void MoveTo(int x, int y) {
        Step(5, 5, true);
        Step(x, y);
        Step(x, y, true);
        for (int i = 0; i < 200 && unitMoving(); i++) unitUpdate();
    }
};

TEST_F(PlayerTest, AClickOnAUnitSelectsItAndShowsItsReach) {
    map.iGlowValue = 50;
    EXPECT_EQ(Step(5, 5, true), 0);
    EXPECT_EQ(player.iSelected, 0);
    // Reach codes 1 (move) or 4 (move and attack) within the five moves.
    for (const auto& c : {std::pair{5, 5}, std::pair{7, 5}, std::pair{5, 10}})
        EXPECT_TRUE(map.iRange[c.first][c.second] == giReachMove ||
                    map.iRange[c.first][c.second] == giReachBoth);
    EXPECT_EQ(map.iRange[5][11], giReachAttack);
    EXPECT_EQ(map.iRange[5][12], giReachNone);
    EXPECT_EQ(map.iGlowValue, 0);
    ASSERT_EQ(unit[0].vPath.size(), 1u);
    EXPECT_EQ(unit[0].vPath[0].iX, 5);
    // Hovering previews a path; leaving the reach keeps the last one.
    Step(7, 5);
    EXPECT_EQ(unit[0].vPath.size(), 3u);
    Step(5, 13);
    EXPECT_EQ(unit[0].vPath.size(), 3u);
    // Another unit cannot be selected while one is.
    Step(9, 5, true);
    EXPECT_EQ(player.iSelected, 0);
    // A right click drops the selection, its path and its reach.
    Step(9, 5, false, true);
    EXPECT_EQ(player.iSelected, -1);
    EXPECT_TRUE(unit[0].vPath.empty());
    EXPECT_EQ(map.iRange[5][5], giReachNone);
}

TEST_F(PlayerTest, ThePreviewFollowsTheMouseAlongRowsAndColumnsAndTheClickWalksIt) {
    Step(5, 5, true);
    // Each cell differs from the one before in its column or in its row alone.
    const std::pair<int, int> cells[] = {{6, 5}, {7, 5}, {7, 6}, {7, 7}, {6, 7}, {6, 7}};
    for (const auto& c : cells) {
        Step(c.first, c.second);
        ASSERT_FALSE(unit[0].vPath.empty());
        EXPECT_EQ(unit[0].vPath.back().iX, c.first) << c.first << "," << c.second;
        EXPECT_EQ(unit[0].vPath.back().iY, c.second) << c.first << "," << c.second;
    }
    Step(6, 7, true);
    for (int i = 0; i < 200 && unitMoving(); i++) unitUpdate();
    EXPECT_EQ(unit[0].iLocX, 6);
    EXPECT_EQ(unit[0].iLocY, 7);
}

TEST_F(PlayerTest, AnEnemyUnitShowsItsReachButNeitherPreviewsNorMoves) {
    Step(9, 5, true);
    EXPECT_EQ(player.iSelected, 1);
    Step(10, 5);
    EXPECT_EQ(unit[1].vPath.size(), 1u);
    Step(10, 5, true);
    EXPECT_FALSE(unit[1].bMoving);
    EXPECT_FALSE(player.bMenu);
}

TEST_F(PlayerTest, AClickWithoutAMovableUnitOpensTheEndTurnMenu) {
    for (int iMoves : {-1, 0}) {
        unit[0].iMoves = iMoves;
        player.Flush();
        Step(5, 5, true);
        EXPECT_EQ(player.iSelected, -1);
        // A unit with negative movement points is passed over, without a menu.
        EXPECT_EQ(player.bMenu, iMoves == 0);
    }
    EXPECT_EQ(Menu(), (std::vector<std::string>{"<end>"}));
    // "end" ends the turn and leaves the emptied menu up until the next step.
    EXPECT_EQ(Choose(0), -1);
    EXPECT_TRUE(playerBusy());
    EXPECT_EQ(Step(3, 3), 0);
    EXPECT_FALSE(playerBusy());
    // A right click closes the end-turn menu.
    Step(3, 3, true);
    ASSERT_TRUE(playerBusy());
    Step(3, 3, false, true);
    EXPECT_FALSE(playerBusy());
}

TEST_F(PlayerTest, AUnitWithoutHitPointsCannotBeSelected) {
    for (int i : {0, 1}) {  // ours, then theirs
        SCOPED_TRACE(i);
        player.Flush();
        unit[i].iHP = 0;  // its bar still runs down
        Step(unit[i].iLocX, unit[i].iLocY, true);
        EXPECT_EQ(player.iSelected, -1);
        EXPECT_TRUE(unit[i].vPath.empty());
        EXPECT_EQ(Menu(), (std::vector<std::string>{"<end>"})) << "as on empty ground";
        unit[i].iHP = 20;
    }
    player.Flush();
    unit[0].iHP = 1;
    Step(5, 5, true);
    EXPECT_EQ(player.iSelected, 0) << "one hit point is enough";
}

TEST_F(PlayerTest, ARightClickAsksForTheStatusWindowOneStepLater) {
    EXPECT_EQ(Step(9, 5, false, true), 0);
    EXPECT_EQ(Step(9, 5), 1 + 2);
    EXPECT_EQ(Step(9, 5), 0);
    Step(3, 3, false, true);
    EXPECT_EQ(Step(3, 3), 0) << "nothing under the mouse, no window";
    // A click that selects and a right click in the same step leave nothing selected.
    Step(5, 5, true, true);
    EXPECT_EQ(player.iSelected, -1);
}

TEST_F(PlayerTest, AMoveIsWalkedThenTheOrdersMenuFollows) {
    Step(5, 5, true);
    Step(7, 5);
    Step(7, 5, true);
    EXPECT_TRUE(unit[0].bMoving);
    EXPECT_TRUE(player.bMenu);
    EXPECT_EQ(map.iRange[5][5], giReachNone);
    EXPECT_EQ(Menu(), (std::vector<std::string>{"<inventory>", "<wait>", "<cancel>"}));
    // While the unit walks the menu is neither shown nor read: the right click waits.
    butcheck.bPressed[2] = true;
    giMTileX = giMTileY = 0;
    playerTurn(1);
    EXPECT_FALSE(sButton[10].bActive);
    EXPECT_TRUE(butcheck.bPressed[2]);
    for (int i = 0; i < 200 && unitMoving(); i++) unitUpdate();
    EXPECT_EQ(unit[0].iLocX, 7);
    // The pending right click now cancels: the unit goes back and is deselected.
    playerTurn(1);
    EXPECT_EQ(unit[0].iLocX, 5);
    EXPECT_EQ(unit[0].iX, 160);
    EXPECT_EQ(player.iSelected, -1);
    EXPECT_TRUE(player.bMenu) << "closing lasts one step";
    Step(0, 0);
    EXPECT_FALSE(player.bMenu);
    EXPECT_EQ(unit[0].iMoves, 5) << "an undone move costs nothing";
}

TEST_F(PlayerTest, WaitSpendsTheUnit) {
    MoveTo(6, 5);
    EXPECT_EQ(Choose(EntryOf("<wait>")), 0);
    EXPECT_EQ(unit[0].iMoves, 0);
    EXPECT_EQ(player.iSelected, -1);
    EXPECT_FALSE(player.bMenu);
    EXPECT_EQ(unit[0].iLocX, 6);
}

TEST_F(PlayerTest, AttackIsOfferedWithAnEnemyInTheBandFromTheDestination) {
    struct {
        const char* tName;
        int x;
        bool bNoRunAndGun;
        bool bAttack;
    } cases[] = {{"in band", 8, false, true},
                 {"out of band", 7, false, false},
                 {"moved, no run and gun", 8, true, false}};
    const auto Reset = [] {
        player.Flush();
        unit[0].iLocX = 5;
        unit[0].iX = 160;
        unit[0].vPath.clear();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tName);
        Reset();
        rank[1].bNoRunAndGun = c.bNoRunAndGun;
        MoveTo(c.x, 5);
        EXPECT_EQ(EntryOf("<attack>") == 0, c.bAttack);
    }
    // Not moved: a class without run and gun may attack from where it stands.
    Reset();
    rank[1].bNoRunAndGun = true;
    unit[1].iLocX = 6;
    Step(5, 5, true);
    Step(5, 5, true);
    EXPECT_EQ(EntryOf("<attack>"), 0);
    rank[1].bNoRunAndGun = false;
}

TEST_F(PlayerTest, AttackModeTargetsAnEnemyInTheRingsAndSpendsTheUnit) {
    MoveTo(8, 5);
    Choose(EntryOf("<attack>"));
    EXPECT_TRUE(player.bAttack);
    EXPECT_FALSE(player.bMenu);
    EXPECT_EQ(map.iRange[9][5], giReachAttack);
    EXPECT_EQ(map.iRange[8][5], giReachNone);
    // A right click goes back to the orders menu.
    Step(9, 5, false, true);
    EXPECT_FALSE(player.bAttack);
    EXPECT_TRUE(player.bMenu);
    EXPECT_EQ(EntryOf("<attack>"), 0);
    Choose(0);
    Step(7, 5, true);  // an empty ring cell: nothing
    EXPECT_TRUE(player.bAttack);
    Step(9, 5, true);
    EXPECT_TRUE(battle.bActive);
    EXPECT_EQ(battle.iAttacker[0], 0);
    EXPECT_EQ(battle.iDefender[0], 1);
    EXPECT_EQ(unit[0].iMoves, 0);
    EXPECT_FALSE(player.bAttack);
    EXPECT_EQ(player.iSelected, -1);
    EXPECT_EQ(map.iRange[9][5], giReachNone);
}

TEST_F(PlayerTest, CaptureTakesAnotherFactionsFlag) {
    map.iFlag[6][5] = 2;
    map.iFlag[5][6] = 1;
    faction[2].iFlags = 2;
    MoveTo(5, 6);
    EXPECT_EQ(EntryOf("<capture>"), -1) << "not our own flag";
    Choose(EntryOf("<cancel>"));
    Step(0, 0);
    MoveTo(6, 5);
    Choose(EntryOf("<capture>"));
    EXPECT_EQ(map.iFlag[6][5], -1);
    EXPECT_EQ(faction[2].iFlags, 1);
    EXPECT_EQ(unit[0].iMoves, 0);
}

TEST_F(PlayerTest, TheItemSlotsSwapWithTheHandAndCloseOnlyWithAnEmptyHand) {
    giTotalItems = 1;
    item[0].Purge();
    item[0].tHandle = "sword";
    item[0].tIcon = "sword";
    MoveTo(6, 5);
    Choose(EntryOf("<inventory>"));
    EXPECT_EQ(player.iInvUp, 0);
    EXPECT_TRUE(player.bMenu);
    for (int j = 0; j < 2; j++) butNew(10 + j, 0, 20 * j, "plain_big", 0);
    const auto Click = [&](int j) {
        sButton[10 + j].bClicked = true;
        Step(0, 0);
    };
    Click(0);
    EXPECT_EQ(player.tInvHold, "sword");
    EXPECT_EQ(unit[0].tItem[0], "!NULL");
    Step(0, 0, false, true);
    EXPECT_EQ(player.iInvUp, 0) << "with an item in hand the slots stay open";
    Click(1);
    EXPECT_EQ(unit[0].tItem[1], "sword");
    EXPECT_EQ(player.tInvHold, "!NULL");
    Step(0, 0);
    EXPECT_TRUE(image.bActive[11]) << "the sword's icon in its new slot";
    Step(0, 0, false, true);
    EXPECT_EQ(player.iInvUp, -1);
    EXPECT_FALSE(sButton[10].bActive);
    EXPECT_FALSE(image.bActive[11]) << "the slot icons go with the slots";
    // Closing undoes the move, as cancel does; the slots stay rearranged.
    Step(0, 0);
    EXPECT_EQ(unit[0].iLocX, 5);
    EXPECT_EQ(player.iSelected, -1);
    EXPECT_EQ(unit[0].tItem[1], "sword");
}

TEST_F(PlayerTest, TheMenuKeepsThirtyTwoPixelsFromEveryEdge) {
    struct {
        int mx, my, n;
        int x, y;  // the first entry's button
    } cases[] = {{0, 0, 1, 48, 48},      {639, 479, 5, 480, 352}, {200, 100, 3, 144, 132},
                 {103, 15, 1, 48, 48},   {104, 16, 1, 48, 48},    {537, 400, 1, 480, 416}};
    for (const auto& c : cases) {
        player.ClearMenu();
        for (int i = 0; i < c.n; i++) player.MenuItem(giMenuWait, "w");
        mouse_x = c.mx;
        mouse_y = c.my;
        player.DoMenu_();
        EXPECT_EQ(sButton[10].iX, c.x) << c.mx << "," << c.my;
        EXPECT_EQ(sButton[10].iY, c.y) << c.mx << "," << c.my;
        // Each label sits 20 pixels into its button and 2 down; one entry per 16 pixels.
        EXPECT_EQ(sText[10].iX, c.x + 20);
        EXPECT_EQ(sText[10].iY, c.y + 2);
        EXPECT_EQ(sButton[9 + c.n].iY, c.y + 16 * (c.n - 1));
        // The window frames the entries with 16 pixels on every side.
        EXPECT_TRUE(testWindowAt(c.x - 16, c.y - 16, 144, 16 * c.n + 32)) << c.mx << "," << c.my;
    }
    butcheck.bPressed[2] = true;
    player.ClearMenu();
    EXPECT_FALSE(mouseClick(2)) << "clearing a menu drops pending clicks";
    player.ClearMenu();
    EXPECT_EQ(player.DoMenu_(), -2) << "an empty menu";
    for (int i = 0; i < giMaxMenuItems; i++) EXPECT_EQ(player.MenuItem(1, "x"), 0);
    EXPECT_EQ(player.MenuItem(1, "x"), -1);
}

}  // namespace
