#pragma once
// The effects that frame a round and mark its big moments: READY, GO and K.O. (which also start and end
// the round), the power-gauge and super-move flashes, rising labels, the counter-hit flash and banners,
// the two kinds only the effect test spawns, and two drawings attached to fighters.
#include <cstdint>

// Slot 31's round banners. READY never frees its slot: at its age 40 it turns into GO.
void UpdateFxReady(int32_t Slot);
void UpdateFxGo(int32_t Slot);
// Turns the power gauges into round time, drains it and asks the round loop to quit when it is gone.
void UpdateFxKo(int32_t Slot);
// With translucency on, the 80 x 80 layer runs first under the 64 x 64 picture.
void UpdateFxGaugeLevel(int32_t Slot);
void UpdateFxGaugeLevelPart(int32_t Slot);
// The palette steps run on every call, drawn or not, unless SuppressPaletteChange.
void UpdateFxSuperFlash1(int32_t Slot);
void UpdateFxSuperFlash2(int32_t Slot);
// Placed with the current camera (CameraX/Y div 100), unlike the kinds that use CameraPixelX/Y.
void UpdateFxLabel(int32_t Slot);
void UpdateFxCounterHit(int32_t Slot);
void UpdateFxCounterBanner(int32_t Slot);
void UpdateFxCounterBannerStrong(int32_t Slot);
void UpdateFxParticles(int32_t Slot);
// Lives while either fighter's ShockwaveHold is set (which nothing does, so one frame).
void UpdateFxShockwave(int32_t Slot);

// Twelve whirling dots around screen (X, Y) for a fighter that can recover in the air.
void DrawDotRing(int32_t X, int32_t Y, int32_t Phase);
// Eleven plus-line segments around screen (X, Y) for a fighter in an air recovery.
void DrawLineBurst(int32_t X, int32_t Y, int32_t Phase);
