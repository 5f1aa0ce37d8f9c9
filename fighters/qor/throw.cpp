// Qor's throw: a grab that takes a standing or crouching opponent, a short hold that may turn him round,
// and the release at frame 4 straight into an unguardable trip. A strike nothing enters is kept with it.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;

namespace {

// ---- 1309: the grab -------------------------------------------------------------------------------------

// A throw code against a standing or crouching defender, nothing against an airborne one.
constexpr Attack kGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
constexpr FieldSet kToHold[] = {{F::ActionOnHit, qrThrowHold}, {F::ActionOnGuard, qrThrowHold}};
constexpr Cancels kGrabStart = N(Groups(4, 7));
constexpr ActionRow kGrabRows[] = {
    {.At = Frame(0), .Cell = 61, .Off = true, .Cancel = kGrabStart},
    {.At = Frames(1, 2), .Cell = 61, .Cancel = kGrabStart},
    {.At = Frame(3), .Cell = 62, .On = kGrab, .Extras = {kToHold[0], kToHold[1]}},
    {.At = Frames(4, 7), .Cell = 62, .Extras = {kToHold[0], kToHold[1]}},
    {.At = Frames(8, 11), .Cell = 62, .Off = true},
    {.At = Frames(12, 14), .Cell = 61},
};

// ---- 1310: the hold and the trip ------------------------------------------------------------------------

// Back held as the hold starts turns him round: the trip goes the other way. A turn request would not do
// here: after the first call of a grounded move at attack level 0 the engine replaces any request with a
// turn towards the opponent, who still stands ahead, and the back throw would be lost. Turned at once, he
// has her placed ahead of his new facing, and the engine's turn keeps him so.
void TurnOnBack(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    if (r.HoldBack <= 0) return;
    r.FacingRight = r.FacingRight != 0 ? 0 : 1;
    r.Direction = r.FacingRight != 0 ? 1 : -1;
}
// Let go, the opponent keeps facing his way.
void Release(int32_t slot) { FighterRecords[slot].HoldSameFacing = 1; }

constexpr FieldSet kGrip[] = {{F::HoldOffsetX, 2400}, {F::HoldOffsetY, -300}, {F::GrabOpponent, 1}};
// The hold offsets of frame 3: 2000 - 80 x 3 across, 20 x 3 - 800 up.
constexpr int32_t kLiftFrame = 3;
constexpr FieldSet kLift[] = {
    {F::HoldOffsetX, 2000 - 80 * kLiftFrame}, {F::HoldOffsetY, 20 * kLiftFrame - 800}, {F::GrabOpponent, 1}};
constexpr Attack kTrip = Same(acAir, hrTrip, 13000, 50);
constexpr ActionRow kHoldRows[] = {
    {.At = Frame(0),
     .Cell = 62,
     .Extras = {kGrip[0], kGrip[1], kGrip[2]},
     .HeldEntry = 34,
     .Call = KIT_HOOK(TurnOnBack)},
    {.At = Frames(1, 2), .Cell = 61, .Extras = {kGrip[0], kGrip[1], kGrip[2]}, .HeldEntry = 34},
    {.At = Frame(kLiftFrame), .Cell = 63, .Extras = {kLift[0], kLift[1], kLift[2]}, .HeldEntry = 46},
    {.At = Frame(4),
     .Cell = 63,
     .On = kTrip,
     .Extras = {{F::HoldOffsetX, 1300},
                {F::HoldOffsetY, 400},
                {F::PushStrength, -2},
                {F::AutoHit, 1},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1}},
     .Call = KIT_HOOK(Release)},
    {.At = Frames(5, 12), .Cell = 64},
    {.At = Frames(13, 16), .Cell = 65},
    {.At = Frames(17, 21), .Cell = 66},
    {.At = Frame(22), .Cell = 66, .Extras = {{F::TurnRequest, 2}}},
};

// ---- 1311: an unguardable strike nothing enters ---------------------------------------------------------

void KeepLive(int32_t slot) { FighterRecords[slot].AttackOff = 0; }

constexpr ActionRow kUnguardableRows[] = {
    {.At = Frame(0),
     .Cell = 219,
     .On = Same(acAir, hrSlam, 9000, 80),
     .Extras =
         {{F::AutoHit, 1}, {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}}},
    {.At = Frames(1, 5), .Cell = 219, .Cancel = N(Groups(4, 7)), .Call = KIT_HOOK(KeepLive)},
};

}  // namespace

// ---- the defs -------------------------------------------------------------------------------------------

const ActionDef kQorThrow{.Name = "throw",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Base = G(Groups(4, 7)),
                          .Rows = kGrabRows,
                          .End = GoesTo(15, actStand)};
const ActionDef kQorThrowHold{.Name = "throw, hold and trip",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::PushOff, 1}, {F::ComboCost, 20}},
                              .Base = H(Groups(5, 7)),
                              .Rows = kHoldRows,
                              .End = GoesTo(23, actStand)};
const ActionDef kQorUnguardableStrike{
    .Name = "unguardable strike",
    .Posture = psStand,
    .AttackLevel = 0,
    .LandingAction = actLandLong,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, 3400}, {F::HoldOffsetY, -2400}, {F::ComboCost, 16}},
    .Rows = kUnguardableRows,
    .End = GoesTo(6, actLandLong)};
