#pragma once
// The airborne picture of the jump states, picked by vertical speed. The engine shows it for its jump and
// recovery actions; a fighter whose own air actions use the same bands calls it with its own counter.
#include <cstdint>

// CommonCells entry 59..67 for a vertical speed (positive rising):
//   480 or more 59/60, 320..479 61, 160..319 62, -160..159 63, -320..-161 64, -480..-321 65,
//   below -480 66/67.
// The fast rows alternate every three frames: the first cell while frame mod 6 is 0..2 (mod with the
// dividend's sign, so a negative frame shows the second cell), else the second.
int32_t AirPoseEntry(int32_t velocityY, int32_t frame);
