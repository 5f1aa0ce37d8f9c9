#pragma once
// uqa on side 0 against thessa on side 1, from one folder holding both fighters' files, standing apart
// at the match start, one frame in.
#include "fighters/thessa/thessa.h"
#include "fighters/uqa/uqa.h"
#include "tests/fighters/fighter_sandbox.h"

using UqaPairSandbox = FighterPairSandboxOf<UqaDef, SetupUqa, ThessaDef, SetupThessa>;
