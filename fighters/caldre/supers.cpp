// Caldre's supers and grab supers: the twin satellite summon, the gauge charge, the dragging grab with
// its drag, lift and finish, the recoil hop after a guarded grab, the command grab with its lift and slam,
// and the three quakes that strike along the floor and shake the screen. Automatic hits on a held
// opponent come from small hooks that arm the attack on the frames of a cycle.
#include <array>
#include <climits>
#include <cstdint>
#include <span>

#include "fighters/caldre/attacks.h"
#include "fighters/caldre/caldre.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/pay.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace caldre_attacks;

namespace {

// Runs on every frame of the grabs' startup rows (0 to 2 of the dragging grab, 0 to 16 of the
// command grab), so input stored in this slot's histories during those frames is cleared again
// each frame.
void ClearHistories(int32_t slot) { ClearInputHistories(slot); }
// Starts the super flash without paying; the burst quake uses it on frame 18 and pays its 20000
// later, with kit::Pay on frame 26, the frame it strikes.
void FlashOnly(int32_t slot) { StartSuperFlash(slot); }

// The attack bytes a move keeps on every frame.
template <const Attack& A>
void KeepAttack(int32_t slot) {
    // Used as the Fixed hook of the dragging grab and of the slam, so A's bytes are rewritten on
    // every frame of those actions, including frames whose rows turn the attack off.
    WriteAttack(slot, A);
}
// The bytes on every frame and an automatic hit on every n-th frame of the move.
template <const Attack& A, int32_t N>
void AutoHitEvery(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    WriteAttack(slot, A);
    // Only frames 0, N, 2N and so on reach the arming below: with N = 2 the drag arms on frames 0,
    // 2, 4 and on; with N = 4 the lift arms on frames 0, 4, 8 and 12.
    if (r.ActionFrame % N != 0) return;
    // Both actions using this hook set AttackOffEveryFrame; clearing AttackOff here and setting
    // AutoHit arms the attack for this frame only.
    r.AttackOff = 0;
    r.AutoHit = 1;
}

// Indexed [0] to [2] into the Every lists of the drag, lift, finish and slam, making those hits
// unguardable standing, crouching and in the air.
constexpr FieldSet kUnguardable[] = {
    {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}};

// ---- 1296: twin satellite summon --------------------------------------------------------------------

constexpr auto SummonCells() {
    std::array<int32_t, 24> c{};
    // Fills the table with 176 through 199 in order, 24 cells for the summon's 24 frames.
    for (int32_t i = 0; i < 24; ++i) c[static_cast<size_t>(i)] = 176 + i;
    return c;
}
constexpr auto kSummonCells = SummonCells();
// The attack is off from frame 0; 10000 is paid with a level 2 flash on 18; kinds 20 and 21 are
// spawned on 19 and 21; the hurtbox stays off from 18 to the end at 24.
constexpr ActionRow kSummonRows[] = {
    {.At = Frame(0), .CellLoop = kSummonCells, .Off = true},
    {.At = Frames(1, 17), .CellLoop = kSummonCells},
    {.At = Frame(18),
     .CellLoop = kSummonCells,
     .Extras = {{F::SuperFlashLevel, 2}, {F::HurtOff, 1}},
     .Call = KIT_HOOK(kit::PayAndFlash<10000>)},
    {.At = Frame(19), .CellLoop = kSummonCells, .Extras = {{F::HurtOff, 1}}, .Spawn = SpawnRequest{20, 0, 0}},
    {.At = Frame(20), .CellLoop = kSummonCells, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(21), .CellLoop = kSummonCells, .Extras = {{F::HurtOff, 1}}, .Spawn = SpawnRequest{21, 0, 0}},
    {.At = Frames(22, 23), .CellLoop = kSummonCells, .Extras = {{F::HurtOff, 1}}},
};

// ---- 1346: gauge charge -----------------------------------------------------------------------------

// From frame 20 on, a released button or a gauge above 10000 asks for the stand; the gain of that frame
// still comes. The round loop caps the gauge; the sum here only saturates.
void Charge(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Both HP and HK must stay held, so releasing either one is enough to end the charge once
    // frame 20 is reached.
    if (r.ActionFrame > 19 && (r.HoldHP == 0 || r.HoldHK == 0 || r.PowerGauge > 10000))
        r.NextAction = actStand;
    // Comparing before adding keeps the sum inside int32_t. From an empty gauge, 18 per frame
    // first passes 10000 after 556 frames (556 × 18 = 10008).
    r.PowerGauge = r.PowerGauge > INT32_MAX - 18 ? INT32_MAX : r.PowerGauge + 18;
}
constexpr int32_t kChargeCells[] = {12, 13, 14, 15, 16, 17, 18, 19};
// Eight cells at two frames each make a 16-frame loop, and the def sets no End, so the NextAction
// request in Charge is how this action leaves for the stand.
constexpr ActionRow kChargeRows[] = {{.At = FramesFrom(0), .CellLoop = kChargeCells, .LoopFrames = 2}};

// ---- 1350 .. 1353: the dragging grab ----------------------------------------------------------------

constexpr Attack kDragGrab = Same(acHigh, hrThrow, 0, 100);
// Set on rows 6 to 14 only, the frames the grab is live: a hit moves on to the drag, a guard to
// the recoil hop.
constexpr FieldSet kDragOnContact[] = {{F::ActionOnHit, cldDrag}, {F::ActionOnGuard, cldRecoilHop}};
// Frame 3 pays 20000 with a level 3 flash; frame 6 turns the grab on with a step of 800 and an
// impulse of 2300; hit-stop then alternates 1, 0, 1. If neither contact action takes over, the def
// ends at 15 in cldBackDash.
constexpr ActionRow kDragGrabRows[] = {
    {.At = Frames(0, 2),
     .Cell = 100,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Call = KIT_HOOK(ClearHistories)},
    {.At = Frame(3),
     .Cell = 289,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 3}, {F::NoClash, 1}, {F::HurtOff, 1}},
     .Call = KIT_HOOK(kit::PayAndFlash<20000>)},
    {.At = Frames(4, 5), .Cell = 289, .Extras = {{F::HurtOff, 1}, {F::NoClash, 1}}},
    {.At = Frame(6),
     .Cell = 263,
     .On = kDragGrab,
     .Extras = {{F::NoClash, 1}, {F::HurtOff, 1}, kDragOnContact[0], kDragOnContact[1], HitStop(1)},
     .Motion = {{F::StepX, 800}, {F::ImpulseX, 2300}}},
    {.At = Frames(7, 10),
     .Cell = 264,
     .Extras = {{F::NoClash, 1}, kDragOnContact[0], kDragOnContact[1], HitStop(0)}},
    {.At = Frames(11, 14), .Cell = 263, .Extras = {kDragOnContact[0], kDragOnContact[1], HitStop(1)}},
};

