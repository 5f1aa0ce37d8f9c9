#pragma once
// One player's pad bits as the menu tests press them.
#include <cstdint>

#include "engine/joykeyex2.h"

inline constexpr uint16_t kUp = padUp;
inline constexpr uint16_t kDown = padDown;
inline constexpr uint16_t kLeft = padLeft;
inline constexpr uint16_t kRight = padRight;
inline constexpr uint16_t kLP = padButton1;
inline constexpr uint16_t kHP = padButton1 << 1;
inline constexpr uint16_t kLK = padButton1 << 2;
