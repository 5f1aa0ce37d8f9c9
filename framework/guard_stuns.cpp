/*
 * Drives the sixteen guard stuns from one constant table through RunGuardStun. Each call begins a
 * reaction frame under the row's written action and forces posture and guard state from the
 * family. It then either runs the family's frame-0 start, or shows the banded picture and, for
 * rows with a late window, the low-gauge cancel on the last two frames. Finally it swaps standing
 * and crouching rows with the down key and advances the counter toward the family's exit. The tint
 * and the late cancel test only GuardGauge against kLowGuardGauge.
 */
#include "framework/guard_stuns.h"

#include "framework/attack.h"
#include "framework/fighter_placement.h"
#include "framework/guard_stun.h"
#include "framework/record.h"
#include "framework/wrap_math.h"

namespace {

// Never read for air rows, because the swap tests only the stand and crouch families.
constexpr int32_t kNoTwin = -1;
constexpr uint8_t kTintFrames = 12;

using F = TGuardFamily;

// Entries 48/49 guard high attacks standing, 51/52 mid and low ones; 54/55 crouching, 57/58 in the air.
constexpr TGuardStun kGuardStuns[] = {
    {actGuardStandLight, actGuardStandLight, F::Stand, 14, 120, 2, 0, true, 120, 2, {{7, 48}, {13, 49}}},
    {actGuardStandLightLow,
     actGuardStandLightLow,
     F::Stand,
     14,
     120,
     2,
     0,
     true,
     120,
     2,
     {{7, 51}, {13, 52}}},
    {actGuardStandBrief, actGuardStandBrief, F::Stand, 3, 64, 2, 0, false, 121, 2, {{1, 48}, {2, 49}}},
    {actGuardStandBriefLow, actGuardStandBriefLow, F::Stand, 3, 64, 2, 0, false, 121, 2, {{1, 51}, {2, 52}}},
    {actGuardStandMedium, actGuardStandMedium, F::Stand, 18, 204, 3, 0, true, 130, 2, {{9, 48}, {17, 49}}},
    {actGuardStandMediumLow,
     actGuardStandMediumLow,
     F::Stand,
     18,
     204,
     3,
     0,
     true,
     130,
     2,
     {{9, 51}, {17, 52}}},
    {actGuardStandHeavy, actGuardStandHeavy, F::Stand, 22, 288, 4, 0, true, 140, 2, {{15, 48}, {21, 49}}},
    {actGuardStandHeavyLow,
     actGuardStandHeavyLow,
     F::Stand,
     22,
     288,
     4,
     0,
     true,
     140,
     2,
     {{15, 51}, {21, 52}}},
    {actGuardCrouchLight, actGuardCrouchLight, F::Crouch, 14, 108, 2, 0, true, 90, 2, {{7, 54}, {13, 55}}},
    {actGuardCrouchBrief, actGuardCrouchBrief, F::Crouch, 3, 48, 2, 0, false, 92, 2, {{1, 54}, {2, 55}}},
    {actGuardCrouchMedium, actGuardCrouchMedium, F::Crouch, 18, 163, 3, 0, true, 100, 2, {{9, 54}, {17, 55}}},
    {actGuardCrouchHeavy, actGuardCrouchHeavy, F::Crouch, 22, 230, 4, 0, true, 110, 2, {{15, 54}, {21, 55}}},
    {actGuardAirLight, actGuardAirLight, F::Air, 14, 144, 1, 96, true, kNoTwin, 2, {{7, 57}, {13, 58}}},
    {actGuardAirBrief, actGuardAirLight, F::Air, 3, 96, 1, 72, false, kNoTwin, 2, {{1, 57}, {2, 58}}},
    {actGuardAirMedium, actGuardAirMedium, F::Air, 18, 245, 2, 128, true, kNoTwin, 2, {{9, 57}, {17, 58}}},
    {actGuardAirHeavy, actGuardAirHeavy, F::Air, 22, 346, 3, 160, true, kNoTwin, 2, {{15, 57}, {21, 58}}},
};

void RunRow(int32_t slot, int32_t action) {
    const TGuardStun* row = FindGuardStun(action);
    if (row != nullptr) RunGuardStun(slot, *row);
}

// The return after the switch covers only a value outside the three enumerators; GuardStateOf
// gives gsNone in that case.
uint8_t PostureOf(TGuardFamily family) {
    switch (family) {
        case F::Stand: return psStand;
        case F::Crouch: return psCrouch;
        case F::Air: return psAir;
    }
    return psStand;
}

uint8_t GuardStateOf(TGuardFamily family) {
    switch (family) {
        case F::Stand: return gsStand;
        case F::Crouch: return gsCrouch;
        case F::Air: return gsAir;
    }
    return gsNone;
}

// Frame 0 of a grounded stun, in this order.
void StartGroundedStun(int32_t slot, const TGuardStun& row) {
    TFighterRecord& r = FighterRecords[slot];
    ApplyOwnPush(slot, row.PushFactor);
    ShowCommonCell(slot, row.Bands[0].Entry);
    SnapToGround(slot);
    ApplyGuardStunCancels(slot);
    r.TurnRequest = 1;
    // Points add with 32-bit wrap and pile up over successive stuns until a button response or a
    // guard crush empties them.
    r.GuardStunPoints = WrapAdd32(r.GuardStunPoints, row.Points);
    ApplyCornerPush(slot, TCornerRule{kCornerLowLimit, row.PushFactor, kAirborneAttackerFactor});
    ApplyLowGuardTint(slot);
}

// Frame 0 of an air stun, in this order.
void StartAirStun(int32_t slot, const TGuardStun& row) {
    TFighterRecord& r = FighterRecords[slot];
    ApplyOwnPush(slot, row.PushFactor);
    ShowCommonCell(slot, row.Bands[0].Entry);
    r.TurnRequest = 1;
    ApplyGuardStunCancels(slot);
    // Overrides the psAir that RunGuardStun set, for this frame only; the next call writes psAir
    // again. Unlike the grounded start, there is no ground snap.
    r.Posture = psAirLocked;
    // The light air stun launches at 96, the brief one at 72, the medium one at 128 and the heavy
    // one at 160.
    r.VelocityY = row.LaunchSpeed;
    r.GuardStunPoints = WrapAdd32(r.GuardStunPoints, row.Points);
    ApplyCornerPush(slot, TCornerRule{kCornerLowLimit, row.PushFactor, kAirborneAttackerFactor});
    ApplyLowGuardTint(slot);
}

}  // namespace

