// uqa's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state,
// the second jump, the recovery roll, the back dash, the run and the air dashes. Each writes its posture,
// cancels, cell and extras, keeps the attack off (the run excepted), then advances its counter and ends
// by NextAction ("next") or by writing Action itself ("goes to", the counter runs on). The idle states
// write the eight no-contact cancel bytes straight; the others write all 24.
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace {

using kit::Groups;
using kit::N;
using kit::Pad;

constexpr int32_t kStandCells[] = {0, 1, 2, 1, 0, 3, 4, 3, 0, 1, 2, 1, 0, 5, 6, 5};
constexpr int32_t kStandCellFrames = 16;
constexpr int32_t kWalkForwardCells[] = {128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 126, 127};
constexpr int32_t kWalkBackCells[] = {139, 140, 141, 142, 141, 140, 139, 138};
constexpr int32_t kRunCells[] = {122, 123, 124, 125, 124, 123, 122, 121};
constexpr int32_t kWalkCellFrames = 8;
constexpr int32_t kRunCellFrames = 6;
constexpr int32_t kWalkForwardStep = 220;
constexpr int32_t kWalkBackStep = -180;
constexpr int32_t kFootstepSound = 5;
constexpr int32_t kAirDashSound = 3;

constexpr int32_t kTakeOffCell = 66;  // crouched before a jump, also the hop and the dash start
constexpr int32_t kTakeOffFrame = 3;  // frames before it may still change the jump's direction
constexpr int32_t kHighJumpWindow = 16;
constexpr long double kHighJumpFactor = 1.3L;
constexpr long double kHopDriftFactor = -1.2L;

constexpr kit::Cancels kTakeOffCancels = N(Groups(4, 7));
constexpr kit::Cancels kAirCancels = N(Groups(1, 7));
constexpr kit::Cancels kAirDashCancels = N(Groups(1, 2) | Groups(4, 7));
constexpr kit::Cancels kHopCancels = N(kit::Group(cgMaxSuper));
constexpr kit::Cancels kWalkCancels = N(kit::kAllGroups);

bool IsUqaSlot(int32_t slot) { return slot == 0 || slot == 1; }

using kit::AdvanceFrame;
using kit::Scaled;
using kit::WrapAdd;

// The cell of a loop that shows each cell of the table for step frames.
template <int32_t Count>
int32_t CycleCell(const int32_t (&cells)[Count], int32_t frame, int32_t step) {
    return cells[kit::CycleIndex(frame, step, Count)];
}

}  // namespace

void UqaStand(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::OpenOnNone(r, kit::kAllGroups);
    r.Cell = CycleCell(kStandCells, r.ActionFrame, kStandCellFrames);
    r.AttackOff = 1;
    if (kit::FacesWrongWay(slot)) r.NextAction = actTurnStand;
    AdvanceFrame(r);
}

void UqaCrouchDown(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    kit::OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 19) r.Cell = 296 + f / 4;
    r.AttackOff = 1;
    if (f < 64 && r.HoldDown <= 0) r.NextAction = actStand;
    AdvanceFrame(r);
    if (r.ActionFrame > 19) r.NextAction = actCrouch;
}

void UqaCrouch(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    kit::OpenOnNone(r, kit::kAllGroups);
    r.Cell = 10;
    r.AttackOff = 1;
    if (kit::FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    if (r.HoldDown <= 0) r.NextAction = actStandUp;
}

void UqaStandUp(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        r.Cell = 10;
        r.TurnRequest = 1;
    }
    if (f >= 1 && f <= 3) r.Cell = 11;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 4) r.Action = actStand;
}

namespace {

void Turn(int32_t slot, uint8_t posture, int32_t cell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = posture;
    kit::OpenOnNone(r, kit::kAllButMove);
    r.Cell = cell;
    if (r.ActionFrame == 6) r.TurnRequest = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame > 12) r.NextAction = next;
}

}  // namespace

void UqaTurnStand(int32_t slot) {
    if (IsUqaSlot(slot)) Turn(slot, psStand, 274, actStand);
}

void UqaTurnCrouch(int32_t slot) {
    if (IsUqaSlot(slot)) Turn(slot, psCrouch, 275, actCrouch);
}

namespace {

struct TJumpValues {
    int32_t Action;
    int32_t Rise;      // VelocityY at take-off before the high-jump factor
    int32_t Impulse;   // ImpulseX at take-off (0: none)
    int32_t Airborne;  // the action take-off asks for
};
constexpr TJumpValues kJumpUp{actJumpUp, 900, 0, actAirNeutral};
constexpr TJumpValues kJumpForward{actJumpForward, 880, 560, actAirForward};
constexpr TJumpValues kJumpBack{actJumpBack, 880, -440, actAirBack};

void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f < kTakeOffFrame) {
        // The direction may still change; the new number's handler takes over on the next frame.
        if (r.HoldForward > 0) r.Action = actJumpForward;
        if (r.HoldBack > 0) r.Action = actJumpBack;
        if (r.HoldBack <= 0 && r.HoldForward <= 0 && r.HoldUp <= 0) r.Action = actJumpUp;
    }
    if (f >= 0 && f <= kTakeOffFrame) r.Cell = kTakeOffCell;
    if (f == 0) r.TurnRequest = 1;
    if (f == kTakeOffFrame) {
        r.NextAction = j.Airborne;
        PlaySoundAt(slot, fsJump, r.X);
        if (j.Impulse != 0) r.ImpulseX = j.Impulse;
        int32_t rise = j.Rise;
        if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
            rise = Scaled(rise, kHighJumpFactor);
            r.JumpKind = 2;
        }
        r.Posture = psAirLocked;
        r.VelocityY = rise;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

