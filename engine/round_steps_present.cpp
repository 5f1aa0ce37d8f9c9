// Steps 44..48 of the round's frame: drawing, the pause, the present, the counters and the pacing.
#include "engine/fps_meter.h"
#include "engine/frame_drawing.h"
#include "engine/input_poll.h"
#include "engine/pause.h"
#include "engine/round_steps.h"
#include "framework/shared_state.h"
#include "platform/pump.h"
#include "render/present.h"

namespace {

// The round's FrameCounter takes the values 0..66000.
constexpr int32_t kRoundCounterLast = 65999;

}  // namespace

void StepDrawFrame() { DrawBattleFrame(); }

void StepPause() {
    // Either human side's start button opens player 1's pause.
    if (StartHeld(0) || StartHeld(1)) RunPauseScreen1P();
}

void StepPresent() { PresentDrawnFrame(TPresentForm::Flip); }

void StepFrameCounter() {
    CountFpsFrame();
    FrameCounter = FrameCounter > kRoundCounterLast ? 0 : FrameCounter + 1;
}

void StepPumpAndPace() {
    // An exit request is sticky; RoundEnds reads it after this step.
    plat::PumpMessages();
    if (NoWaitMode == 0) PaceFrame();
}
