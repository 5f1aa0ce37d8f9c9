#pragma once
// The keypad notation of the move list, for a fighter facing right: a digit is a stick position (5 the
// stick let go), the buttons are LP, HP, LK and HK; and the other way, a frame's pad written as a digit.
#include <cstdint>
#include <string>

namespace movelist {

// The pad directions of a keypad digit '1'..'9' (0 for '5'), or -1 for any other character.
int32_t DigitBits(char digit);
// The digit of a pad's directions (up and down together, or left and right, have none: '?').
char DigitOf(uint16_t pad);
// "LP+HK" for the pad's buttons ("" for none).
std::string ButtonNames(uint16_t pad);

}  // namespace movelist
