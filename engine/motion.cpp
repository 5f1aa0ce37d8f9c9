/*
 * Moves fighters and their objects each frame in 1/100-pixel units with wrapping 32-bit
 * arithmetic, where Y grows downward and a positive VelocityY means rising. Grounded movers are
 * snapped to the floor and lose a per-ten-thousand share of X velocity. Airborne movers gain a
 * growing fall acceleration, lose drag on both axes, take an airborne cell from their vertical
 * speed, and land once their feet pass the floor line while not rising. A fighter's landing either
 * starts a landing recovery from recent input or switches to its LandingAction.
 * UpdateRecoveryWindow rewrites CanAirRecover on every call and is also read by object hits; each
 * recovery taken costs RoundTime 360.
 */
#include "engine/motion.h"

#include <algorithm>

#include "framework/air_pose.h"
#include "framework/attack.h"
#include "framework/cell_access.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/fighter_placement.h"
#include "framework/float_convert.h"
#include "framework/input_history.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wrap_math.h"

namespace {

// Added to the pixel column before the ground table is read.
constexpr int32_t kGroundColumnOffset = 32;
constexpr int32_t kLandingEffectY = 224;
constexpr int32_t kRecoveryTimeCost = 360;
// FallAccel a landing resets to.
constexpr double kLandedGravity = 48.0;
// Starting FallAccel of a launch whose action lies in the reaction range 90..450.
constexpr double kReactionGravity = 24.0;
// Per-second growth used instead of GravityGrowth while in a reaction action.
constexpr double kReactionGrowth = 0.98;
constexpr int32_t kReactionFirst = 90;
constexpr int32_t kReactionLast = 450;

bool InReaction(int32_t action) { return action >= kReactionFirst && action <= kReactionLast; }

// Foot height in pixels; a cell outside its sheet's table stands at 0.
int32_t FootHeight(const TFighterRecord& r, int32_t sheet, int32_t cell) {
    const TSpriteRect* rect = SpriteRectAt(r, sheet, cell);
    return rect != nullptr ? rect->FootHeight : 0;
}

// Foot height is in pixels, so it is scaled by 100 before being added to Y.
int32_t FeetY(int32_t y, int32_t footHeight) { return WrapAdd32(y, WrapMul32(100, footHeight)); }

// Foot height of the cell a landing shows, named by the current cell's boxes.
int32_t LandingFootHeight(const TFighterRecord& r, int32_t sheet, int32_t cell) {
    const TCellBoxes* boxes = CellBoxesAt(r, sheet, cell);
    return FootHeight(r, sheet, boxes != nullptr ? boxes->LandingCell : 0);
}

// Removes perTenThousand/10000 of v, truncated toward zero: v=5000 at 1500 gives 5000-750=4250.
// When v*perTenThousand is under 10000 nothing is removed, so v=6 at 1500 stays 6.
int32_t MinusShare(int32_t v, int32_t perTenThousand) {
    return WrapSub32(v, WrapMul32(v, perTenThousand) / 10000);
}

bool ShowsAirbornePicture(int32_t action) {
    return action == actAirForward || action == actAirNeutral || action == actAirBack ||
           action == actAirAfterAttack || action == actLandRecover || action == actKnockdownRecover;
}

// Landings that never turn into a recovery roll.
bool BarsLandingRecovery(int32_t action) {
    return action == actKnockdownShort || action == actGroundBounce || action == actWallBounceSpin ||
           action == actWallStick || action == actSlamDown || action == actKnockedDown ||
           action == actKnockedDownHit;
}

// Camera-relative pan scaled so 160 pixels maps to 10000: x=48000 with CameraX=16000 gives
// 480-160-160=160, hence 10000.
int32_t SweepPan(int32_t x) {
    const int64_t offset = static_cast<int64_t>(x / 100) - 160 - CameraX / 100;
    return static_cast<int32_t>(TruncFloat(static_cast<long double>(offset * 10000) / 160));
}

void LandFighter(int32_t slot, TFighterRecord& r, int32_t floor) {
    if (r.Action == actSlamDown) {
        SpawnEffect(r.X / 100, kLandingEffectY, fxImpact, 1);
    } else {
        SpawnEffect(r.X / 100, kLandingEffectY, fxLandingDust, 0);
    }
    r.VelocityY = 0;
    r.Posture = psStand;
    r.FallAccel = kLandedGravity;
    r.ThrowProtection = 1;
    // Places Y so the feet of the landing cell, not the falling cell, rest on the floor line.
    r.Y = WrapSub32(floor, WrapMul32(100, LandingFootHeight(r, 0, r.Cell)));
    r.JumpKind = 0;
    if (r.Action == actKnockdownShort) PlaySoundSlot(0, seLandingSweep, SweepPan(r.X));
    // Only hit actions from actHitStandLight to actLaunchHigh that are not barred, taken at a hit
    // level below 2, can roll out of a landing.
    if (!BarsLandingRecovery(r.Action) && r.LastHitLevel < 2 && r.Action >= actHitStandLight &&
        r.Action <= actLaunchHigh) {
        // Marked even when no recovery follows; object hits read it to pick the combo caption.
        FighterRecords[OpponentSlot(slot)].VictimLanded = 1;
        // Down, neutral, down within 16 history entries, or light punch and light kick within 12.
        if (MatchInputHistory(slot, 16, {inpDownPress, inpNeutral, inpDownPress}) ||
            MatchInputHistory(slot, 12, {inpLP, inpLK})) {
            r.Action = actLandRecover;
            r.InvulnerableTime = 1;
            RoundTime = WrapSub32(RoundTime, kRecoveryTimeCost);
            r.ActionFrame = 0;
            r.AttackOff = 1;
            // Returns before LandingAction is applied, so the recovery action stands.
            return;
        }
    }
    r.Action = r.LandingAction;
    r.ActionFrame = 0;
    r.AttackOff = 1;
}

}  // namespace

