// Qev's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state,
// the second jump, the forward dash and the recovery on landing; and the back step as a table. Every
// handler writes its posture, keeps the attack off, advances its counter, then ends by NextAction
// ("next") or by writing Action itself ("direct", the counter runs on).
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace {

bool IsQevSlot(int32_t slot) { return slot == 0 || slot == 1; }

using kit::Cycle;
using kit::FacesWrongWay;
using kit::Scaled;
using kit::WrapAdd;

constexpr int32_t kStandCells = 16;
constexpr int32_t kStandCellFrames = 6;
constexpr int32_t kWalkForwardFirstCell = 52;
constexpr int32_t kWalkForwardCells = 12;
constexpr int32_t kWalkForwardCellFrames = 4;
constexpr int32_t kWalkForwardStep = 288;
constexpr int32_t kWalkBackStep = -204;
constexpr int32_t kWalkBackCellFrames = 6;
// Cell 65 belongs to no walk.
constexpr int32_t kWalkBackCells[] = {64, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75};
constexpr int32_t kWalkBackCellCount = 11;
constexpr int32_t kStepSound = 4;

constexpr int32_t kTakeOffCell = 112;
constexpr int32_t kTakeOffLateCell = 113;
constexpr int32_t kSteerFrames = 3;  // frames 0..2 may still change the jump's direction
constexpr int32_t kLaunchFrame = 3;
constexpr int32_t kHighJumpWindow = 16;

constexpr kit::Cancels kTakeOffCancels = kit::N(kit::Groups(4, 7));
constexpr kit::Cancels kAirCancels = kit::N(kit::Groups(1, 7));
constexpr kit::Cancels kWalkCancels = kit::N(kit::Groups(0, 7));
constexpr kit::Cancels kDashCancels = kit::N(kit::Groups(5, 7));

}  // namespace

void QevStand(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::OpenOnNone(r, kit::kAllGroups);
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Cell = Cycle(r.ActionFrame / kStandCellFrames, kStandCells);
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void QevCrouchDown(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    kit::OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 11) r.Cell = 77 + f / 4;
    if (f < 64 && r.HoldDown == 0) r.NextAction = actStand;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    // Written after the release test, so the last frame ends crouched whatever down does.
    if (r.ActionFrame >= 12) r.NextAction = actCrouch;
}

void QevCrouch(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    r.Cell = 80;
    kit::OpenOnNone(r, kit::kAllGroups);
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    // Standing up wins over turning.
    if (r.HoldDown == 0) r.NextAction = actStandUp;
    r.AttackOff = 1;
}

void QevStandUp(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 5) r.Cell = 81 + f / 2;
    if (f == 0) r.TurnRequest = 1;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 6) r.Action = actStand;
}

namespace {

void Turn(int32_t slot, uint8_t posture, int32_t firstCell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = posture;
    kit::OpenOnNone(r, kit::kAllButMove);
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 5) r.Cell = firstCell;
    if (f >= 6 && f <= 11) r.Cell = firstCell + 1;
    if (f == 6) r.TurnRequest = 1;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 13) r.NextAction = next;
}

}  // namespace

void QevTurnStand(int32_t slot) {
    if (IsQevSlot(slot)) Turn(slot, psStand, 174, actStand);
}

void QevTurnCrouch(int32_t slot) {
    if (IsQevSlot(slot)) Turn(slot, psCrouch, 176, actCrouch);
}

