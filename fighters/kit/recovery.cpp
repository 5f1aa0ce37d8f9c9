/*
 * StartLandingRecovery plays the first-frame effects of a landing recovery, and RecoveryRoll runs
 * one frame of the roll, calling it on frame 0. Both return early for slots other than 0 and 1.
 */
#include "fighters/kit/recovery.h"

#include "fighters/kit/cancels.h"
#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace kit {

void StartLandingRecovery(int32_t slot, int32_t comboScalingStep) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    // Deliberately not limited to the pan range: a recovery far off screen pans past it, and the sound
    // routine clamps it.
    const int64_t offset = static_cast<int64_t>(r.X / 100) - 160 - CameraX / 100;
    // Example: X 32000 with CameraX 0 gives 320 - 160 = 160, a pan of 10000; a fighter at screen
    // centre pans 0.
    PlaySoundSlot(0, seStabiliser, static_cast<int32_t>(offset * 10000 / 160));
    r.PaletteFlashFrames = 12;
    r.PaletteFlashRed = r.PaletteFlashGreen = r.PaletteFlashBlue = 1024;
    r.PaletteFlashCycle = 0;
    ClearInputHistories(slot);
    // Wrapping add, so repeated steps never overflow.
    r.ComboScaling = WrapAdd(r.ComboScaling, comboScalingStep);
}

void RecoveryRoll(int32_t slot, int32_t groundCell, int32_t airCell, int32_t comboScalingStep) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    // Cancels and boxes are rewritten on every frame of the roll, not only the first.
    WriteCancels(slot, kClosed);
    r.LandingAction = actLand;
    r.HurtOff = 1;
    r.AttackOff = 1;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        r.Cell = groundCell;
        StartLandingRecovery(slot, comboScalingStep);
    }
    if (f == 1) {
        r.Cell = airCell;
        r.Posture = psAirLocked;
        r.VelocityY = 320;
        r.ImpulseX = -180;
    }
    AdvanceFrame(r);
    // The counter is advanced before the test, so the call on frame 11 reaches 12 and switches to
    // actAirBack, giving frames 0..11.
    if (r.ActionFrame >= 12) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

}  // namespace kit
