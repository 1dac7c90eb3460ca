// The information panels of the player's turn (CPlayer::DoBoxes_): the unit and
// terrain boxes that follow the mouse, the inventory screen and the attack forecast.
#include <allegro.h>

#include "battle/battle_data.h"
#include "battle/loop_header.h"
#include "battle/loop_player.h"
#include "data/ai_pathfinding.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/item_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/unit_data.h"
#include "gui/gui_buttons.h"
#include "gui/gui_main.h"
#include "system/globals.h"
#include "system/sys_color.h"
#include "system/sys_font.h"
#include "system/sys_text-objects.h"

namespace {

// GUI ids of the boxes.
constexpr int iTerrainWindow = 3, iUnitWindow = 4, iUpperWindow = 6, iSlotWindow = 7;
constexpr int iForecastImage = 2;
constexpr int iForecastLabels = 3, iAttackerText = 4, iDefenderText = 5;  // 5: also the terrain box
constexpr int iTerrainText = 5, iUnitText = 8, iInvName = 9, iInvList = 10;
constexpr int iFirstSlot = 10;  // slot j: button and icon 10 + j

bool InGrid_(int x, int y) { return x >= 0 && y >= 0 && x < giMaxMapSize && y < giMaxMapSize; }

void UnitBox_(int iUnit) {
    const CUnit& u = unit[iUnit];
    win.New(iUnitWindow, "window", 16, 288, 144, 64);
    txtNew(iUnitText, 88, 304, "", 2, 0, 1, 0);
    txtReset(iUnitText, u.tName + "/n" + txt.Get("hp") + ": " + txtInt(u.iHP) + "/" + txtInt(u.iMaxHP));
    win.Move(iUnitWindow, loop.iHeader + 16, 288);
    txtMove(iUnitText, loop.iHeader + 88, 304);
}

void TerrainBox_() {
    win.New(iTerrainWindow, "window", 16, 368, 144, 96);
    txtNew(iTerrainText, 88, 384, "", 2, 0, 1, 0);
    const int t = InGrid_(giMTileX, giMTileY) ? terrainAt(giMTileX, giMTileY) : 0;
    const CTerrain& k = terrain[t >= 0 && t < giMaxTerrains ? t : 0];
    txtReset(iTerrainText, k.tName + "/n " + txt.Get("def") + txtInt(k.iDef) + "/n " + txt.Get("res") +
                               txtInt(k.iRes) + "/n " + txt.Get("avo") + txtInt(k.iAvo));
    win.Move(iTerrainWindow, loop.iHeader + 16, 368);
    txtMove(iTerrainText, loop.iHeader + 88, 384);
}

// The unit's name in the inventory's upper panel (16 to 240 across), 8 pixels
// inside its frame: in font 5 over as many as three lines, the last at y 144; a
// name with a word too wide for font 5, or longer, in font 2, broken to fit.
void InventoryName_(const std::string& tName) {
    constexpr int iLeft = 24, iRoom = 208;
    const bool bLarge = txtWidth(5, tName, iRoom, -1) <= iRoom && txtHeight(5, tName, iRoom, -1) <= 96;
    const int iFont = bLarge ? 5 : 2;
    const std::string tText = txtBreakWords(iFont, tName, iRoom);
    const int iBottom = bLarge ? 176 : 168;
    txtNew(iInvName, iLeft, iBottom - txtHeight(iFont, tText, 0, -1), tText, iFont, 0, 0, 0);
}

}  // namespace

bool playerCanAnswer(int iAttacker, int iDefender) {
    const CUnit& a = unit[iAttacker];
    const CUnit& d = unit[iDefender];
    const long long iDistance = aiHeuristic(a.iLocX, a.iLocY, d.iLocX, d.iLocY);
    return d.iNear > 0 && !rank[d.iClass].bNoCounter && iDistance >= d.iNear &&
           iDistance <= static_cast<long long>(d.iNear) + d.iRange;
}

