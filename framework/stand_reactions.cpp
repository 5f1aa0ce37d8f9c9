/*
 * Runs the standing hit reactions from one constant table: each Do handler picks its row, and
 * RunStandingReaction plays one frame of it on the fighter's record. The row's bands choose the
 * CommonCells entry for the current ActionFrame. Frame 0 does the one-off grounding, facing and
 * push, and every frame rewrites ThrowProtection. The counter then advances and wraps at the row's
 * Frames, which ends the reaction unless the row repeats.
 */
#include "framework/stand_reactions.h"

#include "framework/fighter_placement.h"
#include "framework/reaction_core.h"
#include "framework/record.h"

namespace {

// Entries 0, 1, 4, 5 show reactions to high attacks, 2, 3, 8, 9 those to mid and low ones. The long heavy
// reactions leave the fighter open to throws.
constexpr TStandingReaction kStandingReactions[] = {
    {actHitStandLight, 16, false, 120, 120, 7, 3, {{3, 0}, {11, 1}, {15, 0}}},
    {actHitStandLoop, 4, true, 64, 120, 7, 2, {{1, 0}, {3, 1}}},
    {actHitStandMedium, 20, false, 204, 204, 7, 3, {{7, 5}, {15, 1}, {19, 0}}},
    {actHitStandHeavy, 24, false, 288, 288, 7, 4, {{3, 4}, {11, 5}, {15, 1}, {23, 0}}},
    {actHitStandHeavyLong, 28, false, 288, 200, 0, 4, {{7, 4}, {15, 5}, {19, 1}, {27, 0}}},
    {actHitStandLowLight, 16, false, 120, 120, 7, 3, {{3, 2}, {11, 3}, {15, 2}}},
    {actHitStandLowLoop, 4, true, 64, 64, 7, 2, {{1, 2}, {3, 3}}},
    {actHitStandLowMedium, 20, false, 204, 204, 7, 3, {{7, 9}, {15, 3}, {19, 2}}},
    {actHitStandLowHeavy, 24, false, 288, 288, 7, 4, {{3, 8}, {11, 9}, {15, 3}, {23, 2}}},
    {actHitStandLowHeavyLong, 28, false, 288, 200, 0, 4, {{7, 8}, {15, 9}, {19, 3}, {27, 2}}},
};

// An action with no row does nothing and leaves the record untouched.
void RunRow(int32_t slot, int32_t action) {
    const TStandingReaction* row = FindStandingReaction(action);
    if (row != nullptr) RunStandingReaction(slot, *row);
}

}  // namespace

void RunStandingReaction(int32_t slot, const TStandingReaction& row) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, row.Action);

    // A negative entry means no band covers this frame, so the cell already shown stays.
    const int32_t entry = CellBandEntry(row.Bands, row.BandCount, r.ActionFrame);
    if (entry >= 0) r.Cell = r.CommonCells.At(entry);
    if (r.ActionFrame == 0) {
        // Only grounded postures are snapped to the floor; a fighter in the air is pushed from
        // where it is.
        if (r.Posture < psAir) SnapToGround(slot);
        FaceForStandingReaction(slot);
        ApplyReactionPush(slot, row.PushFactor,
                          TCornerRule{kCornerLowLimit, row.CornerFactor, kAirborneAttackerFactor});
    }

    r.ThrowProtection = row.ThrowProtection;
    // Incremented through unsigned so that a counter at INT32_MAX wraps instead of overflowing.
    r.ActionFrame = static_cast<int32_t>(static_cast<uint32_t>(r.ActionFrame) + 1u);
    // At or past the count: a counter entered beyond it still ends.
    if (r.ActionFrame >= row.Frames) {
        r.ActionFrame = 0;
        if (!row.Repeats) r.Action = actStand;
    }
}

const TStandingReaction* FindStandingReaction(int32_t action) {
    for (const TStandingReaction& row : kStandingReactions) {
        if (row.Action == action) return &row;
    }
    return nullptr;
}

// Row 0 by index with no lookup, so it runs the same whatever action number it was dispatched for.
void DoHitStandLight(int32_t slot) { RunStandingReaction(slot, kStandingReactions[0]); }
void DoHitStandLoop(int32_t slot) { RunRow(slot, actHitStandLoop); }
void DoHitStandMedium(int32_t slot) { RunRow(slot, actHitStandMedium); }
void DoHitStandHeavy(int32_t slot) { RunRow(slot, actHitStandHeavy); }
void DoHitStandHeavyLong(int32_t slot) { RunRow(slot, actHitStandHeavyLong); }
void DoHitStandLowLight(int32_t slot) { RunRow(slot, actHitStandLowLight); }
void DoHitStandLowLoop(int32_t slot) { RunRow(slot, actHitStandLowLoop); }
void DoHitStandLowMedium(int32_t slot) { RunRow(slot, actHitStandLowMedium); }
void DoHitStandLowHeavy(int32_t slot) { RunRow(slot, actHitStandLowHeavy); }
void DoHitStandLowHeavyLong(int32_t slot) { RunRow(slot, actHitStandLowHeavyLong); }