void QevWalkForward(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.TurnRequest = 1;
    kit::WriteCancels(slot, kWalkCancels);
    const int32_t f = r.ActionFrame;
    r.Cell = kWalkForwardFirstCell + Cycle(f / kWalkForwardCellFrames, kWalkForwardCells);
    const int32_t beat = Cycle(f, 48);
    if (beat == 16 || beat == 40) PlaySoundAt(slot, kStepSound, r.X);
    r.StepX = kWalkForwardStep;
    if (r.HoldForward == 0) r.Action = actStand;
    // Last, so turning round wins over the release.
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkForwardStep;
        r.Action = actWalkBack;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void QevWalkBack(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.TurnRequest = 1;
    kit::WriteCancels(slot, kWalkCancels);
    const int32_t f = r.ActionFrame;
    r.Cell = kWalkBackCells[Cycle(f / kWalkBackCellFrames, kWalkBackCellCount)];
    const int32_t beat = Cycle(f, 66);
    if (beat == 18 || beat == 54) PlaySoundAt(slot, kStepSound, r.X);
    r.StepX = kWalkBackStep;
    if (r.HoldBack == 0) r.Action = actStand;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkBackStep;
        r.Action = actWalkForward;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

namespace {

// One jump start: the ground take-offs and the second jump share the frames, differ in the values.
struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // vertical speed at the launch frame
    int32_t Airborne;  // the action the launch asks for
    bool HasImpulse;
    int32_t Impulse;  // ImpulseX at the launch frame
};
constexpr TJumpValues kJumpUp{actJumpUp, 980, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 920, actAirForward, true, 256};
constexpr TJumpValues kJumpBack{actJumpBack, 920, actAirBack, true, -240};
constexpr TJumpValues kSecondUp{qevSecondJumpUp, 560, actAirNeutral, false, 0};
constexpr TJumpValues kSecondForward{qevSecondJumpForward, 520, actAirForward, true, 320};
constexpr TJumpValues kSecondBack{qevSecondJumpBack, 520, actAirBack, true, -320};

bool NoDirectionHeld(const TFighterRecord& r) {
    return r.HoldBack == 0 && r.HoldForward == 0 && r.HoldUp == 0;
}

// Cells and the launch, common to both kinds of jump start.
void JumpFrames(int32_t slot, TFighterRecord& r, const TJumpValues& j, int32_t f) {
    if (f == 0) {
        r.Cell = kTakeOffCell;
        r.TurnRequest = 1;
    }
    if (f >= 1 && f <= kLaunchFrame) r.Cell = kTakeOffLateCell;
    if (f != kLaunchFrame) return;
    r.NextAction = j.Airborne;
    if (j.HasImpulse) r.ImpulseX = j.Impulse;
    PlaySoundAt(slot, fsJump, r.X);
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
        // Down pressed, then up: the high jump.
        if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
            speed = Scaled(speed, 1.2L);
            r.JumpKind = 2;
        }
        r.Posture = psAirLocked;
        r.VelocityX = Scaled(r.VelocityX, 0.8L);
        r.VelocityY = speed;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void SecondJump(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, kTakeOffCancels);
    r.JumpKind = 0;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f < kSteerFrames) {
        if (j.Action == qevSecondJumpUp) {
            if (r.HoldForward > 0) r.Action = qevSecondJumpForward;
            if (r.HoldBack > 0) r.Action = qevSecondJumpBack;
        } else if (j.Action == qevSecondJumpForward) {
            if (r.HoldBack > 0) r.Action = qevSecondJumpBack;
            if (NoDirectionHeld(r)) r.Action = qevSecondJumpUp;
        } else {
            if (r.HoldForward > 0) r.Action = qevSecondJumpForward;
            if (NoDirectionHeld(r)) r.Action = qevSecondJumpUp;
        }
    }
    JumpFrames(slot, r, j, f);
    if (f == kLaunchFrame) {
        // The one second jump of this jump: the air reader offers no other until he has landed.
        r.WorkVars[0] = 1;
        r.Posture = psAirLocked;
        r.VelocityX = Scaled(r.VelocityX, 0.8L);
        r.VelocityY = j.Speed;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

}  // namespace

void QevJumpUp(int32_t slot) {
    if (IsQevSlot(slot)) TakeOff(slot, kJumpUp);
}

void QevJumpForward(int32_t slot) {
    if (IsQevSlot(slot)) TakeOff(slot, kJumpForward);
}

void QevJumpBack(int32_t slot) {
    if (IsQevSlot(slot)) TakeOff(slot, kJumpBack);
}

void QevSecondJumpUp(int32_t slot) {
    if (IsQevSlot(slot)) SecondJump(slot, kSecondUp);
}

void QevSecondJumpForward(int32_t slot) {
    if (IsQevSlot(slot)) SecondJump(slot, kSecondForward);
}

void QevSecondJumpBack(int32_t slot) {
    if (IsQevSlot(slot)) SecondJump(slot, kSecondBack);
}

void QevAirborne(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    // Cancels before the short-hop test: the hop's restriction starts on the frame after it.
    kit::WriteCancels(slot, r.JumpKind == 1 && r.ActionFrame < 8 ? kTakeOffCancels : kAirCancels);
    if (r.ActionFrame == 4 && r.HoldUp == 0) {
        r.JumpKind = 1;
        r.VelocityY /= 2;
    }
    if (r.HoldBack > 0) r.StepX = -60;
    if (r.HoldForward > 0) r.StepX = 60;
    r.LandingAction = actLand;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void QevRecovery(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        kit::StartLandingRecovery(slot, 4);
        r.Cell = 74;
    }
    if (f == 1) {
        // A hop backwards; from here the engine picks the airborne cells.
        r.Cell = 69;
        r.Posture = psAirLocked;
        r.VelocityY = 320;
        r.ImpulseX = -180;
    }
    r.HurtOff = 1;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 12) {
        r.Action = actAirBack;
        r.ActionFrame = 0;
    }
}

