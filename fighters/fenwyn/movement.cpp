// Fenwyn's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state,
// the air jump, the hop, the back step and the recovery on landing. Every handler keeps the attack off,
// advances its counter (all but the crouch), then ends by NextAction ("next") or by writing Action itself
// ("direct", the counter runs on).
#include <cstdint>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace {

using kit::AdvanceFrame;
using kit::CycleIndex;
using kit::FacesWrongWay;
using kit::OpenOnNone;
using kit::Scaled;
using kit::WrapAdd;

bool IsFenwynSlot(int32_t slot) { return slot == 0 || slot == 1; }

constexpr int32_t kStandCells = 8;
constexpr int32_t kCellFrames = 6;
constexpr int32_t kWalkForwardFirstCell = 13;
constexpr int32_t kWalkBackFirstCell = 18;  // the walk's cells shown backwards
constexpr int32_t kWalkCells = 6;
constexpr int32_t kWalkForwardStep = 210;
constexpr int32_t kWalkBackStep = -192;
constexpr int32_t kCrouchCell = 24;
constexpr int32_t kAirborneCell = 55;  // take-offs, launches and the recovery

constexpr kit::Cancels kTakeOffCancels = kit::N(kit::Groups(4, 7));
constexpr kit::Cancels kAirCancels = kit::N(kit::Groups(1, 7));
constexpr kit::Cancels kWalkCancels = kit::N(kit::kAllGroups);

}  // namespace

void FenwynStand(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Cell = CycleIndex(r.ActionFrame, kCellFrames, kStandCells);
    OpenOnNone(r, kit::kAllGroups);
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void FenwynCrouchDown(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f < 64 && r.HoldDown == 0) r.NextAction = actStand;
    if (f >= 0 && f <= 19) r.Cell = 19 + f / 4;
    r.AttackOff = 1;
    AdvanceFrame(r);
    // After the release test, so the last frame ends crouched whatever down does.
    if (r.ActionFrame >= 20) r.NextAction = actCrouch;
}

void FenwynCrouch(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    OpenOnNone(r, kit::kAllGroups);
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    r.Posture = psCrouch;
    r.Cell = kCrouchCell;
    // Standing up wins over turning.
    if (r.HoldDown == 0) r.NextAction = actStandUp;
    r.AttackOff = 1;
}

void FenwynStandUp(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 3) r.Cell = 25 + f / 2;
    if (f == 0) r.TurnRequest = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 4) r.Action = actStand;
}

namespace {

void Turn(int32_t slot, uint8_t posture, int32_t cell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = posture;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 11) r.Cell = cell;
    if (f == 6) r.TurnRequest = 1;
    OpenOnNone(r, kit::kAllButMove);
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame > 12) r.NextAction = next;
}

}  // namespace

void FenwynTurnStand(int32_t slot) {
    if (IsFenwynSlot(slot)) Turn(slot, psStand, 182, actStand);
}

void FenwynTurnCrouch(int32_t slot) {
    if (IsFenwynSlot(slot)) Turn(slot, psCrouch, 183, actCrouch);
}

void FenwynWalkForward(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kWalkCancels);
    r.TurnRequest = 1;
    if (r.HoldForward == 0) r.Action = actStand;
    r.Cell = kWalkForwardFirstCell + CycleIndex(r.ActionFrame, kCellFrames, kWalkCells);
    r.StepX = kWalkForwardStep;
    // Last, so turning round wins over the release.
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkForwardStep;
        r.Action = actWalkBack;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void FenwynWalkBack(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kWalkCancels);
    r.TurnRequest = 1;
    r.Posture = psStand;
    r.Cell = kWalkBackFirstCell - CycleIndex(r.ActionFrame, kCellFrames, kWalkCells);
    r.StepX = kWalkBackStep;
    if (r.HoldBack == 0) r.Action = actStand;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkBackStep;
        r.Action = actWalkForward;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

