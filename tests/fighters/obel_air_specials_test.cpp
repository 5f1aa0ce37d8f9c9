// Obel's air specials called frame by frame: where each ends and what it chains into, the frames its
// attack goes on, what it pays and asks for, the gauge spin's swing round its starting point, the gauge
// dive's held-button follow-ups and the rebound's picture by speed; and typed on the pad in a jump.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_air_specials_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Own;
using fighter_test::Payment;
using fighter_test::SpawnCall;

class ObelAirSpecials : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        InitMathTables();
        Fresh();
    }
};

// The dives' trail: kinds 24..31, one a frame from the strike on.
std::vector<SpawnCall> Trail(int32_t strike) {
    std::vector<SpawnCall> t;
    for (int32_t i = 0; i < 8; ++i) t.push_back({strike + i, 24 + i, 0, 0});
    return t;
}

TEST_F(ObelAirSpecials, EachEndsOrChainsAfterItsLength) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {
        {oblAirHookLP, {3, oblAirSpin}},       {oblAirSpin, {41, actAirBack}},
        {oblAirHookHP, {11, oblAirHeavySpin}}, {oblAirHeavySpin, {51, actAirBack}},
        {oblAirBackEx, {96, actAirBack}},      {oblAirDiveLK, {40, actAirForward}},
        {oblAirDiveHK, {45, actAirForward}},   {oblAirDiveTwin, {45, actAirForward}},
        {oblAirDiveEx2, {35, actAirForward}},  {oblAirKickEx, {35, actAirForward}},
        {oblAirKickExLK, {37, actAirForward}}, {oblAirKickExHK, {53, actAirForward}},
        {oblRebound, {17, actAirBack}},        {oblAirForwardLP, {39, actAirBack}},
        {oblAirForwardHP, {39, actAirBack}},   {oblAirForwardEx, {41, actAirBack}},
    };
    for (const Case& c : cases) EXPECT_EQ(fighter_test::EndOf(ObelDef(), c.Action), c.End) << c.Action;
    // The rebound starts its counter again; the others leave it at their length.
    fighter_test::EndOf(ObelDef(), oblRebound);
    EXPECT_EQ(Own().ActionFrame, 0);
    fighter_test::EndOf(ObelDef(), oblAirBackEx);
    EXPECT_EQ(Own().ActionFrame, 97);
}

