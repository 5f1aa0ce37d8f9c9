#pragma once
// Small pieces thessa's handlers share: the slot check and cancel rows.
#include <cstdint>
#include <initializer_list>

#include "framework/attack.h"
#include "framework/record.h"

inline bool IsThessaSlot(int32_t slot) { return slot == 0 || slot == 1; }

// Action := a with the counter restarted.
inline void GoFromStart(TFighterRecord& r, int32_t a) {
    r.Action = a;
    r.ActionFrame = 0;
}

// The 24 cancel bytes: none row, guard row, hit row.
struct TCancelBytes {
    uint8_t Bytes[kCancelValueCount];
};

// Only the listed groups open, and only when the attack made no contact.
constexpr TCancelBytes NoneOpen(std::initializer_list<int32_t> groups) {
    TCancelBytes b{};
    for (int32_t g : groups) b.Bytes[g] = 1;
    return b;
}
inline constexpr TCancelBytes kAllClosed{};

inline void SetCancels(int32_t slot, const TCancelBytes& b) { SetCancelFlags(slot, b.Bytes); }
