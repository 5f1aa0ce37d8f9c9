// Thessa loaded into both sides of the sandbox, played through whole logic frames: walking, crouching,
// jumping and landing, the long landing into the stand, the dashes keeping their numbers, and two
// computer players that replay the same fight from the same generator state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/constants.h"
#include "framework/random.h"
#include "framework/record.h"
#include "platform/reset.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_flows_test {

namespace {

TFighterRecord& Own() { return FighterRecords[0]; }

using ThessaFlows = ThessaSandbox;

TEST_F(ThessaFlows, WalkingStepsEveryFrame) {
    SetSandboxPad(0, ForwardBit(0));
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, actWalkForward);
    const int32_t x = Own().X;
    StepSandboxFrames(10);
    EXPECT_EQ(Own().X, x + 10 * 240);
    SetSandboxPad(0, BackBit(0));
    StepSandboxFrames(2);
    ASSERT_EQ(Own().Action, actWalkBack);
    const int32_t back = Own().X;
    StepSandboxFrames(14);
    EXPECT_EQ(Own().X, back - 14 * 192);
    // Released long after the press: the walk ends in the stand.
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    // A short step back and release is a tap: the back dash.
    SetSandboxPad(0, BackBit(0));
    StepSandboxFrames(3);
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, thsBackDash);
}

TEST_F(ThessaFlows, CrouchReleasedOnItsLastFrame) {
    SetSandboxPad(0, padkDown);
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, actCrouchDown);
    while (Own().ActionFrame < 19) StepSandboxFrame();
    ASSERT_EQ(Own().Action, actCrouchDown);
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actCrouch);
    EXPECT_EQ(Own().Posture, psCrouch);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStandUp);
    StepSandboxFrames(9);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().Posture, psStand);
}

TEST_F(ThessaFlows, AfterTheLongLandingTheStandShowsItsSecondCell) {
    Own().Action = actLandLong;
    Own().ActionFrame = 0;
    StepSandboxFrames(17);
    EXPECT_EQ(Own().Action, actLandLong);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 18);
    StepSandboxFrame();
    EXPECT_EQ(Own().Cell, 6);
}

TEST_F(ThessaFlows, LongLandingAndBackDashKeepTheirOwnNumbers) {
    Own().Action = thsLongLanding;
    Own().ActionFrame = 0;
    for (int32_t f = 0; f < 17; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(Own().Action, thsLongLanding) << f;
    }
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);

    for (int32_t dash : {thsBackDash, actBackStep}) {
        StandStill(0);
        Own().Action = dash;
        const int32_t x = Own().X;
        int32_t frames = 0;
        while (Own().Action == dash && frames < 80) {
            StepSandboxFrame();
            ++frames;
        }
        // It lands before its 60 frames run out, into the landing.
        EXPECT_LT(frames, 60) << dash;
        EXPECT_EQ(Own().Action, actLand) << dash;
        EXPECT_LT(Own().X, x) << dash;
    }
}

TEST_F(ThessaFlows, AnObjectOfKindZeroEndsBeforeAnyHandler) {
    // An object of kind 0 ends before any handler runs.
    TFighterObject& o = Own().Objects[5];
    o.Live = 1;
    o.Kind = 0;
    o.Frame = 3;
    StepSandboxFrame();
    EXPECT_EQ(o.Live, 0);
    EXPECT_EQ(o.Frame, 3);
}

// Jumps until the landing: the highest point reached (smallest Y) and the JumpKind seen in the air.
struct TJumpRun {
    int32_t Apex = 1 << 30;
    int32_t AirKind = -1;
    int32_t Frames = 0;
};

TJumpRun JumpHoldingUpFor(int32_t upFrames) {
    TJumpRun run;
    SetSandboxPad(0, padkUp);
    for (; run.Frames < 120 && Own().Action != actLand; ++run.Frames) {
        if (run.Frames == upFrames) SetSandboxPad(0, 0);
        StepSandboxFrame();
        run.Apex = std::min(run.Apex, Own().Y);
        if (Own().Posture == psAir) run.AirKind = Own().JumpKind;
    }
    SetSandboxPad(0, 0);
    return run;
}

TEST_F(ThessaFlows, FullJumpShortHopAndLanding) {
    const int32_t floorY = Own().Y;
    const TJumpRun full = JumpHoldingUpFor(20);
    ASSERT_EQ(Own().Action, actLand);
    EXPECT_EQ(full.AirKind, 0);
    EXPECT_EQ(Own().JumpKind, 0);
    EXPECT_EQ(Own().Posture, psStand);
    StepSandboxFrames(4);
    EXPECT_EQ(Own().Action, actStand);

    StandStill(0);
    const TJumpRun hop = JumpHoldingUpFor(2);
    ASSERT_EQ(Own().Action, actLand);
    EXPECT_EQ(hop.AirKind, 1);
    EXPECT_LT(full.Apex, hop.Apex);
    EXPECT_LT(hop.Apex, floorY);
    EXPECT_LT(hop.Frames, full.Frames);
}

// A digest of both sides' state over a computer-played fight, and how many frames they spent outside
// the stand.
struct TFight {
    uint64_t Digest;
    int32_t Busy;
};

TFight PlayComputers(int32_t frames) {
    int32_t busy = 0;
    FighterRecords[0].IsComputer = 1;
    FighterRecords[1].IsComputer = 1;
    RandSeed = 25;
    uint64_t digest = 1469598103934665603ull;
    auto mix = [&digest](int64_t v) {
        digest ^= static_cast<uint64_t>(v);
        digest *= 1099511628211ull;
    };
    for (int32_t f = 0; f < frames; ++f) {
        StepSandboxFrame();
        for (const TFighterRecord& r : {std::cref(FighterRecords[0]), std::cref(FighterRecords[1])}) {
            EXPECT_GE(r.Action, 0);
            EXPECT_LE(r.Action, actLastAction);
            mix(r.Action);
            mix(r.ActionFrame);
            mix(r.X);
            mix(r.Y);
            mix(r.Life);
            if (r.Action != actStand) ++busy;
        }
    }
    return TFight{digest, busy};
}

TEST_F(ThessaFlows, ComputerPlayersReplayTheSameFight) {
    const TFight first = PlayComputers(900);
    EXPECT_GT(first.Busy, 300);
    plat::ResetAllState();
    ThessaSandbox::SetUp();
    const TFight second = PlayComputers(900);
    EXPECT_EQ(first.Digest, second.Digest);
}

}  // namespace

}  // namespace thessa_flows_test
