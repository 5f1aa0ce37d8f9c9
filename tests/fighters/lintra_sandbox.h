#pragma once
// Lintra in the sandbox: both sides her (LintraSandbox), or her on side 0 against thessa on side 1
// (LintraVersusThessa); standing apart at the match start, one frame in.
#include "fighters/lintra/lintra.h"
#include "tests/fighters/fighter_sandbox.h"
#include "tests/fighters/versus_thessa.h"

using LintraSandbox = FighterSandboxOf<LintraDef, SetupLintra>;
using LintraVersusThessa = VersusThessaOf<LintraDef, SetupLintra>;
