// Combat: one exchange decided in full (rolls, damage, counter, experience) and
// played back frame by frame.
#include <allegro.h>

#include "support/battle_fixture.h"
#include "data/ai_pathfinding.h"

namespace {

// Unit 0 is the attacker throughout; unit 1 is placed again by each call to Defender, so a loop
// case can move it to a new cell.
class CombatTest : public BattleTest {
protected:
    // Unit 0 attacks from (5, 5), unit 1 defends from (5 + dx, 5 + dy). Hit
    // chances: attacker's speed less 80 plus 80 against an avoid of 0.
    void SetUp() override {
        BattleTest::SetUp();
        Place(0, 1, 5, 5);
    }
    // A reference to unit[0], fixed for the whole test.
    CUnit& a = unit[0];
    // Stays null until Defender runs, and Chances dereferences it, so Defender must come first in
    // every case.
    CUnit* d = nullptr;
    void Defender(int dx, int dy) { d = &Place(1, 2, 5 + dx, 5 + dy); }
    // With an avoid of 0, a chance of 100 needs a speed of 20, and a chance of 0 a speed of -80.
    void Chances(int iAttacker, int iDefender) {
        a.iSPD = iAttacker - 80;
        d->iSPD = iDefender - 80;
    }
};

struct stRoundCase {
    const char* tName;
    // Values outside 0 to 100 are passed through unchanged to check that they act as sure hits or
    // sure misses.
    int iChance;    // the attacker's hit chance
    int iSTR;       // the attacker's strength
    int iCON;       // the defender's constitution
    int iTerrain;   // the terrain of the defender's cell
    int iDef;       // its defence
    bool bHit;
    int iDamage;
};

// Damage is strength less constitution less terrain defence, floored at 0: 9 - 3 - 0 = 6, 9 - 3 -
// 2 = 4, and 3 - 5 - 0 gives 0.
TEST_F(CombatTest, TheBlowHitsAtOneHundredAndMissesAtZeroWhateverTheRoll) {
    const stRoundCase cases[] = {
        {"sure hit", 100, 9, 3, 1, 0, true, 6},
        {"beyond sure", 250, 9, 3, 1, 0, true, 6},
        {"terrain defence", 100, 9, 3, 1, 2, true, 4},
        {"the blank terrain's defence", 100, 9, 3, 0, 2, true, 4},
        {"damage floor", 100, 3, 5, 1, 0, true, 0},
        {"never", 0, 9, 3, 1, 0, false, 0},
        {"negative", -40, 9, 3, 1, 0, false, 0},
    };
    for (const stRoundCase& c : cases) {
        SCOPED_TRACE(c.tName);
        // Rolls from 1 to 100: a chance of 100 or more hits on every roll, and a chance of 0 or
        // less misses on every roll.
        for (const int iRoll : {1, 2, 50, 99, 100}) {
            Defender(3, 0);  // out of the defender's band: one round
            Chances(c.iChance, 100);
            a.iSTR = c.iSTR;
            d->iCON = c.iCON;
            // With dx 3 the defender stands at (8, 5), so this sets the terrain of its cell;
            // terrain 0 is tested as well to show that its defence still counts.
            map.iTerrain[0][8][5] = c.iTerrain;
            // Both defences are reset so that a defence set by the case before cannot carry into
            // this one.
            terrain[0].iDef = terrain[1].iDef = 0;
            terrain[c.iTerrain].iDef = c.iDef;
            battle.fnRoll = [iRoll] { return iRoll; };
            battle.Calculate(0, 1);
            EXPECT_EQ(battle.iRounds, 1);
            EXPECT_EQ(battle.bHit[0], c.bHit) << iRoll;
            EXPECT_EQ(battle.iDamage[0], c.iDamage) << iRoll;
            EXPECT_EQ(battle.iAtkDMGTotal, c.iDamage) << iRoll;
            EXPECT_EQ(d->iHP, 20) << "hit points change only in the playback";
        }
    }
}

TEST_F(CombatTest, OneRollARoundHitsWhenAtMostTheChance) {
    Defender(1, 0);
    for (int iShift : {0, -1}) {
        // Rolls are handed out in order, one per round: 37 for the attacker's blow and 64 for the
        // counter.
        const int iRolls[] = {37, 64};
        int iTaken = 0;
        battle.fnRoll = [&] { return iRolls[iTaken++]; };
        // With a shift of 0 each chance equals its roll and hits; with -1 each chance is one below
        // its roll and misses.
        Chances(iRolls[0] + iShift, iRolls[1] + iShift);
        a.iSTR = d->iSTR = 5;
        battle.Calculate(0, 1);
        ASSERT_EQ(battle.iRounds, 2);
        EXPECT_EQ(iTaken, 2);
        EXPECT_EQ(battle.bHit[0], iShift == 0);
        EXPECT_EQ(battle.bHit[1], iShift == 0);
        // In the second round the roles swap: unit 1 strikes and unit 0 defends.
        EXPECT_EQ(battle.iAttacker[1], 1);
        EXPECT_EQ(battle.iDefender[1], 0);
    }
}

struct stCounterCase {
    const char* tName;
    int dx;
    // The defender reaches from iNear to iNear + iRange cells, so 1 with 2 covers 1 to 3 and 2
    // with 1 covers 2 to 3; iNear 0 means it cannot strike back.
    int iNear;     // the defender's band
    int iRange;
    bool bNoCounter;
    int iDefenderHP;
    bool bCounter;
};

TEST_F(CombatTest, TheDefenderAnswersOnlyFromItsBandWhenItSurvivesAndMay) {
    const stCounterCase cases[] = {
        {"adjacent, band 1-1", 1, 1, 0, false, 20, true},
        {"three away, band 1-1", 3, 1, 0, false, 20, false},
        {"three away, band 1-3", 3, 1, 2, false, 20, true},
        {"adjacent, band from 2", 1, 2, 1, false, 20, false},
        {"cannot attack", 1, 0, 5, false, 20, false},
        {"class without counter", 1, 1, 0, true, 20, false},
        {"falls to the blow", 1, 1, 0, false, 6, false},
        {"survives with one", 1, 1, 0, false, 7, true},
    };
    for (const stCounterCase& c : cases) {
        SCOPED_TRACE(c.tName);
        Defender(c.dx, 0);
        Chances(100, 100);
        a.iSTR = 6;
        d->iSTR = 4;
        // The blow deals 6, so 6 hit points fall to 0 and no counter comes, while 7 leaves 1 and
        // the counter follows.
        d->iHP = c.iDefenderHP;
        d->iNear = c.iNear;
        d->iRange = c.iRange;
        d->iClass = 2;
        rank[2].bNoCounter = c.bNoCounter;
        battle.Calculate(0, 1);
        EXPECT_EQ(battle.iRounds, c.bCounter ? 2 : 1);
        EXPECT_EQ(battle.iDefDMGTotal, c.bCounter ? 4 : 0);
        // Calculate marks the defender's reach to test it, and every cell of the 20 by 15 grid
        // must be clear afterwards.
        for (int x = 0; x < 20; x++)
            for (int y = 0; y < 15; y++) ASSERT_EQ(map.iRange[x][y], 0) << "the reach is cleared";
        rank[2].bNoCounter = false;
    }
}

struct stExperienceCase {
    const char* tName;
    int iSTR;        // the attacker's; the defender has 10 hit points, strength 4
    int iNext;       // the attacker's
    int iClassEXP;   // the defending class's award
    int iAtkEXP;
    int iDefEXP;
};

// The award is the class's iEXP for any damage and 1 for none. A defeat triples it, 5 becomes 15,
// capped at iNext, so 12 in that case; a negative award is kept as it is.
TEST_F(CombatTest, ExperienceForDamageIsTripledForADefeatAndCapped) {
    const stExperienceCase cases[] = {
        {"damage dealt", 6, 100, 5, 5, 5},
        {"no damage", 0, 100, 5, 1, 5},
        {"defeated", 10, 100, 5, 15, 1},
        {"defeated, capped", 10, 12, 5, 12, 1},
        {"a negative award stands", 6, 100, -3, -3, 5},
    };
    for (const stExperienceCase& c : cases) {
        SCOPED_TRACE(c.tName);
        Defender(1, 0);
        d->iClass = 2;
        rank[2].iEXP = c.iClassEXP;
        Chances(100, 100);
        a.iSTR = c.iSTR;
        a.iNext = c.iNext;
        d->iHP = 10;
        d->iSTR = 4;
        battle.Calculate(0, 1);
        EXPECT_EQ(battle.iAtkEXP, c.iAtkEXP);
        EXPECT_EQ(battle.iDefEXP, c.iDefEXP);
    }
}

// The defender stands one cell south; its counter of 4 drops the attacker's 4 hit points to 0, so
// its award of 5 becomes 15.
TEST_F(CombatTest, ACounterBlowThatDefeatsTheAttackerTriplesTheDefendersAward) {
    Defender(0, 1);
    Chances(100, 100);
    a.iSTR = 2;
    a.iHP = 4;
    d->iSTR = 4;
    battle.Calculate(0, 1);
    ASSERT_EQ(battle.iRounds, 2);
    EXPECT_EQ(battle.iDefEXP, 15);
    EXPECT_EQ(battle.iAtkEXP, 5);
}

TEST_F(CombatTest, PlaybackLungesLandsAtFrameSevenAndCreditsExperienceAtTheEnd) {
    Defender(1, 0);
    Chances(100, 0);
    a.iSTR = 7;
    d->iSTR = 9;
    a.iEXP = 2;
    d->iEXP = 3;
    battle.Calculate(0, 1);
    ASSERT_EQ(battle.iRounds, 2);
    ASSERT_FALSE(battle.bHit[1]);
    struct stFrame {
        int iFrame;
        int iAttackerX;  // attacker's offset from its cell in this frame
        int iDefenderHP;
        int iCounterX;   // the defender's offset, in the second round
        int iAttackerHP;
    };
    // Each round lasts 15 frames. The attacker moves 1 pixel per frame to 7 at frame 7, where the
    // 7 damage lands (20 to 13), and is back by frame 14. The counter runs frames 16 to 29 with
    // the defender lunging west to -7.
    const stFrame frames[] = {{1, 1, 20, 0, 20},  {6, 6, 20, 0, 20},  {7, 7, 13, 0, 20},
                              {8, 6, 13, 0, 20},  {14, 0, 13, 0, 20}, {15, 0, 13, 0, 20},
                              {16, 0, 13, -1, 20}, {22, 0, 13, -7, 20}, {29, 0, 13, 0, 20}};
    // The count of Simple calls so far, so each checkpoint runs only the frames since the one
    // before.
    int iPlayed = 0;
    for (const stFrame& f : frames) {
        while (iPlayed < f.iFrame) {
            battle.Simple();
            iPlayed++;
        }
        SCOPED_TRACE(f.iFrame);
        EXPECT_EQ(a.iX - 5 * 32, f.iAttackerX);
        EXPECT_EQ(a.iY, 5 * 32);
        EXPECT_EQ(d->iHP, f.iDefenderHP);
        EXPECT_EQ(d->iX - 6 * 32, f.iCounterX);
        EXPECT_EQ(a.iHP, f.iAttackerHP);
        EXPECT_TRUE(battle.bActive);
        // Experience is not credited until the last frame.
        EXPECT_EQ(a.iEXP, 2);
    }
    battle.Simple();  // frame 30: the exchange ends
    EXPECT_FALSE(battle.bActive);
    EXPECT_EQ(d->iX, 6 * 32);
    // The attacker gains 5 for its damage; the defender gains 1 because its counter missed.
    EXPECT_EQ(a.iEXP, 2 + 5);
    EXPECT_EQ(d->iEXP, 3 + 1);
}

TEST_F(CombatTest, TheLungeFollowsEachAxisOnWhichTheCellsDiffer) {
    for (int dx = -1; dx <= 1; dx++) {
        for (int dy = -1; dy <= 1; dy++) {
            if (dx == 0 && dy == 0) continue;
            Defender(dx, dy);
            Chances(100, 100);
            battle.Calculate(0, 1);
            for (int i = 0; i < 7; i++) battle.Simple();
            // A diagonal defender moves the lunge 7 pixels along both axes; a straight one moves
            // it along one axis only.
            EXPECT_EQ(a.iX - 160, 7 * dx) << dx << "," << dy;
            EXPECT_EQ(a.iY - 160, 7 * dy) << dx << "," << dy;
            while (battle.bActive) battle.Simple();
            // 160 is cell 5 times 32 pixels: every lunge returns to the cell.
            EXPECT_EQ(a.iX, 160);
            EXPECT_EQ(a.iY, 160);
            unit[1].bActive = false;
        }
    }
}

TEST_F(CombatTest, TheTextAtFrameSevenSaysWhatTheBlowDid) {
    struct {
        int iChance, iSTR;
        const char* tText;
    } cases[] = {{100, 9, "-9"}, {100, 1, "-1"}, {100, 0, "<nodam>"}, {0, 9, "<miss>"}};
    for (const auto& c : cases) {
        Defender(3, 0);
        Chances(c.iChance, 100);
        a.iSTR = c.iSTR;
        msg.ClearAll();
        battle.Calculate(0, 1);
        for (int i = 0; i < 6; i++) battle.Simple();
        // No text appears before frame 7.
        EXPECT_EQ(Messages(), "");
        battle.Simple();
        EXPECT_EQ(Messages(), c.tText);
        msg.ClearAll();
        while (battle.bActive) battle.Simple();
    }
}

// Huge figures must saturate: the hit chance and damage stop at INT_MAX, and hit points INT_MIN +
// 5 less INT_MAX stop at INT_MIN instead of wrapping.
TEST_F(CombatTest, ExtremeFiguresNeitherWrapNorOverflow) {
    Defender(1, 0);
    a.iSPD = a.iLUK = INT_MAX;
    d->iAGL = d->iLUK = INT_MIN;
    a.iSTR = INT_MAX;
    d->iCON = INT_MIN;
    d->iHP = INT_MIN + 5;
    rank[1].iEXP = rank[2].iEXP = INT_MAX;
    a.iNext = d->iNext = INT_MAX;
    battle.Calculate(0, 1);
    EXPECT_TRUE(battle.bHit[0]);
    EXPECT_EQ(battle.iDamage[0], INT_MAX);
    EXPECT_EQ(battle.iAtkEXP, INT_MAX);
    while (battle.bActive) battle.Simple();
    EXPECT_EQ(d->iHP, INT_MIN);
}

}  // namespace
