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

// A whole computer match of the options (digest on) through RunHarness: it ends in a result (a winner or a
// draw, never the frame cap) and prints the same bytes on a second run and with frame skip 2. Adds test
// failures where it does not.
void ExpectMatchResultTheSameEveryTime(TBattleOptions options, const std::string& dataFolder,
                                       TRegisterFighters registerFighters);
