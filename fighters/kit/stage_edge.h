#pragma once
// The stage's edges as a flying object meets them: past the right edge (X > 64000) while facing right, or
// past the left one (X < 0) while facing left. An object flying back toward the stage is never past.
#include <cstdint>

#include "framework/record.h"

namespace kit {

inline constexpr int32_t kStageRightX = 64000;

inline bool PastStageEdge(const TFighterObject& o) {
    return o.Facing == 1 ? o.X > kStageRightX : o.Facing == 0 && o.X < 0;
}

}  // namespace kit