namespace {

// One jump start: the ground take-offs and the air jumps share the frames, differ in the values.
struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // vertical speed at the launch frame
    int32_t Airborne;  // the action the launch asks for
    bool HasImpulse;
    int32_t Impulse;  // ImpulseX at the launch frame
};
constexpr TJumpValues kJumpUp{actJumpUp, 880, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 820, actAirForward, true, 220};
constexpr TJumpValues kJumpBack{actJumpBack, 820, actAirBack, true, -200};
constexpr TJumpValues kAirJumpUp{fwnAirJumpUp, 560, actAirNeutral, false, 0};
constexpr TJumpValues kAirJumpForward{fwnAirJumpForward, 520, actAirForward, true, 320};
constexpr TJumpValues kAirJumpBack{fwnAirJumpBack, 520, actAirBack, true, -320};

constexpr int32_t kSteerFrames = 3;  // frames 0..2 may still change the jump's direction
constexpr int32_t kLaunchFrame = 3;
constexpr int32_t kHighJumpWindow = 16;
constexpr long double kHighJumpFactor = 0.6L;
constexpr long double kLaunchDrag = 0.8L;

bool NoDirectionHeld(const TFighterRecord& r) {
    return r.HoldBack == 0 && r.HoldForward == 0 && r.HoldUp == 0;
}

// The frames both kinds of jump start share: the run halved, the cells, the turn and the launch's next
// action, impulse and sound.
void JumpFrames(int32_t slot, TFighterRecord& r, const TJumpValues& j, int32_t f) {
    if (f == 0) {
        r.VelocityX /= 2;
        r.TurnRequest = 1;
    }
    if (f >= 0 && f <= kLaunchFrame) r.Cell = kAirborneCell;
    if (f != kLaunchFrame) return;
    r.NextAction = j.Airborne;
    if (j.HasImpulse) r.ImpulseX = j.Impulse;
    PlaySoundAt(slot, fsJump, r.X);
}

void Launch(TFighterRecord& r, int32_t speed) {
    r.VelocityX = Scaled(r.VelocityX, kLaunchDrag);
    r.Posture = psAirLocked;
    r.VelocityY = speed;
}

