#include "shell/pause_screens.h"

#include <cstdint>

#include "engine/fps_meter.h"
#include "engine/frame_observer.h"
#include "engine/input_poll.h"
#include "engine/joykeyex2.h"
#include "engine/loop_clock.h"
#include "engine/pause.h"
#include "framework/shared_state.h"
#include "platform/pump.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/text.h"

namespace {

// Button 1 counts only from the 34th frame, so the press that opened the pause, or a button held
// through it, cannot close it at once.
constexpr int32_t kButtonDeadFrames = 32;

constexpr TRect kPicture{0, 0, kPictureWidth, kPictureHeight};
// Pictures of the system sheet: the pause title and the continue / quit cursor.
constexpr TRect kPauseTitle{248, 64, 288, 80};
constexpr TRect kChoiceContinue{256, 1640, 288, 1664};
constexpr TRect kChoiceQuit{256, 1664, 288, 1688};

enum TPauseChoice : int32_t { pcContinue = 1, pcQuit = 2 };

void DrawPicture(plat::Surface dest, int32_t x, int32_t y, plat::Surface src, const TRect& rect) {
    BlitSprite(dest, x, y, src, rect, 0, 0, bmSprite, 0, 0, 1);
}

// The pause screens always flip, whatever the screens' blit setting.
void PresentPause() {
    if (Settings.Use640x480 == 1) PresentScaled();
    PresentFrame(TPresentForm::FlipAndWait);
}

void DrawPause(int32_t choice) {
    DrawPicture(BackBuffer, 0, 0, PauseSnapshot, kPicture);
    DrawBitmapText(112, 64, 0, 0, GuardDisabled == 0 ? "GUARD ENABLE" : "GUARD DISABLE", 0);
    DrawPicture(BackBuffer, 140, 96, SystemSheet, kPauseTitle);
    DrawPicture(BackBuffer, 144, 120, SystemSheet, choice == pcQuit ? kChoiceQuit : kChoiceContinue);
}

void RunPause(TJOYKEYEX2& pad, bool pacingFirst) {
    int32_t frame = 0;
    bool running = true;
    bool pressedBefore = true;
    int32_t choice = pcContinue;
    // A quit that arrives from elsewhere while the pause runs (a tool's frame observer) ends it too.
    const bool quitBefore = QuitRequest != 0;
    bool exitRequested = false;

    if (pacingFirst) StartLoopClock();
    DrawPicture(PauseSnapshot, 0, 0, BackBuffer, kPicture);
    PresentPause();
    if (!pacingFirst) StartLoopClock();

    while (running) {
        pad.Poll();
        choice = pad.DownHeld != 0 ? pcQuit : pcContinue;
        const bool pressed = pad.ButtonHeld[0] != 0 && frame > kButtonDeadFrames;
        if (pressed && !pressedBefore) running = false;
        if (pad.LeftHeld != 0) GuardDisabled = 0;
        if (pad.RightHeld != 0) GuardDisabled = 1;
        if (plat::PumpMessages()) exitRequested = true;

        DrawPause(choice);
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
    if (choice == pcQuit && !exitRequested) {
        RequestMatchQuit();
        CountHeldButtonsAsHeld();
    }
    StartLoopClock();
    // The pause's frames are not counted: the fight's next reading is a whole second after it.
    StartFpsMeter();
}

}  // namespace

void RunGamePauseScreen1P() { RunPause(JOY, false); }
void RunGamePauseScreen2P() { RunPause(JOY2, true); }

void InstallGamePauseScreens() {
    PauseScreen1P = RunGamePauseScreen1P;
    PauseScreen2P = RunGamePauseScreen2P;
}
