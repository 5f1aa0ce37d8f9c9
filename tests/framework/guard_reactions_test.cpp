// The common guard reactions (stuns, forced guards, poses and releases) played through the frame-stepping
// kit on the test fighter (CommonCells entry n shows as cell 100 + n).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/forced_guards.h"
#include "framework/guard_releases.h"
#include "framework/guard_stun.h"
#include "framework/guard_stuns.h"
#include "framework/record.h"
#include "platform/reset.h"
#include "tests/framework/reaction_sides.h"
#include "tests/support/cell_runs.h"
#include "tests/support/fighter_kit.h"
#include "tools/testfighter/test_fighter.h"

namespace {

// The attacker's stand handler copies this work variable into its AttackOff each frame.
constexpr int32_t kAttackOffVar = 20;

void AttackerHoldsAttackOff(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.AttackOff = static_cast<uint8_t>(r.WorkVars[kAttackOffVar]);
}

bool WindowOpen(const TFighterRecord& r) {
    return r.CancelOnNone[cgJumpDash] == 1 && r.CancelOnNone[cgSpecial] == 1;
}

bool AnyCancelOpen(const TFighterRecord& r) {
    for (int32_t g = 0; g < cgCount; ++g) {
        if (r.CancelOnNone[g] | r.CancelOnGuard[g] | r.CancelOnHit[g]) return true;
    }
    return false;
}

// Both sides loaded; the attacker (slot 0) stands at 26000 facing right, the defender at 38000 facing it
// with a full guard gauge. The attacker's attack is on unless a test switches it off.
class GuardReactions : public ::testing::Test {
protected:
    // Also called between the cases of a table: every case starts from a fresh program state.
    void SetUp() override {
        plat::ResetAllState();
        RegisterFighterSetup(kTestFighterId, SetupTestFighter);
        ASSERT_TRUE(LoadTestFighter(kAttacker));
        ASSERT_TRUE(LoadTestFighter(kDefender));
        Attacker().ActionHandlers[actStand] = AttackerHoldsAttackOff;
        Attacker().WorkVars[kAttackOffVar] = 0;
        Defender().GuardGauge = 100000;
    }
    ScopedTestFighter fighter_;
};

enum class TEnd { Stand, Crouch, AirBack };

struct TStunRow {
    int32_t Action;
    int32_t Runs;  // the number it keeps running as
    int32_t Push;
    int32_t Points;
    int32_t Launch;  // air stuns
    TEnd End;
    std::vector<TRun> Cells;
};

const std::vector<TStunRow>& StunRows() {
    static const std::vector<TStunRow> rows = {
        {90, 90, 120, 2, 0, TEnd::Stand, {{48, 8}, {49, 6}}},
        {91, 91, 120, 2, 0, TEnd::Stand, {{51, 8}, {52, 6}}},
        {92, 92, 64, 2, 0, TEnd::Stand, {{48, 2}, {49, 1}}},
        {93, 93, 64, 2, 0, TEnd::Stand, {{51, 2}, {52, 1}}},
        {100, 100, 204, 3, 0, TEnd::Stand, {{48, 10}, {49, 8}}},
        {101, 101, 204, 3, 0, TEnd::Stand, {{51, 10}, {52, 8}}},
        {110, 110, 288, 4, 0, TEnd::Stand, {{48, 16}, {49, 6}}},
        {111, 111, 288, 4, 0, TEnd::Stand, {{51, 16}, {52, 6}}},
        {120, 120, 108, 2, 0, TEnd::Crouch, {{54, 8}, {55, 6}}},
        {121, 121, 48, 2, 0, TEnd::Crouch, {{54, 2}, {55, 1}}},
        {130, 130, 163, 3, 0, TEnd::Crouch, {{54, 10}, {55, 8}}},
        {140, 140, 230, 4, 0, TEnd::Crouch, {{54, 16}, {55, 6}}},
        {150, 150, 144, 1, 96, TEnd::AirBack, {{57, 8}, {58, 6}}},
        // The brief air stun turns into the light one on its first call and runs that one's course.
        {151, 150, 96, 1, 72, TEnd::AirBack, {{57, 8}, {58, 6}}},
        {160, 160, 245, 2, 128, TEnd::AirBack, {{57, 10}, {58, 8}}},
        {170, 170, 346, 3, 160, TEnd::AirBack, {{57, 16}, {58, 6}}},
    };
    return rows;
}

// Every stun frame by frame: pictures, posture and guard state, the one push, turn request and points of
// frame 0, throw protection, and the end of each family.
TEST_F(GuardReactions, EveryStunPlaysItsCourse) {
    for (const TStunRow& row : StunRows()) {
        SetUp();
        const int32_t frames = Length(row.Cells);
        const bool air = row.End == TEnd::AirBack;
        const uint8_t posture = row.End == TEnd::Stand ? psStand : row.End == TEnd::Crouch ? psCrouch : psAir;
        const uint8_t guard = row.End == TEnd::Stand ? gsStand : row.End == TEnd::Crouch ? gsCrouch : gsAir;
        Defender().HoldDown = row.End == TEnd::Crouch ? 9 : 0;
        Defender().GuardStunPoints = 5;
        EnterReaction(kDefender, row.Action, 3);
        for (int32_t frame = 0; frame < frames; ++frame) {
            Defender().VelocityX = 11;
            StepFrame();
            const bool last = frame == frames - 1;
            const auto at = [&] { return testing::Message() << row.Action << " frame " << frame; };
            EXPECT_EQ(Defender().Cell, CellOf(EntryAt(row.Cells, frame))) << at();
            EXPECT_EQ(Defender().VelocityX, frame == 0 ? 3 * row.Push : 11) << at();
            EXPECT_EQ(Defender().TurnRequest, frame == 0 ? 1 : 0) << at();
            EXPECT_EQ(Defender().GuardStunPoints, 5 + row.Points) << at();
            EXPECT_EQ(Defender().ThrowProtection, 7) << at();
            EXPECT_EQ(Defender().AttackOff, 1) << at();
            EXPECT_FALSE(AnyCancelOpen(Defender())) << at();
            if (air) {
                EXPECT_EQ(Defender().Posture, frame == 0 ? psAirLocked : psAir) << at();
                EXPECT_EQ(Defender().LandingAction, actStand) << at();
                if (frame == 0) {
                    EXPECT_EQ(Defender().VelocityY, row.Launch) << at();
                }
            } else {
                EXPECT_EQ(Defender().Posture, posture) << at();
            }
            if (!last || air) {
                EXPECT_EQ(Defender().GuardState, guard) << at();
            }
            if (!last) {
                EXPECT_EQ(Defender().Action, row.Runs) << at();
                EXPECT_EQ(Defender().ActionFrame, frame + 1) << at();
            }
        }
        switch (row.End) {
            case TEnd::Stand:
                EXPECT_EQ(Defender().Action, actStand) << row.Action;
                EXPECT_EQ(Defender().ActionFrame, 0) << row.Action;
                break;
            case TEnd::Crouch:
                EXPECT_EQ(Defender().Action, actCrouch) << row.Action;
                EXPECT_EQ(Defender().ActionFrame, 0) << row.Action;
                break;
            case TEnd::AirBack:
                EXPECT_EQ(Defender().Action, actAirBack) << row.Action;
                EXPECT_EQ(Defender().ActionFrame, frames) << row.Action << ": the counter runs on";
                break;
        }
    }
}

// A grounded stun pushes with the Direction the fighter already has, even with the attacker behind it,
// and stands it on the floor; the corner push uses E = P, halved against an airborne attacker.
TEST_F(GuardReactions, StunsKeepTheirFacingAndDriveTheAttackerFromTheCorner) {
    struct Case {
        int32_t action;
        int32_t defenderX;
        uint8_t attackerPosture;
        int32_t attackerVelocity;  // 77: not pushed
    };
    const Case cases[] = {
        {90, 2250, psStand, 77},       {90, 2249, psStand, 360},  {100, 2249, psAir, 306},
        {111, 2249, psAirLocked, 432}, {130, 2249, psStand, 489}, {140, 2250, psStand, 77},
        {150, 2249, psStand, 432},     {170, 2249, psAir, 519},   {121, 2249, psStand, 144},
    };
    for (const Case& c : cases) {
        SetUp();
        Defender().X = c.defenderX;
        Defender().Direction = 1;
        Defender().FacingRight = 1;
        Defender().HoldDown = c.action >= 120 && c.action < 150 ? 1 : 0;
        Defender().Y = 123;
        Attacker().X = c.defenderX + 5000;
        Attacker().Direction = -1;
        Attacker().Posture = c.attackerPosture;
        Attacker().VelocityX = 77;
        EnterReaction(kDefender, c.action, 3);
        StepFrame();
        EXPECT_EQ(Attacker().VelocityX, c.attackerVelocity) << c.action << " at " << c.defenderX;
        EXPECT_LT(Defender().VelocityX, 0) << c.action;
        if (c.action < 150) {
            EXPECT_EQ(Defender().Y, 20400 - 100 * TestFighterFootHeight(Defender().Cell)) << c.action;
        } else {
            EXPECT_EQ(Defender().Y, 123) << c.action;
        }
    }
    // Attacker behind: no turn, so the push goes toward it.
    SetUp();
    Defender().Direction = 1;
    Defender().FacingRight = 1;
    EnterReaction(kDefender, actGuardStandHeavy, 2);
    StepFrame();
    EXPECT_EQ(Defender().Direction, 1);
    EXPECT_EQ(Defender().VelocityX, -576);
}

// A low guard gauge tints the fighter on frame 0 and opens jump, dash and specials on the last two
// frames of the longer stuns; the forced guards follow their own rules.
TEST_F(GuardReactions, LowGuardGaugeTintsAndOpensTheLateWindow) {
    struct Case {
        int32_t action;
        int32_t gauge;
        bool tint;
        int32_t red, green, blue;
        int32_t windowFrom, windowTo;  // -1: never
        int32_t frames;
    };
    const Case cases[] = {
        {90, 25001, false, 0, 0, 0, -1, -1, 14},
        {90, 25000, true, 206, 86, -242, 12, 13, 14},
        {90, 0, true, 256, 107, -325, 12, 13, 14},
        {111, 24000, true, 208, 87, -245, 20, 21, 22},
        {120, 25000, true, 206, 86, -242, 12, 13, 14},
        {160, 10000, true, 236, 99, -292, 16, 17, 18},
        {92, 0, true, 256, 107, -325, -1, -1, 3},
        {93, 0, true, 256, 107, -325, -1, -1, 3},
        {121, 0, true, 256, 107, -325, -1, -1, 3},
        {kForcedGuardStandAction, 25000, false, 0, 0, 0, 20, 31, 32},
        {kForcedGuardStandAction, 25001, false, 0, 0, 0, -1, -1, 32},
        {kForcedGuardAirAction, 0, true, 256, 107, -325, -1, -1, 32},
        {kForcedGuardAirAction, 25001, false, 0, 0, 0, -1, -1, 32},
    };
    for (const Case& c : cases) {
        SetUp();
        Defender().GuardGauge = c.gauge;
        Defender().HoldDown = c.action >= 120 && c.action < 150 ? 1 : 0;
        Defender().PaletteFlashCycle = 9;
        EnterReaction(kDefender, c.action, 1);
        for (int32_t frame = 0; frame < c.frames; ++frame) {
            StepFrame();
            if (frame == 0) {
                EXPECT_EQ(Defender().PaletteFlashFrames, c.tint ? 12 : 0) << c.action << " gauge " << c.gauge;
                if (c.tint) {
                    EXPECT_EQ(Defender().PaletteFlashRed, c.red) << c.action << " gauge " << c.gauge;
                    EXPECT_EQ(Defender().PaletteFlashGreen, c.green) << c.action << " gauge " << c.gauge;
                    EXPECT_EQ(Defender().PaletteFlashBlue, c.blue) << c.action << " gauge " << c.gauge;
                }
                EXPECT_EQ(Defender().PaletteFlashCycle, 9) << c.action;
            }
            const bool open = frame >= c.windowFrom && frame <= c.windowTo;
            EXPECT_EQ(WindowOpen(Defender()), open) << c.action << " gauge " << c.gauge << " frame " << frame;
            if (open) {
                EXPECT_EQ(Defender().CancelOnNone[cgMove] | Defender().CancelOnNone[cgSpecial + 1] |
                              Defender().CancelOnGuard[cgSpecial] | Defender().CancelOnHit[cgJumpDash],
                          0)
                    << c.action;
            }
        }
    }
}

// The option that opens specials out of a guard stun is off in play; switched on, the stuns and forced
// guards call it on frame 0 only.
TEST_F(GuardReactions, GuardStunCancelsAreAppliedOnFrameZeroOnly) {
    for (int32_t action : {90, 120, 150, 151, kForcedGuardStandAction, kForcedGuardAirAction}) {
        SetUp();
        GuardStunCancelEnabled = 1;
        EnterReaction(kDefender, action, 1);
        StepFrame();
        EXPECT_EQ(Defender().CancelOnNone[cgSpecial], 1) << action;
        EXPECT_EQ(Defender().CancelOnNone[cgMaxSuper], 1) << action;
        StepFrame();
        EXPECT_FALSE(AnyCancelOpen(Defender())) << action;
        GuardStunCancelEnabled = 0;
    }
    SetUp();
    EnterReaction(kDefender, 90, 1);
    StepFrame();
    EXPECT_FALSE(AnyCancelOpen(Defender())) << "off by default";
}

// Down pressed on frame 10 of 90: that call already switches to 120, the crouching picture shows from
// frame 11, and at the count the side goes to the crouch. Releasing down does the reverse.
TEST_F(GuardReactions, DownSwapsToTheTwinAtTheSameFrame) {
    EnterReaction(kDefender, actGuardStandLight, 1);
    StepFrames(10);
    Defender().HoldDown = 1;
    StepFrame();
    EXPECT_EQ(Defender().Action, actGuardCrouchLight);
    EXPECT_EQ(Defender().ActionFrame, 11);
    EXPECT_EQ(Defender().Cell, CellOf(49)) << "frame 10 still ran the standing stun";
    StepFrame();
    EXPECT_EQ(Defender().Cell, CellOf(55));
    EXPECT_EQ(Defender().Posture, psCrouch);
    EXPECT_EQ(Defender().GuardState, gsCrouch);
    StepFrames(2);
    EXPECT_EQ(Defender().Action, actCrouch) << "ended by the crouching twin";

    struct Case {
        int32_t from;
        int32_t holdDown;
        int32_t to;
        int32_t end;
    };
    for (const Case c : {Case{120, 0, 90, actStand}, Case{130, 0, 100, actStand}, Case{140, 0, 110, actStand},
                         Case{101, 3, 130, actCrouch}, Case{111, 1, 140, actCrouch},
                         Case{93, 1, 121, actCrouch}, Case{121, 0, 92, actStand}}) {
        SetUp();
        Defender().HoldDown = c.holdDown == 0 ? 1 : 0;
        EnterReaction(kDefender, c.from, 1);
        StepFrame();
        EXPECT_EQ(Defender().Action, c.from) << c.from;
        Defender().HoldDown = c.holdDown;
        StepFrame();
        EXPECT_EQ(Defender().Action, c.to) << c.from;
        EXPECT_EQ(Defender().ActionFrame, 2) << c.from;
        StepFrames(40);
        EXPECT_NE(Defender().Action, c.from) << c.from;
    }
    // Negative hold counts as released for neither rule.
    SetUp();
    Defender().HoldDown = -1;
    EnterReaction(kDefender, 130, 1);
    StepFrame();
    EXPECT_EQ(Defender().Action, 130);
}

// An air stun that lands before its count starts actStand.
TEST_F(GuardReactions, AirStunLandingStands) {
    EnterReaction(kDefender, actGuardAirMedium, 1);
    StepFrames(5);
    TStepRequest land;
    land.Land[kDefender] = true;
    StepFrame(land);
    EXPECT_EQ(Defender().Action, actStand);
    EXPECT_EQ(Defender().ActionFrame, 0);
}

// 171 holds the side in guard for 32 frames with the crouching guard picture throughout, crouching while
// down is held; it neither pushes nor counts points.
TEST_F(GuardReactions, ForcedGuardStandHoldsThirtyTwoFrames) {
    Defender().GuardStunPoints = 4;
    Defender().Y = 50;
    EnterReaction(kDefender, kForcedGuardStandAction, 3);
    for (int32_t frame = 0; frame < 32; ++frame) {
        Defender().HoldDown = frame >= 10 && frame < 20 ? 2 : 0;
        Defender().VelocityX = 11;
        StepFrame();
        const bool down = frame >= 10 && frame < 20;
        EXPECT_EQ(Defender().Cell, CellOf(54)) << frame;
        EXPECT_EQ(Defender().Posture, down ? psCrouch : psStand) << frame;
        EXPECT_EQ(Defender().GuardState, down ? gsCrouch : gsStand) << frame;
        EXPECT_EQ(Defender().TurnRequest, frame == 0 ? 1 : 0) << frame;
        EXPECT_EQ(Defender().VelocityX, 11) << frame;
        EXPECT_EQ(Defender().ThrowProtection, 7) << frame;
        if (frame == 0) {
            EXPECT_EQ(Defender().Y, 20400 - 100 * TestFighterFootHeight(CellOf(54)));
        }
        if (frame < 31) {
            EXPECT_EQ(Defender().Action, kForcedGuardStandAction) << frame;
        }
    }
    EXPECT_EQ(Defender().Action, actStand);
    EXPECT_EQ(Defender().GuardStunPoints, 4);
}

// 172 turns toward the attacker, drifts back and down, counts 3 points, drives only a cornered attacker
// back (E 80) and lands into the heavy crouching guard stun; in the air for 32 frames it turns to 60.
TEST_F(GuardReactions, ForcedGuardAirDriftsDownAndLandsGuarding) {
    struct Case {
        int32_t defenderX;
        int32_t attackerX;
        uint8_t attackerPosture;
        int32_t direction;
        int32_t attackerVelocity;
    };
    for (const Case c : {Case{30000, 20000, psStand, -1, 77}, Case{30000, 40000, psStand, 1, 77},
                         Case{61751, 60000, psStand, -1, -240}, Case{61751, 60000, psAir, -1, -120},
                         Case{2249, 4000, psStand, 1, 240}}) {
        SetUp();
        Defender().X = c.defenderX;
        Defender().FacingRight = c.direction == 1 ? 0 : 1;  // facing away: the turn must happen
        Defender().Direction = -c.direction;
        Defender().GuardStunPoints = 1;
        Attacker().X = c.attackerX;
        Attacker().Direction = c.direction == 1 ? -1 : 1;
        Attacker().Posture = c.attackerPosture;
        Attacker().VelocityX = 77;
        Defender().VelocityX = 11;
        EnterReaction(kDefender, kForcedGuardAirAction, 3);
        StepFrame();
        EXPECT_EQ(Defender().Direction, c.direction) << c.defenderX;
        EXPECT_EQ(Defender().FacingRight, c.direction == 1 ? 1 : 0) << c.defenderX;
        EXPECT_EQ(Defender().Posture, psAirLocked);
        EXPECT_EQ(Defender().VelocityY, -150);
        EXPECT_EQ(Defender().ImpulseX, -100);
        EXPECT_EQ(Defender().VelocityX, 11) << "no push of its own";
        EXPECT_EQ(Defender().GuardStunPoints, 4);
        EXPECT_EQ(Defender().TurnRequest, 1);
        EXPECT_EQ(Defender().GuardState, gsAir);
        EXPECT_EQ(Defender().Cell, CellOf(57));
        EXPECT_EQ(Attacker().VelocityX, c.attackerVelocity) << c.defenderX;
    }
    SetUp();
    EnterReaction(kDefender, kForcedGuardAirAction, 1);
    StepFrames(8);
    EXPECT_EQ(Defender().LandingAction, actGuardCrouchHeavy);
    TStepRequest land;
    land.Land[kDefender] = true;
    StepFrame(land);
    EXPECT_EQ(Defender().Action, actGuardCrouchHeavy);

    SetUp();
    EnterReaction(kDefender, kForcedGuardAirAction, 1);
    StepFrames(31);
    EXPECT_EQ(Defender().Action, kForcedGuardAirAction);
    StepFrame();
    EXPECT_EQ(Defender().Action, actAirNeutral);
}

// The pose exits, in order; "= 1" tests are exact. The cell is the pose's own even on the call that
// leaves it, and neither the counter nor the throw protection is touched.
TEST_F(GuardReactions, PosesFollowBackDownAndTheAttackersBoxes) {
    struct Case {
        int32_t pose;
        int32_t holdBack, holdDown;
        int32_t attackOff;
        int32_t next;
    };
    const Case cases[] = {
        {175, 5, 0, 0, 175}, {175, 0, 0, 0, 1},   {175, 5, 0, 1, 1},   {175, 1, 1, 0, 176},
        {175, 1, 1, 1, 1},   {175, 2, 1, 0, 175}, {175, 1, 2, 0, 175}, {176, 5, 5, 0, 176},
        {176, 5, 0, 0, 176}, {176, 1, 0, 0, 175}, {176, 1, 3, 0, 176}, {176, 0, 3, 0, 20},
        {176, 1, 0, 1, 20},  {178, 4, 0, 0, 178}, {178, 0, 0, 0, 70},  {178, 6, 0, 1, 70},
    };
    for (const Case& c : cases) {
        SetUp();
        Attacker().WorkVars[kAttackOffVar] = c.attackOff;
        Defender().HoldBack = c.holdBack;
        Defender().HoldDown = c.holdDown;
        Defender().Action = c.pose;
        Defender().ActionFrame = 17;
        Defender().ThrowProtection = 3;
        StepFrame();
        const auto what = [&] {
            return testing::Message()
                   << c.pose << " back " << c.holdBack << " down " << c.holdDown << " off " << c.attackOff;
        };
        EXPECT_EQ(Defender().Action, c.next) << what();
        EXPECT_EQ(Defender().ActionFrame, 17) << what();
        EXPECT_EQ(Defender().ThrowProtection, 3) << what();
        const int32_t entry = c.pose == 175 ? 47 : c.pose == 176 ? 53 : 56;
        EXPECT_EQ(Defender().Cell, CellOf(entry)) << what();
        const uint8_t posture = c.pose == 175 ? psStand : c.pose == 176 ? psCrouch : psAir;
        EXPECT_EQ(Defender().Posture, posture) << what();
        EXPECT_EQ(Defender().GuardState, c.pose == 175   ? gsStand
                                         : c.pose == 176 ? gsCrouch
                                                         : gsAir)
            << what();
        EXPECT_EQ(Defender().CancelOnNone[cgMove], 0) << what();
        for (int32_t g = cgNormal; g < cgCount; ++g) EXPECT_EQ(Defender().CancelOnNone[g], 1) << what();
        for (int32_t g = 0; g < cgCount; ++g) {
            EXPECT_EQ(Defender().CancelOnGuard[g] | Defender().CancelOnHit[g], 0) << what();
        }
        EXPECT_EQ(Defender().AttackOff, 1) << what();
        if (c.pose == 178) {
            EXPECT_EQ(Defender().LandingAction, actStand);
        }
    }
}

// Held in the standing pose while the attack is on; back to standing on the call in which the attacker
// switches its boxes off.
TEST_F(GuardReactions, StandingPoseEndsWhenTheAttackEnds) {
    Defender().HoldBack = 9;
    Defender().Action = 175;
    StepFrames(3);
    EXPECT_EQ(Defender().Action, 175);
    Attacker().WorkVars[kAttackOffVar] = 1;
    StepFrame();
    EXPECT_EQ(Defender().Action, actStand);
}

struct TReleaseRow {
    int32_t Action;
    int32_t Frames;
    int32_t ThrowProtection;
    uint8_t Guard;
    std::vector<int32_t> GuardedFrames;  // all frames of the release when empty
    int32_t Then;
    bool Air;
};

// Each release, frame by frame: the throw protection of frame 0 only, guard state on the guarded frames
// only, its pictures, Action and Posture never written, and where it leaves for at the count.
TEST_F(GuardReactions, ReleasesGuardOnlyOnTheirGuardedFrames) {
    const TReleaseRow rows[] = {
        {141, 14, 2, gsStand, {0, 10, 11, 12, 13}, 1, false},
        {142, 15, 2, gsCrouch, {0, 10, 11, 12, 13, 14}, 20, false},
        {143, 16, 2, gsAir, {0}, 70, true},
        {144, 15, 2, gsStand, {0, 11, 12, 13, 14}, 1, false},
        {145, 16, 2, gsCrouch, {0, 11, 12, 13, 14, 15}, 20, false},
        {146, 17, 2, gsAir, {0}, 70, true},
        {147, 16, 3, gsStand, {0, 1, 2, 12, 13, 14, 15}, 1, false},
        {148, 17, 3, gsCrouch, {0, 1, 2, 12, 13, 14, 15, 16}, 20, false},
        {149, 18, 4, gsAir, {}, 70, true},
    };
    for (const TReleaseRow& row : rows) {
        SetUp();
        Defender().Posture = psCrouch;
        EnterReaction(kDefender, row.Action, 1);
        for (int32_t frame = 0; frame < row.Frames; ++frame) {
            Defender().ThrowProtection = 99;
            Defender().Posture = psCrouch;
            StepFrame();
            const auto at = [&] { return testing::Message() << row.Action << " frame " << frame; };
            bool guarded = row.GuardedFrames.empty();
            for (int32_t f : row.GuardedFrames) guarded = guarded || f == frame;
            EXPECT_EQ(Defender().GuardState, guarded ? row.Guard : gsNone) << at();
            EXPECT_EQ(Defender().ThrowProtection, frame == 0 ? row.ThrowProtection : 99) << at();
            int32_t entry = row.Guard == gsStand ? 52 : 55;
            if (row.Air) entry = frame == 1 || frame == 2 ? 55 : 58;
            EXPECT_EQ(Defender().Cell, CellOf(entry)) << at();
            EXPECT_EQ(Defender().Posture, psCrouch) << at();
            EXPECT_EQ(Defender().AttackOff, 1) << at();
            if (frame < row.Frames - 1) {
                EXPECT_EQ(Defender().Action, row.Action) << at();
            }
        }
        EXPECT_EQ(Defender().Action, row.Then) << row.Action;
        EXPECT_EQ(Defender().ActionFrame, 0) << row.Action;
    }
}

// A light-kick response, asked for once the stun's first call has made the counter 1, leaves for the
// release through the kit's round-loop order; the release then runs from frame 0.
TEST_F(GuardReactions, LightKickResponseLeavesForTheRelease) {
    struct Case {
        int32_t stun;
        int32_t release;
        int32_t holdDown;
    };
    for (const Case c : {Case{90, 141, 0}, Case{130, 145, 1}, Case{170, 149, 0}, Case{151, 143, 0}}) {
        SetUp();
        Defender().HoldDown = c.holdDown;
        Defender().GuardStunPoints = 10;
        Defender().HoldLK = 1;
        EnterReaction(kDefender, c.stun, 1);
        StepFrame();
        EXPECT_EQ(Defender().Action, c.release) << c.stun;
        EXPECT_EQ(Defender().ActionFrame, 0) << c.stun;
        Defender().HoldLK = 0;
        StepFrame();
        EXPECT_EQ(Defender().Action, c.release) << c.stun;
        EXPECT_EQ(Defender().ActionFrame, 1) << c.stun;
    }
}

TEST_F(GuardReactions, TablesAreFoundByNumberOnly) {
    for (int32_t a : {90, 91, 92, 93, 100, 101, 110, 111, 120, 121, 130, 140, 150, 151, 160, 170}) {
        EXPECT_NE(FindGuardStun(a), nullptr) << a;
    }
    for (int32_t a = kGuardReleaseFirst; a <= kGuardReleaseLast; ++a)
        EXPECT_NE(FindGuardRelease(a), nullptr) << a;
    EXPECT_EQ(FindGuardStun(141), nullptr);
    EXPECT_EQ(FindGuardRelease(150), nullptr);
}

}  // namespace
