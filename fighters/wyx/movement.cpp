// Wyx's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne state,
// the recovery and the two dashes. Each writes its posture, cancels, cell and extras, keeps the attack
// off, then advances its counter and ends by NextAction ("next") or by writing Action itself ("goes to",
// the counter runs on).
#include <cstdint>
#include <cstdlib>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/wyx/movement_sets.h"
#include "fighters/wyx/wyx.h"
#include "fighters/wyx/wyx_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace {

using namespace wyx_sets;

// Ten entries rising from 0 to 4 and back down, with each end doubled, so the idle loop wraps back
// to cell 0 without a jump.
constexpr int32_t kIdleCells[] = {0, 0, 1, 2, 3, 4, 4, 3, 2, 1};
constexpr int32_t kIdleCellFrames = 6;
constexpr int32_t kWalkFirstCell = 30;
// Walk back reads the nine cells in reverse: index 0 gives cell 38 and index 8 gives cell 30.
constexpr int32_t kWalkCells = 9;
constexpr int32_t kWalkForwardStep = 180;
// Both walks flip the sign of their step when FacesWrongWay holds, and switch to the other walk on
// the same frame.
constexpr int32_t kWalkBackStep = -144;

constexpr int32_t kTakeOffCell = 117;
constexpr int32_t kLiftOff = 4;  // frames before it may still change the jump's direction
// Frames of input history searched for the sequence down press, up; a match raises the base speed
// by a tenth, so the up jump's 990 becomes about 1089.
constexpr int32_t kHighJumpWindow = 16;

constexpr int32_t kBackDashCell = 178;
constexpr int32_t kBackDashLeapCell = 306;
constexpr int32_t kDashClip = 3;

// Only slots 0 and 1 pass; every public handler in this file returns without touching the record
// for any other slot.
bool IsWyxSlot(int32_t slot) { return slot == 0 || slot == 1; }

using kit::CycleIndex;
using kit::FacesWrongWay;
using kit::Scaled;

// One per take-off: Action is the take-off it stands for and Airborne the action written at
// lift-off; Impulse is applied only when HasImpulse is set, so the up jump writes no ImpulseX.
struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // base vertical speed
    int32_t Airborne;  // the action at lift-off
    bool HasImpulse;
    int32_t Impulse;
};
constexpr TJumpValues kJumpUp{actJumpUp, 990, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 950, actAirForward, true, 304};
constexpr TJumpValues kJumpBack{actJumpBack, 950, actAirBack, true, -288};

// Runs on every frame of a take-off: frames 0-3 may re-aim, frames 0-4 show the take-off cell, and
// frame kLiftOff switches to the airborne action with the jump's speeds.
void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, C5);
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    // Carried speed is cut twice: a dash at VelocityX 400 drops to 300 here and to 240 at
    // lift-off.
    if (f == 0) r.VelocityX = Scaled(r.VelocityX, 0.75L);
    if (f >= 0 && f < kLiftOff) {
        // Re-aimed directly: the next frame runs the other take-off at the same counter.
        if (r.HoldForward > 0) r.Action = actJumpForward;
        // Back is tested after forward, so holding both picks the back jump; with only up held,
        // none of the three tests writes and the Action taken from j stays.
        if (r.HoldBack > 0) r.Action = actJumpBack;
        if (r.HoldBack == 0 && r.HoldForward == 0 && r.HoldUp == 0) r.Action = actJumpUp;
    }
    if (f >= 0 && f <= kLiftOff) r.Cell = kTakeOffCell;
    if (f == 0) r.TurnRequest = 1;
    if (f == kLiftOff) {
        r.Action = j.Airborne;
        if (j.HasImpulse) r.ImpulseX = j.Impulse;
        PlaySoundAt(slot, fsJump, r.X);
        int32_t speed = j.Speed;
        if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) speed = Scaled(speed, 1.1L);
        r.VelocityX = Scaled(r.VelocityX, 0.8L);
        r.Posture = psAirLocked;
        // Horizontal speed costs height: at VelocityX 240, a forward jump rises at 950 - 60 = 890.
        r.VelocityY = speed - std::abs(r.VelocityX / 4);
        r.ThrowProtection = 2;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

