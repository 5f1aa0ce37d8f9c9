#include "tools/reach/reach_lists.h"

#include <algorithm>

#include "fighters/wesla/wesla.h"

namespace reach {
namespace {

constexpr TKeptRange kKeptRanges[] = {
    {kWeslaId, 1352, 16, 50,
     "her top super grab caught an idle opponent from 16 to 50 px before the boxes followed the pictures"},
};

// None yet: every ground normal that the computer players save for a jump is unguardable in the air.
constexpr TAntiAir kAntiAirs[] = {
    {-1, 0, ""},
};

}  // namespace

std::span<const TKeptRange> KeptRanges() { return kKeptRanges; }

const TKeptRange* KeptRangeOf(int32_t fighter, int32_t action) {
    const auto* it = std::find_if(std::begin(kKeptRanges), std::end(kKeptRanges), [&](const TKeptRange& k) {
        return k.Fighter == fighter && k.Action == action;
    });
    return it == std::end(kKeptRanges) ? nullptr : it;
}

std::span<const TAntiAir> ListedAntiAirs() { return kAntiAirs; }

const TAntiAir* ListedAntiAirOf(int32_t fighter, int32_t action) {
    const auto* it = std::find_if(std::begin(kAntiAirs), std::end(kAntiAirs), [&](const TAntiAir& a) {
        return a.Fighter == fighter && a.Action == action;
    });
    return it == std::end(kAntiAirs) ? nullptr : it;
}

}  // namespace reach
