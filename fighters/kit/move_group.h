#pragma once
// The move group (cgMove) that every fighter's readers share, on the ground and in the air. Like every
// reader row, a row that holds writes Action at once and the next row sees it, so the last one wins.
#include <cstdint>

namespace kit {

// Within this distance of the opponent, back held against a live attack is a guard pose.
inline constexpr int32_t kGuardPoseReach = 12000;

// Ground: back walks back and forward walks forward (not while crouching); back (and down) held within
// reach of a live attack takes the standing (crouching) guard pose; down crouches unless already going
// down, crouched, turning crouched or in the crouching guard pose. Walks and guard poses keep the frame
// counter; the crouch starts at frame 0. A guard pose never replaces a guard reaction (90..170).
void ReadGroundMoves(int32_t slot);

// Air: back held against a live attack, outside a guard reaction, takes the air guard pose (frame kept).
void ReadAirGuard(int32_t slot);

}  // namespace kit
