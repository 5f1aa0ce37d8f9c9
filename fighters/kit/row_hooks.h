#pragma once
// Row hooks more than one fighter needs, as templates so a table names them with KIT_HOOK:
//
//   {.At = Frame(0), .Cell = 234, .Call = KIT_HOOK(kit::OntoOpponent<2>)},  // onto its X, 2 short
#include <cstdint>

#include "framework/record.h"

namespace kit {

// X := the opponent's X, Gap short of it on the side the fighter faces it from (whatever the distance).
template <int32_t Gap>
void OntoOpponent(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const int32_t x = FighterRecords[OpponentSlot(slot)].X;
    r.X = r.FacingRight != 0 ? x - Gap : x + Gap;
}

}  // namespace kit
