#pragma once
// Wesla in the sandbox: both sides her, standing apart at the match start, one frame in.
#include "fighters/wesla/wesla.h"
#include "tests/fighters/fighter_sandbox.h"

using WeslaSandbox = FighterSandboxOf<WeslaDef, SetupWesla>;
