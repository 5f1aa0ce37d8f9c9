// Obel's dash attacks, his two throws and his round-start pose. The dash attacks and the second grab are
// installed though no command of his reaches them. The grab takes hold on frame 3 only; the hold carries
// the opponent through a tabled path for 28 frames and ends in a slam that needs no box and no guard.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/obel/attacks.h"
#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace obel_attacks;

namespace {

// Setting all three postures together makes the hit unguardable whether the defender stands,
// crouches or is airborne. Both the slam and the second-grab throw use all three.
constexpr FieldSet kUnguardable[] = {
    {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}};

// ---- 1318: dash attack with LP -------------------------------------------------------------------------

// The first contact frame takes the stronger codes.
constexpr Attack kDashLPLate = Same(acHigh, hrMedium, 5300, 36);
// Frames 3-5 set HurtOff, and frames 3-4 draw cell 0 of sheet 1. Impulses of 100 on frame 3 and
// 720 on frame 5 push the dash. The hit's stronger codes apply on frame 5 only; frames 6-8 restate
// the all-medium kDashLPLate with kLive4 cancels.
constexpr ActionRow kDashLPRows[] = {
    {.At = Frames(0, 2), .Cell = 65, .Off = true, .Cancel = kFrom4},
    {.At = Frame(3),
     .Cell = 0,
     .Sheet = 1,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 100}},
     .Sound = fsSwing1},
    {.At = Frame(4), .Cell = 0, .Sheet = 1, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(5),
     .Cell = 239,
     .On = Attack{acHigh, {hrMedium, hrMedium, hrMedium, hrHeavy, hrHeavy, hrKnockdown}, 5300, 36},
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 720}}},
    {.At = Frames(6, 8), .Cell = 239, .Cancel = kLive4, .Call = KIT_HOOK(Restate<kDashLPLate>)},
    {.At = Frames(9, 12), .Cell = 240},
    {.At = Frames(13, 22), .Cell = 241},
    {.At = Frames(23, 24), .Cell = 242, .Off = true},
};

// ---- 1319: dash attack nothing enters ------------------------------------------------------------------

constexpr ActionRow kDashLKRows[] = {
    {.At = Frames(0, 4),
     .Cell = 41,
     .Off = true,
     .Extras = {{F::ThrowProtection, 1}},
     .Cancel = N(Group(2) | Groups(4, 7))},
    {.At = Frame(5),
     .Cell = 83,
     .On = Attack{acMid, {hrLight, hrLight, hrLight, hrMedium, hrMedium, hrMedium}, 4890, 40},
     .Extras = {{F::HitsKnockedDown, 1}},
     .Sound = fsSwing1},
    {.At = Frames(6, 8), .Cell = 83, .Cancel = kLive4},
    {.At = Frames(9, 12), .Cell = 84, .Off = true},
    {.At = Frames(13, 17), .Cell = 85},
};

// ---- 1308: dash attack with HK, two hits ---------------------------------------------------------------

constexpr Attack kDashHKFirstLate{
    acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 7000, 38};
// It is set on frame 17 and restated unchanged on 18-20, so the second hit's codes never weaken.
// Its unguardable flag is crouch on frame 17 but air on 18-20.
constexpr Attack kDashHKSecond{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrHeavy, hrSlam}, 7200, 40};
// The first hit is set on frame 7, with a launch in its last code, and frames 8-10 restate the
// weaker kDashHKFirstLate. The box is off on 11-14, and the second hit comes on frame 17. The rows
// run to 41, and the def ends at 42.
constexpr ActionRow kDashHKRows[] = {
    {.At = Frames(0, 3), .Cell = 53, .Off = true, .Cancel = kFrom4},
    {.At = Frames(4, 6), .Cell = 125, .Off = true, .Cancel = kFrom4},
    {.At = Frame(7),
     .Cell = 54,
     .On = Attack{acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrLaunch}, 7000, 38},
     .Extras = {{F::UnguardableAir, 1}},
     .Sound = fsSwing3},
    {.At = Frames(8, 10),
     .Cell = 54,
     .Extras = {{F::UnguardableAir, 1}},
     .Call = KIT_HOOK(Restate<kDashHKFirstLate>)},
    {.At = Frames(11, 14), .Cell = 54, .Off = true},
    {.At = Frames(15, 16), .Cell = 55},
    {.At = Frame(17),
     .Cell = 56,
     .On = kDashHKSecond,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3},
    {.At = Frames(18, 20),
     .Cell = 56,
     .Extras = {{F::UnguardableAir, 1}},
     .Call = KIT_HOOK(Restate<kDashHKSecond>)},
    {.At = Frames(21, 25), .Cell = 57},
    {.At = Frames(26, 31), .Cell = 44},
    {.At = Frames(32, 41), .Cell = 45},
};

