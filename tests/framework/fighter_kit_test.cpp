/*
 * Tests the test-fighter kit. LoadTestFighter works only while a ScopedTestFighter has put
 * SetupTestFighter into the setup table for kTestFighterId, and the guard puts the previous entry
 * back when it goes out of scope. Loading builds each fighting slot's record in a match-start
 * state: its position, facing, push references, common cells and handler tables. The stepping
 * tests drive StepFrame and check reaction playback, the corner push, the override cells, the
 * posture readers run on request, the frame-start resets, scripted landing and the guard-stun
 * answer. Spy wraps every handler so that any handler call seeing a NextAction other than -1 is
 * counted.
 */
#include "tests/support/fighter_kit.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/cpu_helpers.h"
#include "framework/effect_slots.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "framework/stand_reactions.h"
#include "platform/reset.h"
#include "record_snapshot.h"
#include "tools/testfighter/test_fighter.h"

namespace {

// Registered only so the guard has a different entry to restore.
void OtherSetup(int32_t) {}

TEST(FighterKitLoad, NeedsTheTestFighterInTheTable) {
    // With no guard the table has no setup for the test fighter, so loading fails and CpuThink
    // keeps DoNothing.
    EXPECT_FALSE(LoadTestFighter(0));
    EXPECT_EQ(FighterRecords[0].CpuThink, DoNothing) << "no setup ran";
    {
        ScopedTestFighter fighter;
        EXPECT_FALSE(LoadTestFighter(2)) << "only the two fighting slots";
        EXPECT_TRUE(LoadTestFighter(0));
    }
    EXPECT_EQ(FighterSetupAt(kTestFighterId), nullptr);
}

TEST(FighterKitLoad, GuardPutsThePreviousEntryBack) {
    RegisterFighterSetup(kTestFighterId, OtherSetup);
    {
        ScopedTestFighter fighter;
        EXPECT_EQ(FighterSetupAt(kTestFighterId), SetupTestFighter);
    }
    EXPECT_EQ(FighterSetupAt(kTestFighterId), OtherSetup);
}

TEST(FighterKitLoad, BothSlotsGetIndependentRecordsInAMatchStartState) {
    ScopedTestFighter fighter;
    // Slot 4 is marked in use to show that loading frees every effect slot.
    EffectSlots[4].State = 0;
    ASSERT_TRUE(LoadTestFighter(0));
    RecordSnapshot slot0;
    slot0.Take(0);
    ASSERT_TRUE(LoadTestFighter(1));
    EXPECT_TRUE(slot0.Unchanged()) << "loading slot 1 must not touch slot 0";
    EXPECT_EQ(EffectSlots[4].State, -1);

    struct Expect {
        int32_t x;
        uint8_t facingRight;
        int32_t direction;
    };
    // Slot 0 starts at 26000 facing right and slot 1 at 38000 facing left, which puts them 12000
    // apart.
    const Expect expect[2] = {{26000, 1, 1}, {38000, 0, -1}};
    for (int32_t slot : {0, 1}) {
        const TFighterRecord& r = FighterRecords[slot];
        EXPECT_EQ(r.CharacterId, kTestFighterId);
        EXPECT_EQ(r.X, expect[slot].x);
        EXPECT_EQ(r.FacingRight, expect[slot].facingRight);
        EXPECT_EQ(r.Direction, expect[slot].direction);
        EXPECT_EQ(r.Action, actStand);
        EXPECT_EQ(r.ActionFrame, 0);
        EXPECT_EQ(r.Posture, psStand);
        // The feet rest on the floor at 20400, minus 100 per unit of the stand override cell's
        // foot height.
        EXPECT_EQ(r.Y, 20400 - 100 * TestFighterFootHeight(TestFighterOverrideCell(actStand)));
        // Both push references point into the fighter's own record until a corner push redirects
        // them.
        EXPECT_EQ(r.PushVelocityRef, &r.VelocityX) << slot;
        EXPECT_EQ(r.PushStrengthRef, &r.PushStrength) << slot;
        EXPECT_EQ(r.CommonCells.Entries[0], 100);
        EXPECT_EQ(r.CommonCells.Entries[85], 185);
        // Action 500 has no entry of its own and is mapped to the light standing reaction, while
        // actStand keeps its own handler.
        EXPECT_EQ(r.ActionHandlers[500], DoHitStandLight);
        EXPECT_EQ(r.ActionHandlers[actHitStandLight], DoHitStandLight);
        EXPECT_NE(r.ActionHandlers[actStand], DoHitStandLight);
        EXPECT_EQ(r.ActionHandlers[actOwnBase], DoReturnToStand);
        EXPECT_EQ(r.ObjectKindHandlers[0], DoFreeObject);
    }
    // The controller routines count into their own record.
    FighterRecords[0].CpuThink(0);
    EXPECT_EQ(FighterRecords[0].WorkVars[kTestCpuThinkCalls], 1);
    EXPECT_EQ(FighterRecords[1].WorkVars[kTestCpuThinkCalls], 0);
}

TEST(FighterKitLoad, CpuThinkRunsFromTheRandomActionWithoutDrawing) {
    ScopedTestFighter fighter;
    ASSERT_TRUE(LoadTestFighter(0));
    ASSERT_TRUE(LoadTestFighter(1));
    // The seed is checked afterwards to show that CpuRandomAction drew no random number.
    RandSeed = 77;
    CpuRandomAction(1);  // 12000 apart: the fighter's own routine
    EXPECT_EQ(FighterRecords[1].WorkVars[kTestCpuThinkCalls], 1);
    EXPECT_EQ(RandSeed, 77u);
}

// Every handler call of both slots goes through the spy, which notes what NextAction the handler saw.
TActionHandler Originals[2][actCount];
// Counts the handler calls that saw NextAction other than -1.
int32_t WrongNextActionSeen;
void Spy(int32_t slot) {
    if (FighterRecords[slot].NextAction != -1) ++WrongNextActionSeen;
    // Forwards to the saved handler for the current action, so Action must stay below actCount.
    Originals[slot][FighterRecords[slot].Action](slot);
}
void SpyOnEveryHandler() {
    WrongNextActionSeen = 0;
    for (int32_t slot : {0, 1}) {
        for (int32_t a = 0; a < actCount; ++a) {
            // The originals are saved before being replaced, so that Spy can forward to them.
            Originals[slot][a] = FighterRecords[slot].ActionHandlers[a];
            FighterRecords[slot].ActionHandlers[a] = Spy;
        }
    }
}

class FighterKitStep : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadTestFighter(0));
        ASSERT_TRUE(LoadTestFighter(1));
    }
    // Constructed before SetUp runs, so the test fighter is registered when SetUp loads both
    // slots.
    ScopedTestFighter fighter_;
};

