// Dorvan's specials: their object requests, gauge payments and ends called frame by frame, the frames
// their attacks go on, the hanging and hopping in the air, the step that stops at the opponent, the throw
// protection of the dash strikes, the dive's guard height, the landing's cancel windows, and whole frames
// against thessa (the dive guarded high and low, the hop attack from the air).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/dorvan/dorvan.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/dorvan_sandbox.h"
#include "tests/fighters/move_calls.h"

namespace dorvan_specials_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::OpenGroups;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::Payment;

constexpr uint32_t kExUp = 0xE0;  // groups 5-7: gauge moves, supers, the top super

class DorvanSpecials : public DorvanSandbox {
protected:
    void SetUp() override {
        DorvanSandbox::SetUp();
        Fresh();
    }
};

TEST_F(DorvanSpecials, EachRequestsItsObjectOnItsFrame) {
    fighter_test::ExpectSpawnRequests(DorvanDef(),
                                      {
                                          {dvnForwardShotLK, {{15, 1, 4000, 0}}},
                                          {dvnForwardShotHK, {{20, 3, 4800, 0}}},
                                          {dvnForwardShotEx, {{24, 5, 4800, 0}}},
                                          {dvnAirShotLK, {{15, 7, 4000, 0}}},
                                          {dvnAirShotHK, {{20, 9, 4800, 0}}},
                                          {dvnAirShotEx, {{16, 11, 4800, 0}}},
                                          {dvnBackMotionLK, {{26, 25, 800, 200}}},
                                          {dvnBackMotionHK, {{26, 25, 800, 200}}},
                                          {dvnBackMotionEx, {{24, 25, 800, 200}}},
                                          {dvnAirDownDownLK, {{6, 26, 4000, 5600}}},
                                          {dvnAirDownDownHK, {{12, 26, 4000, 5600}}},
                                          {dvnDownDownLP, {}},
                                          {dvnDownDownHP, {}},
                                          {dvnDownDownEx, {}},
                                          {dvnForwardHP, {}},
                                          {1346, {}},
                                          {1347, {}},
                                      },
                                      80);
}

// Each gauge version pays 8000 once, on its flash frame, and is untouchable up to it (the hop only from
// its frame 4); the plain versions pay nothing.
TEST_F(DorvanSpecials, GaugeVersionsPayOnTheirFlashFrameOnly) {
    struct Case {
        int32_t Action;
        int32_t Flash;
        int32_t UntouchableFrom;
    };
    for (const Case& c : {Case{dvnForwardShotEx, 16, 0}, Case{dvnDownDownEx, 3, 0}, Case{dvnAirShotEx, 8, 0},
                          Case{dvnBackMotionEx, 8, 4}}) {
        EXPECT_EQ(fighter_test::PaymentsOf(DorvanDef(), c.Action, 80),
                  (std::vector<Payment>{{c.Flash, -8000, 1}}))
            << c.Action;
        std::vector<int32_t> untouchable;
        fighter_test::PlayCalls(
            DorvanDef(), c.Action, 0, c.Flash + 1, [](int32_t) {},
            [&](int32_t f) {
                if (Own().HurtOff != 0) untouchable.push_back(f);
            });
        std::vector<int32_t> expected;
        for (int32_t f = c.UntouchableFrom; f <= c.Flash; ++f) expected.push_back(f);
        EXPECT_EQ(untouchable, expected) << c.Action;
    }
    for (int32_t a :
         {dvnForwardShotLK, dvnForwardShotHK, dvnAirShotLK, dvnAirShotHK, dvnBackMotionLK, dvnBackMotionHK,
          dvnDownDownLP, dvnDownDownHP, dvnAirDownDownLK, dvnAirDownDownHK, dvnForwardHP}) {
        EXPECT_EQ(fighter_test::PaymentsOf(DorvanDef(), a, 80), std::vector<Payment>{}) << a;
    }
}

// Entered with exactly the cost, the gauge ends at 0; cut off before the flash frame, nothing is paid.
TEST_F(DorvanSpecials, TheCostIsTakenOnlyWhenTheFlashFrameIsReached) {
    Own().PowerGauge = 8000;
    fighter_test::PlayCalls(
        DorvanDef(), dvnForwardShotEx, 0, 17, [](int32_t) {}, [](int32_t) {});
    EXPECT_EQ(Own().PowerGauge, 0);
    Own().PowerGauge = 8000;
    fighter_test::PlayCalls(
        DorvanDef(), dvnForwardShotEx, 0, 16, [](int32_t) {}, [](int32_t) {});
    EXPECT_EQ(Own().PowerGauge, 8000);
}

