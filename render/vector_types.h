#pragma once
// The vector types the pixel loops use: gcc and clang compile each to one register of the machine's
// vector unit, so a loop over them works on 16, 8 or 4 pixels at a time.
#include <cstdint>

namespace pixel_vectors {

typedef uint8_t TBytes16 __attribute__((vector_size(16)));
typedef uint16_t TWords8 __attribute__((vector_size(16)));
typedef uint32_t TDwords4 __attribute__((vector_size(16)));
typedef uint8_t TBytes8 __attribute__((vector_size(8)));
typedef uint16_t TWords4 __attribute__((vector_size(8)));
typedef uint8_t TBytes4 __attribute__((vector_size(4)));

}  // namespace pixel_vectors
