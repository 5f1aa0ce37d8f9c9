/*
 * Runs the escape jump action. On frame 0 it plays the sound, starts a dark palette flash, clears
 * input histories, lowers combo scaling and launches the fighter straight up in the locked air
 * posture. On every frame it writes an all-zero cancel table, picks the air pose from vertical
 * speed and frame, and keeps attacks off; hurt boxes stay off for the first 24 frames. After 36
 * frames it switches to actAirNeutral directly rather than through NextAction.
 */
#include "framework/escape_jump.h"

#include <algorithm>

#include "framework/air_pose.h"
#include "framework/attack.h"
#include "framework/float_convert.h"
#include "framework/input_history.h"
#include "framework/reaction_core.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wrap_math.h"

namespace {

constexpr int32_t kJumpFrames = 36;
constexpr int32_t kUntouchableFrames = 24;
constexpr int32_t kJumpSpeed = 640;
constexpr int32_t kScalingDrop = 10;
constexpr int32_t kScalingFloor = -10;
constexpr int32_t kDarkFlash = -1024;
constexpr uint8_t kFlashFrames = 12;
constexpr int32_t kPanLimit = 10000;

constexpr uint8_t kAllShut[kCancelValueCount] = {};

// Pan by the fighter's place on screen: -10000 at the left edge, 10000 at the right.
int32_t ScreenPan(int32_t x) {
    // Each coordinate is cut to whole pixels before subtracting; a fighter 160 pixels right of the
    // camera's left edge gives offset 0 and pan 0, one 320 pixels right gives 10000.
    const long double offset =
        static_cast<long double>(x / 100) - 160 - static_cast<long double>(CameraX / 100);
    const int64_t pan = TruncFloat(offset * 10000 / 160);
    // Positions past either edge hold the pan at ±10000.
    return static_cast<int32_t>(std::clamp<int64_t>(pan, -kPanLimit, kPanLimit));
}

}  // namespace

void DoEscapeJump(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetCancelFlags(slot, kAllShut);
    r.LandingAction = actLand;
    ShowCommonCell(slot, AirPoseEntry(r.VelocityY, r.ActionFrame));

    if (r.ActionFrame == 0) {
        PlaySoundSlot(0, seStabiliser, ScreenPan(r.X));
        r.PaletteFlashFrames = kFlashFrames;
        r.PaletteFlashRed = kDarkFlash;
        r.PaletteFlashGreen = kDarkFlash;
        r.PaletteFlashBlue = kDarkFlash;
        r.PaletteFlashCycle = 0;
        r.HurtOff = 1;
        ClearInputHistories(slot);
        // Drops by 10 but never below -10: 5 becomes -5, -4 becomes -10; the wrapping subtract
        // keeps an extreme value from overflowing before the max.
        r.ComboScaling = std::max(WrapSub32(r.ComboScaling, kScalingDrop), kScalingFloor);
        r.Posture = psAirLocked;
        r.VelocityY = kJumpSpeed;
        r.VelocityX = 0;
        PlaySoundAt(slot, fsJump, r.X);
    }
    if (r.ActionFrame < kUntouchableFrames) r.HurtOff = 1;
    r.AttackOff = 1;

    AdvanceActionFrame(slot);
    // Action and frame are set here directly, not through NextAction.
    if (r.ActionFrame >= kJumpFrames) {
        r.ActionFrame = 0;
        r.Action = actAirNeutral;
    }
}
