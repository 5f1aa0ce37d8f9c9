/*
 * Plays the standing and crouching guard crushes through one routine fed by a constant row per
 * form. Every frame begins a reaction frame, empties GuardStunPoints and sets ThrowProtection to
 * 7. Frame 0 pushes by the row's factor, shows the first picture, grounds the fighter and applies
 * the corner push; later frames take their picture from the bands.
 */
#include "framework/guard_crushes.h"

#include "framework/cpu_helpers.h"
#include "framework/fighter_placement.h"
#include "framework/reaction_core.h"
#include "framework/record.h"

namespace {

constexpr int32_t kCrushFrames = 32;

struct TGuardCrush {
    int32_t Action;
    int32_t Push;  // P and E
    int32_t Then;  // Action on the last frame
    TCellBand Bands[kMaxCellBands];
};

constexpr TGuardCrush kStandCrush{actGuardCrushStand, 288, actStand, {{7, 4}, {15, 5}, {23, 1}, {31, 0}}};
constexpr TGuardCrush kCrouchCrush{
    actGuardCrushCrouch, 230, actCrouch, {{7, 14}, {15, 15}, {23, 13}, {31, 12}}};

void RunGuardCrush(int32_t slot, const TGuardCrush& crush) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, crush.Action);
    r.GuardStunPoints = 0;

    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        // The direction is updated only while the opponent's posture is below psAir.
        if (FighterRecords[OpponentSlot(slot)].Posture < psAir) UpdateDirection(slot);
        ApplyOwnPush(slot, crush.Push);
        ShowCommonCell(slot, crush.Bands[0].Entry);
        if (r.Posture < psAir) SnapToGround(slot);
        ApplyCornerPush(slot, TCornerRule{kCornerLowLimit, crush.Push, kAirborneAttackerFactor});
    } else {
        const int32_t entry = CellBandEntry(crush.Bands, kMaxCellBands, frame);
        if (entry >= 0) ShowCommonCell(slot, entry);
    }
    r.ThrowProtection = 7;
    // Frame 31 writes Then before the advance, so the reset below can return the counter to 0.
    if (frame >= kCrushFrames - 1) r.Action = crush.Then;
    AdvanceActionFrame(slot);
    // The next handler starts from frame 0.
    if (r.ActionFrame >= kCrushFrames) r.ActionFrame = 0;
}

}  // namespace

void DoGuardCrushStand(int32_t slot) { RunGuardCrush(slot, kStandCrush); }

void DoGuardCrushCrouch(int32_t slot) { RunGuardCrush(slot, kCrouchCrush); }
