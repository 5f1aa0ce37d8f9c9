#pragma once
// The frame-rate meter every frame loop keeps going: frames are counted, and once a second has passed
// the count becomes MeasuredFps (shown by the HUD's counter).
#include <cstdint>

extern int32_t FpsFrameCount;
extern uint64_t FpsSecondStart;  // ms

// The meter's second starts now, with no frame counted yet. Loops call it through StartLoopClock
// (engine/loop_clock.h), which starts the pacing with it.
void StartFpsMeter();
// Once per frame, before the frame's work: after more than 1000 ms the count becomes MeasuredFps.
void StepFpsMeter();
// Once per frame, after the present: one more frame counted.
void CountFpsFrame();
