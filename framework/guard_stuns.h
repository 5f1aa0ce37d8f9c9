#pragma once
// Guard stuns: a blocking fighter is pushed back and held in its guard picture for a fixed number of
// frames, standing, crouching or in the air. They keep GuardState up (so the next hit is guarded too),
// count GuardStunPoints, tint a fighter whose guard gauge runs low and, with a low gauge, open a short
// window at the end to jump, dash or start a special. Standing and crouching stuns swap with the down
// key, keeping the counter.
#include <cstdint>

#include "framework/reaction_core.h"

// A guard gauge at or below this tints the fighter and opens the late window.
inline constexpr int32_t kLowGuardGauge = 25000;

enum class TGuardFamily : uint8_t { Stand, Crouch, Air };

struct TGuardStun {
    int32_t Action;
    int32_t WrittenAction;  // the number it keeps: the brief air stun becomes the light one
    TGuardFamily Family;
    int32_t Frames;
    int32_t PushFactor;   // P, also the corner factor
    int32_t Points;       // GuardStunPoints added on frame 0
    int32_t LaunchSpeed;  // air stuns: VelocityY on frame 0
    bool LateWindow;      // the three-frame stuns end before it could open
    int32_t Twin;         // the other posture's stun for the down swap; -1 for air stuns
    int32_t BandCount;
    TCellBand Bands[kMaxCellBands];
};

// One frame of a guard stun. Ends: standing stuns NextAction := actStand, crouching ones actCrouch (both
// from the call whose increment reaches the count), air stuns Action := actAirBack keeping the counter.
void RunGuardStun(int32_t slot, const TGuardStun& row);

// Row for the action, or nullptr.
const TGuardStun* FindGuardStun(int32_t action);

// With GuardGauge at or below kLowGuardGauge: a 12-frame palette flash that grows redder as the gauge
// empties (g = 100000 - GuardGauge: red g/500 + 56, green g/1200 + 24, blue 8 - g/300).
void ApplyLowGuardTint(int32_t slot);

// With GuardGauge at or below kLowGuardGauge: all cancel bytes shut except cgJumpDash and cgSpecial of
// the no-contact row.
void OpenLateGuardCancel(int32_t slot);

void DoGuardStandLight(int32_t slot);
void DoGuardStandLightLow(int32_t slot);
void DoGuardStandBrief(int32_t slot);
void DoGuardStandBriefLow(int32_t slot);
void DoGuardStandMedium(int32_t slot);
void DoGuardStandMediumLow(int32_t slot);
void DoGuardStandHeavy(int32_t slot);
void DoGuardStandHeavyLow(int32_t slot);
void DoGuardCrouchLight(int32_t slot);
void DoGuardCrouchBrief(int32_t slot);
void DoGuardCrouchMedium(int32_t slot);
void DoGuardCrouchHeavy(int32_t slot);
void DoGuardAirLight(int32_t slot);
void DoGuardAirBrief(int32_t slot);
void DoGuardAirMedium(int32_t slot);
void DoGuardAirHeavy(int32_t slot);