void UqaJumpUp(int32_t slot) {
    if (IsUqaSlot(slot)) TakeOff(slot, kJumpUp);
}

void UqaJumpForward(int32_t slot) {
    if (IsUqaSlot(slot)) TakeOff(slot, kJumpForward);
}

void UqaJumpBack(int32_t slot) {
    if (IsUqaSlot(slot)) TakeOff(slot, kJumpBack);
}

// The picture of the airborne actions comes from the common cells, so no cell is written here.
void UqaAirborne(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    // After an air dash the normals and the jump group wait eight frames.
    kit::WriteCancels(slot, r.JumpKind == 1 && r.ActionFrame < 8 ? kTakeOffCancels : kAirCancels);
    if (r.JumpKind == 2) r.FallAccel += 1.0;
    if (r.VelocityY < 0) {
        if (r.HoldBack > 0) r.ImpulseX = -20;
        if (r.HoldForward > 0) r.ImpulseX = 20;
    }
    r.AttackOff = 1;
    r.LandingAction = actLand;
    AdvanceFrame(r);
}

void UqaSecondJump(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, kHopCancels);
    r.LandingAction = r.JumpKind == 0 ? actLand : actLandLong;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 10) r.Cell = kTakeOffCell;
    if (f >= 0 && f <= 9) r.TurnRequest = 1;
    if (f == 10) {
        // The hop turns the horizontal drift round and speeds it up.
        r.NextAction = actAirNeutral;
        r.VelocityX = Scaled(r.VelocityX, kHopDriftFactor);
        PlaySoundAt(slot, fsJump, r.X);
        r.Posture = psAirLocked;
        r.VelocityY = 192;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

namespace {

struct TWalkValues {
    std::span<const int32_t> Cells;  // 8 frames each
    int32_t Cycle;                   // frames of the whole cycle
    int32_t Step;                    // StepX; the walk the other way steps the same amount back
    int32_t Footstep1, Footstep2;    // frames of the cycle with a footstep
    Pad Held;                        // the direction that keeps the walk going
    int32_t Reverse;                 // the walk she turns into when the opponent gets behind her
};

void Walk(int32_t slot, const TWalkValues& w) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kWalkCancels);
    const int32_t count = static_cast<int32_t>(w.Cells.size());
    r.Cell = w.Cells[static_cast<size_t>(kit::Cycle(r.ActionFrame / kWalkCellFrames, count))];
    r.StepX = w.Step;
    r.TurnRequest = 1;
    const int32_t m = kit::Cycle(r.ActionFrame, w.Cycle);
    if (m == w.Footstep1 || m == w.Footstep2) PlaySoundAt(slot, kFootstepSound, r.X);
    r.AttackOff = 1;
    if (!kit::Held(slot, w.Held)) r.Action = actStand;
    if (kit::FacesWrongWay(slot)) {
        r.StepX = -w.Step;
        r.Action = w.Reverse;
    }
    AdvanceFrame(r);
}

constexpr TWalkValues kWalkForward{kWalkForwardCells, 96,         kWalkForwardStep, 32, 80,
                                   Pad::Forward,      actWalkBack};
constexpr TWalkValues kWalkBack{kWalkBackCells, 64, kWalkBackStep, 24, 56, Pad::Back, actWalkForward};

}  // namespace

void UqaWalkForward(int32_t slot) {
    if (IsUqaSlot(slot)) Walk(slot, kWalkForward);
}

void UqaWalkBack(int32_t slot) {
    if (IsUqaSlot(slot)) Walk(slot, kWalkBack);
}

void UqaRecoveryRoll(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kit::kClosed);
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        r.Posture = psStand;
        r.Cell = 74;
        kit::StartLandingRecovery(slot, 6);
    }
    if (f == 1) {
        r.Cell = 69;
        r.Posture = psAirLocked;
        r.VelocityY = 320;
        r.ImpulseX = -180;
        PlaySoundAt(slot, fsJump, r.X);
    }
    r.HurtOff = 1;
    r.LandingAction = actLand;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 12) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

