// Wyx's special moves: what each pays and on which frame, how each ends, its untouchable and live
// frames, the lunges' trails and the heavy lunge's three hits, the gauge lunge's growing damage, the speed
// damps, the air spins that chain on a repeated command, and the landings that end the airborne ones.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/reader_script.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_specials_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Own;
using fighter_test::Payment;
using fighter_test::SpawnCall;

class WyxSpecials : public WyxVersusThessa {
protected:
    void SetUp() override {
        WyxVersusThessa::SetUp();
        Fresh();
    }
};

// The frames after whose call her record read as the test asks.
template <class Pick>
std::set<int32_t> FramesWhere(int32_t action, int32_t calls, Pick pick) {
    return fighter_test::FramesWhere(WyxDef(), action, calls, pick);
}
using fighter_test::Span;
std::set<int32_t> Join(std::set<int32_t> a, const std::set<int32_t>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The dive kicks end only on the floor; called without motion they reach the counter's fallback.
constexpr int32_t kFallback = 10000;

TEST_F(WyxSpecials, GaugeVersionsPayOnTheirFlashFrameAndEachEndsWhereItShould) {
    struct Case {
        int32_t Action;
        std::vector<Payment> Paid;
        Ending End;
    };
    const Case cases[] = {
        {wyxDownDownLP, {}, {35, actStand}},
        {wyxDownDownHP, {}, {41, actStand}},
        {wyxDownDownEx, {{8, -8000, 1}}, {35, actStand}},
        {wyxQuarterBackLK, {}, {kFallback - 1, actStand}},
        {wyxQuarterBackHK, {}, {kFallback - 1, actStand}},
        {wyxQuarterBackKickEx, {{17, -8000, 1}}, {kFallback - 1, actStand}},
        {wyxQuarterBackLP, {}, {39, actStand}},
        {wyxQuarterBackHP, {}, {51, actAirForward}},
        {wyxQuarterBackPunchEx, {{11, -8000, 1}}, {28, actStand}},
        {wyxDownDownKick, {}, {27, actAirForward}},
        {wyxAirDownDownKick, {}, {31, actAirForward}},
        {wyxAirDownDownFollowUp, {}, {42, actAirForward}},
        {wyxDownDownKickEx, {{0, -8000, 1}}, {23, wyxKickExSecond}},
        {wyxKickExSecond, {}, {23, wyxKickExThird}},
        {wyxKickExThird, {}, {13, actAirForward}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fighter_test::PaymentsOf(WyxDef(), c.Action, 120), c.Paid) << c.Action;
        EXPECT_EQ(fighter_test::EndOf(WyxDef(), c.Action, kFallback + 1), c.End) << c.Action;
    }
}

// Cut short one frame before it pays, a gauge version costs nothing; the air spin never pays.
TEST_F(WyxSpecials, CutShortBeforeItsFlashAGaugeMoveCostsNothing) {
    const struct {
        int32_t Action;
        int32_t PaysOn;
    } cases[] = {{wyxDownDownEx, 8}, {wyxQuarterBackKickEx, 17}, {wyxQuarterBackPunchEx, 11}};
    for (const auto& c : cases) {
        EXPECT_TRUE(fighter_test::PaymentsOf(WyxDef(), c.Action, c.PaysOn).empty()) << c.Action;
    }
    Enter(0, wyxDownDownKick);
    Own().PowerGauge = 8000;
    for (int32_t i = 0; i < 28; ++i) wyx_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 8000);
}

TEST_F(WyxSpecials, UntouchableFrames) {
    const struct {
        int32_t Action;
        std::set<int32_t> Frames;
    } cases[] = {
        {wyxDownDownLP, Span(4, 18)},
        {wyxDownDownHP, Span(0, 23)},
        {wyxDownDownEx, Join(Span(0, 16), Span(20, 23))},
        {wyxQuarterBackKickEx, Join(Span(3, 6), Span(8, 17))},
        {wyxQuarterBackHP, Span(0, 11)},
        {wyxQuarterBackPunchEx, Span(11, 18)},
        {wyxDownDownKickEx, {0, 1, 2, 12, 13, 14}},
        {wyxKickExThird, {0}},
        {wyxDownDownKick, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FramesWhere(c.Action, 60, [](const TFighterRecord& r) { return r.HurtOff != 0; }), c.Frames)
            << c.Action;
    }
}

