#pragma once
// The vector types the pixel loops use: gcc and clang compile each to one register of the machine's
// vector unit, so a loop over them works on 16, 8 or 4 pixels at a time.
#include <cstdint>

namespace pixel_vectors {

typedef uint8_t TBytes32 __attribute__((vector_size(32)));
typedef uint8_t TBytes16 __attribute__((vector_size(16)));
typedef uint16_t TWords8 __attribute__((vector_size(16)));
typedef uint32_t TDwords4 __attribute__((vector_size(16)));
typedef uint8_t TBytes8 __attribute__((vector_size(8)));
typedef uint16_t TWords4 __attribute__((vector_size(8)));
typedef uint8_t TBytes4 __attribute__((vector_size(4)));

}  // namespace pixel_vectors

// A routine marked so is built twice, once for processors with 32-byte vectors and once for any other;
// the loader picks one at start-up. The pixels written are the same either way. A 32-byte vector never
// crosses such a routine's edge (as argument or result): the two builds would pass it differently.
#if defined(__x86_64__) && defined(__linux__)
#define TORVE_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define TORVE_WIDE_VECTOR_CLONES
#endif
