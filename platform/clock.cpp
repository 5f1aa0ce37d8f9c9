/*
 * Hands the millisecond clock and its waits to the active backend; timer-resolution requests do
 * nothing.
 */
#include "platform/clock.h"

#include "platform/backend.h"

namespace plat {

uint64_t NowMs() { return detail::ActiveBackend().nowMs(); }

void WaitUntil(uint64_t deadlineMs) { detail::ActiveBackend().waitUntil(deadlineMs); }

void SleepMs(uint32_t ms) { WaitUntil(NowMs() + ms); }

void BeginTimerResolution(uint32_t) {}
void EndTimerResolution(uint32_t) {}

}  // namespace plat
