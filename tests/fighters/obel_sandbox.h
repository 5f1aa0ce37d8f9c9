#pragma once
// Obel in the sandbox: both sides him (ObelSandbox), or him on side 0 against thessa on side 1
// (ObelVersusThessa); standing apart at the match start, one frame in.
#include "fighters/obel/obel.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/versus_thessa.h"

using ObelSandbox = FighterSandboxOf<ObelDef, SetupObel>;
using ObelVersusThessa = VersusThessaOf<ObelDef, SetupObel>;

namespace obel_test {

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() { fighter_test::CallCurrent(ObelDef()); }

}  // namespace obel_test