TEST_F(DorvanSpecials, EachEndsWhereItShould) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {
        {dvnForwardShotLK, {41, actStand}},
        {dvnForwardShotHK, {44, actStand}},
        {dvnForwardShotEx, {47, actStand}},
        {dvnAirShotLK, {41, actAirNeutral}},
        {dvnAirShotHK, {44, actAirNeutral}},
        {dvnAirShotEx, {39, actAirNeutral}},
        {dvnDownDownLP, {37, actStand}},
        {dvnDownDownHP, {74, actAirForward}},
        {dvnDownDownEx, {59, actAirForward}},
        {dvnBackMotionLK, {9999, actAirForward}},
        {dvnAirDownDownHK, {9999, actAirForward}},
        {1346, {47, actAirBack}},
        {1347, {11, actStand}},
        {dvnForwardHP, {25, actStand}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fighter_test::EndOf(DorvanDef(), c.Action, 12000), c.End) << c.Action;
    // The rebound starts its next action from its first frame; the heavy dash strike turns round as it goes.
    fighter_test::EndOf(DorvanDef(), 1346);
    EXPECT_EQ(Own().ActionFrame, 0);
    fighter_test::EndOf(DorvanDef(), dvnDownDownHP);
    EXPECT_EQ(Own().TurnRequest, 2);
}

// The frames each attack is switched on (again), as no contact leaves it.
TEST_F(DorvanSpecials, AttacksGoOnWhereTheMovesStrike) {
    struct Case {
        int32_t Action;
        std::vector<int32_t> Live;
    };
    const Case cases[] = {
        {dvnForwardShotLK, {15}},          {dvnForwardShotEx, {24}},     {dvnAirShotEx, {16}},
        {dvnBackMotionLK, {14, 26}},       {dvnBackMotionEx, {12, 24}},  {dvnDownDownLP, {8, 14}},
        {dvnDownDownHP, {12, 18, 41, 43}}, {dvnDownDownEx, {8, 12, 30}}, {dvnAirDownDownLK, {6}},
        {dvnAirDownDownHK, {12}},          {dvnForwardHP, {8}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fighter_test::ArmingFrames(DorvanDef(), c.Action, 80), c.Live) << c.Action;
    }
    // Left alone, a shot's strike stays live through the rest of its cell 44.
    std::vector<int32_t> live;
    fighter_test::PlayCalls(
        DorvanDef(), dvnForwardShotHK, 0, 45, [](int32_t) {},
        [&](int32_t f) {
            if (Own().AttackOff == 0) live.push_back(f);
        });
    EXPECT_EQ(live, (std::vector<int32_t>{20, 21, 22, 23}));
}

// The air shots and the hop attacks hang him still before they launch; the shots then hop a little.
TEST_F(DorvanSpecials, AirMovesHangUntilTheyLaunch) {
    struct Case {
        int32_t Action;
        int32_t Launch;
        int32_t HopY;
    };
    for (const Case& c :
         {Case{dvnAirShotLK, 15, 240}, Case{dvnAirShotHK, 20, 240}, Case{dvnAirShotEx, 16, 240},
          Case{dvnBackMotionLK, 8, 480}, Case{dvnBackMotionHK, 8, 880}, Case{dvnBackMotionEx, 8, 530}}) {
        std::vector<int32_t> hanging;
        fighter_test::PlayCalls(
            DorvanDef(), c.Action, 0, c.Launch + 1,
            [](int32_t) {
                Own().VelocityX = 300;
                Own().VelocityY = -300;
            },
            [&](int32_t f) {
                if (Own().NoGravity != 0 && Own().VelocityX == 0 && Own().VelocityY == 0)
                    hanging.push_back(f);
                if (f == c.Launch) {
                    EXPECT_EQ(Own().Posture, psAirLocked) << c.Action;
                    EXPECT_EQ(Own().VelocityY, c.HopY) << c.Action;
                }
            });
        EXPECT_EQ(static_cast<int32_t>(hanging.size()), c.Launch) << c.Action;
        EXPECT_EQ(hanging.back(), c.Launch - 1) << c.Action;
    }
}

