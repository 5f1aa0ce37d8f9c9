/*
 * Restarts pacing and counts each restart, so a loop can tell another loop ran meanwhile.
 */
#include "engine/loop_clock.h"

#include "platform/reset.h"
#include "render/present.h"

uint32_t LoopClockStarts = 0;

void StartLoopClock() {
    RestartPacing();
    ++LoopClockStarts;
}

namespace {

void ResetLoopClock() { LoopClockStarts = 0; }

}  // namespace

TORVE_REGISTER_RESET(ResetLoopClock);
