#pragma once
// Guard stun: the option that opens special and gauge moves out of guard stun, and the single-button
// responses a defender can make while it guards.
#include <cstdint>

// Both 0 at start and nothing sets them, so the option is off. (Enabled is not the jump option.)
extern uint8_t GuardStunCancelEnabled;
extern uint8_t GuardStunCancelMode;

// Called every frame by the guard-stun handlers after their own SetCancelFlags: when the option is on
// and the mode is 0 or 1, groups 4..7 of the no-contact row open and everything else shuts.
void ApplyGuardStunCancels(int32_t slot);

// Called by the round loop for a side in actions 90..170 on ActionFrame 1, after its handler ran.
// G = GuardStunPoints, C = GuardResponseCost; a response needs G - C > 4 and one attack button held
// alone (its hold counter above 0, the other three at 0):
//   LP: push the velocity PushVelocityRef points at away by G * 24 + 144 (x0.6 against an opponent in
//       posture 2, at most 1600); HP: G * 12 + 128 (x0.6, at most 800); LK: stop that velocity and leave
//       for the guard release of the current stun; HK (grounded only): back step.
// Each response costs 12 of C, flashes the fighter, sets a short invulnerability, empties G and shows
// the push-guard effect.
void HandleGuardStunButtons(int32_t slot);
