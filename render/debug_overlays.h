#pragma once
// Developer overlays of a running fight: outlines of the active boxes of a fighter and its live objects
// with the fighter's anchor point, and a strip of marks showing which object slots are in use. They
// change no game state.
#include <cstdint>

// Attack boxes in 222, hurt boxes in 207, the push box in 236, the anchor as two circles in 203. Outlines
// sit at the unshaken pixel position (X div 100).
void DrawHitBoxDebug(int32_t Slot);
// One 3 x 2 mark per object slot of both fighters: 255 live, 0 free.
void DrawObjectSlotDebugBars();
// Draws nothing; the frame calls it for both fighters.
void DrawInputDisplay(int32_t Slot, int32_t X, int32_t Y);
