#pragma once
// The moves her computer player starts only at some distances from an idle standing opponent, within the
// distance she walks in to. The
// computer player draws from the game's random generator, so each distance is asked with the same set of
// seeds; a seed whose draws start a move at some distances and not at others shows a distance band, and
// that band's ends are then found to the pixel with the same seed.
#include <cstdint>
#include <vector>

namespace reach {

struct TComputerPick {
    int32_t Action = 0;
    int32_t From = 0;  // pixels between the anchors: she starts it from From to To only
    int32_t To = 0;
};

// On the loaded pair, side 0 played by her computer player, from pressed together to `range` (where she
// stops walking in, pixels; farther she walks in, and her buttons start what they start walking).
std::vector<TComputerPick> ComputerPicks(int32_t range);

}  // namespace reach
