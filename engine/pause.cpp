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

// Colour-keyed copy of the whole picture, as every other picture is drawn.
void CopyPicture(plat::Surface dest, plat::Surface src) {
    BlitSprite(dest, 0, 0, src, kPicture, 0, 0, bmSprite, 0, 0, 1);
}

// The pause screens always flip, whatever the screens' blit setting.
void PresentPause() {
    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(TPresentForm::FlipAndWait);
}

void ResetPauseScreens() {
    PauseScreen1P = BuiltInPauseScreen1P;
    PauseScreen2P = BuiltInPauseScreen2P;
}

}  // namespace

void DrawBuiltInPause(bool /*quit*/) {
    CopyPicture(BackBuffer, PauseSnapshot);
    DrawBitmapText(kGuardLineX, kGuardLineY, 0, 0, GuardDisabled == 0 ? "GUARD ENABLE" : "GUARD DISABLE", 0);
}

void RunPauseLoop(TJOYKEYEX2& pad, bool pacingFirst, TPauseDraw draw) {
    int32_t frame = 0;
    bool running = true;
    bool pressedBefore = true;
    bool quit = false;
    // A quit asked for while the pause runs (a frame observer's) ends it like the pause's own quit.
    const bool quitBefore = QuitRequest != 0;
    bool exitRequested = false;

    if (pacingFirst) StartLoopClock();
    CopyPicture(PauseSnapshot, BackBuffer);
    PresentPause();
    if (!pacingFirst) StartLoopClock();

    while (running) {
        pad.Poll();
        quit = pad.DownHeld != 0;
        const bool pressed = pad.ButtonHeld[0] != 0 && frame > kButtonDeadFrames;
        if (pressed && !pressedBefore) running = false;
        if (pad.LeftHeld != 0) GuardDisabled = 0;
        if (pad.RightHeld != 0) GuardDisabled = 1;
        if (plat::PumpMessages()) exitRequested = true;

        draw(quit);
        pressedBefore = pressed;
        ++frame;
        PresentPause();
        PaceFrame();
        NotifyFrameEnd(TFrameTag::Pause);
        if (plat::ExitRequested()) exitRequested = true;
        if (exitRequested || (!quitBefore && QuitRequest != 0)) running = false;
    }

    // Leaving the game ends the pause as a continue: the loops around it end on the exit request. A quit
    // leaves for other screens, where the down and button 1 that chose it, still held, are no presses.
    if (quit && !exitRequested) {
        RequestMatchQuit();
        CountHeldButtonsAsHeld();
    }
    StartLoopClock();
    // The pause's frames are not counted: the fight's next reading is a whole second after it.
    StartFpsMeter();
}

void BuiltInPauseScreen1P() { RunPauseLoop(JOY, false, DrawBuiltInPause); }
void BuiltInPauseScreen2P() { RunPauseLoop(JOY2, true, DrawBuiltInPause); }

TORVE_REGISTER_RESET(ResetPauseScreens);
