// Dorvan's stances and movement as code: the idle, the crouch, the walks, the jump take-offs, the
// airborne state, the recovery roll and the two dashes. None of them attacks: each keeps AttackOff at 1,
// advances its counter (all but the crouch) and ends by NextAction or by writing Action itself (the
// counter then runs on).
#include <cstdint>
#include <cstdlib>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "fighters/dorvan/movement_parts.h"
#include "fighters/kit/kit.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/float_convert.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace {

using kit::Groups;
using kit::N;

// Life below this makes the idle use kLowLifeCells in place of every other cell choice.
constexpr int32_t kLowLife = 50000;
// Written to StepX on each walking frame; the sign is flipped when he faces the wrong way.
constexpr int32_t kWalkForwardStep = 195;
// Negative, so a back walk steps away; it too is negated when he faces the wrong way.
constexpr int32_t kWalkBackStep = -160;
constexpr int32_t kTakeOffCell = 117;
constexpr int32_t kTakeOffFrames = 3;  // frames 0..2 may still change the jump's direction
// Frames of input history searched for a down press followed by up; a match at launch makes a high
// jump.
constexpr int32_t kHighJumpWindow = 16;
// ImpulseX the airborne state writes during a high jump while back or forward is held.
constexpr int32_t kHighJumpSteer = 9;
// Sound played by both the dash (frame 2) and the back dash (frame 3).
constexpr int32_t kDashClip = 3;

using kit::CycleIndex;
using kit::FacesWrongWay;
using kit::Scaled;

// The idle's 70-frame loop: 4, 5, 6 four times over, then 7 and 8, five frames a cell.
int32_t IdleCell(int32_t f) {
    // q runs 0..13. Values 0..11 give 4 + q % 3, e.g. q 7 gives 4 + 1 = 5, so 4, 5, 6 repeat four
    // times; 12 and 13 give cells 7 and 8.
    const int32_t q = CycleIndex(f, 5, 14);
    if (q == 12) return 7;
    if (q == 13) return 8;
    return 4 + q % 3;
}

// The 36-frame loop below half life, two frames a step.
constexpr int32_t kLowLifeCells[18] = {208, 208, 208, 208, 209, 209, 210, 211, 210,
                                       211, 210, 211, 210, 211, 209, 209, 208, 208};

// Per-jump constants: TakeOff writes Action each frame, and Launch reads the rest at frame 3.
struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // launch speed
    int32_t Airborne;  // the action frame 3 goes to
    bool HasImpulse;
    int32_t Impulse;  // ImpulseX at the launch
};
// The upward jump has no impulse, so Launch leaves ImpulseX as it was; the two side jumps write
// +304 and -288.
constexpr TJumpValues kJumpUp{actJumpUp, 840, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 800, actAirForward, true, 304};
constexpr TJumpValues kJumpBack{actJumpBack, 800, actAirBack, true, -288};

// Runs once, at frame 3 of a take-off, and moves Action to the airborne one. Worked case, forward
// jump with VelocityX 400: VelocityX becomes 320, speed 800 - 80 = 720; with a high jump it is 960
// - 80 = 880.
void Launch(int32_t slot, TFighterRecord& r, const TJumpValues& j) {
    int32_t speed = j.Speed;
    r.Cell = kTakeOffCell;
    r.Action = j.Airborne;
    if (j.HasImpulse) r.ImpulseX = j.Impulse;
    PlaySoundAt(slot, fsJump, r.X);
    // The high-jump multiplier is applied before the horizontal cost is taken off, and JumpKind 2
    // is what the airborne handler checks for steering.
    if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
        speed = Scaled(speed, 1.2L);
        r.JumpKind = 2;
    }
    // The horizontal speed is cut before a quarter of it is subtracted, so a faster run-up still
    // gives a lower jump.
    r.VelocityX = Scaled(r.VelocityX, 0.8L);
    speed -= std::abs(r.VelocityX / 4);
    r.Posture = psAirLocked;
    r.VelocityY = speed;
}

