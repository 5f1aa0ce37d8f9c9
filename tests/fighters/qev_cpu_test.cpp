// Qev's computer player on a prepared pair. The draws it makes are chosen by searching for a generator
// state whose next numbers are the wanted ones; the generator itself is never replaced.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/random.h"
#include "framework/record.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_cpu_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kOwnX = 26000;

// The numbers one call draws, in order: two for the random buttons, the calm draw, and, only when that
// is above 28, five more.
struct TDraws {
    int32_t Button1, Button2, Calm, Down, First, Second, Third, Clear;
};

TDraws NextDraws() {
    TDraws d{};
    d.Button1 = RandInt(300);
    d.Button2 = RandInt(300);
    d.Calm = RandInt(100);
    d.Down = RandInt(100);
    d.First = RandInt(150);
    d.Second = RandInt(200);
    d.Third = RandInt(350);
    d.Clear = RandInt(6);
    return d;
}

uint32_t SeedWhere(const std::function<bool(const TDraws&)>& wanted) {
    return fighter_test::SeedWhere([&] { return wanted(NextDraws()); });
}

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }
bool QuietButtons(const TDraws& d) { return !In(d.Button1, 20, 79) && !In(d.Button2, 20, 79); }
// Draws past the calm one that hold, press, inject and release nothing.
bool QuietRest(const TDraws& d) {
    return d.Down >= 26 && In(d.First, 121, 149) && In(d.Second, 142, 199) && In(d.Third, 93, 349) &&
           d.Clear != 0;
}
bool Quiet(const TDraws& d) { return QuietButtons(d) && d.Calm <= 28; }

// The generator state after n draws from seed.
uint32_t After(uint32_t seed, int32_t n) {
    RandSeed = seed;
    for (int32_t i = 0; i < n; ++i) RandInt(2);
    return RandSeed;
}

class QevCpu : public QevSandbox {
protected:
    void SetUp() override {
        QevSandbox::SetUp();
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
        r.CpuGuardHandled = 0;
        Opp().X = kOwnX + 3000;
        Opp().Action = actStand;
        Opp().ActionFrame = 0;
        Opp().AttackOff = 1;
        Opp().OwnActionTimer = 7;
    }
    static void Think(uint32_t seed) {
        RandSeed = seed;
        QevCpuThink(0);
    }
};

TEST_F(QevCpu, ClosesInAndDashesFromFarEnough) {
    const uint32_t seed = SeedWhere(Quiet);
    const struct {
        int32_t Dx;
        int32_t Timer;
        bool Tap;
        int32_t HoldForward;
    } cases[] = {
        {3600, 7, false, 0}, {3601, 7, false, 5}, {4400, 7, false, 5},
        {4401, 7, true, 5},  {4401, 5, false, 5}, {-4401, 6, true, 5},
    };
    for (const auto& c : cases) {
        Prepare();
        Opp().X = kOwnX + c.Dx;
        Opp().OwnActionTimer = c.Timer;
        Think(seed);
        EXPECT_EQ(Own().HoldForward, c.HoldForward) << c.Dx;
        const int32_t tap = c.Dx > 0 ? inpRightPress : inpLeftPress;
        const std::vector<int32_t> got = {Own().ShortHistory[0], Own().ShortHistory[1],
                                          Own().ShortHistory[2]};
        const std::vector<int32_t> wanted =
            c.Tap ? std::vector<int32_t>{tap, inpNeutral, tap} : std::vector<int32_t>(3, 0);
        EXPECT_EQ(got, wanted) << c.Dx << " " << c.Timer;
    }
}

TEST_F(QevCpu, ACalmDrawSkipsTheRandomPlayButNotTheAnswers) {
    for (int32_t calm : {28, 29}) {
        const uint32_t seed =
            SeedWhere([&](const TDraws& d) { return QuietButtons(d) && d.Calm == calm && QuietRest(d); });
        Prepare();
        Opp().Action = qevCrouchHK;
        Opp().ActionFrame = 12;
        Think(seed);
        EXPECT_EQ(RandSeed, After(seed, calm == 28 ? 3 : 8)) << calm;
        EXPECT_EQ(Own().PressHK, 1) << calm;
        EXPECT_EQ(Own().PressDown, 1) << calm;
        EXPECT_EQ(Own().PressForward, 1) << calm;
        EXPECT_EQ(Own().HoldDown, 2) << calm;
        EXPECT_EQ(Own().HoldForward, 2) << calm;
        EXPECT_EQ(Own().CpuGuardHandled, 1) << calm;
    }
}

TEST_F(QevCpu, AnswersTheCrouchingHeavyKickOnItsFramesTwelveToFifteen) {
    const uint32_t seed = SeedWhere(Quiet);
    const struct {
        int32_t Frame;
        uint8_t Posture;
        uint8_t CommandOpen;
        bool Answers;
    } cases[] = {
        {11, psStand, 1, false}, {12, psStand, 1, true}, {15, psCrouch, 1, true},
        {16, psStand, 1, false}, {13, psAir, 1, false},  {13, psStand, 0, false},
    };
    for (const auto& c : cases) {
        Prepare();
        Opp().Action = qevCrouchHK;
        Opp().ActionFrame = c.Frame;
        Own().Posture = c.Posture;
        Own().CancelOnNone[cgCommand] = c.CommandOpen;
        Think(seed);
        EXPECT_EQ(Own().PressHK == 1 && Own().HoldDown == 2 && Own().HoldForward == 2, c.Answers) << c.Frame;
        EXPECT_EQ(Own().CpuGuardHandled, c.Answers ? 1 : 0) << c.Frame;
    }
}

