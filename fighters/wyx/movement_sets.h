#pragma once
// The cancel sets of wyx's movement actions: groups open without contact, none after a guard or a hit.
#include "fighters/kit/cancels.h"

namespace wyx_sets {

inline constexpr kit::Cancels C0 = kit::kClosed;
inline constexpr kit::Cancels C1 = kit::N(kit::Groups(0, 7));
inline constexpr kit::Cancels C2 = kit::N(kit::Groups(1, 7));
inline constexpr kit::Cancels C3 = kit::N(kit::Group(2) | kit::Groups(5, 7));
inline constexpr kit::Cancels C4 = kit::N(kit::Groups(3, 7));
inline constexpr kit::Cancels C5 = kit::N(kit::Groups(4, 7));
inline constexpr kit::Cancels C6 = kit::N(kit::Groups(5, 7));
inline constexpr kit::Cancels C7 = kit::N(kit::Group(7));
inline constexpr kit::Cancels C8 = kit::N(kit::Group(2) | kit::Groups(4, 7));
inline constexpr kit::Cancels C9 = kit::N(kit::Groups(1, 2) | kit::Groups(4, 7));

}  // namespace wyx_sets
