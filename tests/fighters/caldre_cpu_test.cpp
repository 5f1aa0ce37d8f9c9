// Caldre's computer player: the walk and the dash taps by distance and by the opponent's state, the early
// stop after the random buttons, the number of draws per call, the rows of the action draws, the release
// draw and the wipe against a lying opponent. Generator states are found by search, never by replacing
// the generator.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/caldre_sandbox.h"

namespace caldre_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

// Down and back held together, the last motion code but one of the 100..105 row of the first
// action draw.
constexpr int32_t inpDownBack = inpDown | inpBack;

// An inclusive range of draw results: Holds accepts both ends, so {106, 106} pins one value.
struct Range {
    int32_t Low;
    int32_t High;
    bool Holds(int32_t r) const { return r >= Low && r <= High; }
};
// The tests pick these ranges for draws that fire nothing: 140..149 of the first action draw of
// 150, 150..159 of the second of 160, and 100..349 of the release draw of 350.
constexpr Range kNothing150{140, 149};  // no row of the first action draw
constexpr Range kNothing160{150, 159};  // no row of the second
constexpr Range kNoRelease{100, 349};

// Two random-button draws that press nothing.
bool NoButtons() {
    // A result from 20 to 79 counts as a button press, so both draws must fall outside it.
    const int32_t a = RandInt(300);
    const int32_t b = RandInt(300);
    return (a < 20 || a > 79) && (b < 20 || b > 79);
}
// A call that runs past its gate with each later draw in its range.
bool FullCall(Range down, Range first, Range second, Range release, Range six) {
    // The eight draws of a call that passes its gate, in order: two button draws, the gate of 100
    // (above 44), the down draw of 100, the action draws of 150 and 160, the release draw of 350
    // and the draw of 6. The first miss ends the check, so the seed is rejected.
    return NoButtons() && RandInt(100) > 44 && down.Holds(RandInt(100)) && first.Holds(RandInt(150)) &&
           second.Holds(RandInt(160)) && release.Holds(RandInt(350)) && six.Holds(RandInt(6));
}
// A gate draw of exactly 44 ends the call after three draws in all.
bool EarlyStop() { return NoButtons() && RandInt(100) == 44; }

// Replays `draws` draws from `seed` and returns the generator state they leave. Comparing it with
// RandSeed after a call counts on each draw moving the state one step, whatever its bound.
uint32_t After(uint32_t seed, int32_t draws) {
    RandSeed = seed;
    for (int32_t i = 0; i < draws; ++i) RandInt(2);
    return RandSeed;
}

class CaldreCpu : public CaldreSandbox {
protected:
    void SetUp() override {
        CaldreSandbox::SetUp();
        Fresh();
    }
    // The opponent d ahead (negative: on her left), idle for 20 frames with its attack off; her pad and
    // histories empty.
    static void Apart(int32_t d) {
        // The opponent idles at frame 20 with its attack off, and ThrowProtection 0 and emptied
        // histories let any code or press the call makes show.
        Own().X = 30000;
        Opp().X = 30000 + d;
        Opp().Action = actStand;
        Opp().ActionFrame = 20;
        Opp().AttackOff = 1;
        Opp().ThrowProtection = 0;
        for (int32_t& e : Own().InputHistory) e = 0;
        for (int32_t& e : Own().ShortHistory) e = 0;
    }
    static void Think(uint32_t seed) {
        RandSeed = seed;
        CaldreCpuThink(0);
    }
};

TEST_F(CaldreCpu, WalksInBeyondHerRangeAndTapsTowardAnIdleOpponentBeyondTheMargin) {
    // The early-stop seed keeps every action draw out, so only the distance and the opponent's
    // state move the pad.
    const uint32_t stop = fighter_test::SeedWhere(EarlyStop);
    const struct {
        const char* What;
        int32_t Distance;
        int32_t OppFrame;
        uint8_t OppAttackOff;
        bool Walks;
        bool Taps;
    } cases[] = {
        {"at her range", 6000, 20, 1, false, false},
        {"just beyond it", 6001, 20, 1, true, false},
        {"at the margin", 16000, 20, 1, true, false},
        {"beyond the margin", 16001, 20, 1, true, true},
        {"the opponent's action at frame 8", 16001, 8, 1, true, false},
        {"at frame 9", 16001, 9, 1, true, true},
        {"the opponent attacking", 16001, 20, 0, true, false},
    };
    for (const auto& c : cases) {
        // Each case runs with the opponent on her right and on her left, and the tap must point
        // toward it.
        for (const int32_t side : {1, -1}) {
            Apart(side * c.Distance);
            Opp().ActionFrame = c.OppFrame;
            Opp().AttackOff = c.OppAttackOff;
            // Preset to 9: a 0 afterwards shows the call cleared it, and a 5 shows it started a
            // walk.
            Own().HoldForward = 9;
            Think(stop);
            EXPECT_EQ(Own().HoldForward, c.Walks ? 5 : 0) << c.What;
            const int32_t press = side > 0 ? inpRightPress : inpLeftPress;
            // A tap is press, neutral, press in the short history. So 16001 taps, but not when the
            // opponent's action is at frame 8 or its attack is live.
            EXPECT_EQ(Own().ShortHistory[0], c.Taps ? press : 0) << c.What << " " << side;
            EXPECT_EQ(Own().ShortHistory[1], c.Taps ? inpNeutral : 0) << c.What << " " << side;
            EXPECT_EQ(Own().ShortHistory[2], c.Taps ? press : 0) << c.What << " " << side;
        }
    }
}

