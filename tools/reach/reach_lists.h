#pragma once
// What the reach table cannot learn by playing a fighter: the distances a move must keep that no reader
// or computer player bounds, and the ground normals made to meet a jumping opponent that nothing in their
// attack marks as such. Each entry says why.
#include <cstdint>

namespace reach {

// A move that must connect (a grab: catch) from From to To pixels between the anchors.
struct TKeptRange {
    int32_t Fighter = 0;
    int32_t Action = 0;
    int32_t From = 0;
    int32_t To = 0;
    const char* Why = "";
};
const TKeptRange* KeptRangeOf(int32_t fighter, int32_t action);

// A ground normal that may pass over a crouching opponent: her computer player uses it only against a
// jump. (A normal whose attack is unguardable in the air is an anti-air by its own attack and needs no
// entry.)
struct TAntiAir {
    int32_t Fighter = 0;
    int32_t Action = 0;
    const char* Why = "";
};
const TAntiAir* ListedAntiAirOf(int32_t fighter, int32_t action);

}  // namespace reach
