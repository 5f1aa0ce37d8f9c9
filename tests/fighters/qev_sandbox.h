#pragma once
// Qev in the sandbox: qev on side 0 against thessa on side 1, from one folder holding both fighters'
// files; his setup (and hers) registered at their ids for the test's lifetime, the previous entries put
// back afterwards. The call helpers are the shared fixture's.
#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "fighters/thessa/thessa.h"
#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"

namespace qev_test {

// Both fighters' files.
inline TSandboxFiles PairFiles() { return fighter_test::PairFilesOf(QevDef(), ThessaDef()); }

// One call of side 0's handler of its current action, the round loop's per-frame defaults first.
inline void CallOnce() { fighter_test::CallCurrent(QevDef()); }

}  // namespace qev_test

// Qev (side 0) against thessa (side 1), standing apart at the match start, one frame in (his stand opens
// its groups).
using QevSandbox = FighterPairSandboxOf<QevDef, SetupQev, ThessaDef, SetupThessa>;