// A stray common number plays the light standing reaction: 180 on the first frame, entries 0, 1, 0 of
// CommonCells over frames 0-15, standing again after frame 15 with its stand handler starting at 0.
TEST_F(FighterKitStep, StrayActionPlaysOutAsTheLightReaction) {
    // Installed after SetUp so the handlers saved are the kit's own.
    SpyOnEveryHandler();
    TFighterRecord& d = FighterRecords[1];
    d.HitArmor = 1;
    FighterRecords[0].HitArmor = 1;
    EnterReaction(1, 500, 3);
    for (int32_t frame = 0; frame < 16; ++frame) {
        StepFrame();
        // Frames 4 through 11 show entry 1, and every other frame shows entry 0.
        const int32_t entry = (frame >= 4 && frame <= 11) ? 1 : 0;
        EXPECT_EQ(d.Cell, kTestCommonCellBase + entry) << frame;
        if (frame == 0) {
            EXPECT_EQ(d.Action, actHitStandLight);
            EXPECT_EQ(d.HitArmor, 0) << "the action changed";
            EXPECT_EQ(FighterRecords[0].HitArmor, 1) << "still standing";
            EXPECT_EQ(d.VelocityX, 360) << "pushed away from the attacker on its left";
            EXPECT_EQ(FighterRecords[0].VelocityX, 0) << "mid-stage: no corner push";
            EXPECT_EQ(d.Y, 20400 - 100 * TestFighterFootHeight(kTestCommonCellBase));
        }
        // On the sixteenth step the reaction hands back to standing, so the action and frame are
        // checked only up to frame 14.
        if (frame < 15) {
            EXPECT_EQ(d.Action, actHitStandLight) << frame;
            EXPECT_EQ(d.ActionFrame, frame + 1) << frame;
        }
    }
    EXPECT_EQ(d.Action, actStand);
    EXPECT_EQ(d.ActionFrame, 0);
    StepFrame();
    EXPECT_EQ(d.Cell, TestFighterOverrideCell(actStand));
    EXPECT_EQ(d.ActionFrame, 1) << "the stand handler started from 0";
    EXPECT_EQ(WrongNextActionSeen, 0);
    EXPECT_EQ(FighterRecords[0].Cell, TestFighterOverrideCell(actStand));
}