void UqaBackDash(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kTakeOffCancels);
    r.AttackLevel = 1;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 5) {
        r.Posture = psStand;
        r.Cell = kTakeOffCell;
    }
    if (f == 0) r.TurnRequest = 1;
    if (f >= 6 && f <= 10) r.Cell = 69;
    if (f >= 11 && f <= 18) r.Cell = 70;
    if (f >= 19 && f <= 59) r.Cell = 71;
    if (f >= 0 && f <= 18) r.HurtOff = 1;
    if (f == 6) {
        r.Posture = psAirLocked;
        r.VelocityY = 400;
        r.ImpulseX = -400;
        PlaySoundAt(slot, fsJump, r.X);
    }
    r.LandingAction = actLand;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 60) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

namespace {

constexpr int32_t kRunAttackFrame = 48;
constexpr uint8_t kRunAttackBytes[kAttackValueCount] = {hrBlowAway,   hrBlowAway,   hrBlowAway, hrLaunchHigh,
                                                        hrLaunchHigh, hrLaunchHigh, acAir};
constexpr int32_t kRunFollowUpGauge = 9999;

// The dash attacks out of the run, read from the buttons of the last three frames.
void RunAttacks(int32_t slot) {
    if (kit::Within(slot, inpLP, 2)) kit::Next(slot, uqaDashLP);
    if (kit::Within(slot, inpLK, 2)) kit::Next(slot, uqaDashLK);
    if (kit::Within(slot, inpHP, 2)) kit::Next(slot, uqaDashHP);
    if (kit::Within(slot, inpHK, 2)) kit::Next(slot, uqaDashHK);
}

// Up out of the run: a jump from its frame 0 (the counter still advances below).
void RunJumps(TFighterRecord& r) {
    const auto jump = [&r](int32_t a) {
        r.Action = a;
        r.ActionFrame = 0;
    };
    if (r.HoldUp > 0) jump(actJumpUp);
    if (r.HoldUp > 0 && r.HoldForward > 0) jump(actJumpForward);
    if (r.HoldUp > 0 && r.HoldBack > 0) jump(actJumpBack);
}

// The run's attack, stated every frame whether it is on or not.
void RunAttackData(TFighterRecord& r, int32_t slot) {
    SetAttackBytes(slot, kRunAttackBytes);
    r.Damage = 12000;
    r.HitStrength = 80;
    r.MultiHit = 1;
    const bool followUp = r.HoldHK > 2 && r.HoldHP > 2 && r.PowerGauge > kRunFollowUpGauge;
    r.ActionOnHit = r.ActionOnGuard = followUp ? uqaRunFollowUp : actKnockdown;
}

}  // namespace

void UqaRun(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackLevel = 1;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.GuardDamagePercent = 400;
    if (r.ActionFrame > 2) RunAttacks(slot);
    r.StepX = 214;
    r.ImpulseX = 72;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        r.TurnRequest = 1;
        r.AttackOff = 1;
    }
    if (f < 16) r.PushOff = 1;
    r.Cell = CycleCell(kRunCells, f, kRunCellFrames);
    const int32_t m = kit::Cycle(f, 48);
    if (m == 18 || m == 42) PlaySoundAt(slot, kFootstepSound, r.X);
    RunJumps(r);
    AdvanceFrame(r);
    if (r.HoldForward <= 0) r.NextAction = uqaRunStop;
    if (r.ActionFrame == kRunAttackFrame) r.AttackOff = 0;
    RunAttackData(r, slot);
    if (r.AttackOff == 0 && kit::Cycle(r.ActionFrame, 8) == 0) {
        r.PaletteFlashFrames = 15;
        r.PaletteFlashRed = r.PaletteFlashGreen = 500;
        r.PaletteFlashBlue = 200;
        r.PaletteFlashCycle = 0;
        r.SpawnKind = uqkSpark;
        r.SpawnOffsetX = -800;
        r.SpawnOffsetY = 3200;
    }
}

void UqaAirDash(int32_t slot) {
    if (!IsUqaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const bool away = r.Action == uqaAirDashBack;
    const int32_t dir = away ? -1 : 1;
    const int32_t first = away ? 248 : 245;
    r.Posture = psAir;
    const int32_t f = r.ActionFrame;
    kit::WriteCancels(slot, f >= 6 ? kAirDashCancels : kit::kClosed);
    if (f == 0) r.AttackOff = 1;
    if (f >= 0 && f <= 1) r.Cell = 174;
    if (f >= 2 && f <= 3) r.Cell = 175;
    if (f >= 4 && f <= 7) r.Cell = first;
    if (f >= 8 && f <= 11) r.Cell = first + 1;
    if (f >= 12 && f <= 15) r.Cell = first + 2;
    if (f >= 2 && f <= 15) r.NoGravity = 1;
    if (f >= 2 && f <= 4) r.VelocityY = 0;
    if (f == 4) {
        r.VelocityX /= 2;
        r.ImpulseX = 460 * dir;
        r.StepX = 400 * dir;
        PlaySoundAt(slot, kAirDashSound, r.X);
        r.JumpKind = 1;
    }
    AdvanceFrame(r);
    if (r.ActionFrame > 15) r.NextAction = actAirForward;
}
