// Qor's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state, the
// recovery roll, the back dash and the run. Each writes its posture, cancels, cell and extras, keeps the
// attack off (but for the run), then advances its counter and ends by NextAction ("next") or by writing
// Action itself (the counter runs on). The idles write the eight no-contact cancel bytes straight; the
// others write all 24.
#include "fighters/qor/movement.h"

#include <cstdint>

#include "fighters/kit/attack_data.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/kit/recovery.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using kit::Groups;
using kit::N;
using kit::Pad;

bool IsQorSlot(int32_t slot) { return slot == 0 || slot == 1; }

constexpr int32_t kStandCellFrames = 4;
constexpr int32_t kStandCells = 8;
constexpr int32_t kStandGuardRefill = 12;
constexpr int32_t kCrouchDownFrames = 9;
constexpr int32_t kCrouchCell = 53;

constexpr int32_t kLaunchFrame = 3;  // before it the jump's direction may still change
constexpr int32_t kTakeOffCell = 157;
constexpr int32_t kLaunchCell = 158;
constexpr int32_t kHighJumpWindow = 16;
constexpr long double kKeptStartSpeed = 0.75L;
constexpr long double kKeptLaunchSpeed = 0.8L;
constexpr int32_t kHopCancelFrames = 8;  // a backward-special jump's first frames keep every group shut
constexpr int32_t kAirSteer = 10;

constexpr int32_t kRollComboScaling = 9;
constexpr int32_t kBackDashFrames = 60;
constexpr int32_t kBackDashHurtOffLast = 20;

constexpr int32_t kRunBaseSpeed = 400;
constexpr int32_t kRunAcceleration = 8;
constexpr int32_t kRunStep = 160;
constexpr int32_t kRunPushOffFrames = 12;
constexpr int32_t kRunHitsFrom = 40;
constexpr int32_t kRunGuardDamagePercent = 300;
constexpr int32_t kRunComboCost = -25;
constexpr int32_t kRunDustClip = 8;
constexpr int32_t kRunCells[] = {191, 192, 193, 194, 195, 196, 189, 190};
constexpr kit::Attack kRunAttack{
    acAir, {hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway}, 10000, 70};

constexpr kit::Cancels kTakeOffCancels = N(Groups(4, 7));
constexpr kit::Cancels kAirCancels = N(Groups(1, 7));
constexpr kit::Cancels kAfterAttackCancels = N(Groups(5, 7));
constexpr kit::Cancels kBackDashEarlyCancels = N(Groups(5, 7));
constexpr kit::Cancels kBackDashCancels = N(Groups(4, 7));
constexpr kit::Cancels kRunCancels = N(Groups(4, 7)) | kit::GH(Groups(3, 7));

}  // namespace

void QorStand(int32_t slot) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackOff = 1;
    if (kit::FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Cell = kit::CycleIndex(r.ActionFrame, kStandCellFrames, kStandCells);
    r.GuardGauge = kit::WrapAdd(r.GuardGauge, kStandGuardRefill);
    kit::OpenOnNone(r, kit::kAllGroups);
    kit::AdvanceFrame(r);
}

namespace {

// 13 frames showing two cells; the facing flips on frame 6; every group but movement open.
void Turn(int32_t slot, uint8_t posture, int32_t firstCell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = posture;
    r.AttackOff = 1;
    kit::OpenOnNone(r, kit::kAllButMove);
    r.Cell = r.ActionFrame <= 5 ? firstCell : firstCell + 1;
    if (r.ActionFrame == 6) r.TurnRequest = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 13) r.NextAction = next;
}

// Cells a, b, c three frames each over frames 0..8.
int32_t ThreeStepCell(int32_t frame, int32_t a, int32_t b, int32_t c) {
    if (frame <= 2) return a;
    return frame <= 5 ? b : c;
}

}  // namespace

void QorTurnStand(int32_t slot) {
    if (IsQorSlot(slot)) Turn(slot, psStand, 92, actStand);
}

void QorTurnCrouch(int32_t slot) {
    if (IsQorSlot(slot)) Turn(slot, psCrouch, 284, actCrouch);
}

void QorCrouchDown(int32_t slot) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    r.AttackOff = 1;
    kit::OpenOnNone(r, kit::kAllGroups);
    if (!kit::Held(slot, Pad::Down)) r.NextAction = actStand;
    if (r.ActionFrame >= 0 && r.ActionFrame < kCrouchDownFrames)
        r.Cell = ThreeStepCell(r.ActionFrame, 51, 52, 53);
    kit::AdvanceFrame(r);
    // Last, so the crouch wins over the stand on the final frame.
    if (r.ActionFrame >= kCrouchDownFrames) r.NextAction = actCrouch;
}

