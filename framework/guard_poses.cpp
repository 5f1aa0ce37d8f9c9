#include "framework/guard_poses.h"

#include "framework/attack.h"
#include "framework/reaction_core.h"
#include "framework/record.h"

namespace {

constexpr int32_t kStandEntry = 47;
constexpr int32_t kCrouchEntry = 53;
constexpr int32_t kAirEntry = 56;

// Groups 1..7 open on no contact, cgMove and the other two rows shut.
void OpenPoseCancels(int32_t slot) {
    uint8_t flags[kCancelValueCount] = {};
    for (int32_t g = cgNormal; g < cgCount; ++g) flags[g] = 1;
    SetCancelFlags(slot, flags);
}

void BeginPose(int32_t slot, int32_t action, uint8_t posture, uint8_t guardState) {
    TFighterRecord& r = FighterRecords[slot];
    OpenPoseCancels(slot);
    r.AttackOff = 1;
    r.Posture = posture;
    r.Action = action;
    r.GuardState = guardState;
}

// Back let go, or nothing left to guard against.
bool PoseDropped(const TFighterRecord& r, const TFighterRecord& opp) {
    return r.HoldBack == 0 || opp.AttackOff != 0;
}

}  // namespace

void DoGuardPoseStand(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    BeginPose(slot, actGuardPoseStand, psStand, gsStand);
    if (PoseDropped(r, opp)) r.Action = actStand;
    // Only back and down pressed on the same frame crouch the guard; down added later keeps standing.
    if (r.HoldBack == 1 && r.HoldDown == 1 && opp.AttackOff == 0) r.Action = actGuardPoseCrouch;
    ShowCommonCell(slot, kStandEntry);
}

void DoGuardPoseCrouch(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    BeginPose(slot, actGuardPoseCrouch, psCrouch, gsCrouch);
    if (PoseDropped(r, opp)) r.Action = actCrouch;
    // Standing the guard up needs a fresh back press with down released.
    if (r.HoldBack == 1 && r.HoldDown == 0 && opp.AttackOff == 0) r.Action = actGuardPoseStand;
    ShowCommonCell(slot, kCrouchEntry);
}

void DoGuardPoseAir(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    BeginPose(slot, actGuardPoseAir, psAir, gsAir);
    r.LandingAction = actStand;
    if (PoseDropped(r, opp)) r.Action = actAirBack;
    ShowCommonCell(slot, kAirEntry);
}
