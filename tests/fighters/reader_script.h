#pragma once
// What a readers test sets on side 0 before a reader call: its histories written oldest first, only some
// cancel groups open, live objects of a kind.
#include <cstdint>
#include <initializer_list>

#include "framework/record.h"

namespace fighter_test {

// InputHistory: the codes oldest first, the last one at entry 0.
inline void History(std::initializer_list<int32_t> oldestFirst) {
    int32_t i = static_cast<int32_t>(oldestFirst.size()) - 1;
    for (int32_t code : oldestFirst) FighterRecords[0].InputHistory[i--] = code;
}
// ShortHistory (screen directions) the same way.
inline void ShortHistory(std::initializer_list<int32_t> oldestFirst) {
    int32_t i = static_cast<int32_t>(oldestFirst.size()) - 1;
    for (int32_t code : oldestFirst) FighterRecords[0].ShortHistory[i--] = code;
}
// Only the listed groups open without contact.
inline void OnlyGroups(std::initializer_list<int32_t> groups) {
    for (uint8_t& g : FighterRecords[0].CancelOnNone) g = 0;
    for (int32_t g : groups) FighterRecords[0].CancelOnNone[g] = 1;
}
// `count` more live objects of the kind in free slots.
inline void LiveObjects(int32_t kind, int32_t count) {
    for (TFighterObject& o : FighterRecords[0].Objects) {
        if (count == 0) return;
        if (o.Live != 0) continue;
        o.Live = 1;
        o.Kind = kind;
        --count;
    }
}

}  // namespace fighter_test