TEST_F(CaldreCpu, AGateDrawOf44StopsAfterTheRandomButtonsAnyOtherRunsEightDraws) {
    const uint32_t stop = fighter_test::SeedWhere(EarlyStop);
    Apart(3000);
    // The presses this seed makes when only the random buttons run. An early stop must leave
    // exactly these and nothing else.
    RandSeed = stop;
    ClearPadState(0);
    CpuRandomButtons(0);
    const uint8_t presses[] = {Own().PressLP, Own().PressLK, Own().PressHP, Own().PressHK};

    Apart(3000);
    // Preset to 9, so a result of 0 shows the early stop still cleared it.
    Own().HoldDown = 9;
    Think(stop);
    // Three draws: the two button draws and the gate.
    EXPECT_EQ(RandSeed, After(stop, 3));
    EXPECT_EQ(Own().PressLP, presses[0]);
    EXPECT_EQ(Own().PressLK, presses[1]);
    EXPECT_EQ(Own().PressHP, presses[2]);
    EXPECT_EQ(Own().PressHK, presses[3]);
    EXPECT_EQ(Own().HoldDown, 0);

    // A gate of 45 runs on: down held for a second draw of 30, not of 31; every later step draws.
    const uint32_t run =
        fighter_test::SeedWhere([] { return NoButtons() && RandInt(100) == 45 && RandInt(100) == 30; });
    Apart(3000);
    Think(run);
    // Eight draws even when the later draws fire nothing.
    EXPECT_EQ(RandSeed, After(run, 8));
    // A down draw of 30 holds down, giving 5, while 31 leaves it at 0.
    EXPECT_EQ(Own().HoldDown, 5);
    const uint32_t up =
        fighter_test::SeedWhere([] { return NoButtons() && RandInt(100) == 45 && RandInt(100) == 31; });
    Apart(3000);
    Think(up);
    EXPECT_EQ(Own().HoldDown, 0);
}

