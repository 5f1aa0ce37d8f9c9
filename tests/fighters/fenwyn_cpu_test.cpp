// Fenwyn's computer player on a prepared pair. The draws it makes are chosen by searching for a
// generator state whose next numbers are the wanted ones; the generator itself is never replaced.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace fenwyn_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kOwnX = 26000;

// The numbers one call draws, in order: two for the random buttons, the calm draw, and, only when that
// is above 35, five more.
struct TDraws {
    int32_t Button1, Button2, Calm, Down, First, Second, Third, Clear;
};

TDraws NextDraws() {
    TDraws d{};
    d.Button1 = RandInt(300);
    d.Button2 = RandInt(300);
    d.Calm = RandInt(100);
    d.Down = RandInt(100);
    d.First = RandInt(160);
    d.Second = RandInt(200);
    d.Third = RandInt(300);
    d.Clear = RandInt(6);
    return d;
}

uint32_t SeedWhere(const std::function<bool(const TDraws&)>& wanted) {
    return fighter_test::SeedWhere([&] { return wanted(NextDraws()); });
}

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }
bool QuietButtons(const TDraws& d) { return !In(d.Button1, 20, 79) && !In(d.Button2, 20, 79); }
bool QuietFirst(int32_t v) { return In(v, 141, 159); }
bool QuietSecond(int32_t v) { return In(v, 126, 199); }
bool QuietThird(int32_t v) { return In(v, 100, 299); }
bool Quiet(const TDraws& d) { return QuietButtons(d) && d.Calm <= 35; }

// The generator state after n draws from seed.
uint32_t After(uint32_t seed, int32_t n) {
    RandSeed = seed;
    for (int32_t i = 0; i < n; ++i) RandInt(2);
    return RandSeed;
}

class FenwynCpu : public FenwynSandbox {
protected:
    void SetUp() override {
        FenwynSandbox::SetUp();
        Prepare();
    }
    static void Prepare() {
        TFighterRecord& r = Own();
        r.X = kOwnX;
        r.Posture = psStand;
        r.Action = actStand;
        r.ActionFrame = 0;
        for (uint8_t& g : r.CancelOnNone) g = 1;
        ClearInputHistories(0);
        ClearPadState(0);
        Opp().X = kOwnX + 3000;
        Opp().Action = actStand;
        Opp().ActionFrame = 8;
        Opp().AttackOff = 1;
    }
    static void Think(uint32_t seed) {
        RandSeed = seed;
        FenwynCpuThink(0);
    }
    static std::vector<int32_t> Newest(const int32_t* history, int32_t n) { return {history, history + n}; }
};

TEST_F(FenwynCpu, ClosesInAndTapsTowardAnOpponentPastItsStartWithItsAttackOff) {
    const uint32_t seed = SeedWhere(Quiet);
    const struct {
        int32_t Dx;
        int32_t OppFrame;
        uint8_t OppAttackOff;
        bool Tap;
        int32_t HoldForward;
    } cases[] = {
        {4000, 8, 1, false, 0}, {4001, 8, 1, false, 5}, {4800, 8, 1, false, 5}, {4801, 8, 1, true, 5},
        {4801, 7, 1, false, 5}, {4801, 8, 0, false, 5}, {-4801, 9, 1, true, 5},
    };
    for (const auto& c : cases) {
        Prepare();
        Opp().X = kOwnX + c.Dx;
        Opp().ActionFrame = c.OppFrame;
        Opp().AttackOff = c.OppAttackOff;
        Think(seed);
        EXPECT_EQ(Own().HoldForward, c.HoldForward) << c.Dx;
        const int32_t tap = c.Dx > 0 ? inpRightPress : inpLeftPress;
        const std::vector<int32_t> wanted =
            c.Tap ? std::vector<int32_t>{tap, inpNeutral, tap} : std::vector<int32_t>(3, 0);
        EXPECT_EQ(Newest(Own().ShortHistory, 3), wanted) << c.Dx << " " << c.OppFrame;
    }
}

TEST_F(FenwynCpu, ACalmDrawStopsAfterThreeDraws) {
    for (int32_t calm : {35, 36}) {
        const uint32_t seed = SeedWhere([&](const TDraws& d) {
            return QuietButtons(d) && d.Calm == calm && d.Down < 21 && QuietFirst(d.First) &&
                   QuietSecond(d.Second) && QuietThird(d.Third) && d.Clear != 0;
        });
        Prepare();
        Think(seed);
        EXPECT_EQ(RandSeed, After(seed, calm == 35 ? 3 : 8)) << calm;
        EXPECT_EQ(Own().HoldDown, calm == 35 ? 0 : 5) << calm;
    }
}