TEST_F(FighterKitStep, CornerPushDrivesTheAttackerThroughTheKit) {
    TFighterRecord& attacker = FighterRecords[0];
    TFighterRecord& d = FighterRecords[1];
    // The defender stands 1751 to the right of the attacker, close enough for the corner push,
    // which splits the push as 240 and -240.
    d.X = 61751;
    attacker.X = 60000;
    EnterReaction(1, actHitStandLight, 2);
    StepFrame();
    EXPECT_EQ(d.VelocityX, 240);
    EXPECT_EQ(attacker.VelocityX, -240);
    // After the push the defender's strength comes from ReceivedPushStrength, and its velocity
    // reference drives the attacker's VelocityX.
    EXPECT_EQ(d.PushStrengthRef, &d.ReceivedPushStrength);
    EXPECT_EQ(d.PushVelocityRef, &attacker.VelocityX);
}

TEST_F(FighterKitStep, EveryOverrideShowsItsOwnCellAndTheReturningOnesStandAgain) {
    // Each of these 22 overrides must show a cell of its own on its first frame, which the set
    // size checks.
    const int32_t overrides[] = {1,  10, 20, 30, 31,  32,  40,  41,  42,  50,  60,
                                 70, 71, 80, 81, 450, 480, 490, 580, 590, 600, 700};
    const std::set<int32_t> returning = {450, 580, 590, 700};
    std::set<int32_t> cells;
    for (int32_t a : overrides) {
        TFighterRecord& r = FighterRecords[0];
        r.Action = a;
        r.ActionFrame = 0;
        for (int32_t frame = 0; frame < 8; ++frame) {
            StepFrame();
            if (frame == 0) {
                EXPECT_EQ(r.Cell, TestFighterOverrideCell(a)) << a;
                cells.insert(r.Cell);
            }
            // The returning overrides are back to standing from step kTestReturnFrames - 1, and
            // the rest keep their action for all 8 steps.
            const bool back = returning.count(a) != 0 && frame >= kTestReturnFrames - 1;
            if (back) {
                EXPECT_EQ(r.Action, actStand) << a << " frame " << frame;
                break;
            }
            EXPECT_EQ(r.Action, a) << a << " frame " << frame;
        }
    }
    EXPECT_EQ(cells.size(), std::size(overrides));
    EXPECT_EQ(cells.count(TestFighterOverrideCell(1)), 1u);
    // Action 500 has no override cell, so the lookup gives -1.
    EXPECT_EQ(TestFighterOverrideCell(500), -1);
}

