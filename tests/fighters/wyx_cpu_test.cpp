// Wyx's computer player and gauge hook: the walk and the dash taps by distance, the early stop after the
// random buttons, the number of draws per call and the wipe against a lying opponent. Generator states
// are found by search, never by replacing the generator.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

// Both bounds are inclusive, so In(112, 112, 149) holds and In(150, 112, 149) does not.
bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

// The call stops after the random buttons: their two draws, then the stop draw.
bool EarlyStop() {
    // After counts draws with RandInt(2), so each draw must step RandSeed the same way whatever
    // its bound; the search then replays exactly what WyxCpuThink consumes.
    RandInt(300);
    RandInt(300);
    return RandInt(100) <= 23;
}
// The call runs on and every later draw does nothing; `six` is the last draw (the lying wipe).
bool QuietRun(bool sixIsZero) {
    RandInt(300);
    RandInt(300);
    // The && chain stops at the first failing test, so a seed is accepted only when all eight
    // draws (two buttons, stop, five more) pass.
    return RandInt(100) > 23 && RandInt(100) >= 21 && In(RandInt(150), 112, 149) &&
           In(RandInt(150), 114, 149) && In(RandInt(300), 100, 299) && (RandInt(6) == 0) == sixIsZero;
}

// Gives the seed left after `draws` draws from `seed`; for example, After(stop, 3) is where an
// early stop must leave RandSeed.
uint32_t After(uint32_t seed, int32_t draws) {
    RandSeed = seed;
    for (int32_t i = 0; i < draws; ++i) RandInt(2);
    return RandSeed;
}

class WyxCpu : public WyxSandbox {
protected:
    void SetUp() override {
        WyxSandbox::SetUp();
        Fresh();
    }
    // Puts the opponent d to her right, or to her left when d is negative. Both histories are
    // cleared so that taps from an earlier case cannot pass for new ones.
    static void Apart(int32_t d) {
        Own().X = 10000;
        Opp().X = 10000 + d;
        for (int32_t& e : Own().InputHistory) e = 0;
        for (int32_t& e : Own().ShortHistory) e = 0;
    }
};

TEST_F(WyxCpu, WalksInBeyondHerRangeAndTapsBeyondTheMargin) {
    const uint32_t stop = fighter_test::SeedWhere(EarlyStop);
    const struct {
        int32_t Distance;
        bool Walks;
        bool Taps;
    } cases[] = {{5200, false, false}, {5201, true, false}, {11700, true, false}, {11701, true, true}};
    for (const auto& c : cases) {
        // Run on both sides, because the tap's direction follows the side the opponent is on.
        for (const int32_t side : {1, -1}) {
            Apart(side * c.Distance);
            RandSeed = stop;
            WyxCpuThink(0);
            EXPECT_EQ(Own().HoldForward, c.Walks ? 5 : 0) << c.Distance;
            const int32_t press = side > 0 ? inpRightPress : inpLeftPress;
            EXPECT_EQ(Own().ShortHistory[0], c.Taps ? press : 0) << c.Distance << " " << side;
            EXPECT_EQ(Own().ShortHistory[1], c.Taps ? inpNeutral : 0) << c.Distance << " " << side;
            EXPECT_EQ(Own().ShortHistory[2], c.Taps ? press : 0) << c.Distance << " " << side;
        }
    }
}

TEST_F(WyxCpu, AnEarlyStopKeepsTheRandomButtonsAndDrawsThree) {
    const uint32_t stop = fighter_test::SeedWhere(EarlyStop);
    Apart(3000);
    RandSeed = stop;
    // A reference run of CpuRandomButtons alone, from the same seed, gives the presses that the
    // early-stopping think must leave untouched.
    ClearPadState(0);
    CpuRandomButtons(0);
    const uint8_t presses[] = {Own().PressLP, Own().PressLK, Own().PressHP, Own().PressHK};
    Apart(3000);
    // A nonzero HoldDown shows that the call clears it even when it stops early.
    Own().HoldDown = 9;
    RandSeed = stop;
    WyxCpuThink(0);
    EXPECT_EQ(RandSeed, After(stop, 3));
    EXPECT_EQ(Own().PressLP, presses[0]);
    EXPECT_EQ(Own().PressLK, presses[1]);
    EXPECT_EQ(Own().PressHP, presses[2]);
    EXPECT_EQ(Own().PressHK, presses[3]);
    EXPECT_EQ(Own().HoldDown, 0);
    EXPECT_EQ(Own().InputHistory[0], 0);
}

// With every optional draw passing, the call takes eight draws and none of them changes anything.
TEST_F(WyxCpu, AFullCallDrawsEight) {
    const uint32_t seed = fighter_test::SeedWhere([] { return QuietRun(false); });
    Apart(3000);
    RandSeed = seed;
    WyxCpuThink(0);
    EXPECT_EQ(RandSeed, After(seed, 8));
}

TEST_F(WyxCpu, ALyingOpponentWipesTheHistoryOnASixthDraw) {
    const uint32_t wipe = fighter_test::SeedWhere([] { return QuietRun(true); });
    const uint32_t keep = fighter_test::SeedWhere([] { return QuietRun(false); });
    const struct {
        int32_t OppAction;
        uint32_t Seed;
        bool Wiped;
    } cases[] = {{440, wipe, true}, {442, wipe, true}, {441, wipe, false}, {440, keep, false}};
    for (const auto& c : cases) {
        Apart(3000);
        // A marker entry, which the wipe zeroes.
        Own().InputHistory[5] = inpHP;
        Opp().Action = c.OppAction;
        RandSeed = c.Seed;
        WyxCpuThink(0);
        EXPECT_EQ(Own().InputHistory[5], c.Wiped ? 0 : inpHP) << c.OppAction;
    }
}

TEST_F(WyxCpu, TheGaugeHookKeepsTheExtraGaugeHidden) {
    Own().ExtraGaugeVisible = 1;
    Own().ExtraGaugeValue = 77;
    Own().ExtraGaugeLabel[0] = 'Q';
    // The hook hides the gauge, zeroes its value and sets max 300, colour 231 and style 0, but
    // leaves the label as it was.
    WyxGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
    EXPECT_EQ(Own().ExtraGaugeValue, 0);
    EXPECT_EQ(Own().ExtraGaugeMax, 300);
    EXPECT_EQ(Own().ExtraGaugeColour, 231);
    EXPECT_EQ(Own().ExtraGaugeStyle, 0);
    EXPECT_EQ(Own().ExtraGaugeLabel[0], 'Q');
}

}  // namespace

}  // namespace wyx_cpu_test
