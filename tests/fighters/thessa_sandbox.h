#pragma once
// Thessa in the sandbox: both sides her, standing apart at the match start, one frame in.
#include "fighters/thessa/thessa.h"
#include "tests/fighters/fighter_sandbox.h"

using ThessaSandbox = FighterSandboxOf<ThessaDef, SetupThessa>;

inline TSandboxFiles ThessaSandboxFiles() { return fighter_test::SandboxFilesOf(ThessaDef()); }
