#pragma once
// The display drivers this machine offers, for the launcher's driver check. Nothing chooses one by it.
#include <cstdint>

namespace plat {

inline constexpr int32_t kRenderDriverTextBytes = 64;

struct RenderDriverInfo {
    char description[kRenderDriverTextBytes];  // what kind of driver, e.g. "hardware accelerated"
    char name[kRenderDriverTextBytes];         // the driver's own name
};

// Fills up to capacity entries and returns how many it filled. Headless there is no display: none, or
// the ones a test gave.
int32_t ListRenderDrivers(RenderDriverInfo* drivers, int32_t capacity);

// Tests: the drivers a headless run lists (at most kHeadlessRenderDriverCapacity; none at start).
inline constexpr int32_t kHeadlessRenderDriverCapacity = 8;
void SetHeadlessRenderDrivers(const RenderDriverInfo* drivers, int32_t count);

}  // namespace plat