// Up held cuts a dash into a jump at frame 0 (with forward or back the matching jump).
void JumpCancel(int32_t slot) {
    // Up must be held for any jump; forward and back are tested after it, back last, to pick the
    // direction.
    if (!kit::Held(slot, kit::Pad::Up)) return;
    kit::Go(slot, actJumpUp);
    if (kit::Held(slot, kit::Pad::Forward)) kit::Go(slot, actJumpForward);
    if (kit::Held(slot, kit::Pad::Back)) kit::Go(slot, actJumpBack);
}

}  // namespace

void WyxStand(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    // The turn goes through NextAction, so the rest of the stand still runs this frame.
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Posture = psStand;
    r.Cell = kIdleCells[CycleIndex(r.ActionFrame, kIdleCellFrames, 10)];
    kit::OpenOnNone(r, kit::kAllGroups);
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void WyxCrouchDown(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    kit::OpenOnNone(r, kit::kAllGroups);
    // Releasing down during the crouch-down asks for the stand; cells 76 to 78 each last four
    // frames.
    if (r.ActionFrame < 64 && r.HoldDown == 0) r.NextAction = actStand;
    if (r.ActionFrame >= 0 && r.ActionFrame < 12) r.Cell = 76 + r.ActionFrame / 4;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    // Last, so the crouch wins over the stand on the final frame.
    if (r.ActionFrame >= 12) r.NextAction = actCrouch;
}

// The settled crouch never advances its counter and always shows cell 79.
void WyxCrouch(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::OpenOnNone(r, kit::kAllGroups);
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    r.Posture = psCrouch;
    r.Cell = 79;
    // Tested after the facing, so releasing down beats a pending crouch turn.
    if (r.HoldDown == 0) r.NextAction = actStandUp;
    r.AttackOff = 1;
}

void WyxStandUp(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f < 12) r.Cell = 80 + f / 4;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    // The stand-up shows cells 80 to 82, four frames each, then writes Action so the stand
    // continues with the counter as advanced.
    if (r.ActionFrame >= 12) r.Action = actStand;
}

void WyxTurnStand(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    // Cell 112 shows for frames 0-5, the turn is requested on frame 6, and cell 2 shows after
    // that; the stand takes over once the advanced counter passes 12, after the frame-12 run.
    r.Cell = r.ActionFrame <= 5 ? 112 : 2;
    if (r.ActionFrame == 6) r.TurnRequest = 1;
    kit::OpenOnNone(r, kit::kAllButMove);
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame > 12) r.NextAction = actStand;
}

void WyxTurnCrouch(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    r.Cell = r.ActionFrame <= 5 ? 140 : 141;
    if (r.ActionFrame == 6) r.TurnRequest = 1;
    kit::OpenOnNone(r, kit::kAllButMove);
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame > 12) r.NextAction = actCrouch;
}

void WyxJumpUp(int32_t slot) {
    if (IsWyxSlot(slot)) TakeOff(slot, kJumpUp);
}
void WyxJumpForward(int32_t slot) {
    if (IsWyxSlot(slot)) TakeOff(slot, kJumpForward);
}
void WyxJumpBack(int32_t slot) {
    if (IsWyxSlot(slot)) TakeOff(slot, kJumpBack);
}

