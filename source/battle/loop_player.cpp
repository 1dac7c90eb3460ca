/*
 * Runs the human faction's side of a battle turn, one step per call through the global player and
 * playerTurn. TakeTurn sends each step to MenuStep_ while a menu or the item slots own the input,
 * and to FreePlay_ otherwise. FreePlay_ selects units, previews paths, starts moves and picks
 * attack targets. UnitOrders_ and MenuItem fill the entry list that DoMenu_ turns into buttons.
 * Flush and ClearMenu reset the shared state, and UnitWait_ ends a unit's part of the turn.
 */
#include "battle/loop_player.h"

#include <allegro.h>

#include "battle/battle_data.h"
#include "battle/loop_header.h"
#include "data/ai_pathfinding.h"
#include "data/class_data.h"
#include "data/faction_data.h"
#include "data/map_data.h"
#include "data/unit_data.h"
#include "gui/gui_buttons.h"
#include "system/globals.h"
#include "system/sys_color.h"
#include "system/sys_input.h"
#include "system/sys_text-objects.h"

CPlayer player;

namespace {

constexpr int iMenuWindow = 5;
constexpr int iFirstEntry = 10;  // button, text object and icon of entry i: 10 + i

// The icon of a menu entry's value, or nullptr.
const char* MenuIcon_(int iValue) {
    switch (iValue) {
        case giMenuEnd: return "icon_end";
        case giMenuWait: return "icon_wait";
        case giMenuAttack: return "icon_attack";
        case giMenuCapture: return "icon_capture";
        case giMenuInventory: return "icon_inventory";
        default: return nullptr;
    }
}

// Tests against the size of the arrays, not the current map's size.
bool OnMap_(int x, int y) { return x >= 0 && y >= 0 && x < giMaxMapSize && y < giMaxMapSize; }

// Cells off the arrays read as giReachNone, so clicks there never match a reach code.
int ReachAt_(int x, int y) { return OnMap_(x, y) ? map.iRange[x][y] : giReachNone; }

// The first active unit on the cell that passes the test, or -1.
template <typename Test>
int UnitOn_(int x, int y, Test bWanted) {
    for (int i = 0; i < giMaxUnits; i++) {
        const CUnit& u = unit[i];
        if (u.bActive && u.iLocX == x && u.iLocY == y && bWanted(u)) return i;
    }
    return -1;
}

}  // namespace

// An always-true test makes this the first active unit on the cell, in slot order.
int playerFirstUnitOn(int x, int y) {
    return UnitOn_(x, y, [](const CUnit&) { return true; });
}

// Returns ClearMenu's 0 after every field of the turn is back to its idle value.
int CPlayer::Flush() {
    iSelected = -1;
    iFunctionReturn = 0;
    iTarget = -1;
    bAttack = false;
    bMenu = false;
    iStatWindow = -1;
    iInvUp = -1;
    tInvHold = gtNoItem;
    return ClearMenu();
}

// Kills every possible entry id, not just the iMenuItems in use, so leftovers from a longer
// earlier menu go too.
int CPlayer::ClearMenu() {
    iMenuItems = 0;
    win.Kill(iMenuWindow);
    for (int i = 0; i < giMaxMenuItems; i++) {
        butKill(iFirstEntry + i);
        txtKill(iFirstEntry + i);
        image.Kill(iFirstEntry + i);
    }
    mouseClear();
    return 0;
}

// Entries keep the order they are added; the index is their row in DoMenu_.
int CPlayer::MenuItem(int iToReturn, const std::string& tToCall) {
    if (iMenuItems >= giMaxMenuItems) return -1;
    iReturnValue[iMenuItems] = iToReturn;
    tName[iMenuItems] = tToCall;
    iMenuItems++;
    return 0;
}

