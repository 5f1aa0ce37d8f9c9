// Caldre's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state,
// the recovery roll and the back dash. Each writes its posture, cancels, cell and extras, keeps the attack
// off, then advances its counter and ends by NextAction ("next") or by writing Action itself ("goes to",
// the counter runs on). The idle states write the eight no-contact cancel bytes straight; the others
// write all 24.
#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/caldre/movement_parts.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace {

using kit::Group;
using kit::Groups;
using kit::N;
using kit::Pad;

constexpr kit::Cancels kTakeOffCancels = N(Groups(4, 7));
constexpr kit::Cancels kAirCancels = N(Groups(1, 7));
constexpr kit::Cancels kHopCancels = N(Groups(4, 7));
constexpr kit::Cancels kAfterAttackCancels = N(Group(2) | Groups(4, 7));
constexpr kit::Cancels kWalkCancels = N(kit::kAllGroups);

constexpr int32_t kStandCellFrames = 12;
constexpr int32_t kStandCells = 8;
constexpr int32_t kWalkCellFrames = 8;

constexpr int32_t kLaunchFrame = 4;  // before it the jump's direction may still change
constexpr int32_t kSuperJumpWindow = 16;
constexpr long double kSuperJumpFactor = 1.2L;
constexpr long double kKeptGroundSpeed = 0.8L;
constexpr long double kGlideFactor = 0.4L;
constexpr int32_t kHopFrame = 4;         // up released by this airborne frame: a short hop
constexpr int32_t kHopCancelFrames = 8;  // a hop's first frames open only specials and supers
constexpr int32_t kAirSteer = 18;

constexpr int32_t kRollComboScaling = 8;

}  // namespace

void CaldreStand(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.Cell = kit::CycleIndex(r.ActionFrame, kStandCellFrames, kStandCells);
    if (kit::FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.AttackOff = 1;
    kit::OpenOnNone(r, kit::kAllGroups);
    kit::AdvanceFrame(r);
}

void CaldreCrouchDown(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 15) r.Cell = 100 + f / 4;
    r.AttackOff = 1;
    kit::OpenOnNone(r, kit::kAllGroups);
    if (f < 64 && !kit::Held(slot, Pad::Down)) r.NextAction = actStand;
    kit::AdvanceFrame(r);
    // Last, so the crouch wins over the stand on the final frame.
    if (r.ActionFrame > 15) r.NextAction = actCrouch;
}

void CaldreCrouch(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    r.Cell = 104;
    kit::OpenOnNone(r, kit::kAllGroups);
    if (kit::FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    if (!kit::Held(slot, Pad::Down)) r.NextAction = actStandUp;
    r.AttackOff = 1;
}

void CaldreStandUp(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 2) r.Cell = 105;
    if (f >= 3 && f <= 5) r.Cell = 106;
    kit::OpenOnNone(r, kit::kAllGroups);
    r.AttackOff = 1;
    if (f == 0) r.TurnRequest = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 6) r.Action = actStand;
}

namespace {

// 13 frames showing two cells; the facing flips on frame 6.
void Turn(int32_t slot, uint8_t posture, int32_t firstCell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = posture;
    r.Cell = r.ActionFrame <= 5 ? firstCell : firstCell + 1;
    if (r.ActionFrame == 6) r.TurnRequest = 1;
    r.AttackOff = 1;
    kit::OpenOnNone(r, kit::kAllButMove);
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 13) r.NextAction = next;
}

}  // namespace

void CaldreTurnStand(int32_t slot) {
    if (IsCaldreSlot(slot)) Turn(slot, psStand, 287, actStand);
}

void CaldreTurnCrouch(int32_t slot) {
    if (IsCaldreSlot(slot)) Turn(slot, psCrouch, 291, actCrouch);
}

namespace {

struct TWalkValues {
    int32_t FirstCell;
    int32_t Cells;    // 8 frames each
    int32_t Step;     // StepX; turned round when she faces away
    Pad Held;         // the direction that keeps the walk going
    int32_t Reverse;  // the walk she turns into when the opponent gets behind her
};
constexpr TWalkValues kWalkForward{52, 10, 190, Pad::Forward, actWalkBack};
constexpr TWalkValues kWalkBack{62, 9, -156, Pad::Back, actWalkForward};

// The frame in which the direction is released still moves by the full step.
void Walk(int32_t slot, const TWalkValues& w) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kWalkCancels);
    r.TurnRequest = 1;
    if (!kit::Held(slot, w.Held)) r.Action = actStand;
    r.Cell = w.FirstCell + kit::CycleIndex(r.ActionFrame, kWalkCellFrames, w.Cells);
    r.StepX = w.Step;
    r.AttackOff = 1;
    if (kit::FacesWrongWay(slot)) {
        r.StepX = -w.Step;
        r.Action = w.Reverse;
    }
    kit::AdvanceFrame(r);
}

}  // namespace

void CaldreWalkForward(int32_t slot) {
    if (IsCaldreSlot(slot)) Walk(slot, kWalkForward);
}

void CaldreWalkBack(int32_t slot) {
    if (IsCaldreSlot(slot)) Walk(slot, kWalkBack);
}

