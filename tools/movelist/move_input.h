#pragma once
// A row's input in the move list's notation, read into the strokes a player plays: each way of playing
// the row (its " or " alternatives, P and K each as both of their buttons) is a list of strokes played one
// after another (", then "). A stroke is a motion of keypad digits, its buttons pressed with the last
// digit still held, and, for a move in the air, the jump it is played in ("j." forward, "nj." straight
// up, "bj." backward).
#include <cstdint>
#include <string>
#include <vector>

namespace movelist {

struct TStroke {
    char Jump = 0;         // '9', '8' or '7': played in the air of that jump; 0 on the floor
    std::string Motion;    // keypad digits, oldest first
    uint16_t Buttons = 0;  // pad buttons (reach::kLP ...) pressed at the end
};

struct TWay {
    std::string Text;  // the way as written with P and K resolved, e.g. "236LP"
    std::vector<TStroke> Strokes;
};

// Every way of playing an input, or false with the reason (which names the offending part).
bool ReadInput(const std::string& text, std::vector<TWay>* ways, std::string* error);

// The notation's words and marks, for the move list's own table of them: digits, buttons, "+", the
// jump prefixes and the joining words.
std::vector<std::string> InputNotation();

}  // namespace movelist
