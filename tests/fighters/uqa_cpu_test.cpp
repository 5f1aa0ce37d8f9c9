// uqa's computer player on prepared records. The draws it makes are chosen by searching for a generator
// state whose next numbers are the wanted ones; the generator itself is never replaced.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/random.h"
#include "framework/record.h"
#include "platform/reset.h"
#include "tests/fighters/fighter_sandbox.h"

namespace uqa_cpu_test {

namespace {

// Own X is fixed so that Distance can place the opponent at a signed offset from her; SetUp starts
// the opponent 4000 ahead, on her facing side.
constexpr int32_t kOwnX = 26000;
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

using fighter_test::Opp;
using fighter_test::Own;

// The numbers of one call in the order it draws them: the two random buttons (300), the quiet test
// (100), the held down (100), two action tables (150), the release (300), the close answer (60), the
// volley hold (200, only in 1325 or 1355) and the lying opponent (3).
struct TDraws {
    // The fields run in the order Draws reads them; Volley stays -1 when the call is not in a
    // volley, so that no number is spent on it.
    int32_t Button1, Button2, Quiet, Down, First, Second, Release, Close, Volley, Lying;
};

// The draws from the generator's current state.
TDraws Draws(bool volley) {
    // The calls below must stay in this order, because the order fixes which generator number
    // lands in which field; swapping two would make SeedWhere pick states for the wrong draws.
    TDraws d{};
    d.Button1 = RandInt(300);
    d.Button2 = RandInt(300);
    d.Quiet = RandInt(100);
    d.Down = RandInt(100);
    d.First = RandInt(150);
    d.Second = RandInt(150);
    d.Release = RandInt(300);
    d.Close = RandInt(60);
    // Outside a volley no number is drawn here, so Lying is the ninth number instead of the tenth.
    d.Volley = volley ? RandInt(200) : -1;
    d.Lying = RandInt(3);
    return d;
}

// Both bounds count: In(20, 20, 79) and In(79, 20, 79) are true, and In(80, 20, 79) is false.
bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

// A generator state whose draws pass the test.
uint32_t SeedWhere(const std::function<bool(const TDraws&)>& wanted, bool volley = false) {
    // The predicate builds a full TDraws from whatever generator state is current when
    // fighter_test::SeedWhere calls it, and the volley flag decides whether nine or ten numbers
    // are read.
    return fighter_test::SeedWhere([&] { return wanted(Draws(volley)); });
}

// Draws that press, hold, inject and release nothing once the call gets past the quiet test.
bool NoButtons(const TDraws& d) { return !In(d.Button1, 20, 79) && !In(d.Button2, 20, 79); }
// First-table values that Busy accepts as quiet: 17-39 and 120-149; values outside these, such as
// 0 and 100 in ActionTables, inject motions.
bool FirstQuiet(int32_t r) { return In(r, 17, 39) || In(r, 120, 149); }
// Second-table values accepted as quiet; 20, 21, 30 and 31 fall between the three bands and are
// left out.
bool SecondQuiet(int32_t r) { return In(r, 12, 19) || In(r, 22, 29) || In(r, 32, 39); }
// Quiet above 23 gets past the quiet test, and Lying 0 is excluded because a lying opponent with a
// 0 clears the history; with all of this, any history the call leaves comes from some other rule.
bool Busy(const TDraws& d) {
    return NoButtons(d) && d.Quiet > 23 && d.Down >= 21 && FirstQuiet(d.First) && SecondQuiet(d.Second) &&
           In(d.Release, 100, 299) && d.Close >= 17 && d.Lying != 0;
}

class UqaCpu : public ::testing::Test {
protected:
    // The tests also call SetUp by hand at the start of each case, so every case begins from reset
    // globals; AttackOff 1 keeps the opponent from counting as attacking.
    void SetUp() override {
        plat::ResetAllState();
        Own().X = kOwnX;
        Own().FacingRight = 1;
        Own().CpuRange = 5200;
        Own().CpuDashMargin = 4400;
        Own().Action = actStand;
        Opp().AttackOff = 1;
        Opp().Action = actStand;
        Opp().X = kOwnX + 4000;
    }
    // A negative distance puts the opponent on her left.
    static void Distance(int32_t d) { Opp().X = kOwnX + d; }
    static bool HistoryIs(const std::vector<int32_t>& fromNewest) {
        // The loop also checks the entry just past the list, so an extra injected input fails;
        // with an empty list it checks only that entry 0 is 0. For {inpLP}, entry 0 must be inpLP
        // and entry 1 must be 0.
        for (size_t i = 0; i <= fromNewest.size(); ++i) {
            if (Own().InputHistory[i] != (i < fromNewest.size() ? fromNewest[i] : 0)) return false;
        }
        return true;
    }
};

// The count of draws is measured by moving a copy of the seed c.Draws times with RandInt(1), and
// this assumes each RandInt call moves RandSeed one step whatever its bound; a quiet call reads 3
// numbers, a busy one 9, and a busy one in a volley 10.
TEST_F(UqaCpu, DrawsOnlyOnTheStepsItReaches) {
    struct Case {
        const char* What;
        int32_t Action;
        bool QuietCall;
        int32_t Draws;
    };
    const Case cases[] = {
        {"quiet call", actStand, true, 3},
        {"busy call", actStand, false, 9},
        {"busy call in the volley", uqaVolleyLP, false, 10},
        {"busy call in the air volley", uqaAirVolleyLP, false, 10},
        {"quiet call in the volley", uqaVolleyLP, true, 3},
    };
    for (const Case& c : cases) {
        const bool volley = c.Action != actStand;
        for (int32_t n = 0; n < 3; ++n) {
            SetUp();
            Own().Action = c.Action;
            // The three seeds differ in Button1 % 3, so the count is checked on more than one
            // state.
            const uint32_t seed = SeedWhere(
                [&](const TDraws& d) { return (d.Quiet <= 23) == c.QuietCall && d.Button1 % 3 == n; },
                volley);
            RandSeed = seed;
            for (int32_t i = 0; i < c.Draws; ++i) RandInt(1);
            const uint32_t expected = RandSeed;
            RandSeed = seed;
            UqaCpuThink(0);
            EXPECT_EQ(RandSeed, expected) << c.What << " " << n;
        }
    }
}

// The bounds follow from CpuRange 5200 and CpuDashMargin 4400: at 5200 she does not close in, at
// 5201 she holds forward 5, and past 5200 + 4400 = 9600 she also dashes with press, neutral,
// press, unless the opponent's attack is on.
TEST_F(UqaCpu, ClosesInAndDashesByDistance) {
    struct Case {
        int32_t D;
        bool OppAttacks;
        bool OppLeft;
        int32_t HoldForward;
        std::vector<int32_t> Short;  // ShortHistory from entry 0
    };
    const std::vector<Case> cases = {
        {5200, false, false, 0, {}}, {5201, false, false, 5, {}},
        {9600, false, false, 5, {}}, {9601, false, false, 5, {inpRightPress, inpNeutral, inpRightPress}},
        {9601, true, false, 5, {}},  {9601, false, true, 5, {inpLeftPress, inpNeutral, inpLeftPress}},
    };
    // One quiet seed serves every case, so only the distance and the opponent's state differ;
    // RandSeed is set again before each call.
    const uint32_t quiet = SeedWhere([](const TDraws& d) { return NoButtons(d) && d.Quiet <= 23; });
    for (const Case& c : cases) {
        SetUp();
        Distance(c.OppLeft ? -c.D : c.D);
        Opp().AttackOff = c.OppAttacks ? 0 : 1;
        RandSeed = quiet;
        UqaCpuThink(0);
        EXPECT_EQ(Own().HoldForward, c.HoldForward) << c.D;
        // As in HistoryIs, the entry after the expected list must be 0.
        for (size_t i = 0; i <= c.Short.size(); ++i) {
            EXPECT_EQ(Own().ShortHistory[i], i < c.Short.size() ? c.Short[i] : 0) << c.D << " " << i;
        }
    }
}

TEST_F(UqaCpu, ActionTables) {
    struct Case {
        const char* What;
        std::function<bool(const TDraws&)> Draws;
        std::function<void()> Arrange;
        std::vector<int32_t> History;  // InputHistory from entry 0
    };
    // In each case every other draw is held to a quiet value, so the history shows only the named
    // table entry or rule.
    const std::vector<Case> cases = {
        {"first 0: the volley motion",
         [](const TDraws& d) {
             return d.First == 0 && NoButtons(d) && d.Quiet > 23 && d.Down >= 21 && SecondQuiet(d.Second) &&
                    In(d.Release, 100, 299) && d.Close >= 17;
         },
         [] {},
         {inpDownPress, inpDownForward, inpForwardOnly, inpLP}},
        {"first 100 within 3200: the half circle",
         [](const TDraws& d) {
             return d.First == 100 && NoButtons(d) && d.Quiet > 23 && d.Down >= 21 && SecondQuiet(d.Second) &&
                    In(d.Release, 100, 299) && d.Close >= 17;
         },
         [] { Distance(3199); },
         {inpForwardOnly, inpDownForward, inpDownBack, inpBackOnly, inpHP}},
        {"first 100 at 3200: nothing",
         [](const TDraws& d) {
             return d.First == 100 && NoButtons(d) && d.Quiet > 23 && d.Down >= 21 && SecondQuiet(d.Second) &&
                    In(d.Release, 100, 299) && d.Close >= 17;
         },
         [] { Distance(3200); },
         {}},
        {"second 40: thirteen LP then four HP",
         [](const TDraws& d) {
             return d.Second == 40 && NoButtons(d) && d.Quiet > 23 && d.Down >= 21 && FirstQuiet(d.First) &&
                    In(d.Release, 100, 299) && d.Close >= 17;
         },
         [] {},
         {inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpHP,
          inpHP, inpHP, inpHP}},
        {"second 126 within 2800 on a cleared history",
         [](const TDraws& d) {
             return d.First == 40 && d.Second == 126 && NoButtons(d) && d.Quiet > 23 && d.Down >= 21 &&
                    In(d.Release, 100, 299) && d.Close >= 17;
         },
         [] { Distance(2799); },
         {inpForwardOnly, inpDownForward, inpDownBack, inpBackOnly, inpHP}},
        {"close answer to a crouching opponent",
         [](const TDraws& d) {
             // A Close draw below 17 chooses the close answer; the opponent crouches 3199 away.
             return d.Close < 17 && NoButtons(d) && d.Quiet > 23 && FirstQuiet(d.First) &&
                    SecondQuiet(d.Second) && In(d.Release, 100, 299);
         },
         [] {
             Distance(3199);
             Opp().Action = actCrouch;
         },
         {inpForwardOnly, inpDownForward, inpDownBack, inpBackOnly, inpHP}},
        {"release 0 clears what the tables injected",
         [](const TDraws& d) {
             // Release 0 is drawn after both tables, and the empty result shows it clearing what
             // First 45 injected.
             return d.First == 45 && d.Release == 0 && NoButtons(d) && d.Quiet > 23 &&
                    SecondQuiet(d.Second) && d.Close >= 17;
         },
         [] {},
         {}},
        {"a lying opponent and a 0 clears it",
         [](const TDraws& d) {
             return d.First == 45 && d.Lying == 0 && NoButtons(d) && d.Quiet > 23 && SecondQuiet(d.Second) &&
                    In(d.Release, 100, 299) && d.Close >= 17;
         },
         [] { Opp().Action = kLyingUntouchableAction; },
         {}},
        {"a lying opponent and a 1 keeps it",
         [](const TDraws& d) {
             // The single LP that remains is what First 45 injects, and it is the same entry that
             // the Lying 0 case clears.
             return d.First == 45 && d.Lying == 1 && NoButtons(d) && d.Quiet > 23 && SecondQuiet(d.Second) &&
                    In(d.Release, 100, 299) && d.Close >= 17;
         },
         [] { Opp().Action = kLyingDownAction; },
         {inpLP}},
    };
    for (const Case& c : cases) {
        SetUp();
        c.Arrange();
        // The seed is searched after Arrange; each Arrange only writes records and draws no
        // numbers.
        RandSeed = SeedWhere(c.Draws);
        UqaCpuThink(0);
        EXPECT_TRUE(HistoryIs(c.History)) << c.What;
    }
}

TEST_F(UqaCpu, HoldsLPThroughTheVolley) {
    for (bool keep : {true, false}) {
        SetUp();
        Own().Action = uqaVolleyLP;
        RandSeed = SeedWhere(
            [keep](const TDraws& d) {
                // In the volley, Button1 20-29 with Down below 21 reaches the hold choice, where a
                // Volley draw below 196 holds LP for 5 and any other value holds down for 5.
                return In(d.Button1, 20, 29) && d.Quiet > 23 && d.Down < 21 && (d.Volley < 196) == keep;
            },
            true);
        UqaCpuThink(0);
        EXPECT_EQ(Own().HoldLP, keep ? 5 : 0);
        EXPECT_EQ(Own().HoldDown, keep ? 0 : 5);
    }
}

TEST_F(UqaCpu, JumpsOverAnEarlySweep) {
    struct Case {
        const char* What;
        std::function<void()> Arrange;
        bool Answers;
        bool Motion;  // down, down-back, back + LK injected
    };
    // Each case changes one thing from the base in the loop: the sweep on frame 6 at 9399 with its
    // attack off, a gauge of 15999, and both cancel groups open; at 16000 gauge she still jumps
    // but injects no motion.
    const std::vector<Case> cases = {
        {"frame 6 at 15999 gauge", [] {}, true, true},
        {"at 16000 gauge: the jump only", [] { Own().PowerGauge = 16000; }, true, false},
        {"frame 7", [] { Opp().ActionFrame = 7; }, false, false},
        {"the sweep's attack is on", [] { Opp().AttackOff = 0; }, false, false},
        {"at 9400", [] { Distance(9400); }, false, false},
        {"airborne", [] { Own().Posture = psAir; }, false, false},
        {"group 6 closed", [] { Own().CancelOnNone[cgSuper] = 0; }, false, false},
        {"group 3 closed", [] { Own().CancelOnNone[cgJumpDash] = 0; }, false, false},
    };
    // With busy draws, any history or press comes only from the answer to the sweep.
    const uint32_t busy = SeedWhere(Busy);
    for (const Case& c : cases) {
        SetUp();
        Opp().Action = uqaSweep;
        Opp().ActionFrame = 6;
        Distance(9399);
        Own().PowerGauge = 15999;
        Own().CancelOnNone[cgJumpDash] = Own().CancelOnNone[cgSuper] = 1;
        c.Arrange();
        RandSeed = busy;
        UqaCpuThink(0);
        EXPECT_EQ(Own().CpuGuardHandled, c.Answers ? 1 : 0) << c.What;
        EXPECT_EQ(Own().PressUp, c.Answers ? 1 : 0) << c.What;
        EXPECT_EQ(Own().HoldUp, c.Answers ? 2 : 0) << c.What;
        EXPECT_TRUE(HistoryIs(c.Motion ? std::vector<int32_t>{inpDownOnly, inpDownBack, inpBack, inpLK}
                                       : std::vector<int32_t>{}))
            << c.What;
    }
}

}  // namespace

}  // namespace uqa_cpu_test
