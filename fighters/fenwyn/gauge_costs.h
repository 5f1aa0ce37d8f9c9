#pragma once
// What her gauge moves take, and the hook that takes it on the paying frame: the cost, then the flash of
// its level.
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "framework/cpu_helpers.h"
#include "framework/record.h"

inline constexpr int32_t kFenwynExCost = 8000;
inline constexpr int32_t kFenwynSuperCost = 10000;
inline constexpr int32_t kFenwynMaxCost = 20000;

template <int32_t Cost, int32_t Level>
void FenwynPayAndFlash(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    kit::PayGauge(slot, Cost);
    FighterRecords[slot].SuperFlashLevel = static_cast<uint8_t>(Level);
    StartSuperFlash(slot);
}