namespace {

struct TJumpValues {
    int32_t Action;
    int32_t Cell;
    int32_t Airborne;  // the action asked for at launch
    int32_t Impulse;   // ImpulseX at launch (0: none)
    int32_t Speed;     // VelocityY at launch before the super jump
    int32_t ThrowProtection;
};
constexpr TJumpValues kJumpUp{actJumpUp, 201, actAirNeutral, 0, 870, 2};
constexpr TJumpValues kJumpForward{actJumpForward, 206, actAirForward, 288, 880, 2};
constexpr TJumpValues kJumpBack{actJumpBack, 206, actAirBack, -256, 880, 0};

void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f < kLaunchFrame) {
        // Re-aimed directly: the next frame runs the other take-off at the same counter.
        if (kit::Held(slot, Pad::Forward)) r.Action = actJumpForward;
        if (kit::Held(slot, Pad::Back)) r.Action = actJumpBack;
        if (!kit::Held(slot, Pad::Back) && !kit::Held(slot, Pad::Forward) && !kit::Held(slot, Pad::Up)) {
            r.Action = actJumpUp;
        }
    }
    r.Cell = j.Cell;
    if (f == 0) r.TurnRequest = 1;
    if (f >= kLaunchFrame) {
        r.NextAction = j.Airborne;
        if (j.Impulse != 0) r.ImpulseX = j.Impulse;
        PlaySoundAt(slot, fsJump, r.X);
        int32_t speed = j.Speed;
        // Down tapped, then up held: the super jump.
        if (MatchInputHistory(slot, kSuperJumpWindow, {inpDownPress, inpUp})) {
            speed = kit::Scaled(speed, kSuperJumpFactor);
            r.JumpKind = 2;
        }
        r.Posture = psAirLocked;
        r.VelocityX = kit::Scaled(r.VelocityX, kKeptGroundSpeed);
        r.VelocityY = speed;
        if (j.ThrowProtection != 0) r.ThrowProtection = j.ThrowProtection;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

}  // namespace

void CaldreJumpUp(int32_t slot) {
    if (IsCaldreSlot(slot)) TakeOff(slot, kJumpUp);
}

void CaldreJumpForward(int32_t slot) {
    if (IsCaldreSlot(slot)) TakeOff(slot, kJumpForward);
}

void CaldreJumpBack(int32_t slot) {
    if (IsCaldreSlot(slot)) TakeOff(slot, kJumpBack);
}

// No cell here: the engine shows her airborne picture after the handler.
void CaldreAirborne(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, kAirCancels);
    if (r.JumpKind == 1 && r.ActionFrame < kHopCancelFrames) kit::WriteCancels(slot, kHopCancels);
    // Up released early: a hop at half the rise.
    if (r.ActionFrame == kHopFrame && !kit::Held(slot, Pad::Up)) {
        r.JumpKind = 1;
        r.VelocityY /= 2;
    }
    if (r.Action == actAirAfterAttack) kit::WriteCancels(slot, kAfterAttackCancels);
    if (kit::Held(slot, Pad::Back)) r.ImpulseX = -kAirSteer;
    if (kit::Held(slot, Pad::Forward)) r.ImpulseX = kAirSteer;
    // Up held while falling: a glide at 40 % of the fall, every frame.
    if (kit::Held(slot, Pad::Up) && r.VelocityY < 0) r.VelocityY = kit::Scaled(r.VelocityY, kGlideFactor);
    r.AttackOff = 1;
    r.LandingAction = actLand;
    kit::AdvanceFrame(r);
}

// A hop backward out of a knockdown, with no jump sound.
void CaldreRecoveryRoll(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = actLand;
    r.HurtOff = 1;
    r.AttackOff = 1;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        // Computed without limits; the sound routine keeps the pan inside its range.
        const int64_t screenX = static_cast<int64_t>(r.X / 100) - CameraX / 100;
        PlaySoundSlot(0, seStabiliser, static_cast<int32_t>((screenX - 160) * 10000 / 160));
        CaldreFlash(r, 1024, 1024, 1024, 12);
        r.Cell = 74;
        ClearInputHistories(slot);
        r.ComboScaling = kit::WrapAdd(r.ComboScaling, kRollComboScaling);
    }
    if (f == 1) {
        r.Cell = 69;
        r.Posture = psAirLocked;
        r.VelocityY = 320;
        r.ImpulseX = -180;
    }
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 12) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

// Nine frames on the ground, out of reach from frame 2; back to standing at frame 0.
void CaldreBackDash(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackLevel = 1;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.AttackOff = 1;
    const int32_t f = r.ActionFrame;
    if (f <= 2) r.Cell = 20;
    if (f == 0) {
        r.TurnRequest = 1;
        r.StepX = -600;
        r.ImpulseX = -520;
        ClearInputHistories(slot);
    }
    if (f >= 2) r.HurtOff = 1;
    if (f >= 3 && f <= 5) r.Cell = 21;
    if (f >= 6) r.Cell = 22;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 9) {
        r.ActionFrame = 0;
        r.Action = actStand;
        r.TurnRequest = 1;
    }
}
