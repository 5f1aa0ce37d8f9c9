// Obel's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state,
// the recovery, the hop and the back step. None of them attacks: each keeps AttackOff at 1, advances its
// counter and ends by NextAction ("next") or by writing Action itself ("goes to", the counter runs on).
// The idle states write the eight no-contact cancel bytes straight; the others write all 24.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/kit/recovery.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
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
using kit::Group;
using kit::Groups;
using kit::N;
using kit::OpenOnNone;
using kit::Scaled;
using kit::WrapAdd;

constexpr int32_t kTakeOffCell = 86;  // crouched: going down, the take-off, the back step's start
constexpr int32_t kTakeOffFrame = 4;  // frames before it may still change the jump's direction
constexpr int32_t kHighJumpWindow = 16;
constexpr long double kHighJumpFactor = 1.5L;
constexpr long double kTakeOffDrift = 0.8L;
constexpr int32_t kWalkForwardStep = 232;
constexpr int32_t kWalkBackStep = -160;
constexpr int32_t kCrouchDownFrames = 35;

constexpr kit::Cancels kWalkCancels = N(kit::kAllGroups);
constexpr kit::Cancels kTakeOffCancels = N(Groups(4, 7));
constexpr kit::Cancels kAirCancels = N(Groups(1, 7));
constexpr kit::Cancels kHopCancels = N(Group(1) | Groups(4, 7));
constexpr kit::Cancels kBackStepCancels = N(Groups(5, 7));
constexpr kit::Cancels kBackStepLateCancels = N(Groups(1, 2) | Groups(4, 7));

bool IsObelSlot(int32_t slot) { return slot == 0 || slot == 1; }

// The crouch's 126-frame loop, seven frames a step: 93 for 13 steps, 94, 95 for three, 96.
int32_t CrouchCell(int32_t f) {
    const int32_t k = CycleIndex(f, 7, 18);
    if (k <= 12) return 93;
    if (k == 13) return 94;
    if (k <= 16) return 95;
    return 96;
}

}  // namespace

void ObelStand(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    OpenOnNone(r, kit::kAllGroups);
    r.Cell = 1 + CycleIndex(r.ActionFrame, 9, 5);
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void ObelCrouchDown(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    OpenOnNone(r, kit::kAllGroups);
    r.Cell = 86 + CycleIndex(r.ActionFrame, 5, 7);
    if (r.HoldDown <= 0) r.NextAction = actStand;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= kCrouchDownFrames) r.NextAction = actCrouch;
}

void ObelCrouch(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    OpenOnNone(r, kit::kAllGroups);
    r.Cell = CrouchCell(r.ActionFrame);
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    if (r.HoldDown <= 0) r.NextAction = actStandUp;
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void ObelStandUp(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f <= 5) r.Cell = 97 + f / 2;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 6) r.Action = actStand;
}

namespace {

void Turn(int32_t slot, uint8_t posture, int32_t firstCell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = posture;
    OpenOnNone(r, kit::kAllButMove);
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 5) r.Cell = firstCell;
    if (f >= 6 && f <= 11) r.Cell = firstCell + 1;
    if (f == 6) r.TurnRequest = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame > 12) r.NextAction = next;
}

}  // namespace

void ObelTurnStand(int32_t slot) {
    if (IsObelSlot(slot)) Turn(slot, psStand, 252, actStand);
}

void ObelTurnCrouch(int32_t slot) {
    if (IsObelSlot(slot)) Turn(slot, psCrouch, 260, actCrouch);
}

namespace {

struct TWalkValues {
    int32_t FirstCell;
    int32_t CellFrames;  // frames a cell
    int32_t CellCount;
    int32_t Step;  // StepX; turned round when the opponent gets behind him
    kit::Pad Held;
    int32_t Reverse;  // the walk he turns into then
};
constexpr TWalkValues kWalkForward{74, 5, 9, kWalkForwardStep, kit::Pad::Forward, actWalkBack};
constexpr TWalkValues kWalkBack{119, 6, 6, kWalkBackStep, kit::Pad::Back, actWalkForward};

void Walk(int32_t slot, const TWalkValues& w) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kWalkCancels);
    r.TurnRequest = 1;
    r.Cell = w.FirstCell + CycleIndex(r.ActionFrame, w.CellFrames, w.CellCount);
    r.StepX = w.Step;
    if (!kit::Held(slot, w.Held)) r.Action = actStand;
    if (FacesWrongWay(slot)) {
        r.StepX = -w.Step;
        r.Action = w.Reverse;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

void ObelWalkForward(int32_t slot) {
    if (IsObelSlot(slot)) Walk(slot, kWalkForward);
}

void ObelWalkBack(int32_t slot) {
    if (IsObelSlot(slot)) Walk(slot, kWalkBack);
}

namespace {

struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // VelocityY at the launch before the high-jump factor
    int32_t Airborne;  // the action the launch asks for
    bool HasImpulse;
    int32_t Impulse;  // ImpulseX at the launch
};
constexpr TJumpValues kJumpUp{actJumpUp, 780, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 740, actAirForward, true, 300};
constexpr TJumpValues kJumpBack{actJumpBack, 740, actAirBack, true, -288};

void Launch(int32_t slot, TFighterRecord& r, const TJumpValues& j) {
    r.NextAction = j.Airborne;
    if (j.HasImpulse) r.ImpulseX = j.Impulse;
    PlaySoundAt(slot, fsJump, r.X);
    int32_t speed = j.Speed;
    // A down tap just before the jump: the high jump.
    if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
        speed = Scaled(speed, kHighJumpFactor);
        r.JumpKind = 2;
    }
    r.VelocityX = Scaled(r.VelocityX, kTakeOffDrift);
    r.Posture = psAirLocked;
    r.VelocityY = speed;
    r.ThrowProtection = 2;
}

