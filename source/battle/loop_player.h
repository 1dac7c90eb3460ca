// CPlayer: the human side of a battle turn: selection, path preview and moves, the
// orders and end-turn menus, attack targeting, the item slots, status requests.
#pragma once

#include <string>

#include "system/header.h"

inline constexpr int giMaxMenuItems = 25;

// Values of menu entries.
inline constexpr int giMenuEnd = 1;
inline constexpr int giMenuWait = 5;
inline constexpr int giMenuAttack = 6;
inline constexpr int giMenuCapture = 7;
inline constexpr int giMenuInventory = 8;
inline constexpr int giMenuCancel = -1;

// The empty hand of the slot rearranging, and an empty item slot.
inline const std::string gtNoItem = "!NULL";

class CPlayer {
public:
    bool bMenu = false;         // a pop-up menu owns the input
    bool bAttack = false;       // the selected unit is choosing a target
    int iAttackWindow = -1;     // the defender the forecast panel was built for, -1 none
    int iAttackWindowFrom = -1; // its attacker
    int iAttackWindowSide = 0;  // its side offset in grid units of 8 (0 left, 51 right)
    int iFunctionReturn = 0;    // what TakeTurn returns at the end of the step
    int iInvUp = -1;            // the unit whose item slots are open, -1 none
    int iMenuItems = 0;
    int iMouseAtOldX = -1;      // the map cell of the last path preview; -1 forces one
    int iMouseAtOldY = -1;
    int iOldLocX = 0;           // the selected unit's cell before its move
    int iOldLocY = 0;
    int iReturnValue[giMaxMenuItems] = {};
    int iSelected = -1;
    int iStats = -1;            // the first active unit under the mouse, -1 none
    int iStatWindow = -1;       // pending status request: unit index + 1, or -1
    int iTarget = -1;
    std::string tInvHold = gtNoItem;  // the item in hand
    std::string tInvIcon[giMaxSlots];  // the item whose icon each slot shows, "" none
    std::string tName[giMaxMenuItems];

    // One step of faction iFaction's turn: 0 go on, -1 the turn ends, n > 0 open
    // the status window of unit n - 2.
    int TakeTurn(int iFaction);
    int Flush();
    int ClearMenu();
    // Appends a menu entry; -1 when the menu is full.
    int MenuItem(int iToReturn, const std::string& tToCall);

    // The parts of a step, public so that tests can run them one by one.
    int DoBoxes_(int iFaction);
    int Inventory_();
    int Forecast_(int iFaction);
    int DoMenu_();
    int ManageInv_();
    int UnitOrders_();
    int UnitWait_();
    int FreePlay_(int iFaction);
    int MenuStep_();
};

extern CPlayer player;

// With -1 resets the turn state (at battle start); else one step of the turn.
int playerTurn(int iFaction);
// True while a menu owns the input (the battle screen hides its cursor square).
bool playerBusy();
// The first active unit (by slot) on the map cell, or -1.
int playerFirstUnitOn(int x, int y);
// Whether the defender can strike back at the attacker where both stand: the
// distance within its attack band, and its class may counter.
bool playerCanAnswer(int iAttacker, int iDefender);
