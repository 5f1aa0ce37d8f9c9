/*
 * Plays the air hit reactions from one table. Each DoHitAir handler looks up its row by action
 * number and runs one frame through RunAirReaction. Frame 0 sets up the launch, and every frame
 * then refreshes the landing action, the tumble cell and throw protection. When the row's frame
 * count is reached, the counter is reset and the fighter moves to actAirBack. Against their plain
 * rows, the ByAir rows push harder, launch faster, run shorter and keep one more frame of throw
 * protection.
 */
#include "framework/air_reactions.h"

#include "framework/reaction_core.h"
#include "framework/record.h"

namespace {

constexpr double kAirReactionAttackerFactor = 0.75;
constexpr int32_t kTumbleFirstEntry = 46;
// The test is strictly greater, so a turn request needs the opponent's combo at three hits or
// more.
constexpr int32_t kTurnAfterComboHits = 2;

// Hits from an airborne attacker push harder and keep throws off a frame longer.
constexpr TAirReaction kAirReactions[] = {
    {actHitAirLight, 16, 144, 144, kCornerLowLimitWide, 102, 7},
    {actHitAirLightByAir, 14, 220, 144, kCornerLowLimitWide, 132, 8},
    {actHitAirMinor, 4, 144, 144, kCornerLowLimitWide, 56, 7},
    {actHitAirMedium, 20, 245, 245, kCornerLowLimitWide, 128, 7},
    {actHitAirMediumByAir, 18, 300, 245, kCornerLowLimitWide, 150, 8},
    {actHitAirHeavy, 24, 346, 346, kCornerLowLimit, 160, 7},
    {actHitAirHeavyByAir, 22, 400, 346, kCornerLowLimit, 180, 8},
};

void RunRow(int32_t slot, int32_t action) {
    const TAirReaction* row = FindAirReaction(action);
    // An action with no row does nothing this frame and leaves the record as it was.
    if (row != nullptr) RunAirReaction(slot, *row);
}

}  // namespace

void RunAirReaction(int32_t slot, const TAirReaction& row) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, row.Action);
    // This is rewritten on every frame, so landing at any point of the reaction leads into
    // actKnockedDown.
    r.LandingAction = actKnockedDown;

    if (r.ActionFrame == 0) {
        FaceForLowOrAirReaction(slot);
        ApplyOwnPush(slot, row.PushFactor);
        ShowCommonCell(slot, kTumbleFirstEntry);
        // The opponent's combo count is read, not this fighter's.
        if (FighterRecords[OpponentSlot(slot)].ComboHits > kTurnAfterComboHits) r.TurnRequest = 1;
        ApplyCornerPush(slot, TCornerRule{row.CornerLow, row.CornerFactor, kAirReactionAttackerFactor});
        r.Posture = psAirLocked;
        r.VelocityY = row.LaunchSpeed;
    }
    // One tumbling picture every four frames; a counter far past the count reads outside the table.
    ShowCommonCell(slot, kTumbleFirstEntry - r.ActionFrame / 4);

    r.ThrowProtection = row.ThrowProtection;
    AdvanceActionFrame(slot);
    // For the light row the hand-off comes once the counter reaches 16. The speeds set on frame 0
    // are left alone, so the fall carries on under actAirBack.
    if (r.ActionFrame >= row.Frames) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

const TAirReaction* FindAirReaction(int32_t action) {
    // This is a linear search in table order, so the first row with a matching action wins.
    for (const TAirReaction& row : kAirReactions) {
        if (row.Action == action) return &row;
    }
    return nullptr;
}

void DoHitAirLight(int32_t slot) { RunRow(slot, actHitAirLight); }
void DoHitAirLightByAir(int32_t slot) { RunRow(slot, actHitAirLightByAir); }
void DoHitAirMinor(int32_t slot) { RunRow(slot, actHitAirMinor); }
void DoHitAirMedium(int32_t slot) { RunRow(slot, actHitAirMedium); }
void DoHitAirMediumByAir(int32_t slot) { RunRow(slot, actHitAirMediumByAir); }
void DoHitAirHeavy(int32_t slot) { RunRow(slot, actHitAirHeavy); }
void DoHitAirHeavyByAir(int32_t slot) { RunRow(slot, actHitAirHeavyByAir); }
