#include "battle/loop_header.h"

#include <allegro.h>

#include <algorithm>

#include "battle/battle_data.h"
#include "battle/loop_player.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/type_data.h"
#include "data/unit_data.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/lang_parser.h"
#include "system/sys_color.h"
#include "system/sys_gfx.h"
#include "system/sys_input.h"
#include "system/sys_time.h"

namespace {

// The status window's images, in the order of mStatBG.
const char* const tStatImages[] = {"stats_bg", "stats_01", "stats_02", "stats_04", "stat_row"};

void Free_(BITMAP*& m) {
    if (m) destroy_bitmap(m);
    m = nullptr;
}

// The next faction after iFrom, in the cyclic order of the table's slots, that is
// active; iFrom itself when no other is. Every loop over factions runs over all
// the slots: a rule set's faction numbers may leave gaps, which never take part.
int NextActive_(int iFrom) {
    int f = iFrom;
    for (int i = 0; i < giMaxFactions; i++) {
        f = (f + 1) % giMaxFactions;
        if (faction[f].bActive) return f;
    }
    return iFrom;
}

}  // namespace

int CMainLoop::SetUnit_(int iUnit, int x, int y) {
    CUnit& u = unit[iUnit];
    const int c = map.iGeneric[x][y];
    const int f = map.iFaction[x][y];
    const CClass& k = rank[c];
    u.tName = faction[f].tName;
    u.tDescription = faction[f].tDescription;
    u.bActive = true;
    if (u.mImage) destroy_bitmap(u.mImage);
    // Counted against the image budget: a hundred copies of a large sheet would fill the memory.
    u.mImage = classUnitSheet(c, faction[f].iColor, u.bStandIn);
    u.iX = x * giTileX;
    u.iY = y * giTileY;
    u.iLocX = x;
    u.iLocY = y;
    u.iFaction = f;
    u.iClass = c;
    u.iLev = 1;
    u.iEXP = 0;
    u.iNext = k.iNext;
    u.iSpeed = k.iSpeed * k.iSpeed;
    u.bMoving = false;
    u.iMaxHP = u.iHP = k.iBHP;
    u.iHPBar = 0;
    u.iSTR = k.iBSTR;
    u.iDEX = k.iBDEX;
    u.iMAG = k.iBMAG;
    u.iCON = k.iBCON;
    u.iRES = k.iBRES;
    u.iSPD = k.iBSPD;
    u.iAGL = k.iBAGL;
    u.iLUK = k.iBLUK;
    u.iBLD = k.iBBLD;
    u.iMOV = u.iMoves = k.iBMOV;
    u.iSlots = k.iSlots;
    for (int i = 0; i < giTotalSkills && i < giMaxSkills; i++) u.iSkill[i] = k.iSkill[i];
    for (int i = 0; i < u.iSlots && i < giMaxSlots; i++) u.tItem[i] = k.tItem[i];
    u.iNear = k.iNear;
    u.iRange = k.iRange;
    u.bBeenAttacked = false;
    u.vPath.clear();
    if (!faction[f].bActive) {
        faction[f].bActive = true;
        giTeams++;
    }
    faction[f].iUnits++;
    map.iGeneric[x][y] = 0;
    return 0;
}

int CMainLoop::SetupMap() {
    giTeams = 0;
    for (int f = 0; f < giMaxFactions; f++) {
        faction[f].bActive = false;
        faction[f].iUnits = 0;
        faction[f].iFlags = -1;
        faction[f].iVIPs = -1;
    }
    parStrings(txt, "gameplay");
    int n = 0;
    for (int x = 0; x < map.iSizeX; x++) {
        for (int y = 0; y < map.iSizeY; y++) {
            // Only the classes and factions of the rule set take part.
            const int iOwner = map.iFlag[x][y];
            if (factionDefined(iOwner))
                faction[iOwner].iFlags = faction[iOwner].iFlags == -1 ? 1 : faction[iOwner].iFlags + 1;
            // The map file holds at most 100 units; the table has room for no more.
            if (n < giMaxUnits && classDefined(map.iGeneric[x][y]) && factionDefined(map.iFaction[x][y]))
                SetUnit_(n++, x, y);
        }
    }
    return 0;
}

