// Thessa's computer player on prepared records. The draws it makes are chosen by searching for a
// generator state whose next four numbers are the wanted ones; the generator itself is never replaced.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/random.h"
#include "framework/record.h"
#include "platform/reset.h"
#include "tests/fighters/fighter_sandbox.h"

namespace thessa_cpu_test {

namespace {

constexpr int32_t kOwnX = 26000;
constexpr int32_t kHurtRight = 12;  // both hurt boxes of the opponent end 12 pixels right of its X
// The down-back diagonal as one code, used to compare the quarter-back motions.
constexpr int32_t inpDownBack = inpDown | inpBack;

// Side 0 is the player under test and side 1 is its opponent.
TFighterRecord& Own() { return FighterRecords[0]; }
TFighterRecord& Opp() { return FighterRecords[1]; }

struct TDraws {
    int32_t First, Second, Third, Fourth;
};

// The four draws from the generator's current state.
TDraws Draws() {
    TDraws d{};
    d.First = RandInt(150);
    d.Second = RandInt(150);
    d.Third = RandInt(300);
    d.Fourth = RandInt(6);
    return d;
}

// A generator state whose next four draws (150, 150, 300, 6) pass the test.
uint32_t SeedWhere(const std::function<bool(const TDraws&)>& wanted) {
    // Wraps a test on four values in a check that draws them itself, so each candidate state is
    // judged by actually drawing from it.
    return fighter_test::SeedWhere([&] { return wanted(Draws()); });
}

// Both bounds are inclusive.
bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }
// Draws that press, inject and release nothing.
bool Quiet(const TDraws& d) {
    // The fourth draw is left free, so any seed meeting these three bounds counts as quiet.
    return In(d.First, 112, 149) && In(d.Second, 114, 149) && In(d.Third, 100, 299);
}

// Places the opponent so that the reach d from her X to its nearer hurt-box edge is exactly reach.
void PlaceOpponentAtReach(int32_t reach) { Opp().X = kOwnX + reach - 100 * kHurtRight + 20; }

class ThessaCpu : public ::testing::Test {
protected:
    // Each test loop calls this again between cases, so every case starts from reset records with
    // these values.
    void SetUp() override {
        // Each case of a table starts from program-start records.
        plat::ResetAllState();
        Own().X = kOwnX;
        Own().Y = 20400;
        Own().FacingRight = 1;
        Own().CpuRange = 7800;
        Own().CpuDashMargin = 2200;
        Own().PowerGauge = 8000;
        // The same boxes as the sandbox body, ending kHurtRight pixels either side of X.
        Opp().CurrentBoxes.HurtBox1 = TBox{-kHurtRight, -80, kHurtRight, -40};
        Opp().CurrentBoxes.HurtBox2 = TBox{-kHurtRight, -40, kHurtRight, 0};
        // The opponent starts not attacking; the cases that need an attack set this to 0.
        Opp().AttackOff = 1;
        Opp().Action = actStand;
        Opp().ActionFrame = 0;
        // The edge cases lower this to 3 or 5; 100 keeps those answers out of the other cases.
        Opp().OwnActionTimer = 100;
        PlaceOpponentAtReach(9000);
    }

