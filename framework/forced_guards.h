#pragma once
// Forced guards: after a guard-break hit the fighter is held in guard whatever it presses. 171 follows
// the stagger's landing and holds it 32 frames on the ground (crouching while down is held); 172 drops a
// fighter that guarded a guard-break hit in the air and lands it in the heavy crouching guard stun.
#include <cstdint>

inline constexpr int32_t kForcedGuardStandAction = 171;
inline constexpr int32_t kForcedGuardAirAction = 172;

void DoForcedGuardStand(int32_t slot);
void DoForcedGuardAir(int32_t slot);
