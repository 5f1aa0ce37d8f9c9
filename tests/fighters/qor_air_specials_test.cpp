// Qor's air specials against thessa under the real hit resolution: how each runs out and lands; the shot
// throws' braking, hop and three shots, softer and faster-falling when thrown out of a flip; the gauge
// throw's cost on frame 6 and its twelve shots; the air grab that holds only on frames 1-3, keeps both in
// the air and throws the opponent away with no hit-stop; the flips that pass through attacks, turn him
// round and leave the falling throws on offer.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/frame_observer.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_air_specials_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;

class QorAirSpecials : public QorVersusThessa {
protected:
    void TearDown() override {
        FrameObserver = nullptr;
        QorVersusThessa::TearDown();
    }
};

// Side `slot` held in the air, not moving up or down, so a stepped frame never lands it.
void Hang(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    r.Y = kFloorY - 4000;
    r.VelocityY = 0;
}

// How each one runs out: the throws hand the fall to the back jump, the grab to the forward one, the flips
// to the jump of their own direction, each with the counter running on; the hold asks for the release.
// Only the release and the flips write a landing of their own.
TEST_F(QorAirSpecials, EachRunsOutIntoItsFall) {
    struct Case {
        int32_t Action;
        int32_t Total;
        int32_t Then;  // the action it writes, or -1: NextAction instead
        int32_t Next;
        int32_t Landing;
    };
    for (const Case c : {Case{qrAirSpecialLP, 44, actAirBack, -1, actStand},
                         Case{qrAirSpecialHP, 44, actAirBack, -1, actStand},
                         Case{qrRisingAirSpecialLP, 44, actAirBack, -1, actStand},
                         Case{qrRisingAirSpecialHP, 44, actAirBack, -1, actStand},
                         Case{qrAirSpecialGauge, 36, actAirBack, -1, actStand},
                         Case{qrAirGrab, 500, actAirForward, -1, actStand},
                         Case{qrAirGrabHold, 16, -1, qrAirGrabRelease, actStand},
                         Case{qrAirGrabRelease, 16, actAirBack, -1, actLand},
                         Case{qrAirBackSpecialLP, 22, actAirNeutral, -1, actLandLong},
                         Case{qrAirBackSpecialHP, 22, actAirForward, -1, actLandLong}}) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Own().PowerGauge = 10000;
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Total; ++f) {
            ASSERT_EQ(Own().Action, c.Action) << "frame " << f;
            ASSERT_EQ(Own().NextAction, -1) << "frame " << f;
            qor_test::CallOnce();
            EXPECT_EQ(Own().LandingAction, c.Landing) << "frame " << f;
        }
        EXPECT_EQ(Own().Action, c.Then < 0 ? c.Action : c.Then);
        EXPECT_EQ(Own().NextAction, c.Next);
        EXPECT_EQ(Own().ActionFrame, c.Total);
    }
}

// The throws brake the jump by 0.6 on frames 0-4 (1600 gives 960, where a double 0.6 would give 959), then
// by 0.6 or, thrown while falling, 0.8 on frames 5-11; on frame 12 they hop back and throw the first of
// three shots ahead and above; the falling ones pull down harder every frame. Qor's own attack stays off.
TEST_F(QorAirSpecials, ShotThrowsBrakeHopAndThrowThree) {
    struct Case {
        int32_t Action;
        int32_t Kind;
        int32_t LateBraked;  // 1000 after a frame-5..11 call
        int32_t HopX;
        int32_t HopY;
        double PullPerFrame;
    };
    for (const Case c :
         {Case{qrAirSpecialLP, 15, 600, -320, 400, 0.0}, Case{qrAirSpecialHP, 14, 600, -320, 400, 0.0},
          Case{qrRisingAirSpecialLP, 15, 800, -80, 100, 1.0},
          Case{qrRisingAirSpecialHP, 14, 800, -80, 100, 1.0}}) {
        SCOPED_TRACE(c.Action);
        Fresh();
        const std::vector<SpawnCall> shots = {
            {12, c.Kind, 1400, -600}, {13, c.Kind, 1600, -800}, {14, c.Kind, 2200, -1200}};
        EXPECT_EQ(fighter_test::SpawnRequestsOf(QorDef(), c.Action, 44), shots);

        Fresh();
        Enter(0, c.Action);
        Own().Posture = psAir;
        Own().AttackOff = 0;
        Own().FallAccel = 24.0;
        for (int32_t f = 0; f <= 12; ++f) {
            Own().VelocityX = f < 5 ? 1600 : 1000;
            Own().VelocityY = f < 5 ? -1600 : -1000;
            qor_test::CallOnce();
            EXPECT_EQ(Own().AttackOff, 1) << f;
            if (f == 12) break;
            const int32_t braked = f < 5 ? 960 : c.LateBraked;
            EXPECT_EQ(Own().VelocityX, braked) << f;
            EXPECT_EQ(Own().VelocityY, -braked) << f;
            EXPECT_EQ(Own().Posture, psAir) << f;
        }
        EXPECT_EQ(Own().Posture, psAirLocked);
        EXPECT_EQ(Own().ImpulseX, c.HopX);
        EXPECT_EQ(Own().VelocityY, c.HopY);
        EXPECT_DOUBLE_EQ(Own().FallAccel, 24.0 + 13 * c.PullPerFrame);
    }
}

