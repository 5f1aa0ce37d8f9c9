#pragma once
// The --frames option: after so many frames of any loop (the launcher's, the screens', the fight's) the
// application's exit request is set, so a run without a player ends by itself and saves as F4 would.
#include <cstdint>

// -1: no limit (the start-up value).
void SetFrameLimit(int64_t frames);
int64_t FrameLimit();
// One more frame of any loop; at the limit the exit request is set.
void CountProgramFrame();
int64_t ProgramFramesCounted();
