/*
 * Drives a round as a fixed table of 48 per-frame step routines, run in order until RoundEnds
 * reports a quit request or an application exit request. EnterRound resets the frame counter and
 * the hit-stop requests, hides the cursor, places the READY banner in its effect slot, and
 * restarts pacing and the frame-rate meter. Each RunRoundFrame then calls every RoundSteps entry
 * once and notifies the frame observer. LeaveRound clears only the screen effect frame and the
 * quit flag. The steps share global records and flags, so the table order is the order of work
 * within a frame.
 */
#include "engine/round_loop.h"

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/frame_observer.h"
#include "engine/loop_clock.h"
#include "engine/round_steps.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/process.h"
#include "platform/pump.h"
#include "render/palette_effects.h"
#include "render/present.h"

namespace {

// The first round's READY waits while the curtains open.
constexpr int32_t kFirstRoundBannerDelay = -120;

}  // namespace

const TRoundStep RoundSteps[kRoundStepCount] = {
    StepDrawDecision,              // 1
    StepFighterDistance,           // 2
    StepComputerPlayers,           // 3
    StepPollInput,                 // 4
    StepInputLocks,                // 5
    StepFramePositions,            // 6
    StepTrailAndSnap,              // 7
    StepFrameRateMeter,            // 8
    StepDebugToggleAndBoxes,       // 9
    StepInterruptTest,             // 10
    StepCommandReaders,            // 11
    StepPrevPowerGauge,            // 12
    StepGuardCancelFlash,          // 13
    StepClearCancelModes,          // 14
    StepFighterDefaults,           // 15
    StepDispatchActions,           // 16
    StepBookkeeping,               // 17
    StepBoxesAfterHandlers,        // 18
    StepFighterPhysics,            // 19
    StepDrawInFront,               // 20
    StepGuardStunButtons,          // 21
    StepInvulnerabilityAndFlash,   // 22
    StepClearBlendsAndBoxResults,  // 23
    StepSpawnRequests,             // 24
    StepBoxesAfterSpawns,          // 25
    StepPlaceHeldFighters,         // 26
    StepNextActions,               // 27
    StepFacingAndMotion,           // 28
    StepObjectDefaults,            // 29
    StepCamera,                    // 30
    StepObjects,                   // 31
    StepProjectileThreat,          // 32
    StepGuardAndBoxes,             // 33
    StepObjectClashes,             // 34
    StepObjectHits,                // 35
    StepFighterHits,               // 36
    StepFirstHit,                  // 37
    StepKnockOutAndRegeneration,   // 38
    StepGaugeGains,                // 39
    StepClampCamera,               // 40
    StepHitStops,                  // 41
    StepSuperFlashes,              // 42
    StepTimers,                    // 43
    StepDrawFrame,                 // 44
    StepPause,                     // 45
    StepPresent,                   // 46
    StepFrameCounter,              // 47
    StepPumpAndPace,               // 48
};

void EnterRound() {
    FrameCounter = 0;
    plat::ShowCursor(false);
    plat::PumpMessages();
    // Both fighting slots' pending hit-stop lengths are zeroed, so step 41 of the first frame
    // cannot freeze for requests left from an earlier round.
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        ObjectHitStop[s] = 0;
        FighterHitStop[s] = 0;
    }
    TEffectSlot& banner = EffectSlots[kBannerEffectSlot];
    banner.X = 0;
    banner.Y = 0;
    banner.Age = 0;
    banner.Kind = fxReady;
    banner.Behind = 0;
    banner.State = 0;
    // Both records at zero rounds lost means the match's first round; the banner's Age then starts
    // at -120 instead of 0.
    if (FighterRecords[0].RoundsLost == 0 && FighterRecords[1].RoundsLost == 0) {
        banner.Age = kFirstRoundBannerDelay;
    }
    // Pacing starts after the message pump and the banner setup, so the first frame's wait is
    // measured from this point.
    StartLoopClock();
    // The reading stays (no round opens on 000); the round's first one counts its own frames only.
    StartFpsMeter();
}

void LeaveRound() {
    ScreenEffectFrame = 0;
    QuitRequest = 0;
}

// LeaveRound clears QuitRequest, so only a request made during this round ends it; the platform's
// exit request is seen after step 48 has pumped messages.
bool RoundEnds() { return QuitRequest != 0 || plat::ExitRequested(); }

void RunRoundFrame() {
    for (const TRoundStep step : RoundSteps) step();
    NotifyFrameEnd(TFrameTag::Round);
}

void RunBattle() {
    EnterRound();
    while (!RoundEnds()) RunRoundFrame();
    LeaveRound();
}