void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f < kTakeOffFrame) {
        // The direction may still change; the new number's handler goes on with this counter.
        if (r.HoldForward > 0) r.Action = actJumpForward;
        if (r.HoldBack > 0) r.Action = actJumpBack;
        if (r.HoldBack <= 0 && r.HoldForward <= 0 && r.HoldUp <= 0) r.Action = actJumpUp;
        r.Cell = kTakeOffCell;
    }
    if (f == 0) r.TurnRequest = 1;
    if (f == kTakeOffFrame) {
        r.Cell = 98;
        Launch(slot, r, j);
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

void ObelJumpUp(int32_t slot) {
    if (IsObelSlot(slot)) TakeOff(slot, kJumpUp);
}

void ObelJumpForward(int32_t slot) {
    if (IsObelSlot(slot)) TakeOff(slot, kJumpForward);
}

void ObelJumpBack(int32_t slot) {
    if (IsObelSlot(slot)) TakeOff(slot, kJumpBack);
}

// The picture of the airborne actions comes from the common cells, so no cell is written here.
void ObelAirborne(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, r.Action == actAirAfterAttack ? kTakeOffCancels : kAirCancels);
    if (r.HoldBack > 0) r.ImpulseX = -8;
    if (r.HoldForward > 0) r.ImpulseX = 8;
    r.LandingAction = actLand;
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void ObelRecovery(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = actLand;
    r.HurtOff = 1;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        kit::StartLandingRecovery(slot, 7);
        r.Cell = 74;
    }
    if (f == 1) {
        r.Cell = 69;
        r.Posture = psAirLocked;
        r.VelocityY = 320;
        r.ImpulseX = -180;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 12) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

void ObelHop(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackLevel = 1;
    kit::WriteCancels(slot, kHopCancels);
    // Guards standing all through the hop.
    r.GuardState = gsStand;
    const int32_t f = r.ActionFrame;
    r.Cell = 74 + kit::Cycle(f, 9);
    if (f == 0) {
        r.TurnRequest = 1;
        ClearInputHistories(slot);
        r.VelocityX = 0;
        r.StepX = 300;
    }
    if (f >= 1 && f <= 5) r.StepX = 100;
    if (f == 1) r.ImpulseX = 380;
    // Up turns the hop into a take-off, which goes on from its frame 1.
    const auto jump = [&r](int32_t a) {
        r.Action = a;
        r.ActionFrame = 0;
    };
    if (r.HoldUp > 0) jump(actJumpUp);
    if (r.HoldUp > 0 && r.HoldForward > 0) jump(actJumpForward);
    if (r.HoldUp > 0 && r.HoldBack > 0) jump(actJumpBack);
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 6) r.NextAction = actStand;
}

void ObelBackStep(int32_t slot) {
    if (!IsObelSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.AttackLevel = 1;
    kit::WriteCancels(slot, kBackStepCancels);
    // Landing with HP held is the strike out of the back step.
    r.LandingAction = r.HoldHP > 0 ? oblBackStepStrike : actLand;
    const int32_t f = r.ActionFrame;
    if (r.VelocityY >= -480 && r.VelocityY <= 479) r.Cell = kit::AirPoseCell(slot, r.VelocityY, f);
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f <= 3) {
        r.Cell = kTakeOffCell;
        r.Posture = psStand;
    }
    if (f == 4) {
        r.Cell = kTakeOffCell;
        r.Posture = psAirLocked;
        r.VelocityY = 380;
        r.StepX = -300;
        r.ImpulseX = -120;
    }
    if (f >= 5 && f <= 10) r.FallAccel = 20.0;
    if (f >= 11 && f <= 15) kit::WriteCancels(slot, kBackStepLateCancels);
    if (f >= 0 && f <= 10) r.HurtOff = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 20) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}
