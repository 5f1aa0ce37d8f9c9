#pragma once
// The cancel sets wesla's normals share (normals.cpp, crouch_air_normals.cpp). Everything closed is the
// kit's kClosed.
#include "fighters/kit/cancels.h"

namespace wesla_attacks {

// B, C: open without contact from group 2 or 3 on (the wind-up rows).
inline constexpr kit::Cancels kSetB = kit::N(kit::Groups(2, 7));
inline constexpr kit::Cancels kSetC = kit::N(kit::Groups(3, 7));
// D: open on a guarded or landed hit from group 3 on (the live rows).
inline constexpr kit::Cancels kSetD = kit::GH(kit::Groups(3, 7));
// E: after contact, from group 3 without contact, from 4 on a guarded or landed hit.
inline constexpr kit::Cancels kSetE = kit::N(kit::Groups(3, 7)) | kit::GH(kit::Groups(4, 7));
// F: open on a guarded or landed hit from group 4 on.
inline constexpr kit::Cancels kSetF = kit::GH(kit::Groups(4, 7));
// G: from group 3 on in every mode (the heavy punch after contact).
inline constexpr kit::Cancels kSetG = kit::NGH(kit::Groups(3, 7));

}  // namespace wesla_attacks
