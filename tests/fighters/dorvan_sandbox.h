#pragma once
// Dorvan in the sandbox: both sides him, standing apart at the match start, one frame in.
#include "fighters/dorvan/dorvan.h"
#include "tests/fighters/fighter_sandbox.h"

using DorvanSandbox = FighterSandboxOf<DorvanDef, SetupDorvan>;
