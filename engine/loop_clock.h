#pragma once
// The two clocks every frame loop runs on, the pacing second and the frame-rate meter's second, started
// together: as a loop starts, and as it goes on after a pause or another loop ran inside one of its
// frames. Pacing then starts at slot 0, so the loop's next frame is shown at once instead of waiting for
// the slot the loop before had reached; the meter starts with no frame counted, so its first reading is
// a whole second of this loop's own frames, never the rest of a second spent elsewhere.
#include <cstdint>

// Pacing slot 0 and the meter's count 0, both seconds starting now.
void StartLoopClock();

// How often StartLoopClock has run: a loop compares it around a step that may run other loops, to know
// that it must start its clocks again.
extern uint32_t LoopClockStarts;
