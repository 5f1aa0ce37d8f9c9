// Wyx's throw: a grab that takes a standing or crouching opponent, a backward jump carrying it in front
// of her and above, and a slam on landing that puts it behind her and turns her round.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/wyx/attacks.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;

namespace {

// ---- 1309: the grab ---------------------------------------------------------------------------------

constexpr Cancels kGrabStart = N(Groups(4, 7));
constexpr ActionRow kThrowRows[] = {
    {.At = Frame(0), .Cell = 200, .Off = true, .Cancel = kGrabStart},
    {.At = Frames(1, 2), .Cell = 200, .Cancel = kGrabStart},
    {.At = Frame(3),
     .Cell = 201,
     .On = Attack{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50},
     .Extras = {{F::ActionOnHit, wyxThrowCarry}, {F::ActionOnGuard, wyxThrowCarry}}},
    {.At = Frames(4, 7),
     .Cell = 201,
     .Extras = {{F::ActionOnHit, wyxThrowCarry}, {F::ActionOnGuard, wyxThrowCarry}}},
    {.At = Frames(8, 11), .Cell = 202, .Off = true},
    {.At = Frames(12, 14), .Cell = 203},
};

// ---- 1310 and 1311: the carry and the slam ----------------------------------------------------------

// The held opponent faces the way she faces.
void HoldFacingHer(int32_t slot) { FighterRecords[slot].HoldSameFacing = 1; }

void LeapBack(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = -160 * r.Direction;
}

constexpr ActionRow kThrowCarryRows[] = {
    {.At = Frame(0),
     .Cell = 204,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 420}},
     .HeldEntry = 46,
     .Call = KIT_HOOK(LeapBack)},
    {.At = FramesFrom(1), .Cell = 204, .Off = true, .HeldEntry = 45},
};

// Hit without a box test on the landing frame, the opponent already put behind her.
constexpr ActionRow kThrowSlamRows[] = {
    {.At = Frame(0),
     .Cell = 205,
     .On = Attack{acAir,
                  {hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown},
                  18000,
                  20},
     .Extras =
         {{F::AutoHit, 1}, {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}}},
    {.At = Frame(1), .Cell = 0, .Extras = {{F::TurnRequest, 2}}},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kWyxThrow{.Name = "throw",
                          .Action = wyxThrow,
                          .Posture = psStand,
                          .AttackLevel = 1,
                          .Base = G(Groups(3, 7)),
                          .Rows = kThrowRows,
                          .End = GoesTo(15, actStand)};
// Nothing writes AttackOff on frame 0: it stays as the grab's contact left it.
const ActionDef kWyxThrowCarry{
    .Name = "throw, carrying jump",
    .Action = wyxThrowCarry,
    .Posture = psAir,
    .AttackLevel = 1,
    .LandingAction = wyxThrowSlam,
    .Every = {{F::PushOff, 1}, {F::GrabOpponent, 1}, {F::HoldOffsetX, 2400}, {F::HoldOffsetY, -3200}},
    .Fixed = KIT_HOOK(HoldFacingHer),
    .Rows = kThrowCarryRows,
    .End = GoesTo(100, actAirForward)};
const ActionDef kWyxThrowSlam{
    .Name = "throw, slam",
    .Posture = psStand,
    .AttackLevel = 1,
    .LandingAction = actLandLong,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, -3200}, {F::HoldOffsetY, -2400}, {F::ComboCost, 13}},
    .Fixed = KIT_HOOK(HoldFacingHer),
    .Rows = kThrowSlamRows,
    .End = GoesTo(2, actLandLong)};
