#pragma once
// Tables defined in one unit and used from another, the way a fighter shares its named cancel sets and
// actions between its files.
#include "fighters/kit/kit.h"

namespace kitshared {

// Named sets in the style of a fighter's normals.
inline constexpr kit::Cancels kA4 = kit::GH(kit::Groups(4, 7));
inline constexpr kit::Cancels kK4 = kit::NGH(kit::Groups(4, 7));
inline constexpr kit::Cancels kN2 = kit::N(kit::Groups(2, 7));

// A two-band move: frames 0-1 show cell 11 with N2; frame 2 on shows cell 12 with the attack on and
// Contact(A4, K4); at 4 it goes to standing.
extern const kit::ActionDef kSharedMove;
inline constexpr int32_t kSharedMoveAttackDamage = 777;

}  // namespace kitshared