void RunGuardStun(int32_t slot, const TGuardStun& row) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, row.WrittenAction);
    r.Posture = PostureOf(row.Family);
    r.GuardState = GuardStateOf(row.Family);
    if (row.Family == F::Air) r.LandingAction = actStand;

    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        if (row.Family == F::Air) {
            StartAirStun(slot, row);
        } else {
            StartGroundedStun(slot, row);
        }
    } else {
        const int32_t entry = CellBandEntry(row.Bands, row.BandCount, frame);
        if (entry >= 0) ShowCommonCell(slot, entry);
        // With Frames 14 the window is frames 12 and 13; frame 0 never reaches it, because the
        // start branch handles that frame.
        if (row.LateWindow && frame >= row.Frames - 2 && frame < row.Frames) OpenLateGuardCancel(slot);
    }

    // Set on every frame, so throw protection stays at 7 for the whole stun.
    r.ThrowProtection = 7;
    // The twin takes over at the same frame on the next call.
    if (row.Family == F::Stand && r.HoldDown > 0) r.Action = row.Twin;
    // Only one of the two tests can match a given row, and air rows match neither.
    if (row.Family == F::Crouch && r.HoldDown == 0) r.Action = row.Twin;

    AdvanceActionFrame(slot);
    // Row actGuardStandLight has Frames 14, so the call entered at frame 13 is the first to pass
    // and requests actStand.
    if (r.ActionFrame < row.Frames) return;
    switch (row.Family) {
        case F::Stand: r.NextAction = actStand; break;
        case F::Crouch: r.NextAction = actCrouch; break;
        // The air handler carries on from this frame number.
        case F::Air: r.Action = actAirBack; break;
    }
}

const TGuardStun* FindGuardStun(int32_t action) {
    for (const TGuardStun& row : kGuardStuns) {
        if (row.Action == action) return &row;
    }
    return nullptr;
}

// A gauge of 25000 gives g 75000: red 206, green 86, blue -242. An empty gauge gives red 256,
// green 107, blue -325.
void ApplyLowGuardTint(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    if (r.GuardGauge > kLowGuardGauge) return;
    // A negative gauge makes g exceed 100000 and the flash stronger still.
    const int32_t g = WrapSub32(100000, r.GuardGauge);
    r.PaletteFlashRed = WrapAdd32(g / 500, 56);
    r.PaletteFlashGreen = WrapAdd32(g / 1200, 24);
    r.PaletteFlashBlue = WrapSub32(8, g / 300);
    r.PaletteFlashFrames = kTintFrames;
}

// RunGuardStun calls it on the last two frames of rows with LateWindow.
void OpenLateGuardCancel(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    if (FighterRecords[slot].GuardGauge > kLowGuardGauge) return;
    uint8_t flags[kCancelValueCount] = {};
    flags[cgJumpDash] = 1;
    flags[cgSpecial] = 1;
    SetCancelFlags(slot, flags);
}

void DoGuardStandLight(int32_t slot) { RunRow(slot, actGuardStandLight); }
void DoGuardStandLightLow(int32_t slot) { RunRow(slot, actGuardStandLightLow); }
void DoGuardStandBrief(int32_t slot) { RunRow(slot, actGuardStandBrief); }
void DoGuardStandBriefLow(int32_t slot) { RunRow(slot, actGuardStandBriefLow); }
void DoGuardStandMedium(int32_t slot) { RunRow(slot, actGuardStandMedium); }
void DoGuardStandMediumLow(int32_t slot) { RunRow(slot, actGuardStandMediumLow); }
void DoGuardStandHeavy(int32_t slot) { RunRow(slot, actGuardStandHeavy); }
void DoGuardStandHeavyLow(int32_t slot) { RunRow(slot, actGuardStandHeavyLow); }
void DoGuardCrouchLight(int32_t slot) { RunRow(slot, actGuardCrouchLight); }
void DoGuardCrouchBrief(int32_t slot) { RunRow(slot, actGuardCrouchBrief); }
void DoGuardCrouchMedium(int32_t slot) { RunRow(slot, actGuardCrouchMedium); }
void DoGuardCrouchHeavy(int32_t slot) { RunRow(slot, actGuardCrouchHeavy); }
void DoGuardAirLight(int32_t slot) { RunRow(slot, actGuardAirLight); }
// This row's WrittenAction is actGuardAirLight, so from the next frame the light air handler
// continues at the same counter and ends after the light row's 14 frames.
void DoGuardAirBrief(int32_t slot) { RunRow(slot, actGuardAirBrief); }
void DoGuardAirMedium(int32_t slot) { RunRow(slot, actGuardAirMedium); }
void DoGuardAirHeavy(int32_t slot) { RunRow(slot, actGuardAirHeavy); }
