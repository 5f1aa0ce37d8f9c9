#pragma once
// Caldre in the sandbox: both sides her, standing apart at the match start, one frame in.
#include "fighters/caldre/caldre.h"
#include "tests/fighters/fighter_sandbox.h"

using CaldreSandbox = FighterSandboxOf<CaldreDef, SetupCaldre>;
