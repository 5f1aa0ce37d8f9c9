#pragma once
// Computer-opponent helpers. A computer side plays through the same pad state a human's input fills
// (press flags, hold counters, input histories), written before the frame's input poll, so the fighter's
// command readers never know who plays. The same unit holds four small services that fighter code and the
// common actions share: the super-move flash, the dust cloud, and turning toward the opponent.
//
// Every routine takes the fighter slot first; "own" is that side, "opp" the other record. A slot outside
// 0..3 does nothing. Randomness comes only from RandInt, and the order and count of draws is behaviour.
#include <cstdint>

// The eight press flags and eight hold counters := 0 (histories untouched).
void ClearPadState(int32_t slot);

// Holds back (and down against low attacks) while the side is threatened: the opponent's action has just
// started or its attack is on, or the side itself is reeling from a hit.
void CpuGuard(int32_t slot);

// Reactions by distance to the opponent: close-range crouch attack, reversal, no jumping, jump in.
// Four blocks in this order; a later one overrides what an earlier one pressed.
void CpuReactToDistance(int32_t slot, int32_t distance);

// Clears pad and histories, then presses at random by distance band (below 4001), or hands over to the
// fighter's CpuThink (4001..30000, drawing nothing itself). Farther: only the clear.
void CpuRandomAction(int32_t slot);

// Two independent draws, each pressing at most one attack button.
void CpuRandomButtons(int32_t slot);

// A grounded side whose opponent is behind it clears its pad and holds back for 5 frames.
void CpuTurnToOpponent(int32_t slot);

// The super-move flash colours; the frame count only while palette changes are allowed.
void StartSuperFlash(int32_t slot);

// A dust cloud at the fighter's feet in the first free effect slot (none free: nothing).
void SpawnGroundEffect(int32_t slot);

// Faces the opponent; equal positions face right.
void UpdateFacing(int32_t slot);
// The same rule for Direction alone, leaving FacingRight.
void UpdateDirection(int32_t slot);