// The spinning dive re-arms every third frame to f18, the heavy one only at f0 (one strike a dive), the
// gauge spin on every even frame, each dive once at its strike; the starts, the rebound and the shots
// never attack.
TEST_F(ObelAirSpecials, AttacksGoOnWhereTheMovesStrike) {
    std::vector<int32_t> even;
    for (int32_t f = 0; f <= 96; f += 2) even.push_back(f);
    struct Case {
        int32_t Action;
        std::vector<int32_t> Live;
    };
    const Case cases[] = {
        {oblAirHookLP, {}},    {oblAirSpin, {0, 3, 6, 9, 12, 15, 18}},
        {oblAirHookHP, {}},    {oblAirHeavySpin, {0}},
        {oblAirBackEx, even},  {oblAirDiveLK, {10}},
        {oblAirDiveHK, {15}},  {oblAirDiveTwin, {15}},
        {oblAirDiveEx2, {5}},  {oblAirKickEx, {5}},
        {oblAirKickExLK, {7}}, {oblAirKickExHK, {24}},
        {oblRebound, {}},      {oblAirForwardLP, {}},
        {oblAirForwardHP, {}}, {oblAirForwardEx, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fighter_test::ArmingFrames(ObelDef(), c.Action, 120), c.Live) << c.Action;
}

TEST_F(ObelAirSpecials, GaugeMovesPayOnTheirFrameWithTheFlash) {
    const struct {
        int32_t Action;
        std::vector<Payment> Paid;
    } cases[] = {
        {oblAirBackEx, {{0, -8000, 1}}},
        {oblAirKickEx, {{0, -8000, 1}}},
        {oblAirDiveEx2, {{0, -8000, 1}}},
        {oblAirForwardEx, {{11, -8000, 1}}},
        {oblAirKickExLK, {}},
        {oblAirKickExHK, {}},
        {oblAirSpin, {}},
        {oblAirDiveHK, {}},
        {oblAirForwardHP, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fighter_test::PaymentsOf(ObelDef(), c.Action, 120), c.Paid) << c.Action;
}

TEST_F(ObelAirSpecials, DivesLeaveATrailAndShotsAskForTheirKinds) {
    fighter_test::ExpectSpawnRequests(ObelDef(),
                                      {
                                          {oblAirDiveLK, Trail(10)},
                                          {oblAirDiveHK, Trail(15)},
                                          {oblAirKickEx, Trail(5)},
                                          {oblAirKickExLK, Trail(7)},
                                          {oblAirKickExHK, Trail(24)},
                                          {oblAirForwardLP, {{10, 5, 1600, 400}}},
                                          {oblAirForwardHP,
                                           {{12, 10, 3200, 800},
                                            {14, 13, 3200, 800},
                                            {16, 10, 3200, 800},
                                            {18, 11, 3200, 800},
                                            {20, 12, 3200, 800},
                                            {22, 13, 3200, 800},
                                            {24, 10, 3200, 800},
                                            {26, 11, 3200, 800},
                                            {28, 12, 3200, 800},
                                            {30, 13, 3200, 800},
                                            {32, 10, 3200, 800}}},
                                          {oblAirForwardEx, {{12, 14, 3200, 800}, {13, 22, 1600, 400}}},
                                          {oblAirSpin, {}},
                                          {oblAirBackEx, {}},
                                      },
                                      120);
}

// The spin starts are armoured; the dives that follow drop the armour.
TEST_F(ObelAirSpecials, SpinStartsAreArmouredAndTheirDivesAreNot) {
    auto armoured = [](const TFighterRecord& r) { return r.HitArmor != 0; };
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblAirHookLP, 10, armoured), fighter_test::Span(0, 3));
    EXPECT_EQ(fighter_test::FramesWhere(ObelDef(), oblAirHookHP, 20, armoured), fighter_test::Span(0, 11));
    for (int32_t a : {oblAirSpin, oblAirHeavySpin}) {
        Enter(0, a);
        Own().HitArmor = 1;
        fighter_test::CallCurrent(ObelDef());
        EXPECT_EQ(Own().HitArmor, 0) << a;
    }
}

// The gauge spin writes X outright: anchor + Direction x trunc(FixedSin(32f) x (f + 32) / 16), toward
// zero, so f0 keeps him in place and f24's -3580.5 is -3580; it ends with the speeds cleared and the
// fall reset.
TEST_F(ObelAirSpecials, GaugeSpinSwingsRoundWhereItStarted) {
    struct Case {
        int32_t Direction;
        int32_t Frame;
        int32_t Dx;
    };
    const Case cases[] = {{1, 0, 0}, {1, 8, 2557}, {1, 24, -3580}, {-1, 8, -2557}, {-1, 24, 3580}};
    for (const Case& c : cases) {
        Fresh();
        Own().Direction = c.Direction;
        Own().X = 50000;
        const int32_t anchor = Own().X;
        fighter_test::PlayCalls(
            ObelDef(), oblAirBackEx, 0, c.Frame + 1,
            [](int32_t f) {
                if (f > 0) Own().X += 777;
            },  // drift the swing ignores
            [](int32_t) {});
        EXPECT_EQ(Own().X - anchor, c.Dx) << c.Direction << " f" << c.Frame;
    }
    Own().VelocityX = 300;
    Own().FallAccel = 3.0;
    fighter_test::PlayCalls(
        ObelDef(), oblAirBackEx, 96, 1, [](int32_t) {}, [](int32_t) {});
    EXPECT_EQ(Own().Action, actAirBack);
    EXPECT_EQ(Own().VelocityX, 0);
    EXPECT_EQ(Own().FallAccel, 24.0);
}