// Written on every drag frame by AutoHitEvery<kDragHit, 2>, which arms it on the even frames.
constexpr Attack kDragHit = Same(acMid, hrMedium, 1380, 64);
// Two cells at three frames each give the drag a six-frame stride loop.
constexpr int32_t kStrideCells[] = {263, 264};

// From frame 1 on: at the wall she faces, the lift.
void DragToWall(int32_t slot) {
    const TFighterRecord& r = FighterRecords[slot];
    // X above 61000 when facing right, or below 3000 when facing left, moves straight to the lift;
    // otherwise the drag runs until its End at frame 520, which also leads to the lift.
    if ((r.FacingRight != 0 && r.X > 61000) || (r.FacingRight == 0 && r.X < 3000)) Next(slot, cldDragLift);
}
// Only frame 0 sets PushOff, the turn request and the step of 200 with impulse 1600; the wall test
// starts from frame 1. HeldEntry 23 holds on every frame.
constexpr ActionRow kDragRows[] = {
    {.At = Frame(0),
     .CellLoop = kStrideCells,
     .LoopFrames = 3,
     .Extras = {{F::PushOff, 1}, {F::TurnRequest, 2}},
     .Motion = {{F::StepX, 200}, {F::ImpulseX, 1600}},
     .HeldEntry = 23},
    {.At = FramesFrom(1),
     .CellLoop = kStrideCells,
     .LoopFrames = 3,
     .HeldEntry = 23,
     .Call = KIT_HOOK(DragToWall)},
};
// Kinds 3 to 10 on the even frames, again from 3 every 16 frames.
constexpr ScheduledSpawn kDragSparks[] = {
    {Frame(0), {3, -200, 2000}},  {Frame(2), {4, -200, 2000}},   {Frame(4), {5, -200, 2000}},
    {Frame(6), {6, -200, 2000}},  {Frame(8), {7, -200, 2000}},   {Frame(10), {8, -200, 2000}},
    {Frame(12), {9, -200, 2000}}, {Frame(14), {10, -200, 2000}},
};

