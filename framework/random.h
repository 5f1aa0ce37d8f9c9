#pragma once
// The game's one random generator: a 32-bit linear congruential sequence. InitMathTables seeds it with 25
// and nothing seeds it again, so every start draws the same numbers in the same order.
#include <cstdint>

extern uint32_t RandSeed;  // 0 at program start

// A number 0..n - 1: the high half of the 64-bit product of the next seed and n. n <= 0 gives 0; the
// seed advances either way.
int32_t RandInt(int32_t n);
