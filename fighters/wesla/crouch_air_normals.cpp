// Wesla's crouching and air normals. The crouching ones end in the crouch, the air ones in the air handler,
// both with the counter running on; a landing ends an air normal first. The dive kicks last until they
// land; the down dive goes on into its rebound on any contact.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/wesla/attacks.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wesla/wesla_units.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace wesla_attacks;

namespace {

// ---- 1290: crouching light punch --------------------------------------------------------------------

// Class and codes on every frame; damage and strength come with the live frame.
constexpr Attack kCrouchLP = Same(acLow, hrMedium, 12000, 16);
// Installed as kWeslaCrouchLP's Fixed hook, so the bytes are rewritten on each frame whatever row
// is current, the wind-up and recovery rows included.
void CrouchLPCodes(int32_t slot) { WriteAttackBytes(slot, kCrouchLP); }
// The attack switches on at frame 5 and off at 11, so it is live for frames 5-10. Only the wind-up
// (0-3) and the live frames after the first (6-10) open cancels. The action ends at 18, one past
// the last row's frame 17.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 69, .Off = true, .Cancel = kSetB},
    {.At = Frame(4), .Cell = 70},
    {.At = Frame(5), .Cell = 71, .On = kCrouchLP, .Sound = fsSwing1},
    {.At = Frames(6, 10), .Cell = 71, .Cancel = Contact(GH(Groups(5, 7)), NGH(Groups(4, 7)))},
    {.At = Frames(11, 14), .Cell = 72, .Off = true},
    {.At = Frames(15, 17), .Cell = 73},
};

// ---- 1292: crouching light kick, restarted by LK with down held -------------------------------------

constexpr FieldSet kLowReach[] = {{F::UnguardableStand, 1}, {F::HitsLying, 1}};
// Attached only to the last row (frames 10-11), so the kick can restart only in its final two
// frames, and only while down is held with the LK press.
constexpr Chain kCrouchLKAgain[] = {Press(inpLK, 2).With(needDown).Restart()};
// Frames 6-7 have no row: they keep cell 122.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 2), .Cell = 121, .Off = true, .Cancel = kSetB},
    {.At = Frame(3),
     .Cell = 122,
     .On = Same(acLow, hrLight, 5500, 22),
     .Extras = {kLowReach[0], kLowReach[1]},
     .Sound = fsSwing1},
    {.At = Frames(4, 5), .Cell = 122, .Extras = {kLowReach[0], kLowReach[1]}},
    {.At = Frames(8, 9), .Cell = 123},
    {.At = Frames(10, 11), .Cell = 124, .Off = true, .Cancel = kSetC, .Chains = kCrouchLKAgain},
};

// ---- 1293: crouching heavy punch, a strike that a standing guard cannot stop ------------------------

// The whole attack restated every frame, switched on at 7.
constexpr Attack kCrouchHP{acMid, {31, 31, 41, 31, 31, 41}, 14000, 60};
// Installed as kWeslaCrouchHP's Fixed hook; it writes the same kCrouchHP value that frame 7's row
// switches on.
void CrouchHPAttack(int32_t slot) { WriteAttack(slot, kCrouchHP); }
// No row switches the attack off until frame 16, so it stays live for frames 7-15. The last row
// returns to the wind-up cell 125 before GoesTo(33) hands her to the crouch.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 5), .Cell = 125, .Off = true, .Cancel = kSetC},
    {.At = Frame(6), .Cell = 126},
    {.At = Frames(7, 9), .Cell = 127, .On = kCrouchHP, .Sound = fsSwing3},
    {.At = Frames(10, 12), .Cell = 128},
    {.At = Frames(13, 15), .Cell = 129},
    {.At = Frames(16, 26), .Cell = 130, .Off = true},
    {.At = Frames(27, 30), .Cell = 131},
    {.At = Frames(31, 32), .Cell = 125},
};

// ---- 1294: crouching heavy kick, a sweep ------------------------------------------------------------

constexpr ActionRow kSweepRows[] = {
    {.At = Frames(0, 2), .Cell = 132, .Off = true, .Cancel = kSetC},
    {.At = Frames(3, 5), .Cell = 133, .Cancel = kSetC},
    {.At = Frame(6), .Cell = 134, .Sound = fsSwing3},
    {.At = Frame(7), .Cell = 135, .On = Same(acLow, hrTrip, 9200, 40), .Motion = {{F::StepX, 800}}},
    {.At = Frames(8, 10), .Cell = 135},
    {.At = Frames(11, 14), .Cell = 136, .Off = true},
    {.At = Frames(15, 18), .Cell = 137},
    {.At = Frames(19, 22), .Cell = 138},
    {.At = Frames(23, 26), .Cell = 139},
    {.At = Frames(27, 30), .Cell = 140},
};

// ---- 1297, 1298: air punches, their attack restated every frame -------------------------------------

