#pragma once
// What her gauge moves take on their paying frame, as row hooks: the cost alone, or the cost with the
// palette flash.
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "framework/cpu_helpers.h"

template <int32_t Cost>
void CaldrePay(int32_t slot) {
    kit::PayGauge(slot, Cost);
}
template <int32_t Cost>
void CaldrePayAndFlash(int32_t slot) {
    kit::PayGauge(slot, Cost);
    StartSuperFlash(slot);
}