void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f < kSteerFrames) {
        // Switched with the counter kept: the other take-off goes on from the next frame.
        if (r.HoldForward > 0) r.Action = actJumpForward;
        if (r.HoldBack > 0) r.Action = actJumpBack;
        if (NoDirectionHeld(r)) r.Action = actJumpUp;
    }
    JumpFrames(slot, r, j, f);
    if (f == kLaunchFrame) {
        int32_t speed = j.Speed;
        // Down pressed, then up: the high jump, lower but floating.
        if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
            speed = Scaled(speed, kHighJumpFactor);
            r.JumpKind = 2;
            if (j.HasImpulse) r.ImpulseX = 2 * j.Impulse;
        }
        Launch(r, speed);
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void AirJump(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.JumpKind = 0;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f < kSteerFrames) {
        if (j.Action == fwnAirJumpUp) {
            if (r.HoldForward > 0) r.Action = fwnAirJumpForward;
            if (r.HoldBack > 0) r.Action = fwnAirJumpBack;
        } else if (j.Action == fwnAirJumpForward) {
            if (r.HoldBack > 0) r.Action = fwnAirJumpBack;
            if (NoDirectionHeld(r)) r.Action = fwnAirJumpUp;
        } else {
            if (r.HoldForward > 0) r.Action = fwnAirJumpForward;
            if (NoDirectionHeld(r)) r.Action = fwnAirJumpUp;
        }
    }
    JumpFrames(slot, r, j, f);
    if (f == kLaunchFrame) {
        // The one air jump of this stay in the air: the air reader offers no other until she has landed.
        r.WorkVars[0] = 1;
        Launch(r, j.Speed);
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

void FenwynJumpUp(int32_t slot) {
    if (IsFenwynSlot(slot)) TakeOff(slot, kJumpUp);
}

void FenwynJumpForward(int32_t slot) {
    if (IsFenwynSlot(slot)) TakeOff(slot, kJumpForward);
}

void FenwynJumpBack(int32_t slot) {
    if (IsFenwynSlot(slot)) TakeOff(slot, kJumpBack);
}

void FenwynAirJumpUp(int32_t slot) {
    if (IsFenwynSlot(slot)) AirJump(slot, kAirJumpUp);
}

void FenwynAirJumpForward(int32_t slot) {
    if (IsFenwynSlot(slot)) AirJump(slot, kAirJumpForward);
}

void FenwynAirJumpBack(int32_t slot) {
    if (IsFenwynSlot(slot)) AirJump(slot, kAirJumpBack);
}

namespace {

constexpr int32_t kAirControl = 16;
constexpr long double kFloat = 0.6L;  // taken off the fall's acceleration on every high-jump frame

}  // namespace

void FenwynAirborne(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    const int32_t f = r.ActionFrame;
    // Early in a hop or a high jump only the gauge moves may cancel.
    const bool early = (r.JumpKind == 1 && f < 8) || (r.JumpKind == 2 && f < 6);
    kit::WriteCancels(slot, early ? kTakeOffCancels : kAirCancels);
    // Forward wins when both are held.
    if (r.HoldBack > 0) r.ImpulseX = -kAirControl;
    if (r.HoldForward > 0) r.ImpulseX = kAirControl;
    r.LandingAction = actLand;
    if (r.JumpKind == 2) r.FallAccel = static_cast<double>(static_cast<long double>(r.FallAccel) - kFloat);
    r.AttackOff = 1;
    AdvanceFrame(r);
}

namespace {

constexpr int32_t kAirMoveEnd = 66;  // the hop's and the back step's counter past their last frame

// The hop and the back step: the airborne picture by vertical speed, the take-off cell over it.
void AirPose(int32_t slot, TFighterRecord& r, int32_t f, int32_t takeOffFrames) {
    r.Cell = kit::AirPoseCell(slot, r.VelocityY, f);
    if (f >= 0 && f < takeOffFrames) r.Cell = kAirborneCell;
}

// Still in the air after the last frame: the plain airborne state from its frame 0.
void EndInTheAir(TFighterRecord& r, int32_t airborne) {
    if (r.ActionFrame >= kAirMoveEnd) {
        r.ActionFrame = 0;
        r.Action = airborne;
    }
}

}  // namespace

void FenwynHop(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    kit::WriteCancels(slot, f >= 13 ? kAirCancels : kTakeOffCancels);
    r.LandingAction = actLand;
    r.JumpKind = 1;
    if (f == 0) r.TurnRequest = 1;
    AirPose(slot, r, f, 4);
    if (f >= 0 && f <= 3) r.ThrowProtection = 1;
    if (f == 4) {
        r.Posture = psAirLocked;
        r.VelocityY = 530;
        r.ImpulseX = 460;
        PlaySoundAt(slot, fsJump, r.X);
    }
    if (f >= 9 && f <= 20) r.HurtOff = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    EndInTheAir(r, actAirForward);
}

void FenwynBackStep(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.LandingAction = actLand;
    if (f == 0) r.TurnRequest = 1;
    AirPose(slot, r, f, 8);
    if (f >= 0 && f <= 27) r.HurtOff = 1;
    if (f == 8) {
        r.Posture = psAirLocked;
        r.VelocityY = 380;
        r.ImpulseX = -380;
        PlaySoundAt(slot, fsJump, r.X);
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
    EndInTheAir(r, actAirBack);
}

void FenwynRecovery(int32_t slot) {
    if (!IsFenwynSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        kit::StartLandingRecovery(slot, 5);
        r.Cell = kAirborneCell;
    }
    if (f == 1) {
        // A hop backwards; from here the engine picks the airborne cells.
        r.Cell = kAirborneCell;
        r.Posture = psAirLocked;
        r.VelocityY = 380;
        r.ImpulseX = -180;
    }
    r.HurtOff = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 12) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}