TEST_F(CaldreCpu, TheFirstActionDrawInjectsItsMotionsNewestFirst) {
    const struct {
        Range First;
        int32_t Codes[4];
        uint8_t Up;
        uint8_t Back;
    } cases[] = {
        {{0, 1}, {inpDownPress, inpDown | inpForward, inpForwardOnly, inpLP}, 0, 0},
        {{5, 6}, {inpDown, inpBackOnly, inpLK, 0}, 0, 0},
        {{15, 16}, {inpForwardPress, inpNeutral, inpForward, 0}, 0, 0},
        {{70, 79}, {inpHK, 0, 0, 0}, 0, 0},
        {{80, 89}, {0, 0, 0, 0}, 1, 0},
        {{90, 99}, {0, 0, 0, 0}, 0, 1},
        {{100, 105}, {inpDownPress, inpDownBack, inpBackOnly, inpLK}, 0, 0},
        {{106, 106}, {0, 0, 0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        const uint32_t seed = fighter_test::SeedWhere([&] {
            // The down draw stays in 31..99, the second and release draws fire nothing and the
            // draw of 6 is not 0, so only the first draw's row shows.
            return FullCall({31, 99}, c.First, kNothing160, kNoRelease, {1, 5});
        });
        Apart(3000);
        Think(seed);
        // Index 0 is the newest code, so each row reads from its last motion back to its first.
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(Own().InputHistory[i], c.Codes[i]) << c.First.Low << " " << i;
        EXPECT_EQ(Own().PressUp, c.Up) << c.First.Low;
        EXPECT_EQ(Own().PressBack, c.Back) << c.First.Low;
    }
}

TEST_F(CaldreCpu, TheSecondActionDrawSeizesOnlyClosebyAnUnprotectedOpponent) {
    const uint32_t seize = fighter_test::SeedWhere([] {
        return FullCall({31, 99}, kNothing150, {100, 115}, kNoRelease, {1, 5});
    });
    const struct {
        int32_t Distance;
        int32_t Protection;
        bool Seizes;
    } cases[] = {{4799, 2, true}, {-4799, 2, true}, {4800, 2, false}, {4799, 3, false}};
    for (const auto& c : cases) {
        Apart(c.Distance);
        Opp().ThrowProtection = c.Protection;
        Think(seize);
        const bool injected = Own().InputHistory[0] == inpDownPress &&
                              Own().InputHistory[1] == inpForwardOnly && Own().InputHistory[2] == inpDown &&
                              Own().InputHistory[3] == inpBack && Own().InputHistory[4] == inpLP;
        EXPECT_EQ(injected, c.Seizes) << c.Distance << " " << c.Protection;
        if (!c.Seizes) {
            EXPECT_EQ(Own().InputHistory[0], 0);
        }
    }

    // 20 and 21: the throw, LP pressed while LK is held, on wiped histories.
    const uint32_t grab = fighter_test::SeedWhere([] {
        return FullCall({31, 99}, kNothing150, {20, 21}, kNoRelease, {1, 5});
    });
    Apart(3000);
    // A code planted at index 9 shows the throw row wiping the whole history before it injects LP.
    Own().InputHistory[9] = inpHK;
    Think(grab);
    EXPECT_EQ(Own().InputHistory[0], inpLP);
    EXPECT_EQ(Own().InputHistory[9], 0);
    EXPECT_EQ(Own().PressLP, 1);
    EXPECT_EQ(Own().PressLK, 1);
    EXPECT_EQ(Own().HoldLK, 2);

    // 120 and 121: the satellites' motion.
    const uint32_t summon = fighter_test::SeedWhere([] {
        return FullCall({31, 99}, kNothing150, {120, 121}, kNoRelease, {1, 5});
    });
    // The 120..121 row injects five codes, ending with HP.
    Apart(3000);
    Think(summon);
    const int32_t summonCodes[] = {inpForwardPress, inpBack, inpDown, inpForwardOnly, inpHP};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Own().InputHistory[i], summonCodes[i]) << i;
}

TEST_F(CaldreCpu, TheReleaseDrawTakesBackWhatTheActionDrawsPressed) {
    // The first draw presses up (80..89); a release of 80..89 takes it back, one of 0..1 wipes the pad's
    // histories but leaves the press, 100 or more leaves both.
    const struct {
        Range Release;
        uint8_t Up;
        bool Wiped;
    } cases[] = {{{80, 89}, 0, false}, {{0, 1}, 0, true}, {{100, 349}, 1, false}};
    for (const auto& c : cases) {
        const uint32_t seed = fighter_test::SeedWhere([&] {
            // The first draw presses up and the second injects HK, so the release draw's effect on
            // each can be read apart.
            return FullCall({31, 99}, {80, 89}, {70, 79}, c.Release, {1, 5});
        });
        Apart(3000);
        Think(seed);
        EXPECT_EQ(Own().PressUp, c.Up) << c.Release.Low;
        EXPECT_EQ(Own().InputHistory[0], c.Wiped ? 0 : inpHK) << c.Release.Low;
    }
}

TEST_F(CaldreCpu, ALyingOpponentWipesTheHistoriesOnASixDrawOfZero) {
    const uint32_t wipe = fighter_test::SeedWhere([] {
        // Both seeds pass every draw the same way except the draw of 6: 0 for `wipe`, 1..5 for
        // `keep`.
        return FullCall({31, 99}, kNothing150, {70, 79}, kNoRelease, {0, 0});
    });
    const uint32_t keep = fighter_test::SeedWhere([] {
        return FullCall({31, 99}, kNothing150, {70, 79}, kNoRelease, {1, 5});
    });
    const struct {
        int32_t OppAction;
        uint32_t Seed;
        bool Wiped;
    } cases[] = {
        {440, wipe, true}, {442, wipe, true}, {441, wipe, false}, {443, wipe, false}, {440, keep, false}};
    // Opponent actions 440 and 442 get the wipe; 441 and 443 do not, and `keep` never wipes.
    for (const auto& c : cases) {
        Apart(3000);
        Opp().Action = c.OppAction;
        Think(c.Seed);
        // Eight draws whether the histories are wiped or not.
        EXPECT_EQ(RandSeed, After(c.Seed, 8));
        EXPECT_EQ(Own().InputHistory[0], c.Wiped ? 0 : inpHK) << c.OppAction;
    }
}

}  // namespace

}  // namespace caldre_cpu_test
