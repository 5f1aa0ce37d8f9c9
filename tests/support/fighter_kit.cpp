/*
 * Loads the test fighter into a slot through the setup table and steps both sides one frame at a
 * time in round-loop order. LoadTestFighter installs the common actions, runs the registered setup
 * and applies the fighter data, then places the side at its start X, standing at frame 0.
 * StepFrame works on the shared FighterRecords array: RunReader picks a command reader by posture,
 * and Land sets a landing directly instead of a landing step. StepFrames repeats StepFrame with
 * one request for every frame.
 */
#include "tests/support/fighter_kit.h"

#include "framework/common_actions.h"
#include "framework/effect_slots.h"
#include "framework/fighter_placement.h"
#include "framework/frame_steps.h"
#include "framework/guard_stun.h"
#include "framework/record.h"
#include "tools/testfighter/test_fighter.h"

namespace {

// Start X per slot in 1/100 pixel: slot 0 is left of slot 1, so each faces the other.
constexpr int32_t kStartX[2] = {26000, 38000};

// Picks the reader by posture: ground for standing, crouch for crouching, air for both air
// postures. Any other posture, or a posture whose reader is null, runs nothing.
void RunReader(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    TActionHandler reader = nullptr;
    switch (r.Posture) {
        case psStand: reader = r.GroundReader; break;
        case psCrouch: reader = r.CrouchReader; break;
        case psAir:
        case psAirLocked: reader = r.AirReader; break;
        default: break;
    }
    if (reader != nullptr) reader(slot);
}

// Sets the landing's outcome directly: the fighter's LandingAction from frame 0 with its attack
// switched off, standing with no vertical speed and snapped to the floor.
void Land(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Action = r.LandingAction;
    r.ActionFrame = 0;
    r.AttackOff = 1;
    r.Posture = psStand;
    r.VelocityY = 0;
    SnapToGround(slot);
}

}  // namespace

ScopedTestFighter::ScopedTestFighter() : ScopedFighterSetup(kTestFighterId, SetupTestFighter) {}

bool LoadTestFighter(int32_t slot) {
    // Only two sides exist; any other slot fails before any record or action is touched.
    if (slot != 0 && slot != 1) return false;
    InstallDefaultActions(slot);
    // When RunFighterSetup fails, the load stops here, after the common actions but before the
    // fighter data and the start state.
    if (!RunFighterSetup(slot, kTestFighterId)) return false;
    ApplyTestFighterData(slot);

    TFighterRecord& r = FighterRecords[slot];
    r.X = kStartX[slot];
    // Slot 0 faces right with Direction +1 and slot 1 faces left with -1, matching their start X.
    r.FacingRight = slot == 0 ? 1 : 0;
    r.Direction = slot == 0 ? 1 : -1;
    r.Posture = psStand;
    r.Action = actStand;
    r.ActionFrame = 0;
    r.NextAction = -1;
    // The shown cell comes from the test fighter's override for the stand action.
    r.Cell = TestFighterOverrideCell(actStand);
    SnapToGround(slot);
    // Mirrors the start of play; after a full reset the slots are free already.
    FreeEffectSlots(effGameStart);
    return true;
}

void EnterReaction(int32_t defender, int32_t action, int32_t pushStrength) {
    TFighterRecord& d = FighterRecords[defender];
    TFighterRecord& attacker = FighterRecords[OpponentSlot(defender)];
    // The defender's push refers to the attacker's horizontal velocity, so at the stage edge the
    // push can act on the attacker.
    d.PushVelocityRef = &attacker.VelocityX;
    d.ReceivedPushStrength = pushStrength;
    // The strength is stored on the defender's own record and referenced from there, so the
    // reference stays valid after this call returns.
    d.PushStrengthRef = &d.ReceivedPushStrength;
    d.Action = action;
    d.ActionFrame = 0;
}

void StepFrame(const TStepRequest& request) {
    // Both sides are reset before any reader or handler runs, so each frame's StepX starts at 0
    // and PrevAction holds the action the frame began with.
    for (int32_t slot = 0; slot < 2; ++slot) FighterRecords[slot].StepX = 0;
    for (int32_t slot = 0; slot < 2; ++slot) FighterRecords[slot].PrevAction = FighterRecords[slot].Action;
    if (request.RunReaders) {
        for (int32_t slot = 0; slot < 2; ++slot) RunReader(slot);
    }
    // Cleared after the readers have run and before the per-frame defaults and dispatch.
    for (int32_t slot = 0; slot < 2; ++slot) FighterRecords[slot].CancelMode = cmNone;
    ApplyFighterFrameDefaults();
    DispatchFighterActions();
    for (int32_t slot = 0; slot < 2; ++slot) {
        // Landings come after dispatch, so they replace whatever action the handlers chose this
        // frame.
        if (request.Land[slot]) Land(slot);
    }
    for (int32_t slot = 0; slot < 2; ++slot) {
        const TFighterRecord& r = FighterRecords[slot];
        // Guard actions from actGuardStandLight to actGuardAirHeavy get their stun-button handling
        // only on frame 1 of the action.
        if (r.Action >= actGuardStandLight && r.Action <= actGuardAirHeavy && r.ActionFrame == 1) {
            HandleGuardStunButtons(slot);
        }
    }
    // Next actions are applied last, so an action queued by any earlier step takes effect at the
    // end of this same frame.
    ApplyNextActions();
}

void StepFrames(int32_t count, const TStepRequest& request) {
    // A count of 0 or less steps no frame.
    for (int32_t i = 0; i < count; ++i) StepFrame(request);
}
