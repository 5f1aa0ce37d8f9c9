#pragma once
// The millisecond clock. 64-bit and monotonic. Headless the clock is virtual: it starts at 0 and only
// waits move it, so loops run at full speed and the same way every time.
#include <cstdint>

namespace plat {

uint64_t NowMs();
// Returns when the clock reaches deadlineMs (headless: moves the clock to max(now, deadline)).
void WaitUntil(uint64_t deadlineMs);
void SleepMs(uint32_t ms);
// Timer-resolution requests; nothing to do on this platform.
void BeginTimerResolution(uint32_t ms);
void EndTimerResolution(uint32_t ms);

}  // namespace plat
