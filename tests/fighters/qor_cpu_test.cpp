// Qor's computer player: the walk and the run taps by distance and by the opponent's attack, the early stop
// after the random buttons, the number of draws per call, the rows of both action draws (gated by
// distance), the release draw and the wipe against a lying opponent. Generator states are found by search,
// never by replacing the generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

// Diagonals are built by OR-ing the single-direction input bits, so they match what the think
// routine writes into the histories.
constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;

// An inclusive band of generator results; the searched predicates below accept a seed only when
// each draw falls in its band.
struct Range {
    int32_t Low;
    int32_t High;
    bool Holds(int32_t r) const { return r >= Low && r <= High; }
};
// A draw of 146 to 149 out of 150 matches no row of either action draw, so that draw injects
// nothing and leaves the other draw's codes easy to read.
constexpr Range kNothing150{146, 149};  // no row of either action draw
// Release draws of 100 to 299 out of 300 leave the histories alone; only 0 to 2 wipe them, as the
// release test shows.
constexpr Range kNoRelease{100, 299};

// Replays the two random-button draws of a think call, each out of 300; it is true only when
// neither lands in 20 to 79.
bool NoButtons() {
    const int32_t a = RandInt(300);
    const int32_t b = RandInt(300);
    return (a < 20 || a > 79) && (b < 20 || b > 79);
}
// Replays a full think call's eight draws in its order: two buttons, the gate out of 100 (above
// 23, so no early stop), down, first action, second action, release and the draw out of 6. A seed
// passes only if every draw lands in its band, so the draw order here must match QorCpuThink.
bool FullCall(Range down, Range first, Range second, Range release, Range six) {
    return NoButtons() && RandInt(100) > 23 && down.Holds(RandInt(100)) && first.Holds(RandInt(150)) &&
           second.Holds(RandInt(150)) && release.Holds(RandInt(300)) && six.Holds(RandInt(6));
}
// A gate draw of exactly 23 ends the call after three draws, which the gate test checks with
// After(stop, 3).
bool EarlyStop() { return NoButtons() && RandInt(100) == 23; }

// Steps the generator from seed by `draws` calls and returns the state. The bound is irrelevant to
// the comparison only as long as each RandInt call advances RandSeed once.
uint32_t After(uint32_t seed, int32_t draws) {
    RandSeed = seed;
    for (int32_t i = 0; i < draws; ++i) RandInt(2);
    return RandSeed;
}

class QorCpu : public QorSandbox {
protected:
    void SetUp() override {
        QorSandbox::SetUp();
        Fresh();
    }
    // The opponent d ahead (negative: on its left), standing with its attack off; pad and histories empty.
    static void Apart(int32_t d) {
        // Own side sits at 30000, so a positive d puts the opponent to its right and a negative
        // one to its left.
        Own().X = 30000;
        Opp().X = 30000 + d;
        Opp().Action = actStand;
        Opp().AttackOff = 1;
        for (int32_t& e : Own().InputHistory) e = 0;
        for (int32_t& e : Own().ShortHistory) e = 0;
    }
    // Seeding just before the call pins every draw of that one think step to the state found by
    // the search.
    static void Think(uint32_t seed) {
        RandSeed = seed;
        QorCpuThink(0);
    }
    // InputHistory[0] is the newest code, so the first n entries are the n most recent inputs.
    static std::vector<int32_t> Newest(int32_t n) {
        return std::vector<int32_t>(Own().InputHistory, Own().InputHistory + n);
    }
};

// The walk threshold is 7600 (walks from 7601) and the tap margin 8200 (taps from 8201).
// HoldForward starts at 9 to prove the call rewrites it: 5 when walking, 0 otherwise. The
// early-stop seed keeps the action draws from adding inputs.
TEST_F(QorCpu, WalksInBeyondItsRangeAndTapsTowardAnOpponentThatIsNotAttacking) {
    const uint32_t stop = fighter_test::SeedWhere(EarlyStop);
    const struct {
        const char* What;
        int32_t Distance;
        uint8_t OppAttackOff;
        bool Walks;
        bool Taps;
    } cases[] = {
        {"at its range", 7600, 1, false, false},          {"just beyond it", 7601, 1, true, false},
        {"at the margin", 8200, 1, true, false},          {"beyond the margin", 8201, 1, true, true},
        {"the opponent attacking", 8201, 0, true, false},
    };
    for (const auto& c : cases) {
        for (const int32_t side : {1, -1}) {
            Apart(side * c.Distance);
            Opp().AttackOff = c.OppAttackOff;
            Own().HoldForward = 9;
            Think(stop);
            EXPECT_EQ(Own().HoldForward, c.Walks ? 5 : 0) << c.What;
            // The tap is a press, a neutral and a press again, toward whichever side the opponent
            // is on.
            const int32_t press = side > 0 ? inpRightPress : inpLeftPress;
            EXPECT_EQ(Own().ShortHistory[0], c.Taps ? press : 0) << c.What << " " << side;
            EXPECT_EQ(Own().ShortHistory[1], c.Taps ? inpNeutral : 0) << c.What << " " << side;
            EXPECT_EQ(Own().ShortHistory[2], c.Taps ? press : 0) << c.What << " " << side;
        }
    }
}

