// Wesla's gauge specials against thessa: where each passes on and ends, the frames and weights of their
// strikes, the flurry's hit-stop shrinking round by round, the cost and the flash stop on the paying frame,
// the pillars' forms by the frame HP is let go, and the moves a running one's own command does not restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/versus_thessa.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_gauge_specials_test {

namespace {

using namespace attack_runs;
using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

using WeslaVersusThessa = VersusThessaOf<WeslaDef, SetupWesla>;
using Seen = std::vector<std::pair<int32_t, int32_t>>;

constexpr int32_t kFullGauge = 20000;  // room for two payments, below her gauge's top
constexpr int32_t kCost = 8000;
constexpr int32_t kPillar = 4;
constexpr int32_t kShortPillar = 7;

class WeslaGaugeSpecials : public WeslaVersusThessa {
protected:
    // The move from frame 0 with the gauge full and side 0's pad held at `pad`: each action that followed,
    // with the number of whole frames stepped when it was first seen.
    static Seen Course(int32_t action, uint32_t pad, int32_t frames) {
        Fresh();
        PlaceOpponent(kFar);
        Own().PowerGauge = kFullGauge;
        SetSandboxPad(0, pad);
        Enter(0, action);
        CloseGroups();
        Seen seen;
        int32_t last = action;
        for (int32_t i = 1; i <= frames; ++i) {
            StepSandboxFrame();
            if (Own().Action != last) {
                last = Own().Action;
                seen.emplace_back(i, last);
            }
        }
        SetSandboxPad(0, 0);
        return seen;
    }
    // By handler calls from frame 0: each call that switched the attack on, with what it wrote.
    struct Strike {
        int32_t Frame;
        int32_t Damage;
        int32_t Stop;  // HitStopFrames, or -1 without the override
        bool operator==(const Strike&) const = default;
    };
    static std::vector<Strike> Strikes(int32_t action, int32_t calls) {
        Fresh();
        Enter(0, action);
        Own().AttackOff = 1;
        std::vector<Strike> strikes;
        for (int32_t i = 0; i < calls && Own().Action == action; ++i) {
            const int32_t frame = Own().ActionFrame;
            CallOnce(Own().ActionHandlers[action]);
            if (Own().AttackOff == 0) {
                strikes.push_back(
                    {frame, Own().Damage, Own().HitStopOverride != 0 ? Own().HitStopFrames : -1});
            }
            Own().AttackOff = 1;  // as a connecting hit leaves it
        }
        return strikes;
    }
};

TEST_F(WeslaGaugeSpecials, EachMovePassesOnAndEndsOnItsFrame) {
    const struct {
        const char* What;
        int32_t Action;
        uint32_t Pad;
        int32_t Frames;
        Seen Expected;
    } cases[] = {
        {"gauge flurry, then its finisher", wsKicksEx, 0, 130, {{64, wsKicksExFollow}, {118, actStand}}},
        {"pillars, HP held throughout", wsBackEx, padkHP, 90, {{85, actStand}}},
        {"short release", wsBackExShort, 0, 30, {{23, actStand}}},
        {"middle release", wsBackExMiddle, 0, 30, {{23, actStand}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Course(c.Action, c.Pad, c.Frames), c.Expected);
    }
}

// The rising strike lands into its second rise, which lands into the landing; the lunge lands likewise.
TEST_F(WeslaGaugeSpecials, TheRisingStrikeAndTheLungeEndOnLanding) {
    for (auto [action, expected] :
         {std::pair{wsRushEx, std::vector<int32_t>{wsRushExLanding, actLand}}, {wsForwardEx, {actLand}}}) {
        SCOPED_TRACE(action);
        std::vector<int32_t> actions;
        for (auto [frame, a] : Course(action, 0, 150)) actions.push_back(a);
        actions.resize(std::min<size_t>(actions.size(), expected.size()));
        EXPECT_EQ(actions, expected);
    }
}

// The rising strike cannot be touched on any of its frames; the gauge lunge on its frames 0-23.
TEST_F(WeslaGaugeSpecials, UntouchableFrames) {
    for (auto [action, last] : {std::pair{wsRushEx, -1}, {wsForwardEx, 23}}) {
        SCOPED_TRACE(action);
        Fresh();
        PlaceOpponent(kFar);
        Own().PowerGauge = kFullGauge;
        Enter(0, action);
        CloseGroups();
        std::vector<int32_t> touchable;
        int32_t frames = 0;
        for (; frames < 150 && Own().Action == action; ++frames) {
            const int32_t frame = Own().ActionFrame;
            StepSandboxFrame();
            if (Own().Action == action && Own().HurtOff == 0) touchable.push_back(frame);
        }
        EXPECT_GT(frames, 24);
        if (last < 0) {
            EXPECT_EQ(touchable, std::vector<int32_t>{});
        } else {
            ASSERT_FALSE(touchable.empty());
            EXPECT_EQ(touchable.front(), last + 1);
        }
    }
}

TEST_F(WeslaGaugeSpecials, StrikesComeOnTheirFramesWithTheirWeights) {
    // Four kicks a round of eight frames; every one stops the fight 8 frames in the first round and one
    // frame less in each round after, down to 1 in the eighth.
    std::vector<Strike> flurry;
    for (int32_t round = 0; round < 8; ++round) {
        for (auto [f, damage] : Seen{{1, 2400}, {3, 1000}, {5, 1000}, {7, 1000}})
            flurry.push_back({round * 8 + f, damage, 8 - round});
    }
    const struct {
        const char* What;
        int32_t Action;
        int32_t Calls;
        std::vector<Strike> Expected;
    } cases[] = {
        {"gauge flurry", wsKicksEx, 70, flurry},
        {"its finisher", wsKicksExFollow, 60, {{20, 6000, -1}}},
        {"rising strike: a first hit and the launch, no stop", wsRushEx, 60, {{4, 5000, 0}, {6, 8000, 0}}},
        {"second rise", wsRushExLanding, 60, {{8, 2000, -1}, {10, 6000, -1}}},
        {"gauge lunge", wsForwardEx, 60, {{9, 9600, -1}}},
        {"pillars", wsBackEx, 90, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Strikes(c.Action, c.Calls), c.Expected);
    }
}

// Through the real hit resolution with the freezes played: a kick of the first round stops the fight 8
// frames, one of the fourth round 5 and one of the eighth a single frame.
TEST_F(WeslaGaugeSpecials, TheFlurrysHitStopShrinksRoundByRound) {
    for (auto [strikeFrame, stop] : {std::pair{1, 8}, {25, 5}, {57, 1}}) {
        SCOPED_TRACE(strikeFrame);
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kClose);
        SetSandboxFreezes(true);
        fighter_test::FrameTags tags;
        Enter(0, wsKicksEx, strikeFrame);
        CloseGroups();
        StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, cmHit);
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), stop);
        SetSandboxFreezes(false);
    }
}

