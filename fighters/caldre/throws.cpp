// Caldre's throws and her seize chain. The throws take a standing or crouching opponent on one frame
// and launch or strike it away; the seize holds the opponent for three pummelling hits and a knock-down
// release. The held opponent shows its own pictures (its common cells) at her hold offsets.
#include <cstdint>

#include "fighters/caldre/attacks.h"
#include "fighters/caldre/caldre.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace caldre_attacks;

namespace {

// Cancel set for the throw's first three frames only, before the grab on frame 3; no later throw
// row carries a cancel.
constexpr Cancels kThrowStart = N(Groups(cgSpecial, cgMaxSuper));
// The grab itself deals no damage; the damage comes later, from the launching hit in the hold
// rows. It uses the same six response codes as kLungeGrab and differs from it only in the last
// value, 50 here against 100.
constexpr Attack kThrowGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
// Identical to kThrowGrab except for the last value, 100.
constexpr Attack kLungeGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 100};

// ---- 1309 and 1310: the throw -----------------------------------------------------------------------

constexpr ActionRow kThrowRows[] = {
    {.At = Frames(0, 2), .Cell = 29, .Off = true, .Cancel = kThrowStart},
    {.At = Frame(3),
     .Cell = 32,
     .On = kThrowGrab,
     .Extras = {{F::ActionOnHit, cldThrowHold}, {F::ActionOnGuard, cldThrowHold}}},
    {.At = Frames(4, 7), .Cell = 32, .Off = true},
    {.At = Frames(8, 12), .Cell = 33},
    {.At = Frames(13, 16), .Cell = 29},
};

// Held on 0-5 in front of her, then released by the launching hit on 6.
constexpr ActionRow kThrowHoldRows[] = {
    {.At = Frames(0, 2),
     .Cell = 78,
     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, 4000}, {F::HoldOffsetY, -800}},
     .HeldEntry = 5},
    {.At = Frames(3, 5),
     .Cell = 79,
     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, 4400}, {F::HoldOffsetY, -1200}},
     .HeldEntry = 5},
    {.At = Frames(6, 8),
     .Cell = 80,
     .On = Same(acMid, hrLaunch, 10200, 80),
     .Extras = {{F::AutoHit, 1}, {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}},
     .HeldEntry = 5},
    {.At = Frames(9, 11), .Cell = 81},
    {.At = Frames(12, 14), .Cell = 82},
    {.At = Frames(15, 17), .Cell = 83},
    {.At = Frames(18, 20), .Cell = 84},
};

// ---- 1312 and 1311: the lunging throw ---------------------------------------------------------------

constexpr FieldSet kLungeOn[] = {{F::ActionOnHit, cldThrowSecond}, {F::ActionOnGuard, cldThrowSecond}};
// The grab is live on frame 3, and that frame also steps her 1000 forward. The hit and guard leads
// are copied onto frames 4-7 as well, so contact on any of those frames still enters
// cldThrowSecond. Frames 0-2 can cancel into the groups from cgJumpDash to cgMaxSuper. The last
// row ends on frame 14, which lines up with GoesTo(15).
constexpr ActionRow kLungeRows[] = {
    {.At = Frames(0, 2), .Cell = 12, .Off = true, .Cancel = N(Groups(cgJumpDash, cgMaxSuper))},
    {.At = Frame(3),
     .Cell = 271,
     .On = kLungeGrab,
     .Extras = {kLungeOn[0], kLungeOn[1]},
     .Motion = {{F::StepX, 1000}}},
    {.At = Frames(4, 7), .Cell = 271, .Extras = {kLungeOn[0], kLungeOn[1]}},
    {.At = Frames(8, 11), .Cell = 50, .Off = true},
    {.At = Frames(12, 14), .Cell = 51},
};

// Struck on frame 0 behind her, lying flat (held posture 0); she never grabs.
constexpr ActionRow kLungeStrikeRows[] = {
    {.At = Frame(0),
     .Cell = 271,
     .On = Same(acHigh, hrHeavy, 2000, 100),
     .Extras = {{F::AutoHit, 1},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1},
                HitStop(4)}},
    {.At = Frames(1, 3), .Cell = 276},
    {.At = Frames(4, 8), .Cell = 277},
    {.At = Frames(9, 13), .Cell = 278},
    {.At = Frames(14, 15), .Cell = 0, .Extras = {{F::TurnRequest, 1}}},
};

// ---- 1320, 1321, 1323: the seize chain --------------------------------------------------------------

