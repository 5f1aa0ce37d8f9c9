/*
 * Runs the effect test screen. Each frame the logic step reads both pads, steps the effect number
 * and places a pending effect at the screen centre, then runs every live effect slot. The draw
 * step shows the number and the two trigger hints. EffectTestScreen is the state those steps and
 * RunEffectTest share; it is reset on entry and by the registered reset hook. The loop ends on
 * trigger 2 (LK) or the exit request.
 */
#include "shell/effect_test.h"

#include <cstdio>

#include "engine/loop_clock.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/effect_slots.h"
#include "render/present.h"
#include "render/text.h"
#include "shell/screen_loop.h"

TEffectTestScreen EffectTestScreen = {};

namespace {

constexpr int32_t kFirstKind = 1;
constexpr int32_t kLastKind = 25;
constexpr int32_t kCentreX = 160;
constexpr int32_t kCentreY = 120;
constexpr uint8_t kBackColour = 239;

// True when the press flag picked by the member pointer is set on either pad, so both sides drive
// the test alike.
bool EitherPressed(uint8_t TFighterRecord::*press) {
    return FighterRecords[0].*press != 0 || FighterRecords[1].*press != 0;
}

void DrawEffectTest() {
    ClearBackBuffer(kBackColour);
    DrawBitmapText(128, 16, 0, 0, "EFFECT TEST", 0);
    char text[24];
    std::snprintf(text, sizeof text, "NUMBER %d", EffectTestScreen.Number);
    DrawBitmapText(128, 24, 0, 0, text, 0);
    DrawBitmapText(56, 184, 0, 0, "TRIGER 1 TO GENERATE", 0);
    DrawBitmapText(64, 192, 0, 0, "TRIGER 2 TO QUIT", 0);
}

// Each firing press adds its step and sounds, so up and down in one frame cancel out; the range is
// wrapped afterwards in EffectTestLogic.
void ChooseNumber() {
    struct TMove {
        uint8_t TFighterRecord::*Press;
        int32_t Step;
    };
    static constexpr TMove kMoves[] = {
        {&TFighterRecord::PressUp, -1},
        {&TFighterRecord::PressBack, -1},
        {&TFighterRecord::PressDown, 1},
        {&TFighterRecord::PressForward, 1},
    };
    for (const TMove& m : kMoves) {
        if (!EitherPressed(m.Press)) continue;
        EffectTestScreen.Number += m.Step;
        PlaySoundSlot(0, seChoice, 0);
    }
}

void PlacePending() {
    // A negative slot means SpawnEffect placed nothing; Pending then stays 1 and the next frame
    // tries again with the same number.
    const int32_t slot = SpawnEffect(kCentreX, kCentreY, EffectTestScreen.Number, 0);
    if (slot < 0) return;
    // Side follows fighter 0's facing, which RunEffectTest sets to right, so effects get Side 1
    // here.
    EffectSlots[slot].Side = FighterRecords[0].FacingRight != 0 ? 1 : 0;
    EffectTestScreen.Pending = 0;
}

// Every live slot in one pass, whatever its layer: there are no fighters to stand between.
void RunLiveEffects() {
    for (int32_t slot = 0; slot < kEffectSlots; ++slot) {
        // A State of 0 marks a live slot; kinds without info or without a routine are skipped.
        if (EffectSlots[slot].State != 0) continue;
        const TEffectKindInfo* info = EffectKindInfo(EffectSlots[slot].Kind);
        if (info != nullptr && info->Routine != nullptr) info->Routine(slot);
    }
}

bool EffectTestLogic() {
    TEffectTestScreen& s = EffectTestScreen;
    // The number is frozen while an effect is pending, so a spawn that waits for a slot keeps the
    // number it was triggered with.
    if (s.Pending == 0) ChooseNumber();
    if (EitherPressed(&TFighterRecord::PressLP)) s.Pending = 1;
    if (EitherPressed(&TFighterRecord::PressLK)) s.Ending = 1;
    // Wrapping comes after the moves: stepping below 1 gives 25, and above 25 gives 1.
    if (s.Number < kFirstKind) s.Number = kLastKind;
    if (s.Number > kLastKind) s.Number = kFirstKind;
    if (s.Pending != 0) PlacePending();
    RunLiveEffects();
    // Ending is also checked by RunEffectTest after the frame, so the frame with trigger 2 still
    // runs the live effects.
    return s.Ending == 0;
}

void ResetEffectTest() { EffectTestScreen = TEffectTestScreen{}; }

}  // namespace

void RunEffectTest() {
    FighterRecords[0].FacingRight = 1;
    FighterRecords[1].FacingRight = 1;
    CameraX = 0;
    CameraY = 0;
    // A fight leaves the pixel camera where it ended; the effects belong in the screen's centre.
    CameraPixelX = 0;
    CameraPixelY = 0;
    EffectTestScreen = TEffectTestScreen{};
    ClearBackBuffer(0);
    PresentScreen();
    EnterScreenLoop();
    StartLoopClock();
    TScreenSteps steps;
    steps.Tag = TFrameTag::EffectTest;
    steps.Draw = DrawEffectTest;
    steps.Logic = EffectTestLogic;
    // A K.O. banner raises the quit request; only trigger 2 and the exit request end this screen.
    while (true) {
        RunScreenFrame(steps);
        if (EffectTestScreen.Ending != 0 || plat::ExitRequested()) break;
    }
    FrameCounter = 0;
    QuitRequest = 0;
}

TORVE_REGISTER_RESET(ResetEffectTest);