// The heavy and the gauge hops fall harder on every frame they run.
TEST_F(DorvanSpecials, HeavierHopsGatherGravityEveryFrame) {
    for (const auto& [action, step] : {std::pair{dvnBackMotionLK, 0.0}, std::pair{dvnBackMotionHK, 1.0},
                                       std::pair{dvnBackMotionEx, 2.0}}) {
        Own().FallAccel = 28.0;
        fighter_test::PlayCalls(
            DorvanDef(), action, 0, 10, [](int32_t) {}, [](int32_t) {});
        EXPECT_DOUBLE_EQ(Own().FallAccel, 28.0 + 10 * step) << action;
    }
}

// A step to the opponent is the move's own step, or the distance itself below the threshold, even when
// that is longer than the step.
TEST_F(DorvanSpecials, StepsStopAtTheOpponent) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t Distance;
        int32_t Step;
    };
    const Case cases[] = {
        {dvnDownDownEx, 12, 4000, 4000}, {dvnDownDownEx, 12, 4800, 3200}, {dvnDownDownEx, 12, 2000, 2000},
        {dvnDownDownHP, 41, 4500, 4800}, {dvnDownDownHP, 41, 4000, 4800}, {dvnDownDownHP, 41, 3999, 3999},
        {dvnDownDownEx, 30, 5599, 5599}, {dvnDownDownEx, 30, 9000, 5600},
    };
    for (const Case& c : cases) {
        Fresh();
        Opp().X = Own().X - c.Distance;  // behind him works the same: a distance has no side
        Enter(0, c.Action, c.Frame);
        dorvan_test::CallOnce();
        EXPECT_EQ(Own().StepX, c.Step) << c.Action << " f" << c.Frame << " at " << c.Distance;
    }
}

TEST_F(DorvanSpecials, DashStrikesWriteTheirThrowProtection) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t Protection;
    };
    for (const Case& c :
         {Case{dvnDownDownLP, 8, 2}, Case{dvnDownDownLP, 14, 2}, Case{dvnDownDownHP, 12, -2},
          Case{dvnDownDownHP, 18, 2}, Case{dvnDownDownEx, 8, -2}, Case{dvnDownDownEx, 12, 2}}) {
        Own().ThrowProtection = 0;
        Enter(0, c.Action, c.Frame);
        dorvan_test::CallOnce();
        EXPECT_EQ(Own().ThrowProtection, c.Protection) << c.Action << " f" << c.Frame;
    }
}

// A dive guarded more than 80 (light) or 160 (heavy) pixels above the floor line rebounds; lower it goes on
// into its landing.
TEST_F(DorvanSpecials, DivesReboundOnlyFromAGuardHighUp) {
    struct Case {
        int32_t Action;
        int32_t Height;
        int32_t OnGuard;
    };
    for (const Case& c : {Case{dvnAirDownDownLK, 8001, 1346}, Case{dvnAirDownDownLK, 8000, 0},
                          Case{dvnAirDownDownHK, 16001, 1346}, Case{dvnAirDownDownHK, 16000, 0}}) {
        Own().Y = kFloorY - c.Height;
        Enter(0, c.Action, 9);
        dorvan_test::CallOnce();
        EXPECT_EQ(Own().ActionOnGuard, c.OnGuard) << c.Action << " at " << c.Height;
        EXPECT_EQ(Own().LandingAction, 1347) << c.Action;
    }
}

// Its first four frames keep what the dive left; then the gauge moves and supers, then specials as well.
TEST_F(DorvanSpecials, DiveLandingOpensItsGroupsLate) {
    Enter(0, 1347);
    Own().CancelOnGuard[cgSuper] = 1;
    const OpenGroups left = fighter_test::OpenNow(0);
    for (int32_t f = 0; f < 12; ++f) {
        dorvan_test::CallOnce();
        const OpenGroups expected = f < 4 ? left : f == 4 ? OpenGroups{kExUp, 0, 0} : OpenGroups{0xF0, 0, 0};
        EXPECT_EQ(fighter_test::OpenNow(0), expected) << f;
        EXPECT_EQ(Own().Cell, 113) << f;
        EXPECT_EQ(Own().AttackOff, 1) << f;
    }
}