// Runs on every take-off frame: posture, cancels and JumpKind are rewritten each time, and Action
// is reset to this handler's jump before frames 0..2 may re-pick it.
void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, N(Groups(4, 7)));
    // Cleared on each take-off frame, so JumpKind 2 can come only from Launch's input match.
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    // Only on the first frame, the carried ground speed drops to three quarters.
    if (f == 0) r.VelocityX = Scaled(r.VelocityX, 0.75L);
    if (f >= 0 && f < kTakeOffFrames) {
        // Back is tested after forward, so with both held the back jump wins; with only up held
        // Action stays this handler's own jump.
        if (r.HoldForward > 0) r.Action = actJumpForward;
        if (r.HoldBack > 0) r.Action = actJumpBack;
        // Nothing held at all turns any take-off into the upward jump.
        if (r.HoldBack == 0 && r.HoldForward == 0 && r.HoldUp == 0) r.Action = actJumpUp;
        r.Cell = kTakeOffCell;
    }
    if (f == 0) r.TurnRequest = 1;
    // Launch uses this handler's values, so the jump kind is fixed by whichever take-off is
    // running at frame 3.
    if (f == kTakeOffFrames) Launch(slot, r, j);
    r.AttackOff = 1;
    // Advanced after the launch, so the counter keeps running into the airborne action.
    kit::AdvanceFrame(r);
}

}  // namespace

// The cell is chosen in layers: IdleCell first, then frames 0..20 show f / 7 (cells 0, 1, 2; frame
// 15 shows 2), and low life replaces both.
void DorvanStand(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Posture = psStand;
    const int32_t f = r.ActionFrame;
    r.Cell = IdleCell(f);
    if (f >= 0 && f < 21) r.Cell = f / 7;
    // Two frames a step over 18 entries, so the low-life loop repeats every 36 frames.
    if (r.Life < kLowLife) r.Cell = kLowLifeCells[CycleIndex(f, 2, 18)];
    r.AttackOff = 1;
    OpenOnNone(slot, kit::kAllGroups);
    kit::AdvanceFrame(r);
}

// Never advances its counter, so the cell stays 71 for as long as he crouches.
void DorvanCrouch(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    r.Cell = 71;
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    // Written after the turn request, so a released down wins over a wrong facing.
    if (r.HoldDown == 0) r.NextAction = actStandUp;
    r.AttackOff = 1;
    OpenOnNone(slot, kit::kAllGroups);
}

// A released forward sets actStand, but this frame still writes the cell and the step. A wrong
// facing then flips the step and writes actWalkBack, which overrides the stand.
void DorvanWalkForward(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.TurnRequest = 1;
    kit::WriteCancels(slot, N(kit::kAllGroups));
    if (r.HoldForward == 0) r.Action = actStand;
    // Six frames a cell over eight cells, 50 up to 57.
    r.Cell = 50 + CycleIndex(r.ActionFrame, 6, 8);
    r.StepX = kWalkForwardStep;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkForwardStep;
        r.Action = actWalkBack;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void DorvanWalkBack(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, N(kit::kAllGroups));
    r.TurnRequest = 1;
    r.Posture = psStand;
    // Seven frames a cell, counting down from 57 to 50, so the back walk plays the cells in
    // reverse order.
    r.Cell = 57 - CycleIndex(r.ActionFrame, 7, 8);
    r.StepX = kWalkBackStep;
    if (r.HoldBack == 0) r.Action = actStand;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkBackStep;
        r.Action = actWalkForward;
    }
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
}

void DorvanJumpUp(int32_t slot) {
    if (IsDorvanSlot(slot)) TakeOff(slot, kJumpUp);
}

void DorvanJumpForward(int32_t slot) {
    if (IsDorvanSlot(slot)) TakeOff(slot, kJumpForward);
}

void DorvanJumpBack(int32_t slot) {
    if (IsDorvanSlot(slot)) TakeOff(slot, kJumpBack);
}

// LandingAction is rewritten each frame, so a landing from any of its actions leads to actLand.
void DorvanAirborne(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, N(Groups(1, 7)));
    r.AttackOff = 1;
    r.LandingAction = actLand;
    if (r.JumpKind == 2) {
        // A high jump steers; forward wins when both are held.
        if (r.HoldBack > 0) r.ImpulseX = -kHighJumpSteer;
        if (r.HoldForward > 0) r.ImpulseX = kHighJumpSteer;
    }
    kit::AdvanceFrame(r);
}

