// Fenwyn's air normals and the leaping four-hit against thessa: the short or long landing by the jump,
// one connection per arming under the real hit resolution, the cancels only a first-frame contact opens,
// the chains at the end of the air jab and from the light kick after contact, the leap that lands into
// the gauge charge or, still airborne at 42, falls on without it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace fenwyn_air_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class FenwynAirNormals : public FenwynVersusThessa {};

// Kept in the air at a height (hundredths of a pixel above the floor), neither rising nor falling.
void HoldInAir(int32_t height) {
    Own().Posture = psAir;
    Own().Y = kFloorY - height;
    Own().VelocityY = 0;
}
constexpr int32_t kHigh = 60000;  // out of everyone's reach
constexpr int32_t kLow = 1000;    // the reach box still covers a standing opponent's body

constexpr int32_t kAirAttacks[] = {fwnAirLP, fwnAirHP, fwnAirLK, fwnAirHK};

// After an ordinary jump each lands into the short landing, after the hop or a high jump into the long one.
TEST_F(FenwynAirNormals, LandingFollowsTheJump) {
    for (const int32_t action : kAirAttacks) {
        for (const auto& [jumpKind, landing] :
             {std::pair{0, actLand}, std::pair{1, actLandLong}, std::pair{2, actLandLong}}) {
            Fresh();
            Enter(0, action);
            Own().JumpKind = jumpKind;
            fenwyn_test::CallOnce();
            EXPECT_EQ(Own().LandingAction, landing) << action << " jump kind " << jumpKind;
        }
        // Stepped from low in the air after the hop: she lands into the long landing.
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, action);
        Own().JumpKind = 1;
        Own().Posture = psAir;
        Own().Y = kFloorY - 3000;
        Own().VelocityY = -200;
        for (int32_t i = 0; i < 40 && Own().Action == action; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().Action, actLandLong) << action;
    }
}

// Thessa kept beside her with her guard off: the hit frames of each air attack.
std::vector<int32_t> HitFramesInAir(int32_t action) {
    ArmAllCells();
    SwitchGuardOff();
    Enter(0, action);
    std::vector<int32_t> hits;
    for (int32_t i = 0; i < 45 && Own().Action == action; ++i) {
        HoldInAir(kLow);
        PlaceOpponent(kClose);
        const int32_t frame = Own().ActionFrame;
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();
        if (Opp().Stamina < stamina) hits.push_back(frame);
    }
    return hits;
}

TEST_F(FenwynAirNormals, EachArmingConnectsOnce) {
    EXPECT_EQ(HitFramesInAir(fwnAirLP), (std::vector<int32_t>{6}));
    Fresh();
    EXPECT_EQ(HitFramesInAir(fwnAirLK), (std::vector<int32_t>{7}));
    Fresh();
    EXPECT_EQ(HitFramesInAir(fwnAirHK), (std::vector<int32_t>{9, 13}));
    // The heavy punch's first window re-arms on each of 7-11, so it may connect once a frame there; its
    // second arming at 12 once.
    Fresh();
    const std::vector<int32_t> hp = HitFramesInAir(fwnAirHP);
    ASSERT_FALSE(hp.empty());
    EXPECT_EQ(hp.front(), 7);
    EXPECT_EQ(hp.back(), 12);
    for (size_t i = 1; i < hp.size(); ++i) EXPECT_LT(hp[i - 1], hp[i]);
    for (const int32_t f : hp) EXPECT_LE(f, 12);
}

// Whiffed, the air jab is live from 6 through 27 and off at 28; the heavy punch's first window uses a
// two-frame hit-stop, its second the table's.
TEST_F(FenwynAirNormals, LiveFramesAndHitStops) {
    Enter(0, fwnAirLP);
    for (int32_t f = 0; f < 29 && Own().Action == fwnAirLP; ++f) {
        HoldInAir(kHigh);
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().AttackOff, f >= 6 && f <= 27 ? 0 : 1) << f;
        EXPECT_EQ(Own().Damage, 7400) << f;
    }
    EXPECT_EQ(Own().Action, actAirForward);
    Enter(0, fwnAirHP);
    for (int32_t f = 0; f < 36 && Own().Action == fwnAirHP; ++f) {
        HoldInAir(kHigh);
        Own().HitStopFrames = 0;
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().HitStopOverride, f >= 7 && f <= 11 ? 1 : 0) << f;
        if (f >= 7 && f <= 11) {
            EXPECT_EQ(Own().HitStopFrames, 2) << f;
        }
        EXPECT_EQ(Own().GuardedDamageBonus, 600) << f;
        EXPECT_EQ(Own().AttackOff, f >= 7 && f <= 31 ? 0 : 1) << f;
    }
    EXPECT_EQ(Own().Action, actAirForward);
}