// The gauge throw pays 8000 with a level-1 flash on frame 6 and nothing before: cut off on frame 5 it was
// free. It throws ten shots of kind 19, then two of kind 29, one a frame from frame 7.
TEST_F(QorAirSpecials, TheGaugeThrowPaysOnFrame6AndThrowsTwelve) {
    Own().PowerGauge = 12000;
    Enter(0, qrAirSpecialGauge);
    Own().VelocityX = 1600;
    for (int32_t f = 0; f < 6; ++f) qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 12000);
    EXPECT_EQ(Own().VelocityX, 1600);
    qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 4000);
    EXPECT_EQ(Own().SuperFlashLevel, 1);
    EXPECT_EQ(Own().PaletteFlashFrames, 12);
    EXPECT_EQ(Own().VelocityX, 960);
    for (int32_t f = 7; f < 36; ++f) qor_test::CallOnce();
    EXPECT_EQ(Own().PowerGauge, 4000);

    Fresh();
    const std::vector<SpawnCall> shots = {{7, 19, 1400, -600},   {8, 19, 1600, -800},   {9, 19, 2200, -1200},
                                          {10, 19, 1600, -800},  {11, 19, 1200, -800},  {12, 19, 1400, -1000},
                                          {13, 19, 2000, -1400}, {14, 19, 1400, -1000}, {15, 19, 1400, -600},
                                          {16, 19, 1600, -800},  {17, 29, 2200, -1200}, {18, 29, 1600, -800}};
    EXPECT_EQ(fighter_test::SpawnRequestsOf(QorDef(), qrAirSpecialGauge, 36), shots);
}

// As a player takes it: a jump, then down, down-forward, forward and light punch on the way up. He throws
// and lands from the back jump he falls into.
TEST_F(QorAirSpecials, AThrowOnTheWayUpAsAPlayerTakesIt) {
    PlaceOpponent(kFar);
    SetSandboxPad(0, padkUp);
    StepSandboxFrames(5);
    ASSERT_EQ(Own().Posture, psAir);
    const uint32_t forward = ForwardBit(0);
    for (const uint32_t pad : {uint32_t{padkDown}, padkDown | forward, forward, forward | padkLP}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, qrAirSpecialLP);
    ASSERT_GT(Own().VelocityY, 0);
    int32_t frames = 0;
    while (Own().Action != actLand && frames < 200) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(Own().Action, actLand);
}

