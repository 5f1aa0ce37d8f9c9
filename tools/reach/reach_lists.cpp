#include "tools/reach/reach_lists.h"

#include <algorithm>
#include <array>

#include "fighters/wesla/wesla.h"

namespace reach {
namespace {

constexpr TKeptRange kKeptRanges[] = {
    {kWeslaId, 1352, 16, 50,
     "her top super grab caught an idle opponent from 16 to 50 px before the boxes followed the pictures"},
};

// None yet: every ground normal that the computer players save for a jump is unguardable in the air.
constexpr std::array<TAntiAir, 0> kAntiAirs{};

}  // namespace

const TKeptRange* KeptRangeOf(int32_t fighter, int32_t action) {
    const auto* it = std::find_if(std::begin(kKeptRanges), std::end(kKeptRanges), [&](const TKeptRange& k) {
        return k.Fighter == fighter && k.Action == action;
    });
    return it == std::end(kKeptRanges) ? nullptr : it;
}

const TAntiAir* ListedAntiAirOf(int32_t fighter, int32_t action) {
    const auto* it = std::find_if(kAntiAirs.begin(), kAntiAirs.end(), [&](const TAntiAir& a) {
        return a.Fighter == fighter && a.Action == action;
    });
    return it == kAntiAirs.end() ? nullptr : it;
}

}  // namespace reach
