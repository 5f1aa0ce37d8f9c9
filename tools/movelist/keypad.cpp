/*
 * Maps between keypad digits and pad direction bits through one nine-entry table in digit order,
 * and names a pad's pressed buttons.
 */
#include "tools/movelist/keypad.h"

#include "engine/joykeyex2.h"
#include "tools/reach/reach_fight.h"

namespace movelist {
namespace {

// DigitOf masks with this, so buttons held together with the stick do not change the digit.
constexpr uint16_t kDirections = padUp | padRight | padDown | padLeft;
// Digits 1..9 by row: down-back, down, down-forward; back, neutral, forward; up-back, up, up-forward.
constexpr uint16_t kDigitBits[9] = {
    padDown | padLeft, padDown, padDown | padRight, padLeft, 0, padRight,
    padUp | padLeft,   padUp,   padUp | padRight,
};

}  // namespace

int32_t DigitBits(char digit) {
    if (digit < '1' || digit > '9') return -1;
    return kDigitBits[digit - '1'];
}

char DigitOf(uint16_t pad) {
    const uint16_t d = pad & kDirections;
    for (int32_t i = 0; i < 9; ++i) {
        if (kDigitBits[i] == d) return static_cast<char>('1' + i);
    }
    return '?';
}

// Names come out in LP, HP, LK, HK order whatever the pad holds, so LP with HK gives "LP+HK".
std::string ButtonNames(uint16_t pad) {
    const struct {
        uint16_t Bit;
        const char* Name;
    } kButtons[] = {{reach::kLP, "LP"}, {reach::kHP, "HP"}, {reach::kLK, "LK"}, {reach::kHK, "HK"}};
    std::string out;
    for (const auto& b : kButtons) {
        if ((pad & b.Bit) == 0) continue;
        if (!out.empty()) out += '+';
        out += b.Name;
    }
    return out;
}

}  // namespace movelist
