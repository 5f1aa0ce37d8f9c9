// Dorvan's supers: their object requests, payments, ends and untouchable frames called frame by frame, the
// damped climb of the air super, the grab super's marks on the opponent, the top super's shaking hold and
// its grab that stops taking an airborne opponent; then whole frames against thessa through the round
// loop's own freezes: the grab super's hold and two 16-frame slams, the top super's freeze, its 25 hits
// that neither flinch nor stop, its two 30-frame slams and the hidden stage, and what a miss costs.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/dorvan/dorvan.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/dorvan_sandbox.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/move_calls.h"

namespace dorvan_supers_test {

namespace {

using fighter_test::Ending;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::Payment;

constexpr int32_t kFan = 1329;
constexpr int32_t kFanRecovery = 1330;
constexpr int32_t kAirThrow = 1332;
constexpr int32_t kAirFall = 1333;
constexpr int32_t kFanHeavy = 1335;
constexpr int32_t kTopLeap = 1337;
constexpr int32_t kTopGrab = 1338;
constexpr int32_t kTopHold = 1339;
constexpr int32_t kTopSlam = 1340;
constexpr int32_t kTopRecovery = 1341;
constexpr int32_t kTopLeapHeavy = 1343;
constexpr int32_t kGrabHold = 1350;
constexpr int32_t kGrabSlam = 1351;
constexpr int32_t kGrabRecovery = 1352;

class DorvanSupers : public DorvanSandbox {
protected:
    void SetUp() override {
        DorvanSandbox::SetUp();
        Fresh();
    }
};

TEST_F(DorvanSupers, EachRequestsItsObjectsOnItsFrames) {
    fighter_test::ExpectSpawnRequests(DorvanDef(),
                                      {
                                          {kFan, {{0, 13, -400, -1400}}},
                                          {kFanHeavy, {{0, 19, -400, -1400}}},
                                          {kAirThrow, {{0, 16, 1600, 1600}}},
                                          {kTopHold, {{1, 23, 0, 0}, {2, 24, 0, 0}}},
                                          {dvnSuperLP, {}},
                                          {dvnAirSuper, {}},
                                          {dvnChargeSuper, {}},
                                          {kTopGrab, {}},
                                          {kTopSlam, {}},
                                      },
                                      80);
}

// Each opening pays 10000 on its flash frame; the top super's landing pays without a flash, its hold
// again with the super freeze; everything that follows an opening pays nothing.
TEST_F(DorvanSupers, EachPaysOnItsFlashFrame) {
    struct Case {
        int32_t Action;
        std::vector<Payment> Paid;
    };
    const Case cases[] = {
        {dvnSuperLP, {{6, -10000, 2}}},     {dvnSuperHP, {{6, -10000, 2}}}, {dvnAirSuper, {{5, -10000, 2}}},
        {dvnChargeSuper, {{0, -10000, 2}}}, {kTopGrab, {{0, -10000, 0}}},   {kTopHold, {{0, -10000, 3}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fighter_test::PaymentsOf(DorvanDef(), c.Action, 80), c.Paid) << c.Action;
    for (int32_t a : {kFan, kFanRecovery, kAirThrow, kAirFall, dvnTopSuperLP, dvnTopSuperHP, kTopLeap,
                      kTopSlam, kTopRecovery, kGrabHold, kGrabSlam, kGrabRecovery}) {
        EXPECT_EQ(fighter_test::PaymentsOf(DorvanDef(), a, 80), std::vector<Payment>{}) << a;
    }
}

TEST_F(DorvanSupers, EachEndsWhereItShould) {
    struct Case {
        int32_t Action;
        Ending End;
        int32_t FrameAfter;  // ActionFrame left by the ending call; -1: not checked (NextAction restarts it)
    };
    const Case cases[] = {
        {dvnSuperLP, {19, kFan}, -1},
        {dvnSuperHP, {21, kFanHeavy}, -1},
        {kFan, {59, kFanRecovery}, -1},
        {kFanHeavy, {59, kFanRecovery}, -1},
        {kFanRecovery, {44, actStand}, 0},
        {dvnAirSuper, {9, kAirThrow}, -1},
        {kAirThrow, {39, kAirFall}, -1},
        {kAirFall, {47, actAirBack}, 0},
        {dvnChargeSuper, {7, actStand}, 8},
        {kGrabHold, {31, kGrabSlam}, -1},
        {kGrabSlam, {4, kGrabRecovery}, -1},
        {kGrabRecovery, {31, actAirBack}, 0},
        {dvnTopSuperLP, {4, kTopLeap}, -1},
        {dvnTopSuperHP, {6, kTopLeapHeavy}, -1},
        {kTopLeap, {}, -1},
        {kTopLeapHeavy, {}, -1},
        {kTopGrab, {31, actStand}, 32},
        {kTopHold, {66, kTopSlam}, -1},
        {kTopSlam, {4, kTopRecovery}, -1},
        {kTopRecovery, {31, actAirBack}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fighter_test::EndOf(DorvanDef(), c.Action, 300), c.End) << c.Action;
        if (c.FrameAfter >= 0) {
            EXPECT_EQ(Own().ActionFrame, c.FrameAfter) << c.Action;
        }
    }
    // The leaps land into the grab.
    for (int32_t leap : {kTopLeap, kTopLeapHeavy}) {
        Enter(0, leap);
        dorvan_test::CallOnce();
        EXPECT_EQ(Own().LandingAction, kTopGrab) << leap;
    }
}

// The frames each call leaves him untouchable.
TEST_F(DorvanSupers, UntouchableWhereTheMovesSayOnly) {
    struct Case {
        int32_t Action;
        int32_t Calls;
        std::vector<int32_t> Frames;
    };
    auto span = [](int32_t first, int32_t last) {
        std::vector<int32_t> v;
        for (int32_t f = first; f <= last; ++f) v.push_back(f);
        return v;
    };
    const Case cases[] = {
        {dvnSuperLP, 20, span(0, 6)},     {dvnAirSuper, 10, span(5, 9)},
        {kAirThrow, 40, span(0, 7)},      {dvnTopSuperHP, 7, span(0, 6)},
        {kTopLeapHeavy, 20, span(6, 19)}, {kTopLeap, 20, span(12, 19)},
        {kTopGrab, 32, span(0, 7)},       {kFan, 60, span(0, 59)},
        {kTopHold, 67, span(0, 66)},      {kTopSlam, 5, span(0, 4)},
        {kGrabHold, 32, span(0, 31)},     {kGrabSlam, 5, span(0, 4)},
        {dvnChargeSuper, 8, {}},          {dvnTopSuperLP, 5, {}},
        {kFanRecovery, 45, {}},           {kAirFall, 48, {}},
        {kTopRecovery, 32, {}},           {kGrabRecovery, 32, {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> untouchable;
        fighter_test::PlayCalls(
            DorvanDef(), c.Action, 0, c.Calls, [](int32_t) {},
            [&](int32_t f) {
                if (Own().HurtOff != 0) untouchable.push_back(f);
            });
        EXPECT_EQ(untouchable, c.Frames) << c.Action;
    }
}

// The air super's climb and fall die away by 0.6 in extended precision, truncated: 800 gives 480, where a
// double 0.6 would give 479.
TEST_F(DorvanSupers, AirSuperDampsTheClimbInExtendedPrecision) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t Before;
        int32_t After;
    };
    for (const Case& c :
         {Case{kAirThrow, 8, 800, 480}, Case{kAirThrow, 7, 800, 800}, Case{kAirFall, 0, 960, 576},
          Case{kAirFall, 20, -800, -480}, Case{kAirFall, 5, 7, 4}}) {
        Enter(0, c.Action, c.Frame);
        Own().VelocityY = c.Before;
        dorvan_test::CallOnce();
        EXPECT_EQ(Own().VelocityY, c.After) << c.Action << " f" << c.Frame << " " << c.Before;
    }
}

// The grab super's first frame marks the opponent and empties his own histories, caught or not.
TEST_F(DorvanSupers, GrabSuperMarksTheOpponentOnItsFirstFrame) {
    Opp().ComboScaling = 5;
    Opp().LastHitLevel = 0;
    Own().InputHistory[3] = inpHP;
    Own().HoldHP = 4;
    Enter(0, dvnChargeSuper);
    dorvan_test::CallOnce();
    EXPECT_EQ(Opp().ComboScaling, -15);
    EXPECT_EQ(Opp().LastHitLevel, 3);
    EXPECT_EQ(Own().InputHistory[3], 0);
    EXPECT_EQ(Own().HoldHP, 0);
    dorvan_test::CallOnce();
    EXPECT_EQ(Opp().ComboScaling, -15);
}

// The held opponent sits still on the hold's even frames and is pushed away and down on the odd ones, a
// little more each time: up to 508 and 966 more at frame 51.
TEST_F(DorvanSupers, TopHoldShakesTheOpponentHarderEveryOddFrame) {
    struct Case {
        int32_t Frame;
        int32_t X;
        int32_t Y;
        int32_t AttackOff;
    };
    for (const Case& c : {Case{1, 1208, -2134, 1}, Case{2, 1100, -2300, 0}, Case{3, 1224, -2102, 1},
                          Case{50, 1100, -2300, 0}, Case{51, 1608, -1334, 1}, Case{52, 700, -2200, 1}}) {
        Enter(0, kTopHold, c.Frame);
        Own().AttackOff = 1;
        dorvan_test::CallOnce();
        EXPECT_EQ(Own().HoldOffsetX, c.X) << c.Frame;
        EXPECT_EQ(Own().HoldOffsetY, c.Y) << c.Frame;
        EXPECT_EQ(Own().AttackOff, c.AttackOff) << c.Frame;
        EXPECT_EQ(Own().GrabOpponent, 1) << c.Frame;
        EXPECT_EQ(Own().HideStage, 1) << c.Frame;
    }
}

// The landing grab takes an airborne opponent on its first two frames only.
TEST_F(DorvanSupers, TopGrabLetsAnAirborneOpponentGoAfterItsSecondFrame) {
    for (int32_t f = 0; f < 8; ++f) {
        Enter(0, kTopGrab, f);
        dorvan_test::CallOnce();
        EXPECT_EQ(Own().Attack.VsAirborne, f < 2 ? hrThrow : hrNone) << f;
        EXPECT_EQ(Own().Attack.VsStanding, hrThrow) << f;
        EXPECT_EQ(Own().ActionOnHit, kTopHold) << f;
        EXPECT_EQ(Own().ActionOnGuard, kTopHold) << f;
    }
}

// ---- whole frames against thessa ---------------------------------------------------------------------

class DorvanSuperPlay : public DorvanVsThessa {
protected:
    // Thessa `apart` ahead, his grabs reaching 40 pixels in front of him, the freezes played, the gauge
    // full.
    static void Ready(int32_t apart) {
        Fresh(apart);
        fighter_test::ArmAllCells(0, TBox{0, -80, 40, 0});
        SetSandboxFreezes(true);
        Own().PowerGauge = Own().PowerGaugeMax;
    }
    // Steps while he stays in the action; how many frames that took.
    static int32_t StepThrough(int32_t action, int32_t limit = 200) {
        int32_t n = 0;
        while (Own().Action == action && n < limit) {
            StepSandboxFrame();
            ++n;
        }
        return n;
    }

    fighter_test::FrameTags tags_;
};

// The gauge falls by a whole stock in one frame: a
// stock paid, less what the frame gained.
int32_t StockDrops(int32_t before, int32_t after) { return before - after > 5000 ? 1 : 0; }

TEST_F(DorvanSuperPlay, GrabSuperHoldsSlamsTwiceAndLetsGo) {
    Ready(3000);
    Enter(0, dvnChargeSuper);
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, kGrabHold);
    EXPECT_EQ(Opp().Action, actHeld);
    StepSandboxFrames(2);
    // Held above him in her own reaction picture.
    EXPECT_EQ(Opp().Cell, Opp().CommonCells.At(35));
    EXPECT_EQ(Opp().X, Own().X + 1100);
    EXPECT_EQ(Opp().Y, Own().Y - 2300);
    StepSandboxFrames(11);
    EXPECT_EQ(Opp().Cell, Opp().CommonCells.At(39));
    EXPECT_EQ(StepThrough(kGrabHold), 19);
    ASSERT_EQ(Own().Action, kGrabSlam);
    tags_.Clear();
    const int32_t stamina = Opp().Stamina;
    const uint8_t facing = Own().FacingRight;
    StepThrough(kGrabSlam);
    EXPECT_EQ(tags_.Count(TFrameTag::HitStop), 32);  // two slams, 16 frames each
    EXPECT_NE(Own().FacingRight, facing);            // he threw her over himself
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_NE(Opp().Action, actHeld);
    EXPECT_EQ(Opp().ComboScaling, -20 + 18);
    EXPECT_EQ(Own().Action, kGrabRecovery);
    EXPECT_EQ(StepThrough(kGrabRecovery), 32);
    EXPECT_EQ(Own().Action, actAirBack);
}

// A miss costs the same and marks the opponent all the same; the grab runs out into standing.
TEST_F(DorvanSuperPlay, GrabSuperMissedStillPaysAndMarks) {
    Ready(20000);
    const int32_t gauge = Own().PowerGauge;
    Enter(0, dvnChargeSuper);
    StepSandboxFrame();
    EXPECT_EQ(StockDrops(gauge, Own().PowerGauge), 1);
    EXPECT_EQ(Opp().ComboScaling, -20);
    EXPECT_EQ(Opp().LastHitLevel, 3);
    EXPECT_EQ(StepThrough(dvnChargeSuper), 7);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_NE(Opp().Action, actHeld);
}

TEST_F(DorvanSuperPlay, TopSuperCaughtFreezesShakesSlamsAndHidesTheStage) {
    Ready(12000);
    Enter(0, dvnTopSuperLP);
    for (int32_t i = 0; i < 60 && Own().Action != kTopHold; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, kTopHold);
    EXPECT_EQ(Opp().Action, actHeld);
    tags_.Clear();
    StepSandboxFrame();  // the hold's frame 0: the super freeze, one opening frame and 20 more
    EXPECT_EQ(tags_.Count(TFrameTag::SuperFreeze), 21);
    tags_.Clear();
    int32_t hits = 0;
    for (int32_t i = 0; i < 52; ++i) {
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();
        hits += Opp().Stamina < stamina;
        EXPECT_EQ(Opp().Action, actHeld) << i;
        EXPECT_EQ(Own().HideStage, 1) << i;
    }
    EXPECT_EQ(hits, 25);
    EXPECT_EQ(tags_.Count(TFrameTag::HitStop), 0);
    StepThrough(kTopHold);
    ASSERT_EQ(Own().Action, kTopSlam);
    tags_.Clear();
    while (Own().Action == kTopSlam) {
        StepSandboxFrame();
        EXPECT_EQ(Own().HideStage, 1);
    }
    EXPECT_EQ(tags_.Count(TFrameTag::HitStop), 60);  // two slams, 30 frames each
    EXPECT_EQ(Opp().ComboScaling, -18);
    ASSERT_EQ(Own().Action, kTopRecovery);
    for (int32_t i = 0; i < 32; ++i) {
        StepSandboxFrame();
        EXPECT_EQ(Own().HideStage, 1) << i;
    }
    EXPECT_EQ(Own().Action, actAirBack);
    StepSandboxFrame();
    EXPECT_EQ(Own().HideStage, 0);
}

// Landing short of the opponent, or on one protected from throws, the grab takes nothing: one stock is
// gone, without the freeze of the second, and he stands up again after 32 frames.
TEST_F(DorvanSuperPlay, TopSuperMissedCostsOneStock) {
    struct Case {
        const char* What;
        int32_t Apart;
        int32_t Protection;
    };
    for (const Case& c : {Case{"out of reach", 25000, 0}, Case{"protected", 12000, 200}}) {
        Ready(c.Apart);
        Opp().ThrowProtection = c.Protection;
        Enter(0, dvnTopSuperLP);
        int32_t drops = 0;
        int32_t gauge = Own().PowerGauge;
        for (int32_t i = 0; i < 120 && Own().Action != actStand; ++i) {
            StepSandboxFrame();
            drops += StockDrops(gauge, Own().PowerGauge);
            gauge = Own().PowerGauge;
            EXPECT_NE(Own().Action, kTopHold) << c.What;
        }
        EXPECT_EQ(Own().Action, actStand) << c.What;
        EXPECT_EQ(drops, 1) << c.What;
        EXPECT_EQ(tags_.Count(TFrameTag::SuperFreeze), 0) << c.What;
    }
}

}  // namespace

}  // namespace dorvan_supers_test