TEST_F(FenwynCpu, BandsPlayThePad) {
    const auto seedFor = [](std::function<bool(const TDraws&)> band) {
        return SeedWhere(
            [&](const TDraws& d) { return QuietButtons(d) && d.Calm > 35 && d.Down >= 21 && band(d); });
    };
    const struct {
        int32_t First;
        std::vector<int32_t> Newest;  // a motion lies in the history newest first
    } first[] = {
        {0, {inpDown, inpDown | inpForward, inpForwardOnly, inpLP}},
        {9, {inpDownPress, inpNeutral, inpDown, inpLP}},
        {14, {inpDownOnly, inpDown | inpBack, inpBackOnly, inpLK}},
        {16, {inpForwardPress, inpNeutral, inpForward, 0}},
        {45, {inpLP, 0}},
        {104, {inpDown, inpDown | inpBack, inpBackOnly, inpLP}},
        {111, {inpDown, inpDown | inpForward, inpForwardOnly, inpHP}},
        {129, {inpDownPress, inpNeutral, inpDown, inpHP}},
        {130, {inpDownPress, inpNeutral, inpDown, inpLP}},
        {140, {inpDownPress, inpNeutral, inpDown, inpLP}},
        {2, {0}},
        {141, {0}},
    };
    for (const auto& c : first) {
        Prepare();
        Think(seedFor([&](const TDraws& d) {
            return d.First == c.First && QuietSecond(d.Second) && QuietThird(d.Third) && d.Clear != 0;
        }));
        EXPECT_EQ(Newest(Own().InputHistory, static_cast<int32_t>(c.Newest.size())), c.Newest) << c.First;
    }

    // A throw attempt: histories cleared, LP and LK pressed, LP injected, LK held.
    for (int32_t second : {21, 120, 125}) {
        Prepare();
        Own().InputHistory[4] = inpHK;
        Think(seedFor([&](const TDraws& d) {
            return QuietFirst(d.First) && d.Second == second && QuietThird(d.Third) && d.Clear != 0;
        }));
        EXPECT_EQ(Own().InputHistory[0], inpLP) << second;
        EXPECT_EQ(Own().InputHistory[4], 0) << second;
        EXPECT_EQ(Own().PressLP, 1) << second;
        EXPECT_EQ(Own().PressLK, 1) << second;
        EXPECT_EQ(Own().HoldLK, 2) << second;
    }

    // Up pressed by the first band and back by the second; the third releases up on 80..85, not 86..89.
    for (bool release : {true, false}) {
        Prepare();
        Think(seedFor([&](const TDraws& d) {
            return In(d.First, 80, 89) && In(d.Second, 90, 99) &&
                   (release ? In(d.Third, 80, 85) : In(d.Third, 86, 89)) && d.Clear != 0;
        }));
        EXPECT_EQ(Own().PressUp, release ? 0 : 1) << release;
        EXPECT_EQ(Own().PressBack, 1) << release;
    }
}

TEST_F(FenwynCpu, ClearsItsHistoriesAgainstALyingOpponentOnlyOnTheSixthDraw) {
    const uint32_t seed = SeedWhere([](const TDraws& d) {
        return QuietButtons(d) && d.Calm > 35 && d.Down >= 21 && QuietFirst(d.First) &&
               QuietSecond(d.Second) && QuietThird(d.Third) && d.Clear == 0;
    });
    const struct {
        int32_t Action;
        bool Clears;
    } cases[] = {{kLyingDownAction, true}, {kLyingUntouchableAction, true}, {kLyingHitAction, false}};
    for (const auto& c : cases) {
        Prepare();
        Opp().Action = c.Action;
        Own().InputHistory[3] = inpLK;
        Think(seed);
        EXPECT_EQ(Own().InputHistory[3], c.Clears ? 0 : inpLK) << c.Action;
    }
}

// Whole frames with the computer on both sides: her readers, handlers and computer player together.
TEST_F(FenwynCpu, PlaysThroughHerOwnReaders) {
    Fresh();
    Own().IsComputer = 1;
    Opp().IsComputer = 1;
    RandSeed = 25;
    bool seen[actCount] = {};
    for (int32_t i = 0; i < 6000; ++i) {
        StepSandboxFrame();
        if (Own().Action >= 0 && Own().Action < actCount) seen[Own().Action] = true;
    }
    // Walks, going down, the three jumps and air jumps, and hops. (Her attacks still stand in: each stands
    // her up within the frame the reader starts it, so no frame ends in one.)
    for (int32_t a :
         {actWalkForward, actWalkBack, actCrouchDown, actJumpUp, actJumpForward, actJumpBack, actAirNeutral,
          actAirForward, actAirBack, fwnAirJumpUp, fwnAirJumpForward, fwnAirJumpBack, fwnHop}) {
        EXPECT_TRUE(seen[a]) << a;
    }
}

}  // namespace

}  // namespace fenwyn_cpu_test
