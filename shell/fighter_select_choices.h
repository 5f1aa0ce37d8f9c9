#pragma once
// The two-side choice rules the versus select and the colour select share. Each side steps a value of
// its own (a character number, a colour number) and decides it; a computer side has no pad, so once the
// other side has decided, that side's pad chooses for it.
#include <cstdint>

inline constexpr int32_t kComputerDecideHold = 30;  // frames LP is held before it decides for the computer

// One frame of both sides' presses, in this order: side 0's four directions, side 0's LP, side 1's four
// directions, side 1's LP, then HP on either pad. A direction moves side s when s has not decided and its
// own pad pressed it, or when the other side has decided, s is the computer's and the other pad pressed
// it: up and back step -1, down and forward +1, each with the choice sound. LP toggles the own decision;
// for a computer side the other side's LP held past 30 frames toggles it, every such frame. HP sets both.
// Each toggle and the HP decision sound the decide sound. Moved[s]: a direction rule of s fired.
struct TPairMoves {
    bool Moved[2];
};
TPairMoves ReadPairChoices(int32_t value[2], uint8_t decided[2]);

// A value stepped past either end of 0..count - 1 comes round to the other end (a double step past 0
// lands on the last value, not the one before it).
int32_t WrapChoice(int32_t value, int32_t count);
