#pragma once
// Any fighter on side 0 against thessa on side 1, from one folder holding both fighters' files; both
// setups registered at their ids for the test's lifetime, the previous entries put back afterwards.
//
//   using WyxVersusThessa = VersusThessaOf<WyxDef, SetupWyx>;
#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/fighter_setups.h"
#include "tests/fighters/fighter_sandbox.h"

// The fighter (side 0) against thessa (side 1), standing apart at the match start, one frame in.
template <const kit::FighterDef& (*DefOf)(), TFighterSetup SetupFighter>
using VersusThessaOf = FighterPairSandboxOf<DefOf, SetupFighter, ThessaDef, SetupThessa>;
