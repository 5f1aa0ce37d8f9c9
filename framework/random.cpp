/*
 * Keeps the shared seed, which a registered reset zeroes, and advances it on every RandInt call,
 * even when n <= 0.
 */
#include "framework/random.h"

#include "platform/reset.h"

uint32_t RandSeed = 0;

namespace {

void ResetRandom() { RandSeed = 0; }
TORVE_REGISTER_RESET(ResetRandom);

}  // namespace

int32_t RandInt(int32_t n) {
    RandSeed = RandSeed * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int32_t>((static_cast<uint64_t>(RandSeed) * static_cast<uint32_t>(n)) >> 32);
}
