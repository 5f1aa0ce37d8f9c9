#pragma once
// What the round loop does to the two fighter records each frame besides input, contacts and drawing:
// the afterimage trail, the bookkeeping after the action handlers, holds, facing and motion, the camera,
// K.O. registration and regeneration, gauge gains, caps and stocks, and the timers.
#include <cstdint>

// Shifts each fighter's trail while it shows afterimages or high-jumps, else flattens it; then entry 0 :=
// last frame's pixel position, cell, back cell and facing.
void UpdateTrail();
// Turns, own-action counters, guard-stun sums, combo ends, pre-combo figures and the own-action timer.
void PostHandlerBookkeeping();
// Invulnerability countdown (hurt boxes off meanwhile), then the palette flashes.
void UpdateInvulnerabilityAndFlash();
// Puts a held fighter (or, when the holder asks, the holder) where the hold says.
void PlaceHeldFighters();
// Turn requests, direction, the frame's steps and impulses, then the screen clamp.
void ApplyFacingAndMotion();
// Moves the view toward the fighters (or up, once the match is lost), clamps, takes pixel positions.
void UpdateCamera();
// K.O. of the slot with its banner, knockdown, invulnerability and freeze; floors; regeneration.
void RegisterKnockOutAndRegenerate(int32_t slot);
// Gauge gain of an active attack, the caps, and a new stock when the gauge passes a 10000 line.
void GainCapsAndStocks(int32_t slot);
// Throw protection, rage decay and the swing clock.
void TickFighterTimers();