// Far off with the opponent not attacking it holds forward and taps toward it on every frame.
TEST_F(QorCpu, FarOffItRunsAtTheOpponent) {
    // No seed is set, so the loop relies on the run path not depending on the generator; clearing
    // ShortHistory each frame shows the tap is written anew on every call.
    Apart(9000);
    for (int32_t frame = 0; frame < 3; ++frame) {
        for (int32_t& e : Own().ShortHistory) e = 0;
        QorCpuThink(0);
        EXPECT_EQ(Own().HoldForward, 5);
        EXPECT_EQ(Own().ShortHistory[0], inpRightPress);
    }
}

TEST_F(QorCpu, AGateDrawOf23StopsAfterTheRandomButtonsAnyOtherRunsEightDraws) {
    const uint32_t stop = fighter_test::SeedWhere(EarlyStop);
    Apart(3000);
    Own().HoldDown = 9;
    Think(stop);
    EXPECT_EQ(RandSeed, After(stop, 3));
    EXPECT_EQ(Own().HoldDown, 0);

    // Gate 24 with a down draw of 20 runs all eight draws and holds down for 5; a down draw of 21
    // leaves HoldDown at 0.
    const uint32_t run =
        fighter_test::SeedWhere([] { return NoButtons() && RandInt(100) == 24 && RandInt(100) == 20; });
    Apart(3000);
    Think(run);
    EXPECT_EQ(RandSeed, After(run, 8));
    EXPECT_EQ(Own().HoldDown, 5);
    const uint32_t up =
        fighter_test::SeedWhere([] { return NoButtons() && RandInt(100) == 24 && RandInt(100) == 21; });
    Apart(3000);
    Think(up);
    EXPECT_EQ(Own().HoldDown, 0);
}

// Up and Back are the expected PressUp and PressBack after the call; Codes lists the expected
// newest history entries.
struct DrawCase {
    Range Draw;
    int32_t Distance;
    std::vector<int32_t> Codes;  // newest first
    uint8_t Up = 0;
    uint8_t Back = 0;
};

TEST_F(QorCpu, TheFirstActionDrawInjectsItsMotionsNewestFirst) {
    // Rows 100 to 101 are gated by distance: at 9599 they inject their motion, at 9600 nothing.
    const DrawCase cases[] = {
        {{0, 3}, 3000, {inpDownPress, inpNeutral, inpDown, inpLP}},
        {{4, 4}, 3000, {0, 0, 0, 0}},
        {{5, 9}, 3000, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP}},
        {{10, 14}, 3000, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}},
        {{15, 16}, 3000, {inpForwardPress, inpNeutral, inpForward, 0}},
        {{17, 39}, 3000, {0, 0, 0, 0}},
        {{60, 69}, 3000, {inpHP, 0}},
        {{80, 89}, 3000, {0, 0}, 1, 0},
        {{90, 99}, 3000, {0, 0}, 0, 1},
        {{100, 101}, 9599, {inpDown, inpBackPress, inpLK}},
        {{100, 101}, 9600, {0, 0, 0}},
    };
    for (const DrawCase& c : cases) {
        // The down band 21 to 99 keeps down unheld, the release band avoids a wipe, and a six draw
        // of 1 to 5 avoids the lying-opponent wipe, so only the tested action draw shapes the
        // histories.
        const uint32_t seed = fighter_test::SeedWhere([&] {
            return FullCall({21, 99}, c.Draw, kNothing150, kNoRelease, {1, 5});
        });
        Apart(c.Distance);
        Think(seed);
        EXPECT_EQ(Newest(static_cast<int32_t>(c.Codes.size())), c.Codes)
            << c.Draw.Low << " at " << c.Distance;
        EXPECT_EQ(Own().PressUp, c.Up) << c.Draw.Low;
        EXPECT_EQ(Own().PressBack, c.Back) << c.Draw.Low;
    }
}

