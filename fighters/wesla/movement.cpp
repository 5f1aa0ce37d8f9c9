// Wesla's stances and movement as code: stand, crouch, walks, jump take-offs and the airborne state with
// air control while falling. None of them attacks: each keeps AttackOff at 1, advances its counter and
// ends by NextAction or by writing Action itself. The idles write the eight no-contact cancel bytes
// straight; the others write all 24. Her turns, getting up, recovery roll and back dash are lintra's.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

namespace {

using kit::AdvanceFrame;
using kit::CycleIndex;
using kit::FacesWrongWay;
using kit::Groups;
using kit::N;
using kit::OpenOnNone;

constexpr kit::Cancels K1 = N(Groups(1, 7));
constexpr kit::Cancels K2 = N(Groups(4, 7));
constexpr kit::Cancels K4 = N(kit::kAllGroups);

bool IsWeslaSlot(int32_t slot) { return slot == 0 || slot == 1; }

// The standing loop: 12 steps of 3 frames.
constexpr int32_t kStandCells[] = {0, 1, 2, 0, 1, 2, 0, 1, 2, 3, 4, 5};

int32_t StandUpCell(int32_t f) {
    if (f <= 5) return 67;
    if (f <= 11) return 66;
    if (f <= 17) return 65;
    if (f <= 21) return 64;
    return 63;
}

}  // namespace

void WeslaStand(int32_t slot) {
    if (!IsWeslaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    if (FacesWrongWay(slot)) r.NextAction = actTurnStand;
    r.Posture = psStand;
    r.Cell = kStandCells[CycleIndex(r.ActionFrame, 3, 12)];
    r.AttackOff = 1;
    OpenOnNone(r, kit::kAllGroups);
    AdvanceFrame(r);
}

void WeslaCrouchDown(int32_t slot) {
    if (!IsWeslaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psCrouch;
    r.AttackOff = 1;
    OpenOnNone(r, kit::kAllGroups);
    const int32_t f = r.ActionFrame;
    if (f < 64 && r.HoldDown <= 0) r.NextAction = actStand;
    // Frame 6 writes no cell and keeps 64.
    if (f >= 0 && f <= 1) r.Cell = 63;
    if (f >= 2 && f <= 5) r.Cell = 64;
    if (f >= 7 && f <= 12) r.Cell = 65;
    if (f >= 13 && f <= 19) r.Cell = 66;
    if (f >= 20 && f <= 26) r.Cell = 67;
    AdvanceFrame(r);
    if (r.ActionFrame >= 27) r.NextAction = actCrouch;
}

void WeslaCrouch(int32_t slot) {
    if (!IsWeslaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    OpenOnNone(r, kit::kAllGroups);
    if (FacesWrongWay(slot)) r.NextAction = actTurnCrouch;
    r.Posture = psCrouch;
    r.AttackOff = 1;
    r.Cell = 68;
    AdvanceFrame(r);
    // Rising wins over a turn asked for in the same frame.
    if (r.HoldDown <= 0) r.NextAction = actStandUp;
}

void WeslaStandUp(int32_t slot) {
    if (!IsWeslaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    OpenOnNone(r, kit::kAllGroups);
    r.AttackOff = 1;
    const int32_t f = r.ActionFrame;
    if (f == 0) r.TurnRequest = 1;
    if (f >= 0 && f <= 23) r.Cell = StandUpCell(f);
    AdvanceFrame(r);
    if (r.ActionFrame >= 24) r.Action = actStand;  // the counter runs on in the stand
}

namespace {

// The back walk plays the forward walk's cells backwards at half the rate.
constexpr int32_t kWalkForwardCells[] = {154, 155, 156, 157, 149, 150, 151, 152, 153};
constexpr int32_t kWalkBackCells[] = {154, 153, 152, 151, 150, 149, 157, 156, 155};

struct TWalkValues {
    const int32_t* Cells;
    int32_t CellFrames;
    int32_t Step;  // StepX; turned round when the opponent gets behind her
    kit::Pad Held;
    int32_t Reverse;  // the walk she turns into then, from its start
};
constexpr TWalkValues kWalkForward{kWalkForwardCells, 4, 300, kit::Pad::Forward, actWalkBack};
constexpr TWalkValues kWalkBack{kWalkBackCells, 8, -180, kit::Pad::Back, actWalkForward};

void Walk(int32_t slot, const TWalkValues& w) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, K4);
    r.TurnRequest = 1;
    if (!kit::Held(slot, w.Held)) r.Action = actStand;
    r.Cell = w.Cells[CycleIndex(r.ActionFrame, w.CellFrames, 9)];
    r.StepX = w.Step;
    r.AttackOff = 1;
    if (FacesWrongWay(slot)) {
        r.StepX = -w.Step;
        r.Action = w.Reverse;
        r.ActionFrame = 0;  // the advance below makes it 1
    }
    AdvanceFrame(r);
}

}  // namespace

void WeslaWalkForward(int32_t slot) {
    if (IsWeslaSlot(slot)) Walk(slot, kWalkForward);
}

void WeslaWalkBack(int32_t slot) {
    if (IsWeslaSlot(slot)) Walk(slot, kWalkBack);
}

namespace {

constexpr int32_t kTakeOffCell = 64;
constexpr int32_t kLaunchFrame = 3;  // before it the jump may still change its direction

struct TJumpValues {
    int32_t Action;
    int32_t Speed;     // VelocityY at the launch
    int32_t Airborne;  // the action the launch asks for
    bool HasImpulse;
    int32_t Impulse;  // ImpulseX at the launch
};
constexpr TJumpValues kJumpUp{actJumpUp, 920, actAirNeutral, false, 0};
constexpr TJumpValues kJumpForward{actJumpForward, 880, actAirForward, true, 380};
constexpr TJumpValues kJumpBack{actJumpBack, 880, actAirBack, true, -320};

// No high jump: a down press before the jump changes nothing.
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
    if (f == kLaunchFrame) {
        r.NextAction = j.Airborne;
        if (j.HasImpulse) r.ImpulseX = j.Impulse;
        r.Cell = kTakeOffCell;
        PlaySoundAt(slot, fsJump, r.X);
        r.Posture = psAirLocked;
        r.VelocityY = j.Speed;
    }
    r.AttackOff = 1;
    AdvanceFrame(r);
}

}  // namespace

void WeslaJumpUp(int32_t slot) {
    if (IsWeslaSlot(slot)) TakeOff(slot, kJumpUp);
}

void WeslaJumpForward(int32_t slot) {
    if (IsWeslaSlot(slot)) TakeOff(slot, kJumpForward);
}

void WeslaJumpBack(int32_t slot) {
    if (IsWeslaSlot(slot)) TakeOff(slot, kJumpBack);
}

// The engine shows the air pose of these actions from the common cells, so no cell is written here.
// Falling, back held brakes a forward jump and forward held pushes a back jump.
void WeslaAirborne(int32_t slot) {
    if (!IsWeslaSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psAir;
    kit::WriteCancels(slot, K1);
    if (r.JumpKind == 2) r.FallAccel = r.FallAccel + 1.2;
    if (r.VelocityY < 0) {
        if (r.HoldBack > 0 && r.Action == actAirForward) r.ImpulseX = -14;
        if (r.HoldForward > 0 && r.Action == actAirBack) r.ImpulseX = 14;
    }
    r.AttackOff = 1;
    r.LandingAction = actLand;
    AdvanceFrame(r);
}
