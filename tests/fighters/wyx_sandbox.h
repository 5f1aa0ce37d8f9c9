#pragma once
// Wyx in the sandbox: both sides her, standing apart at the match start, one frame in.
#include "fighters/wyx/wyx.h"
#include "tests/fighters/fighter_sandbox.h"

using WyxSandbox = FighterSandboxOf<WyxDef, SetupWyx>;