// ---- 1307: dash attack with HP -------------------------------------------------------------------------

constexpr Attack kDashHPHit{
    acMid, {hrKnockdown, hrKnockdown, hrBlowAway, hrBlowAway, hrBlowAway, hrBlowAway}, 9200, 48};
// The hit is set on frame 13 together with a 960 impulse, then restated on 14-16 with kLive4
// cancels. The box is off on 21-24, and the rows end at 32 for an end at 33.
constexpr ActionRow kDashHPRows[] = {
    {.At = Frames(0, 3), .Cell = 64, .Off = true, .Cancel = kFrom4},
    {.At = Frames(4, 6), .Cell = 65, .Off = true},
    {.At = Frames(7, 9), .Cell = 66},
    {.At = Frames(10, 12), .Cell = 67},
    {.At = Frame(13), .Cell = 68, .On = kDashHPHit, .Motion = {{F::ImpulseX, 960}}, .Sound = fsSwing3},
    {.At = Frames(14, 16), .Cell = 68, .Cancel = kLive4, .Call = KIT_HOOK(Restate<kDashHPHit>)},
    {.At = Frames(17, 20), .Cell = 69},
    {.At = Frames(21, 24), .Cell = 70, .Off = true},
    {.At = Frames(25, 28), .Cell = 71},
    {.At = Frames(29, 30), .Cell = 72},
    {.At = Frames(31, 32), .Cell = 73},
};

// ---- 1309 and 1310: the grab, the hold and the slam ----------------------------------------------------

// Reaction code 0 against an airborne defender: the grab never takes one.
constexpr Attack kGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
// The grab is set on frame 3 and the box is off from frame 4. Both a hit and a guard send Obel
// into oblThrowSlam, so a guarding opponent is held too. The def ends at 17.
constexpr ActionRow kThrowRows[] = {
    {.At = Frames(0, 2), .Cell = 29, .Off = true, .Cancel = kFrom3},
    {.At = Frame(3),
     .Cell = 32,
     .On = kGrab,
     .Extras = {{F::ActionOnHit, oblThrowSlam}, {F::ActionOnGuard, oblThrowSlam}}},
    {.At = Frames(4, 7), .Cell = 32, .Off = true},
    {.At = Frames(8, 12), .Cell = 33},
    {.At = Frames(13, 16), .Cell = 31},
};

