/*
 * Runs the five crouching hit reactions from one table of rows. Each DoHitCrouch* entry point
 * finds its row with FindCrouchingReaction and passes it to RunCrouchingReaction. That runner
 * shows the cell for the current frame's band and does the frame-0 setup (floor, facing, push). It
 * then advances the frame counter and, once the row's frame count is reached, asks for actCrouch
 * through NextAction.
 */
#include "framework/crouch_reactions.h"

#include "framework/fighter_placement.h"
#include "framework/record.h"

namespace {

// Entry 12 is the pose every crouching reaction ends on; 14 and 15 open the heavier ones.
constexpr TCrouchingReaction kCrouchingReactions[] = {
    {actHitCrouchLight, 17, 108, 108, 7, 3, {{3, 12}, {11, 13}, {16, 12}}},
    {actHitCrouchLoop, 5, 108, 48, 7, 3, {{1, 12}, {3, 13}, {4, 12}}},
    {actHitCrouchMedium, 21, 163, 163, 7, 3, {{7, 15}, {15, 13}, {20, 12}}},
    {actHitCrouchHeavy, 25, 230, 230, 7, 4, {{3, 14}, {11, 15}, {15, 13}, {24, 12}}},
    {actHitCrouchHeavyLong, 32, 230, 180, 0, 4, {{8, 14}, {16, 15}, {20, 13}, {31, 12}}},
};

// An action without a row does nothing, so installing this for an action missing from the table is
// a no-op.
void RunRow(int32_t slot, int32_t action) {
    const TCrouchingReaction* row = FindCrouchingReaction(action);
    if (row != nullptr) RunCrouchingReaction(slot, *row);
}

}  // namespace

void RunCrouchingReaction(int32_t slot, const TCrouchingReaction& row) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, row.Action);

    // A negative entry means no band covers this frame; no cell call is made, so the picture shown
    // stays as it was.
    const int32_t entry = CellBandEntry(row.Bands, row.BandCount, r.ActionFrame);
    if (entry >= 0) ShowCommonCell(slot, entry);
    if (r.ActionFrame == 0) {
        // Only a posture below psAir is stood on the floor; an airborne fighter keeps its height.
        if (r.Posture < psAir) SnapToGround(slot);
        FaceForLowOrAirReaction(slot);
        ApplyReactionPush(slot, row.PushFactor,
                          TCornerRule{kCornerLowLimit, row.CornerFactor, kAirborneAttackerFactor});
    }

    r.ThrowProtection = row.ThrowProtection;
    AdvanceActionFrame(slot);
    // Light row, 17 frames: the call that runs frame 16 advances the counter to 17 and requests
    // the crouch.
    if (r.ActionFrame >= row.Frames) r.NextAction = actCrouch;
}

const TCrouchingReaction* FindCrouchingReaction(int32_t action) {
    for (const TCrouchingReaction& row : kCrouchingReactions) {
        if (row.Action == action) return &row;
    }
    return nullptr;
}

void DoHitCrouchLight(int32_t slot) { RunRow(slot, actHitCrouchLight); }
void DoHitCrouchLoop(int32_t slot) { RunRow(slot, actHitCrouchLoop); }
void DoHitCrouchMedium(int32_t slot) { RunRow(slot, actHitCrouchMedium); }
void DoHitCrouchHeavy(int32_t slot) { RunRow(slot, actHitCrouchHeavy); }
void DoHitCrouchHeavyLong(int32_t slot) { RunRow(slot, actHitCrouchHeavyLong); }