void QorCrouch(int32_t slot) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::OpenOnNone(r, kit::kAllGroups);
    if (kit::FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    r.Posture = psCrouch;
    r.AttackOff = 1;
    r.Cell = kCrouchCell;
    if (!kit::Held(slot, Pad::Down)) r.NextAction = actStandUp;
}

// Hands its counter over to the idle at 9.
void QorStandUp(int32_t slot) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackOff = 1;
    kit::OpenOnNone(r, kit::kAllGroups);
    if (r.ActionFrame == 0) r.TurnRequest = 1;
    if (r.ActionFrame >= 0 && r.ActionFrame < kCrouchDownFrames)
        r.Cell = ThreeStepCell(r.ActionFrame, 54, 52, 51);
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= kCrouchDownFrames) r.Action = actStand;
}

namespace {

struct TWalkValues {
    int32_t Cell(int32_t frame) const {
        const int32_t i = kit::CycleIndex(frame, CellFrames, 12);
        return Ascending ? 8 + i : 19 - i;
    }
    bool Ascending;
    int32_t CellFrames;
    int32_t Step;     // StepX; turned round when qor faces away
    Pad Held;         // the direction that keeps the walk going
    int32_t Reverse;  // the walk it turns into when the opponent gets behind
};
constexpr TWalkValues kWalkForward{true, 3, 190, Pad::Forward, actWalkBack};
constexpr TWalkValues kWalkBack{false, 4, -156, Pad::Back, actWalkForward};

void Walk(int32_t slot, const TWalkValues& w) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackOff = 1;
    r.TurnRequest = 1;
    kit::WriteCancels(slot, N(kit::kAllGroups));
    if (!kit::Held(slot, w.Held)) r.Action = actStand;
    r.Cell = w.Cell(r.ActionFrame);
    r.StepX = w.Step;
    if (kit::FacesWrongWay(slot)) {
        r.StepX = -w.Step;
        r.Action = w.Reverse;
    }
    kit::AdvanceFrame(r);
}

}  // namespace

void QorWalkForward(int32_t slot) {
    if (IsQorSlot(slot)) Walk(slot, kWalkForward);
}

void QorWalkBack(int32_t slot) {
    if (IsQorSlot(slot)) Walk(slot, kWalkBack);
}

namespace {

struct TJumpValues {
    int32_t Action;
    int32_t Airborne;  // the action it becomes at launch
    int32_t Speed;     // VelocityY at launch before the high jump
    long double HighFactor;
    int32_t Impulse;  // ImpulseX at launch (0: none), doubled by the high jump
};
constexpr TJumpValues kJumpUp{actJumpUp, actAirNeutral, 820, 1.4L, 0};
constexpr TJumpValues kJumpForward{actJumpForward, actAirForward, 780, 1.1L, 320};
constexpr TJumpValues kJumpBack{actJumpBack, actAirBack, 800, 1.1L, -320};

void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackOff = 1;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        r.VelocityX = kit::Scaled(r.VelocityX, kKeptStartSpeed);
        r.TurnRequest = 1;
    }
    r.Cell = f >= kLaunchFrame ? kLaunchCell : kTakeOffCell;
    if (f >= 0 && f < kLaunchFrame) {
        // Re-aimed directly: the next frame runs the other take-off at the same counter.
        const bool forward = kit::Held(slot, Pad::Forward);
        const bool back = kit::Held(slot, Pad::Back);
        if (forward) r.Action = actJumpForward;
        if (back) r.Action = actJumpBack;
        if (!forward && !back && !kit::Held(slot, Pad::Up)) r.Action = actJumpUp;
    }
    if (f == kLaunchFrame) {
        r.Action = j.Airborne;
        PlaySoundAt(slot, fsJump, r.X);
        int32_t speed = j.Speed;
        int32_t impulse = j.Impulse;
        // Down tapped, then up held: the high jump.
        if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
            speed = kit::Scaled(speed, j.HighFactor);
            impulse *= 2;
            r.JumpKind = 2;
        }
        if (impulse != 0) r.ImpulseX = impulse;
        r.VelocityX = kit::Scaled(r.VelocityX, kKeptLaunchSpeed);
        r.VelocityY = speed - (r.VelocityX / 4 < 0 ? -(r.VelocityX / 4) : r.VelocityX / 4);
        r.Posture = psAirLocked;
    }
    kit::AdvanceFrame(r);
}

}  // namespace

void QorJumpUp(int32_t slot) {
    if (IsQorSlot(slot)) TakeOff(slot, kJumpUp);
}

void QorJumpForward(int32_t slot) {
    if (IsQorSlot(slot)) TakeOff(slot, kJumpForward);
}