// Armed by AutoHitEvery<kLiftHit, 4> on frames 0, 4, 8 and 12; the lift ends at 16, so a full lift
// strikes four times.
constexpr Attack kLiftHit = Same(acMid, hrHeavy, 2000, 40);
// The lifts of both grabs: the catch raised over 15 frames, then the jump at the given speed.
constexpr std::array<ActionRow, 4> LiftRows(int32_t jumpSpeed) {
    // Frames 0 to 14 walk cells 265 to 267 in blocks of five while HeldEntry changes from 40 to
    // 34. Frame 15 sets the air-locked posture and the vertical speed, so each lift jumps on its
    // last frame.
    const std::array<ActionRow, 4> rows{{
        {.At = Frames(0, 4),
         .Cell = 265,
         .Extras = {{F::HoldOffsetX, 1600}, {F::HoldOffsetY, -800}},
         .HeldEntry = 40},
        {.At = Frames(5, 9), .Cell = 266, .HeldEntry = 40},
        {.At = Frames(10, 14), .Cell = 267, .HeldEntry = 34},
        {.At = Frame(15),
         .Cell = 268,
         .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, jumpSpeed}},
         .HeldEntry = 35},
    }};
    // Built per call, so kLiftRows and kCommandLiftRows are separate tables that differ only in
    // the jump speed.
    return rows;
}
// The drag lift jumps at 2200, against 1000 for the command grab's lift.
constexpr auto kLiftRows = LiftRows(2200);
// The sparks come on frames 0, 4, 8 and 12, the same frames the lift's automatic hits are armed.
constexpr ScheduledSpawn kLiftSparks[] = {
    {Frame(0), {3, 0, 400}}, {Frame(4), {4, 0, 400}}, {Frame(8), {5, 0, 400}}, {Frame(12), {6, 0, 400}}};

constexpr Attack kFinishHit = Same(acMid, hrHeavy, 5600, 56);
// Same values as kFinishHit; only the hit code changes for the blow at the end of the finish.
constexpr Attack kFinishBlow = Same(acMid, hrBlowAway, 5600, 56);
// Heavy hits every fourth frame while held; from 55 the blow-away codes, the long hit-stop and the cost.
void FinishStrikes(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The finish rows stop setting GrabOpponent at frame 55, so the blow-away values apply to
    // frames after the hold has ended.
    const bool blow = r.ActionFrame >= 55;
    WriteAttack(slot, blow ? kFinishBlow : kFinishHit);
    // Each held heavy hit stops for 2 frames; the blow stops for 30.
    SetHitStop(r, blow ? 30 : 2);
    if (blow) r.ComboCost = 25;
    // While held this arms frames 0, 4, ..., 52, fourteen hits; after 55 only frame 56 arms before
    // the End at 60.
    if (r.ActionFrame % 4 != 0) return;
    r.AttackOff = 0;
    r.AutoHit = 1;
}
// Two cells at three frames each, shared by the finish and the slam.
constexpr int32_t kFinishCells[] = {268, 269};
// GrabOpponent and HeldEntry 34 are set only on frames 0 to 54; from 55 the rows keep only the
// cell loop.
constexpr ActionRow kFinishRows[] = {
    {.At = Frames(0, 54),
     .CellLoop = kFinishCells,
     .LoopFrames = 3,
     .Extras = {{F::GrabOpponent, 1}},
     .HeldEntry = 34},
    {.At = FramesFrom(55), .CellLoop = kFinishCells, .LoopFrames = 3},
};
// Same kinds and frames as the drag sparks but with -400 as the last value; ScheduleCycle 16 in
// the finish def repeats them.
constexpr ScheduledSpawn kFinishSparks[] = {
    {Frame(0), {3, 0, -400}},  {Frame(2), {4, 0, -400}},   {Frame(4), {5, 0, -400}},
    {Frame(6), {6, 0, -400}},  {Frame(8), {7, 0, -400}},   {Frame(10), {8, 0, -400}},
    {Frame(12), {9, 0, -400}}, {Frame(14), {10, 0, -400}},
};