// The grab holds only when it meets the opponent on frames 1-3; met from frame 4 the same live attack is a
// weak hit that holds nobody, and from frame 31 it is off.
TEST_F(QorAirSpecials, TheGrabHoldsOnlyOnFrames1To3) {
    struct Case {
        int32_t ReachFrom;
        bool Held;
        bool Hit;
    };
    for (const Case c : {Case{1, true, true}, Case{3, true, true}, Case{4, false, true},
                         Case{30, false, true}, Case{31, false, false}}) {
        SCOPED_TRACE(c.ReachFrom);
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        Enter(0, qrAirGrab);
        CloseGroups();
        const int32_t life = Opp().Life;
        for (int32_t i = 0; i < 40 && Own().Action == qrAirGrab && Opp().Life == life; ++i) {
            Hang(0);
            Hang(1);
            Enter(1, actAirNeutral);
            PlaceOpponent(Own().ActionFrame >= c.ReachFrom ? kClose : kFar);
            StepSandboxFrame();
        }
        EXPECT_EQ(Opp().Action == actHeld, c.Held);
        EXPECT_EQ(Own().Action, c.Held ? qrAirGrabHold : qrAirGrab);
        if (!c.Held) {
            EXPECT_EQ(Opp().Life < life, c.Hit);
        }
    }
}

// Frame-end observer: the hit-stop frames the round played.
int32_t HitStopFrames = 0;
void CountHitStops(TFrameTag tag) { HitStopFrames += tag == TFrameTag::HitStop ? 1 : 0; }

// Held, the opponent hangs where it was caught with its own pose of a heavy body hit while qor is moved to
// it, 32 pixels off and closing to 30; the release puts it 64 pixels ahead and blows it away at once with no
// hit-stop while qor hops back and later lands.
TEST_F(QorAirSpecials, TheHoldKeepsBothAloftAndTheReleaseBlowsAwayWithoutAStop) {
    ArmAllCells();
    SwitchGuardOff();
    Enter(0, qrAirGrab);
    CloseGroups();
    for (int32_t i = 0; i < 5 && Own().Action == qrAirGrab; ++i) {
        Hang(0);
        Hang(1);
        Enter(1, actAirNeutral);
        PlaceOpponent(kClose);
        StepSandboxFrame();
    }
    ASSERT_EQ(Own().Action, qrAirGrabHold);
    ASSERT_EQ(Opp().Action, actHeld);
    const int32_t heldY = Opp().Y;
    const int32_t heldPose = Opp().CommonCells.At(8);
    for (int32_t f = 0; f < 16; ++f) {
        ASSERT_EQ(Own().Action, qrAirGrabHold) << f;
        StepSandboxFrame();
        EXPECT_EQ(Opp().Action, actHeld) << f;
        EXPECT_EQ(Opp().Y, heldY) << f;
        EXPECT_EQ(Opp().NoGravity, 1) << f;
        EXPECT_EQ(Opp().VelocityY, 0) << f;
        EXPECT_EQ(Opp().Cell, heldPose) << f;
        EXPECT_EQ(Opp().X - Own().X, f < 4 ? 3200 : f < 8 ? 3100 : 3000) << f;
        EXPECT_EQ(Own().Y, heldY - 400) << f;
    }
    ASSERT_EQ(Own().Action, qrAirGrabRelease);
    ASSERT_EQ(Own().ActionFrame, 0);

    SetSandboxFreezes(true);
    FrameObserver = CountHitStops;
    HitStopFrames = 0;
    const int32_t life = Opp().Life;
    const int32_t x = Own().X;
    StepSandboxFrame();
    EXPECT_EQ(HitStopFrames, 0);
    EXPECT_LT(Opp().Life, life);
    EXPECT_NE(Opp().Action, actHeld);
    EXPECT_GE(Opp().X - Own().X, 6400);
    EXPECT_LT(Own().X, x);
    EXPECT_EQ(Own().ActionFrame, 1);
    int32_t frames = 0;
    while (Own().Action != actLand && frames < 200) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(Own().Action, actLand);
}

