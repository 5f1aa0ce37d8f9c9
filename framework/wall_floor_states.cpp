#include "framework/wall_floor_states.h"

#include "framework/fighter_placement.h"
#include "framework/knockdown_flights.h"
#include "framework/reaction_core.h"
#include "framework/record.h"
#include "framework/wrap_math.h"

namespace {

constexpr int32_t kWallEntry = 31;
constexpr int32_t kFloatFrames = 16;
constexpr int32_t kStickFrames = 23;  // frames 0-22 hang on the wall
constexpr int32_t kSpinLastFrame = 10000;
constexpr int32_t kBounceSpeed = 320;
constexpr int32_t kBounceHurtFrom = 16;
constexpr int32_t kHitBounceSlide = 48;
constexpr int32_t kHitBounceCorner = 224;

int32_t Abs32(int32_t v) { return v < 0 ? WrapSub32(0, v) : v; }

// Frames 0-3 show entry 22 (frame 1 bounces), then 23.
int32_t BounceEntry(int32_t frame) { return frame <= 3 ? 22 : 23; }

void Bounce(TFighterRecord& r) {
    r.Posture = psAirLocked;
    r.VelocityY = kBounceSpeed;
}

void EndBounceFrame(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.ThrowProtection = 7;
    r.AttackLevel = 1;
    AdvanceActionFrame(slot);
    if (r.ActionFrame >= kFloorBounceWrap) r.ActionFrame = 0;
}

}  // namespace

// Floats off the wall, then carries on as the knockdown from its frame 1, without a new launch.
void DoWallBounceFloat(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, actWallBounceFloat);
    const int32_t frame = r.ActionFrame;
    ShowCommonCell(slot, kWallEntry);
    if (frame == 0) {
        r.Posture = psAirLocked;
        r.VelocityY = r.VelocityY / 2;
    }
    if (frame >= kFloatFrames) {
        r.ActionFrame = 0;
        r.Action = actKnockdown;
    }
    r.ThrowProtection = 7;
    AdvanceActionFrame(slot);
}

// Rebounds off the wall at half speed, tumbling, and lands into the floor bounce.
void DoWallBounceSpin(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, actWallBounceSpin);
    r.LandingAction = actKnockedDown;
    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        r.VelocityX = WrapSub32(0, r.VelocityX / 2);
        ShowCommonCell(slot, kWallEntry);
        r.Posture = psAirLocked;
        r.VelocityY = WrapAdd32(r.VelocityY, 80);
        r.ComboScaling = WrapSub32(r.ComboScaling, 2);
    } else if (frame > 0 && frame <= kSpinLastFrame) {
        ShowCommonCell(slot, 39 + (frame / 4) % 8);
    }
    r.ThrowProtection = 7;
    AdvanceActionFrame(slot);
}

// Hangs on the wall for 23 frames, then slides down as the short knockdown from its frame 1.
void DoWallStick(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, actWallStick);
    r.Posture = psAirLocked;
    r.VelocityY = r.VelocityY / 2;
    const int32_t frame = r.ActionFrame;
    if (frame >= 0 && frame < kStickFrames) {
        r.Posture = psAir;
        r.VelocityY = 0;
        r.VelocityX = 0;
        r.NoGravity = 1;
        ShowCommonCell(slot, kWallEntry);
        if (frame == 0) r.ComboScaling = WrapAdd32(r.ComboScaling, 3);
    }
    if (frame >= kStickFrames) {
        r.ActionFrame = 0;
        r.Action = actKnockdownShort;
    }
    r.ThrowProtection = 7;
    AdvanceActionFrame(slot);
}

// The slam's floor impact: one more hit for the attacker's combo, counted in the damage, then the floor
// bounce from its frame 0.
void DoGroundBounce(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    BeginReactionFrame(slot, actGroundBounce);
    r.LandingAction = actKnockedDown;
    const int32_t frame = r.ActionFrame;
    if (frame == 0) {
        ShowCommonCell(slot, 29);
        r.Posture = psStand;
        opp.ComboHits = WrapAdd32(opp.ComboHits, 1);
        ApplyImpactDamage(slot);
    } else if (frame >= 1) {
        ShowCommonCell(slot, 30);
        r.ActionFrame = -1;
        r.Action = actKnockedDown;
    }
    r.ThrowProtection = 7;
    r.AttackLevel = 1;
    AdvanceActionFrame(slot);
}

// Hits the floor, bounces once on frame 1, then lies out of reach from frame 16 until it lands.
void DoKnockedDown(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, actKnockedDown);
    r.LandingAction = 440;
    const int32_t frame = r.ActionFrame;
    if (frame >= 0) ShowCommonCell(slot, BounceEntry(frame));
    if (frame == 1) Bounce(r);
    if (frame >= kBounceHurtFrom) r.HurtOff = 1;
    EndBounceFrame(slot);
}

// Hit while bouncing: slides away from the attacker and bounces again; no push box meanwhile.
void DoKnockedDownHit(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    BeginReactionFrame(slot, actKnockedDownHit);
    r.PushOff = 1;
    r.LandingAction = 440;
    const int32_t frame = r.ActionFrame;
    if (frame >= 0) ShowCommonCell(slot, BounceEntry(frame));
    if (frame == 0) {
        ApplyCornerPush(slot, TCornerRule{kCornerLowLimit, kHitBounceCorner, kAirborneAttackerFactor});
        SnapToGround(slot);
        const int32_t away = FighterRecords[OpponentSlot(slot)].Direction;
        r.VelocityX = WrapMul32(WrapMul32(away, Abs32(ReceivedPush(slot))), kHitBounceSlide);
    }
    if (frame == 1) Bounce(r);
    EndBounceFrame(slot);
}
