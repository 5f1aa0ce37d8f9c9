#pragma once
// What her gauge moves take (paid on their paying frame through kit::Pay and kit::PayAndFlash).
#include <cstdint>

inline constexpr int32_t kUqaExCost = 8000;
inline constexpr int32_t kUqaSuperCost = 10000;
