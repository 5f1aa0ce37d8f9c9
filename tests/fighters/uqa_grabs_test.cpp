// uqa's grabs against thessa under the real hit resolution: the throw held and struck forward or, with
// back held on the contact's frame, behind her; the codes a throw protection blanks for good; the
// leaping grab carrying thessa up and slamming her in her own poses; the super grab's hit, guard and
// whiff; and the grab nothing enters that only takes an airborne opponent.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/uqa_moves_play.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_grabs_test {

namespace {

using attack_probe::kClose;
using attack_probe::kFar;
using attack_probe::PlaceOpponent;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using uqa_play::ActionsThrough;
using uqa_play::Call;

class UqaGrabs : public UqaPairSandbox {
protected:
    void SetUp() override {
        UqaPairSandbox::SetUp();
        attack_probe::ArmAllCells();
    }
};

// The round loop places the held side before the holder moves on in the same frame: the offset seen
// after a frame is the hold's, less what the holder travelled.
constexpr int32_t kDrift = 100;
int32_t HeldOffsetSeen() { return Opp().X - Own().X + Own().VelocityX; }

// Thessa's own pose of the given entry of her common cells.
int32_t ThessaPose(int32_t entry) { return Opp().CommonCells.At(entry); }

// Runs the throw with thessa out of reach until `contactFrame`, and back held on that frame or not: the
// action the contact started.
int32_t ThrowContactOn(int32_t contactFrame, bool back) {
    Enter(0, uqaThrow);
    attack_probe::CloseGroups();
    for (int32_t i = 0; i < 20 && Own().Action == uqaThrow; ++i) {
        const int32_t f = Own().ActionFrame;
        PlaceOpponent(f < contactFrame ? kFar : kClose);
        SetSandboxPad(0, back && f == contactFrame ? BackBit(0) : 0);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    return Own().Action;
}

TEST_F(UqaGrabs, BackHeldOnTheContactsFrameThrowsBackward) {
    for (int32_t frame : {3, 5, 7}) {
        for (bool back : {false, true}) {
            Fresh();
            attack_probe::ArmAllCells();
            EXPECT_EQ(ThrowContactOn(frame, back), back ? uqaThrowBackward : uqaThrowForward)
                << "frame " << frame << (back ? " back" : "");
            EXPECT_EQ(Opp().Action, actHeld) << frame;
        }
    }
}

// The forward throw holds thessa ahead in her own heavy-hit pose for 12 frames, then strikes her down
// with a blow she cannot guard, and uqa stands at 28.
TEST_F(UqaGrabs, ForwardThrowHoldsThenStrikes) {
    GuardDisabled = 0;
    SetSandboxPad(1, BackBit(1));  // thessa would guard anything she could
    ASSERT_EQ(ThrowContactOn(3, false), uqaThrowForward);
    const int32_t stamina = Opp().Stamina;
    for (int32_t f = 0; f < 12; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(Own().Action, uqaThrowForward) << f;
        EXPECT_EQ(Own().GrabOpponent, 1) << f;
        EXPECT_EQ(Own().HeldCell, ThessaPose(5)) << f;
        EXPECT_EQ(Opp().Action, actHeld) << f;
        EXPECT_NEAR(HeldOffsetSeen(), 1600 * Own().Direction, kDrift) << f;
        EXPECT_EQ(Opp().Stamina, stamina) << f;
    }
    StepSandboxFrame();  // frame 12: let go and struck
    EXPECT_EQ(Own().GrabOpponent, 0);
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_NE(Opp().Action, actHeld);
    EXPECT_EQ(ActionsThrough(actStand, 40), (std::vector<int32_t>{uqaThrowForward, actStand}));
    EXPECT_EQ(Own().ActionFrame, 28);
}

// The backward throw puts thessa behind her, crouched, strikes on frame 1 with a hit-stop of 4, and
// turns uqa toward her before she stands at 17.
TEST_F(UqaGrabs, BackwardThrowStrikesBehindHer) {
    ASSERT_EQ(ThrowContactOn(3, true), uqaThrowBackward);
    const int32_t stamina = Opp().Stamina;
    StepSandboxFrame();
    EXPECT_EQ(Own().GrabOpponent, 1);
    EXPECT_EQ(Own().HeldPosture, 0);
    EXPECT_EQ(Own().HeldCell, ThessaPose(5));
    EXPECT_NEAR(HeldOffsetSeen(), -2000 * Own().Direction, kDrift);
    StepSandboxFrame();
    EXPECT_EQ(Own().AutoHit, 1);
    EXPECT_EQ(Own().HitStopOverride, 1);
    EXPECT_EQ(Own().HitStopFrames, 4);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_EQ(ActionsThrough(actStand, 40), (std::vector<int32_t>{uqaThrowBackward, actStand}));
    EXPECT_EQ(Own().ActionFrame, 17);
    EXPECT_EQ(Own().FacingRight, Opp().X > Own().X ? 1 : 0);
}

// A throw protection still running on the grab's first live frame blanks its codes, and they stay blank
// after the protection runs out: the throw whiffs to its end at 18.
TEST_F(UqaGrabs, ThrowProtectionBlanksTheThrowForGood) {
    PlaceOpponent(kClose);
    Enter(0, uqaThrow);
    attack_probe::CloseGroups();
    for (int32_t i = 0; i < 30 && Own().Action == uqaThrow; ++i) {
        if (Own().ActionFrame == 3) Opp().ThrowProtection = 2;
        PlaceOpponent(kClose);
        StepSandboxFrame();
        EXPECT_NE(Opp().Action, actHeld) << i;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 18);
    // 1312 is the same throw.
    Fresh();
    attack_probe::ArmAllCells();
    PlaceOpponent(kClose);
    Enter(0, uqaThrowBack);
    StepSandboxFrames(4);
    EXPECT_EQ(Own().Action, uqaThrowForward);
    EXPECT_EQ(Opp().Action, actHeld);
}

// The leaping grab: a dead stop, the grab, the rise with thessa held ahead in her low then air poses,
// the turn-over fall, the slam that lets her go, and uqa knocked down herself.
TEST_F(UqaGrabs, LeapingGrabCarriesUpAndSlams) {
    Enter(0, uqaTurnAroundHP);
    Own().VelocityX = 700;
    Own().VelocityY = 300;
    for (int32_t f = 0; f < 3; ++f) {
        Call();
        EXPECT_EQ(Own().VelocityX, 0) << f;
        EXPECT_EQ(Own().VelocityY, 0) << f;
        EXPECT_EQ(Own().NoGravity, 1) << f;
    }

    Fresh();
    attack_probe::ArmAllCells();
    PlaceOpponent(kClose);
    const int32_t stamina = Opp().Stamina;
    Enter(0, uqaTurnAroundHP);
    attack_probe::CloseGroups();
    for (int32_t i = 0; i < 20 && Own().Action == uqaTurnAroundHP; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, uqaGrabLeap);
    int32_t lastY = Own().Y;
    for (int32_t f = 0; f < 72; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(Opp().Action, actHeld) << f;
        EXPECT_EQ(Own().HeldCell, ThessaPose(f < 16 ? 9 : 39)) << f;
        EXPECT_NEAR(HeldOffsetSeen(), 2000 * Own().Direction, kDrift) << f;
        if (f >= 17) {
            EXPECT_LT(Own().Y, lastY) << f;  // rising
        }
        lastY = Own().Y;
    }
    ASSERT_EQ(Own().Action, uqaGrabFall);
    const int32_t top = Own().Y;
    EXPECT_LT(top, kFloorY - 10000);
    std::vector<int32_t> poses;
    while (Own().Action == uqaGrabFall && poses.size() < 200) {
        StepSandboxFrame();
        if (Own().Action != uqaGrabFall) break;
        EXPECT_EQ(Opp().Action, actHeld);
        if (poses.empty() || poses.back() != Own().HeldCell) poses.push_back(Own().HeldCell);
    }
    EXPECT_EQ(poses, (std::vector<int32_t>{ThessaPose(46), ThessaPose(40), ThessaPose(41), ThessaPose(42),
                                           ThessaPose(43)}));
    EXPECT_EQ(Own().Action, uqaGrabSlam);
    EXPECT_EQ(ActionsThrough(actKnockedDown, 5), (std::vector<int32_t>{uqaGrabSlam, actKnockedDown}));
    EXPECT_NE(Opp().Action, actHeld);
    EXPECT_LT(Opp().Stamina, stamina);
    // She lies and gets up again.
    EXPECT_EQ(ActionsThrough(actStand, 300).back(), actStand);
}

// The super grab: paid on frame 6 only; a hit turns her round, carries, leaps and slams thessa, then she
// dashes back; guarded she flips away; whiffed she dashes back from frame 17.
TEST_F(UqaGrabs, SuperGrabHitGuardAndWhiff) {
    const std::vector<int32_t> gauge = uqa_play::GaugeByCall(uqaBackSuper, 18);
    for (int32_t f = 0; f < 18; ++f) EXPECT_EQ(gauge[f], f < 6 ? 40000 : 30000) << f;

    Fresh();
    attack_probe::ArmAllCells();
    attack_probe::SwitchGuardOff();
    PlaceOpponent(kClose);
    Own().PowerGauge = 12000;
    const int32_t stamina = Opp().Stamina;
    const int32_t facing = Own().Direction;
    Enter(0, uqaBackSuper);
    attack_probe::CloseGroups();
    for (int32_t i = 0; i < 20 && Own().Action == uqaBackSuper; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, uqaSuperGrabHold);
    StepSandboxFrame();
    StepSandboxFrame();                   // the turn and the first carry frame settle
    EXPECT_EQ(Own().Direction, -facing);  // turned round
    EXPECT_EQ(Own().HeldCell, ThessaPose(23));
    EXPECT_NEAR(HeldOffsetSeen(), -5000 * Own().Direction, kDrift);
    EXPECT_EQ(Opp().Action, actHeld);
    EXPECT_EQ(ActionsThrough(uqaBackDash, 200),
              (std::vector<int32_t>{uqaSuperGrabHold, uqaSuperGrabJump, uqaSuperGrabSlam, uqaBackDash}));
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_NE(Opp().Action, actHeld);

    // Guarded: thessa holds back; the grab is guarded as a heavy hit.
    Fresh();
    attack_probe::ArmAllCells();
    PlaceOpponent(kClose);
    Own().PowerGauge = 12000;
    SetSandboxPad(1, BackBit(1));
    Enter(0, uqaBackSuper);
    attack_probe::CloseGroups();
    const std::vector<int32_t> guarded = ActionsThrough(actLand, 120);
    ASSERT_GE(guarded.size(), 3u);
    EXPECT_EQ(guarded[1], uqaSuperGrabFlip);
    EXPECT_TRUE(guarded[2] == actLand || guarded[2] == actAirBack) << guarded[2];
    EXPECT_NE(Opp().Action, actHeld);

    // Whiffed.
    Fresh();
    PlaceOpponent(kFar);
    Own().PowerGauge = 12000;
    Enter(0, uqaBackSuper);
    attack_probe::CloseGroups();
    EXPECT_EQ(ActionsThrough(uqaBackDash, 40), (std::vector<int32_t>{uqaBackSuper, uqaBackDash}));
}

// Played from the dash to the slam, the super grab keeps her push box off on every frame of all four
// actions: thessa never shoves her off the carry, the leap or the landing.
TEST_F(UqaGrabs, SuperGrabKeepsHerPushBoxOffFromDashToSlam) {
    attack_probe::SwitchGuardOff();
    PlaceOpponent(kClose);
    Own().PowerGauge = 12000;
    Enter(0, uqaBackSuper);
    attack_probe::CloseGroups();
    std::map<int32_t, int32_t> frames;  // by action: frames played
    std::map<int32_t, int32_t> pushed;  // by action: frames with the push box on
    for (int32_t i = 0; i < 200 && Own().Action != uqaBackDash; ++i) {
        const int32_t action = Own().Action;  // the handler this frame runs
        StepSandboxFrame();
        ++frames[action];
        if (Own().PushOff == 0) ++pushed[action];
    }
    for (int32_t action : {uqaBackSuper, uqaSuperGrabHold, uqaSuperGrabJump, uqaSuperGrabSlam}) {
        EXPECT_GT(frames[action], 0) << action;
        EXPECT_EQ(pushed[action], 0) << action;
    }
}

// The guarded grab's back flip leaves the air action from frame 0 at 60 if it never lands.
TEST_F(UqaGrabs, BackFlipEndsInTheAirAt60) {
    const uqa_play::Ending e = uqa_play::RunToEnd(uqaSuperGrabFlip);
    EXPECT_EQ(e, (uqa_play::Ending{60, actAirBack, false}));
    EXPECT_EQ(Own().ActionFrame, 0);
    EXPECT_EQ(Own().LandingAction, actLand);
}

// Only the grab nothing enters takes an opponent in the air; the two the readers enter never do.
TEST_F(UqaGrabs, OnlyTheAirGrabTakesAnAirborneOpponent) {
    for (const auto& [grab, takes] :
         {std::pair{uqaAirGrabDash, true}, std::pair{uqaTurnAroundHP, false}, std::pair{uqaThrow, false}}) {
        Fresh();
        attack_probe::ArmAllCells();
        PlaceOpponent(kClose);
        EXPECT_EQ(attack_runs::GrabsAnAirborneOpponent(grab), takes) << grab;
    }
}

}  // namespace

}  // namespace uqa_grabs_test
