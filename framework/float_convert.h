#pragma once
// The only way floating-point values become integers in game logic. Both work in extended precision
// whatever the caller's rounding mode, and turn NaN, infinities and values outside the int64 range into
// INT64_MIN, the "integer indefinite" the x87 stores; callers keep the low 32 bits.
#include <cstdint>

// Round to nearest, ties to even.
int64_t RoundFloat(long double x);
// Round toward zero.
int64_t TruncFloat(long double x);