// ---- 1354 and 1359: recoil hop ----------------------------------------------------------------------

constexpr ActionRow kRecoilRows[] = {
    {.At = Frame(0), .Cell = 100, .Extras = {{F::HurtOff, 1}, {F::TurnRequest, 1}}},
    {.At = Frames(1, 5), .Cell = 100, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(6),
     .Cell = 69,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 400}, {F::VelocityX, 0}, {F::ImpulseX, -400}}},
    {.At = Frames(7, 10), .Cell = 205, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(11, 18), .Cell = 206, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(19, 59), .Cell = 207},
};

// ---- 1356 .. 1358: command grab ---------------------------------------------------------------------

constexpr Attack kCommandGrab{acHigh, {hrGrab, hrGrab, hrNone, hrGrab, hrGrab, hrNone}, 0, 100};
// Seventeen startup frames with the attack off and histories cleared; frame 17 turns the grab on
// with step 400 and impulse 1000 and an 8-frame hit-stop. No row pays gauge. Unless a contact
// action takes over, the def ends at 29 in cldBackDash.
constexpr ActionRow kCommandGrabRows[] = {
    {.At = Frames(0, 16),
     .Cell = 100,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Call = KIT_HOOK(ClearHistories)},
    {.At = Frame(17),
     .Cell = 263,
     .On = kCommandGrab,
     .Extras = {HitStop(8)},
     .Motion = {{F::StepX, 400}, {F::ImpulseX, 1000}}},
    {.At = Frames(18, 20), .Cell = 263, .Extras = {HitStop(1)}},
    {.At = Frames(21, 24), .Cell = 264, .Extras = {HitStop(0)}},
    {.At = Frames(25, 28), .Cell = 263, .Extras = {HitStop(1)}},
};
// Jumps at 1000, a lower launch than the drag lift's 2200.
constexpr auto kCommandLiftRows = LiftRows(1000);
// Kept written on every slam frame by KeepAttack<kSlam>, but the automatic hit is set only on
// frame 29.
constexpr Attack kSlam = Same(acMid, hrSlam, 8000, 100);
// Frames 0 to 28 keep the opponent held; frame 29 drops GrabOpponent and strikes, one frame before
// the End at 30.
constexpr ActionRow kSlamRows[] = {
    {.At = Frames(0, 28),
     .CellLoop = kFinishCells,
     .LoopFrames = 3,
     .Extras = {{F::GrabOpponent, 1}},
     .HeldEntry = 34},
    {.At = Frame(29), .CellLoop = kFinishCells, .LoopFrames = 3, .On = kSlam, .Extras = {{F::AutoHit, 1}}},
};

// ---- 1303, 1304, 1365: quakes -----------------------------------------------------------------------

