#pragma once
// uqa in the sandbox: both sides her, standing apart at the match start, one frame in. The roster does not
// list her yet; the fixture registers her setup at her id and puts the previous entry back.
#include "fighters/uqa/uqa.h"
#include "tests/fighters/fighter_sandbox.h"

using UqaSandbox = FighterSandboxOf<UqaDef, SetupUqa>;

inline TSandboxFiles UqaSandboxFiles() { return fighter_test::SandboxFilesOf(UqaDef()); }
