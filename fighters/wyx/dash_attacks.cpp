// Wyx's dash attacks as frame-band tables: the two flips, the dash grab with its hold and finish, and a
// jumping kick nothing enters. The grab's hold shows the opponent in its own air-hit cell.
#include <array>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/wyx/attacks.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

constexpr int32_t kGrabClip = 4;
constexpr FieldSet kUnguardable[] = {
    {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}};

// ---- 1318 and 1319: the flips -----------------------------------------------------------------------

// The flip's cells after the take-off (the middle one, 209, and the last, 213, are shared), three frames
// each from frame 5; the flips cannot be hit before frame 23, then open the air moves.
constexpr std::array<ActionRow, 10> FlipRows(const int32_t (&cells)[6],
                                             const FieldSet (&takeOff)[kRowMotion]) {
    return {{
        ActionRow{.At = Frames(0, 4),
                  .Cell = 144,
                  .Off = true,
                  .Extras = {{F::HurtOff, 1}},
                  .Motion = {{F::Posture, psStand}}},
        ActionRow{.At = Frame(5),
                  .Cell = cells[0],
                  .Extras = {{F::HurtOff, 1}},
                  .Motion = {takeOff[0], takeOff[1], takeOff[2], takeOff[3]}},
        ActionRow{.At = Frames(6, 7), .Cell = cells[0], .Extras = {{F::HurtOff, 1}}},
        ActionRow{.At = Frames(8, 10), .Cell = cells[1], .Extras = {{F::HurtOff, 1}}},
        ActionRow{.At = Frames(11, 13), .Cell = cells[2], .Extras = {{F::HurtOff, 1}}},
        ActionRow{.At = Frames(14, 16), .Cell = 209, .Extras = {{F::HurtOff, 1}}},
        ActionRow{.At = Frames(17, 19), .Cell = cells[3], .Extras = {{F::HurtOff, 1}}},
        ActionRow{.At = Frames(20, 22), .Cell = cells[4], .Extras = {{F::HurtOff, 1}}},
        ActionRow{.At = Frames(23, 25), .Cell = cells[5], .Cancel = N(Group(2) | Groups(4, 7))},
        ActionRow{.At = Frames(26, 28), .Cell = 213, .Cancel = N(Groups(1, 2) | Groups(4, 7))},
    }};
}

constexpr int32_t kFlipForwardCells[] = {206, 207, 208, 210, 211, 212};
constexpr int32_t kFlipBackCells[] = {212, 211, 210, 208, 207, 206};
constexpr FieldSet kFlipForwardTakeOff[kRowMotion] = {
    {F::ImpulseX, 200}, {F::VelocityY, 900}, {F::Posture, psAirLocked}};
// The back flip drops what speed the dash had before it leaves.
constexpr FieldSet kFlipBackTakeOff[kRowMotion] = {
    {F::VelocityX, 0}, {F::ImpulseX, -200}, {F::VelocityY, 900}, {F::Posture, psAirLocked}};
constexpr std::array<ActionRow, 10> kFlipForwardRows = FlipRows(kFlipForwardCells, kFlipForwardTakeOff);
constexpr std::array<ActionRow, 10> kFlipBackRows = FlipRows(kFlipBackCells, kFlipBackTakeOff);

// ---- 1307: the dash grab ----------------------------------------------------------------------------

// No AttackOff before frame 11; the grab is live 11-15 unless it connects, and a contact enters the hold.
constexpr ActionRow kDashGrabRows[] = {
    {.At = Frames(0, 10), .Cell = 229, .Motion = {{F::StepX, 240}}, .Cancel = N(Groups(4, 7))},
    {.At = Frame(11),
     .Cell = 230,
     .On = Attack{acAir, {100, 100, 100, 100, 100, 100}, 10, 60},
     .Motion = {{F::ImpulseX, 240}}},
    {.At = Frames(12, 15), .Cell = 230},
    {.At = Frames(16, 23), .Cell = 231, .Off = true},
    {.At = Frames(24, 27), .Cell = 232},
};

// ---- 1347: the hold, then the strike ----------------------------------------------------------------