constexpr Attack Quake(uint8_t code, int32_t damage, int32_t strength) {
    // Places the code in four of the six slots and hrNone in the other two, the same layout as
    // kCommandGrab.
    return Attack{acLow, {code, code, hrNone, code, code, hrNone}, damage, strength};
}
// The screen shakes by four falling formulas over 3, 4, 4 and 4 frames from `First`.
template <int32_t First, bool Vertical>
void QuakeShake(int32_t slot) {
    const int32_t f = FighterRecords[slot].ActionFrame;
    int32_t shake = 0;
    if (f >= First && f <= First + 2) {
        // With First = 25: frames 25 to 27 give -5, -4, -3; frames 28 to 31 give 0, 1, 2, 3;
        // frames 32 to 35 give -1, 0, 1, 2; frames 36 to 39 give -2, -1, 0, 1.
        shake = f % 12 - 6;
    } else if (f >= First + 3 && f <= First + 6) {
        shake = f % 8 - 4;
    } else if (f >= First + 7 && f <= First + 10) {
        shake = f % 6 - 3;
    } else if (f >= First + 11 && f <= First + 14) {
        shake = f % 4 - 2;
    } else {
        // Outside the fifteen frames nothing is written to the shake.
        return;
    }
    (Vertical ? ShakeY : ShakeX) = shake;
}

// Placed on each quake's first four frames, the only quake rows with a cancel.
constexpr Cancels kQuakeStart = N(Groups(cgSuper, cgMaxSuper));
constexpr FieldSet kHurtOff{F::HurtOff, 1};
constexpr FieldSet kNoPush{F::NoPushback, 1};
constexpr FieldSet kAuto{F::AutoHit, 1};
// Set only on the rapid quake's first and third strike rows, 24 to 27 and 32 to 35.
constexpr FieldSet kPush2{F::PushStrength, 2};

// The two paid quakes stand their ground from their second frame: a hit opponent in the corner does not
// push them back.
constexpr ActionRow kRapidQuakeRows[] = {
    {.At = Frame(0), .Cell = 78, .Extras = {kHurtOff}, .Cancel = kQuakeStart},
    {.At = Frames(1, 3), .Cell = 78, .Extras = {kHurtOff, kNoPush}, .Cancel = kQuakeStart},
    {.At = Frames(4, 6), .Cell = 79, .Extras = {kHurtOff, kNoPush}},
    {.At = Frames(7, 15), .Cell = 80, .Extras = {kHurtOff, kNoPush}},
    {.At = Frame(16),
     .Cell = 80,
     .Extras = {kHurtOff, kNoPush, {F::SuperFlashLevel, 2}},
     .Call = KIT_HOOK(kit::PayAndFlash<10000>)},
    {.At = Frames(17, 19), .Cell = 299, .Extras = {kHurtOff, kNoPush}, .Sound = fsSwing3},
    {.At = Frames(20, 23), .Cell = 300, .Extras = {kHurtOff, kNoPush}},
    {.At = Frames(24, 27),
     .Cell = 301,
     .On = Quake(hrHeavy, 3800, 88),
     .Extras = {kHurtOff, kNoPush, kAuto, kPush2},
     .Sound = 4},
    {.At = Frame(28), .Cell = 302, .On = Quake(hrHeavy, 3800, 88), .Extras = {kHurtOff, kNoPush, kAuto}},
    {.At = Frames(29, 31), .Cell = 302, .Extras = {kNoPush, kAuto}},
    {.At = Frames(32, 35), .Cell = 303, .On = Quake(hrHeavy, 3800, 88), .Extras = {kNoPush, kAuto, kPush2}},
    {.At = Frames(36, 39), .Cell = 304, .On = Quake(hrKnockdown, 3800, 88), .Extras = {kNoPush, kAuto}},
    {.At = Frames(40, 43), .Cell = 305, .Off = true, .Extras = {kNoPush}},
    {.At = Frames(44, 47), .Cell = 306, .Off = true, .Extras = {kNoPush}},
};

