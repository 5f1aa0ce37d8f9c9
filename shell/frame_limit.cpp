/*
 * Counts loop frames and requests the exit once the count reaches the limit SetFrameLimit set; the
 * registered reset restores no limit and zero frames.
 */
#include "shell/frame_limit.h"

#include "platform/pump.h"
#include "platform/reset.h"

namespace {

int64_t gLimit = -1;
int64_t gCounted = 0;

void ResetFrameLimit() {
    gLimit = -1;
    gCounted = 0;
}
TORVE_REGISTER_RESET(ResetFrameLimit);

}  // namespace

void SetFrameLimit(int64_t frames) { gLimit = frames < 0 ? -1 : frames; }
int64_t FrameLimit() { return gLimit; }

void CountProgramFrame() {
    ++gCounted;
    // With a limit of 3, the third call is the first to request the exit, and each later call
    // requests it again; a limit of 0 requests it on the first call.
    if (gLimit >= 0 && gCounted >= gLimit) plat::RequestExit();
}

int64_t ProgramFramesCounted() { return gCounted; }