// Outside frame 9 an opponent standing with its own attack on is passed over, as is anyone airborne.
constexpr Attack kSeizeCodes{acHigh, {hrThrow, hrThrow, hrThrow, hrNone, hrThrow, hrNone}, 0, 100};
// Installed as kCaldreSeize's Fixed hook, so these codes are written for the action's slot apart
// from the per-row attack set on frame 9.
void SeizeCodes(int32_t slot) { WriteAttack(slot, kSeizeCodes); }

// Guarding does not escape the seize, because a guarded contact leads to the same hold as a hit.
// The same pair is repeated on every frame from 9 to 14.
constexpr FieldSet kSeizeOn[] = {{F::ActionOnHit, cldSeizeHold}, {F::ActionOnGuard, cldSeizeHold}};
// Frames 0-5 set HurtOff and frames 6-8 drop it, then frame 9 starts the grab and calls
// PayAndFlash with 5000. The rows run without gaps from 0 to 29, so GoesTo(30) returns her to
// standing right after the last one.
constexpr ActionRow kSeizeRows[] = {
    {.At = Frames(0, 2), .Cell = 27, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(3, 5), .Cell = 28, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(6, 8), .Cell = 29, .Off = true},
    {.At = Frame(9),
     .Cell = 30,
     .On = Same(acHigh, hrThrow, 0, 100),
     .Extras = {kSeizeOn[0], kSeizeOn[1]},
     .Call = KIT_HOOK(kit::PayAndFlash<5000>)},
    {.At = Frames(10, 11), .Cell = 30, .Extras = {kSeizeOn[0], kSeizeOn[1]}},
    {.At = Frames(12, 14), .Cell = 31, .Extras = {kSeizeOn[0], kSeizeOn[1]}},
    {.At = Frames(15, 17), .Cell = 32, .Off = true},
    {.At = Frames(18, 20), .Cell = 33},
    {.At = Frames(21, 29), .Cell = 29},
};

// A pummel: an automatic hit on the held opponent, struck a little closer in; it stays held.
constexpr ActionRow Pummel(int32_t frame, int32_t damage, int32_t hitStop) {
    // Each pummel is a single frame. It sets HoldOffsetX to 600 in place of the def-wide 1200, and
    // it uses HeldEntry 39 where the holding rows use 34. For example, Pummel(16, 5555, 24)
    // strikes on frame 16 for 5555 damage with a hit stop of 24.
    const ActionRow r{.At = Frame(frame),
                      .Cell = 172,
                      .On = Same(acMid, hrKnockdown, damage, 100),
                      .Extras = {{F::AutoHit, 1},
                                 {F::HoldOffsetX, 600},
                                 {F::UnguardableStand, 1},
                                 {F::UnguardableCrouch, 1},
                                 {F::UnguardableAir, 1},
                                 HitStop(hitStop)},
                      .HeldEntry = 39};
    return r;
}
// Frame 1 raises the super flash to level 2 and calls Pay with 5000. Pummels land on frames 4, 16
// and 28, each followed by three frames of cell 173, with cell 171 held in between. Together they
// deal 3333 + 5555 + 6666 = 15554. Frames 32-39 show cell 174 before NextAt(40) moves on to
// cldSeizeFinish.
constexpr ActionRow kSeizeHoldRows[] = {
    {.At = Frame(0), .Cell = 170, .HeldEntry = 34},
    {.At = Frame(1),
     .Cell = 171,
     .Extras = {{F::SuperFlashLevel, 2}},
     .HeldEntry = 34,
     .Call = KIT_HOOK(kit::Pay<5000>)},
    {.At = Frames(2, 3), .Cell = 171, .HeldEntry = 34},
    Pummel(4, 3333, 30),
    {.At = Frames(5, 7), .Cell = 173},
    {.At = Frames(8, 15), .Cell = 171, .HeldEntry = 34},
    Pummel(16, 5555, 24),
    {.At = Frames(17, 19), .Cell = 173},
    {.At = Frames(20, 27), .Cell = 171, .HeldEntry = 34},
    Pummel(28, 6666, 30),
    {.At = Frames(29, 31), .Cell = 173},
    {.At = Frames(32, 39), .Cell = 174},
};