// Called each step: it returns an entry's value on a click, -1 on a right click, -2 for an empty
// menu and 0 otherwise. Because giMenuCancel is -1, the cancel entry looks to callers just like a
// right click.
int CPlayer::DoMenu_() {
    const int n = iMenuItems;
    // For example, with the mouse at (200, 100) and 3 entries, the window's corner is at (128,
    // 116). With the mouse at (600, 450), it is clamped to (464, 368), since 416 - 48 = 368.
    int iAtX = mouse_x - 72;
    int iAtY = mouse_y + 16;
    // The 144-pixel window keeps 32 pixels from every edge.
    if (iAtY <= 31) iAtY = 32;
    if (iAtY > 416 - 16 * n) iAtY = 416 - 16 * n;
    if (iAtX <= 31) iAtX = 32;
    if (iAtX > 464) iAtX = 464;
    if (n == 0) return -2;
    // Declaring an active id does nothing: the menu stays where it first appeared.
    win.New(iMenuWindow, "window", iAtX, iAtY, 144, 16 * n + 32);
    for (int i = 0; i < n; i++) {
        const int iId = iFirstEntry + i;
        const int y = iAtY + 16 * i + 16;
        butNew(iId, iAtX + 16, y, "plain_small", 0);
        txtNew(iId, iAtX + 36, y + 2, tName[i], 2, 0, 0, 0);
        butOpacity(iId, 127);
        const char* tIcon = MenuIcon_(iReturnValue[i]);
        // The icon is made only once per id, on the first step the menu is shown.
        if (tIcon && !image.bActive[iId]) image.New(iId, tIcon, "elements", iAtX + 16, y, 1);
        if (butCheck(iId)) {
            mouseClear();
            return iReturnValue[i];
        }
    }
    return mouseClick(2) ? -1 : 0;
}

int CPlayer::UnitOrders_() {
    // The path's last node is where the unit will stand. More than one node means it is leaving
    // its cell, and then classes marked bNoRunAndGun get no attack entry.
    const CUnit& u = unit[iSelected];
    const int iEndX = u.vPath.empty() ? u.iLocX : u.vPath.back().iX;
    const int iEndY = u.vPath.empty() ? u.iLocY : u.vPath.back().iY;
    const bool bMoved = u.vPath.size() > 1;
    if (unitCanAttack(iSelected, iEndX, iEndY) && (!rank[u.iClass].bNoRunAndGun || !bMoved))
        MenuItem(giMenuAttack, txt.Get("attack"));
    // A flag of -1 means none; capture is offered only on another faction's flag.
    const int iFlag = OnMap_(iEndX, iEndY) ? map.iFlag[iEndX][iEndY] : -1;
    if (iFlag != -1 && iFlag != u.iFaction) MenuItem(giMenuCapture, txt.Get("capture"));
    MenuItem(giMenuInventory, txt.Get("inventory"));
    MenuItem(giMenuWait, txt.Get("wait"));
    MenuItem(giMenuCancel, txt.Get("cancel"));
    return 0;
}

int CPlayer::UnitWait_() {
    CUnit& u = unit[iSelected];
    map.ClearRange();
    // Setting iMoves to 0 keeps the unit out of the selection test in FreePlay_ for the rest of
    // the turn.
    if (u.mImage) colorGray(u.mImage);
    u.iMoves = 0;
    iSelected = -1;
    iTarget = -1;
    ClearMenu();
    bMenu = false;
    bAttack = false;
    return 0;
}

int CPlayer::ManageInv_() {
    CUnit& u = unit[iInvUp];
    // Clicking a slot swaps its item with the one in hand, so two clicks move an item between
    // slots.
    for (int j = 0; j < u.iSlots && j < giMaxSlots; j++)
        if (butCheck(iFirstEntry + j)) std::swap(tInvHold, u.tItem[j]);
    // Items never leave the unit: with one in hand the inventory stays open.
    if (mouseClick(2) && tInvHold == gtNoItem) {
        // Kills all giMaxSlots ids, whatever this unit's slot count.
        for (int j = 0; j < giMaxSlots; j++) {
            butKill(iFirstEntry + j);
            image.Kill(iFirstEntry + j);
        }
        iInvUp = -1;
    }
    return 0;
}

