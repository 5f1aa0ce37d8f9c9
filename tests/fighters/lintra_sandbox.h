#pragma once
// Lintra in the sandbox: both sides her, standing apart at the match start, one frame in.
#include "fighters/lintra/lintra.h"
#include "tests/fighters/fighter_sandbox.h"

using LintraSandbox = FighterSandboxOf<LintraDef, SetupLintra>;