// The gauge dive's follow-up rule, frame by frame from the hold counters (a count of 1 is not held).
TEST_F(ObelAirSpecials, GaugeDiveFollowsUpByTheButtonsHeld) {
    struct Case {
        const char* What;
        int32_t LP, HP, LK, HK;
        int32_t OnContact, OnLanding;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 0, actLand},
        {"LK just pressed", 0, 0, 1, 0, 0, actLand},
        {"LK held", 0, 0, 2, 0, oblAirKickExLK, oblAirKickExLK},
        {"HK held", 0, 0, 0, 2, oblAirKickExHK, oblAirKickExHK},
        {"LK and HK held", 0, 0, 5, 5, oblAirKickExHK, oblAirKickExHK},
        {"HK and LP held", 2, 0, 0, 9, oblRebound, actLand},
        {"HP held", 0, 2, 0, 0, oblRebound, actLand},
    };
    for (const Case& c : cases) {
        fighter_test::PlayCalls(
            ObelDef(), oblAirKickEx, 6, 1,
            [&](int32_t) {
                TFighterRecord& r = Own();
                r.HoldLP = c.LP;
                r.HoldHP = c.HP;
                r.HoldLK = c.LK;
                r.HoldHK = c.HK;
            },
            [](int32_t) {});
        EXPECT_EQ(Own().ActionOnHit, c.OnContact) << c.What;
        EXPECT_EQ(Own().ActionOnGuard, c.OnContact) << c.What;
        EXPECT_EQ(Own().LandingAction, c.OnLanding) << c.What;
    }
}

// The rebound's picture from its own airborne cells by the speed it has; each bound belongs to the band
// above it. Its second frame halves the drift toward zero and sends it up.
TEST_F(ObelAirSpecials, ReboundPicksItsCellBySpeed) {
    for (int32_t e = 59; e <= 67; ++e) Own().CommonCells.Entries[e] = 9000 + e;
    struct Case {
        int32_t VelocityY;
        int32_t Frame;
        int32_t Entry;
    };
    const Case cases[] = {{-481, 2, 66}, {-481, 3, 67}, {-480, 2, 65}, {-320, 2, 64},
                          {-160, 2, 63}, {159, 2, 63},  {160, 2, 62},  {320, 2, 61},
                          {479, 2, 61},  {480, 2, 59},  {480, 5, 60},  {480, 6, 59}};
    for (const Case& c : cases) {
        fighter_test::PlayCalls(
            ObelDef(), oblRebound, c.Frame, 1, [&](int32_t) { Own().VelocityY = c.VelocityY; },
            [](int32_t) {});
        EXPECT_EQ(Own().Cell, 9000 + c.Entry) << c.VelocityY << " f" << c.Frame;
    }
    fighter_test::PlayCalls(
        ObelDef(), oblRebound, 1, 1, [](int32_t) { Own().VelocityX = -301; }, [](int32_t) {});
    EXPECT_EQ(Own().VelocityX, -150);
    EXPECT_EQ(Own().VelocityY, 560);
    EXPECT_EQ(Own().Posture, psAirLocked);
}

// Only the heavy dives fall faster, 0.2 more each frame.
TEST_F(ObelAirSpecials, HeavyDivesFallFaster) {
    for (const auto& [action, grows] :
         {std::pair{oblAirDiveHK, true}, std::pair{oblAirDiveTwin, true}, std::pair{oblAirDiveLK, false}}) {
        Fresh();
        Own().FallAccel = 24.0;
        fighter_test::PlayCalls(
            ObelDef(), action, 0, 10, [](int32_t) {}, [](int32_t) {});
        EXPECT_NEAR(Own().FallAccel, grows ? 26.0 : 24.0, 1e-9) << action;
    }
}

// Typed on the pad in a jump, as a player does: the spin's motion with LP starts the spin and its dive.
TEST_F(ObelAirSpecials, PadMotionInAJumpStartsTheSpin) {
    const uint32_t b = BackBit(0);
    SetSandboxPad(0, padkUp);
    StepSandboxFrames(8);
    ASSERT_NE(Own().Posture, psStand);
    std::vector<int32_t> path;
    for (uint32_t bits : {padkDown, padkDown | b, b, b | padkLP, 0u, 0u, 0u, 0u, 0u, 0u}) {
        SetSandboxPad(0, bits);
        StepSandboxFrame();
        if (path.empty() || path.back() != Own().Action) path.push_back(Own().Action);
    }
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path[path.size() - 2], oblAirHookLP);
    EXPECT_EQ(path.back(), oblAirSpin);
}

}  // namespace

}  // namespace obel_air_specials_test