// Each move pays 8000 on its paying frame, and that frame's level-one flash stops the fight 12 frames;
// nothing is paid or stopped before it.
TEST_F(WeslaGaugeSpecials, ThePayingFramePaysAndStopsTheFightTwelveFrames) {
    const struct {
        int32_t Action;
        uint32_t Pad;
        int32_t PayFrame;
    } cases[] = {
        {wsKicksEx, 0, 0},
        {wsRushEx, 0, 0},
        {wsForwardEx, 0, 0},
        {wsBackEx, padkHP, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        PlaceOpponent(kFar);
        Own().PowerGauge = kFullGauge;
        SetSandboxPad(0, c.Pad);
        SetSandboxFreezes(true);
        fighter_test::FrameTags tags;
        Enter(0, c.Action);
        CloseGroups();
        while (Own().ActionFrame < c.PayFrame) StepSandboxFrame();
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), 0);
        EXPECT_NEAR(Own().PowerGauge, kFullGauge, 100);  // the round's own small gain aside
        const int32_t gauge = Own().PowerGauge;
        StepSandboxFrame();
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), 12);
        EXPECT_NEAR(Own().PowerGauge, gauge - kCost, 100);
        EXPECT_EQ(Own().Action, c.Action);
        EXPECT_EQ(Own().ActionFrame, c.PayFrame + 1);
        StepSandboxFrames(3);
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), 12);
        SetSandboxFreezes(false);
        SetSandboxPad(0, 0);
    }
}