void WyxAirborne(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    // After an air attack only the dive, the air special and the air supers stay open.
    kit::WriteCancels(slot, r.Action == actAirAfterAttack ? C3 : C2);
    r.LandingAction = actLand;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void WyxWalkForward(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.TurnRequest = 1;
    kit::WriteCancels(slot, C1);
    // Releasing forward returns to the stand, but the facing test comes later and wins, turning
    // the walk into the walk back.
    if (r.HoldForward == 0) r.Action = actStand;
    r.Cell = kWalkFirstCell + CycleIndex(r.ActionFrame, 6, kWalkCells);
    r.StepX = kWalkForwardStep;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkForwardStep;
        r.Action = actWalkBack;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void WyxWalkBack(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, C1);
    r.TurnRequest = 1;
    r.Posture = psStand;
    r.Cell = kWalkFirstCell + kWalkCells - 1 - CycleIndex(r.ActionFrame, 7, kWalkCells);
    r.StepX = kWalkBackStep;
    if (r.HoldBack == 0) r.Action = actStand;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkBackStep;
        r.Action = actWalkForward;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

// Frame 0 starts the landing recovery; frame 1 lifts her with VelocityY 480 for actLandRecover and
// 320 otherwise, plus a backward impulse. After 14 frames the counter is reset and she continues
// in the back air state, with HurtOff set throughout.
void WyxRecovery(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, C0);
    r.LandingAction = actLand;
    r.HurtOff = 1;
    if (r.ActionFrame == 0) {
        kit::StartLandingRecovery(slot, 5);
    }
    if (r.ActionFrame == 1) {
        r.Posture = psAirLocked;
        r.VelocityY = r.Action == actLandRecover ? 480 : 320;
        r.ImpulseX = -180;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 14) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

void WyxBackDash(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    // C5 is the default, and frames 0-3 overwrite it with C6, so groups 4-7 open only from frame
    // 4.
    kit::WriteCancels(slot, C5);
    r.AttackLevel = 1;
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f <= 2) {
        r.Cell = kBackDashCell;
        // Frames 0-2 leave her hittable; from the leap on frame 3 on, HurtOff stays set.
        r.HurtOff = 0;
        kit::WriteCancels(slot, C6);
    }
    if (f == 3) {
        r.Cell = kBackDashLeapCell;
        r.HurtOff = 1;
        PlaySoundAt(slot, kDashClip, r.X);
        r.ImpulseX = -320;
        kit::WriteCancels(slot, C6);
    }
    if (f >= 4 && f <= 19) {
        r.Cell = kBackDashCell;
        r.HurtOff = 1;
        // The backward step shrinks each frame: -336 at frame 4, -240 at frame 10 and -96 at frame
        // 19.
        r.StepX = 16 * f - 400;
    }
    // Cut into a jump before the advance: the jump then starts at its frame 1.
    if (f >= 7 && f <= 19) JumpCancel(slot);
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    // Reset to 0 so the land starts at its own frame 0.
    if (r.ActionFrame >= 20) {
        r.ActionFrame = 0;
        r.Action = actLand;
    }
}

void WyxDash(int32_t slot) {
    if (!IsWyxSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    r.Posture = psStand;
    r.AttackLevel = 1;
    // Frames 0-12 open groups 4-7, frames 13-21 add group 2, and frames 22-23 add group 1 as well.
    kit::WriteCancels(slot, f > 21 ? C9 : f > 12 ? C8 : C5);
    if (f == 23) r.TurnRequest = 1;
    if (f < 24) {
        // The three follow-ups can be chosen through frame 23; they are tested in the order LP,
        // LK, HP.
        if (kit::Within(slot, inpLP, 2)) kit::Next(slot, wyxDashFlipForward);
        if (kit::Within(slot, inpLK, 2)) kit::Next(slot, wyxDashFlipBack);
        if (kit::Within(slot, inpHP, 2)) kit::Next(slot, wyxDashGrab);
    }
    if (f >= 5 && f <= 23) r.StepX = 60;
    if (f >= 0 && f <= 2) r.Cell = 144;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 1 && f <= 5) r.HurtOff = 1;
    if (f == 3) {
        // The burst frame: a step of 1800 with the dash clip; the steady step of 60 starts only at
        // frame 5.
        r.StepX = 1800;
        PlaySoundAt(slot, kDashClip, r.X);
    }
    if (f >= 3 && f <= 7) r.Cell = 142;
    if (f == 4 || f == 5) r.ImpulseX = 360;
    if (f >= 4 && f <= 15) r.PushOff = 1;
    if (f >= 8 && f <= 15) r.Cell = 143;
    if (f >= 16 && f <= 23) r.Cell = 144;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    // Tested on the advanced counter after the advance, unlike the back dash, so it first applies
    // on the run of frame 2.
    if (r.ActionFrame > 2) JumpCancel(slot);
    if (r.ActionFrame >= 24) {
        r.ActionFrame = 0;
        r.Action = actStand;
    }
}