int CPlayer::FreePlay_(int iFaction) {
    const int x = giMTileX, y = giMTileY;
    // The preview is redrawn only when the cursor enters a new cell. This happens for the player's
    // own selected unit, and not while it is aiming.
    if (iSelected != -1 && unit[iSelected].iFaction == iFaction && !bAttack &&
        (x != iMouseAtOldX || y != iMouseAtOldY)) {
        const int iCode = ReachAt_(x, y);
        if (iCode == giReachMove || iCode == giReachPass || iCode == giReachBoth)
            unitAddPath(iSelected, x, y, false);
        iMouseAtOldX = x;
        iMouseAtOldY = y;
    }

    if (mouseClick(1)) {
        if (iSelected == -1) {
            // A defeated unit stays on the map while its bar runs down, but is out
            // of the battle: it cannot be selected, moved or ordered.
            const int i = UnitOn_(x, y, [](const CUnit& u) { return u.iMoves != 0 && u.iHP > 0; });
            if (i == -1) {
                MenuItem(giMenuEnd, txt.Get("end"));
                bMenu = true;
            } else if (unit[i].iMoves > 0) {
                unitAddPath(i, unit[i].iLocX, unit[i].iLocY, false);
                // Resets the last preview cell to -1 so the next step draws a path at once.
                iMouseAtOldX = iMouseAtOldY = -1;
                aiRange(i);
                iSelected = i;
                map.iGlowValue = 0;
            }
        } else if (!bAttack) {
            const int iCode = ReachAt_(x, y);
            CUnit& u = unit[iSelected];
            // An enemy unit can be selected to show its range, but it is never moved.
            if ((iCode == giReachMove || iCode == giReachBoth) && u.iFaction == iFaction) {
                iOldLocX = u.iLocX;
                iOldLocY = u.iLocY;
                u.bMoving = true;
                map.ClearRange();
                UnitOrders_();
                bMenu = true;
            }
        } else if (ReachAt_(x, y) == giReachAttack) {
            const int iOwn = unit[iSelected].iFaction;
            // The target is the first unit of another faction on the cell.
            iTarget = UnitOn_(x, y, [iOwn](const CUnit& u) { return u.iFaction != iOwn; });
            if (iTarget != -1) {
                battle.Calculate(iSelected, iTarget);
                UnitWait_();
            }
        }
    }

    if (mouseClick(2)) {
        if (bAttack) {
            iTarget = -1;
            map.ClearRange();
            UnitOrders_();
            bMenu = true;
            bAttack = false;
        } else if (iSelected == -1) {
            const int i = playerFirstUnitOn(x, y);
            // Stores the unit index plus one, so 0 never stands for a unit.
            iStatWindow = i == -1 ? -1 : i + 1;
        } else {
            // Deselecting throws away the previewed path.
            unit[iSelected].vPath.clear();
            map.ClearRange();
            iSelected = -1;
        }
    }
    return 0;
}

int CPlayer::MenuStep_() {
    // The open item slots take the input before any menu.
    if (iInvUp != -1) return ManageInv_();
    if (unitMoving()) return 0;  // the ordered move is still being walked
    const int iChoice = DoMenu_();
    // With a unit selected, any negative choice puts it back on its old cell and in its old pixel
    // position. That covers a cancel, a right click and an empty menu.
    if (iChoice < 0) {
        if (iSelected == -1) {
            ClearMenu();
            bMenu = false;
        } else {
            // The move is undone; the emptied menu closes at the next step.
            CUnit& u = unit[iSelected];
            u.iLocX = iOldLocX;
            u.iLocY = iOldLocY;
            u.iX = iOldLocX * giTileX;
            u.iY = iOldLocY * giTileY;
            ClearMenu();
            iSelected = -1;
        }
    }
    switch (iChoice) {
        case giMenuEnd:
            ClearMenu();
            return -1;
        case giMenuWait:
            UnitWait_();
            break;
        case giMenuAttack: {
            const CUnit& u = unit[iSelected];
            map.ClearRange();
            aiAttackRange(iSelected, u.iLocX, u.iLocY);
            bAttack = true;
            ClearMenu();
            bMenu = false;
            break;
        }
        case giMenuCapture: {
            const CUnit& u = unit[iSelected];
            int& iFlag = map.iFlag[u.iLocX][u.iLocY];
            // The owner's flag count drops only when the owner is a valid faction index.
            if (iFlag >= 0 && iFlag < giMaxFactions) faction[iFlag].iFlags--;
            iFlag = -1;  // every flag a map holds is of the kind that is taken away
            UnitWait_();
            break;
        }
        case giMenuInventory:
            iInvUp = iSelected;
            ClearMenu();
            break;
        default:
            break;
    }
    return 0;
}

int CPlayer::TakeTurn(int iFaction) {
    iFunctionReturn = 0;
    DoBoxes_(iFaction);
    // Cleared after DoBoxes_, so a status request set by FreePlay_ below lasts for at most one
    // step.
    iStatWindow = -1;
    if (bMenu || iInvUp != -1) {
        const int r = MenuStep_();
        // Only the end-turn entry yields a negative result.
        if (r < 0) return r;
    } else {
        FreePlay_(iFaction);
    }
    return iFunctionReturn;
}

int playerTurn(int iFaction) {
    if (iFaction == -1) return player.Flush();
    return player.TakeTurn(iFaction);
}

// The item slots being open does not count as busy.
bool playerBusy() { return player.bMenu; }
