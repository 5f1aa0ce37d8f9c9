// Thessa's stances and movement as code: stand, crouch, turns, walks, jump take-offs, the airborne
// state, the dashes, the recovery and the grounded dash attack. Each writes its posture, cancels, cell
// and extras, keeps the attack off, then advances its counter and ends by NextAction ("next") or by
// writing Action itself ("goes to", the counter runs on).
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "fighters/kit/motion.h"
#include "fighters/kit/recovery.h"
#include "fighters/thessa/movement_parts.h"
#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/float_convert.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

namespace {

// Nine cells for the idle loop; CycleIndex picks one from ActionFrame, each held for
// kStandCellFrames frames, so a pass through all nine takes 108 frames.
constexpr int32_t kStandCells[] = {4, 6, 5, 6, 292, 293, 294, 295, 296};
constexpr int32_t kStandCellFrames = 12;
constexpr int32_t kWalkForwardCells[] = {62, 63, 64, 65};
constexpr int32_t kWalkBackCells[] = {66, 67, 68, 69};
constexpr int32_t kWalkCellFrames = 8;
// StepX written on each walking frame; the walk handlers negate it when the fighter faces the
// wrong way, so 240 becomes -240 and -192 becomes 192.
constexpr int32_t kWalkForwardStep = 240;
constexpr int32_t kWalkBackStep = -192;

constexpr int32_t kTakeOffCell = 97;
constexpr int32_t kTakeOffFrames = 3;  // frames 0..2 may still change the jump's direction
// How far back MatchInputHistory looks for a down press followed by up when frame 3 of the
// take-off decides on a high jump.
constexpr int32_t kHighJumpWindow = 16;

// Each list names the groups opened on the none row only: the stances open all eight, the air row
// all but group 0, the early back dash drops group 4, and the dash attack opens just 6 and 7.
constexpr TCancelBytes kStanceCancels = NoneOpen({0, 1, 2, 3, 4, 5, 6, 7});
constexpr TCancelBytes kTakeOffCancels = NoneOpen({4, 5, 6, 7});
constexpr TCancelBytes kAirCancels = NoneOpen({1, 2, 3, 4, 5, 6, 7});
constexpr TCancelBytes kBackDashCancels = NoneOpen({4, 5, 6, 7});
constexpr TCancelBytes kBackDashEarlyCancels = NoneOpen({5, 6, 7});
constexpr TCancelBytes kDashCancels = NoneOpen({4, 5, 6, 7});
constexpr TCancelBytes kDashAttackCancels = NoneOpen({6, 7});

using kit::AdvanceFrame;
using kit::CycleIndex;
using kit::FacesWrongWay;
using kit::Scaled;
using kit::WrapAdd;

// Cancel rows written straight into CancelOnNone (guard and hit rows untouched).
void OpenAllOnNone(TFighterRecord& r) { kit::OpenOnNone(r, kit::kAllGroups); }

// Per-direction data for TakeOff: Action is rewritten on every take-off frame, while Speed,
// Airborne and the impulse are used on frame 3 alone.
struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // vertical speed v
    int32_t Airborne;  // the action frame 3 goes to
    bool HasImpulse;
    int32_t Impulse;  // ImpulseX at frame 3
};
// Straight up climbs faster (840) with no push; forward and back trade 40 of speed for an ImpulseX
// of 304 or -288.
constexpr TJumpValues kJumpUp{actJumpUp, 840, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 800, actAirForward, true, 304};
constexpr TJumpValues kJumpBack{actJumpBack, 800, actAirBack, true, -288};

