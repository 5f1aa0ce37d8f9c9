#pragma once
// Qor in the sandbox: both sides qor (QorSandbox), or him on side 0 against thessa on side 1
// (QorVersusThessa); standing apart at the match start, one frame in.
#include "fighters/qor/qor.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/versus_thessa.h"

using QorSandbox = FighterSandboxOf<QorDef, SetupQor>;
using QorVersusThessa = VersusThessaOf<QorDef, SetupQor>;

namespace qor_test {

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() { fighter_test::CallCurrent(QorDef()); }

}  // namespace qor_test