// As a player takes it: both jump straight up close together; near the top qor presses forward, down,
// down-back and heavy punch. Thessa is held, thrown away, and qor lands.
TEST_F(QorAirSpecials, TheGrabAsAPlayerTakesIt) {
    ArmAllCells();
    SwitchGuardOff();
    PlaceOpponent(kClose);
    SetSandboxPad(0, padkUp);
    SetSandboxPad(1, padkUp);
    StepSandboxFrames(10);
    SetSandboxPad(1, 0);
    ASSERT_EQ(Own().Posture, psAir);
    ASSERT_EQ(Opp().Posture, psAir);
    const uint32_t forward = ForwardBit(0);
    const uint32_t back = BackBit(0);
    for (const uint32_t pad : {forward, uint32_t{padkDown}, padkDown | back, padkDown | back | padkHP}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, qrAirGrab);
    const int32_t life = Opp().Life;
    bool held = false;
    bool released = false;
    for (int32_t i = 0; i < 200 && Own().Action != actLand; ++i) {
        StepSandboxFrame();
        held = held || Opp().Action == actHeld;
        released = released || Own().Action == qrAirGrabRelease;
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(released);
    EXPECT_LT(Opp().Life, life);
    EXPECT_NE(Opp().Action, actHeld);
    EXPECT_EQ(Own().Action, actLand);
}

// The flips pass through attacks on frames 2-18, turn round on frame 10 and mark the jump as a hop; late on
// they open the specials and up, on the last frame the normals and command normals too. The forward one
// starts from standstill with its own push.
TEST_F(QorAirSpecials, FlipsPassThroughTurnRoundAndOpenLate) {
    const Open late{k47, k57, k57};
    const Open last{0x06u | k47, k57, k57};
    for (const int32_t action : {qrAirBackSpecialLP, qrAirBackSpecialHP}) {
        SCOPED_TRACE(action);
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, action);
        Own().JumpKind = 0;
        Own().VelocityX = 500;
        for (int32_t f = 0; f < 22; ++f) {
            qor_test::CallOnce();
            EXPECT_EQ(Own().HurtOff, f >= 2 && f <= 18 ? 1 : 0) << f;
            EXPECT_EQ(Own().TurnRequest, f == 10 ? 2 : 0) << f;
            EXPECT_EQ(Own().JumpKind, 1) << f;
            EXPECT_EQ(Own().AttackOff, 1) << f;
            EXPECT_EQ(OpenNow(), f == 21 ? last : f >= 18 ? late : Open{}) << f;
            if (f == 0) {
                const bool forward = action == qrAirBackSpecialHP;
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().VelocityY, forward ? 280 : 240);
                EXPECT_EQ(Own().ImpulseX, forward ? 240 : 0);
                EXPECT_EQ(Own().VelocityX, forward ? 0 : 500);
            }
        }
    }
}

// As a player takes it: a jump, the backward quarter circle and light kick at its top. The flip turns him
// away from thessa on its frame 10 and lands long; on the way down a forward quarter circle and light
// punch (forward now facing away) gives the falling throw, not the rising one.
TEST_F(QorAirSpecials, AfterAFlipTheFallingThrowIsOffered) {
    PlaceOpponent(kFar);
    SetSandboxPad(0, padkUp);
    StepSandboxFrames(12);
    ASSERT_EQ(Own().Posture, psAir);
    const bool facingRight = Own().FacingRight != 0;
    const uint32_t back = BackBit(0);
    for (const uint32_t pad : {uint32_t{padkDown}, padkDown | back, back, back | padkLK}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, qrAirBackSpecialLP);
    while (Own().Action == qrAirBackSpecialLP && Own().ActionFrame <= 10) StepSandboxFrame();
    EXPECT_NE(Own().FacingRight != 0, facingRight);
    while (Own().Action == qrAirBackSpecialLP) StepSandboxFrame();
    ASSERT_EQ(Own().Action, actAirNeutral);
    ASSERT_EQ(Own().JumpKind, 1);
    ASSERT_LT(Own().VelocityY, 0);
    const uint32_t forward = ForwardBit(0);
    for (const uint32_t pad : {uint32_t{padkDown}, padkDown | forward, forward, forward | padkLP}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    EXPECT_EQ(Own().Action, qrRisingAirSpecialLP);

    // A flip low over the floor lands long.
    Fresh();
    PlaceOpponent(kFar);
    Enter(0, qrAirBackSpecialHP, 1);
    CloseGroups();
    Own().Posture = psAir;
    Own().Y = kFloorY - 100;
    Own().VelocityY = -500;
    int32_t frames = 0;
    while (Own().Action == qrAirBackSpecialHP && frames < 60) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(Own().Action, actLandLong);
}

}  // namespace

}  // namespace qor_air_specials_test