TEST_F(QevCpu, FromTheBackStepTheAnswerClearsPadAndHistoriesFirst) {
    const uint32_t seed = SeedWhere(Quiet);
    Opp().Action = qevCrouchHK;
    Opp().ActionFrame = 20;
    Opp().X = kOwnX + 5000;  // far enough to hold forward for 5 and tap toward the opponent
    Own().Action = qevBackStep;
    Own().InputHistory[6] = inpHK;
    Think(seed);
    EXPECT_EQ(Own().ShortHistory[0], 0);
    EXPECT_EQ(Own().InputHistory[6], 0);
    EXPECT_EQ(Own().HoldForward, 2);
    EXPECT_EQ(Own().PressHK, 1);
    EXPECT_EQ(Own().CpuGuardHandled, 1);
    // Once its attack is on, the back step no longer answers (and frame 20 is past the other answer).
    Prepare();
    Opp().Action = qevCrouchHK;
    Opp().ActionFrame = 20;
    Opp().AttackOff = 0;
    Own().Action = qevBackStep;
    Think(seed);
    EXPECT_EQ(Own().PressHK, 0);
}

TEST_F(QevCpu, BandsPlayThePad) {
    const auto seedFor = [](std::function<bool(const TDraws&)> band) {
        return SeedWhere([&](const TDraws& d) { return QuietButtons(d) && d.Calm > 28 && band(d); });
    };
    // A motion is written newest first, so it lies in the history the other way round.
    uint32_t seed = seedFor([](const TDraws& d) {
        return d.Down >= 26 && d.First == 15 && In(d.Second, 142, 199) && In(d.Third, 93, 349) &&
               d.Clear != 0;
    });
    Think(seed);
    EXPECT_EQ(Own().InputHistory[0], inpForwardPress);
    EXPECT_EQ(Own().InputHistory[1], inpNeutral);
    EXPECT_EQ(Own().InputHistory[2], inpForward);
    EXPECT_EQ(Own().HoldDown, 0);

    // A throw attempt: histories cleared, LP and LK pressed, LP injected, LK held.
    for (int32_t second : {21, 130}) {
        Prepare();
        seed = seedFor([&](const TDraws& d) {
            return d.Down < 26 && In(d.First, 121, 149) && d.Second == second && In(d.Third, 93, 349) &&
                   d.Clear != 0;
        });
        Own().InputHistory[4] = inpHK;
        Think(seed);
        EXPECT_EQ(Own().InputHistory[0], inpLP) << second;
        EXPECT_EQ(Own().InputHistory[4], 0) << second;
        EXPECT_EQ(Own().PressLP, 1) << second;
        EXPECT_EQ(Own().PressLK, 1) << second;
        EXPECT_EQ(Own().HoldLK, 2) << second;
        EXPECT_EQ(Own().HoldDown, 0) << second;  // the clear also drops the hold of the down draw
    }

    // Up pressed by the first band, released by the third.
    Prepare();
    seed = seedFor([](const TDraws& d) {
        return d.Down >= 26 && d.First == 85 && In(d.Second, 142, 199) && d.Third == 85 && d.Clear != 0;
    });
    Think(seed);
    EXPECT_EQ(Own().PressUp, 0);
}

TEST_F(QevCpu, ClearsItsHistoriesAgainstALyingOpponentOnlyOnTheSixthDraw) {
    const uint32_t seed = SeedWhere([](const TDraws& d) {
        return QuietButtons(d) && d.Calm > 28 && d.Down >= 26 && In(d.First, 121, 149) &&
               In(d.Second, 142, 199) && In(d.Third, 93, 349) && d.Clear == 0;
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

TEST_F(QevCpu, TheGaugeHookSwitchesTheExtraGaugeOff) {
    Own().ExtraGaugeVisible = 1;
    Own().ExtraGaugeValue = 77;
    QevGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
    EXPECT_EQ(Own().ExtraGaugeValue, 0);
    EXPECT_EQ(Own().ExtraGaugeMax, 300);
    EXPECT_EQ(Own().ExtraGaugeColour, 231);
    EXPECT_EQ(Own().ExtraGaugeStyle, 0);
}

// Whole frames with the computer on both sides: his readers, handlers and computer player together.
TEST_F(QevCpu, PlaysAgainstThessaThroughHisOwnReaders) {
    bool seen[actCount] = {};
    // Three matches from different seeds: his specials and shots are long enough that one match alone may
    // never take the backward double tap.
    for (const uint32_t seed : {25u, 3u, 2u}) {
        Fresh();
        Own().IsComputer = 1;
        Opp().IsComputer = 1;
        RandSeed = seed;
        for (int32_t i = 0; i < 6000; ++i) {
            StepSandboxFrame();
            if (Own().Action >= 0 && Own().Action < actCount) seen[Own().Action] = true;
        }
    }
    // Walks, crouches, jumps and second jumps, dashes and back steps, and the crouching special that
    // answers her sweep (1294 in her numbering too), and his normals played out.
    for (int32_t a : {actWalkForward, actCrouchDown, actJumpUp, actAirNeutral, qevSecondJumpUp, qevDash,
                      qevBackStep, qevCrouchSpecial, qevStandLP, qevCrouchLK}) {
        EXPECT_TRUE(seen[a]) << a;
    }
}

}  // namespace

}  // namespace qev_cpu_test