// Only a contact on the air jab's first live frame opens the cancels on guard or hit.
TEST_F(FenwynAirNormals, OnlyAFirstFrameContactOpensTheAirJabsCancels) {
    for (const int32_t contactFrame : {6, 10}) {
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kFar);
        Enter(0, fwnAirLP);
        for (int32_t f = 0; f <= contactFrame; ++f) {
            HoldInAir(kLow);
            if (f == contactFrame) PlaceOpponent(kClose);
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().CancelMode, cmHit) << contactFrame;
        EXPECT_EQ(OpenNow(), contactFrame == 6 ? (Open{0, k17, k17}) : (Open{0, 0, 0})) << contactFrame;
    }
}

// Chains in the air: the air jab's last frame, and the light kick into the heavy kick only while off.
struct AirChainCase {
    const char* What;
    int32_t Action;
    uint32_t Press;
    int32_t PressFrame;
    int32_t ContactAt;  // after this frame's call the attack is off as a contact leaves it; -1 none
    fighter_test::ChainOutcome Expected;
};
TEST_F(FenwynAirNormals, ChainsInTheAir) {
    const AirChainCase cases[] = {
        {"air jab: LP on 28", fwnAirLP, padkLP, 28, -1, {28, fwnAirLP}},
        {"air jab: LK on 28", fwnAirLP, padkLK, 28, -1, {28, fwnAirLK}},
        {"air jab: HP on 27 is seen on 28", fwnAirLP, padkHP, 27, -1, {28, fwnAirHP}},
        {"air jab: LP on 12 is nothing", fwnAirLP, padkLP, 12, -1, {28, actAirForward}},
        {"air light kick: HK on 12 while live is nothing", fwnAirLK, padkHK, 12, -1, {33, actAirForward}},
        {"air light kick: HK on 12 after contact", fwnAirLK, padkHK, 12, 9, {12, fwnAirHK}},
        {"air light kick: HK on 7, before it is on", fwnAirLK, padkHK, 7, -1, {7, fwnAirHK}},
        {"air light kick: HK on 31", fwnAirLK, padkHK, 31, -1, {31, fwnAirHK}},
    };
    for (const AirChainCase& c : cases) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        CloseGroups();
        fighter_test::ChainOutcome got{-1, c.Action};
        for (int32_t i = 0; i < 60; ++i) {
            HoldInAir(kHigh);
            const int32_t frame = Own().ActionFrame;
            SetSandboxPad(0, frame == c.PressFrame ? c.Press : 0);
            StepSandboxFrame();
            if (frame == c.ContactAt) Own().AttackOff = 1;
            if (Own().Action != c.Action || Own().ActionFrame < frame) {
                got = {frame, Own().Action};
                break;
            }
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(got.Frame, c.Expected.Frame) << c.What;
        EXPECT_EQ(got.Action, c.Expected.Action) << c.What;
    }
}

// From the ground: four hits on 14, 16, 18 and 20 with thessa kept in reach, then the landing enters the
// gauge charge, which adds 64 a frame for 16 frames and stands her up.
TEST_F(FenwynAirNormals, LeapHitsFourTimesAndLandsIntoTheCharge) {
    EXPECT_EQ(HitsWhileInReach(fwnLeap, 0), 4);
    for (int32_t i = 0; i < 60 && Own().Action != fwnLeapLanding; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, fwnLeapLanding);
    StepSandboxFrames(16);
    EXPECT_EQ(Own().Action, actStand);
    // Call by call: 64 a frame, and the stand asked for after the sixteenth.
    Own().PowerGauge = 0;
    Enter(0, fwnLeapLanding);
    for (int32_t f = 0; f < 16; ++f) {
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().PowerGauge, 64 * (f + 1)) << f;
        EXPECT_EQ(Own().Afterimages, 1) << f;
        EXPECT_EQ(Own().Cell, 159 + f / 4) << f;
        EXPECT_EQ(Own().NextAction, f == 15 ? actStand : -1) << f;
    }
    // Near the cap the charge stops at it.
    Enter(0, fwnLeapLanding);
    Own().PowerGauge = Own().PowerGaugeMax - 100;
    StepSandboxFrames(16);
    EXPECT_EQ(Own().PowerGauge, Own().PowerGaugeMax);
}

// Still airborne at 42 the leap falls on as the airborne state and lands without the charge.
TEST_F(FenwynAirNormals, LeapStillInTheAirAt42SkipsTheCharge) {
    PlaceOpponent(kFar);
    Enter(0, fwnLeap);
    StepSandboxFrames(15);  // frames 0-14: the leap
    for (int32_t i = 0; i < 40 && Own().Action == fwnLeap; ++i) {
        HoldInAir(kHigh);
        StepSandboxFrame();
    }
    EXPECT_EQ(Own().Action, actAirForward);
    EXPECT_EQ(Own().ActionFrame, 42);
    bool charged = false;
    for (int32_t i = 0; i < 200 && Own().Action == actAirForward; ++i) {
        StepSandboxFrame();
        charged = charged || Own().Action == fwnLeapLanding;
    }
    EXPECT_FALSE(charged);
    EXPECT_EQ(Own().Action, actLand);
}

}  // namespace

}  // namespace fenwyn_air_normals_test
