#pragma once
// The pacing clock every frame loop restarts: as a loop starts, and as it goes on after a pause, a freeze
// or another loop ran inside one of its frames. Pacing then starts at slot 0, so the loop's next frame is
// shown at once instead of waiting for the slot the loop before had reached. The frame-rate meter is a
// clock of its own (engine/fps_meter.h): the freezes keep it going, so restarting the pacing leaves it be.
#include <cstdint>

// Pacing slot 0, its second starting now.
void StartLoopClock();

// How often StartLoopClock has run: a loop compares it around a step that may run other loops, to know
// that it must start its pacing again.
extern uint32_t LoopClockStarts;
