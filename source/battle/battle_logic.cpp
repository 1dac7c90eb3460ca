/*
 * Resolves one attack exchange up front and then plays it back frame by frame. Calculate rolls
 * each round through CalculateRound_, uses the reach layer to decide whether the defender
 * counters, and works out both sides' experience from hit points before any damage lands. Simple
 * must only run after Calculate, while bActive is set. It reads the stored rounds, applies each
 * blow's damage at the landing frame, and pays out the experience once the last round ends.
 */
#include "battle/battle_data.h"

#include <algorithm>
#include <climits>

#include "data/ai_pathfinding.h"
#include "data/class_data.h"
#include "data/map_data.h"
#include "data/map_terrain-data.h"
#include "data/unit_data.h"
#include "system/globals.h"
#include "system/sys_font.h"

namespace {

constexpr int iLandsAt = 7;     // the frame of a round at which the blow lands
constexpr int iRoundEnds = 15;  // the last frame of a round

// Results are worked out in long long and squeezed back into int, so sums of large stats saturate
// instead of wrapping.
int Clamp_(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// A terrain index outside the table counts as no defence.
int TerrainDefence_(int t) { return t >= 0 && t < giMaxTerrains ? terrain[t].iDef : 0; }

int Sign_(int v) { return (v > 0) - (v < 0); }

// The experience a unit earns from an exchange with opponent iOther: the
// opponent's class award, 1 when it dealt no damage, tripled when the opponent
// falls, never above its own iNext.
int Experience_(int iSelf, int iOther, int iDealt) {
    const CUnit& s = unit[iSelf];
    const CUnit& o = unit[iOther];
    long long e = 1;
    // Example: award 10, opponent level 3 with growth 2, own level 2 with offset 1 gives 10 + 4 -
    // 1 = 13; if the opponent falls that becomes 39, then it is capped at iNext.
    if (iDealt > 0)
        e = static_cast<long long>(rank[o.iClass].iEXP) +
            static_cast<long long>(o.iLev - 1) * rank[o.iClass].iEXPGrowth -
            static_cast<long long>(s.iLev - 1) * rank[s.iClass].iEXPOffset;
    // o.iHP is still its value before the exchange, as Calculate runs before playback applies
    // damage.
    if (static_cast<long long>(o.iHP) - iDealt <= 0) e *= 3;
    return Clamp_(std::min<long long>(e, s.iNext));
}

}  // namespace

int battleDamage(int iFrom, int iTo) {
    const long long d = static_cast<long long>(unit[iFrom].iSTR) - unit[iTo].iCON -
                        TerrainDefence_(unitTerrain(iTo));
    return Clamp_(std::max<long long>(d, 0));
}

int battleHitChance(int iFrom, int iTo) {
    return Clamp_(static_cast<long long>(unitHit(iFrom)) - unitAvoid(iTo));
}

int CBattle::CalculateRound_(int iRound, int iAtkID, int iDefID) {
    iAttacker[iRound] = iAtkID;
    iDefender[iRound] = iDefID;
    const int iRoll = fnRoll();
    // With rolls of 1 to 100, a chance of 70 hits on 70 and misses on 71; 100 or more always hits,
    // 0 or less never.
    bHit[iRound] = iRoll <= battleHitChance(iAtkID, iDefID);
    iDamage[iRound] = bHit[iRound] ? battleDamage(iAtkID, iDefID) : 0;
    return 0;
}

int CBattle::Calculate(int iAtkID, int iDefID) {
    const CUnit& a = unit[iAtkID];
    const CUnit& d = unit[iDefID];
    iDefDMGTotal = 0;
    bActive = true;
    iOn = 0;
    iTimer = 0;

    CalculateRound_(0, iAtkID, iDefID);
    iAtkDMGTotal = iDamage[0];
    iRounds = 1;

    // The defender answers from its own band, when it survives and its class may.
    aiAttackRange(iDefID, d.iLocX, d.iLocY);
    // aiAttackRange marks the cells the defender can strike; the attacker must stand on one for a
    // counter.
    const bool bInBand = map.iRange[a.iLocX][a.iLocY] == giReachAttack;
    if (bInBand && static_cast<long long>(d.iHP) - iDamage[0] > 0 && !rank[d.iClass].bNoCounter) {
        CalculateRound_(1, iDefID, iAtkID);
        iDefDMGTotal = iDamage[1];
        iRounds = 2;
    }
    // The layer is only scratch here and must be left cleared.
    map.ClearRange();

    iAtkEXP = Experience_(iAtkID, iDefID, iAtkDMGTotal);
    iDefEXP = Experience_(iDefID, iAtkID, iDefDMGTotal);
    return 0;
}

int CBattle::Simple() {
    CUnit& a = unit[iAttacker[iOn]];
    CUnit& d = unit[iDefender[iOn]];
    iTimer++;
    // Towards the target for 7 frames, then back.
    const int iToward = iTimer <= iLandsAt ? 1 : -1;
    // The lunge moves one pixel per axis per frame: 7 steps in and 8 out. The position is set back
    // to the cell when the round ends.
    a.iX += iToward * Sign_(d.iLocX - a.iLocX);
    a.iY += iToward * Sign_(d.iLocY - a.iLocY);

    if (iTimer == iLandsAt) {
        std::string tText;
        if (!bHit[iOn]) tText = txt.Get("miss");
        else if (iDamage[iOn] > 0) tText = "-" + txtInt(iDamage[iOn]);
        else tText = txt.Get("nodam");
        msg.New(d.iX + 16, d.iY - 16, tText);
        if (bHit[iOn]) d.iHP = Clamp_(static_cast<long long>(d.iHP) - iDamage[iOn]);
    }
    if (iTimer == iRoundEnds) {
        iOn++;
        iTimer = 0;
        a.iX = a.iLocX * giTileX;
        a.iY = a.iLocY * giTileY;
        // Experience goes to the units of round 0, the attacker and defender of the whole
        // exchange.
        if (iOn >= iRounds) {
            CUnit& u = unit[iAttacker[0]];
            CUnit& v = unit[iDefender[0]];
            u.iEXP = Clamp_(static_cast<long long>(u.iEXP) + iAtkEXP);
            v.iEXP = Clamp_(static_cast<long long>(v.iEXP) + iDefEXP);
            bActive = false;
        }
    }
    return 0;
}