// The held opponent shows its heavy body-hit pose for three frames, then its launch pose.
constexpr int32_t kHeldHurt = 9;
// This is HoldRow's default entry, and it is kept by the slam frame and by every After row.
constexpr int32_t kHeldLaunch = 35;
// The row sets GrabOpponent and the two hold offsets for its band. Only the first slam row
// overrides the entry, passing kHeldHurt. For example, HoldRow(Frames(3, 5), 34, 1600, -2000)
// holds the opponent at 1600, -2000 with entry 35.
constexpr ActionRow HoldRow(Band at, int32_t cell, int32_t x, int32_t y, int32_t entry = kHeldLaunch) {
    return ActionRow{.At = at,
                     .Cell = cell,
                     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, x}, {F::HoldOffsetY, y}},
                     .HeldEntry = entry};
}
// No hold fields are set, so from frame 29 no row grabs the opponent, but the held entry stays at
// the launch pose.
constexpr ActionRow After(Band at, int32_t cell) {
    return ActionRow{.At = at, .Cell = cell, .HeldEntry = kHeldLaunch};
}
// Frames 0-27 hold the opponent, moving it from 2400, -800 through 1000, -900 to 1100, -200. Frame
// 28 then strikes with AutoHit and all three unguardable flags. The def's Every also sets 1600,
// -2000, the offset of frames 3-8. Rows reach 47, and the def ends at 48.
constexpr ActionRow kThrowSlamRows[] = {
    HoldRow(Frames(0, 2), 33, 2400, -800, kHeldHurt),
    HoldRow(Frames(3, 5), 34, 1600, -2000),
    HoldRow(Frames(6, 8), 35, 1600, -2000),
    HoldRow(Frames(9, 11), 36, 1500, -2000),
    HoldRow(Frames(12, 13), 37, 1400, -2000),
    HoldRow(Frame(14), 37, 1200, -1900),
    HoldRow(Frames(15, 18), 64, 1100, -1400),
    HoldRow(Frames(19, 21), 65, 1000, -900),
    HoldRow(Frames(22, 24), 66, 1000, -800),
    HoldRow(Frames(25, 27), 67, 1100, -200),
    // The hold ends and the slam strikes without a box test.
    {.At = Frame(28),
     .Cell = 68,
     .On = Same(acMid, hrBlowAwayStick, 12800, 90),
     .Extras = {{F::AutoHit, 1}, kUnguardable[0], kUnguardable[1], kUnguardable[2]},
     .HeldEntry = kHeldLaunch,
     .Sound = fsSwing3},
    After(Frames(29, 31), 68),
    After(Frames(32, 35), 69),
    After(Frames(36, 39), 70),
    After(Frames(40, 43), 71),
    After(Frames(44, 45), 72),
    After(Frames(46, 47), 73),
};

// ---- 1312 and 1311: the second grab and its throw ------------------------------------------------------

constexpr ActionRow kGrab2Rows[] = {
    {.At = Frames(0, 2), .Cell = 12, .Off = true, .Cancel = kFrom3},
    {.At = Frame(3),
     .Cell = 271,
     .On = Attack{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 100},
     .Extras = {{F::ActionOnHit, oblGrab2Throw}, {F::ActionOnGuard, oblGrab2Throw}},
     .Motion = {{F::StepX, 1000}}},
    {.At = Frames(4, 7),
     .Cell = 271,
     .Extras = {{F::ActionOnHit, oblGrab2Throw}, {F::ActionOnGuard, oblGrab2Throw}}},
    {.At = Frames(8, 11), .Cell = 50, .Off = true},
    {.At = Frames(12, 14), .Cell = 51},
};

// Frame 0 strikes for 2000 damage with a 4-frame hit stop, AutoHit and all three unguardable
// flags. Frames 14-15 return to cell 0 and request a turn before the end at 16.
constexpr ActionRow kGrab2ThrowRows[] = {
    {.At = Frame(0),
     .Cell = 271,
     .On = Same(acHigh, hrHeavy, 2000, 100),
     .Extras = {HitStop(4), {F::AutoHit, 1}, kUnguardable[0], kUnguardable[1], kUnguardable[2]}},
    {.At = Frames(1, 3), .Cell = 276},
    {.At = Frames(4, 8), .Cell = 277},
    {.At = Frames(9, 13), .Cell = 278},
    {.At = Frames(14, 15), .Cell = 0, .Extras = {{F::TurnRequest, 1}}},
};

// ---- 580: round-start pose -----------------------------------------------------------------------------

// One cell every four frames.
constexpr int32_t kPoseCells[] = {6, 7, 8, 8, 9, 8, 9, 8, 10, 11, 12, 13, 14, 15, 15};
// At four frames per cell the fifteen cells would take 60 frames, but the def ends at 57. The last
// cell, frames 56-59, shows for only one frame.
constexpr ActionRow kRoundIntroRows[] = {{.At = FramesFrom(0), .CellLoop = kPoseCells, .LoopFrames = 4}};