TEST_F(QorCpu, TheSecondActionDrawByRowAndDistance) {
    // Each distance pair straddles a row's limit (4400, 2200, 3200), and -3199 shows the 3200 row
    // also fires with the opponent on the left.
    const DrawCase cases[] = {
        {{0, 1}, 3000, {inpDownPress, inpNeutral, inpDown, inpLP}},
        {{30, 31}, 3000, {inpDownPress, inpNeutral, inpDown, inpLP}},
        {{10, 11}, 3000, {inpDownOnly, inpDownBack, inpBackOnly, inpHP}},
        {{70, 79}, 3000, {inpHK, 0}},
        {{80, 83}, 3000, {0}, 1, 0},
        {{84, 89}, 3000, {0}, 0, 0},
        {{100, 104}, 4399, {inpDownPress, inpForward, inpDownOnly, inpForward, inpLP}},
        {{100, 104}, 4400, {0, 0, 0, 0, 0}},
        {{105, 106},
         2199,
         {inpDownPress, inpDownForward, inpForward, inpDownPress, inpDownForward, inpForwardOnly, inpLP}},
        {{105, 106}, 2200, {0, 0, 0, 0, 0, 0, 0}},
        {{110, 113}, -3199, {inpDown, inpBackPress, inpHK}},
        {{110, 113}, 3200, {0, 0, 0}},
        {{120, 129}, 9000, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP}},
        {{130, 145}, 9000, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP}},
    };
    for (const DrawCase& c : cases) {
        const uint32_t seed = fighter_test::SeedWhere([&] {
            return FullCall({21, 99}, kNothing150, c.Draw, kNoRelease, {1, 5});
        });
        Apart(c.Distance);
        Think(seed);
        EXPECT_EQ(Newest(static_cast<int32_t>(c.Codes.size())), c.Codes)
            << c.Draw.Low << " at " << c.Distance;
        EXPECT_EQ(Own().PressUp, c.Up) << c.Draw.Low;
    }
}

// 18-20: the throw input on wiped histories; the release draw wipes on 0-2 only.
TEST_F(QorCpu, TheThrowAndTheReleaseDrawWipeTheHistories) {
    // A second draw of 18 to 20 wipes both histories (the HK planted at index 9 goes) and then
    // writes LP newest with LP and LK pressed and LK held for 2.
    const uint32_t grab = fighter_test::SeedWhere([] {
        return FullCall({21, 99}, kNothing150, {18, 20}, kNoRelease, {1, 5});
    });
    Apart(3000);
    Own().InputHistory[9] = inpHK;
    Think(grab);
    EXPECT_EQ(Own().InputHistory[0], inpLP);
    EXPECT_EQ(Own().InputHistory[9], 0);
    EXPECT_EQ(Own().PressLP, 1);
    EXPECT_EQ(Own().PressLK, 1);
    EXPECT_EQ(Own().HoldLK, 2);

    const struct {
        Range Release;
        bool Wipes;
    } cases[] = {{{0, 2}, true}, {{3, 19}, false}};
    // The release draw wipes on 0 to 2 and leaves the planted HK on 3 to 19.
    for (const auto& c : cases) {
        const uint32_t seed = fighter_test::SeedWhere([&] {
            return FullCall({21, 99}, kNothing150, kNothing150, c.Release, {1, 5});
        });
        Apart(3000);
        Own().InputHistory[9] = inpHK;
        Think(seed);
        EXPECT_EQ(Own().InputHistory[9], c.Wipes ? 0 : inpHK) << c.Release.Low;
    }
}

TEST_F(QorCpu, AnOpponentLyingDownGetsTheHistoriesWipedOneFrameInSix) {
    const uint32_t zero = fighter_test::SeedWhere([] {
        return FullCall({21, 99}, kNothing150, kNothing150, kNoRelease, {0, 0});
    });
    const uint32_t one = fighter_test::SeedWhere([] {
        return FullCall({21, 99}, kNothing150, kNothing150, kNoRelease, {1, 1});
    });
    const struct {
        uint32_t Seed;
        int32_t OppAction;
        bool Wipes;
    } cases[] = {{zero, 440, true}, {zero, 442, true}, {zero, 441, false}, {one, 440, false}};
    for (const auto& c : cases) {
        Apart(3000);
        Opp().Action = c.OppAction;
        Own().InputHistory[9] = inpHK;
        Think(c.Seed);
        EXPECT_EQ(Own().InputHistory[9], c.Wipes ? 0 : inpHK) << c.OppAction;
    }
}

}  // namespace

}  // namespace qor_cpu_test