constexpr ActionRow kSingleQuakeRows[] = {
    {.At = Frame(0), .Cell = 78, .Extras = {kHurtOff}, .Cancel = kQuakeStart},
    {.At = Frames(1, 3), .Cell = 78, .Extras = {kHurtOff, kNoPush}, .Cancel = kQuakeStart},
    {.At = Frames(4, 6), .Cell = 79, .Extras = {kHurtOff, kNoPush}},
    {.At = Frames(7, 17), .Cell = 80, .Extras = {kHurtOff, kNoPush}},
    {.At = Frame(18),
     .Cell = 80,
     .Extras = {kHurtOff, kNoPush, {F::SuperFlashLevel, 2}},
     .Call = KIT_HOOK(kit::PayAndFlash<5000>)},
    {.At = Frames(19, 21), .Cell = 299, .Extras = {kHurtOff, kNoPush}, .Sound = fsSwing3},
    {.At = Frames(22, 25), .Cell = 300, .Extras = {kHurtOff, kNoPush}},
    {.At = Frame(26),
     .Cell = 301,
     .On = Quake(hrLaunch, 33000, 32),
     .Extras = {kHurtOff, kNoPush, kAuto},
     .Sound = 4,
     .Call = KIT_HOOK(kit::Pay<5000>)},
    {.At = Frames(27, 29), .Cell = 301, .Extras = {kHurtOff, kNoPush, kAuto}},
    {.At = Frames(30, 33), .Cell = 302, .Extras = {kNoPush}},
    {.At = Frames(34, 37), .Cell = 303, .Extras = {kNoPush}},
    {.At = Frames(38, 41), .Cell = 304, .Off = true, .Extras = {kNoPush}},
    {.At = Frames(42, 45), .Cell = 305, .Off = true, .Extras = {kNoPush}},
    {.At = Frames(46, 49), .Cell = 306, .Off = true, .Extras = {kNoPush}},
};

// Kept armed from 26 to the end unless it connects.
constexpr ActionRow kBurstQuakeRows[] = {
    {.At = Frames(0, 3), .Cell = 78, .Extras = {kHurtOff}, .Cancel = kQuakeStart},
    {.At = Frames(4, 6), .Cell = 79, .Extras = {kHurtOff}},
    {.At = Frames(7, 17), .Cell = 80, .Extras = {kHurtOff}},
    {.At = Frame(18), .Cell = 80, .Extras = {kHurtOff, {F::SuperFlashLevel, 3}}, .Call = KIT_HOOK(FlashOnly)},
    {.At = Frames(19, 21), .Cell = 299, .Extras = {kHurtOff}, .Sound = fsSwing3},
    {.At = Frames(22, 25), .Cell = 300, .Extras = {kHurtOff}},
    {.At = Frame(26),
     .Cell = 301,
     .On = Quake(hrLaunch, 5000, 100),
     .Extras = {kHurtOff},
     .Spawn = SpawnRequest{33, 0, 0},
     .Sound = 4,
     .Call = KIT_HOOK(kit::Pay<20000>)},
    {.At = Frames(27, 29), .Cell = 301},
    {.At = Frames(30, 33), .Cell = 302},
    {.At = Frames(34, 63), .Cell = 303},
};