// x is in 1/100 pixel, so it is divided by 100 to get the pixel column.
int32_t FloorLineAt(int32_t x) { return WrapAdd32(GroundHeightAt(x / 100 + kGroundColumnOffset), kFloorY); }

void StepFighterFriction(int32_t slot) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SnapToGround(slot);
    // Resistance is counted per ten thousand: with no drag and no friction it is 1200, so
    // VelocityX 5000 becomes 4400.
    const int32_t resistance = WrapAdd32(WrapAdd32(r.AirDrag, r.GroundFriction), 1200);
    r.VelocityX = MinusShare(r.VelocityX, resistance);
}

void UpdateFighterLanding(int32_t slot, int32_t fallSpeed) {
    if (!IsFighterSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    if (r.Posture == psAirLocked) {
        r.VelocityY = WrapAdd32(fallSpeed, 8);
        r.FallAccel = InReaction(r.Action) ? kReactionGravity : static_cast<double>(r.GravityStart);
    }
    // Compared with the fixed kFloorY rather than the column's floor line, before any motion is
    // applied.
    if (FeetY(r.Y, FootHeight(r, 0, r.Cell)) > kFloorY) SnapToGround(slot);
    if (r.NoGravity == 0) {
        const double growth = InReaction(r.Action) ? kReactionGrowth : r.GravityGrowth;
        // Grows by growth/60 each frame: 24 with 0.98 becomes 24.392. A negative growth that
        // drives it below zero is reset to 1.0.
        r.FallAccel = r.FallAccel + r.FallAccel * growth / 60;
        if (r.FallAccel < 0.0) r.FallAccel = 1.0;
        r.VelocityY = WrapSub32(r.VelocityY, static_cast<int32_t>(TruncFloat(r.FallAccel)));
        // Drag is AirDrag+100 per ten thousand, applied to both axes after gravity.
        const int32_t drag = WrapAdd32(r.AirDrag, 100);
        r.VelocityY = MinusShare(r.VelocityY, drag);
        r.Y = WrapSub32(r.Y, r.VelocityY);
        r.VelocityX = MinusShare(r.VelocityX, drag);
    }
    // Chosen after the velocity update, so the picture matches this frame's vertical speed.
    if (ShowsAirbornePicture(r.Action)) r.Cell = r.CommonCells.At(AirPoseEntry(r.VelocityY, r.ActionFrame));
    if (r.NoGravity != 0) r.Y = WrapAdd32(r.Y, r.VelocityY);
    const int32_t floor = FloorLineAt(r.X);
    // Lands only when the feet are below the floor line and VelocityY is under 1, so a rising
    // fighter passes through the floor.
    if (floor < FeetY(r.Y, FootHeight(r, 0, r.Cell)) && r.VelocityY < 1) LandFighter(slot, r, floor);
    // Air recovery uses a shorter input (down, down) than the landing roll, and charges the same
    // round time.
    if (UpdateRecoveryWindow(slot) != 0) {
        FighterRecords[OpponentSlot(slot)].VictimLanded = 1;
        if (MatchInputHistory(slot, 16, {inpDownPress, inpDownPress}) ||
            MatchInputHistory(slot, 12, {inpLP, inpLK})) {
            r.Action = actKnockdownRecover;
            r.ActionFrame = 0;
            RoundTime = WrapSub32(RoundTime, kRecoveryTimeCost);
        }
    }
    if (r.Posture == psAirLocked) r.Posture = psAir;
}

void StepObjectFriction(int32_t slot, int32_t index) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return;
    SnapObjectToGround(slot, index);
    TFighterObject& o = FighterRecords[slot].Objects[index];
    // Objects use a fixed 15 % loss regardless of their drag fields.
    o.MomentumX = MinusShare(o.MomentumX, 1500);
}