namespace {

constexpr int32_t kDashLastFrame = 22;

// Steps 2 and 3 of the dash: dash attacks and the throw out of it. Later writes win.
void DashFollowUps(int32_t slot, TFighterRecord& r, int32_t f) {
    if (f > 1) {
        const bool lp = kit::Within(slot, inpLP, 2);
        const bool lk = kit::Within(slot, inpLK, 2);
        if (lp) kit::Next(slot, qevDashLP);
        if (lk) kit::Next(slot, qevDashLK);
        if (kit::Within(slot, inpHP, 2)) kit::Next(slot, qevDashHP);
        if (kit::Within(slot, inpHK, 2)) {
            kit::Next(slot, qevDashHK);
            if (f > 8) {
                // Late in the dash the heavy kick becomes the crouching special, joined at its frame 9.
                r.NextAction = -1;
                r.Action = qevCrouchSpecial;
                r.ActionFrame = 8;
            }
        }
        if ((lp && lk) || (kit::Held(slot, kit::Pad::LP) && kit::Held(slot, kit::Pad::LK))) {
            kit::Next(slot, qevThrow);
        }
    }
    if (f > 11) {
        const bool throwInput = (kit::Within(slot, inpLP, 4) && kit::Held(slot, kit::Pad::LK)) ||
                                (kit::Within(slot, inpLK, 4) && kit::Held(slot, kit::Pad::LP));
        if (throwInput) {
            r.ActionFrame = -1;
            r.Action = qevThrow;
            r.NextAction = -1;
            ClearInputHistories(slot);
        }
    }
}

}  // namespace

void QevDash(int32_t slot) {
    if (!IsQevSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackLevel = 1;
    kit::WriteCancels(slot, kDashCancels);
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    DashFollowUps(slot, r, f);
    if (f == 0) r.ImpulseX = 680;
    r.StepX = 224;
    r.Cell = kWalkForwardFirstCell + Cycle(f / 3, kWalkForwardCells);
    // Jumping out of the dash; the take-off shows the step that follows as its frame 1.
    if (kit::Held(slot, kit::Pad::Up)) {
        kit::Go(slot, actJumpUp);
        if (kit::Held(slot, kit::Pad::Forward)) kit::Go(slot, actJumpForward);
        if (kit::Held(slot, kit::Pad::Back)) kit::Go(slot, actJumpBack);
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= kDashLastFrame + 1) r.NextAction = actStand;
}

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;

void ClearHistories(int32_t slot) { ClearInputHistories(slot); }

constexpr kit::Cancels kBackStepLate = kit::N(kit::Group(1) | kit::Group(2) | kit::Groups(4, 7));

constexpr kit::ActionRow kBackStepRows[] = {
    {.At = Frame(0),
     .CellLoop = kWalkBackCells,
     .Extras = {{F::TurnRequest, 1}, {F::HurtOff, 1}},
     .Motion = {{F::StepX, -1400}, {F::ImpulseX, -200}},
     .Call = KIT_HOOK(ClearHistories)},
    {.At = Frames(1, 4),
     .CellLoop = kWalkBackCells,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::StepX, -400}}},
    {.At = Frames(5, 7),
     .CellLoop = kWalkBackCells,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::StepX, -200}},
     .Cancel = kBackStepLate},
    {.At = Frames(8, 9), .CellLoop = kWalkBackCells, .Motion = {{F::StepX, -50}}, .Cancel = kBackStepLate},
};

}  // namespace

const kit::ActionDef kQevBackStep{.Name = "back step",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .AttackOffEveryFrame = true,
                                  .Base = kit::N(kit::Groups(4, 7)),
                                  .Rows = kBackStepRows,
                                  .End = kit::GoesToFrame0(10, actStand)};
