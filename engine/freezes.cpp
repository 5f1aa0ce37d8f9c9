/*
 * Runs the hit-stop: for each frame the freshly struck fighters shake by a per-fighter offset, and
 * long stops also shake the screen. Only the striker reads commands, computer fighters act only
 * near the end, and objects marked RunsInFreeze keep running. Each frame is drawn in the
 * hit-stop's own order with both effect passes and the HUD. FrameCounter continues from the
 * round's value during the stop and is put back afterwards, and both DrawInFront bytes are cleared
 * at the end.
 */
#include "engine/freezes.h"

#include <algorithm>

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/frame_drawing.h"
#include "engine/freeze_steps.h"
#include "engine/input_poll.h"
#include "engine/pause.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/effect_slots.h"
#include "render/present.h"

namespace {

constexpr int32_t kReactionFirst = 90;
constexpr int32_t kReactionLast = 441;
constexpr uint8_t kShakePlayer1 = 1;
constexpr uint8_t kShakePlayer2 = 2;
constexpr int32_t kKeepShake = 9000;  // beyond this many frames left amplitude and screen shake stay
constexpr int32_t kCpuThinkBelow = 16;
constexpr int32_t kCpuRandomBelow = 4;
constexpr int32_t kCameraMax = 32000;

// The fighters that have just been struck: they shake, and nobody else reads commands but the striker.
uint8_t ShakeMask() {
    // A fighter counts as struck when its action is a reaction (90..441) in its first two frames.
    // Bit 1 is player 1 and bit 2 is player 2, so both struck gives 3.
    uint8_t mask = 0;
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        const TFighterRecord& f = FighterRecords[s];
        if (f.ActionFrame < 2 && f.Action >= kReactionFirst && f.Action <= kReactionLast)
            mask |= s == 0 ? kShakePlayer1 : kShakePlayer2;
    }
    return mask;
}

// Frames left 1..7 give 1, 8..15 give 2, 16..23 give 3, 24..9000 give 4. Above 9000 or at 0 or
// less, the previous amplitude stays. For a 30-frame stop: 4 at first, 3 once 23 frames are left.
int32_t AmplitudeFor(int32_t left, int32_t previous) {
    if (left >= 1 && left <= 7) return 1;
    if (left >= 8 && left <= 15) return 2;
    if (left >= 16 && left <= 23) return 3;
    if (left >= 24 && left <= kKeepShake) return 4;
    return previous;
}

// ShakeX is written only with 30..39 frames left (i % 3 - 1, from -1 to 1) or 40..9000 left (-2 to
// 2); otherwise the value already there stays.
void ShakeScreen(int32_t i, int32_t left) {
    if (left >= 30 && left <= 39) ShakeX = i % 3 - 1;
    if (left >= 40 && left <= kKeepShake) ShakeX = i % 5 - 2;
}

// The think hook runs only when fewer than 16 frames are left. The random action comes only in the
// last 3 frames, when RandInt(10) exceeds 4.
void RunComputerPlayers(int32_t left) {
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        TFighterRecord& f = FighterRecords[s];
        if (f.IsComputer == 0 || left >= kCpuThinkBelow) continue;
        if (f.CpuThink != nullptr) f.CpuThink(s);
        RefreshHoldCounters(s);
    }
    for (int32_t s = 0; s < kFightingSlots; ++s) {
        if (FighterRecords[s].IsComputer == 0) continue;
        // The draw is made only in the last frames.
        if (left < kCpuRandomBelow && RandInt(10) > 4) {
            CpuRandomAction(s);
            RefreshHoldCounters(s);
        }
    }
}

// Only the striker reads commands: player 1's reader when player 2 alone was struck, and the reverse.
void RunStrikerReader(uint8_t mask) {
    // A mask of 0 or 3 runs no reader at all.
    if (mask == kShakePlayer2) RunCommandReader(0);
    if (mask == kShakePlayer1) RunCommandReader(1);
}

// No recovery bursts here, and layer 3 is drawn once, shaken, instead of the round's two passes.
void DrawHitStopPicture(const TFighterOffsets& offsets) {
    DrawShadows();
    DrawAfterimages();
    DrawObjects(true, ShakeX, ShakeY);
    DrawContours(ShakeX, ShakeY, offsets);
    DrawFighters(ShakeX, ShakeY, offsets);
    DrawRecoveryRings();
    DrawObjects(false, ShakeX, ShakeY);
    // Layer 3 only once, shaken, over the fighters.
    DrawStageFront(true);
}

// One frame of the stop; true when an exit was requested.
bool HitStopFrame(int32_t i, int32_t left, uint8_t mask, int32_t& amplitude) {
    StepFpsMeter();
    TakeFighterPixelPositions();
    amplitude = AmplitudeFor(left, amplitude);
    ShakeScreen(i, left);
    const int32_t d = (FrameCounter % 3 - 1) * amplitude;
    const TFighterOffsets offsets{{(mask & kShakePlayer1) != 0 ? d : 0, (mask & kShakePlayer2) != 0 ? d : 0}};

    // Unlike the super freeze, frame skip applies here through IsDrawFrame.
    DrawThisFrame = NoWaitMode != 0 ? 0 : static_cast<uint8_t>(IsDrawFrame());
    PollInput();
    RunComputerPlayers(left);
    RunStrikerReader(mask);
    ReattachDisplayPalette();
    // CameraX is held to 0..32000 before the stage is drawn.
    CameraX = std::clamp(CameraX, 0, kCameraMax);

    const bool draw = DrawThisFrame != 0;
    if (draw) DrawStageBack();
    RunEffectPass(1);
    RunFreezeObjects();
    SettleFighters();
    if (draw) DrawHitStopPicture(offsets);
    RunEffectPass(0);
    RunBattleHud(true);
    OpenPausesOnStart();
    PresentDrawnFrame(TPresentForm::Flip);
    return EndFreezeFrame(TFrameTag::HitStop);
}

}  // namespace

// Zero returns at once. A negative length skips the loop but still resets trails, settles the
// fighters and clears DrawInFront.
void HitStop(int32_t Frames) {
    if (Frames == 0) return;
    ResetFreshObjectTrails();
    const int32_t savedCounter = FrameCounter;
    SettleFighters();
    const uint8_t mask = ShakeMask();
    int32_t amplitude = 0;
    for (int32_t i = 0; i < Frames; ++i) {
        if (HitStopFrame(i, Frames - i, mask, amplitude)) break;
    }
    // Cleared after every stop, so neither fighter is drawn in front afterwards.
    FighterRecords[0].DrawInFront = 0;
    FighterRecords[1].DrawInFront = 0;
    FrameCounter = savedCounter;
}