// Released on frame 4 by the knock-down blow.
constexpr ActionRow kSeizeReleaseRows[] = {
    {.At = Frames(0, 3), .Cell = 174, .Extras = {{F::GrabOpponent, 1}}, .HeldEntry = 34},
    {.At = Frames(4, 7),
     .Cell = 175,
     .On = Same(acMid, hrKnockdown, 14000, 100),
     .Extras = {{F::AutoHit, 1},
                {F::HoldOffsetX, 600},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1},
                HitStop(60),
                {F::ComboCost, 22}},
     .HeldEntry = 39},
    {.At = Frames(8, 11), .Cell = 33},
    {.At = Frames(12, 15), .Cell = 29},
    {.At = Frames(16, 18), .Cell = 44},
    {.At = Frames(19, 21), .Cell = 45},
    {.At = Frames(22, 24), .Cell = 46},
    {.At = Frames(25, 27), .Cell = 47},
    {.At = Frames(28, 30), .Cell = 48},
    {.At = Frames(31, 33), .Cell = 46},
    {.At = Frames(34, 36), .Cell = 47},
    {.At = Frames(37, 39), .Cell = 48},
    {.At = Frames(40, 42), .Cell = 45},
    {.At = Frames(43, 45), .Cell = 44},
    {.At = Frames(46, 48), .Cell = 43},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kCaldreThrow{.Name = "throw",
                                 .Action = cldThrow,
                                 .Posture = psStand,
                                 .AttackLevel = 0,
                                 .Rows = kThrowRows,
                                 .End = GoesTo(17, actStand)};
// Unlike kCaldreThrow, this def sets no Action or Posture. Its Every list gives hold offsets of
// 1600 and -200, while rows 0-5 carry their own offsets. GoesTo(21) follows the last row, which
// ends on frame 20.
constexpr ActionDef kCaldreThrowHold{
    .Name = "throw, launch",
    .AttackLevel = 0,
    .Every = {{F::ComboCost, 10}, {F::PushOff, 1}, {F::HoldOffsetX, 1600}, {F::HoldOffsetY, -200}},
    .Rows = kThrowHoldRows,
    .End = GoesTo(21, actStand)};
// The number cldThrowSecondStart belongs to this def. The separate cldThrowSecond, which its
// contact leads name, is the strike def below.
constexpr ActionDef kCaldreLungingThrow{.Name = "lunging throw",
                                        .Action = cldThrowSecondStart,
                                        .Posture = psStand,
                                        .AttackLevel = 0,
                                        .Rows = kLungeRows,
                                        .End = GoesTo(15, actStand)};
// Entered when the lunge makes contact, since this def's Action is cldThrowSecond. The negative
// HoldOffsetX places the held opponent behind her. A landing during the strike goes to actLand.
// Frames 14-15 request a turn just before GoesTo(16) ends the action.
constexpr ActionDef kCaldreLungingStrike{
    .Name = "lunging throw, strike",
    .Action = cldThrowSecond,
    .Posture = psStand,
    .AttackLevel = 0,
    .LandingAction = actLand,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, -3200}, {F::HoldOffsetY, 800}, {F::HeldPosture, 0}},
    .Rows = kLungeStrikeRows,
    .End = GoesTo(16, actStand)};
// No Action is set here. The attack codes come from the Fixed hook, and GoesTo(30) follows the
// last row, which ends on frame 29.
constexpr ActionDef kCaldreSeize{.Name = "seize",
                                 .Posture = psStand,
                                 .AttackLevel = 0,
                                 .Fixed = KIT_HOOK(SeizeCodes),
                                 .Rows = kSeizeRows,
                                 .End = GoesTo(30, actStand)};
// Uses AttackLevel 3, where the throws use 0. GrabOpponent is in Every, so the opponent stays held
// on every frame. It ends with NextAt toward cldSeizeFinish rather than with GoesTo.
constexpr ActionDef kCaldreSeizeHold{
    .Name = "seize, pummel",
    .AttackLevel = 3,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, 1200}, {F::HoldOffsetY, -1600}, {F::GrabOpponent, 1}},
    .Rows = kSeizeHoldRows,
    .End = NextAt(40, cldSeizeFinish)};
// GrabOpponent is absent from Every, so only frames 0-3 hold the opponent. The frames 4-7 blow
// deals 14000 damage, which brings the chain's total to 29554, and it carries a hit stop of 60 and
// a ComboCost of 22. Frames 8-48 are recovery cells before NextAt(49) returns her to standing.
constexpr ActionDef kCaldreSeizeRelease{
    .Name = "seize, release",
    .AttackLevel = 3,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, 1200}, {F::HoldOffsetY, -1600}},
    .Rows = kSeizeReleaseRows,
    .End = NextAt(49, actStand)};
