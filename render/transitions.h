#pragma once
// Screen transitions: a solid colour covering the picture and uncovering it. Each call is one frame; the
// pixels are drawn only on drawn frames, TransitionFrame advances on every frame and the transition ends
// itself by clearing TransitionKind.
#include <cstdint>

// Transition kinds, as TransitionKind holds them.
inline constexpr int32_t trWipeIn = 1;
inline constexpr int32_t trDissolveOut = 2;

// Sixteen overlapping vertical strips of Colour that shrink from the left: all covered at frame 0,
// nothing from frame 80; ends after 100 frames.
void WipeIn(uint8_t Frame, uint8_t Colour);
// Fills every row of the whole back buffer with Colour except the rows y with y mod (257 - 2 Frame) = 0,
// so more rows show as the frame grows; ends after 128 frames.
void DissolveOut(uint8_t Frame, uint8_t Colour);

// Runs the transition TransitionKind with the low byte of TransitionFrame: the wipe in colour 255, the
// dissolve in 0; nothing for 0 or an unknown kind.
void RunTransition();