// ---- whole frames against thessa ---------------------------------------------------------------------

class DorvanSpecialsPlay : public DorvanVsThessa {
protected:
    // Dropped from the height given onto a guarding thessa, the light dive ends in its rebound or its
    // landing.
    static int32_t DiveOntoGuard(int32_t dropFrom);
};

int32_t DorvanSpecialsPlay::DiveOntoGuard(int32_t dropFrom) {
    Fresh(2000);
    // A dive strikes downward: a box reaching a hundred pixels below his anchor.
    fighter_test::ArmAllCells(0, TBox{-20, 0, 20, 100});
    Own().Y = kFloorY - dropFrom;
    Own().Posture = psAir;
    Enter(0, dvnAirDownDownLK);
    SetSandboxPad(1, BackBit(1));
    bool guarded = false;
    for (int32_t i = 0; i < 120 && Own().Action == dvnAirDownDownLK; ++i) {
        StepSandboxFrame();
        guarded = guarded || (Opp().Action >= 90 && Opp().Action <= 172);
    }
    EXPECT_TRUE(guarded) << dropFrom;
    return Own().Action;
}

TEST_F(DorvanSpecialsPlay, AHighGuardedDiveReboundsALowOneLands) {
    EXPECT_EQ(DiveOntoGuard(17000), 1346);
    EXPECT_EQ(Own().ActionFrame, 0);
    EXPECT_EQ(DiveOntoGuard(7000), 1347);
}

// From the air the hop attack hangs eight frames where it started, then hops and falls onto the floor,
// where the engine stands him up.
TEST_F(DorvanSpecialsPlay, HopAttackFromTheAirHangsThenFallsToTheFloor) {
    Own().Y = kFloorY - 10000;
    Own().Posture = psAir;
    Enter(0, dvnBackMotionLK);
    for (int32_t i = 0; i < 8; ++i) {
        StepSandboxFrame();
        EXPECT_EQ(Own().Y, kFloorY - 10000) << i;
    }
    StepSandboxFrame();
    EXPECT_LT(Own().Y, kFloorY - 10000);
    for (int32_t i = 0; i < 200 && Own().Action == dvnBackMotionLK; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().Y, kFloorY);
}

// Typed on the pad as a player types them, one held step a frame, the motions bring out the moves; the
// grab super takes its stock at once, and the shot strikes on its frame 15.
TEST_F(DorvanSpecialsPlay, MotionsTypedOnThePadBringOutTheMoves) {
    struct Case {
        const char* What;
        std::vector<uint32_t> Steps;  // pad bits of each frame, forward and back as he faces
        int32_t Action;
    };
    const uint32_t f = ForwardBit(0);
    const uint32_t b = BackBit(0);
    const Case cases[] = {
        {"quarter circle forward + LK", {padkDown, padkDown | f, f, f | padkLK}, dvnForwardShotLK},
        {"quarter circle back + HK", {padkDown, padkDown | b, b, b | padkHK}, dvnBackMotionHK},
        {"down, release, down + HP", {padkDown, 0, padkDown, padkDown | padkHP}, dvnDownDownHP},
        {"forward, down, back + HP", {f, 0, padkDown, padkDown | b, b, b | padkHP}, dvnChargeSuper},
    };
    for (const Case& c : cases) {
        Fresh(20000);
        Own().PowerGauge = 20000;
        const int32_t gauge = Own().PowerGauge;
        for (uint32_t bits : c.Steps) {
            SetSandboxPad(0, bits);
            StepSandboxFrame();
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(Own().Action, c.Action) << c.What;
        if (c.Action == dvnChargeSuper) {
            EXPECT_LE(Own().PowerGauge, gauge - 9000) << c.What;
        }
    }
    // The shot's strike goes live on its frame 15, whole frames later.
    Fresh(20000);
    for (uint32_t bits : {padkDown, padkDown | f, f, f | padkLK}) {
        SetSandboxPad(0, bits);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, dvnForwardShotLK);
    while (Own().ActionFrame < 15) StepSandboxFrame();
    EXPECT_EQ(Own().AttackOff, 1);
    StepSandboxFrame();
    EXPECT_EQ(Own().ActionFrame, 16);
    EXPECT_EQ(Own().AttackOff, 0);
}

}  // namespace

}  // namespace dorvan_specials_test