// This is the one base shared by all four dash defs.
constexpr Cancels kDashBase = kGH4;

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

const ActionDef kObelDashLP{.Name = "dash attack with LP",
                            .Posture = psStand,
                            .AttackLevel = 1,
                            .Every = {{F::ComboCost, -8}},
                            .Start = {{F::VelocityX, 0}},
                            .Base = kDashBase,
                            .Rows = kDashLPRows,
                            .End = GoesTo(25, actStand)};
// It starts with a 240 impulse rather than zeroing velocity, and it wins clashes first on every
// frame.
const ActionDef kObelDashLK{.Name = "dash attack, never entered",
                            .Posture = psStand,
                            .AttackLevel = 1,
                            .Every = {{F::ClashFirst, 1}},
                            .Start = {{F::ImpulseX, 240}},
                            .Base = kDashBase,
                            .Rows = kDashLKRows,
                            .End = GoesTo(18, actStand)};
// It has no Every fields, and it starts with a 560 impulse where the LP and HP dashes zero their
// velocity.
const ActionDef kObelDashHK{.Name = "dash attack with HK",
                            .Posture = psStand,
                            .AttackLevel = 1,
                            .Start = {{F::ImpulseX, 560}},
                            .Base = kDashBase,
                            .Rows = kDashHKRows,
                            .End = GoesTo(42, actStand)};
// A hit (not a guarded one) turns it into the rush.
const ActionDef kObelDashHP{.Name = "dash attack with HP",
                            .Posture = psStand,
                            .AttackLevel = 1,
                            .Every = {{F::GuardDamagePercent, 300}, {F::ActionOnHit, oblRush}},
                            .Start = {{F::VelocityX, 0}},
                            .Base = kDashBase,
                            .Rows = kDashHPRows,
                            .End = GoesTo(33, actStand)};
// It names its own Action, as do both second-grab defs.
const ActionDef kObelThrow{.Name = "throw, grab",
                           .Action = oblThrow,
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Base = kClosed,
                           .Rows = kThrowRows,
                           .End = GoesTo(17, actStand)};
// The posture stays as it was; the held opponent keeps the engine's held posture.
const ActionDef kObelThrowSlam{
    .Name = "throw, hold and slam",
    .AttackLevel = 0,
    .Every = {{F::ComboCost, 60}, {F::PushOff, 1}, {F::HoldOffsetX, 1600}, {F::HoldOffsetY, -2000}},
    .Base = kClosed,
    .Rows = kThrowSlamRows,
    .End = GoesTo(48, actStand)};
// Frame 3 steps forward 1000 and grabs with strength 100 against the first grab's 50. The hit and
// guard routes to oblGrab2Throw stay set through frame 7, not only on the grab frame.
const ActionDef kObelGrab2{.Name = "second grab, never entered",
                           .Action = oblGrab2,
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Base = kClosed,
                           .Rows = kGrab2Rows,
                           .End = GoesTo(15, actStand)};
// The throw holds the opponent at -3200, 800 with held posture 0 on every frame, and a landing
// goes to actLand.
const ActionDef kObelGrab2Throw{
    .Name = "second grab, throw",
    .Action = oblGrab2Throw,
    .Posture = psStand,
    .AttackLevel = 0,
    .LandingAction = actLand,
    .Every = {{F::PushOff, 1}, {F::HoldOffsetX, -3200}, {F::HoldOffsetY, 800}, {F::HeldPosture, 0}},
    .Base = kClosed,
    .Rows = kGrab2ThrowRows,
    .End = GoesTo(16, actStand)};
// The posture stays as the match start left it; a landing goes to 430.
const ActionDef kObelRoundIntro{.Name = "round-start pose",
                                .AttackLevel = 0,
                                .LandingAction = actKnockedDown,
                                .AttackOffEveryFrame = true,
                                .Base = G(Groups(5, 7)) | H(Groups(5, 7)),
                                .Rows = kRoundIntroRows,
                                .End = GoesTo(57, actStand)};
