#pragma once
// Fenwyn in the sandbox: both sides her (FenwynSandbox), or her on side 0 against thessa on side 1
// (FenwynVersusThessa); standing apart at the match start, one frame in.
#include "fighters/fenwyn/fenwyn.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/versus_thessa.h"

using FenwynSandbox = FighterSandboxOf<FenwynDef, SetupFenwyn>;
using FenwynVersusThessa = VersusThessaOf<FenwynDef, SetupFenwyn>;

namespace fenwyn_test {

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() {
    fighter_test::CallOnce(fighter_test::HandlerOf(FenwynDef(), FighterRecords[0].Action));
}

}  // namespace fenwyn_test