void StepObjectGravity(int32_t slot, int32_t index, int32_t fallSpeed) {
    if (!IsFighterSlot(slot) || !IsObjectIndex(index)) return;
    TFighterRecord& r = FighterRecords[slot];
    TFighterObject& o = r.Objects[index];
    // Captured before the posture changes, so an object cannot land on its launch frame.
    const bool launched = o.Posture == psAirLocked;
    if (launched) {
        o.VelocityY = WrapAdd32(fallSpeed, 8);
        o.Gravity = kReactionGravity;
    }
    if (o.NoGravity == 0) {
        // Fixed growth of 0.98/60 per frame, so 24 becomes 24.392. Drag on both axes is a fixed 2
        // %.
        o.Gravity = o.Gravity + o.Gravity / 60 * 0.98;
        o.VelocityY = WrapSub32(o.VelocityY, static_cast<int32_t>(TruncFloat(o.Gravity)));
        o.VelocityY = MinusShare(o.VelocityY, 200);
        o.Y = WrapSub32(o.Y, o.VelocityY);
        o.MomentumX = MinusShare(o.MomentumX, 200);
    }
    if (o.NoGravity != 0) o.Y = WrapAdd32(o.Y, o.VelocityY);
    const int32_t floor = FloorLineAt(o.X);
    // Requires downward motion (VelocityY < 0), which is stricter than the fighters' test of
    // VelocityY < 1.
    if (!launched && o.VelocityY < 0 && floor < FeetY(o.Y, FootHeight(r, o.Sheet, o.Cell))) {
        // Uses the heavier dust variant when falling faster than 640 per frame.
        SpawnEffect(o.X / 100, kLandingEffectY, fxLandingDust, o.VelocityY < -640 ? 1 : 0);
        o.VelocityY = 0;
        o.Posture = psStand;
        o.Gravity = kLandedGravity;
        o.Y = WrapSub32(floor, WrapMul32(100, LandingFootHeight(r, o.Sheet, o.Cell)));
        // The object turns into its KindOnLanding at frame 0 with a fresh trail.
        o.Kind = o.KindOnLanding;
        ResetObjectTrail(slot, index);
        static constexpr uint8_t kNoCancels[kCancelValueCount] = {};
        SetCancelFlags(slot, kNoCancels);
        o.Frame = 0;
    }
    if (o.Posture == psAirLocked) o.Posture = psAir;
}

// Two routes open the window: a knockdown past its threshold frame, or a launch falling fast while
// low. Any other case writes CanAirRecover 0.
int32_t UpdateRecoveryWindow(int32_t slot) {
    if (!IsFighterSlot(slot)) return 0;
    TFighterRecord& r = FighterRecords[slot];
    int32_t result = 0;
    const bool counter = r.CounterHitTaken != 0;
    // A counter hit delays the knockdown route by 16 frames and lowers the launch route's speed
    // bound by 320.
    const int32_t bonus = counter ? 16 : 0;
    const int32_t extra = counter ? 320 : 0;
    static constexpr int32_t kBaseByLevel[] = {88, 96, 112, 288, 460};
    const int32_t base = kBaseByLevel[std::min<int32_t>(r.LastHitLevel, 4)];
    // The base shrinks with gauge and rage: level 2 (112) with PowerGauge 4000 and Rage 1000 gives
    // 112-20-10=82.
    const int32_t limit = WrapSub32(WrapSub32(base, r.PowerGauge / 200), r.Rage / 100);
    if (r.Action == actKnockdown) {
        // The delay table has six entries; a higher level reads the last.
        const int32_t delay = LevelDelayTable[std::min<int32_t>(r.LastHitLevel, kLevelDelayCount - 1)];
        const int32_t opponentHits = FighterRecords[OpponentSlot(slot)].ComboHits;
        // delay+40+bonus minus 0.9 per opponent combo hit: a delay of 20 after 10 hits gives
        // 20+40-9=51. The frame must then exceed both 51 and 23.
        const int32_t threshold =
            WrapSub32(WrapAdd32(WrapAdd32(delay, 40), bonus),
                      static_cast<int32_t>(TruncFloat(0.9 * static_cast<double>(opponentHits))));
        if (r.ActionFrame > threshold && r.ActionFrame > 23) result = -1;
    }
    // Reads CheckedAction, the action recorded at the last object-hit check, not the current
    // action.
    if (r.CheckedAction == actLaunch) {
        // With limit 82 and no counter the bound is -782, so the fighter must fall faster than 782
        // per frame, past frame 24 and below Y 10800.
        const int64_t bound = -(static_cast<int64_t>(limit) + extra + 700);
        if (r.VelocityY < bound && r.ActionFrame > 24 && r.Y > 10800) result = -1;
    }
    r.CanAirRecover = result != 0 ? 1 : 0;
    return result;
}
