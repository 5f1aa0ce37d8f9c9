#pragma once
// Qor in the sandbox: both sides qor, standing apart at the match start, one frame in.
#include "fighters/qor/qor.h"
#include "tests/fighters/fighter_sandbox.h"

using QorSandbox = FighterSandboxOf<QorDef, SetupQor>;