// Serves two actions; only frame 1's upward speed depends on which one runs (490 for
// actLandRecover, 330 for the other).
void DorvanRecovery(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    kit::WriteCancels(slot, kit::kClosed);
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        // Called only on the first frame, with 6 as its argument.
        kit::StartLandingRecovery(slot, 6);
    }
    if (f == 1) {
        r.Posture = psAirLocked;
        // Psairlocked with a fixed backward impulse of -190 starts the roll on frame 1.
        r.VelocityY = r.Action == actLandRecover ? 490 : 330;
        r.ImpulseX = -190;
    }
    r.HurtOff = 1;
    r.AttackOff = 1;
    // The counter advances before the check, so frames 0..13 run and the run of frame 13 moves him
    // to actAirBack with the counter reset to 0.
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 14) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

namespace {

// The dash's cells by frame, 0..12.
constexpr int32_t kDashCells[13] = {113, 113, 153, 153, 154, 154, 153, 153, 154, 154, 113, 113, 113};

// Past frame 12 no cell is written. Frames 0..2 take the hurt box off, frame 2 gives the 1200
// step, and frame 3 halves VelocityX and turns pushing off.
void DashFrame(int32_t slot, TFighterRecord& r, int32_t f) {
    if (f >= 0 && f <= 12) r.Cell = kDashCells[f];
    switch (f) {
        case 0:
            r.TurnRequest = 1;
            ClearInputHistories(slot);
            r.HurtOff = 1;
            break;
        case 1:
            r.HurtOff = 1;
            r.ImpulseX = 0;
            break;
        case 2:
            r.StepX = 1200;
            PlaySoundAt(slot, kDashClip, r.X);
            r.HurtOff = 1;
            break;
        case 3:
            r.ImpulseX = 440;
            r.VelocityX /= 2;
            r.PushOff = 1;
            break;
        default:
            // The last three dash frames, 10..12, turn him again before he stands.
            if (f >= 10 && f <= 12) r.TurnRequest = 1;
            break;
    }
}

}  // namespace

// The dash ends when frame 12's run advances the counter to 13.
void DorvanDash(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    r.Posture = psStand;
    r.AttackLevel = 1;
    // From frame 7 the no-contact cancels widen from groups 4..7 to 3..7.
    kit::WriteCancels(slot, N(f >= 7 ? Groups(3, 7) : Groups(4, 7)));
    // Written before DashFrame; the range ends past the dash's last frame, so in practice frames
    // 5..12 step 80.
    if (f >= 5 && f <= 44) r.StepX = 80;
    DashFrame(slot, r, f);
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    // Checked after the advance, so the jump-out is live from the run of frame 2 on; with up and a
    // direction held, the upward Go runs first and the directional one after it.
    if (r.ActionFrame > 2) {
        // Jumping out of the dash, the take-off from its first frame.
        if (r.HoldUp > 0) kit::Go(slot, actJumpUp);
        if (r.HoldUp > 0 && r.HoldForward > 0) kit::Go(slot, actJumpForward);
        if (r.HoldUp > 0 && r.HoldBack > 0) kit::Go(slot, actJumpBack);
    }
    if (r.ActionFrame >= 13) kit::Go(slot, actStand);
}

// Normally ended by a landing through LandingAction; the frame-250 limit sends him to actLand if
// no landing has.
void DorvanBackDash(int32_t slot) {
    if (!IsDorvanSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    kit::WriteCancels(slot, N(Groups(4, 7)));
    r.AttackLevel = 1;
    r.LandingAction = actLand;
    if (f == 0) r.TurnRequest = 1;
    // Alternates 155 and 156 every two frames; frames 0..3 then overwrite the cell.
    r.Cell = 155 + CycleIndex(f, 2, 2);
    // The three ground frames narrow the cancels from 4..7 to 5..7 by writing a second time.
    if (f >= 0 && f <= 2) {
        r.Cell = 113;
        r.HurtOff = 1;
        kit::WriteCancels(slot, N(Groups(5, 7)));
    }
    // The launch frame: upward speed 320, a -400 step and a locked air posture.
    if (f == 3) {
        r.Cell = 155;
        r.HurtOff = 1;
        r.ImpulseX = 0;
        PlaySoundAt(slot, kDashClip, r.X);
        r.ImpulseX = -480;
        r.StepX = -400;
        r.VelocityY = 320;
        r.Posture = psAirLocked;
    }
    // With frames 0..3, the hurt box is off on every frame from 0 to 25.
    if (f >= 4 && f <= 25) r.HurtOff = 1;
    r.AttackOff = 1;
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 250) kit::Go(slot, actLand);
}
