// The automatic guard against fighters and objects, and the threat test behind both.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/battle_globals.h"
#include "engine/guard.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

// Drives UpdateGuardState and UpdateObjectGuardState for fighter 0 and checks the guard state each
// one leaves, plus the posture that the fighter guard may rewrite. Before each call, Arrange
// writes one table row into the shared FighterRecords and ProjectileThreat globals, so every row
// starts from its own action, posture, held counters and threat. The fighter guard can change the
// posture, for example to crouching when down is held. The object guard only sets GuardState. Two
// single tests cover held forward cancelling a guard reaction and the training switches that turn
// both guards off.
enum class Threat { None, OpponentAttack, OpponentObject, OwnObject };

// One row of either guard table. Name becomes the test suffix through the instantiation's name
// generator, so it must be unique and use only letters, digits or underscores.
struct GuardCase {
    const char* Name;
    int32_t Action;
    uint8_t Posture;
    int32_t HoldDown;
    int32_t HoldForward;
    Threat Source;
    uint8_t ExpectGuard;
    uint8_t ExpectPosture;
};

// Fighter 0 defends; fighter 1 is the opponent, not attacking unless the case says so.
void Arrange(const GuardCase& c) {
    TFighterRecord& s = FighterRecords[0];
    s.Action = c.Action;
    s.Posture = c.Posture;
    s.HoldDown = c.HoldDown;
    s.HoldForward = c.HoldForward;
    // Cleared so that the guard state checked afterwards comes only from the update call.
    s.GuardState = gsNone;
    // AttackOff 0 leaves the opponent's attack live; every other threat sets it to 1.
    FighterRecords[1].AttackOff = c.Source == Threat::OpponentAttack ? 0 : 1;
    // Both object flags are rewritten every time, so a flag from an earlier row never lingers.
    // Slot 0 is set for OpponentObject and slot 1 for OwnObject.
    ProjectileThreat[0] = c.Source == Threat::OpponentObject ? 1 : 0;
    ProjectileThreat[1] = c.Source == Threat::OwnObject ? 1 : 0;
}

class FighterGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(FighterGuard, SetsGuardAndPosture) {
    const GuardCase& c = GetParam();
    Arrange(c);
    UpdateGuardState(0);
    EXPECT_EQ(FighterRecords[0].GuardState, c.ExpectGuard);
    EXPECT_EQ(FighterRecords[0].Posture, c.ExpectPosture);
}

// These rows pin the held-forward limit: walking forward gives up at 3 and still guards at 2, and
// an air guard drops at 5. Air actions guard only while the posture is airborne, and a locked air
// posture comes out as psAir. The after-attack air action and hit reactions give no guard.
const GuardCase kFighterCases[] = {
    {"StandingVsProjectile", actStand, psStand, 0, 0, Threat::OpponentObject, gsStand, psStand},
    {"DownHeldCrouchesEvenWhenStanding", actStand, psStand, 1, 0, Threat::OpponentObject, gsCrouch, psCrouch},
    {"NoThreatNoGuard", actStand, psStand, 0, 0, Threat::None, gsNone, psStand},
    {"OwnProjectileIsThreat", actStand, psStand, 0, 0, Threat::OwnObject, gsStand, psStand},
    {"OpponentAttackOn", actCrouch, psCrouch, 1, 0, Threat::OpponentAttack, gsCrouch, psCrouch},
    {"CrouchWithoutDownStandsUp", actCrouch, psCrouch, 0, 0, Threat::OpponentAttack, gsStand, psStand},
    {"CrouchGuardPose", actGuardPoseCrouch, psCrouch, 1, 0, Threat::OpponentAttack, gsCrouch, psCrouch},
    {"StandGuardPose", actGuardPoseStand, psStand, 0, 0, Threat::OpponentAttack, gsStand, psStand},
    {"WalkingForwardHeldThreeGivesUp", actWalkForward, psStand, 0, 3, Threat::OpponentAttack, gsNone,
     psStand},
    {"ForwardHeldTwoStillGuards", actWalkForward, psStand, 0, 2, Threat::OpponentAttack, gsStand, psStand},
    {"AfterAirAttackNoAirGuard", actAirAfterAttack, psAir, 0, 0, Threat::OpponentAttack, gsNone, psAir},
    {"JumpForwardAirGuard", actAirForward, psAir, 0, 0, Threat::OpponentAttack, gsAir, psAir},
    {"JumpNeutralAirGuard", actAirNeutral, psAirLocked, 0, 0, Threat::OpponentAttack, gsAir, psAir},
    {"JumpBackAirGuard", actAirBack, psAir, 1, 0, Threat::OpponentAttack, gsAir, psAir},
    {"JumpStateOnGroundNoGuard", actAirBack, psStand, 0, 0, Threat::OpponentAttack, gsNone, psStand},
    {"AirGuardDroppedByForward", actAirBack, psAir, 0, 5, Threat::OpponentAttack, gsNone, psAir},
    {"HitReactionNotAFreeState", actHitStandLight, psStand, 0, 0, Threat::OpponentAttack, gsNone, psStand},
    {"WakeUpGuards", actWakeUp, psStand, 1, 0, Threat::OpponentObject, gsCrouch, psCrouch},
};