// Every quake: guarded crouching, never standing; nothing airborne is struck; then its own values.
struct QuakeValues {
    int32_t HitStop;
    int32_t ComboCost;
    int32_t GuardDamagePercent;
    // Left at kKeep, the Every entry becomes F::None, so the rapid quake (-2) is the only quake
    // that sets PushStrength through its values.
    int32_t PushStrength = kKeep;
};
constexpr ActionDef QuakeDef(const char* name, int32_t level, QuakeValues v, Hook shake,
                             std::span<const ActionRow> rows, int32_t frames) {
    // UnguardableStand 1 with UnguardableCrouch 0 makes every quake guardable only crouching.
    // HitsKnockedDown and HitsLying let it strike a downed opponent.
    const ActionDef d{.Name = name,
                      .Posture = psStand,
                      .AttackLevel = level,
                      .Every = {{F::UnguardableStand, 1},
                                {F::UnguardableCrouch, 0},
                                {F::HitsKnockedDown, 1},
                                {F::HitsLying, 1},
                                {F::NoClash, 1},
                                HitStop(v.HitStop),
                                {F::ComboCost, v.ComboCost},
                                {F::GuardDamagePercent, v.GuardDamagePercent},
                                {v.PushStrength == kKeep ? F::None : F::PushStrength, v.PushStrength}},
                      .Fixed = shake,
                      .Rows = rows,
                      .End = GoesTo(frames, actStand)};
    return d;
}
// The rapid quake shakes horizontally from frame 25, one frame after its first strike row at 24.
constexpr Hook kRapidShake = KIT_HOOK((QuakeShake<25, false>));
// The single quake shakes vertically from frame 27, one frame after its strike on 26; the burst
// quake gets an empty Hook instead.
constexpr Hook kSingleShake = KIT_HOOK((QuakeShake<27, true>));

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kCaldreSatellites{.Name = "twin satellite summon",
                                      .Posture = psStand,
                                      .AttackLevel = 3,
                                      .Every = {{F::Afterimages, 1}},
                                      .Rows = kSummonRows,
                                      .End = NextAt(24, actStand)};
// No End is set; Charge's stand request ends the action. The attack is turned off on every frame.
constexpr ActionDef kCaldreGaugeCharge{.Name = "gauge charge",
                                       .Posture = psStand,
                                       .AttackLevel = 1,
                                       .AttackOffEveryFrame = true,
                                       .Every = {{F::Afterimages, 0}},
                                       .Fixed = KIT_HOOK(Charge),
                                       .Rows = kChargeRows};

// KeepAttack writes the grab's bytes on every frame, while rows 0 to 5 keep the attack off.
constexpr ActionDef kCaldreDragGrab{.Name = "dragging grab",
                                    .Posture = psStand,
                                    .AttackLevel = 4,
                                    .Every = {{F::Afterimages, 1}},
                                    .Fixed = KIT_HOOK((KeepAttack<kDragGrab>)),
                                    .Rows = kDragGrabRows,
                                    .End = NextAt(15, cldBackDash)};
// Auto hits arm on every even frame, so a drag that runs its full 520 frames arms 260 times. The
// hold offsets and zero push strength apply on every frame.
constexpr ActionDef kCaldreDrag{.Name = "dragging grab, drag",
                                .Posture = psStand,
                                .AttackLevel = 4,
                                .AttackOffEveryFrame = true,
                                .Every = {{F::Afterimages, 1},
                                          {F::GrabOpponent, 1},
                                          {F::HoldOffsetX, -2400},
                                          {F::HoldOffsetY, 2000},
                                          HitStop(0),
                                          {F::PushStrength, 0},
                                          kUnguardable[0],
                                          kUnguardable[1],
                                          kUnguardable[2],
                                          {F::ImpulseX, 120}},
                                .Fixed = KIT_HOOK((AutoHitEvery<kDragHit, 2>)),
                                .Schedule = kDragSparks,
                                .ScheduleCycle = 16,
                                .Rows = kDragRows,
                                .End = NextAt(520, cldDragLift)};
// No posture is given. Landing before frame 16 goes to the finish early; otherwise the End at 16
// leads there too.
constexpr ActionDef kCaldreDragLift{.Name = "dragging grab, lift",
                                    .AttackLevel = 4,
                                    .LandingAction = cldDragFinish,
                                    .AttackOffEveryFrame = true,
                                    .Every = {{F::Afterimages, 1},
                                              {F::GrabOpponent, 1},
                                              {F::PushOff, 1},
                                              {F::HoldOffsetX, 1600},
                                              {F::HoldOffsetY, -2000},
                                              HitStop(8),
                                              kUnguardable[0],
                                              kUnguardable[1],
                                              kUnguardable[2]},
                                    .Fixed = KIT_HOOK((AutoHitEvery<kLiftHit, 4>)),
                                    .Schedule = kLiftSparks,
                                    .Rows = kLiftRows,
                                    .End = NextAt(16, cldDragFinish)};
