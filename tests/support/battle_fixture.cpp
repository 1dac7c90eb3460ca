/*
 * Sets up a small known battle for tests and offers helpers to fill and read it. SetUp resets the
 * globals to two defined classes, factions 1 ("Red") and 2 ("Blue"), message texts that show their
 * own key, and a fresh battle, loop and player. Place puts a unit on a tile and counts it toward
 * its faction and giTeams. Messages paints the message list and reads every text back from its
 * glyph blocks.
 */
#include "support/battle_fixture.h"

#include <allegro.h>

#include "battle/loop_player.h"
#include "gui/gui_main.h"
#include "support/fixtures.h"

void BattleTest::SetUp() {
    testResetGlobals();
    // The texts are read back as blocks, whatever fonts another test left loaded.
    for (int iFont = 1; iFont <= 5; iFont++) testLoadBlockFont(iFont);
    unitKillAll();
    unitClear();
    map.Clear();
    map.bGrid = false;
    for (CTerrain& t : terrain) t.Purge();
    terrain[1].iCost[0] = 1;
    giTerrainSlotsUsed = 0;
    giTerrainPres[0] = 1;
    for (CClass& c : rank) c.bDefined = false;
    for (int c : {1, 2}) {
        rank[c].Clear();  // no sheet an earlier test gave it: the stand-in shows
        rank[c].Purge();
        rank[c].bDefined = true;
        rank[c].iType = 0;
        rank[c].iNear = 1;
        rank[c].iRange = 0;
    }
    giTotalFactions = 2;
    // No faction starts active and giTeams starts at 0, so the teams are counted by Place alone.
    for (int f = 0; f < giMaxFactions; f++) {
        faction[f].Purge();
        faction[f].bDefined = f == 1 || f == 2;
        faction[f].bActive = false;
        faction[f].iFlags = -1;
    }
    faction[1].tName = "Red";
    faction[2].tName = "Blue";
    faction[1].iColor = 0;
    faction[2].iColor = 3;
    txt.Clear();
    // Each key reads as itself in angle brackets, e.g. "miss" as "<miss>", so a test can tell
    // which text a message used.
    for (const char* h : {"miss", "nodam", "end", "wait", "attack", "capture", "inventory", "cancel",
                          "gold", "units", "flags", "phase", "left", "flagsleft", "unitleft", "flagleft"})
        txt.Put(h, std::string("<") + h + ">");
    msg.ClearAll();
    battle = CBattle();
    loop = CMainLoop();
    guiKillAll();
    player.Flush();
    giTeams = 0;
}

void BattleTest::TearDown() {
    guiKillAll();
    unitKillAll();
    unitClear();
    msg.ClearAll();
    map.ClearRange();
}

// Overwrites unit[i] whole. The pixel position is the tile times giTileX and giTileY. The first
// unit of a faction activates it and raises giTeams. Every call raises iUnits, even when it
// refills a slot that already held a unit.
CUnit& BattleTest::Place(int i, int iFaction, int x, int y) {
    CUnit& u = unit[i];
    u = CUnit();
    u.bActive = true;
    u.iClass = 1;
    u.iFaction = iFaction;
    u.iLocX = x;
    u.iLocY = y;
    u.iX = x * giTileX;
    u.iY = y * giTileY;
    u.iMaxHP = u.iHP = u.iHPBar = 20;
    u.iNext = 100;
    u.iNear = 1;
    u.iRange = 0;
    u.iLev = 1;
    u.iSpeed = 4;
    u.iMoves = u.iMOV = 5;
    for (std::string& t : u.tItem) t = "!NULL";
    if (!faction[iFaction].bActive) {
        faction[iFaction].bActive = true;
        giTeams++;
    }
    faction[iFaction].iUnits++;
    return u;
}

namespace {
// A glyph pixel has green 64 and blue 0. Coordinates off the left or top edge count as no glyph,
// so a text touching an edge still starts there.
bool Glyph_(int x, int y) {
    if (x < 0 || y < 0) return false;
    const int p = getpixel(mBuffer, x, y);
    return getg(p) == 64 && getb(p) == 0;
}
}  // namespace

std::string BattleTest::Messages() {
    clear_to_color(mBuffer, 0);
    testPaint([](CPicture& p) { msg.Display(p, 0, 0); });
    std::string tAll;
    // A text starts at a glyph pixel with no glyph above it or to its left.
    for (int y = 0; y < mBuffer->h; y++)
        for (int x = 0; x < mBuffer->w; x++)
            if (Glyph_(x, y) && !Glyph_(x - 1, y) && !Glyph_(x, y - 1))
                tAll += (tAll.empty() ? "" : "|") + testReadBlocks(x, y, 1, 16)[0];
    return tAll;
}
