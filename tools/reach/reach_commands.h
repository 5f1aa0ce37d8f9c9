#pragma once
// The own actions her readers start on the floor at the end of a motion with one button or two pressed
// together (her throw, her specials, her supers and grabs: the gauge is full), asked as a player plays
// them, from close by.
#include <cstdint>
#include <vector>

namespace reach {

// On the loaded pair, sorted, each once.
std::vector<int32_t> ActionsEnteredOnTheFloor();

}  // namespace reach