// HP held from the start and let go before the call of frame `releaseAt` (-1: never): the form that
// follows and the pillars it raises, in the order they rise.
TEST_F(WeslaGaugeSpecials, ThePillarsFormFollowsTheFrameHPIsLetGo) {
    const struct {
        int32_t ReleaseAt;
        int32_t Form;
        std::vector<int32_t> Pillars;
    } cases[] = {
        {13, wsBackExShort, {kPillar}},
        {35, wsBackExShort, {kPillar}},
        {36, wsBackExMiddle, {kShortPillar, kPillar}},
        {58, wsBackExMiddle, {kShortPillar, kPillar}},
        {-1, wsBackEx, {kShortPillar, kShortPillar, kPillar}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ReleaseAt);
        Fresh();
        PlaceOpponent(kFar);
        Own().PowerGauge = kFullGauge;
        SetSandboxPad(0, padkHP);
        Enter(0, wsBackEx);
        CloseGroups();
        std::vector<int32_t> pillars;
        bool live[kObjectSlots] = {};
        int32_t form = wsBackEx;
        for (int32_t i = 0; i < 110 && Own().Action != actStand; ++i) {
            if (Own().Action == wsBackEx && Own().ActionFrame == c.ReleaseAt) SetSandboxPad(0, 0);
            StepSandboxFrame();
            if (Own().Action != wsBackEx && Own().Action != actStand) form = Own().Action;
            for (size_t o = 0; o < std::size(Own().Objects); ++o) {
                const bool now = Own().Objects[o].Live != 0;
                if (now && !live[o]) pillars.push_back(Own().Objects[o].Kind);
                live[o] = now;
            }
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(form, c.Form);
        EXPECT_EQ(pillars, c.Pillars);
        EXPECT_EQ(Own().Action, actStand);
    }
}

TEST_F(WeslaGaugeSpecials, PillarsAreAskedForAtTheirOffsets) {
    const struct {
        int32_t Action;
        int32_t Calls;
        std::vector<SpawnCall> Expected;
    } cases[] = {
        // Handler calls alone never let go of HP from the pad's view: the full form's three.
        {wsBackEx, 90, {{60, kShortPillar, 3200, 0}, {64, kShortPillar, 9600, 0}, {68, kPillar, 16000, 0}}},
        {wsBackExShort, 30, {{1, kPillar, 3200, 0}}},
        {wsBackExMiddle, 30, {{1, kShortPillar, 3200, 0}, {5, kPillar, 9600, 0}}},
        {wsRushEx, 60, {{6, 1, 0, 0}}},
        {wsRushExLanding, 60, {{10, 2, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Own().HoldHP = 100;
        EXPECT_EQ(SpawnRequestsOf(WeslaDef(), c.Action, c.Calls), c.Expected);
    }
}

// Typed on the pad as a player does, right after the running move's strike has landed on thessa (its
// gauge group open): the gauge flurry, the rising strike and the gauge lunge do not start over from their
// own command, while the same command after the light-kick flurry's hit does start them.
TEST_F(WeslaGaugeSpecials, ARunningGaugeMoveIsNotRestartedByItsOwnCommand) {
    const uint32_t f = ForwardBit(0);
    const uint32_t b = BackBit(0);
    constexpr uint32_t kKicks = padkLK | padkHK;
    const struct {
        const char* What;
        int32_t Move;
        std::vector<uint32_t> Command;
    } cases[] = {
        {"gauge flurry", wsKicksEx, {kKicks, 0, 0, kKicks, 0}},
        {"rising strike",
         wsRushEx,
         {padkLK | padkDown, padkLK | padkDown | b, padkLK | b, padkLK | padkHK, padkLK | padkHK}},
        {"gauge lunge",
         wsForwardEx,
         {padkLK | padkDown, padkLK | padkDown | f, padkLK | f, padkLK | padkHK, padkLK | padkHK}},
    };
    for (const auto& c : cases) {
        for (const int32_t running : {c.Move, wsLKFlurry}) {
            SCOPED_TRACE(::testing::Message() << c.What << " while running " << running);
            Fresh();
            ArmAllCells();
            SwitchGuardOff();
            PlaceOpponent(kClose);
            Own().PowerGauge = kFullGauge;
            Enter(0, running);
            CloseGroups();
            for (int32_t i = 0; i < 20 && Own().CancelMode != cmHit; ++i) StepSandboxFrame();
            ASSERT_EQ(Own().CancelMode, cmHit);
            ASSERT_EQ(Own().Action, running);
            int32_t restarts = 0;
            int32_t frame = Own().ActionFrame;
            bool entered = false;
            for (const uint32_t pad : c.Command) {
                Own().PowerGauge = kFullGauge;
                SetSandboxPad(0, pad);
                StepSandboxFrame();
                if (Own().Action == c.Move && Own().ActionFrame <= frame) ++restarts;
                entered = entered || (running != c.Move && Own().Action == c.Move);
                frame = Own().ActionFrame;
            }
            SetSandboxPad(0, 0);
            if (running == c.Move) {
                EXPECT_EQ(restarts, 0);
            } else {
                EXPECT_TRUE(entered);
            }
        }
    }
}

// Begun in the air, the gauge lunge stops her fall for nine frames wherever she is, then leaps up and
// lands into the landing.
TEST_F(WeslaGaugeSpecials, TheGaugeLungeHoversNineFramesInTheAir) {
    Fresh();
    PlaceOpponent(kFar);
    Own().PowerGauge = kFullGauge;
    Own().Posture = psAir;
    Own().Y = kFloorY - 20000;
    Own().VelocityY = -500;  // falling fast when it starts
    Own().VelocityX = 0;
    Own().FallAccel = Own().GravityStart;
    Enter(0, wsForwardEx);
    CloseGroups();
    const int32_t y = Own().Y;
    for (int32_t i = 0; i < 9; ++i) {
        StepSandboxFrame();
        ASSERT_EQ(Own().Action, wsForwardEx);
        EXPECT_EQ(Own().Y, y) << "frame " << i;
    }
    StepSandboxFrame();
    EXPECT_LT(Own().Y, y);
    for (int32_t i = 0; i < 150 && Own().Action == wsForwardEx; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actLand);
}

}  // namespace

}  // namespace wesla_gauge_specials_test
