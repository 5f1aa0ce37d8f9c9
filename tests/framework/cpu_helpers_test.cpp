/*
 * Checks the helpers that steer a computer-controlled fighter by writing its pad, meaning its
 * press flags, hold counters and input histories, from what they read in the opponent's record.
 * Each case starts from a pad dirtied beforehand, so both clearing and keeping show. Random draws
 * are counted by replaying the generator's step from a known RandSeed. The later tests cover the
 * super flash colours, the dust effect at a fighter's feet, facing and direction updates, and
 * slots outside the records.
 */
#include "framework/cpu_helpers.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/effect_slots.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/reset.h"

namespace {

TFighterRecord& Own() { return FighterRecords[0]; }
TFighterRecord& Opp() { return FighterRecords[1]; }

// A pad as a human's input would have left it: every flag, counter and history entry non-zero.
void DirtyPad(int32_t slot) {
    // Presses become 1, holds 9 and history entries 0x20, so each test can tell what a helper
    // cleared from what it kept.
    TFighterRecord& r = FighterRecords[slot];
    for (uint8_t* f : {&r.PressUp, &r.PressDown, &r.PressBack, &r.PressForward, &r.PressLP, &r.PressHP,
                       &r.PressLK, &r.PressHK}) {
        *f = 1;
    }
    for (int32_t* h :
         {&r.HoldUp, &r.HoldDown, &r.HoldBack, &r.HoldForward, &r.HoldLP, &r.HoldHP, &r.HoldLK, &r.HoldHK}) {
        *h = 9;
    }
    for (int32_t& e : r.InputHistory) e = 0x20;
    for (int32_t& e : r.ShortHistory) e = 0x20;
}

// A copy of the eight press flags and eight hold counters; the histories are left out.
struct TPad {
    uint8_t Up, Down, Back, Forward, LP, HP, LK, HK;
    int32_t HoldUp, HoldDown, HoldBack, HoldForward, HoldLP, HoldHP, HoldLK, HoldHK;
};

TPad PadOf(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    return TPad{r.PressUp, r.PressDown, r.PressBack, r.PressForward, r.PressLP,  r.PressHP,
                r.PressLK, r.PressHK,   r.HoldUp,    r.HoldDown,     r.HoldBack, r.HoldForward,
                r.HoldLP,  r.HoldHP,    r.HoldLK,    r.HoldHK};
}

// True when every press and hold is zero; the histories are checked separately by HistoriesClear.
bool PadClear(int32_t slot) {
    const TPad p = PadOf(slot);
    return (p.Up | p.Down | p.Back | p.Forward | p.LP | p.HP | p.LK | p.HK) == 0 &&
           (p.HoldUp | p.HoldDown | p.HoldBack | p.HoldForward | p.HoldLP | p.HoldHP | p.HoldLK | p.HoldHK) ==
               0;
}

bool HistoriesClear(int32_t slot) {
    for (int32_t e : FighterRecords[slot].InputHistory) {
        if (e != 0) return false;
    }
    for (int32_t e : FighterRecords[slot].ShortHistory) {
        if (e != 0) return false;
    }
    return true;
}

// Draws RandInt made since the seed was `before` (the generator steps once per draw).
int32_t DrawsSince(uint32_t before) {
    // Replays the generator's step from `before` until it reaches RandSeed and returns the number
    // of steps, or -1 after 16 steps without a match. The multiplier and increment must match
    // RandInt's own step, and the uint32_t arithmetic wraps modulo 2^32.
    uint32_t s = before;
    for (int32_t n = 0; n <= 16; ++n) {
        if (s == RandSeed) return n;
        s = s * 134775813u + 1u;
    }
    return -1;
}

// Counts CountingThink calls; it is reset to 0 before each case that reads it.
int32_t ThinkCalls;
void CountingThink(int32_t) { ++ThinkCalls; }

// An idle opponent: no attack, no fresh action.
void IdleOpponent() {
    // With the attack off and a timer of -1, CpuGuard stays idle, as in the first guard case.
    Opp().AttackOff = 1;
    Opp().OwnActionTimer = -1;
    Opp().Action = actStand;
    Own().Action = actStand;
    Own().CheckedAction = actStand;
}

TEST(CpuHelpersClearPadState, ClearsPadButNotHistories) {
    DirtyPad(0);
    ClearPadState(0);
    EXPECT_TRUE(PadClear(0));
    EXPECT_EQ(Own().InputHistory[0], 0x20);
    EXPECT_EQ(Own().ShortHistory[29], 0x20);
}

TEST(CpuHelpersGuard, ActsOnlyWhenThreatened) {
    struct Case {
        const char* what;
        int32_t oppTimer;
        uint8_t oppAttackOff;
        int32_t ownAction;
        int32_t ownChecked;
        bool acts;
    };
    // Traced: timers 0-5 make it act and 6, 7 and -1 do not. An opponent attack makes it act. Own
    // actions 180 and 450 make it act while 179 and 451 do not. A CheckedAction of 300 makes it
    // act even though Action is standing.
    const Case cases[] = {
        {"idle, timer -1", -1, 1, actStand, actStand, false},
        {"idle, timer 7", 7, 1, actStand, actStand, false},
        {"idle, timer 6", 6, 1, actStand, actStand, false},
        {"fresh action, timer 5", 5, 1, actStand, actStand, true},
        {"fresh action, timer 3", 3, 1, actStand, actStand, true},
        {"fresh action, timer 0", 0, 1, actStand, actStand, true},
        {"attack on", -1, 0, actStand, actStand, true},
        {"own hit reaction 180", -1, 1, 180, actStand, true},
        {"own wake-up 450", -1, 1, 450, actStand, true},
        {"own guard stun 179", -1, 1, 179, actStand, false},
        {"own 451", -1, 1, 451, actStand, false},
        {"latched hit reaction", -1, 1, actStand, 300, true},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        Opp().OwnActionTimer = c.oppTimer;
        Opp().AttackOff = c.oppAttackOff;
        Own().Action = c.ownAction;
        Own().CheckedAction = c.ownChecked;
        DirtyPad(0);
        CpuGuard(0);
        if (c.acts) {
            const TPad p = PadOf(0);
            // Acting sets HoldBack to 4 without pressing back, and clears the other presses and
            // both histories.
            EXPECT_EQ(p.HoldBack, 4) << c.what;
            EXPECT_EQ(p.Back, 0) << c.what << ": holding back is not a press";
            EXPECT_EQ(p.HoldDown, 0) << c.what;
            EXPECT_EQ(p.LP | p.HP | p.LK | p.HK | p.Up | p.Forward, 0) << c.what;
            EXPECT_TRUE(HistoriesClear(0)) << c.what;
        } else {
            // An idle guard leaves DirtyPad's 9 and 0x20 in place.
            EXPECT_EQ(PadOf(0).HoldBack, 9) << c.what;
            EXPECT_EQ(Own().InputHistory[5], 0x20) << c.what;
        }
    }
}

TEST(CpuHelpersGuard, CrouchesAgainstLowsAndCrouchersButStandsAgainstOverheads) {
    struct Case {
        const char* what;
        uint8_t oppPosture;
        uint8_t unguardableStand;
        uint8_t unguardableCrouch;
        int32_t holdDown;
        uint8_t pressDown;
    };
    // Down is held at 4 and pressed against a crouching opponent or a low attack, while an
    // overhead flag keeps the side standing even when a low flag is also set.
    const Case cases[] = {
        {"standing opponent", psStand, 0, 0, 0, 0},
        {"crouching opponent", psCrouch, 0, 0, 4, 1},
        {"low attack", psStand, 1, 0, 4, 1},
        {"overhead from a crouch", psCrouch, 0, 1, 0, 0},
        {"overhead and low at once", psStand, 1, 1, 0, 0},
        {"airborne opponent", psAir, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        IdleOpponent();
        // AttackOff 0 makes CpuGuard act whatever the timer holds.
        Opp().AttackOff = 0;
        Opp().Posture = c.oppPosture;
        Opp().UnguardableStand = c.unguardableStand;
        Opp().UnguardableCrouch = c.unguardableCrouch;
        CpuGuard(0);
        EXPECT_EQ(Own().HoldBack, 4) << c.what;
        EXPECT_EQ(Own().HoldDown, c.holdDown) << c.what;
        EXPECT_EQ(Own().PressDown, c.pressDown) << c.what;
    }
}

// Close-range crouch attack, T 6000: in range below 8400 while the opponent's action is before frame 12;
// light kick below 5080; a throw attempt below 2700 against a non-attacking, unprotected opponent at
// frame 0 or 1; a light punch against a fresh crouch below 3900.
TEST(CpuHelpersReactToDistance, CloseRangeCrouchAttack) {
    struct Case {
        const char* what;
        int32_t distance;
        uint8_t oppPosture;
        int32_t oppFrame;
        uint8_t oppAttackOff;
        int32_t oppThrowProtection;
        bool attacks;
        bool lightKick;
        bool holdsThrow;
        bool pressLP;
    };
    // An attack holds down at 1 and drops the preset back press; the throw attempt holds LP and LK
    // at 2 alongside the kick.
    const Case cases[] = {
        {"out of range", 8400, psStand, 5, 1, 0, false, false, false, false},
        {"far edge", 8399, psStand, 5, 1, 0, true, false, false, false},
        {"heavy kick at 5080", 5080, psStand, 5, 1, 0, true, false, false, false},
        {"light kick at 5079", 5079, psStand, 5, 1, 0, true, true, false, false},
        {"opponent frame 11", 5079, psStand, 11, 1, 0, true, true, false, false},
        {"opponent frame 12", 5079, psStand, 12, 1, 0, false, false, false, false},
        {"throw attempt at 2699", 2699, psStand, 0, 1, 0, true, true, true, false},
        {"no throw at 2700", 2700, psStand, 0, 1, 0, true, true, false, false},
        {"no throw against an attack", 1000, psStand, 0, 0, 0, true, true, false, false},
        {"no throw while protected", 1000, psStand, 0, 1, 2, true, true, false, false},
        {"throw at opponent frame 1", 1000, psStand, 1, 1, 1, true, true, true, false},
        {"no throw at opponent frame 2", 1000, psStand, 2, 1, 0, true, true, false, false},
        {"fresh crouch, 3899", 3899, psCrouch, 1, 1, 0, true, true, false, true},
        {"fresh crouch, 3900", 3900, psCrouch, 1, 1, 0, true, true, false, false},
        {"older crouch", 3000, psCrouch, 2, 1, 0, true, true, false, false},
        {"airborne opponent", 1000, psAir, 1, 1, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        IdleOpponent();
        Own().CpuRange = 6000;
        Opp().Action = 0;  // below 90: the no-jumping block only touches up
        Opp().Posture = c.oppPosture;
        Opp().ActionFrame = c.oppFrame;
        Opp().AttackOff = c.oppAttackOff;
        Opp().ThrowProtection = c.oppThrowProtection;
        // Back is pressed and up held beforehand, so an attack can be seen clearing back.
        Own().PressBack = 1;
        Own().HoldUp = 3;
        CpuReactToDistance(0, c.distance);
        const TPad p = PadOf(0);
        EXPECT_EQ(p.HoldDown, c.attacks ? 1 : 0) << c.what;
        EXPECT_EQ(p.Back, c.attacks ? 0 : 1) << c.what;
        EXPECT_EQ(p.LK, c.attacks && c.lightKick ? 1 : 0) << c.what;
        EXPECT_EQ(p.HK, c.attacks && !c.lightKick ? 1 : 0) << c.what;
        EXPECT_EQ(p.HoldLP, c.holdsThrow ? 2 : 0) << c.what;
        EXPECT_EQ(p.HoldLK, c.holdsThrow ? 2 : 0) << c.what;
        EXPECT_EQ(p.LP, c.pressLP ? 1 : 0) << c.what;
    }
}

TEST(CpuHelpersReactToDistance, CrouchAttackHeldBackByOwnGuardOrOpponentState) {
    struct Case {
        const char* what;
        uint8_t guardHandled;
        uint8_t oppHurtOff;
        uint8_t oppAttackLevel;
        uint8_t ownPosture;
    };
    // Each of these conditions alone keeps the pad untouched.
    const Case cases[] = {
        {"CpuThink guarded", 1, 0, 0, psStand},
        {"opponent invulnerable", 0, 1, 0, psStand},
        {"opponent in a gauge special", 0, 0, 2, psStand},
        {"own side airborne", 0, 0, 0, psAir},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        IdleOpponent();
        Own().CpuRange = 6000;
        Opp().Action = 300;
        Own().CpuGuardHandled = c.guardHandled;
        Opp().HurtOff = c.oppHurtOff;
        Opp().AttackLevel = c.oppAttackLevel;
        Own().Posture = c.ownPosture;
        // Distance 1000 with the opponent at frame 0 would otherwise reach the crouch attack.
        CpuReactToDistance(0, 1000);
        EXPECT_TRUE(PadClear(0)) << c.what;
    }
}

// The reversal writes its four words as listed; the history is newest-first, so they deliberately form
// no down-press, neutral, down, heavy punch motion.
TEST(CpuHelpersReactToDistance, ReversalInjectsWordsUnreversed) {
    IdleOpponent();
    Own().CpuRange = 0;
    Opp().AttackOff = 0;
    // Own action 1290 at frame 4 with the attack on and distance 6199 meets every reversal
    // condition traced below.
    Opp().Action = 1290;
    Opp().ActionFrame = 4;
    Opp().Posture = psAir;  // keeps the crouch attack out of the way
    // 0x77 at index 4 survives: the four words overwrite entries 0-3 instead of pushing older
    // entries along.
    Own().InputHistory[4] = 0x77;
    CpuReactToDistance(0, 6199);
    EXPECT_EQ(Own().PressHP, 1);
    const int32_t expected[] = {inpDownPress, inpNeutral, inpDown, inpHP, 0x77};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Own().InputHistory[i], expected[i]) << i;
    // Only the list given in the reverse of storage order matches.
    EXPECT_FALSE(MatchInputHistory(0, 3, {inpDownPress, inpNeutral, inpDown, inpHP}));
    EXPECT_TRUE(MatchInputHistory(0, 3, {inpHP, inpDown, inpNeutral, inpDownPress}));
}

TEST(CpuHelpersReactToDistance, ReversalNeedsAFreshOwnAttackInRange) {
    struct Case {
        const char* what;
        int32_t distance;
        int32_t oppAction;
        int32_t oppFrame;
        uint8_t oppAttackOff;
        uint8_t oppHurtOff;
        bool fires;
    };
    // Traced: the distance must be below 6200, the action at least 1280 and its frame at most 4,
    // with the attack on and the opponent not invulnerable.
    const Case cases[] = {
        {"fires", 6199, 1280, 4, 0, 0, true},          {"too far", 6200, 1280, 4, 0, 0, false},
        {"common action", 6000, 1279, 0, 0, 0, false}, {"frame 5", 6000, 1280, 5, 0, 0, false},
        {"attack off", 6000, 1280, 0, 1, 0, false},    {"opponent invulnerable", 6000, 1280, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        IdleOpponent();
        Opp().Posture = psAir;
        Opp().Action = c.oppAction;
        Opp().ActionFrame = c.oppFrame;
        Opp().AttackOff = c.oppAttackOff;
        Opp().HurtOff = c.oppHurtOff;
        CpuReactToDistance(0, c.distance);
        EXPECT_EQ(Own().PressHP, c.fires ? 1 : 0) << c.what;
        // The first word written, the down-press, lands at index 0; after a reset, a case that
        // does not fire leaves 0 there.
        EXPECT_EQ(Own().InputHistory[0], c.fires ? inpDownPress : 0) << c.what;
    }
}

TEST(CpuHelpersReactToDistance, NoJumpingUnlessCloseOrAgainstAFreshCrouchingMove) {
    struct Case {
        const char* what;
        int32_t distance;
        uint8_t oppPosture;
        int32_t oppAction;
        int32_t oppFrame;
        bool upKept;
    };
    // T 2000: "close" is below 6000 against a grounded opponent.
    const Case cases[] = {
        {"far, idle opponent", 9000, psStand, actStand, 0, false},
        {"close, idle opponent", 5999, psStand, actStand, 0, true},
        {"at 3T", 6000, psStand, actStand, 0, false},
        {"opponent in a reaction", 9000, psStand, 300, 0, true},
        {"opponent at 446", 9000, psStand, 446, 0, true},
        {"opponent at 447", 9000, psStand, 447, 0, false},
        {"opponent at 89", 9000, psStand, 89, 0, false},
        {"fresh crouching move", 9000, psCrouch, 1300, 3, true},
        {"older crouching move", 9000, psCrouch, 1300, 4, false},
        {"airborne opponent close", 1000, psAir, actStand, 0, false},
    };
    // Traced: up survives below 3T against a grounded opponent, against opponent actions 90-446,
    // and against a crouching move 1300 up to frame 3; an airborne opponent clears it even at
    // 1000.
    for (const Case& c : cases) {
        plat::ResetAllState();
        IdleOpponent();
        Own().CpuRange = 2000;
        Own().CpuGuardHandled = 1;  // keeps the crouch attack out of the way
        Opp().Posture = c.oppPosture;
        Opp().Action = c.oppAction;
        Opp().ActionFrame = c.oppFrame;
        // Up is pressed and held at 7, so keeping and clearing can be told apart.
        Own().PressUp = 1;
        Own().HoldUp = 7;
        CpuReactToDistance(0, c.distance);
        EXPECT_EQ(Own().PressUp, c.upKept ? 1 : 0) << c.what;
        EXPECT_EQ(Own().HoldUp, c.upKept ? 7 : 0) << c.what;
    }
}

// A later block overrides an earlier one: against a jumping opponent far away the no-jumping block
// clears up, and the jump-in block presses it again.
TEST(CpuHelpersReactToDistance, JumpInOverridesNoJumping) {
    struct Case {
        const char* what;
        int32_t distance;
        uint8_t ownJumpOpen;
        uint8_t oppNormalOpen;
        int32_t oppTimer;
        bool jumps;
    };
    // T 1000: window 3400 < d < 13000.
    const Case cases[] = {
        {"jumps", 3401, 1, 0, 5, true},
        {"upper edge", 12999, 1, 0, 5, true},
        {"too close", 3400, 1, 0, 5, false},
        {"too far", 13000, 1, 0, 5, false},
        {"jumping closed", 8000, 0, 0, 5, false},
        {"opponent can still attack", 8000, 1, 1, 5, false},
        {"opponent timer 4", 8000, 1, 0, 4, false},
    };
    // Traced with T 1000: 3401 and 12999 jump while 3400 and 13000 do not. Own jumping must be
    // open and the opponent's normals closed. The opponent's timer must be at 5, since 4 fails.
    for (const Case& c : cases) {
        plat::ResetAllState();
        IdleOpponent();
        Own().CpuRange = 1000;
        Opp().Posture = psAir;
        Opp().Action = 60;  // below 90
        Opp().OwnActionTimer = c.oppTimer;
        Own().CancelOnNone[cgJumpDash] = c.ownJumpOpen;
        Opp().CancelOnNone[cgNormal] = c.oppNormalOpen;
        // A jump clears the dirty pad before pressing, so HoldBack drops to 0; a case that does
        // not jump keeps 9.
        DirtyPad(0);
        CpuReactToDistance(0, c.distance);
        if (c.jumps) {
            EXPECT_EQ(Own().PressUp, 1) << c.what;
            EXPECT_EQ(Own().HoldUp, 2) << c.what;
            EXPECT_EQ(Own().PressForward, 1) << c.what;
            EXPECT_EQ(Own().HoldForward, 2) << c.what;
            EXPECT_EQ(Own().HoldBack, 0) << c.what << ": the pad was cleared first";
            EXPECT_TRUE(HistoriesClear(0)) << c.what;
        } else {
            // A failed jump leaves up cleared by the no-jumping block while HoldBack keeps 9, so
            // the pad was not cleared as a whole.
            EXPECT_EQ(Own().PressUp, 0) << c.what;
            EXPECT_EQ(Own().HoldUp, 0) << c.what;
            EXPECT_EQ(Own().HoldBack, 9) << c.what;
        }
    }
}

// Below 4001 three draws and no CpuThink; 4001..30000 only CpuThink, which here draws nothing; beyond,
// nothing at all. The pad is cleared in every band.
TEST(CpuHelpersRandomAction, BandsDecideDrawsAndCpuThink) {
    struct Case {
        int32_t distance;
        int32_t draws;
        int32_t thinks;
    };
    // The distance is slot 1's X minus slot 0's; 30001 and -30001 both do nothing, so the far band
    // applies on either side.
    const Case cases[] = {{0, 3, 0},    {1599, 3, 0},  {1600, 3, 0},  {4000, 3, 0},
                          {4001, 0, 1}, {30000, 0, 1}, {30001, 0, 0}, {-30001, 0, 0}};
    for (const Case& c : cases) {
        plat::ResetAllState();
        RandSeed = 12345;
        ThinkCalls = 0;
        // CpuThink points at CountingThink, so each call is counted.
        Own().CpuThink = CountingThink;
        FighterRecords[0].X = 30000;
        FighterRecords[1].X = 30000 + c.distance;
        DirtyPad(0);
        CpuRandomAction(0);
        EXPECT_EQ(DrawsSince(12345), c.draws) << c.distance;
        EXPECT_EQ(ThinkCalls, c.thinks) << c.distance;
        // The histories are wiped in every band; where nothing is drawn, the pad is left all
        // clear.
        EXPECT_TRUE(HistoriesClear(0)) << c.distance;
        if (c.draws == 0) {
            EXPECT_TRUE(PadClear(0)) << c.distance;
        }
    }
}

TEST(CpuHelpersRandomAction, EmptyCpuThinkSlotIsSkipped) {
    // With no CpuThink, the middle band skips the call and still clears the pad.
    Own().CpuThink = nullptr;
    FighterRecords[1].X = FighterRecords[0].X + 5000;
    CpuRandomAction(0);
    EXPECT_TRUE(PadClear(0));
}

// The distance is always between slots 0 and 1, whichever side acts.
TEST(CpuHelpersRandomAction, PressesFollowDrawsAndOpponentPosture) {
    // The five presses a random action can make.
    enum TPress { kLP, kLK, kHP, kHK, kUp };
    // Button by k = draw * 2 + opponent posture, near band and middle band.
    const TPress nearButton[6] = {kLK, kLP, kLP, kLP, kLK, kLP};
    // Rows are indexed by k, the first draw times 2 plus the opponent's posture, so postures 0-3
    // reach indices 0-5.
    const TPress middleButton[6] = {kHK, kHP, kHP, kUp, kUp, kHP};
    for (int32_t band = 0; band < 2; ++band) {
        for (uint8_t posture = 0; posture < 4; ++posture) {
            for (uint32_t seed = 0; seed < 24; ++seed) {
                plat::ResetAllState();
                FighterRecords[0].X = 20000;
                // 1599 lies in the near band and 4000 in the middle band.
                FighterRecords[1].X = band == 0 ? 21599 : 24000;
                FighterRecords[0].Posture = posture;  // the acting side is 1: its opponent is slot 0
                RandSeed = seed;
                // The three draws are taken here from the same seed, which is then reset, so
                // CpuRandomAction sees the same values: the row choice, then down, then forward.
                const int32_t k = RandInt(2) * 2 + posture;
                const bool down = RandInt(2) == 0;
                const bool forward = RandInt(2) == 0;
                RandSeed = seed;
                CpuRandomAction(1);
                const TPad p = PadOf(1);
                const TPress want = band == 0 ? nearButton[k] : middleButton[k];
                EXPECT_EQ(p.LP, want == kLP ? 1 : 0) << band << "/" << k;
                EXPECT_EQ(p.LK, want == kLK ? 1 : 0) << band << "/" << k;
                EXPECT_EQ(p.HP, want == kHP ? 1 : 0) << band << "/" << k;
                EXPECT_EQ(p.HK, want == kHK ? 1 : 0) << band << "/" << k;
                EXPECT_EQ(p.Up, want == kUp ? 1 : 0) << band << "/" << k;
                // Down and forward follow the second and third draws in both bands.
                EXPECT_EQ(p.Down, down ? 1 : 0);
                EXPECT_EQ(p.Forward, forward ? 1 : 0);
                // Only the near band holds what it presses.
                EXPECT_EQ(p.HoldDown, band == 0 && down ? 1 : 0);
                EXPECT_EQ(p.HoldForward, band == 0 && forward ? 1 : 0);
                // No other hold is ever set, in either band.
                EXPECT_EQ(p.HoldLP | p.HoldLK | p.HoldHP | p.HoldHK | p.HoldUp | p.HoldBack, 0);
            }
        }
    }
}

TEST(CpuHelpersRandomAction, OddOpponentPosturePressesNoButton) {
    FighterRecords[0].X = 20000;
    FighterRecords[1].X = 20100;
    // Posture 9 gives k 9 or 11, beyond the six entries traced above, and no button is pressed.
    Opp().Posture = 9;
    CpuRandomAction(0);
    const TPad p = PadOf(0);
    EXPECT_EQ(p.LP | p.LK | p.HP | p.HK | p.Up, 0);
}

// First seed whose draws of RandInt(300) give the wanted pair.
uint32_t SeedForButtonDraws(int32_t first, int32_t second) {
    // Brute-force search; 0xFFFFFFFF means no seed below 5000000 gave the pair.
    for (uint32_t seed = 0; seed < 5000000; ++seed) {
        RandSeed = seed;
        if (RandInt(300) != first) continue;
        if (RandInt(300) == second) return seed;
    }
    return 0xFFFFFFFFu;
}

bool FindSeedForFirstDraw(int32_t first, uint32_t& seed) {
    for (uint32_t s = 0; s < 200000; ++s) {
        RandSeed = s;
        if (RandInt(300) != first) continue;
        const int32_t second = RandInt(300);
        // A second draw outside 20-79 presses nothing, so the button seen comes from the first
        // draw alone.
        if (second < 20 || second > 79) {
            seed = s;
            return true;
        }
    }
    return false;
}

TEST(CpuHelpersRandomButtons, EachDrawPressesByItsBand) {
    struct Case {
        int32_t r;
        uint8_t lp, lk, hp, hk;
    };
    // Traced bands of a draw out of 300: 20-29 press LP, 30-39 LK, 40-59 HP and 60-79 HK; anything
    // else presses no button.
    const Case cases[] = {{19, 0, 0, 0, 0}, {20, 1, 0, 0, 0}, {29, 1, 0, 0, 0}, {30, 0, 1, 0, 0},
                          {39, 0, 1, 0, 0}, {40, 0, 0, 1, 0}, {59, 0, 0, 1, 0}, {60, 0, 0, 0, 1},
                          {79, 0, 0, 0, 1}, {80, 0, 0, 0, 0}, {0, 0, 0, 0, 0},  {299, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        plat::ResetAllState();
        uint32_t seed = 0;
        ASSERT_TRUE(FindSeedForFirstDraw(c.r, seed)) << c.r;
        RandSeed = seed;
        CpuRandomButtons(0);
        // Each call makes exactly two draws, whatever they give.
        EXPECT_EQ(DrawsSince(seed), 2) << c.r;
        const TPad p = PadOf(0);
        EXPECT_EQ(p.LP, c.lp) << c.r;
        EXPECT_EQ(p.LK, c.lk) << c.r;
        EXPECT_EQ(p.HP, c.hp) << c.r;
        EXPECT_EQ(p.HK, c.hk) << c.r;
    }
}

TEST(CpuHelpersRandomButtons, TwoDrawsCanPressTwoButtons) {
    // 25 falls in the LP band and 65 in the HK band.
    const uint32_t seed = SeedForButtonDraws(25, 65);
    ASSERT_NE(seed, 0xFFFFFFFFu);
    RandSeed = seed;
    CpuRandomButtons(0);
    // Both draws' buttons come from one call.
    EXPECT_EQ(Own().PressLP, 1);
    EXPECT_EQ(Own().PressHK, 1);
    EXPECT_EQ(Own().PressLK | Own().PressHP | Own().PressUp, 0);
}

TEST(CpuHelpersTurnToOpponent, HoldsBackOnlyForAGroundedSideFacingAway) {
    struct Case {
        const char* what;
        uint8_t facingRight;
        int32_t oppX;
        uint8_t posture;
        bool turns;
    };
    // Traced: the side turns only when grounded and facing away; equal X, psAir and psAirLocked do
    // not turn.
    const Case cases[] = {
        {"facing right, opponent behind", 1, 9999, psStand, true},
        {"facing right, opponent ahead", 1, 10001, psStand, false},
        {"facing left, opponent behind", 0, 10001, psCrouch, true},
        {"facing left, opponent ahead", 0, 9999, psStand, false},
        {"same place", 1, 10000, psStand, false},
        {"airborne", 1, 9999, psAir, false},
        {"leaving the floor", 0, 10001, psAirLocked, false},
    };
    for (const Case& c : cases) {
        plat::ResetAllState();
        Own().X = 10000;
        Own().FacingRight = c.facingRight;
        Own().Posture = c.posture;
        Opp().X = c.oppX;
        DirtyPad(0);
        CpuTurnToOpponent(0);
        // Turning clears the presses and holds back at 5; not turning leaves DirtyPad's 9 and its
        // press.
        EXPECT_EQ(Own().HoldBack, c.turns ? 5 : 9) << c.what;
        EXPECT_EQ(Own().PressLP, c.turns ? 0 : 1) << c.what;
        EXPECT_EQ(Own().InputHistory[0], 0x20) << c.what << ": histories stay";
    }
}

TEST(CpuHelpersSuperFlash, SuppressedPaletteStillGetsTheColours) {
    // Colours and cycle are written either way; only the frame count stays at 3 when the palette
    // change is suppressed.
    for (uint8_t suppress : {0, 1}) {
        plat::ResetAllState();
        SuppressPaletteChange = suppress;
        Own().PaletteFlashFrames = 3;
        Own().PaletteFlashCycle = 1;
        StartSuperFlash(0);
        EXPECT_EQ(Own().PaletteFlashRed, 32);
        EXPECT_EQ(Own().PaletteFlashGreen, 144);
        EXPECT_EQ(Own().PaletteFlashBlue, 640);
        EXPECT_EQ(Own().PaletteFlashCycle, 0);
        EXPECT_EQ(Own().PaletteFlashFrames, suppress ? 3 : 12);
    }
}

TEST(CpuHelpersGroundEffect, DustAtTheFeetFacingDecidesSide) {
    // Slot 0 is marked busy with State 0, so the dust goes to slot 1, whose preset Variant must
    // survive.
    EffectSlots[0].State = 0;
    EffectSlots[1].Variant = 5;
    EffectSlots[1].Side = 0;
    Own().X = 12399;
    Own().Y = 15000;
    Own().FacingRight = 0;
    SpawnGroundEffect(0);
    const TEffectSlot& e = EffectSlots[1];
    // X is 12399 / 100 truncated to 123; Y is 204 although the fighter's Y is 15000.
    EXPECT_EQ(e.X, 123);
    EXPECT_EQ(e.Y, 204);
    EXPECT_EQ(e.Kind, fxDust);
    EXPECT_EQ(e.Behind, 0);
    EXPECT_EQ(e.State, 0);
    EXPECT_EQ(e.Age, 0);
    EXPECT_EQ(e.Side, 1);
    EXPECT_EQ(e.Variant, 5);
    Own().FacingRight = 1;
    SpawnGroundEffect(0);
    // Slot 1 is now busy, so the second effect goes to slot 2, and facing right gives side 0.
    EXPECT_EQ(EffectSlots[2].Side, 0);
}

TEST(CpuHelpersGroundEffect, AllSlotsBusyChangesNothing) {
    // Each spawn must succeed, which fills every slot.
    for (int32_t i = 0; i < kEffectSlots; ++i) ASSERT_GE(SpawnEffect(i, i, fxHitLight, 0), 0);
    unsigned char before[sizeof(EffectSlots)];
    // A byte copy of the whole table, compared after the call.
    std::memcpy(before, EffectSlots, sizeof(EffectSlots));
    SpawnGroundEffect(0);
    EXPECT_EQ(std::memcmp(before, EffectSlots, sizeof(EffectSlots)), 0);
}

TEST(CpuHelpersFacing, EqualPositionsFaceRightAndDirectionAloneKeepsFacing) {
    struct Case {
        int32_t ownX;
        int32_t oppX;
        uint8_t facingRight;
        int32_t direction;
    };
    // Equal X faces right with Direction 1; any opponent to the left gives 0 and -1, negative
    // positions included.
    const Case cases[] = {{100, 100, 1, 1}, {100, 99, 0, -1}, {100, 101, 1, 1}, {-5, -6, 0, -1}};
    for (const Case& c : cases) {
        plat::ResetAllState();
        Own().X = c.ownX;
        Opp().X = c.oppX;
        Own().FacingRight = 7;
        Own().Direction = 0;
        // UpdateDirection writes only Direction, so the preset FacingRight of 7 survives it;
        // UpdateFacing then writes only FacingRight.
        UpdateDirection(0);
        EXPECT_EQ(Own().Direction, c.direction) << c.ownX << " vs " << c.oppX;
        EXPECT_EQ(Own().FacingRight, 7);
        UpdateFacing(0);
        EXPECT_EQ(Own().FacingRight, c.facingRight);
        EXPECT_EQ(Own().Direction, c.direction);
    }
}

TEST(CpuHelpersSlots, SlotsOutsideTheRecordsAreIgnored) {
    for (int32_t slot : {-1, 4, 1000}) {
        ClearPadState(slot);
        CpuGuard(slot);
        CpuReactToDistance(slot, 0);
        CpuRandomAction(slot);
        CpuRandomButtons(slot);
        CpuTurnToOpponent(slot);
        StartSuperFlash(slot);
        SpawnGroundEffect(slot);
        UpdateFacing(slot);
        UpdateDirection(slot);
    }
    // No draw was made and effect slot 0 is still free at State -1, so every helper ignored the
    // rejected slots.
    EXPECT_EQ(RandSeed, 0u);
    EXPECT_EQ(EffectSlots[0].State, -1);
}

}  // namespace