INSTANTIATE_TEST_SUITE_P(AutoGuard, FighterGuard, ::testing::ValuesIn(kFighterCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(AutoGuard, ForwardDropsGuardOfReactionInProgress) {
    TFighterRecord& s = FighterRecords[0];
    s.Action = actGuardStandLight;
    s.GuardState = gsStand;  // set by the guard reaction's own handler this frame
    // Three frames of forward, the count that stops a walking-forward guard, also drops a guard
    // that a guard reaction already holds.
    s.HoldForward = 3;
    UpdateGuardState(0);
    EXPECT_EQ(s.GuardState, gsNone);
}

TEST(AutoGuard, TrainingWithGuardOffNobodyGuards) {
    for (int32_t slot = 0; slot < 2; ++slot) {
        FighterRecords[slot].Action = actStand;
        FighterRecords[slot].AttackOff = 0;
        FighterRecords[slot].GuardState = gsStand;
    }
    TrainingMode = 1;
    GuardDisabled = 1;
    for (int32_t slot = 0; slot < 2; ++slot) {
        UpdateGuardState(slot);
        EXPECT_EQ(FighterRecords[slot].GuardState, gsNone) << slot;
        // Put back to standing so that the object update has a guard to clear, rather than passing
        // on the first call's result.
        FighterRecords[slot].GuardState = gsStand;
        UpdateObjectGuardState(slot);
        EXPECT_EQ(FighterRecords[slot].GuardState, gsNone) << slot;
    }
    // Either switch alone leaves the guard on.
    GuardDisabled = 0;
    // Fighter 0's attack is still live from the setup loop, so slot 1 has a threat to guard
    // against.
    UpdateGuardState(1);
    EXPECT_EQ(FighterRecords[1].GuardState, gsStand);
}

class ObjectGuard : public ::testing::TestWithParam<GuardCase> {};

TEST_P(ObjectGuard, SetsGuardOnly) {
    const GuardCase& c = GetParam();
    Arrange(c);
    UpdateObjectGuardState(0);
    EXPECT_EQ(FighterRecords[0].GuardState, c.ExpectGuard);
    EXPECT_EQ(FighterRecords[0].Posture, c.ExpectPosture);  // never written
}

// Unlike the fighter guard, forward held for 5 frames does not stop an object guard, and held down
// gives a crouch guard without changing posture. Guard reactions and poses up to actGuardPoseAir
// keep guarding, while the action just below actHitStandLight is already outside the guarding
// range.
const GuardCase kObjectCases[] = {
    {"WalkingForwardHeldStillGuards", actWalkForward, psStand, 0, 5, Threat::OpponentObject, gsStand,
     psStand},
    {"DownHeldCrouchGuardKeepsPosture", actStand, psStand, 1, 0, Threat::OpponentObject, gsCrouch, psStand},
    {"GuardReactionKeepsGuarding", actGuardStandHeavy, psStand, 0, 0, Threat::OpponentObject, gsStand,
     psStand},
    {"AirGuardReaction", actGuardAirLight, psAir, 1, 0, Threat::OpponentObject, gsAir, psAir},
    {"HitReactionNoGuard", actHitStandLight, psStand, 0, 0, Threat::OpponentObject, gsNone, psStand},
    {"NoThreatNoGuard", actStand, psStand, 0, 0, Threat::None, gsNone, psStand},
    {"AfterAirAttackNoGuard", actAirAfterAttack, psAir, 0, 0, Threat::OpponentObject, gsNone, psAir},
    {"LastGuardPose", actGuardPoseAir, psAir, 0, 0, Threat::OwnObject, gsAir, psAir},
    {"PastGuardRangeNoGuard", actHitStandLight - 1, psStand, 0, 0, Threat::OpponentObject, gsNone, psStand},
};

INSTANTIATE_TEST_SUITE_P(AutoGuard, ObjectGuard, ::testing::ValuesIn(kObjectCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
