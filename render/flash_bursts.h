#pragma once
// Full-screen flash bursts: the background darkens by a tint while a ring of additive particles turns
// around the picture's centre, then the reference colours come back. Each call is one frame; the palette
// work and FlashBurstFrame advance on every frame, the particles are drawn only on drawn frames.
#include <cstdint>

// Burst kinds, as FlashBurstKind holds them.
inline constexpr int32_t fbBurst12 = 1;
inline constexpr int32_t fbBurst18 = 2;
inline constexpr int32_t fbBurst24 = 3;

// 12 particles for 30 frames; 18 for 45; 24 with closing sparks for 60.
void DrawFlashBurst12(int32_t Frame);
void DrawFlashBurst18(int32_t Frame);
void DrawFlashBurst24(int32_t Frame);

// Runs the burst FlashBurstKind with FlashBurstFrame; nothing for 0 or an unknown kind.
void RunFlashBurst();