TEST_F(FighterKitStep, ReadersRunOnlyOnRequestAndByPosture) {
    // With no request, no reader runs on either slot.
    StepFrame();
    for (int32_t slot : {0, 1}) {
        EXPECT_EQ(FighterRecords[slot].WorkVars[kTestGroundReaderCalls], 0);
    }
    FighterRecords[1].Posture = psCrouch;
    TStepRequest request;
    request.RunReaders = true;
    StepFrame(request);
    FighterRecords[0].Posture = psAirLocked;
    // Slot 0 is read on the ground once and in the air once, while slot 1 crouches on both
    // requested steps.
    StepFrame(request);
    EXPECT_EQ(FighterRecords[0].WorkVars[kTestGroundReaderCalls], 1);
    EXPECT_EQ(FighterRecords[0].WorkVars[kTestAirReaderCalls], 1);
    EXPECT_EQ(FighterRecords[1].WorkVars[kTestCrouchReaderCalls], 2);
    EXPECT_EQ(FighterRecords[1].WorkVars[kTestGroundReaderCalls], 0);
}

TEST_F(FighterKitStep, StepStartsFromTheFramesStartValues) {
    TFighterRecord& r = FighterRecords[0];
    r.StepX = 40;
    r.CancelMode = cmHit;
    r.NextAction = 33;  // left by the previous frame's handlers: already applied
    r.Action = 1300;
    r.ActionFrame = 2;
    // StepX and CancelMode are cleared at the frame start, PrevAction keeps 1300, and the default
    // own handler returns the fighter to standing.
    StepFrame();
    EXPECT_EQ(r.StepX, 0);
    EXPECT_EQ(r.CancelMode, cmNone);
    EXPECT_EQ(r.PrevAction, 1300);
    EXPECT_EQ(r.Action, actStand) << "the default own handler returns to standing";
    EXPECT_EQ(r.ActionFrame, 0);
}

TEST_F(FighterKitStep, ScriptedLandingStandsTheFighterOnTheFloor) {
    TFighterRecord& r = FighterRecords[0];
    r.Action = actAirNeutral;
    r.ActionFrame = 5;
    r.Posture = psAir;
    r.VelocityY = -300;
    r.Y = 9000;
    r.AttackOff = 0;
    TStepRequest request;
    // Only slot 0 is scripted to land this step.
    request.Land[0] = true;
    StepFrame(request);
    EXPECT_EQ(r.Action, actStand);
    EXPECT_EQ(r.ActionFrame, 0);
    EXPECT_EQ(r.Posture, psStand);
    EXPECT_EQ(r.VelocityY, 0);
    EXPECT_EQ(r.AttackOff, 1);
    // The feet are placed using the foot height of the air-neutral override cell, not the stand
    // cell.
    EXPECT_EQ(r.Y, 20400 - 100 * TestFighterFootHeight(TestFighterOverrideCell(actAirNeutral)));
    EXPECT_EQ(FighterRecords[1].Posture, psStand) << "only the requested side lands";
}

// Stands in for a guard-stun handler: only counts its frames.
void GuardStunStub(int32_t slot) { FighterRecords[slot].ActionFrame += 1; }

// The guard-stun response is asked for after the handler, on frame 1 only, and leaves through NextAction.
TEST_F(FighterKitStep, GuardStunAnswersOnFrameOne) {
    struct Case {
        int32_t startFrame;
        bool answered;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        // Reloads both records so that each case starts fresh.
        SetUp();
        TFighterRecord& r = FighterRecords[0];
        r.ActionHandlers[actGuardStandMedium] = GuardStunStub;
        r.Action = actGuardStandMedium;
        r.ActionFrame = c.startFrame;
        // Ten guard-stun points with LK held; an answered case moves to action 144 and spends the
        // points.
        r.GuardStunPoints = 10;
        r.HoldLK = 1;
        // The stub turns start frame 0 into frame 1 and start frame 1 into frame 2, so only the
        // first case is answered.
        StepFrame();
        EXPECT_EQ(r.Action, c.answered ? 144 : actGuardStandMedium) << c.startFrame;
        EXPECT_EQ(r.GuardStunPoints, c.answered ? 0 : 10) << c.startFrame;
    }
}

}  // namespace