// GrabOpponent is not in Every, so the hold lasts only as long as the rows through 54 set it; the
// End at 60 goes to actAirBack.
constexpr ActionDef kCaldreDragFinish{.Name = "dragging grab, finish",
                                      .AttackLevel = 4,
                                      .Every = {{F::Afterimages, 1},
                                                {F::PushOff, 1},
                                                {F::HoldOffsetX, 1600},
                                                {F::HoldOffsetY, -2000},
                                                kUnguardable[0],
                                                kUnguardable[1],
                                                kUnguardable[2]},
                                      .Fixed = KIT_HOOK(FinishStrikes),
                                      .Schedule = kFinishSparks,
                                      .ScheduleCycle = 16,
                                      .Rows = kFinishRows,
                                      .End = NextAt(60, actAirBack)};

// The hop leaves the ground on frame 6 with vertical speed 400 and impulse -400, landing goes to
// actLand, and the hurtbox stays off through frame 18.
constexpr ActionDef kCaldreRecoilHop{.Name = "recoil hop",
                                     .LandingAction = actLand,
                                     .AttackOffEveryFrame = true,
                                     .Base = N(Groups(cgSpecial, cgMaxSuper)),
                                     .Rows = kRecoilRows,
                                     .End = GoesToFrame0(60, actAirBack)};

// The contact actions sit in Every, so they apply on all frames of the grab, not only the live
// rows.
constexpr ActionDef kCaldreCommandGrab{
    .Name = "command grab",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::Afterimages, 1}, {F::ActionOnHit, cldCommandLift}, {F::ActionOnGuard, cldCommandRecoil}},
    .Rows = kCommandGrabRows,
    .End = NextAt(29, cldBackDash)};
// Unlike the drag lift, landing early here goes to the stand; only the End at 16 reaches the slam.
constexpr ActionDef kCaldreCommandLift{.Name = "command grab, lift",
                                       .AttackLevel = 1,
                                       .LandingAction = actStand,
                                       .AttackOffEveryFrame = true,
                                       .Every = {{F::Afterimages, 1},
                                                 {F::HoldOffsetX, 1600},
                                                 {F::HoldOffsetY, -2000},
                                                 {F::GrabOpponent, 1},
                                                 {F::PushOff, 1}},
                                       .Rows = kCommandLiftRows,
                                       .End = NextAt(16, cldCommandSlam)};
// The 30-frame hit-stop and the three unguardable fields hold on every frame, so the slam on 29
// uses them.
constexpr ActionDef kCaldreCommandSlam{.Name = "command grab, slam",
                                       .AttackLevel = 1,
                                       .Every = {{F::Afterimages, 1},
                                                 {F::PushOff, 1},
                                                 {F::HoldOffsetX, 1600},
                                                 {F::HoldOffsetY, -2000},
                                                 HitStop(30),
                                                 kUnguardable[0],
                                                 kUnguardable[1],
                                                 kUnguardable[2]},
                                       .Fixed = KIT_HOOK((KeepAttack<kSlam>)),
                                       .Rows = kSlamRows,
                                       .End = NextAt(30, actAirBack)};

// Hit-stop 2, combo cost -2, guard damage 250 percent and push strength -2.
constexpr ActionDef kCaldreRapidQuake =
    QuakeDef("rapid quake", 3, {2, -2, 250, -2}, kRapidShake, kRapidQuakeRows, 48);
// The long 36-frame hit-stop suits its single launching strike on frame 26; the push strength is
// not set.
constexpr ActionDef kCaldreSingleQuake =
    QuakeDef("single quake", 3, {36, -25, 700}, kSingleShake, kSingleQuakeRows, 50);
// Attack level 4 and no shake hook; its 20000 cost is paid on the strike frame, 26.
constexpr ActionDef kCaldreBurstQuake =
    QuakeDef("burst quake", 4, {36, -4, 500}, Hook{}, kBurstQuakeRows, 64);
