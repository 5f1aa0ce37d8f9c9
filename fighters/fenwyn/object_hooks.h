#pragma once
// Small per-object routines fenwyn's kind tables share: the object of a call, a re-arm every n frames and
// the owner's hurt state that brings her conjured object down.
#include <cstdint>

#include "fighters/kit/kind_script.h"
#include "framework/record.h"

namespace fenwyn_objects {

using kit::ObjectOf;

// Non-negative remainder of the object's frame.
inline int32_t FrameMod(const TFighterObject& o, int32_t n) {
    const int32_t m = o.Frame % n;
    return m < 0 ? m + n : m;
}

// The attack switched on again on every n-th frame (f mod n = 0), so it may connect once per period.
template <int32_t N>
void AttackOnEvery(int32_t slot, int32_t index) {
    TFighterObject& o = ObjectOf(slot, index);
    if (FrameMod(o, N) == 0) o.AttackOff = 0;
}

}  // namespace fenwyn_objects