    // Checks both the press flags and the hold counters of all eight inputs.
    static bool PadEmpty() {
        const TFighterRecord& r = Own();
        const uint8_t presses[] = {r.PressUp, r.PressDown, r.PressBack, r.PressForward,
                                   r.PressLP, r.PressHP,   r.PressLK,   r.PressHK};
        const int32_t holds[] = {r.HoldUp, r.HoldDown, r.HoldBack, r.HoldForward,
                                 r.HoldLP, r.HoldHP,   r.HoldLK,   r.HoldHK};
        for (uint8_t p : presses) {
            if (p != 0) return false;
        }
        for (int32_t h : holds) {
            if (h != 0) return false;
        }
        return true;
    }
    // Since SetUp, any non-zero entry in either history is a code the call wrote.
    static bool HistoriesEmpty() {
        for (int32_t e : Own().InputHistory) {
            if (e != 0) return false;
        }
        for (int32_t e : Own().ShortHistory) {
            if (e != 0) return false;
        }
        return true;
    }
};

// For every case and seed, the state after four calls of RandInt(1) must equal the state after
// ThessaCpuThink, so each branch has to draw exactly four times. Using bound 1 assumes the bound
// does not change how far the state advances.
TEST_F(ThessaCpu, FourDrawsOnEveryCall) {
    struct Case {
        const char* What;
        std::function<void()> Arrange;
    };
    const Case cases[] = {
        {"standing apart", [] {}},
        {"far away", [] { PlaceOpponentAtReach(30000); }},
        {"opponent lying", [] { Opp().Action = kLyingDownAction; }},
        {"opponent sweeping close",
         [] {
             Opp().Action = thsSweep;
             // Opening every cancel group lets this case reach the sweep answer and its draws.
             for (uint8_t& g : Own().CancelOnNone) g = 1;
             PlaceOpponentAtReach(3000);
         }},
        {"opponent at the left edge",
         [] {
             // The opponent is near the left edge with an attack just started, as in the edge
             // answers below.
             Opp().X = 3000;
             Opp().AttackOff = 0;
             Opp().OwnActionTimer = 3;
         }},
    };
    for (const Case& c : cases) {
        for (uint32_t seed : {1u, 77u, 123456u, 0xDEADBEEFu}) {
            SetUp();
            c.Arrange();
            RandSeed = seed;
            // Four draws advance a copy of the state to the expected value, and then the seed is
            // restored for the call.
            for (int i = 0; i < 4; ++i) RandInt(1);
            const uint32_t expected = RandSeed;
            RandSeed = seed;
            ThessaCpuThink(0);
            EXPECT_EQ(RandSeed, expected) << c.What << " seed " << seed;
        }
    }
}

TEST_F(ThessaCpu, InjectedCodesStartAtTheNewestEntry) {
    struct Case {
        const char* What;
        std::function<bool(const TDraws&)> Draws;
        std::vector<int32_t> Entries;  // InputHistory from entry 0
    };
    const std::vector<Case> cases = {
        {"first draw 0: down, down + LP",
         [](const TDraws& d) { return d.First == 0 && In(d.Second, 114, 149) && In(d.Third, 100, 299); },
         {inpDownPress, inpNeutral, inpDown, inpLP}},
        {"first draw 5: quarter back + LK",
         [](const TDraws& d) { return d.First == 5 && In(d.Second, 114, 149) && In(d.Third, 100, 299); },
         {inpDown, inpDownBack, inpBackOnly, inpLK}},
        {"second draw 100 within 4400: top super motion",
         [](const TDraws& d) { return In(d.First, 112, 149) && d.Second == 100 && In(d.Third, 100, 299); },
         {inpDownPress, inpForward, inpDownOnly, inpForward, inpLP}},
    };
    for (const Case& c : cases) {
        SetUp();
        // Reach 2000 is close enough for the "within 4400" condition of the third case.
        PlaceOpponentAtReach(2000);
        RandSeed = SeedWhere(c.Draws);
        ThessaCpuThink(0);
        for (size_t i = 0; i < c.Entries.size(); ++i) {
            EXPECT_EQ(Own().InputHistory[i], c.Entries[i]) << c.What << " entry " << i;
        }
        // The entry just past the expected codes must still be zero, so no extra code was
        // injected.
        EXPECT_EQ(Own().InputHistory[c.Entries.size()], 0) << c.What;
    }
}

TEST_F(ThessaCpu, ALyingOpponentLeavesAnEmptyPad) {
    // Each pattern picks draws that pass different bounds of the player's choices. With the
    // opponent lying, every combination must leave the pad and both histories empty.
    const std::function<bool(const TDraws&)> draws[] = {
        [](const TDraws& d) { return d.First == 0 && In(d.Second, 20, 22) && d.Fourth != 0; },
        [](const TDraws& d) { return In(d.First, 80, 89) && In(d.Second, 90, 99) && In(d.Third, 100, 299); },
        [](const TDraws& d) { return In(d.First, 40, 49) && In(d.Second, 0, 1) && d.Fourth == 0; },
    };
    for (int32_t lying : {kLyingDownAction, kLyingUntouchableAction}) {
        for (int32_t reach : {3000, 9000, 12500, 20000}) {
            for (const auto& wanted : draws) {
                SetUp();
                Opp().Action = lying;
                PlaceOpponentAtReach(reach);
                // An all-neutral opponent history also meets the idle-opponent condition of the
                // reach holds.
                for (int32_t& e : Opp().InputHistory) e = inpNeutral;
                RandSeed = SeedWhere(wanted);
                ThessaCpuThink(0);
                EXPECT_TRUE(PadEmpty()) << lying << " at " << reach;
                EXPECT_TRUE(HistoriesEmpty()) << lying << " at " << reach;
            }
        }
    }
}

TEST_F(ThessaCpu, HoldsByReachWithStrictBounds) {
    struct Case {
        int32_t Reach;
        bool OppIdle;  // six neutral entries in the opponent's history
        bool OppAttacks;
        int32_t Forward, Back, Up;
        bool DashTap;  // a double tap toward the opponent in her short history
    };
    // Each bound is tested on both sides. An idle opponent at 11999 gives back 5, and at 12000
    // gives nothing. From 12001 to 12999 an idle opponent gives forward 5 with up 1, and at 13000
    // nothing. Whether idle or not, 14001 to 14400 gives forward 5. At 14401 a dash tap is added
    // unless the opponent attacks.
    const Case cases[] = {
        {11999, true, false, 0, 5, 0, false},  {12000, true, false, 0, 0, 0, false},
        {12001, true, false, 5, 0, 1, false},  {12001, false, false, 0, 0, 0, false},
        {12999, true, false, 5, 0, 1, false},  {13000, true, false, 0, 0, 0, false},
        {14000, false, false, 0, 0, 0, false}, {14001, false, false, 5, 0, 0, false},
        {14400, false, false, 5, 0, 0, false}, {14401, false, false, 5, 0, 0, true},
        {14401, false, true, 5, 0, 0, false},
    };
    // Found once; it is reassigned before every call so each case starts from the same generator
    // state.
    const uint32_t quiet = SeedWhere(Quiet);
    for (const Case& c : cases) {
        SetUp();
        PlaceOpponentAtReach(c.Reach);
        // Far from both stage edges, so no answer by edge applies.
        Opp().AttackOff = c.OppAttacks ? 0 : 1;
        Opp().ActionFrame = 0;
        if (c.OppIdle) {
            // Writes the sixteen newest entries of the opponent's history.
            for (int32_t i = 0; i < 16; ++i) Opp().InputHistory[i] = inpNeutral;
        }
        RandSeed = quiet;
        ThessaCpuThink(0);
        EXPECT_EQ(Own().HoldForward, c.Forward) << c.Reach;
        EXPECT_EQ(Own().HoldBack, c.Back) << c.Reach;
        EXPECT_EQ(Own().HoldUp, c.Up) << c.Reach;
        // The tap is a right press, neutral, right press at entries 0 to 2: right is toward the
        // opponent while she faces right.
        const bool tap = Own().ShortHistory[0] == inpRightPress && Own().ShortHistory[1] == inpNeutral &&
                         Own().ShortHistory[2] == inpRightPress;
        EXPECT_EQ(tap, c.DashTap) << c.Reach;
    }
}

TEST_F(ThessaCpu, AnswersByTheOpponentsEdge) {
    struct Case {
        const char* What;
        std::function<void()> Arrange;
        std::vector<int32_t> History;  // InputHistory from entry 0
        std::vector<int32_t> Short;    // ShortHistory from entry 0
    };
    const std::vector<Case> cases = {
        {"left edge, attack just started: dash away and a down, down + LP",
         [] {
             Own().X = 20000;
             Opp().X = 3000;
             Opp().AttackOff = 0;
             Opp().OwnActionTimer = 3;
         },
         {inpDownPress, inpNeutral, inpDown, inpLP},
         {inpRightPress, inpNeutral, inpRightPress}},
        {"left edge, own X at 8000: no dash away",
         [] {
             Own().X = 8000;
             Opp().X = 3000;
             Opp().AttackOff = 0;
             Opp().OwnActionTimer = 3;
         },
         {inpDownPress, inpNeutral, inpDown, inpLP},
         {}},
        {"left edge, timer 5: nothing",
         [] {
             Own().X = 12000;
             Opp().X = 3000;
             Opp().OwnActionTimer = 5;
         },
         {},
         {}},
        {"edge at 6200 without an attack: HK",
         [] {
             Own().X = 20000;
             // The opponent's right hurt edge is 5000 + 1200 = 6200.
             Opp().X = 5000;
         },
         {inpHK},
         {}},
        {"edge at 17000 past frame 2: dash + HP",
         [] {
             Own().X = 20000;
             // The right hurt edge is 15800 + 1200 = 17000.
             Opp().X = 15800;
             Opp().ActionFrame = 3;
             Opp().AttackOff = 0;
         },
         {},
         {inpRightPress, inpNeutral, inpRight, inpHP}},
        {"far right, attacking past frame 3: quarter back + LP",
         [] {
             Own().X = 1000;
             Opp().X = 60000;
             Opp().ActionFrame = 4;
             Opp().AttackOff = 0;
         },
         {inpDown, inpDownBack, inpBackOnly, inpLP},
         {}},
        {"far right at frame 3: nothing",
         [] {
             Own().X = 1000;
             Opp().X = 60000;
             Opp().ActionFrame = 3;
             Opp().AttackOff = 0;
         },
         {},
         {}},
        {"far right but invulnerable: nothing",
         [] {
             Own().X = 1000;
             Opp().X = 60000;
             Opp().ActionFrame = 4;
             Opp().AttackOff = 0;
             Opp().HurtOff = 1;
         },
         {},
         {}},
    };
    const uint32_t quiet = SeedWhere(Quiet);
    for (const Case& c : cases) {
        SetUp();
        c.Arrange();
        RandSeed = quiet;
        ThessaCpuThink(0);
        // CpuGuardHandled must be 1 exactly when the case expects codes in either history.
        const bool answered = !c.History.empty() || !c.Short.empty();
        EXPECT_EQ(Own().CpuGuardHandled, answered ? 1 : 0) << c.What;
        // Each loop checks one entry past the expected codes, which must be zero.
        for (size_t i = 0; i <= c.History.size(); ++i) {
            EXPECT_EQ(Own().InputHistory[i], i < c.History.size() ? c.History[i] : 0) << c.What << " " << i;
        }
        for (size_t i = 0; i <= c.Short.size(); ++i) {
            EXPECT_EQ(Own().ShortHistory[i], i < c.Short.size() ? c.Short[i] : 0) << c.What << " " << i;
        }
    }
}

TEST_F(ThessaCpu, AnswersTheSweep) {
    struct Case {
        const char* What;
        std::function<void()> Arrange;
        uint8_t PressUp, PressHP;
        int32_t HoldUp;
        bool Motion;  // down, down-back, back + LK injected
    };
    // The boundaries tested are gauge 12000 against the default 8000, which removes the motion,
    // sweep frame 7 against 2, and air Y 18399 against 18400.
    const std::vector<Case> cases = {
        {"grounded, groups 3 and 6 open: jump with a motion",
         [] { Own().CancelOnNone[cgJumpDash] = Own().CancelOnNone[cgSuper] = 1; }, 1, 0, 2, true},
        {"grounded at 12000 gauge: jump only",
         [] {
             Own().CancelOnNone[cgJumpDash] = Own().CancelOnNone[cgSuper] = 1;
             Own().PowerGauge = 12000;
         },
         1, 0, 2, false},
        {"grounded, group 6 closed: nothing", [] { Own().CancelOnNone[cgJumpDash] = 1; }, 0, 0, 0, false},
        {"sweep at frame 7: nothing",
         [] {
             Own().CancelOnNone[cgJumpDash] = Own().CancelOnNone[cgSuper] = 1;
             Opp().ActionFrame = 7;
         },
         0, 0, 0, false},
        {"airborne high, group 7 open, low gauge: motion and HP",
         [] {
             Own().Posture = psAir;
             Own().Y = 18399;
             Own().CancelOnNone[cgMaxSuper] = 1;
             Own().PowerGauge = 7999;
         },
         0, 1, 0, true},
        {"airborne at Y 18400: nothing",
         [] {
             Own().Posture = psAir;
             Own().Y = 18400;
             Own().CancelOnNone[cgMaxSuper] = 1;
         },
         0, 0, 0, false},
    };
    const uint32_t quiet = SeedWhere(Quiet);
    for (const Case& c : cases) {
        SetUp();
        // The sweep at frame 2 and reach 5000 is the base of every case; each case opens its own
        // cancel groups.
        Opp().Action = thsSweep;
        Opp().ActionFrame = 2;
        PlaceOpponentAtReach(5000);
        c.Arrange();
        RandSeed = quiet;
        ThessaCpuThink(0);
        EXPECT_EQ(Own().PressUp, c.PressUp) << c.What;
        EXPECT_EQ(Own().PressHP, c.PressHP) << c.What;
        EXPECT_EQ(Own().HoldUp, c.HoldUp) << c.What;
        // Entries 0 to 3 must hold exactly down-only, down-back, back and LK; any other code gives
        // no motion.
        const bool motion = Own().InputHistory[0] == inpDownOnly && Own().InputHistory[1] == inpDownBack &&
                            Own().InputHistory[2] == inpBack && Own().InputHistory[3] == inpLK;
        EXPECT_EQ(motion, c.Motion) << c.What;
    }
}

TEST(ThessaGaugeHook, SwitchesTheExtraGaugeOffAndKeepsItsLabel) {
    // Every field is first set to a value that differs from the expected one, so each write the
    // hook makes shows up. The label bytes 40 + i must come through unchanged.
    TFighterRecord& r = FighterRecords[1];
    r.ExtraGaugeVisible = 1;
    r.ExtraGaugeValue = 77;
    r.ExtraGaugeMax = 5;
    r.ExtraGaugeColour = 9;
    r.ExtraGaugeStyle = 1;
    for (int32_t i = 0; i < kExtraGaugeLabelLength; ++i) r.ExtraGaugeLabel[i] = 40 + i;
    ThessaGaugeHook(1);
    EXPECT_EQ(r.ExtraGaugeVisible, 0);
    EXPECT_EQ(r.ExtraGaugeValue, 0);
    EXPECT_EQ(r.ExtraGaugeMax, 300);
    EXPECT_EQ(r.ExtraGaugeColour, 231);
    EXPECT_EQ(r.ExtraGaugeStyle, 0);
    for (int32_t i = 0; i < kExtraGaugeLabelLength; ++i) EXPECT_EQ(r.ExtraGaugeLabel[i], 40 + i);
}

}  // namespace

}  // namespace thessa_cpu_test
