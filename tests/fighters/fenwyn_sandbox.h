#pragma once
// Fenwyn in the sandbox: both sides her, standing apart at the match start, one frame in.
#include "fighters/fenwyn/fenwyn.h"
#include "tests/fighters/fighter_sandbox.h"

using FenwynSandbox = FighterSandboxOf<FenwynDef, SetupFenwyn>;
