#pragma once
// An own-action table for a fighter whose moves fill a run of numbers: every number of first..last in
// ascending order except the listed gaps, each with the routine routineOf names for it.
//
//   constexpr auto kOwnActions = kit::OwnActionsExcept<71>(1280, 1370, kQorUnlisted, OwnRoutine);
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fighters/kit/fighter_def.h"

namespace kit {

template <size_t Count, class RoutineOf>
constexpr std::array<OwnAction, Count> OwnActionsExcept(int32_t first, int32_t last,
                                                        std::span<const int32_t> unlisted,
                                                        RoutineOf routineOf) {
    std::array<OwnAction, Count> table{};
    size_t n = 0;
    for (int32_t a = first; a <= last; ++a) {
        bool gap = false;
        for (int32_t u : unlisted) gap = gap || u == a;
        if (gap) continue;
        if (n == Count) throw "more numbers than the table holds";  // a compile-time error in a constant
        table[n++] = {a, routineOf(a)};
    }
    if (n != Count) throw "fewer numbers than the table holds";
    return table;
}

}  // namespace kit