void QorJumpBack(int32_t slot) {
    if (IsQorSlot(slot)) TakeOff(slot, kJumpBack);
}

// No cell here: the engine shows the airborne picture after the handler.
void QorAirborne(int32_t slot) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    r.AttackOff = 1;
    kit::WriteCancels(slot, kAirCancels);
    if (r.JumpKind == 1 && r.ActionFrame < kHopCancelFrames) kit::WriteCancels(slot, kit::kClosed);
    if (r.Action == actAirAfterAttack) kit::WriteCancels(slot, kAfterAttackCancels);
    r.LandingAction = actLand;
    if (r.VelocityY < 0) {
        if (kit::Held(slot, Pad::Back)) r.ImpulseX = -kAirSteer;
        if (kit::Held(slot, Pad::Forward)) r.ImpulseX = kAirSteer;
    }
    kit::AdvanceFrame(r);
}

// A hop backward out of a knockdown; still airborne at 12 it falls as a backward jump.
void QorRecoveryRoll(int32_t slot) {
    if (IsQorSlot(slot)) kit::RecoveryRoll(slot, 200, 306, kRollComboScaling);
}

// Out of reach for its first 21 frames, airborne from frame 3; still airborne at 60 it falls as a
// backward jump.
void QorBackDash(int32_t slot) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.AttackLevel = 1;
    r.AttackOff = 1;
    kit::WriteCancels(slot, kBackDashCancels);
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    r.Cell = 223 + kit::CycleIndex(f, 3, 2);
    if (f >= 0 && f <= 3) kit::WriteCancels(slot, kBackDashEarlyCancels);
    if (f >= 0 && f <= 2) r.Cell = 210;
    if (f == 0) {
        r.TurnRequest = 1;
        r.VelocityX = 0;
    }
    if (f == 3) {
        r.Cell = 224;
        r.Posture = psAirLocked;
        r.VelocityY = 300;
        r.ImpulseX = -620;
    }
    if (f >= 0 && f <= kBackDashHurtOffLast) r.HurtOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= kBackDashFrames) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

// The run speeds up for as long as it lasts and hits from its 40th frame; letting go of forward and down
// stops it through the stop, whatever else the frame chose.
void QorRun(int32_t slot) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackLevel = 1;
    kit::WriteCancels(slot, kRunCancels);
    r.GuardDamagePercent = kRunGuardDamagePercent;
    if (r.ActionFrame < kRunPushOffFrames) r.PushOff = 1;
    if (kit::Within(slot, inpHP, 2)) r.NextAction = qrDashHP;
    if (kit::Within(slot, inpHK, 2)) r.NextAction = qrDashHK;
    if ((kit::Within(slot, inpLP, 2) && kit::Within(slot, inpLK, 2)) ||
        (kit::Held(slot, Pad::LP) && kit::Held(slot, Pad::LK))) {
        r.NextAction = qrThrow;
    }
    r.StepX = kRunStep;
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    const int32_t speed =
        kit::WrapAdd(kRunBaseSpeed, static_cast<int32_t>(static_cast<uint32_t>(f) * kRunAcceleration));
    r.VelocityX = r.FacingRight == 1 ? speed : static_cast<int32_t>(0u - static_cast<uint32_t>(speed));
    r.Cell = kRunCells[kit::CycleIndex(f, 4, 8)];
    const int32_t beat = kit::Cycle(f, 32);
    if (beat == 8 || beat == 24) {
        PlaySoundAt(slot, kRunDustClip, r.X);
        SpawnGroundEffect(slot);
    }
    if (f == 0) r.AttackOff = 1;
    QorJumpFromRun(slot, 0);
    kit::AdvanceFrame(r);
    if (!kit::Held(slot, Pad::Forward) && !kit::Held(slot, Pad::Down)) r.NextAction = qrRunStop;
    if (r.ActionFrame == kRunHitsFrom) r.AttackOff = 0;
    kit::WriteAttack(slot, kRunAttack);
    r.ComboCost = kRunComboCost;
    r.MultiHit = 0;
}

void QorJumpFromRun(int32_t slot, int32_t frame) {
    if (!IsQorSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const bool up = kit::Held(slot, Pad::Up);
    if (up) {
        r.Action = actJumpUp;
        r.ActionFrame = frame;
        r.VelocityX /= 2;
        r.ImpulseX = 0;
    }
    if (up && kit::Held(slot, Pad::Forward)) {
        r.Action = actJumpForward;
        r.ActionFrame = frame;
    }
    if (up && kit::Held(slot, Pad::Back)) {
        r.Action = actJumpBack;
        r.ActionFrame = frame;
        r.VelocityX = 0;
        r.ImpulseX = 0;
    }
}
