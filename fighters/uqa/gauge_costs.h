#pragma once
// What her gauge moves take, and the hooks that take it on the paying frame: the cost, and the palette
// flash where the move shows one.
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "framework/cpu_helpers.h"

inline constexpr int32_t kUqaExCost = 8000;
inline constexpr int32_t kUqaSuperCost = 10000;

// Pays the cost and flashes her palette.
template <int32_t Cost>
void UqaPayAndFlash(int32_t slot) {
    kit::PayGauge(slot, Cost);
    StartSuperFlash(slot);
}
