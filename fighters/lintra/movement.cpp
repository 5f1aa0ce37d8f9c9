// Lintra's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state,
// the recovery roll, the low-hop dash and the back dash. None of them attacks: each keeps AttackOff at 1,
// advances its counter and ends by NextAction or by writing Action itself. The idles write the eight
// no-contact cancel bytes straight; the others write all 24.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using kit::AdvanceFrame;
using kit::CycleIndex;
using kit::FacesWrongWay;
using kit::Groups;
using kit::N;
using kit::OpenOnNone;

// Her cancel sets.
constexpr kit::Cancels K1 = N(Groups(1, 7));
constexpr kit::Cancels K2 = N(Groups(4, 7));
constexpr kit::Cancels K3 = N(Groups(5, 7));
constexpr kit::Cancels K4 = N(kit::kAllGroups);
constexpr kit::Cancels K5 = N(Groups(3, 7));

bool IsLintraSlot(int32_t slot) { return slot == 0 || slot == 1; }

// The standing loop: 18 steps of 8 frames.
constexpr int32_t kStandCells[] = {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1, 6, 7, 8, 5};

int32_t CrouchDownCell(int32_t f) {
    if (f <= 5) return 105;
    if (f == 6) return 106;
    return 107 + (f - 7) / 3;  // three frames each: 107 .. 112
}

int32_t StandUpCell(int32_t f) {
    if (f <= 4) return 113;
    if (f == 5) return 114;
    if (f <= 8) return 108;
    if (f <= 11) return 107;
    if (f == 12) return 106;
    return 105;
}

}  // namespace

void LintraStand(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Posture = psStand;
    r.Cell = kStandCells[CycleIndex(r.ActionFrame, 8, 18)];
    r.AttackOff = 1;
    OpenOnNone(r, kit::kAllGroups);
    AdvanceFrame(r);
}

void LintraCrouchDown(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    r.AttackOff = 1;
    OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f < 64 && r.HoldDown <= 0) r.NextAction = actStand;
    if (f >= 0 && f <= 24) r.Cell = CrouchDownCell(f);
    AdvanceFrame(r);
    if (r.ActionFrame >= 25) r.NextAction = actCrouch;
}

void LintraCrouch(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    OpenOnNone(r, kit::kAllGroups);
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    r.Posture = psCrouch;
    r.AttackOff = 1;
    r.Cell = 115 + CycleIndex(r.ActionFrame, 5, 4);
    AdvanceFrame(r);
    // Rising wins over a turn asked for in the same frame.
    if (r.HoldDown <= 0) r.NextAction = actStandUp;
}

void LintraStandUp(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    OpenOnNone(r, kit::kAllGroups);
    r.AttackOff = 1;
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f <= 17) r.Cell = StandUpCell(f);
    AdvanceFrame(r);
    if (r.ActionFrame >= 18) r.Action = actStand;  // the counter runs on in the stand
}

namespace {

void Turn(int32_t slot, uint8_t posture, int32_t cell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = posture;
    r.Cell = cell;
    if (r.ActionFrame == 6) r.TurnRequest = 1;
    r.AttackOff = 1;
    OpenOnNone(r, kit::kAllButMove);
    AdvanceFrame(r);
    if (r.ActionFrame > 12) r.NextAction = next;
}

}  // namespace

void LintraTurnStand(int32_t slot) {
    if (IsLintraSlot(slot)) Turn(slot, psStand, 274, actStand);
}

void LintraTurnCrouch(int32_t slot) {
    if (IsLintraSlot(slot)) Turn(slot, psCrouch, 275, actCrouch);
}

