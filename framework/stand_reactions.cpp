#include "framework/stand_reactions.h"

#include "framework/fighter_placement.h"
#include "framework/reaction_core.h"
#include "framework/record.h"

namespace {

constexpr double kStandingAirborneFactor = 0.5;

constexpr TStandingReaction kStandingReactions[] = {
    {actHitStandLight, 16, false, 120, 120, 7, 3, {{3, 0}, {11, 1}, {15, 0}}},
};

// The CommonCells entry of the band holding the frame, or -1 when no band does.
int32_t BandEntry(const TStandingReaction& row, int32_t frame) {
    if (frame < 0) return -1;
    const int32_t count = row.BandCount < kMaxCellBands ? row.BandCount : kMaxCellBands;
    for (int32_t b = 0; b < count; ++b) {
        if (frame <= row.Bands[b].LastFrame) return row.Bands[b].Entry;
    }
    return -1;
}

}  // namespace

void RunStandingReaction(int32_t slot, const TStandingReaction& row) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, row.Action);

    const int32_t entry = BandEntry(row, r.ActionFrame);
    if (entry >= 0) r.Cell = r.CommonCells.At(entry);
    if (r.ActionFrame == 0) {
        if (r.Posture < psAir) SnapToGround(slot);
        FaceForStandingReaction(slot);
        ApplyReactionPush(slot, row.PushFactor,
                          TCornerRule{kCornerLowLimit, row.CornerFactor, kStandingAirborneFactor});
    }

    r.ThrowProtection = row.ThrowProtection;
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

void DoHitStandLight(int32_t slot) { RunStandingReaction(slot, kStandingReactions[0]); }
