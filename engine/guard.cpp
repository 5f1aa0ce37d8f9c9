/*
 * Decides each frame whether the fighters in slots 0 and 1 guard, and in which stance.
 * GuardThreatened checks the opponent's AttackOff flag and both sides' ProjectileThreat entries.
 * UpdateGuardState then sets GuardState and Posture from the action lists and the down hold.
 * UpdateObjectGuardState sets only GuardState, for object contacts. Training mode with guard
 * disabled forces gsNone as the last step of both updates, so it overrides everything before it.
 */
#include "engine/guard.h"

#include <algorithm>
#include <array>

#include "engine/battle_globals.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace {

// Ground actions in which a threatened fighter guards; GroundGuard picks the stance from HoldDown.
constexpr std::array kGuardingStates = {actStand,     actCrouchDown,  actCrouch,  actStandUp,
                                        actTurnStand, actTurnCrouch,  actLand,    actGuardPoseStand,
                                        actWakeUp,    actWalkForward, actWalkBack};
// The crouching states get a second look that also admits the crouching guard pose.
constexpr std::array kCrouchGuardingStates = {actCrouchDown, actCrouch, actTurnCrouch, actGuardPoseCrouch,
                                              actWakeUp};
// Air actions guard only when Posture is already above psCrouch when the update starts.
constexpr std::array kAirGuardingStates = {actAirForward, actAirNeutral, actAirBack};
// Object contacts admit ground and air actions alike, plus the guard reaction range below.
constexpr std::array kObjectGuardingStates = {
    actStand,      actCrouchDown, actCrouch, actStandUp, actTurnStand,   actTurnCrouch, actAirForward,
    actAirNeutral, actAirBack,    actLand,   actWakeUp,  actWalkForward, actWalkBack};
// Every action number from actGuardStandLight to actGuardPoseAir inclusive also counts, so a
// fighter already in a guard reaction keeps guarding objects.
constexpr int32_t kGuardReactionFirst = actGuardStandLight;
constexpr int32_t kGuardReactionLast = actGuardPoseAir;

template <size_t N>
bool InList(const std::array<int32_t, N>& list, int32_t action) {
    return std::find(list.begin(), list.end(), action) != list.end();
}

// Both flags must be nonzero, so guard is forced off only in training mode.
bool GuardSwitchedOff() { return TrainingMode != 0 && GuardDisabled != 0; }

void GroundGuard(TFighterRecord& r) {
    if (r.HoldDown > 0) {
        r.GuardState = gsCrouch;
        r.Posture = psCrouch;
    } else {
        r.GuardState = gsStand;
        r.Posture = psStand;
    }
}

}  // namespace

bool GuardThreatened(int32_t slot) {
    if (slot != 0 && slot != 1) return false;
    const int32_t opponent = OpponentSlot(slot);
    // AttackOff 0 means the opponent's attack is on; either projectile flag counts, including the
    // slot's own.
    return FighterRecords[opponent].AttackOff == 0 || ProjectileThreat[slot] != 0 ||
           ProjectileThreat[opponent] != 0;
}

void UpdateGuardState(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    const bool threatened = GuardThreatened(slot);
    if (threatened && InList(kGuardingStates, r.Action)) GroundGuard(r);
    // Only actGuardPoseCrouch is new here; the other entries repeat kGuardingStates and rerun
    // GroundGuard with the same result.
    if (threatened && InList(kCrouchGuardingStates, r.Action)) GroundGuard(r);
    if (threatened && InList(kAirGuardingStates, r.Action) && r.Posture > psCrouch) {
        r.GuardState = gsAir;
        r.Posture = psAir;
    }
    // Holding forward for more than two frames drops the guard but leaves the Posture written
    // above.
    if (r.HoldForward > 2) r.GuardState = gsNone;
    if (GuardSwitchedOff()) r.GuardState = gsNone;
}

void UpdateObjectGuardState(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    const bool guarding = InList(kObjectGuardingStates, r.Action) ||
                          (r.Action >= kGuardReactionFirst && r.Action <= kGuardReactionLast);
    if (guarding && GuardThreatened(slot)) {
        r.GuardState = r.HoldDown > 0 ? gsCrouch : gsStand;
        // Posture is only read here, never written, and an airborne Posture overrides the down
        // check.
        if (r.Posture > psCrouch) r.GuardState = gsAir;
    }
    if (GuardSwitchedOff()) r.GuardState = gsNone;
}