// The opponent shows its own air-hit cell, held facing her and drawn a little closer band by band.
constexpr int32_t kHeldEntry = 39;
constexpr ActionRow kDashGrabHoldRows[] = {
    {.At = Frames(0, 3),
     .Cell = 230,
     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, 3600}, {F::HoldOffsetY, -2400}},
     .HeldEntry = kHeldEntry},
    {.At = Frames(4, 11),
     .Cell = 231,
     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, 3500}, {F::HoldOffsetY, -2300}},
     .HeldEntry = kHeldEntry},
    {.At = Frames(12, 15),
     .Cell = 232,
     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, 3400}, {F::HoldOffsetY, -2200}},
     .HeldEntry = kHeldEntry},
    {.At = Frame(16),
     .Cell = 233,
     .On = Attack{acAir, {40, 40, 40, 40, 40, 40}, 3000, 100},
     .Motion = {{F::StepX, -800}},
     .Sound = kGrabClip},
    {.At = Frames(17, 19), .Cell = 233},
    {.At = Frames(20, 23), .Cell = 234, .Off = true},
    {.At = Frames(24, 31), .Cell = 235},
    {.At = Frames(32, 35), .Cell = 236},
};

// ---- 1348: the finish -------------------------------------------------------------------------------

constexpr int32_t kFinishKind = 9;
constexpr ActionRow kDashGrabFinishRows[] = {
    {.At = Frame(0),
     .Cell = 237,
     .On = Attack{acAir, {40, 40, 40, 40, 40, 40}, 4000, 100},
     .Extras = {{F::SpawnRunsInFreeze, 1}},
     .Motion = {{F::StepX, 1600}},
     .Spawn = SpawnRequest{kFinishKind, 5600, -3200},
     .Sound = kGrabClip},
    {.At = Frames(1, 3), .Cell = 237},
    {.At = Frames(4, 7), .Cell = 238, .Off = true},
    {.At = Frames(8, 39), .Cell = 239},
};

// ---- 1308: a jumping kick nothing enters ------------------------------------------------------------

void JumpKickLeap(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = 560 * r.Direction;
}
constexpr Cancels kJumpKickLive = GH(Groups(5, 7));
constexpr ActionRow kJumpKickRows[] = {
    {.At = Frames(0, 5), .Cell = 97, .Motion = {{F::Posture, psStand}}},
    {.At = Frame(6),
     .Cell = 97,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 400}},
     .Call = KIT_HOOK(JumpKickLeap)},
    {.At = Frames(7, 13), .Cell = 221, .Off = true, .Cancel = N(Groups(3, 7))},
    {.At = Frame(14),
     .Cell = 222,
     .On = Attack{acMid, {50, 50, 50, 50, 50, 50}, 10264, 60},
     .Extras = {{F::GuardDamagePercent, 160}},
     .Sound = fsSwing3,
     .Cancel = kJumpKickLive},
    {.At = Frames(15, 17), .Cell = 222, .Cancel = kJumpKickLive},
    {.At = Frames(18, 21), .Cell = 223, .Cancel = kJumpKickLive},
    {.At = Frames(22, 29), .Cell = 224},
    {.At = Frames(30, 999), .Cell = 221, .Off = true},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// Neither flip names a landing: one before the end goes to the stand.
const ActionDef kWyxFlipForward{
    .Name = "forward flip", .AttackLevel = 1, .Rows = kFlipForwardRows, .End = GoesTo(29, actAirForward)};
const ActionDef kWyxFlipBack{
    .Name = "backward flip", .AttackLevel = 1, .Rows = kFlipBackRows, .End = GoesTo(29, actAirForward)};
const ActionDef kWyxDashGrab{.Name = "dash grab",
                             .Posture = psStand,
                             .AttackLevel = 1,
                             .Every = {{F::ActionOnHit, wyxDashGrabHold},
                                       {F::ActionOnGuard, wyxDashGrabHold},
                                       kUnguardable[0],
                                       kUnguardable[1],
                                       kUnguardable[2]},
                             .Rows = kDashGrabRows,
                             .End = GoesTo(28, actStand)};
const ActionDef kWyxDashGrabHold{
    .Name = "dash grab, hold",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {kUnguardable[0], kUnguardable[1], kUnguardable[2], {F::PushOff, 0}},
    .Base = GH(Groups(5, 7)),
    .Rows = kDashGrabHoldRows,
    .End = NextAt(36, wyxDashGrabFinish)};
const ActionDef kWyxDashGrabFinish{
    .Name = "dash grab, finish",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {kUnguardable[0], kUnguardable[1], kUnguardable[2], {F::PushOff, 1}, {F::HitsKnockedDown, 1}},
    .Base = GH(Groups(6, 7)),
    .Rows = kDashGrabFinishRows,
    .End = NextAt(40, actStand)};
const ActionDef kWyxJumpKick{.Name = "jumping kick, never entered",
                             .AttackLevel = 1,
                             .LandingAction = actLandLong,
                             .Rows = kJumpKickRows,
                             .End = GoesTo(1000, actAirForward)};
