/*
 * Plays the nine guard releases, actions 141 to 149, each from one row of a constant table found
 * by a linear search on the action. Every frame closes the reaction frame and sets the resting
 * guard state, raising it to the row's guard state inside the guarded windows. It gives
 * ThrowProtection on frame 0, shows the banded picture and advances the counter, requesting the
 * row's Then once the count is reached.
 */
#include "framework/guard_releases.h"

#include "framework/record.h"

namespace {

constexpr int32_t kNone = -1;

// Standing releases show entry 52, crouching ones 55; the air releases flash the crouching picture on
// frames 1-2 between their own (58).
constexpr TGuardRelease kGuardReleases[] = {
    {141, 14, 2, gsStand, gsNone, 0, 10, 13, actStand, 1, {{13, 52}}},
    {142, 15, 2, gsCrouch, gsNone, 0, 10, 14, actCrouch, 1, {{14, 55}}},
    {143, 16, 2, gsAir, gsNone, 0, 1, kNone, actAirBack, 3, {{0, 58}, {2, 55}, {15, 58}}},
    {144, 15, 2, gsStand, gsNone, 0, 11, 14, actStand, 1, {{14, 52}}},
    {145, 16, 2, gsCrouch, gsNone, 0, 11, 15, actCrouch, 1, {{15, 55}}},
    {146, 17, 2, gsAir, gsNone, 0, 1, kNone, actAirBack, 3, {{0, 58}, {2, 55}, {16, 58}}},
    {147, 16, 3, gsStand, gsNone, 2, 12, 15, actStand, 1, {{15, 52}}},
    {148, 17, 3, gsCrouch, gsNone, 2, 12, 16, actCrouch, 1, {{16, 55}}},
    // The heavy air release guards throughout.
    {149, 18, 4, gsAir, gsAir, 0, 1, kNone, actAirBack, 3, {{0, 58}, {2, 55}, {17, 58}}},
};

// Row 141 guards on frame 0 and on frames 10 to 13; the air rows set GuardedTo to kNone, below
// their GuardedFrom of 1, so only frame 0 guards.
bool Guarded(const TGuardRelease& row, int32_t frame) {
    return (frame >= 0 && frame <= row.FirstGuardedTo) ||
           (frame >= row.GuardedFrom && frame <= row.GuardedTo);
}

void RunRow(int32_t slot, int32_t action) {
    const TGuardRelease* row = FindGuardRelease(action);
    if (row != nullptr) RunGuardRelease(slot, *row);
}

}  // namespace

void RunGuardRelease(int32_t slot, const TGuardRelease& row) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    CloseReactionFrame(slot);
    // Written first on each frame, so frames outside the guarded windows fall back to the resting
    // state.
    r.GuardState = row.RestingGuardState;

    const int32_t frame = r.ActionFrame;
    if (frame == 0) r.ThrowProtection = row.ThrowProtection;
    if (Guarded(row, frame)) r.GuardState = row.GuardState;
    const int32_t entry = CellBandEntry(row.Bands, row.BandCount, frame);
    // A negative entry changes no picture, so the one already shown stays.
    if (entry >= 0) ShowCommonCell(slot, entry);

    AdvanceActionFrame(slot);
    if (r.ActionFrame >= row.Frames) r.NextAction = row.Then;
}

const TGuardRelease* FindGuardRelease(int32_t action) {
    for (const TGuardRelease& row : kGuardReleases) {
        if (row.Action == action) return &row;
    }
    return nullptr;
}

void DoGuardReleaseStandLight(int32_t slot) { RunRow(slot, 141); }
void DoGuardReleaseCrouchLight(int32_t slot) { RunRow(slot, 142); }
void DoGuardReleaseAirLight(int32_t slot) { RunRow(slot, 143); }
void DoGuardReleaseStandMedium(int32_t slot) { RunRow(slot, 144); }
void DoGuardReleaseCrouchMedium(int32_t slot) { RunRow(slot, 145); }
void DoGuardReleaseAirMedium(int32_t slot) { RunRow(slot, 146); }
void DoGuardReleaseStandHeavy(int32_t slot) { RunRow(slot, 147); }
void DoGuardReleaseCrouchHeavy(int32_t slot) { RunRow(slot, 148); }
void DoGuardReleaseAirHeavy(int32_t slot) { RunRow(slot, 149); }
