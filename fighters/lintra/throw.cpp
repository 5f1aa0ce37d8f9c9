// Lintra's throw: a grab live on one frame that takes a standing or crouching opponent, a hold that swings
// the opponent round a point in front of and above her for 87 frames and then launches it without a box
// test, and a second finish nothing enters.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/lintra/attacks.h"
#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"

using namespace kit;

namespace {

// The opponent's own pictures while held: its first cell of the medium standing hit, then of the knockdown.
constexpr int32_t kHeldHurt = 5;
constexpr int32_t kHeldKnockdown = 18;

// ---- 1309 and 1312: the grab ------------------------------------------------------------------------

// Nothing against an airborne opponent.
constexpr Attack kGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
constexpr FieldSet kToHold[] = {{F::ActionOnHit, lnGrabHold}, {F::ActionOnGuard, lnGrabHold}};

constexpr ActionRow kGrabRows[] = {
    {.At = Frames(0, 2), .Cell = 261, .Off = true, .Cancel = N(Groups(5, 7))},
    {.At = Frame(3),
     .Cell = 262,
     .On = kGrab,
     .Extras = {kToHold[0], kToHold[1]},
     .Motion = {{F::StepX, 400}}},
    {.At = Frames(4, 7), .Cell = 262, .Off = true, .Extras = {kToHold[0], kToHold[1]}},
    {.At = Frames(8, 12), .Cell = 263, .Off = true},
    {.At = Frames(13, 17), .Cell = 261},
};

// ---- 1310: the swinging hold and the launch ---------------------------------------------------------

// An angle from a product of the counter: its low 16 bits, as the sine table takes it.
int16_t SwingAngle(int32_t frame, uint32_t step) {
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(frame) * step));
}

// Round a point 8 pixels ahead and 20 above her: up to 30.72 pixels across and 20.48 up and down.
void SwingHeld(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.HoldOffsetX = 3 * FixedSin(SwingAngle(r.ActionFrame, 44)) + 800;
    r.HoldOffsetY = 2 * FixedCos(SwingAngle(r.ActionFrame, 32)) - 2000;
}

constexpr int32_t kSwingCells[] = {257, 258, 259, 260};
constexpr FieldSet kHeldHigh[] = {{F::HoldOffsetX, 3200}, {F::HoldOffsetY, -2800}, {F::GrabOpponent, 1}};
constexpr FieldSet kUnguardable[] = {
    {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}};

constexpr ActionRow kHoldRows[] = {
    {.At = Frames(0, 81), .CellLoop = kSwingCells, .Extras = {{F::GrabOpponent, 1}}, .HeldEntry = kHeldHurt},
    {.At = Frames(82, 83),
     .Cell = 28,
     .Extras = {kHeldHigh[0], kHeldHigh[1], kHeldHigh[2]},
     .HeldEntry = kHeldHurt},
    {.At = Frames(84, 85),
     .Cell = 29,
     .Extras = {kHeldHigh[0], kHeldHigh[1], kHeldHigh[2]},
     .HeldEntry = kHeldHurt},
    {.At = Frame(86),
     .Cell = 31,
     .Extras = {kHeldHigh[0], kHeldHigh[1], kHeldHigh[2]},
     .HeldEntry = kHeldHurt},
    // Let go and launched: no box test, and no guard stops it. Contact switches it off.
    {.At = Frame(87),
     .Cell = 32,
     .On = Same(acMid, hrLaunch, 6000, 70),
     .Extras =
         {kHeldHigh[0], kHeldHigh[1], {F::AutoHit, 1}, kUnguardable[0], kUnguardable[1], kUnguardable[2]},
     .HeldEntry = kHeldKnockdown},
    {.At = Frames(88, 89), .Cell = 33},
    {.At = Frames(90, 91), .Cell = 34},
    {.At = Frames(92, 93), .Cell = 35},
    {.At = Frames(94, 95), .Cell = 36},
};

// ---- 1311: the second finish ------------------------------------------------------------------------

constexpr ActionRow kFinishRows[] = {
    {.At = Frame(0), .Cell = 102, .Extras = {{F::GrabOpponent, 1}}, .HeldEntry = kHeldHurt},
    {.At = Frame(1),
     .Cell = 271,
     .On = Same(acHigh, 30, 2000, 100),
     .Extras = {{F::AutoHit, 1}, kUnguardable[0], kUnguardable[1], kUnguardable[2], HitStop(4)},
     .Motion = {{F::ImpulseX, 100}}},
    {.At = Frames(2, 4), .Cell = 276},
    {.At = Frames(5, 9), .Cell = 277},
    {.At = Frames(10, 14), .Cell = 278},
    {.At = Frames(15, 16), .Cell = 0, .Extras = {{F::TurnRequest, 1}}},
};

}  // namespace

const ActionDef kLintraGrab{.Name = "grab",
                            .Posture = psStand,
                            .AttackLevel = 1,
                            .Base = G(Groups(3, 7)),
                            .Rows = kGrabRows,
                            .End = GoesTo(18, actStand)};

const ActionDef kLintraGrabHold{.Name = "grab, swinging hold",
                                .AttackLevel = 2,
                                .Every = {{F::ComboCost, 22}, {F::PushOff, 1}},
                                .Fixed = KIT_HOOK(SwingHeld),
                                .Rows = kHoldRows,
                                .End = GoesTo(96, actStand)};

const ActionDef kLintraThrowFinish{
    .Name = "throw finish",
    .Action = lnThrowSecond,
    .Posture = psStand,
    .AttackLevel = 1,
    .LandingAction = actLand,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, -2000}, {F::HoldOffsetY, 800}, {F::HeldPosture, psStand}},
    .Rows = kFinishRows,
    .End = GoesTo(17, actStand)};
