#include "engine/fps_meter.h"

#include "platform/clock.h"
#include "platform/reset.h"
#include "render/present.h"

int32_t FpsFrameCount = 0;
uint64_t FpsSecondStart = 0;

void StartFpsMeter() {
    // Frames the loop before counted in its unfinished second belong to no second of this loop: kept,
    // they would make the first reading of a round read up to twice the real rate.
    FpsFrameCount = 0;
    FpsSecondStart = plat::NowMs();
}

void ClearFpsMeter() {
    MeasuredFps = 0;
    StartFpsMeter();
}

void StepFpsMeter() {
    const uint64_t now = plat::NowMs();
    if (now - FpsSecondStart > 1000) {
        MeasuredFps = FpsFrameCount;
        FpsFrameCount = 0;
        FpsSecondStart = now;
    }
}

void CountFpsFrame() { ++FpsFrameCount; }

namespace {

void ResetFpsMeter() {
    FpsFrameCount = 0;
    FpsSecondStart = 0;
}

}  // namespace

TORVE_REGISTER_RESET(ResetFpsMeter);
