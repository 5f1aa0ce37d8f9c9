// The common hit reactions, standing, crouching and in the air, played through the frame-stepping kit on
// the test fighter (CommonCells entry n shows as cell 100 + n).
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "framework/air_reactions.h"
#include "framework/crouch_reactions.h"
#include "framework/record.h"
#include "framework/stand_reactions.h"
#include "platform/reset.h"
#include "tests/framework/reaction_sides.h"
#include "tests/support/cell_runs.h"
#include "tests/support/fighter_kit.h"
#include "tools/testfighter/test_fighter.h"

namespace {

enum class TExit { Stand, Loop, Crouch, AirBack };

struct TRow {
    int32_t Action;
    int32_t Push;  // P
    int32_t ThrowProtection;
    TExit Exit;
    std::vector<TRun> Cells;  // the whole length of the reaction
};

// The air rows tumble through 46, 45, ... one entry every four frames.
std::vector<TRun> Tumble(int32_t frames) {
    std::vector<TRun> runs;
    for (int32_t entry = 46; frames > 0; --entry, frames -= 4)
        runs.push_back({entry, frames < 4 ? frames : 4});
    return runs;
}

const std::vector<TRow>& AllRows() {
    static const std::vector<TRow> rows = {
        {180, 120, 7, TExit::Stand, {{0, 4}, {1, 8}, {0, 4}}},
        {181, 64, 7, TExit::Loop, {{0, 2}, {1, 2}}},
        {190, 204, 7, TExit::Stand, {{5, 8}, {1, 8}, {0, 4}}},
        {200, 288, 7, TExit::Stand, {{4, 4}, {5, 8}, {1, 4}, {0, 8}}},
        {201, 288, 0, TExit::Stand, {{4, 8}, {5, 8}, {1, 4}, {0, 8}}},
        {210, 120, 7, TExit::Stand, {{2, 4}, {3, 8}, {2, 4}}},
        {211, 64, 7, TExit::Loop, {{2, 2}, {3, 2}}},
        {220, 204, 7, TExit::Stand, {{9, 8}, {3, 8}, {2, 4}}},
        {230, 288, 7, TExit::Stand, {{8, 4}, {9, 8}, {3, 4}, {2, 8}}},
        {231, 288, 0, TExit::Stand, {{8, 8}, {9, 8}, {3, 4}, {2, 8}}},
        {240, 108, 7, TExit::Crouch, {{12, 4}, {13, 8}, {12, 5}}},
        {241, 108, 7, TExit::Crouch, {{12, 2}, {13, 2}, {12, 1}}},
        {250, 163, 7, TExit::Crouch, {{15, 8}, {13, 8}, {12, 5}}},
        {260, 230, 7, TExit::Crouch, {{14, 4}, {15, 8}, {13, 4}, {12, 9}}},
        {261, 230, 0, TExit::Crouch, {{14, 9}, {15, 8}, {13, 4}, {12, 11}}},
        {270, 144, 7, TExit::AirBack, Tumble(16)},
        {271, 220, 8, TExit::AirBack, Tumble(14)},
        {272, 144, 7, TExit::AirBack, Tumble(4)},
        {280, 245, 7, TExit::AirBack, Tumble(20)},
        {281, 300, 8, TExit::AirBack, Tumble(18)},
        {290, 346, 7, TExit::AirBack, Tumble(24)},
        {291, 400, 8, TExit::AirBack, Tumble(22)},
    };
    return rows;
}

int32_t LaunchSpeed(int32_t action) {
    switch (action) {
        case 270: return 102;
        case 271: return 132;
        case 272: return 56;
        case 280: return 128;
        case 281: return 150;
        case 290: return 160;
        case 291: return 180;
        default: return 0;
    }
}

// Both sides loaded; the attacker (slot 0) stands at 26000 facing right, the defender at 38000 facing it.
class HitReactions : public ::testing::Test {
protected:
    // Also called between the cases of a table: every case starts from a fresh program state.
    void SetUp() override {
        plat::ResetAllState();
        RegisterFighterSetup(kTestFighterId, SetupTestFighter);
        ASSERT_TRUE(LoadTestFighter(kAttacker));
        ASSERT_TRUE(LoadTestFighter(kDefender));
    }
    ScopedTestFighter fighter_;
};

// Every row, frame by frame: its pictures, the push of its first frame, its throw protection, where it
// stands the fighter and how it ends.
TEST_F(HitReactions, EveryRowPlaysItsCellsPushesOnceAndEnds) {
    for (const TRow& row : AllRows()) {
        SetUp();
        const int32_t frames = Length(row.Cells);
        const bool air = row.Exit == TExit::AirBack;
        EnterReaction(kDefender, row.Action, 3);
        for (int32_t frame = 0; frame < frames; ++frame) {
            Defender().VelocityX = 11;
            StepFrame();
            const bool last = frame == frames - 1;
            EXPECT_EQ(Defender().Cell, CellOf(EntryAt(row.Cells, frame))) << row.Action << " frame " << frame;
            EXPECT_EQ(Defender().ThrowProtection, row.ThrowProtection) << row.Action << " frame " << frame;
            EXPECT_EQ(Defender().AttackOff, 1) << row.Action;
            // The defender faces left (Direction -1): -(Direction * 3 * P) pushes it right, away.
            EXPECT_EQ(Defender().VelocityX, frame == 0 ? 3 * row.Push : 11)
                << row.Action << " frame " << frame;
            if (air) {
                EXPECT_EQ(Defender().LandingAction, 430) << row.Action << " frame " << frame;
            }
            if (frame == 0 && !air) {
                EXPECT_EQ(Defender().Y, 20400 - 100 * TestFighterFootHeight(Defender().Cell)) << row.Action;
            }
            if (frame == 0 && air) {
                EXPECT_EQ(Defender().Posture, psAirLocked) << row.Action;
                EXPECT_EQ(Defender().VelocityY, LaunchSpeed(row.Action)) << row.Action;
            }
            if (!last) {
                EXPECT_EQ(Defender().Action, row.Action) << row.Action << " frame " << frame;
                EXPECT_EQ(Defender().ActionFrame, frame + 1) << row.Action;
            }
        }
        switch (row.Exit) {
            case TExit::Stand:
                EXPECT_EQ(Defender().Action, actStand) << row.Action;
                EXPECT_EQ(Defender().ActionFrame, 0) << row.Action;
                break;
            case TExit::Loop:
                EXPECT_EQ(Defender().Action, row.Action) << row.Action;
                EXPECT_EQ(Defender().ActionFrame, 0) << row.Action;
                // Frame 0 comes round again and pushes again.
                Defender().VelocityX = 0;
                StepFrame();
                EXPECT_EQ(Defender().VelocityX, 3 * row.Push) << row.Action;
                EXPECT_EQ(Defender().Cell, CellOf(row.Cells[0].Entry)) << row.Action;
                break;
            case TExit::Crouch:
                EXPECT_EQ(Defender().Action, actCrouch) << row.Action;
                EXPECT_EQ(Defender().ActionFrame, 0) << row.Action;
                break;
            case TExit::AirBack:
                EXPECT_EQ(Defender().Action, actAirBack) << row.Action;
                EXPECT_EQ(Defender().ActionFrame, 0) << row.Action;
                EXPECT_EQ(Defender().VelocityX, 11) << row.Action << ": speeds untouched at the hand-over";
                EXPECT_EQ(Defender().VelocityY, LaunchSpeed(row.Action)) << row.Action;
                break;
        }
        if (row.Exit != TExit::Loop) {
            // The next handler is the fighter's own and starts from frame 0.
            StepFrame();
            EXPECT_EQ(Defender().ActionFrame, 1) << row.Action;
        }
    }
}

// 240 is still running after 16 calls and hands over on the 17th.
TEST_F(HitReactions, CrouchingLightEndsOnTheCallThatReachesSeventeen) {
    EnterReaction(kDefender, actHitCrouchLight, 1);
    StepFrames(16);
    EXPECT_EQ(Defender().Action, actHitCrouchLight);
    EXPECT_EQ(Defender().ActionFrame, 16);
    Defender().NextAction = -1;
    DoHitCrouchLight(kDefender);
    EXPECT_EQ(Defender().NextAction, actCrouch);
    EXPECT_EQ(Defender().ActionFrame, 17) << "the crouch restarts the counter itself";
}

// Facing on frame 0 decides the push direction. Standing rows turn toward the attacker unless it is
// airborne and faces another way than the defender; crouching and air rows turn only toward a grounded
// attacker. The defender faces left (Direction -1) with the attacker put behind it, on its right.
TEST_F(HitReactions, FirstFrameFacingDependsOnFamilyAndAttacker) {
    struct Case {
        int32_t action;
        uint8_t attackerPosture;
        uint8_t attackerFacingRight;  // the defender's FacingRight is 0
        bool turns;
    };
    const Case cases[] = {
        {180, psStand, 1, true},      {180, psCrouch, 0, true}, {180, psAir, 0, true},
        {180, psAirLocked, 1, false}, {180, psAir, 1, false},   {201, psAir, 1, false},
        {240, psStand, 1, true},      {240, psCrouch, 0, true}, {240, psAir, 0, false},
        {261, psAirLocked, 1, false}, {270, psStand, 0, true},  {270, psAir, 0, false},
        {291, psAirLocked, 1, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Defender().X = 30000;
        Defender().FacingRight = 0;
        Defender().Direction = -1;
        Attacker().X = 36000;
        Attacker().Posture = c.attackerPosture;
        Attacker().FacingRight = c.attackerFacingRight;
        EnterReaction(kDefender, c.action, 2);
        StepFrame();
        EXPECT_EQ(Defender().Direction, c.turns ? 1 : -1)
            << c.action << " posture " << int{c.attackerPosture};
        EXPECT_EQ(Defender().FacingRight, 0) << c.action << ": only Direction turns";
        EXPECT_LT(Defender().VelocityX * Defender().Direction, 0) << c.action << ": pushed backward";
    }
}

// At the stage edges the attacker is driven back by -(attacker Direction) * |s| * E; the lighter air
// rows start 4450 from the left wall, the others 2250; the comparisons are strict. Against an airborne
// attacker the push is scaled: x0.5 on the ground, x0.75 in the air.
TEST_F(HitReactions, CornerPushDrivesTheAttackerBackFromTheEdges) {
    struct Case {
        int32_t action;
        int32_t defenderX;
        uint8_t attackerPosture;
        int32_t attackerVelocity;  // 77 when not pushed
    };
    const Case cases[] = {
        // Left wall: the attacker stands to the right, facing left, and is pushed right.
        {270, 4450, psStand, 77},  {270, 4449, psStand, 432},     {270, 4449, psAir, 324},
        {271, 4449, psStand, 432}, {272, 4450, psStand, 77},      {280, 4449, psStand, 735},
        {281, 4450, psStand, 77},  {281, 4449, psAirLocked, 551},  // 735 * 0.75 = 551.25
        {290, 2250, psStand, 77},  {290, 2249, psStand, 1038},    {290, 4449, psStand, 77},
        {291, 2249, psAir, 778},  // 1038 * 0.75 = 778.5
        {180, 2250, psStand, 77},  {180, 2249, psStand, 360},     {180, 2249, psAir, 180},
        {201, 2249, psStand, 600}, {201, 4449, psStand, 77},      {241, 2249, psStand, 144},
        {261, 2249, psAir, 270},   {211, 2249, psStand, 192},
    };
    for (const Case& c : cases) {
        SetUp();
        Defender().X = c.defenderX;
        Defender().Direction = 1;
        Defender().FacingRight = 1;
        Attacker().X = c.defenderX + 3000;
        Attacker().Direction = -1;
        Attacker().FacingRight = 0;
        Attacker().Posture = c.attackerPosture;
        Attacker().VelocityX = 77;
        EnterReaction(kDefender, c.action, 3);
        StepFrame();
        EXPECT_EQ(Attacker().VelocityX, c.attackerVelocity) << c.action << " at " << c.defenderX;
    }
    // Right wall, every family: 61750 is inside, 61751 is the corner.
    for (int32_t action : {180, 231, 250, 270, 291}) {
        for (int32_t x : {61750, 61751}) {
            SetUp();
            Defender().X = x;
            Attacker().X = x - 3000;
            Attacker().VelocityX = 77;
            EnterReaction(kDefender, action, 1);
            StepFrame();
            if (x == 61750) {
                EXPECT_EQ(Attacker().VelocityX, 77) << action;
            } else {
                EXPECT_LT(Attacker().VelocityX, 0) << action << ": driven back to the left";
            }
        }
    }
}

// An attacker whose NoPushback is set keeps its speed, while the defender's own push still applies; a
// negative strength pulls the defender but still drives the attacker away.
TEST_F(HitReactions, CornerPushRespectsNoPushbackAndUsesTheStrengthsSize) {
    for (int32_t action : {200, 260, 280}) {
        SetUp();
        Defender().X = 61800;
        Attacker().X = 60000;
        Attacker().VelocityX = 77;
        Attacker().NoPushback = 1;
        // NoPushback is a per-frame flag: keep it up through the frame defaults.
        Attacker().ActionHandlers[actStand] = [](int32_t slot) { FighterRecords[slot].NoPushback = 1; };
        EnterReaction(kDefender, action, 3);
        StepFrame();
        EXPECT_EQ(Attacker().VelocityX, 77) << action;
        EXPECT_GT(Defender().VelocityX, 0) << action;

        SetUp();
        Defender().X = 61800;
        Attacker().X = 60000;
        EnterReaction(kDefender, action, -2);
        StepFrame();
        EXPECT_LT(Defender().VelocityX, 0) << action << ": pulled toward the attacker";
        EXPECT_LT(Attacker().VelocityX, 0) << action << ": still driven away from the wall";
    }
}

// An air reaction asks for a turn toward the attacker only once the attacker's combo has passed two hits.
TEST_F(HitReactions, AirRowsRequestATurnAfterTwoComboHits) {
    for (int32_t action : {270, 272, 291}) {
        for (int32_t hits : {2, 3}) {
            SetUp();
            Attacker().ComboHits = hits;
            EnterReaction(kDefender, action, 1);
            StepFrame();
            EXPECT_EQ(Defender().TurnRequest, hits > 2 ? 1 : 0) << action << " hits " << hits;
        }
    }
    SetUp();
    Attacker().ComboHits = 5;
    EnterReaction(kDefender, actHitStandHeavy, 1);
    StepFrame();
    EXPECT_EQ(Defender().TurnRequest, 0) << "standing rows never ask";
}

// Landing before the count starts the knockdown that the reaction keeps as its landing action.
TEST_F(HitReactions, AirRowLandingEarlyGoesDown) {
    EnterReaction(kDefender, actHitAirMedium, 2);
    StepFrames(6);
    TStepRequest land;
    land.Land[kDefender] = true;
    StepFrame(land);
    EXPECT_EQ(Defender().Action, actKnockedDown);
    EXPECT_EQ(Defender().ActionFrame, 0);
}

// A counter already past the count ends on the first call instead of running on for ever.
TEST_F(HitReactions, CounterEnteredPastTheCountStillEnds) {
    struct Case {
        int32_t action;
        int32_t frame;
        int32_t action_after;
    };
    for (const Case c : {Case{190, 40, actStand}, Case{250, 21, actCrouch}, Case{261, 99, actCrouch},
                         Case{280, 20, actAirBack}, Case{272, 300, actAirBack}}) {
        SetUp();
        EnterReaction(kDefender, c.action, 1);
        Defender().ActionFrame = c.frame;
        Defender().VelocityX = 5;
        StepFrame();
        EXPECT_EQ(Defender().Action, c.action_after) << c.action;
        EXPECT_EQ(Defender().ActionFrame, 0) << c.action;
        EXPECT_EQ(Defender().VelocityX, 5) << c.action << ": no push outside frame 0";
    }
}

TEST_F(HitReactions, TablesAreFoundByNumberOnly) {
    for (int32_t a : {181, 190, 200, 201, 210, 211, 220, 230, 231})
        EXPECT_NE(FindStandingReaction(a), nullptr);
    for (int32_t a : {240, 241, 250, 260, 261}) EXPECT_NE(FindCrouchingReaction(a), nullptr);
    for (int32_t a : {270, 271, 272, 280, 281, 290, 291}) EXPECT_NE(FindAirReaction(a), nullptr);
    EXPECT_EQ(FindStandingReaction(240), nullptr);
    EXPECT_EQ(FindCrouchingReaction(180), nullptr);
    EXPECT_EQ(FindAirReaction(260), nullptr);
}

}  // namespace