namespace {

struct TWalkValues {
    int32_t FirstCell;
    int32_t Step;  // StepX; turned round when the opponent gets behind her
    kit::Pad Held;
    int32_t Reverse;  // the walk she turns into then
};
constexpr TWalkValues kWalkForward{85, 200, kit::Pad::Forward, actWalkBack};
constexpr TWalkValues kWalkBack{95, -200, kit::Pad::Back, actWalkForward};

void Walk(int32_t slot, const TWalkValues& w) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, K4);
    r.TurnRequest = 1;
    if (!kit::Held(slot, w.Held)) r.Action = actStand;
    r.Cell = w.FirstCell + CycleIndex(r.ActionFrame, 4, 10);
    r.StepX = w.Step;
    if (FacesWrongWay(slot)) {
        r.StepX = -w.Step;
        r.Action = w.Reverse;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

void LintraWalkForward(int32_t slot) {
    if (IsLintraSlot(slot)) Walk(slot, kWalkForward);
}

void LintraWalkBack(int32_t slot) {
    if (IsLintraSlot(slot)) Walk(slot, kWalkBack);
}

namespace {

constexpr int32_t kTakeOffCell = 57;
constexpr int32_t kLaunchFrame = 3;  // before it the jump may still change its direction
constexpr int32_t kHighJumpWindow = 16;
// A plain double, the product truncated: 1040, 988 and 910 for her three speeds.
constexpr double kHighJumpFactor = 1.3;

struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // VelocityY at the launch before the high-jump factor
    int32_t Airborne;  // the action the launch asks for
    bool HasImpulse;
    int32_t Impulse;  // ImpulseX at the launch
};
constexpr TJumpValues kJumpUp{actJumpUp, 800, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 760, actAirForward, true, 280};
constexpr TJumpValues kJumpBack{actJumpBack, 700, actAirBack, true, -220};

void Launch(int32_t slot, TFighterRecord& r, const TJumpValues& j) {
    r.NextAction = j.Airborne;
    if (j.HasImpulse) r.ImpulseX = j.Impulse;
    r.Cell = kTakeOffCell;
    PlaySoundAt(slot, fsJump, r.X);
    int32_t speed = j.Speed;
    // A down tap just before the jump: the high jump, which also falls faster.
    if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
        speed = kit::Scaled(speed, kHighJumpFactor);
        r.JumpKind = 2;
    }
    r.Posture = psAirLocked;
    r.VelocityY = speed;
}

void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, K2);
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f < kLaunchFrame) {
        // The new number's handler goes on with this counter from the next frame.
        if (r.HoldForward > 0) r.Action = actJumpForward;
        if (r.HoldBack > 0) r.Action = actJumpBack;
        if (r.HoldBack <= 0 && r.HoldForward <= 0 && r.HoldUp <= 0) r.Action = actJumpUp;
        r.Cell = kTakeOffCell;
    }
    if (f == 0) r.TurnRequest = 1;
    if (f == kLaunchFrame) Launch(slot, r, j);
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

void LintraJumpUp(int32_t slot) {
    if (IsLintraSlot(slot)) TakeOff(slot, kJumpUp);
}

void LintraJumpForward(int32_t slot) {
    if (IsLintraSlot(slot)) TakeOff(slot, kJumpForward);
}

void LintraJumpBack(int32_t slot) {
    if (IsLintraSlot(slot)) TakeOff(slot, kJumpBack);
}

// The engine shows the air pose of these actions from the common cells, so no cell is written here.
void LintraAirborne(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, K1);
    if (r.JumpKind == 2) r.FallAccel = r.FallAccel + 1.2;
    r.AttackOff = 1;
    r.LandingAction = actLand;
    AdvanceFrame(r);
}

void LintraRecovery(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        kit::StartLandingRecovery(slot, 6);
        r.Cell = 74;
    }
    if (f == 1) {
        r.Cell = 69;
        r.Posture = psAirLocked;
        r.VelocityY = 320;
        r.ImpulseX = -180;
        PlaySoundAt(slot, fsJump, r.X);
    }
    r.HurtOff = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 12) {
        r.ActionFrame = 0;
        r.Action = actAirBack;  // the fall that lands in 80
    }
}

void LintraDash(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.AttackLevel = 1;
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    r.AttackOff = 1;
    r.FallAccel = r.FallAccel - 0.4;  // floatier than a jump
    r.Cell = kit::AirPoseCell(slot, r.VelocityY, f);
    if (f >= 0 && f <= 1) {
        r.Cell = 76;
        kit::WriteCancels(slot, K2);
        r.Posture = psStand;
        r.VelocityX = 0;
    }
    if (f == 3) {
        r.VelocityY = 350;
        r.ImpulseX = 310;
        PlaySoundAt(slot, fsJump, r.X);
        r.Posture = psAirLocked;
    }
    if (f >= 3 && f <= 6) r.HurtOff = 1;
    if (f >= 7 && f <= 8) kit::WriteCancels(slot, K5);
    if (f >= 9 && f <= 197) kit::WriteCancels(slot, K1);
    AdvanceFrame(r);  // only the landing ends it
}

void LintraBackDash(int32_t slot) {
    if (!IsLintraSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, K3);
    r.AttackLevel = 1;
    r.LandingAction = lnBackDashLanding;
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f <= 1) r.Cell = 76;
    if (f == 2) {
        r.Cell = 77;
        r.Posture = psAirLocked;
        r.VelocityY = 350;
        r.ImpulseX = -310;
        r.StepX = -800;  // eight pixels back at once
        PlaySoundAt(slot, fsJump, r.X);
    }
    if (f >= 3 && f <= 118) {
        r.Cell = 77 + CycleIndex(f, 5, 2);
        r.FallAccel = r.FallAccel + 1.5;
    }
    if (f >= 0 && f <= 7) r.HurtOff = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 130) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}
