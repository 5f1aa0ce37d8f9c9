#include "engine/logic_frame.h"

#include "engine/battle_globals.h"
#include "engine/joykeyex2.h"
#include "engine/ko_freezes.h"
#include "engine/match.h"
#include "engine/round_steps.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/input.h"
#include "render/palette_effects.h"
#include "render/present.h"

namespace {

// The five keys of a pad besides its buttons, with their state-word bits.
struct TPadKeyBit {
    uint16_t Bit;
    uint8_t TJOYKEYEX2::*Key;
};
constexpr TPadKeyBit kDirectionKeys[] = {
    {padUp, &TJOYKEYEX2::UpKey},     {padRight, &TJOYKEYEX2::RightKey}, {padDown, &TJOYKEYEX2::DownKey},
    {padLeft, &TJOYKEYEX2::LeftKey}, {padStart, &TJOYKEYEX2::StartKey},
};

constexpr int32_t kStepFrameRateMeter = 8;
constexpr int32_t kStepHitStops = 41;
constexpr int32_t kStepSuperFlashes = 42;
constexpr int32_t kStepDrawFrame = 44;

// The round steps a logic frame runs: everything from the distance (2) to the timers (43) except the
// frame-rate meter (8), and the hit-stops (41) and super flashes (42) only with the freezes; then the
// frame counter (47).
bool LogicRunsStep(int32_t step, bool freezes) {
    if (step == kStepHitStops || step == kStepSuperFlashes) return freezes;
    return (step >= 2 && step <= 43 && step != kStepFrameRateMeter) || step == 47;
}

// The state work of the drawing step that changes a fight: each side's gauge hook, as the HUD runs it.
void RunGaugeHooks() {
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        TFighterRecord& r = FighterRecords[s];
        if (r.GaugeHook != nullptr) r.GaugeHook(s);
    }
}

}  // namespace

void SetPadKeys(int32_t pad, uint16_t bits) {
    const TJOYKEYEX2& p = pad == 0 ? JOY : JOY2;
    for (const TPadKeyBit& k : kDirectionKeys) plat::SetKeyState(p.*k.Key, (bits & k.Bit) != 0);
    for (int32_t b = 0; b < kPadButtons; ++b) {
        plat::SetKeyState(p.ButtonKeys[b], (bits & (uint32_t{padButton1} << b)) != 0);
    }
}

void StartLogicMatch(bool firstRound) {
    Settings.GameSpeed = 60;
    Settings.FrameSkip = 1;
    Settings.RoundsToWin = 2;
    Settings.Handicap[0] = 100;
    Settings.Handicap[1] = 100;
    NoWaitMode = 0;
    TrainingMode = 0;
    HighTempoMode = 0;
    DamageRatePercent = 100;

    JOY.Setup(1);
    JOY2.Setup(0);
    SetDefaultPadKeys();
    SetPadKeys(0, 0);
    SetPadKeys(1, 0);

    KoRegistered[0] = 0;
    KoRegistered[1] = 0;
    MatchAbort = 0;
    QuitRequest = 0;
    RoundIntroLock = firstRound ? 1 : 0;
    FreeEffectSlots(effMatchStart);
    FirstHitAwarded = 0;

    ResetMatchState();
    ScreenEffectFrame = 0;
    FrameCounter = 0;
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        FighterHitPair[s] = 0;
        FighterHitStop[s] = 0;
        ObjectHitStop[s] = 0;
        ProjectileThreat[s] = 0;
    }
}

void StandStill(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.Action = actStand;
    r.PrevAction = actStand;
    r.ActionFrame = 0;
    r.NextAction = -1;
    r.VelocityX = 0;
    r.VelocityY = 0;
    r.ImpulseX = 0;
    r.JumpKind = 0;
    r.AttackOff = 1;
    r.Cell = 0;
    SnapToGround(slot);
}

void StepLogicFrame(bool freezes) {
    DrawThisFrame = 0;
    for (int32_t step = 1; step <= kRoundStepCount; ++step) {
        if (LogicRunsStep(step, freezes)) RoundSteps[step - 1]();
        if (step == kStepDrawFrame) RunGaugeHooks();
    }
    if (!freezes) {
        for (int32_t s = 0; s < kFightingSlots; ++s) {
            FighterHitPair[s] = FighterHitStop[s] = ObjectHitStop[s] = 0;
        }
    }
}
