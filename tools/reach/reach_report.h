#pragma once
// The reach table as text: what her buttons start by distance, the moves her computer player starts only
// at some distances, one line per move (where the game uses it, how far it connects against the opponent
// standing and crouching, what its attack is, the rules it keeps), the verdicts with their numbers, and
// a summary line.
#include <string>
#include <vector>

#include "tools/reach/reach_fighter.h"
#include "tools/reach/reach_rules.h"

namespace reach {

// With `cells`, each move's line is followed by the cells and boxes at its farthest contacts (facing
// right): her striking cell with its attack box, the opponent's cell with her hurt boxes.
std::string FormatReach(const TFighterReach& r, const std::vector<TVerdict>& verdicts, bool cells = false);
// "wyx: 31 checks, 22 hold, 8 fail, 1 exempt" and the failing ones.
std::string SummaryLine(const TFighterReach& r, const std::vector<TVerdict>& verdicts);

}  // namespace reach