constexpr Attack kAirLP = Same(acAir, hrLight, 4000, 53);
// Her air light punch's Fixed hook. It runs lintra's shared high-jump fall first and then restates
// the attack, so both happen on each frame of the action.
void AirLPFrame(int32_t slot) {
    LintraHighJumpFall(slot);
    WriteAttack(slot, kAirLP);
}
// Live for frames 4-29, 26 frames, and off from 30. The final rows reopen kSetC on cell 111 until
// GoesTo(36) sends her to the forward air handler, unless a landing ends the action sooner.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 2), .Cell = 111, .Off = true, .Cancel = kSetC},
    {.At = Frame(3), .Cell = 112},
    {.At = Frames(4, 29), .Cell = 113, .On = kAirLP, .Sound = fsSwing1},
    {.At = Frames(30, 33), .Cell = 114, .Off = true},
    {.At = Frames(34, 35), .Cell = 111, .Cancel = kSetC},
};

constexpr Attack kAirHP{acAir, {30, 30, 42, 40, 40, 42}, 12000, 50};
// Like AirLPFrame, but with lintra's air heavy-punch push before the attack write.
void AirHPFrame(int32_t slot) {
    LintraAirHeavyPunchPush(slot);
    WriteAttack(slot, kAirHP);
}
// On at 7 with no row switching it off until 25, so it is live for frames 7-24. No row after the
// wind-up opens kSetC; cancels come only from the action's GH(Groups(2, 7)) base. The action ends
// at 29, one past the last row.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 4), .Cell = 111, .Off = true, .Cancel = kSetC},
    {.At = Frame(5), .Cell = 115},
    {.At = Frame(6), .Cell = 116},
    {.At = Frames(7, 10), .Cell = 117, .On = kAirHP, .Sound = fsSwing3},
    {.At = Frames(11, 24), .Cell = 118},
    {.At = Frames(25, 28), .Cell = 119, .Off = true},
};

// ---- 1299: air light kick -----------------------------------------------------------------------------

constexpr Attack kAirLK{acAir, {20, 20, 110, 20, 20, 41}, 8000, 68};
// The Fixed hook of kWeslaAirLK, so kAirLK is restated on every frame.
void AirLKAttack(int32_t slot) { WriteAttack(slot, kAirLK); }
// Cells 90 and 91 alternate, each held for LoopFrames (4) frames, across the live frames 6-22.
constexpr int32_t kKickLoop[] = {90, 91};
// Applied only on the live loop row. Unlike the crouching kick's reach, this kick cannot be
// guarded crouching rather than standing, and it can still strike a lying opponent.
constexpr FieldSet kKickReach[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};
// The attack is off on frames 0-5, live for frames 6-22, and off again from 23. Frames 27-42
// reopen kSetC on cell 88 until GoesTo(43).
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 4), .Cell = 88, .Off = true, .Cancel = kSetC},
    {.At = Frame(5), .Cell = 89, .Off = true, .Sound = fsSwing1},
    {.At = Frames(6, 22),
     .CellLoop = kKickLoop,
     .LoopFrames = 4,
     .On = kAirLK,
     .Extras = {kKickReach[0], kKickReach[1]}},
    {.At = Frames(23, 26), .Cell = 92, .Off = true},
    {.At = Frames(27, 42), .Cell = 88, .Cancel = kSetC},
};

// ---- 1300 and 1301: air heavy kick, a dive kick until landing ---------------------------------------

constexpr Cancels kDiveEarly = G(Groups(5, 7)) | H(Groups(4, 7));
// The late set is narrower than kDiveEarly. A landed hit there opens only from group 5 rather than
// group 4, and a guarded hit still opens from 5.
constexpr Cancels kDiveLate = GH(Groups(5, 7));
// Played for frames 8-14 only; from 15 the dive holds cell 84.
constexpr int32_t kDiveLoop[] = {86, 87};
// The attack switches on at frame 4 and no row switches it off, so the kick stays live until a
// landing ends it. The last row stops at 312 while kDiveEnd is 332, so frames 313-331 have no row
// and keep cell 84.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 1), .Cell = 59, .Off = true, .Cancel = kSetC},
    {.At = Frames(2, 3), .Cell = 60, .Off = true},
    {.At = Frame(4),
     .Cell = 86,
     .On = Attack{acAir, {30, 30, 30, 31, 31, 41}, 10000, 56},
     .Sound = fsSwing3,
     .Cancel = kDiveEarly},
    {.At = Frames(5, 7), .Cell = 86, .Cancel = kDiveEarly},
    {.At = Frames(8, 14), .CellLoop = kDiveLoop, .LoopFrames = 4, .Cancel = kDiveLate},
    {.At = Frames(15, 312), .Cell = 84, .Cancel = kDiveLate},
};

// ---- 1304: air down + heavy kick, a dive that rebounds on contact -----------------------------------

constexpr ActionRow kDownDiveRows[] = {
    {.At = Frames(0, 1), .Cell = 59, .Off = true, .Cancel = kSetC},
    {.At = Frames(2, 7), .Cell = 60, .Off = true},
    {.At = Frames(8, 257), .Cell = 189, .On = Same(acAir, hrHeavy, 8000, 20), .Sound = fsSwing3},
};

// The dives' end, long after any fall from the top of the screen would have landed them.
constexpr int32_t kDiveEnd = 332;
}  // namespace

