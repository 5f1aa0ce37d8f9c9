#pragma once
// What wyx's special and super moves share: their cancel sets, an attack with one reaction code for
// every defender, the payment hooks and the per-frame attack write of the moves that re-assert it.
#include <cstdint>

#include "fighters/kit/attack_data.h"
#include "fighters/kit/cancels.h"

namespace wyx_moves {

// Groups open without contact, after a guarded contact, after a hit.
inline constexpr kit::Cancels C0 = kit::kClosed;
inline constexpr kit::Cancels C1 = kit::GH(kit::Groups(5, 7));  // after contact: gauge moves and supers
inline constexpr kit::Cancels C2 = kit::N(kit::Groups(5, 7));   // before contact: the same
inline constexpr kit::Cancels C3 = kit::GH(kit::Groups(6, 7));  // after contact: supers only
inline constexpr kit::Cancels C4 = kit::N(kit::Groups(6, 7));   // before contact: supers only

using kit::Same;

// Pays the cost from the gauge (saturating) and starts the palette flash.
void PayAndFlash(int32_t slot, int32_t cost);

// The attack bytes, damage and hit strength written on every frame, live or not.
template <const kit::Attack& A>
void RestateAttack(int32_t slot) {
    kit::WriteAttack(slot, A);
}

}  // namespace wyx_moves
