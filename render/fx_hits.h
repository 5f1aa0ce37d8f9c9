#pragma once
// The effects that hits, guards, clashes, trades and landings leave: sparks, guard flashes, rays and
// dust. Each routine is run by an effect pass with the slot index and follows the shared frame of
// render/effect_slots.h: sound on the first frame, pixels only on drawn frames, free at its last age.
#include <cstdint>

void UpdateFxHitLight(int32_t Slot);
void UpdateFxHitMedium(int32_t Slot);
void UpdateFxHitHeavy(int32_t Slot);
void UpdateFxHitSevere(int32_t Slot);
void UpdateFxThrow(int32_t Slot);
void UpdateFxImpact(int32_t Slot);
// With translucency on the whole call is UpdateFxGuardPart; otherwise the opaque guard flash, facing by
// the slot's Side.
void UpdateFxGuard(int32_t Slot);
// The translucent guard flash: 13 frames, facing by the slot's parity.
void UpdateFxGuardPart(int32_t Slot);
void UpdateFxPushGuard(int32_t Slot);
void UpdateFxGuardBreak(int32_t Slot);
void UpdateFxClash(int32_t Slot);
void UpdateFxTrade(int32_t Slot);
// Both dust kinds move odd slots behind the fighters and even ones in front, on every call.
void UpdateFxLandingDust(int32_t Slot);
void UpdateFxDust(int32_t Slot);
