#pragma once
// Guard releases: the short recoveries a guard-stun response leaves a fighter in. They keep the release
// number and the posture of the stun they came from (neither Action nor Posture is written), guard only
// on some of their frames and leave the fighter briefly open to throws.
#include <cstdint>

#include "framework/reaction_core.h"

inline constexpr int32_t kGuardReleaseFirst = 141;
inline constexpr int32_t kGuardReleaseLast = 149;

struct TGuardRelease {
    int32_t Action;
    int32_t Frames;
    int32_t ThrowProtection;  // written on frame 0 only; the round loop counts it down
    uint8_t GuardState;       // on frame 0 and the guarded frames
    uint8_t RestingGuardState;
    int32_t FirstGuardedTo;  // frames 0..FirstGuardedTo guard
    int32_t GuardedFrom;     // and GuardedFrom..GuardedTo (none when From > To)
    int32_t GuardedTo;
    int32_t Then;  // NextAction from the call whose increment reaches the count
    int32_t BandCount;
    TCellBand Bands[kMaxCellBands];
};

// One frame of a guard release.
void RunGuardRelease(int32_t slot, const TGuardRelease& row);

// Row for the action, or nullptr.
const TGuardRelease* FindGuardRelease(int32_t action);

void DoGuardReleaseStandLight(int32_t slot);
void DoGuardReleaseCrouchLight(int32_t slot);
void DoGuardReleaseAirLight(int32_t slot);
void DoGuardReleaseStandMedium(int32_t slot);
void DoGuardReleaseCrouchMedium(int32_t slot);
void DoGuardReleaseAirMedium(int32_t slot);
void DoGuardReleaseStandHeavy(int32_t slot);
void DoGuardReleaseCrouchHeavy(int32_t slot);
void DoGuardReleaseAirHeavy(int32_t slot);
