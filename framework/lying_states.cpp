/*
 * Runs the lying states, one frame per call. RunLying serves 440, 442 and 443 from a row of gauge
 * gain and wake-up timing, shows pose 24 then 25, and starts the wake-up at frame 0 once the
 * counter passes the row's limit. DoLyingHit serves 441, slides the side away, and after 14 frames
 * passes into 442, which RunLying then handles.
 */
#include "framework/lying_states.h"

#include "framework/fighter_placement.h"
#include "framework/reaction_core.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/wrap_math.h"

namespace {

struct TLying {
    int32_t GuardGaugeGain;  // every frame, uncapped here
    // The limit is tested after the counter advances. Example for 440 with LastHitLevel 2: 26 + 6
    // = 32, so the wake-up starts on the call that moves the counter to 33, or to 57 while down is
    // held.
    int32_t BaseFrames;      // gets up once the counter passes this + 3 * LastHitLevel
    int32_t DownHeldFrames;  // + this while down is held
};

constexpr TLying kLyingDown{48, 26, 24};
constexpr TLying kLyingDownShort{32, 40, 2};

constexpr int32_t kHurtOnUntil = 41;
constexpr int32_t kFirstPoseLastFrame = 7;
constexpr int32_t kSecondPoseLastFrame = 999;
constexpr int32_t kWakeUpInvulnerable = 2;

constexpr int32_t kLyingHitFrames = 14;
constexpr int32_t kLyingHitSlideFrames = 3;  // frames 1-3
constexpr int32_t kLyingHitSlide = 192;
constexpr int32_t kLyingHitCorner = 192;

int32_t Abs32(int32_t v) { return v < 0 ? WrapSub32(0, v) : v; }

void RunLying(int32_t slot, const TLying& lying) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    CloseReactionFrame(slot);
    r.AttackLevel = 1;
    // 442 never has hurt boxes; 440 and 443 lose them from frame 42.
    if (r.Action == kLyingUntouchableAction || r.ActionFrame > kHurtOnUntil) r.HurtOff = 1;
    r.GuardGauge = WrapAdd32(r.GuardGauge, lying.GuardGaugeGain);
    if (r.ActionFrame <= kFirstPoseLastFrame) {
        ShowCommonCell(slot, 24);
    } else if (r.ActionFrame <= kSecondPoseLastFrame) {
        ShowCommonCell(slot, 25);
    }
    r.ThrowProtection = 7;
    AdvanceActionFrame(slot);

    int32_t frames = WrapAdd32(lying.BaseFrames, 3 * r.LastHitLevel);
    if (r.HoldDown > 0) frames = WrapAdd32(frames, lying.DownHeldFrames);
    // A side whose RoundsLost has reached RoundsToWin never gets up, however long it lies.
    if (r.ActionFrame > frames && r.RoundsLost < Settings.RoundsToWin) {
        r.ActionFrame = 0;
        r.Action = actWakeUp;
        r.InvulnerableTime = kWakeUpInvulnerable;
    }
}

}  // namespace

void DoLyingDown(int32_t slot) { RunLying(slot, kLyingDown); }

void DoLyingDownShort(int32_t slot) { RunLying(slot, kLyingDownShort); }

// Slides away from the attacker for three frames, then lies out of reach in 442. The longer the
// attacker's combo, the sooner its hurt boxes go.
void DoLyingHit(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    BeginReactionFrame(slot, kLyingHitAction);
    r.AttackLevel = 1;

    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        ApplyCornerPush(slot, TCornerRule{kCornerLowLimit, kLyingHitCorner, kAirborneAttackerFactor});
        ShowCommonCell(slot, 23);
        SnapToGround(slot);
    } else if (frame >= 1 && frame <= kLyingHitSlideFrames) {
        // The slide follows the attacker's facing, whatever the sign of the received push.
        r.VelocityX = WrapMul32(WrapMul32(opp.Direction, Abs32(ReceivedPush(slot))), kLyingHitSlide);
        ShowCommonCell(slot, frame < kLyingHitSlideFrames ? 23 : 25);
    } else if (frame > kLyingHitSlideFrames && frame < kLyingHitFrames) {
        ShowCommonCell(slot, 25);
    }
    r.ThrowProtection = 7;

    const int32_t hits = opp.ComboHits;
    // Example: 0 hits keep the hurt boxes through frame 14, 9 hits through 11, and 30 or more only
    // through 4.
    const int32_t hurtOnUntil = hits >= 30 ? 4 : 14 - hits / 3;
    if (frame > hurtOnUntil) r.HurtOff = 1;

    AdvanceActionFrame(slot);
    // Frame 14 never runs here: the side moves straight into 442 at frame 0.
    if (r.ActionFrame >= kLyingHitFrames) {
        r.ActionFrame = 0;
        r.Action = kLyingUntouchableAction;
    }
}