// Its Base GH(Groups(5, 7)) matches the guarded-or-hit half of the live frames' Contact cancel.
// TurnRequest in Start is set only when the action begins, while ComboCost 5 is applied on every
// frame.
const ActionDef kWeslaCrouchLP{.Name = "crouching light punch",
                               .Posture = psCrouch,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 5}},
                               .Start = {{F::TurnRequest, 1}},
                               .Fixed = KIT_HOOK(CrouchLPCodes),
                               .Base = GH(Groups(5, 7)),
                               .Rows = kCrouchLPRows,
                               .End = GoesTo(18, actCrouch)};

// Ending at 12, one past the last row, gives the kCrouchLKAgain restart only frames 10-11. Its
// combo cost of 1 is the lowest of these normals.
const ActionDef kWeslaCrouchLK{.Name = "crouching light kick",
                               .Action = wsCrouchLK,
                               .Posture = psCrouch,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 1}},
                               .Start = {{F::TurnRequest, 1}},
                               .Base = kSetD,
                               .Rows = kCrouchLKRows,
                               .End = GoesTo(12, actCrouch)};

// UnguardableStand on every frame makes the whole attack unguardable standing. Its base opens from
// group 3 on a guarded or landed hit, or from group 4 without contact.
const ActionDef kWeslaCrouchHP{.Name = "crouching heavy punch",
                               .Action = wsCrouchHP,
                               .Posture = psCrouch,
                               .AttackLevel = 0,
                               .Every = {{F::UnguardableStand, 1}, {F::ComboCost, 25}},
                               .Fixed = KIT_HOOK(CrouchHPAttack),
                               .Base = N(Groups(4, 7)) | GH(Groups(3, 7)),
                               .Rows = kCrouchHPRows,
                               .End = GoesTo(33, actCrouch)};

// The sweep sets no ComboCost. Its three reach flags hold on every frame, not only on the live
// frame 7.
const ActionDef kWeslaSweep{.Name = "crouching heavy kick",
                            .Action = wsCrouchHK,
                            .Posture = psCrouch,
                            .AttackLevel = 0,
                            .Every = {{F::UnguardableStand, 1}, {F::UnguardableAir, 1}, {F::HitsLying, 1}},
                            .Base = kSetF,
                            .Rows = kSweepRows,
                            .End = GoesTo(31, actCrouch)};

// Its base, GH(Groups(1, 7)), is the widest of these normals: any group opens once the punch is
// guarded or lands.
const ActionDef kWeslaAirLP{.Name = "air light punch",
                            .Posture = psAir,
                            .AttackLevel = 0,
                            .LandingAction = actLand,
                            .Every = {{F::UnguardableCrouch, 1}, {F::ComboCost, 2}},
                            .Fixed = KIT_HOOK(AirLPFrame),
                            .Base = GH(Groups(1, 7)),
                            .Rows = kAirLPRows,
                            .End = GoesTo(36, actAirForward)};

// The same shape as the light punch, with a base opening from group 2 rather than 1.
const ActionDef kWeslaAirHP{.Name = "air heavy punch",
                            .Posture = psAir,
                            .AttackLevel = 0,
                            .LandingAction = actLand,
                            .Every = {{F::ComboCost, 4}, {F::UnguardableCrouch, 1}},
                            .Fixed = KIT_HOOK(AirHPFrame),
                            .Base = GH(Groups(2, 7)),
                            .Rows = kAirHPRows,
                            .End = GoesTo(29, actAirForward)};

// Its base opens from group 3 after a landed hit but only from group 5 after a guard. NoClash
// holds on every frame.
const ActionDef kWeslaAirLK{.Name = "air light kick",
                            .Posture = psAir,
                            .AttackLevel = 0,
                            .LandingAction = actLand,
                            .Every = {{F::NoClash, 1}, {F::ComboCost, 3}},
                            .Fixed = KIT_HOOK(AirLKAttack),
                            .Base = G(Groups(5, 7)) | H(Groups(3, 7)),
                            .Rows = kAirLKRows,
                            .End = GoesTo(43, actAirForward)};

// There is no Fixed hook, so the attack is set only by frame 4's row. LandingAction actLand
// normally ends the dive, and GoesTo(kDiveEnd) serves only if she never lands.
const ActionDef kWeslaAirHK{.Name = "air heavy kick",
                            .Posture = psAir,
                            .AttackLevel = 0,
                            .LandingAction = actLand,
                            .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
                            .Rows = kAirHKRows,
                            .End = GoesTo(kDiveEnd, actAirForward)};

// Hit or guarded, the engine starts the rebound at once.
const ActionDef kWeslaDownDive{.Name = "air down heavy kick",
                               .Posture = psAir,
                               .AttackLevel = 0,
                               .LandingAction = actLand,
                               .Every = {{F::HitsLying, 1},
                                         {F::UnguardableCrouch, 1},
                                         {F::ActionOnHit, wsDiveRebound},
                                         {F::ActionOnGuard, wsDiveRebound}},
                               .Rows = kDownDiveRows,
                               .End = GoesTo(kDiveEnd, actAirForward)};
