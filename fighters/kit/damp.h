#pragma once
// Damping as a row hook: both velocities times Percent / 100, the product taken in extended precision
// and truncated toward zero, so 1600 x 60 % gives 960 where a double 0.6 would give 959.
//
//   {.At = Frames(0, 4), .Cell = 229, .Call = KIT_HOOK(kit::Damp<60>)},
#include <cstdint>

#include "fighters/kit/motion.h"
#include "framework/record.h"

namespace kit {

template <int32_t Percent>
void Damp(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    constexpr long double kFactor = Percent / 100.0L;
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = Scaled(r.VelocityX, kFactor);
    r.VelocityY = Scaled(r.VelocityY, kFactor);
}

}  // namespace kit
