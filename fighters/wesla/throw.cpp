// Wesla's throw: a grab live on its first frame only that takes a standing or crouching opponent, a hold
// that keeps the opponent 12 pixels ahead of and 10 above her for 26 frames, and a finish that lets go and
// blows the opponent against the wall without a box test and through any guard.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;

namespace {

// ---- 1309 and 1312: the grab ------------------------------------------------------------------------

// Nothing against an airborne opponent.
constexpr Attack kGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
constexpr FieldSet kToHold[] = {{F::ActionOnHit, wsThrowHold}, {F::ActionOnGuard, wsThrowHold}};

constexpr ActionRow kGrabRows[] = {
    {.At = Frame(0),
     .Cell = 52,
     .On = kGrab,
     .Extras = {kToHold[0], kToHold[1]},
     .Motion = {{F::StepX, 200}}},
    {.At = Frame(1), .Cell = 52, .Off = true, .Extras = {kToHold[0], kToHold[1]}},
    {.At = Frames(2, 7), .Cell = 52, .Off = true},
    {.At = Frames(8, 12), .Cell = 53, .Off = true},
    {.At = Frames(13, 15), .Cell = 54},
};

// ---- 1310: the hold -----------------------------------------------------------------------------------

// The opponent shows its own first cell of the medium low standing hit.
constexpr int32_t kHeldHurt = 9;
constexpr FieldSet kHolding[] = {{F::GrabOpponent, 1}};
// On every frame but with no reaction code, so it never connects; damage and strength as the grab left them.
constexpr Attack kHoldNothing = Same(acHigh, hrNone, kGrab.Damage, kGrab.HitStrength);
constexpr ActionRow HoldRow(Band at, int32_t cell) {
    return ActionRow{.At = at,
                     .Cell = cell,
                     .On = kHoldNothing,
                     .OnEveryFrame = true,
                     .Extras = {kHolding[0]},
                     .HeldEntry = kHeldHurt};
}
constexpr ActionRow kHoldRows[] = {
    HoldRow(Frames(0, 3), 55),
    HoldRow(Frames(4, 7), 56),
    HoldRow(Frames(8, 23), 57),
    HoldRow(Frames(24, 25), 58),
};

// ---- 1311: the finish ---------------------------------------------------------------------------------

// Let go (no grab here) and blown to the wall: no box test, no guard, a 4-frame stop. Contact switches it
// off.
constexpr ActionRow kFinishRows[] = {
    {.At = Frame(0),
     .Cell = 59,
     .On = Same(acHigh, hrBlowAwayStick, 7200, 100),
     .Extras = {{F::AutoHit, 1},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1},
                HitStop(4)},
     .Motion = {{F::StepX, 800}, {F::ImpulseX, 100}}},
    {.At = Frames(1, 7), .Cell = 59},
    {.At = Frames(8, 15), .Cell = 60},
    {.At = Frames(16, 23), .Cell = 61},
    // Specials, gauge moves and supers may follow.
    {.At = Frames(24, 31), .Cell = 62, .Cancel = N(Groups(4, 7))},
};

}  // namespace

const ActionDef kWeslaGrab{.Name = "grab",
                           .Posture = psStand,
                           .AttackLevel = 1,
                           .Base = G(Groups(3, 7)),
                           .Rows = kGrabRows,
                           .End = GoesTo(16, actStand)};

const ActionDef kWeslaThrowHold{.Name = "throw hold",
                                .AttackLevel = 2,
                                .Every = {{F::PushOff, 1}, {F::HoldOffsetX, 1200}, {F::HoldOffsetY, -1000}},
                                .Rows = kHoldRows,
                                .End = NextAt(26, wsThrowFinish)};

const ActionDef kWeslaThrowFinish{.Name = "throw finish",
                                  .Action = wsThrowFinish,
                                  .AttackLevel = 1,
                                  .LandingAction = actLand,
                                  .Every = {{F::PushOff, 1},
                                            {F::HoldOffsetX, 2000},
                                            {F::HoldOffsetY, 800},
                                            {F::HeldPosture, psStand},
                                            {F::NoPushback, 1},
                                            {F::ComboCost, 20}},
                                  .Rows = kFinishRows,
                                  .End = GoesTo(32, actStand)};
