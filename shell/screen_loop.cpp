#include "shell/screen_loop.h"

#include "engine/fps_meter.h"
#include "engine/input_poll.h"
#include "engine/loop_clock.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/transitions.h"

uint8_t WatchMode = 0;

void EnterScreenLoop() {
    FrameCounter = 0;
    ScreenEffectNo = 0;
    ScreenEffectFrame = 0;
    FlashBurstFrame = 0;
    FlashBurstKind = 0;
    TransitionFrame = 0;
    TransitionKind = trWipeIn;
    QuitRequest = 0;
    ClearFpsMeter();
}

void PaceScreenFrame() {
    plat::PumpMessages();
    PaceFrame();
}

void PresentScreen() {
    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(TPresentForm::Synchronised);
}

bool RunScreenFrame(const TScreenSteps& Steps) {
    // The application is ending: no frame more, so nothing draws with devices about to go.
    if (plat::ExitRequested()) return false;
    bool running = QuitRequest == 0;
    if (Steps.FrameReset != nullptr) Steps.FrameReset();
    DrawThisFrame = IsDrawFrame() ? 1 : 0;
    plat::AttachPalette(PrimarySurface, DDPalette);
    PollInput();
    StepFpsMeter();
    if (Steps.Prepare != nullptr) Steps.Prepare();
    if (DrawThisFrame && Steps.Draw != nullptr) Steps.Draw();
    const uint32_t clockStarts = LoopClockStarts;
    if (Steps.Logic != nullptr && !Steps.Logic()) running = false;
    // The logic opened another screen or a fight: this loop goes on from a pacing second of its own, not
    // from the slot the other one had reached, and the meter keeps its reading but counts a new second
    // (a loop that counts no frames, such as the archive, would leave part of one counted as a whole).
    if (LoopClockStarts != clockStarts) {
        StartLoopClock();
        StartFpsMeter();
    }
    ++FrameCounter;
    CountFpsFrame();
    if (FrameCounter % kPaletteRefreshEvery == 0) {
        if (Steps.PaletteRefresh != nullptr) Steps.PaletteRefresh();
        plat::AttachPalette(PrimarySurface, DDPalette);
    }
    PaceScreenFrame();
    if (DrawThisFrame) PresentScreen();
    if (FrameCounter >= kScreenFrameWrap) FrameCounter = 0;
    NotifyFrameEnd(Steps.Tag);
    return running;
}

void RunScreenLoop(const TScreenSteps& Steps) {
    StartLoopClock();
    // The screen's first whole second starts with its first frame, after its set-up.
    StartFpsMeter();
    while (RunScreenFrame(Steps)) {
    }
}

namespace {

void ResetScreenLoop() { WatchMode = 0; }

}  // namespace

TORVE_REGISTER_RESET(ResetScreenLoop);
