#pragma once
// Obel in the sandbox: both sides him, standing apart at the match start, one frame in.
#include "fighters/obel/obel.h"
#include "tests/fighters/fighter_sandbox.h"

using ObelSandbox = FighterSandboxOf<ObelDef, SetupObel>;
