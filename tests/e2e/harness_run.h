#pragma once
// The battle harness run in-process, as a new process would start it: program-start state, the data
// folder, the fighters' setups registered, then the run with its output and errors captured.
#include <string>

#include "engine/match_harness.h"

struct THarnessOutput {
    int Status = -1;
    std::string Out;
    std::string Err;
};

// Registers the setups the run's fighters need (the roster, or the test fighter at its id).
using TRegisterFighters = void (*)();

THarnessOutput RunHarness(const TBattleOptions& options, const std::string& dataFolder,
                          TRegisterFighters registerFighters);
