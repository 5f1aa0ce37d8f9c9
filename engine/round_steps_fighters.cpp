// Steps 15..33 of the round's frame: the fighters' defaults, handlers and requests, motion, camera and
// the object pass, up to the boxes the contacts are tested on.
#include "engine/battle_globals.h"
#include "engine/fighter_upkeep.h"
#include "engine/guard.h"
#include "engine/hit_boxes.h"
#include "engine/motion.h"
#include "engine/object_frame.h"
#include "engine/round_steps.h"
#include "framework/constants.h"
#include "framework/frame_steps.h"
#include "framework/guard_stun.h"
#include "framework/record.h"

namespace {

// Slot 0 and then slot 1; steps 18, 25, 30 and 33 rebuild the boxes after each stage of the frame.
void BoxesOfBoth() {
    UpdateHitBoxes(0);
    UpdateHitBoxes(1);
}

void GuardOfBoth() {
    UpdateGuardState(0);
    UpdateGuardState(1);
}

}  // namespace

void StepFighterDefaults() { ApplyFighterFrameDefaults(); }

void StepDispatchActions() { DispatchFighterActions(); }

void StepBookkeeping() { PostHandlerBookkeeping(); }

void StepBoxesAfterHandlers() { BoxesOfBoth(); }

// Postures below psAir get floor friction; airborne fighters are checked for landing by their
// vertical velocity, except a held fighter, which step 26 places instead.
void StepFighterPhysics() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        const TFighterRecord& f = FighterRecords[slot];
        if (f.Posture < psAir) {
            StepFighterFriction(slot);
        } else if (f.Action != actHeld) {
            UpdateFighterLanding(slot, f.VelocityY);
        }
    }
}

void StepDrawInFront() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        // Cleared only after a hit-stop.
        if (f.AttackOff == 0) f.DrawInFront = 1;
    }
}

void StepGuardStunButtons() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        const TFighterRecord& f = FighterRecords[slot];
        // Only actions 90..170 at ActionFrame 1 take the guard-stun buttons, so they are read once
        // per reaction; with frames numbered from 0, that is its second frame.
        if (f.Action >= 90 && f.Action <= 170 && f.ActionFrame == 1) HandleGuardStunButtons(slot);
    }
}

void StepInvulnerabilityAndFlash() { UpdateInvulnerabilityAndFlash(); }

// Every object slot is cleared, free ones included, and both box-test results too, before the
// spawns and the object pass can set them again.
void StepClearBlendsAndBoxResults() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        for (TFighterObject& o : FighterRecords[slot].Objects) o.BlendFlags = 0;
    }
    BoxHitResult[0] = 0;
    BoxHitResult[1] = 0;
}

void StepSpawnRequests() { ServeSpawnRequests(); }

void StepBoxesAfterSpawns() { BoxesOfBoth(); }

void StepPlaceHeldFighters() { PlaceHeldFighters(); }

void StepNextActions() { ApplyNextActions(); }

void StepFacingAndMotion() { ApplyFacingAndMotion(); }

void StepObjectDefaults() { ApplyObjectDefaults(); }

// The camera moves first; the boxes and guard states are then rebuilt against the new view.
void StepCamera() {
    UpdateCamera();
    BoxesOfBoth();
    GuardOfBoth();
}

void StepObjects() { RunObjects(); }

void StepProjectileThreat() { MarkProjectileThreat(); }

// Guard comes before boxes here, the reverse of step 30. HitThisFrame is cleared on every slot so
// that steps 34..36 start from no hits.
void StepGuardAndBoxes() {
    GuardOfBoth();
    BoxesOfBoth();
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        for (TFighterObject& o : FighterRecords[slot].Objects) o.HitThisFrame = 0;
    }
}
