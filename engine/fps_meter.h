#pragma once
// The frame-rate meter every frame loop keeps going: frames are counted, and once a second has passed
// the count becomes MeasuredFps (shown by the HUD's counter and the configuration screen's BENCHMARK).
// A screen's entry clears it, so each screen reads 0 until it has run a whole second of its own; a round
// keeps the reading it finds; the freezes count their frames in it like the round's.
#include <cstdint>

extern int32_t FpsFrameCount;
extern uint64_t FpsSecondStart;  // ms

// The meter's second starts now, with no frame counted yet; the last reading stays. A round's entry,
// a screen loop's first frame, and a fight going on after a pause (whose frames are not counted: frames
// counted before it would otherwise be read as a whole second).
void StartFpsMeter();
// A screen's entry: the reading 0, and a new second with nothing counted.
void ClearFpsMeter();
// Once per frame, before the frame's work: after more than 1000 ms the count becomes MeasuredFps.
void StepFpsMeter();
// Once per frame, after the present: one more frame counted.
void CountFpsFrame();
