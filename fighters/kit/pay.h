#pragma once
// A gauge move's cost as a row hook, for the frame the move pays on: the cost alone, or the cost with the
// palette flash that most gauge moves start on the same frame.
//
//   {.At = Frame(8), .Cell = 33, .Extras = {{F::SuperFlashLevel, 2}}, .Call =
//   KIT_HOOK(kit::PayAndFlash<10000>)},
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "framework/cpu_helpers.h"

namespace kit {

template <int32_t Cost>
void Pay(int32_t slot) {
    PayGauge(slot, Cost);
}
template <int32_t Cost>
void PayAndFlash(int32_t slot) {
    PayGauge(slot, Cost);
    StartSuperFlash(slot);
}

}  // namespace kit
