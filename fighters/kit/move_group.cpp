// The shared move group of the readers: walks, guard poses and the crouch.
#include "fighters/kit/move_group.h"

#include "fighters/kit/helpers.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace kit {
namespace {

// Guard reactions are the inclusive range actGuardStandLight..actGuardAirHeavy.
bool OutsideGuardReactions(const TFighterRecord& r) {
    return r.Action < actGuardStandLight || r.Action > actGuardAirHeavy;
}
bool MayGuard(int32_t slot) { return OpponentAttacks(slot) && OutsideGuardReactions(FighterRecords[slot]); }
void GuardPose(int32_t slot, int32_t action, uint8_t state) {
    GoKeepFrame(slot, action);
    FighterRecords[slot].GuardState = state;
}

}  // namespace

void ReadGroundMoves(int32_t slot) {
    // Only the two fighter slots read input; other slots do nothing.
    if (slot != 0 && slot != 1) return;
    const TFighterRecord& r = FighterRecords[slot];
    const bool back = Held(slot, Pad::Back);
    const bool down = Held(slot, Pad::Down);
    if (back && r.Posture != psCrouch) GoKeepFrame(slot, actWalkBack);
    if (Held(slot, Pad::Forward) && r.Posture != psCrouch) GoKeepFrame(slot, actWalkForward);
    // This runs after the walk rows, so a guard pose replaces a walk written just before.
    if (FighterDistance < kGuardPoseReach && back && MayGuard(slot))
        GuardPose(slot, actGuardPoseStand, gsStand);
    // With down and back both held, this runs after the standing pose and wins.
    if (FighterDistance < kGuardPoseReach && down && back && MayGuard(slot)) {
        GuardPose(slot, actGuardPoseCrouch, gsCrouch);
    }
    // r is a reference, so this sees the Action written above: a crouching guard pose set this
    // frame suppresses the crouch.
    if (down && r.Action != actCrouchDown && r.Action != actCrouch && r.Action != actGuardPoseCrouch &&
        r.Action != actTurnCrouch) {
        Go(slot, actCrouchDown);
    }
}

void ReadAirGuard(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    if (Held(slot, Pad::Back) && MayGuard(slot)) GuardPose(slot, actGuardPoseAir, gsStand);
}

}  // namespace kit