int CPlayer::Inventory_() {
    const CUnit& u = unit[iInvUp];
    loop.bHeaderOn = false;
    guiEZ(16);
    txtNew(iInvList, 4, 13, "", 2, 0, 0, 0);
    std::string tItemText;
    for (int j = 0; j < u.iSlots && j < giMaxSlots; j++) {
        const int k = u.tItem[j] == gtNoItem ? -1 : itemGet(u.tItem[j]);
        // A slot naming no loaded item shows as empty.
        if (k >= 0) tItemText += item[k].tName;
        tItemText += "/n /n ";
        const std::string tIcon = k >= 0 ? item[k].tHandle : "";
        // The icon is loaded only when the slot's content changes.
        if (tIcon != tInvIcon[j] || image.bActive[iFirstSlot + j] != !tIcon.empty()) {
            image.Kill(iFirstSlot + j);
            if (k >= 0) image.New(iFirstSlot + j, item[k].tIcon, "items", 2, 2 * j + 13, 1);
            tInvIcon[j] = tIcon;
        }
    }
    txtReset(iInvList, tItemText);
    win.New(iUpperWindow, "window", 1, 1, 14, 10);
    win.New(iSlotWindow, "window", 1, 12, 14, 17);
    for (int j = 0; j < u.iSlots && j < giMaxSlots; j++) {
        butNew(iFirstSlot + j, 2, 2 * j + 13, "plain_big", 0);
        butOpacity(iFirstSlot + j, 128);
    }
    guiEZ(1);
    InventoryName_(u.tName);
    return 0;
}

int CPlayer::Forecast_(int iFaction) {
    const bool bShown = iStats != -1 && !bMenu && bAttack && iSelected != -1 &&
                        unit[iStats].iFaction != iFaction &&
                        map.iRange[unit[iStats].iLocX][unit[iStats].iLocY] == giReachAttack;
    if (!bShown) {
        if (iAttackWindow != -1) txtKill(iDefenderText);
        iAttackWindow = iAttackWindowFrom = -1;
        image.Kill(iForecastImage);
        txtKill(iForecastLabels);
        txtKill(iAttackerText);
        return 0;
    }
    const int a = iSelected, d = iStats;
    const CUnit& A = unit[a];
    const CUnit& D = unit[d];
    loop.bHeaderOn = false;
    // The panel goes to the half of the screen away from the mouse; it is built
    // and recoloured only when its defender, attacker or side changes.
    const int o = mouse_x <= 319 ? 51 : 0;
    if (iAttackWindow != d || iAttackWindowFrom != a || iAttackWindowSide != o ||
        !image.bActive[iForecastImage]) {
        iAttackWindow = d;
        iAttackWindowFrom = a;
        iAttackWindowSide = o;
        image.Kill(iForecastImage);
        for (int t : {iForecastLabels, iAttackerText, iDefenderText}) txtKill(t);
        guiEZ(8);
        image.New(iForecastImage, "prebattle_01", "gui", o + 1, 1, 1);
        // Attacker areas are drawn in palette 0, defender areas in palette 2.
        colorSwapBoth(image.mImage[iForecastImage], 0, faction[A.iFaction].iColor, 2,
                      faction[D.iFaction].iColor);
        txtNew(iForecastLabels, o + 14, 3, "", 2, 0, 1, 0);
        txtNew(iAttackerText, o + 7, 9, "", 2, 0, 1, 0);
        txtNew(iDefenderText, o + 21, 9, "", 2, 0, 1, 0);
        guiEZ(1);
    }
    txtReset(iForecastLabels, A.tName + "/n/n/n" + txt.Get("hp") + "/n" + txt.Get("mp") + "/n" +
                                  txt.Get("mt") + "/n" + txt.Get("hit") + "/n" + txt.Get("crt") +
                                  "/n" + "/n" + D.tName + "/n");
    txtReset(iAttackerText, txtInt(A.iHP) + "/n" + txtInt(A.iMP) + "/n " + txtInt(battleDamage(a, d)) +
                                "/n" + txtInt(battleHitChance(a, d)) + "%/n" + "0%");
    std::string tDefender = txtInt(D.iHP) + "/n" + txtInt(D.iMP);
    if (playerCanAnswer(a, d))
        tDefender += "/n " + txtInt(battleDamage(d, a)) + "/n" + txtInt(battleHitChance(d, a)) + "%/n" + "0%";
    txtReset(iDefenderText, tDefender);
    return 0;
}

int CPlayer::DoBoxes_(int iFaction) {
    iStats = playerFirstUnitOn(giMTileX, giMTileY);
    const bool bFree = !bMenu && !bAttack && iStatWindow == -1 && iInvUp == -1;
    if (iStats != -1 && bFree) {
        UnitBox_(iStats);
    } else {
        win.Kill(iUnitWindow);
        txtKill(iUnitText);
    }
    // The forecast comes before the terrain box, as both use text 5: the box
    // leaves it alone while the forecast's defender column shows in it.
    Forecast_(iFaction);
    if (bFree) {
        TerrainBox_();
    } else {
        win.Kill(iTerrainWindow);
        if (iAttackWindow == -1) txtKill(iTerrainText);
    }
    if (iInvUp != -1) {
        Inventory_();
    } else {
        txtKill(iInvName);
        win.Kill(iUpperWindow);
        win.Kill(iSlotWindow);
    }
    if (iStatWindow != -1) iFunctionReturn = iStatWindow + 1;
    return 0;
}