// Runs one take-off frame: frames 0 to 3 show kTakeOffCell, frames 0 to 2 may still swap the
// direction from the held stick, and frame 3 hands over to the airborne action with the launch
// speeds set.
void TakeOff(int32_t slot, const TJumpValues& j) {
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psStand;
    SetCancels(slot, kTakeOffCancels);
    // Cleared on every take-off frame so a short hop (1) or high jump (2) from the last jump never
    // carries over; frame 3 may set 2 and the airborne handler may set 1.
    r.JumpKind = 0;
    r.Action = j.Action;
    const int32_t f = r.ActionFrame;
    // Only frame 0 cuts the ground speed: a VelocityX of 400 becomes 300, truncated.
    if (f == 0) r.VelocityX = static_cast<int32_t>(TruncFloat(static_cast<long double>(r.VelocityX) * 0.75f));
    if (f >= 0 && f < kTakeOffFrames) {
        // Later writes win: with back and forward both held the jump goes back, with nothing held
        // at all it becomes straight up, and up alone keeps j.Action.
        if (r.HoldForward > 0) r.Action = actJumpForward;
        if (r.HoldBack > 0) r.Action = actJumpBack;
        if (r.HoldBack == 0 && r.HoldForward == 0 && r.HoldUp == 0) r.Action = actJumpUp;
    }
    if (f >= 0 && f <= kTakeOffFrames) r.Cell = kTakeOffCell;
    if (f == 0) r.TurnRequest = 1;
    if (f == kTakeOffFrames) {
        int32_t v = j.Speed;
        r.Action = j.Airborne;
        if (j.HasImpulse) r.ImpulseX = j.Impulse;
        PlaySoundAt(slot, fsJump, r.X);
        // A down press followed by up within 16 frames makes a high jump: the speed is scaled by
        // 1.2 and JumpKind becomes 2.
        if (MatchInputHistory(slot, kHighJumpWindow, {inpDownPress, inpUp})) {
            v = Scaled(v, 1.2L);
            r.JumpKind = 2;
        }
        r.VelocityX = Scaled(r.VelocityX, 0.8L);
        r.Posture = psAirLocked;
        // Horizontal speed eats into the climb: with v of 800 and VelocityX of 400 the result is
        // 800 - 100 = 700. The division truncates before abs, so a VelocityX of -3 costs nothing.
        r.VelocityY = v - std::abs(r.VelocityX / 4);
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

// Idle stance: every group open on the none row, a turn queued through NextAction when facing the
// wrong way, and the counter kept running to drive the cell loop.
void ThessaStand(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psStand;
    OpenAllOnNone(r);
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Cell = kStandCells[CycleIndex(r.ActionFrame, kStandCellFrames, 9)];
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void ThessaCrouchDown(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psCrouch;
    OpenAllOnNone(r);
    if (r.HoldDown == 0) r.NextAction = actStand;
    // Cells 90 to 94 over frames 0 to 19, four frames each: frame 13 gives 90 + 13 / 4 = 93.
    if (r.ActionFrame >= 0 && r.ActionFrame < 20) r.Cell = 90 + r.ActionFrame / 4;
    r.AttackOff = 1;
    AdvanceFrame(r);
    // Checked after the advance, so the call on frame 19 queues the crouch; it also overrides the
    // stand queued above if down is released on that very frame.
    if (r.ActionFrame >= 20) r.NextAction = actCrouch;
}

// The held crouch never advances its counter. The stand-up check comes after the turn check, so
// releasing down wins over turning.
void ThessaCrouch(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    OpenAllOnNone(r);
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    r.Posture = psCrouch;
    r.Cell = 96;
    if (r.HoldDown == 0) r.NextAction = actStandUp;
    r.AttackOff = 1;
}

// Frames 0 to 3 show 96 and 4 to 7 show 97; once the counter reaches 8 the action is switched
// straight to stand, with the counter running on.
void ThessaStandUp(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psStand;
    OpenAllOnNone(r);
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 3) r.Cell = 96;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 4 && f <= 7) r.Cell = 97;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 8) r.Action = actStand;
}

namespace {

// Shared by both turns: the turn request fires on frame 6, the move group stays shut while groups
// from cgNormal up open, and the call made on frame 12 pushes the counter past 12 and queues the
// next stance.
void Turn(int32_t slot, uint8_t posture, int32_t cell, int32_t next) {
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = posture;
    r.Cell = cell;
    if (r.ActionFrame == 6) r.TurnRequest = 1;
    r.CancelOnNone[cgMove] = 0;
    for (int32_t g = cgNormal; g < cgCount; ++g) r.CancelOnNone[g] = 1;
    r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame > 12) r.NextAction = next;
}

}  // namespace

void ThessaTurnStand(int32_t slot) {
    if (IsThessaSlot(slot)) Turn(slot, psStand, 289, actStand);
}

void ThessaTurnCrouch(int32_t slot) {
    if (IsThessaSlot(slot)) Turn(slot, psCrouch, 290, actCrouch);
}

