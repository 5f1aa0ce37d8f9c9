#pragma once
// Wyx in the sandbox: both sides her (WyxSandbox), or her on side 0 against thessa on side 1
// (WyxVersusThessa); standing apart at the match start, one frame in.
#include "fighters/wyx/wyx.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/versus_thessa.h"

using WyxSandbox = FighterSandboxOf<WyxDef, SetupWyx>;
using WyxVersusThessa = VersusThessaOf<WyxDef, SetupWyx>;

namespace wyx_test {

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() {
    fighter_test::CallOnce(fighter_test::HandlerOf(WyxDef(), FighterRecords[0].Action));
}

}  // namespace wyx_test
