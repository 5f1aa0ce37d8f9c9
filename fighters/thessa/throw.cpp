// Thessa's throw: a grab that takes a standing or crouching opponent, a leap carrying it, and a slam
// when she lands. Hooks copy the opponent's own pictures for being carried and place it round her.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/thessa/supers.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;

namespace {

// ---- 1309: the grab ---------------------------------------------------------------------------------

// Written once: throw protection may blank the codes for the rest of the window, and they stay blank.
constexpr Attack kGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
constexpr Cancels kGrabStart = N(Groups(cgJumpDash, cgMaxSuper));

constexpr ActionRow kThrowRows[] = {
    {.At = Frame(0), .Cell = 20, .Off = true, .Cancel = kGrabStart},
    {.At = Frames(1, 2), .Cell = 20, .Cancel = kGrabStart},
    {.At = Frame(3),
     .Cell = 21,
     .On = kGrab,
     .Extras = {{F::ActionOnHit, thsThrowCarry}, {F::ActionOnGuard, thsThrowCarry}}},
    {.At = Frames(4, 7),
     .Cell = 21,
     .Extras = {{F::ActionOnHit, thsThrowCarry}, {F::ActionOnGuard, thsThrowCarry}}},
    {.At = Frames(8, 11), .Cell = 20, .Off = true},
    {.At = Frames(12, 14), .Cell = 19},
};

// ---- 1310: the carried leap -------------------------------------------------------------------------

void Hold(TFighterRecord& r, int32_t x, int32_t y) {
    r.HoldOffsetX = x;
    r.HoldOffsetY = y;
}
// The carried opponent shows its own common cell n.
void ShowHeld(int32_t slot, int32_t n) {
    FighterRecords[slot].HeldCell = FighterRecords[OpponentSlot(slot)].CommonCells.At(n);
}

void CarryHold(int32_t slot) { Hold(FighterRecords[slot], 1100, -4000); }

void CarryLow(int32_t slot) {
    ShowHeld(slot, 34);
    Hold(FighterRecords[slot], 1000, -1600);
}
// Back held as the carry starts turns her round: the leap and the slam go the other way.
void CarryStart(int32_t slot) {
    CarryLow(slot);
    TFighterRecord& r = FighterRecords[slot];
    if (r.HoldBack > 0) r.TurnRequest = 2;
}
void CarryLeap(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = 240 * r.Direction;
    ShowHeld(slot, 46);
    Hold(r, 900, -3200);
}
void CarryOverhead(int32_t slot) { ShowHeld(slot, 45); }
void CarryTurn(int32_t slot) {
    ShowHeld(slot, 44);
    Hold(FighterRecords[slot], 1300, -2400);
}
void CarryDown(int32_t slot) { Hold(FighterRecords[slot], 1600, 400); }

constexpr ActionRow kThrowCarryRows[] = {
    {.At = Frame(0), .Cell = 97, .Motion = {{F::Posture, psStand}}, .Call = KIT_HOOK(CarryStart)},
    {.At = Frames(1, 5), .Cell = 97, .Motion = {{F::Posture, psStand}}, .Call = KIT_HOOK(CarryLow)},
    {.At = Frame(6),
     .Cell = 97,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}},
     .Call = KIT_HOOK(CarryLeap)},
    {.At = Frames(7, 9), .Cell = 97},
    {.At = Frames(10, 19),
     .Cell = 216,
     .Off = true,
     .Cancel = N(Group(cgEx)),
     .Call = KIT_HOOK(CarryOverhead)},
    {.At = Frame(20), .Cell = 217, .Motion = {{F::Posture, psAir}}, .Call = KIT_HOOK(CarryTurn)},
    {.At = Frames(21, 23), .Cell = 217},
    {.At = Frames(24, 27), .Cell = 218},
    {.At = Frames(28, 31), .Cell = 218, .Call = KIT_HOOK(CarryDown)},
    {.At = Frames(32, 99), .Cell = 219, .Call = KIT_HOOK(CarryDown)},
};

// ---- 1311: the slam ---------------------------------------------------------------------------------

void SlamHold(int32_t slot) { Hold(FighterRecords[slot], 3400, -2400); }

constexpr ActionRow kThrowSlamRows[] = {
    {.At = Frame(0),
     .Cell = 219,
     .On = Attack{acAir, {hrSlam, hrSlam, hrSlam, hrSlam, hrSlam, hrSlam}, 9000, 80},
     .Extras =
         {{F::AutoHit, 1}, {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}}},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kThessaThrow{.Name = "throw",
                                 .Action = thsThrow,
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .ReportFrameData = true,
                                 .Startup = 4,
                                 .Total = 15,
                                 .Base = G(Groups(cgJumpDash, cgMaxSuper)),
                                 .Rows = kThrowRows,
                                 .End = GoesTo(15, actStand)};

// AttackOff is first written on frame 10: until then it stays as the grab's contact left it.
constexpr ActionDef kThessaThrowCarry{.Name = "throw, carried leap",
                                      .Action = thsThrowCarry,
                                      .Posture = psAir,
                                      .AttackLevel = 1,
                                      .LandingAction = thsThrowSlam,
                                      .ReportFrameData = true,
                                      .Every = {{F::PushOff, 1}, {F::GrabOpponent, 1}},
                                      .Fixed = KIT_HOOK(CarryHold),
                                      .Rows = kThrowCarryRows,
                                      .End = LandingFallback(100, actAirForward)};

constexpr ActionDef kThessaThrowSlam{.Name = "throw, slam",
                                     .Posture = psStand,
                                     .AttackLevel = 1,
                                     .LandingAction = actLandLong,
                                     .ReportFrameData = true,
                                     .Startup = 1,
                                     .Total = 1,
                                     .Every = {{F::PushOff, 1}, {F::ComboCost, 22}},
                                     .Fixed = KIT_HOOK(SlamHold),
                                     .Rows = kThrowSlamRows,
                                     .End = GoesTo(1, actLandLong)};
