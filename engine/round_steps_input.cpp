// Steps 1..14 of the round's frame: the frame-skip decision, the computer players and the input, the
// frame's positions and the command readers.
#include <cstdint>
#include <cstdlib>

#include "engine/battle_globals.h"
#include "engine/fighter_upkeep.h"
#include "engine/fps_meter.h"
#include "engine/hit_boxes.h"
#include "engine/input_poll.h"
#include "engine/round_steps.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/fighter_placement.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/present.h"

namespace {

// CenterDistance counts whole bands of kCenterBand from this X; for example, X 45000 gives 13000 /
// 6400 = 2.
constexpr int32_t kStageCentreX = 32000;
constexpr int32_t kCenterBand = 6400;
// The first pass reacts to distance when RandInt(1000) > 200; the second pass runs only when
// RandInt(1000) > 950.
constexpr int32_t kCpuReactChance = 200;
constexpr int32_t kCpuRandomChance = 950;

bool InRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// |a - b| without overflow; positions far outside the stage saturate.
int32_t Distance(int32_t a, int32_t b) {
    // The subtraction is done in 64 bits. For a = INT32_MAX and b = INT32_MIN it gives 4294967295,
    // which is returned as INT32_MAX.
    const int64_t d = std::llabs(int64_t{a} - b);
    return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
}

// A handler slot may be empty; the call is then skipped.
void CallIf(TActionHandler routine, int32_t slot) {
    if (routine != nullptr) routine(slot);
}

}  // namespace

// Under NoWaitMode no frame is marked drawn, so steps 44 and 46 put no pixels on screen.
void StepDrawDecision() { DrawThisFrame = (IsDrawFrame() && NoWaitMode == 0) ? 1 : 0; }

void StepFighterDistance() { FighterDistance = Distance(FighterRecords[0].X, FighterRecords[1].X); }

void StepComputerPlayers() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        if (f.IsComputer == 0) continue;
        // Cleared before CpuThink, so the think routine can set it to skip the CpuGuard call
        // below.
        f.CpuGuardHandled = 0;
        CallIf(f.CpuThink, slot);
        // The order of RandInt calls fixes the sequence drawn from RandSeed; moving, adding or
        // removing a draw here changes every later random result.
        if (RandInt(1000) > kCpuReactChance) {
            CpuReactToDistance(slot, Distance(f.X, FighterRecords[OpponentSlot(slot)].X));
        }
        CpuTurnToOpponent(slot);
        if (f.CpuGuardHandled == 0) CpuGuard(slot);
        RefreshHoldCounters(slot);
    }
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        // A human slot short-circuits before RandInt, so it consumes no draw.
        if (FighterRecords[slot].IsComputer == 0 || RandInt(1000) <= kCpuRandomChance) continue;
        CpuRandomAction(slot);
        CpuTurnToOpponent(slot);
        CpuGuard(slot);
        RefreshHoldCounters(slot);
    }
}

void StepPollInput() { PollInput(); }

void StepInputLocks() {
    // During the intro both sides' pads and histories are wiped each frame, so nothing pressed
    // then can later be read as a command.
    if (RoundIntroLock != 0) {
        for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
            ClearPadState(slot);
            ClearInputHistories(slot);
        }
    }
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        // A side whose RoundsLost has reached RoundsToWin has lost the match; its input is wiped
        // every frame.
        if (FighterRecords[slot].RoundsLost < Settings.RoundsToWin) continue;
        ClearPadState(slot);
        ClearInputHistories(slot);
    }
}

void StepFramePositions() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) FighterRecords[slot].StepX = 0;
    // Integer division truncates toward zero; for example, a CameraX of 12399 gives pixel 123.
    CameraPixelX = CameraX / 100;
    CameraPixelY = CameraY / 100;
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        f.CenterDistance = Distance(f.X, kStageCentreX) / kCenterBand;
    }
}

void StepTrailAndSnap() {
    UpdateTrail();
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) FighterRecords[slot].LandingAction = actStand;
    // The threshold is 10 - 2 * Posture: a posture value of 0 zeroes |VelocityX| below 10, and a
    // value of 2 zeroes it below 6.
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        // Each fighter by its own posture: the airborne ones keep slower drifts.
        if (std::llabs(int64_t{f.VelocityX}) < 10 - 2 * int32_t{f.Posture}) f.VelocityX = 0;
    }
}

void StepFrameRateMeter() { StepFpsMeter(); }

void StepDebugToggleAndBoxes() {
    // The flag flips on each frame that StartHeld(1) is true, not once per press.
    if (StartHeld(1)) DebugOverlay = DebugOverlay != 0 ? 0 : 1;
    UpdateHitBoxes(0);
    UpdateHitBoxes(1);
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        if (f.ComboShowTime > 0) --f.ComboShowTime;
    }
    ClampFightersToScreen();
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        // PrevAction is taken before step 16's handlers change Action; step 13 compares the two.
        FighterRecords[slot].PrevAction = FighterRecords[slot].Action;
    }
}

void StepInterruptTest() {
    if (InterruptTest == 0) return;
    TFighterRecord& p2 = FighterRecords[1];
    // With neither back nor forward held, player 2 gets HoldDown 1 and HoldLK 8.
    if (p2.HoldBack <= 0 && p2.HoldForward <= 0) {
        p2.HoldDown = 1;
        p2.HoldLK = 8;
    }
    // On ActionFrame 0, 5, 10 and so on, while Action is in 90..446, the same fixed sequence is
    // injected into player 2's history.
    if (InRange(p2.Action, 90, 446) && p2.ActionFrame % 5 == 0) {
        InjectInputHistory(1, {inpDownPress, inpNeutral, inpDown, inpHP});
    }
}

void StepCommandReaders() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        const TFighterRecord& f = FighterRecords[slot];
        // Postures other than the four listed run no reader this frame.
        switch (f.Posture) {
            case psStand: CallIf(f.GroundReader, slot); break;
            case psCrouch: CallIf(f.CrouchReader, slot); break;
            case psAir:
            case psAirLocked: CallIf(f.AirReader, slot); break;
            default: break;
        }
    }
}

void StepPrevPowerGauge() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        FighterRecords[slot].PrevPowerGauge = FighterRecords[slot].PowerGauge;
    }
}

void StepGuardCancelFlash() {
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) {
        TFighterRecord& f = FighterRecords[slot];
        // This fires only on frame 0 of an action above 1279 that was entered from an action in
        // 90..178.
        if (!InRange(f.PrevAction, 90, 178) || f.Action <= 1279 || f.ActionFrame != 0) continue;
        f.PaletteFlashRed = 4800;
        f.PaletteFlashGreen = 4800;
        f.PaletteFlashBlue = 4800;
        f.PaletteFlashFrames = 4;
        f.PaletteFlashCycle = 0;
        f.GuardState = 0;
        // Only until the frame defaults below reset it.
        f.HurtOff = 1;
    }
}

void StepClearCancelModes() {
    // Cleared every frame before the handlers, so a cmHit that step 37 sees was set during this
    // frame.
    for (int32_t slot = 0; slot < kFightingSlots; ++slot) FighterRecords[slot].CancelMode = cmNone;
    ProjectileThreat[0] = 0;
    ProjectileThreat[1] = 0;
}