void ThessaWalkForward(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psStand;
    r.TurnRequest = 1;
    SetCancels(slot, kStanceCancels);
    // Letting go of forward switches to stand, but the wrong-way check comes after it and takes
    // over, turning the walk backwards with the step negated.
    if (r.HoldForward == 0) r.Action = actStand;
    r.Cell = kWalkForwardCells[CycleIndex(r.ActionFrame, kWalkCellFrames, 4)];
    r.StepX = kWalkForwardStep;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkForwardStep;
        r.Action = actWalkBack;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

// Same layout as the forward walk, with the back step; facing the wrong way it becomes +192 and
// turns into the forward walk.
void ThessaWalkBack(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psStand;
    r.TurnRequest = 1;
    SetCancels(slot, kStanceCancels);
    r.Cell = kWalkBackCells[CycleIndex(r.ActionFrame, kWalkCellFrames, 4)];
    r.StepX = kWalkBackStep;
    if (r.HoldBack == 0) r.Action = actStand;
    if (FacesWrongWay(slot)) {
        r.StepX = -kWalkBackStep;
        r.Action = actWalkForward;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

void ThessaJumpUp(int32_t slot) {
    if (IsThessaSlot(slot)) TakeOff(slot, kJumpUp);
}

void ThessaJumpForward(int32_t slot) {
    if (IsThessaSlot(slot)) TakeOff(slot, kJumpForward);
}

void ThessaJumpBack(int32_t slot) {
    if (IsThessaSlot(slot)) TakeOff(slot, kJumpBack);
}

void ThessaAirborne(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psAir;
    // Cancels are chosen before the short-hop test below, so on the frame JumpKind becomes 1 the
    // air row is still open; the closed row covers the hop's frames 5 to 7.
    SetCancels(slot, r.JumpKind == 1 && r.ActionFrame < 8 ? kAllClosed : kAirCancels);
    r.AttackOff = 1;
    if (r.ActionFrame == 4 && r.HoldUp == 0) {
        // Up released by the first airborne frame: a short hop.
        r.JumpKind = 1;
        // Only the climb is cut, by the factor 0.6: a climb of 840 drops to about 504.
        r.VelocityY = Scaled(r.VelocityY, 0.6L);
    }
    r.LandingAction = actLand;
    // Steering works only while VelocityY is below zero; forward is written last, so holding both
    // sides steers forward.
    if (r.VelocityY < 0) {
        if (r.HoldBack > 0) r.ImpulseX = -12;
        if (r.HoldForward > 0) r.ImpulseX = 12;
    }
    AdvanceFrame(r);
}

// Frame 0 starts the landing recovery with 8 while still grounded, frame 1 hops back (up 320,
// ImpulseX -180), hurt stays off throughout, and at 12 the counter restarts from 0 for the
// backward air action.
void ThessaRecovery(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    SetCancels(slot, kAllClosed);
    r.LandingAction = actLand;
    if (r.ActionFrame == 0) {
        kit::StartLandingRecovery(slot, 8);
        r.Cell = 200;
        r.HurtOff = 1;
    }
    if (r.ActionFrame == 1) {
        r.Cell = 306;
        r.Posture = psAirLocked;
        r.VelocityY = 320;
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

void ThessaBackDash(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    // The general row is written first, then frames 0 to 5 replace it with the early row, which
    // lacks group 4.
    SetCancels(slot, kBackDashCancels);
    r.AttackLevel = 1;
    r.LandingAction = actLand;
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f <= 4) {
        r.Cell = 200;
        r.HurtOff = 1;
        SetCancels(slot, kBackDashEarlyCancels);
    }
    // Frame 5 leaves the ground, locked in the air and rising at 380 with a push of -440; hurt
    // stays off through frame 16.
    if (f == 5) {
        r.Cell = 306;
        r.HurtOff = 1;
        r.Posture = psAirLocked;
        r.VelocityY = 380;
        r.ImpulseX = -440;
        SetCancels(slot, kBackDashEarlyCancels);
    }
    if (f >= 6 && f <= 16) {
        r.Cell = (f >= 9 && f <= 12) ? 307 : 306;
        r.HurtOff = 1;
    }
    if (f >= 17 && f <= 59) r.Cell = 307;
    r.AttackOff = 1;
    AdvanceFrame(r);
    // After 60 frames the counter restarts from 0 for the backward air action rather than running
    // on.
    if (r.ActionFrame >= 60) {
        r.ActionFrame = 0;
        r.Action = actAirBack;
    }
}

namespace {

// Cell of the dash's last frames: 197, 197, 198 repeating.
int32_t DashTailCell(int32_t frame) { return 197 + (CycleIndex(frame, 1, 3)) / 2; }

// Cells by frame: 97 while gathering, the 2400 step with sound and ground effect on frame 3, a 560
// push on frame 4, then 196 down to 193 and back up, and the tail cells to frame 19; hurt is off
// on frames 6 to 11.
void DashCells(int32_t slot, TFighterRecord& r) {
    const int32_t f = r.ActionFrame;
    switch (f) {
        case 0:
            r.Cell = 97;
            r.TurnRequest = 1;
            r.VelocityX = 0;
            break;
        case 1:
        case 2: r.Cell = 97; break;
        case 3:
            r.Cell = 197;
            r.StepX = 2400;
            PlaySoundAt(slot, 3, r.X);
            SpawnGroundEffect(slot);
            break;
        case 4:
            r.Cell = 197;
            r.ImpulseX = 560;
            break;
        case 5: r.Cell = 196; break;
        case 6: r.Cell = 195; break;
        case 7: r.Cell = 194; break;
        case 8:
        case 9: r.Cell = 193; break;
        case 10: r.Cell = 194; break;
        case 11: r.Cell = 195; break;
        case 12: r.Cell = 196; break;
        default:
            if (f >= 13 && f <= 19) r.Cell = DashTailCell(f);
            break;
    }
    if (f >= 6 && f <= 11) r.HurtOff = 1;
}

}  // namespace

void ThessaDash(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    SetFrameData(slot, 0, 0);
    r.Posture = psStand;
    r.AttackLevel = 1;
    SetCancels(slot, kDashCancels);
    // Rewritten on every frame, so the dash stays in thsDash until a queued action or the end
    // takes over.
    r.Action = thsDash;
    if (r.ActionFrame == 0) r.TurnRequest = 1;
    r.PushOff = 1;
    const bool lp = MatchInputHistory(slot, 2, {inpLP});
    const bool lk = MatchInputHistory(slot, 2, {inpLK});
    // Each press is read with a 2-frame window and the later write wins: HK over HP over LK over
    // LP.
    if (lp) r.NextAction = thsDashLP;
    if (lk) r.NextAction = thsBackDash;
    if (MatchInputHistory(slot, 2, {inpHP})) r.NextAction = thsDashHP;
    if (MatchInputHistory(slot, 2, {inpHK})) r.NextAction = thsDashHK;
    // Both light buttons, pressed together or held together, become the grab lunge once past frame
    // 2; clearing the histories keeps those presses from being read again.
    if (((lp && lk) || (r.HoldLP > 0 && r.HoldLK > 0)) && r.ActionFrame > 2) {
        r.NextAction = thsGrabLunge;
        ClearInputHistories(slot);
    }
    // From frame 5 on the step drops to 100; DashCells still writes its 2400 on frame 3.
    if (r.ActionFrame >= 5) r.StepX = 100;
    DashCells(slot, r);
    r.AttackOff = 1;
    AdvanceFrame(r);
    // Tested after the advance, so the call from frame 2 on can jump; GoFromStart sets the counter
    // to 0 so the take-off runs from its first frame, and up-back is written last.
    if (r.ActionFrame > 2) {
        // Jumping out of the dash.
        if (r.HoldUp > 0) GoFromStart(r, actJumpUp);
        if (r.HoldUp > 0 && r.HoldForward > 0) GoFromStart(r, actJumpForward);
        if (r.HoldUp > 0 && r.HoldBack > 0) GoFromStart(r, actJumpBack);
    }
    if (r.ActionFrame >= 20) {
        r.ActionFrame = 0;
        r.Action = actStand;
    }
}

void ThessaDashAttack(int32_t slot) {
    if (!IsThessaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    // 7 and 20 follow the defs' pattern for Startup and Total: the first active frame, 6, plus
    // one, and the 20-frame length.
    SetFrameData(slot, 7, 20);
    r.Posture = psStand;
    r.AttackLevel = 1;
    SetCancels(slot, kDashAttackCancels);
    r.HitsKnockedDown = 1;
    // Push strength 2 against an opponent whose previous posture ranks below psAir, else 1.
    r.PushStrength = FighterRecords[OpponentSlot(slot)].PrevPosture < psAir ? 2 : 1;
    r.GuardDamagePercent = 250;
    static constexpr uint8_t kBytes[kAttackValueCount] = {hrHeavyLong, hrHeavyLong, hrBlowAway, hrHeavyLong,
                                                          hrHeavyLong, hrBlowAway,  acAir};
    SetAttackBytes(slot, kBytes);
    r.Damage = 100;
    r.HitStrength = 75;
    const int32_t f = r.ActionFrame;
    if (f >= 0 && f <= 2) r.Cell = 193;
    if (f >= 3 && f <= 5) r.Cell = 194;
    if (f >= 0 && f <= 6) r.PushOff = 1;
    // Frame 6 is the lunge itself: an 800 step and a 120 push from a standing start, with
    // VelocityX cleared first.
    if (f == 6) {
        r.StepX = 800;
        r.ImpulseX = 120;
        r.VelocityX = 0;
    }
    if (f >= 6 && f <= 8) r.Cell = 195;
    if (f >= 9 && f <= 11) r.Cell = 196;
    // The blow is live from frame 6 to 11, then switched off from 12 while the tail cells play.
    if (f >= 6 && f <= 11) r.AttackOff = 0;
    if (f >= 12 && f <= 19) r.Cell = DashTailCell(f);
    if (f >= 12 && f <= 18) r.AttackOff = 1;
    AdvanceFrame(r);
    if (r.ActionFrame >= 20) {
        r.ActionFrame = 0;
        r.Action = actStand;
    }
}
