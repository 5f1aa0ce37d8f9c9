/*
 * Runs the two forced-guard actions. The standing one shows the same guard picture for 32 frames
 * and, on frame 0, snaps to the floor and applies the guard-stun cancels. It opens the late guard
 * cancel on frames 20..31 and guards crouching while down is held, then requests actStand. The air
 * one shows entry 57 and, on frame 0, faces the opponent, falls at -150 with a backward impulse,
 * adds three guard stun points and pushes only a cornered attacker. It sets actGuardCrouchHeavy as
 * its landing action and requests actAirNeutral after 32 frames.
 */
#include "framework/forced_guards.h"

#include "framework/cpu_helpers.h"
#include "framework/fighter_placement.h"
#include "framework/guard_stun.h"
#include "framework/guard_stuns.h"
#include "framework/reaction_core.h"
#include "framework/record.h"
#include "framework/wrap_math.h"

namespace {

constexpr int32_t kForcedGuardFrames = 32;
constexpr int32_t kStandLateWindowFirst = 20;  // through the last frame, 31
constexpr int32_t kStandEntry = 54;            // the crouching guard picture, standing or not
constexpr int32_t kAirEntry = 57;
constexpr int32_t kAirFallSpeed = -150;
constexpr int32_t kAirDriftBack = -100;
constexpr int32_t kAirPoints = 3;
constexpr int32_t kAirCornerFactor = 80;

}  // namespace

void DoForcedGuardStand(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, kForcedGuardStandAction);
    r.Posture = psStand;
    ShowCommonCell(slot, kStandEntry);
    r.GuardState = gsStand;

    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        SnapToGround(slot);
        ApplyGuardStunCancels(slot);
        r.TurnRequest = 1;
    }
    // Frames 20 through 31 only: the late cancel opens in the last twelve frames of the guard.
    if (frame >= kStandLateWindowFirst && frame < kForcedGuardFrames) OpenLateGuardCancel(slot);

    r.ThrowProtection = 7;
    // Decided every frame after posture was set to standing above, so releasing down returns to
    // the standing guard on the next frame.
    if (r.HoldDown > 0) {
        r.GuardState = gsCrouch;
        r.Posture = psCrouch;
    } else {
        r.GuardState = gsStand;
    }
    AdvanceActionFrame(slot);
    if (r.ActionFrame >= kForcedGuardFrames) r.NextAction = actStand;
}

void DoForcedGuardAir(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, kForcedGuardAirAction);
    r.GuardState = gsAir;
    r.LandingAction = actGuardCrouchHeavy;
    ShowCommonCell(slot, kAirEntry);

    if (r.ActionFrame == 0) {
        // Facing and the fall are set once on frame 0; later frames only show the picture, keep
        // throw protection and count.
        UpdateFacing(slot);
        r.Posture = psAirLocked;
        r.VelocityY = kAirFallSpeed;
        r.ImpulseX = kAirDriftBack;
        ApplyGuardStunCancels(slot);
        r.TurnRequest = 1;
        // Wrapping add, so the points roll over instead of overflowing.
        r.GuardStunPoints = WrapAdd32(r.GuardStunPoints, kAirPoints);
        // No push of its own besides the drift: only the attacker in the corner is driven back.
        ApplyCornerPush(slot, TCornerRule{kCornerLowLimit, kAirCornerFactor, kAirborneAttackerFactor});
        ApplyLowGuardTint(slot);
    }

    r.ThrowProtection = 7;
    AdvanceActionFrame(slot);
    if (r.ActionFrame >= kForcedGuardFrames) r.NextAction = actAirNeutral;
}
