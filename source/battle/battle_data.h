// CBattle: one attack exchange (the blow and the counter-blow), decided in full
// when it is ordered and then played back on the map, 15 frames a round.
#pragma once

#include <cstdlib>
#include <functional>

#include "system/header.h"

class CBattle {
public:
    bool bActive = false;  // an exchange is being played back
    int iOn = 0;           // the round being played, from 0
    int iTimer = 0;        // frame of that round, 1 to 15; 0 between rounds
    int iRounds = 0;       // 1, or 2 with a counter-attack
    int iAttacker[giMaxRounds] = {};  // per round, the unit that strikes
    int iDefender[giMaxRounds] = {};  // per round, the unit struck
    bool bHit[giMaxRounds] = {};
    int iDamage[giMaxRounds] = {};    // 0 or more; 0 on a miss
    int iAtkDMGTotal = 0;  // dealt by the attacking unit
    int iDefDMGTotal = 0;  // dealt back by the defending unit
    int iAtkEXP = 0;       // experience each side earns at the end of the playback
    int iDefEXP = 0;
    // Where each round takes its roll, 1 to 100: the C library's rand, seeded
    // from the clock at start-up. Tests give rolls of their own.
    std::function<int()> fnRoll = [] { return std::rand() % 100 + 1; };

    // Resolves the exchange of unit iAtkID attacking unit iDefID and starts its
    // playback. The reach layer is used as scratch space and left cleared.
    int Calculate(int iAtkID, int iDefID);
    // One frame of playback: the lunge, the blow landing at frame 7 (hit points
    // and the floating text), the round's end at frame 15, experience at the end.
    int Simple();

private:
    int CalculateRound_(int iRound, int iAtkID, int iDefID);
};

extern CBattle battle;

// The damage of a blow by unit iFrom on unit iTo where it stands: strength less
// constitution and the terrain's defence, never below 0. The forecast shows it too.
int battleDamage(int iFrom, int iTo);
// The hit chance of unit iFrom against unit iTo in per cent, not limited to 0..100.
int battleHitChance(int iFrom, int iTo);
