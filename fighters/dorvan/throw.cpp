// Dorvan's throw: a grab that takes a standing or crouching opponent, then a blow that hurls the held
// opponent away without any box test.
#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/normals.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace dorvan_normals;

namespace {

// ---- 1309: the grab ---------------------------------------------------------------------------------

// Nothing against an airborne opponent. The codes are written again every frame; once the grab has
// missed (or met throw protection) its attack stays off for the rest of the window all the same.
constexpr Attack kGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
void GrabData(int32_t slot) { WriteAttack(slot, kGrab); }

// A throw code cannot be guarded, so only a hit leads on.
constexpr ActionRow kThrowRows[] = {
    {.At = Frame(0), .Cell = 157, .On = kGrab, .Extras = {{F::ActionOnHit, dvnThrowDone}}},
    {.At = Frames(1, 7), .Cell = 157, .Extras = {{F::ActionOnHit, dvnThrowDone}}},
    {.At = Frames(8, 15), .Cell = 158, .Extras = {{F::ActionOnHit, dvnThrowDone}}},
    {.At = Frames(16, 23), .Cell = 159, .Off = true, .Cancel = N4},
};

// ---- 1310: the blow ---------------------------------------------------------------------------------

// The held opponent faces the way he does, behind and above his fist.
void HoldFacingHisWay(int32_t slot) { FighterRecords[slot].HoldSameFacing = 1; }

constexpr Cancels kThrowRecovery = N(Groups(5, 7));
constexpr ActionRow kThrowDoneRows[] = {
    {.At = Frame(0),
     .Cell = 37,
     .On = Attack{acAir, {hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway}, 8000, 80},
     .Extras =
         {{F::AutoHit, 1}, {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}}},
    {.At = Frame(1), .Cell = 37},
    {.At = Frames(2, 3), .Cell = 38},
    {.At = Frames(4, 5), .Cell = 39, .Cancel = kThrowRecovery},
    {.At = Frames(6, 7), .Cell = 40, .Cancel = kThrowRecovery},
    {.At = Frames(8, 9), .Cell = 41, .Cancel = kThrowRecovery},
};

}  // namespace

const ActionDef kDorvanThrow{.Name = "throw",
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Fixed = KIT_HOOK(GrabData),
                             .Base = C0,
                             .Rows = kThrowRows,
                             .End = GoesTo(24, actStand)};

const ActionDef kDorvanThrowDone{
    .Name = "throw, blow",
    .Posture = psStand,
    .AttackLevel = 0,
    .LandingAction = actLandLong,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, -3200}, {F::HoldOffsetY, -2400}, {F::ComboCost, 17}},
    .Fixed = KIT_HOOK(HoldFacingHisWay),
    .Base = C0,
    .Rows = kThrowDoneRows,
    .End = NextAt(10, actLand)};
