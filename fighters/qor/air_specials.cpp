// Qor's air specials. The shot throws brake the jump, hop back and throw three falling shots ahead (the
// flat kind 15 on light punch, the steep kind 14 on heavy punch); thrown while falling out of a flip they
// brake less, hop less and fall faster. The gauge throw pays on frame 6 and throws twelve. The air grab
// takes an opponent on frames 1-3 only, holds it in the air and throws it away; the flips pass through
// attacks and turn him round in mid-air.
#include <array>
#include <cstdint>
#include <span>

#include "fighters/kit/damp.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace qor_attacks;

namespace {

// Gauge moves stay open on no contact while he winds up.
constexpr Cancels kX = N(Groups(5, 7));
constexpr int32_t kThrowClip = 6;
// The throwing arm swings between two cells every two frames once the shots are out.
constexpr int32_t kSwing[] = {232, 233};
constexpr FieldSet kHop = {F::Posture, psAirLocked};

// ---- 1345, 1346, 1369, 1370: the shot throws --------------------------------------------------------------

constexpr Hook DampBy(int32_t percent) { return percent == 80 ? KIT_HOOK(Damp<80>) : KIT_HOOK(Damp<60>); }

// The rows of one throw: its shot kind, how hard it brakes on frames 5-11 and the hop at 12.
template <int32_t Kind, int32_t LateDamp, int32_t HopX, int32_t HopY>
constexpr ActionRow kShotThrowRows[] = {
    {.At = Frames(0, 4), .Cell = 229, .Off = true, .Cancel = kX, .Call = DampBy(60)},
    {.At = Frames(5, 11), .Cell = 229, .Off = true, .Call = DampBy(LateDamp)},
    {.At = Frame(12),
     .Cell = 230,
     .Motion = {kHop, {F::ImpulseX, HopX}, {F::VelocityY, HopY}},
     .Spawn = SpawnRequest{Kind, 1400, -600},
     .Sound = kThrowClip},
    {.At = Frame(13), .Cell = 230, .Spawn = SpawnRequest{Kind, 1600, -800}},
    {.At = Frame(14), .Cell = 230, .Spawn = SpawnRequest{Kind, 2200, -1200}},
    {.At = Frame(15), .Cell = 230},
    {.At = Frames(16, 19), .Cell = 231, .Cancel = N(Group(cgEx))},
    {.At = Frames(20, 43), .CellLoop = kSwing, .LoopFrames = 2, .Off = true},
};

constexpr int32_t kFlatShot = 15;
constexpr int32_t kSteepShot = 14;

// Thrown while falling, he drops faster: the fall's pull grows by one more every frame.
void FallFaster(int32_t slot) { FighterRecords[slot].FallAccel += 1.0; }

constexpr ActionDef ShotThrow(const char* name, std::span<const ActionRow> rows, Hook every) {
    return ActionDef{.Name = name,
                     .AttackLevel = 1,
                     .Every = {{F::PushOff, 1}},
                     .Start = {{F::TurnRequest, 1}},
                     .Fixed = every,
                     .Rows = rows,
                     .End = GoesTo(44, actAirBack)};
}

// ---- 1347: the gauge throw --------------------------------------------------------------------------------

void BrakeAndPay(int32_t slot) {
    Damp<60>(slot);
    PayAndFlash<8000>(slot);
}

constexpr SpawnRequest Shot(int32_t x, int32_t y) { return {19, x, y}; }
constexpr SpawnRequest LastShot(int32_t x, int32_t y) { return {29, x, y}; }

constexpr ActionRow kGaugeThrowRows[] = {
    {.At = Frames(0, 4), .Cell = 229, .Off = true, .Cancel = kX},
    {.At = Frame(5), .Cell = 229, .Off = true},
    {.At = Frame(6),
     .Cell = 229,
     .Extras = {{F::SuperFlashLevel, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(BrakeAndPay)},
    {.At = Frame(7),
     .Cell = 230,
     .Motion = {kHop, {F::ImpulseX, -240}, {F::VelocityY, 640}},
     .Spawn = Shot(1400, -600),
     .Sound = kThrowClip},
    {.At = Frame(8), .Cell = 230, .Spawn = Shot(1600, -800)},
    {.At = Frame(9), .Cell = 230, .Spawn = Shot(2200, -1200)},
    {.At = Frame(10), .Cell = 230, .Spawn = Shot(1600, -800)},
    {.At = Frame(11), .Cell = 231, .Spawn = Shot(1200, -800), .Sound = kThrowClip},
    {.At = Frame(12), .Cell = 231, .Spawn = Shot(1400, -1000)},
    {.At = Frame(13), .Cell = 231, .Spawn = Shot(2000, -1400)},
    {.At = Frame(14), .Cell = 231, .Spawn = Shot(1400, -1000)},
    {.At = Frame(15), .Cell = 232, .Spawn = Shot(1400, -600), .Sound = kThrowClip},
    {.At = Frame(16), .Cell = 232, .Spawn = Shot(1600, -800)},
    {.At = Frame(17), .Cell = 232, .Spawn = LastShot(2200, -1200)},
    {.At = Frame(18), .Cell = 232, .Spawn = LastShot(1600, -800)},
    {.At = Frames(19, 35), .CellLoop = kSwing, .LoopFrames = 2, .Off = true},
};

// ---- 1353: the air grab -----------------------------------------------------------------------------------

// A throw code against any posture; from frame 4 the same live attack is a weak hit without the hold.
constexpr Attack kAirGrab = Same(acHigh, hrThrow, 0, 40);
constexpr Attack kGrabSlip = Same(acAir, hrLight, 256, 10);
constexpr FieldSet kNoHold[] = {{F::ActionOnHit, -1}, {F::ActionOnGuard, -1}};
constexpr int32_t kGrabCells[] = {252, 253};

constexpr ActionRow kAirGrabRows[] = {
    {.At = Frame(0), .CellLoop = kGrabCells, .LoopFrames = 4, .Off = true},
    {.At = Frame(1), .CellLoop = kGrabCells, .LoopFrames = 4, .On = kAirGrab},
    {.At = Frames(2, 3), .CellLoop = kGrabCells, .LoopFrames = 4},
    {.At = Frames(4, 30),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .Extras = {kNoHold[0], kNoHold[1]},
     .Call = KIT_HOOK(Rewrite<kGrabSlip>)},
    {.At = Frames(31, 499),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .Off = true,
     .Extras = {kNoHold[0], kNoHold[1]},
     .Call = KIT_HOOK(Rewrite<kGrabSlip>)},
};

// ---- 1354: the hold ---------------------------------------------------------------------------------------

// He goes to the held opponent, and both hang where they met: neither falls nor drifts.
void HoldAloft(int32_t slot) {
    FighterRecords[slot].HoldMovesSelf = 1;
    TFighterRecord& o = FighterRecords[OpponentSlot(slot)];
    o.NoGravity = 1;
    o.VelocityX = 0;
    o.VelocityY = 0;
}

// The held one shows its own pose of a heavier body hit.
constexpr int32_t kHeldPose = 8;

constexpr ActionRow kAirHoldRows[] = {
    {.At = Frames(0, 3), .Cell = 251, .HeldEntry = kHeldPose},
    {.At = Frames(4, 7), .Cell = 254, .Extras = {{F::HoldOffsetX, 3100}}, .HeldEntry = kHeldPose},
    {.At = Frames(8, 15), .Cell = 255, .Extras = {{F::HoldOffsetX, 3000}}, .HeldEntry = kHeldPose},
};

// ---- 1355: the release ------------------------------------------------------------------------------------

// The held one is put 64 pixels ahead and blown away at once, without a box test or a guard, while he hops
// back; it keeps hanging for the frame it is struck.
void KeepHeldAloft(int32_t slot) { FighterRecords[OpponentSlot(slot)].NoGravity = 1; }

constexpr Attack kThrowAway = Same(acAir, hrBlowAway, 7000, 88);

constexpr ActionRow kAirReleaseRows[] = {
    {.At = Frame(0),
     .Cell = 259,
     .On = kThrowAway,
     .Extras = {HitStop(0),
                {F::PushStrength, 1},
                {F::AutoHit, 1},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1}},
     .Motion = {kHop, {F::VelocityY, 640}, {F::ImpulseX, -360}},
     .Call = KIT_HOOK(KeepHeldAloft)},
    {.At = Frames(1, 2), .Cell = 259},
    {.At = Frames(3, 5), .Cell = 260},
    {.At = Frames(6, 8), .Cell = 261},
    {.At = Frames(9, 15), .Cell = 257},
};

// ---- 1361, 1362: the flips --------------------------------------------------------------------------------

// A flip counts as a hop: the reader then offers the falling throws, the airborne handler keeps its groups
// closed for its first frames.
void FlipHop(int32_t slot) { FighterRecords[slot].JumpKind = 1; }

constexpr FieldSet kUntouchable{F::HurtOff, 1};
// Late on, the specials and up open; on the last frame the normals and command normals too.
constexpr Cancels kFlipLate = N(Groups(cgSpecial, cgMaxSuper)) | GH(Groups(cgEx, cgMaxSuper));
constexpr Cancels kFlipLast = N(Groups(cgNormal, cgCommand)) | kFlipLate;

constexpr int32_t kFlipRowCount = 15;
// The rows of a flip; only the take-off on frame 0 differs.
constexpr std::array<ActionRow, kFlipRowCount> FlipRows(FieldSet takeOffSpeed, FieldSet takeOffImpulse,
                                                        FieldSet takeOffDrift) {
    return {{
        ActionRow{.At = Frame(0),
                  .Cell = 279,
                  .Motion = {takeOffSpeed, takeOffImpulse, takeOffDrift, kHop},
                  .Sound = 5},
        ActionRow{.At = Frame(1), .Cell = 279},
        ActionRow{.At = Frames(2, 3), .Cell = 280, .Extras = {kUntouchable}},
        ActionRow{.At = Frames(4, 5), .Cell = 281, .Extras = {kUntouchable}},
        ActionRow{.At = Frames(6, 7), .Cell = 282, .Extras = {kUntouchable}},
        ActionRow{.At = Frames(8, 9), .Cell = 283, .Extras = {kUntouchable}},
        ActionRow{.At = Frame(10), .Cell = 283, .Extras = {kUntouchable, {F::TurnRequest, 2}}},
        ActionRow{.At = Frame(11), .Cell = 283, .Extras = {kUntouchable}},
        ActionRow{.At = Frames(12, 13), .Cell = 282, .Extras = {kUntouchable}},
        ActionRow{.At = Frames(14, 15), .Cell = 281, .Extras = {kUntouchable}},
        ActionRow{.At = Frames(16, 17), .Cell = 280, .Extras = {kUntouchable}},
        ActionRow{.At = Frame(18), .Cell = 279, .Extras = {kUntouchable}, .Cancel = kFlipLate},
        ActionRow{.At = Frame(19), .Cell = 279, .Cancel = kFlipLate},
        ActionRow{.At = Frame(20), .Cell = 258, .Cancel = kFlipLate},
        ActionRow{.At = Frame(21), .Cell = 258, .Cancel = kFlipLast},
    }};
}

constexpr auto kFlipBackRows = FlipRows({F::VelocityY, 240}, {}, {});
constexpr auto kFlipForwardRows = FlipRows({F::VelocityY, 280}, {F::ImpulseX, 240}, {F::VelocityX, 0});

constexpr ActionDef Flip(const char* name, std::span<const ActionRow> rows, int32_t then) {
    return ActionDef{.Name = name,
                     .AttackLevel = 1,
                     .LandingAction = actLandLong,
                     .AttackOffEveryFrame = true,
                     .Every = {{F::PushOff, 1}, {F::HurtOff, 0}},
                     .Fixed = KIT_HOOK(FlipHop),
                     .Rows = rows,
                     .End = GoesTo(22, then)};
}

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------------

const ActionDef kQorAirShotLP =
    ShotThrow("air shot throw, light", kShotThrowRows<kFlatShot, 60, -320, 400>, {});
const ActionDef kQorAirShotHP =
    ShotThrow("air shot throw, heavy", kShotThrowRows<kSteepShot, 60, -320, 400>, {});
const ActionDef kQorFallingShotLP =
    ShotThrow("falling shot throw, light", kShotThrowRows<kFlatShot, 80, -80, 100>, KIT_HOOK(FallFaster));
const ActionDef kQorFallingShotHP =
    ShotThrow("falling shot throw, heavy", kShotThrowRows<kSteepShot, 80, -80, 100>, KIT_HOOK(FallFaster));
const ActionDef kQorAirShotGauge{.Name = "gauge shot throw",
                                 .AttackLevel = 1,
                                 .Every = {{F::PushOff, 1}},
                                 .Start = {{F::TurnRequest, 1}},
                                 .Rows = kGaugeThrowRows,
                                 .End = GoesTo(36, actAirBack)};
// No landing of its own: landing mid-grab takes the engine's stand.
const ActionDef kQorAirGrab{.Name = "air grab",
                            .AttackLevel = 0,
                            .Every = {{F::ActionOnHit, qrAirGrabHold}, {F::ActionOnGuard, qrAirGrabHold}},
                            .Rows = kAirGrabRows,
                            .End = GoesTo(500, actAirForward)};
const ActionDef kQorAirGrabHold{.Name = "air grab, hold",
                                .AttackLevel = 0,
                                .Every = {{F::PushOff, 1},
                                          {F::GrabOpponent, 1},
                                          {F::HoldOffsetX, 3200},
                                          {F::HoldOffsetY, -400},
                                          {F::NoGravity, 1}},
                                .Fixed = KIT_HOOK(HoldAloft),
                                .Rows = kAirHoldRows,
                                .End = NextAt(16, qrAirGrabRelease)};
const ActionDef kQorAirGrabRelease{
    .Name = "air grab, release",
    .AttackLevel = 1,
    .LandingAction = actLand,
    .Every = {{F::PushOff, 1}, {F::ComboCost, 12}, {F::HoldOffsetX, 6400}, {F::HoldOffsetY, 0}},
    .Rows = kAirReleaseRows,
    .End = GoesTo(16, actAirBack)};
const ActionDef kQorFlipBack = Flip("back flip", kFlipBackRows, actAirNeutral);
const ActionDef kQorFlipForward = Flip("forward flip", kFlipForwardRows, actAirForward);
