#pragma once
// Caldre in the sandbox: both sides her (CaldreSandbox), or her on side 0 against thessa on side 1
// (CaldreVersusThessa); standing apart at the match start, one frame in.
#include "fighters/caldre/caldre.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/versus_thessa.h"

using CaldreSandbox = FighterSandboxOf<CaldreDef, SetupCaldre>;
using CaldreVersusThessa = VersusThessaOf<CaldreDef, SetupCaldre>;

namespace caldre_test {

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() { fighter_test::CallCurrent(CaldreDef()); }

}  // namespace caldre_test
