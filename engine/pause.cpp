#include "engine/pause.h"

#include "engine/fps_meter.h"
#include "engine/frame_observer.h"
#include "engine/input_poll.h"
#include "engine/joykeyex2.h"
#include "engine/loop_clock.h"
#include "framework/shared_state.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/text.h"

TPauseScreen PauseScreen1P = BuiltInPauseScreen1P;
TPauseScreen PauseScreen2P = BuiltInPauseScreen2P;

void RunPauseScreen1P() { PauseScreen1P(); }
void RunPauseScreen2P() { PauseScreen2P(); }

void OpenPausesOnStart() {
    if (StartHeld(0)) RunPauseScreen1P();
    if (StartHeld(1)) RunPauseScreen2P();
}

namespace {

// Button 1 counts only once the pause has run this many frames, so the press that opened a fight's
// pause (or one held through it) cannot close it at once.
constexpr int32_t kButtonDeadFrames = 32;
constexpr int32_t kGuardLineX = 112;
constexpr int32_t kGuardLineY = 64;

constexpr TRect kPicture{0, 0, kPictureWidth, kPictureHeight};

enum TPauseChoice : int32_t { pcContinue = 1, pcQuit = 2 };

// Colour-keyed copy of the whole picture, as every other picture is drawn.
void CopyPicture(plat::Surface dest, plat::Surface src) {
    BlitSprite(dest, 0, 0, src, kPicture, 0, 0, bmSprite, 0, 0, 1);
}

void PresentPause() {
    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(TPresentForm::FlipAndWait);
}

// One pause on Pad. PacingFirst: the pacing restarts before the snapshot rather than after its present.
void RunBuiltInPause(TJOYKEYEX2& pad, bool pacingFirst) {
    int32_t frame = 0;
    bool running = true;
    bool pressedBefore = true;
    int32_t choice = pcContinue;
    // A quit asked for while the pause runs (a frame observer's) ends it like the pause's own quit.
    const bool quitBefore = QuitRequest != 0;

    if (pacingFirst) StartLoopClock();
    CopyPicture(PauseSnapshot, BackBuffer);
    PresentPause();
    if (!pacingFirst) StartLoopClock();

    while (running) {
        pad.Poll();
        choice = pad.DownHeld != 0 ? pcQuit : pcContinue;
        const bool pressed = pad.ButtonHeld[0] != 0 && frame > kButtonDeadFrames;
        if (pressed && !pressedBefore) running = false;
        if (pad.LeftHeld != 0) GuardDisabled = 0;
        if (pad.RightHeld != 0) GuardDisabled = 1;
        if (plat::PumpMessages()) running = false;

        CopyPicture(BackBuffer, PauseSnapshot);
        DrawBitmapText(kGuardLineX, kGuardLineY, 0, 0, GuardDisabled == 0 ? "GUARD ENABLE" : "GUARD DISABLE",
                       0);

        pressedBefore = pressed;
        ++frame;
        PresentPause();
        PaceFrame();
        NotifyFrameEnd(TFrameTag::Pause);
        if ((!quitBefore && QuitRequest != 0) || plat::ExitRequested()) running = false;
    }

    // The down and button 1 that chose the quit, still held, are no presses in the screens that follow.
    if (choice == pcQuit) {
        RequestMatchQuit();
        CountHeldButtonsAsHeld();
    }
    StartLoopClock();
    // The pause's frames are not counted: the fight's next reading is a whole second after it.
    StartFpsMeter();
}

void ResetPauseScreens() {
    PauseScreen1P = BuiltInPauseScreen1P;
    PauseScreen2P = BuiltInPauseScreen2P;
}

}  // namespace

void BuiltInPauseScreen1P() { RunBuiltInPause(JOY, false); }
void BuiltInPauseScreen2P() { RunBuiltInPause(JOY2, true); }

TORVE_REGISTER_RESET(ResetPauseScreens);