TEST_F(WyxSpecials, LiveFrames) {
    const struct {
        int32_t Action;
        std::vector<int32_t> Frames;
    } cases[] = {
        {wyxDownDownLP, {15}},
        {wyxDownDownEx, {16}},
        {wyxQuarterBackLK, {16}},
        {wyxQuarterBackHK, {22}},
        {wyxQuarterBackKickEx, {18}},
        {wyxQuarterBackLP, {14}},
        {wyxQuarterBackHP, {22, 23, 24}},
        {wyxQuarterBackPunchEx, {12}},
        {wyxDownDownKick, {5}},
        {wyxAirDownDownKick, {8}},
        {wyxAirDownDownFollowUp, {4}},
        {wyxDownDownKickEx, {1, 7, 13, 19}},
        {wyxKickExSecond, {1, 7, 13, 19}},
        {wyxKickExThird, {2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fighter_test::ArmingFrames(WyxDef(), c.Action, 60), c.Frames) << c.Action;
    }
}

TEST_F(WyxSpecials, LungesLeaveTheirTrailWhereTheySetOff) {
    const struct {
        int32_t Action;
        std::vector<SpawnCall> Requests;
    } cases[] = {
        {wyxQuarterBackLP, {{14, 6, -3200, 0}}},
        {wyxQuarterBackHP, {{24, 6, -3200, 0}}},
        {wyxQuarterBackPunchEx, {{12, 6, -3200, 0}}},
        {wyxDownDownEx, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fighter_test::SpawnRequestsOf(WyxDef(), c.Action, 60), c.Requests) << c.Action;
    }
}

// The two quick hits carry their own stops and the flashes that run through them; entered crouching the
// lunge stays crouched until it leaps.
TEST_F(WyxSpecials, HeavyLungeHitsThreeTimesWithItsOwnStopsAndFlashes) {
    struct Seen {
        int32_t Spawn, RunsInFreeze, StopOverride, Stop, Damage, Posture;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    Enter(0, wyxQuarterBackHP);
    Own().Posture = psCrouch;
    for (int32_t f = 0; f <= 24; ++f) {
        wyx_test::CallOnce();
        const TFighterRecord& r = Own();
        if (f < 22) {
            EXPECT_EQ(r.Posture, psCrouch) << f;
            continue;
        }
        seen.push_back(
            {r.HitSpawnKind, r.SpawnRunsInFreeze, r.HitStopOverride, r.HitStopFrames, r.Damage, r.Posture});
        EXPECT_EQ(r.LandingAction, actLand) << f;
        EXPECT_EQ(r.GuardedDamageBonus, 1350) << f;
    }
    const std::vector<Seen> expected = {
        {9, 1, 1, 8, 4100, psCrouch},
        {8, 1, 1, 16, 2200, psCrouch},
        {0, 0, 0, 16, 12000, psAirLocked},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(WyxSpecials, GaugeLungeHitsHarderTheLaterItConnects) {
    std::vector<int32_t> damage(29, -1);
    fighter_test::PlayCalls(
        WyxDef(), wyxQuarterBackPunchEx, 0, 29, [](int32_t) {}, [&](int32_t f) { damage[f] = Own().Damage; });
    EXPECT_EQ(damage[12], 18000);
    EXPECT_EQ(damage[13], 19560);
    EXPECT_EQ(damage[20], 20400);
    EXPECT_EQ(damage[28], 21360);
    EXPECT_EQ(Own().GuardedDamageBonus, 3400);
}

// The rising spin's launch is damped in the same call, in extended precision: 840 gives 756, 880 gives 792
// (a float factor would give less).
TEST_F(WyxSpecials, RisingSpinsLaunchThenDampAndPushUp) {
    Own().PowerGauge = 8000;
    Enter(0, wyxDownDownKickEx);
    wyx_test::CallOnce();
    EXPECT_EQ(Own().VelocityY, 756);
    EXPECT_EQ(Own().ImpulseX, 240);
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().PowerGauge, 0);
    wyx_test::CallOnce();  // frame 1: damped, then pushed
    EXPECT_EQ(Own().VelocityY, 680 + 220);
    EXPECT_EQ(Own().Posture, psAirLocked);

    Enter(0, wyxKickExThird);
    wyx_test::CallOnce();
    EXPECT_EQ(Own().VelocityY, 792);
    EXPECT_EQ(Own().HurtOff, 1);

    // The gauge dive kick brakes its rise by a fifth on 8-16.
    Enter(0, wyxQuarterBackKickEx, 8);
    Own().VelocityY = 2400;
    std::vector<int32_t> rise;
    for (int32_t f = 8; f <= 17; ++f) {
        wyx_test::CallOnce();
        rise.push_back(Own().VelocityY);
    }
    EXPECT_EQ(rise, (std::vector<int32_t>{1920, 1536, 1228, 982, 785, 628, 502, 401, 320, 320}));
}

// Down, down and a kick again within the window goes on to the next spin; outside it, nothing.
TEST_F(WyxSpecials, AirSpinsChainOnARepeatedCommandInTheirWindow) {
    const struct {
        int32_t Action;
        int32_t Frame;
        int32_t Button;
        int32_t Next;
    } cases[] = {
        {wyxDownDownKick, 19, inpLK, wyxAirDownDownKick},
        {wyxDownDownKick, 27, inpHK, wyxAirDownDownKick},
        {wyxDownDownKick, 18, inpLK, -1},
        {wyxDownDownKick, 22, inpHP, -1},
        {wyxAirDownDownKick, 22, inpHK, wyxAirDownDownFollowUp},
        {wyxAirDownDownKick, 31, inpLK, wyxAirDownDownFollowUp},
        {wyxAirDownDownKick, 21, inpLK, -1},
        {wyxAirDownDownFollowUp, 20, inpLK, -1},
    };
    for (const auto& c : cases) {
        Enter(0, c.Action, c.Frame);
        fighter_test::History({inpDownPress, inpNeutral, inpDown, c.Button});
        wyx_test::CallOnce();
        EXPECT_EQ(Own().NextAction, c.Next) << c.Action << " f" << c.Frame;
        fighter_test::History({0, 0, 0, 0});
    }
}

// Whole frames: a landing ends the spins in the standing idle, the dive kicks and the heavy lunge in
// their landings.
TEST_F(WyxSpecials, LandingsEndTheAirborneMoves) {
    const struct {
        int32_t Action;
        int32_t Frame;
        int32_t Lands;
    } cases[] = {
        {wyxDownDownKick, 20, actStand},        {wyxAirDownDownKick, 23, actStand},
        {wyxAirDownDownFollowUp, 30, actStand}, {wyxDownDownKickEx, 5, actStand},
        {wyxKickExSecond, 5, actStand},         {wyxKickExThird, 8, actStand},
        {wyxQuarterBackLK, 20, actLandLong},    {wyxQuarterBackHK, 30, actLandLong},
        {wyxQuarterBackKickEx, 25, actLand},    {wyxQuarterBackHP, 30, actLand},
    };
    for (const auto& c : cases) {
        Fresh();
        Enter(0, c.Action, c.Frame);
        Own().Posture = psAir;
        Own().Y = kFloorY - 100;
        Own().VelocityY = -2000;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, c.Lands) << c.Action;
    }
}

// Whole frames from a pad: down, release, down, down with light punch starts the light rising strike,
// which plays out and returns to the idle.
TEST_F(WyxSpecials, APadStartsTheRisingStrikeAndItPlaysOut) {
    for (const uint32_t pad : {padkDown, 0u, padkDown, padkDown | padkLP}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, wyxDownDownLP);
    int32_t frames = 1;
    while (Own().Action == wyxDownDownLP && frames < 60) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 36);
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace wyx_specials_test