int CMainLoop::FactionCheck_() {
    for (int f = 0; f < giMaxFactions; f++) {
        CFaction& k = faction[f];
        if (!k.bActive) continue;
        if (k.iUnits <= 0) k.bActive = false;
        if (k.iFlags == 0) {
            k.bActive = false;
            for (CUnit& u : unit)
                if (u.iFaction == f) u.bActive = false;
        }
        if (!k.bActive) giTeams--;
    }
    return 0;
}

int CMainLoop::FindMouse_() {
    iX = mouse_x / giTileX;
    iY = mouse_y / giTileY;
    iXPos = iX * giTileX;
    iYPos = iY * giTileY;
    giMTileX = iOffsetX + iX;
    giMTileY = iOffsetY + iY;
    return 0;
}

int CMainLoop::MoveMap_(int iDirection) {
    cameraMove(*this, iDirection);
    return 0;
}

int CMainLoop::ScrollMap_() { return cameraScroll(*this); }

int CMainLoop::Step_() {
    bHeaderOn = true;
    if (iFade == 0 && !battle.bActive && iStatWindow == -1) {
        int r = 0;
        if (!bTurnHasStarted) {
            factionStart(iFaction);
            bTurnHasStarted = true;
        } else {
            r = playerTurn(iFaction);
        }
        if (r > 0) iStatWindow = r - 2;
        if (r == -1) {
            factionReset(iFaction);
            if (giTeams > 1) iFaction = NextActive_(iFaction);
            iFadeSpeed = 8;
            bTurnHasStarted = false;
            music.Play(faction[iFaction].iMusic);
        }
    } else if (battle.bActive) {
        battle.Simple();
    }
    FactionCheck_();
    // The last two factions can drop out in the same check: with none left the
    // battle ends without a winner.
    if (giTeams <= 1) {
        bQuit = true;
        for (int f = 0; f < giMaxFactions; f++)
            if (faction[f].bActive) iWinner = f;
    }
    if (iFadeSpeed != 0) {
        iFade += iFadeSpeed;
        if (iFade > 255) iFadeSpeed = -4;
        if (iFade <= 0) {
            iFadeSpeed = 0;
            iFade = 0;
        }
    }
    // The banner's fade and a playback run on by themselves, and so does the camera.
    int iDue = iFadeSpeed != 0 || battle.bActive ? 1 : giLongestRest;
    iDue = std::min(iDue, ScrollMap_());
    iDue = std::min(iDue, cameraRequests(*this, map.iSizeX, map.iSizeY));
    if (iFade != 0 && (mouseClick(1) || mouseClick(2))) {
        iFadeSpeed = 0;
        iFade = 0;
    }
    if (keyCheck(KEY_ESC)) bQuit = true;
    if (keyCheck(KEY_G)) map.ToggleGrid();
    FindMouse_();
    return iDue;
}

int CMainLoop::Begin_() {
    // Every battle opens with its first faction's start-of-turn step and banner,
    // also when the last one ended in the middle of a turn.
    bTurnHasStarted = false;
    bQuit = false;
    iWinner = -1;
    iStatWindow = -1;
    iStatPage = STAT_PROFILE;
    battle.bActive = false;
    mHP = gfxLoad("hp_bar", "elements");
    mArrows = gfxLoad("movement", "elements");
    for (int i = 0; i < 5; i++) mStatBG[i] = gfxLoad(tStatImages[i], "gui");
    colorReplace(mArrows, makecol(255, 128, 255), makecol(255, 0, 255));
    map.LoadTiles("001");
    iHeader = giHeaderLeft;
    bHeaderOn = true;
    iOffsetX = iOffsetXX = iOffsetY = iOffsetYY = 0;
    iScrollSpeed = 4;
    playerTurn(-1);
    iFaction = 1;
    iFadeSpeed = 4;
    iFade = 0;
    if (!faction[iFaction].bActive) iFaction = NextActive_(iFaction);
    music.Play(faction[iFaction].iMusic);
    return 0;
}

int CMainLoop::End_() {
    msg.ClearAll();
    unitKillAll();
    unitClear();
    guiKillAll();
    Free_(mHP);
    Free_(mArrows);
    for (BITMAP*& m : mStatBG) Free_(m);
    music.Play(0);
    music.Purge();
    return iWinner;
}

int CMainLoop::Main() {
    Begin_();
    while (!bQuit) Display_(Step_());
    return End_();
}

int playMap() {
    loop.SetupMap();
    // With no unit on the map no faction takes part: there is no battle to play.
    if (giTeams == 0) return giNoBattle;
    return loop.Main();
}
