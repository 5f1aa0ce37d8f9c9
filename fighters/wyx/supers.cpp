// Wyx's super moves as frame-band tables: the fireball supers, the diving air super with its carrying
// grab, the five-stage rush whose stages follow only on contact, the guard-cancel teleports and the
// counter stance whose blast runs on through the super freeze it starts. Each pays on its flash frame,
// never on entry. Hooks do the payments, the trail drawn behind the dive and the cells that count down.
#include <array>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/wyx/attacks.h"
#include "fighters/wyx/move_parts.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace wyx_moves;

namespace {

// The gauge price charged through PaySuper by both fireball supers, the air fireball, the dive,
// the rush's lunge and both teleports. The rush's later stages and the carry call no payment hook,
// so a whole rush or a dive that grabs still costs this once.
constexpr int32_t kSuperCost = 10000;
// Charged by the counter stance on its first row. If a strike is countered, the blast adds
// kBlastCost, so the pair costs 20000 in all.
constexpr int32_t kTopCost = 15000;
// Paid on the blast's freeze frame, on top of the stance's kTopCost.
constexpr int32_t kBlastCost = 5000;
// Row hooks take only the fighter slot, so each price needs its own wrapper before it can be
// passed to KIT_HOOK.
void PaySuper(int32_t slot) { PayAndFlash(slot, kSuperCost); }
// Called from the stance's frame-0 row, which sets no SuperFlashLevel of its own.
void PayTop(int32_t slot) { PayAndFlash(slot, kTopCost); }
// The blast's share is paid as the freeze starts, without a palette flash of its own.
void PayBlast(int32_t slot) { PayGauge(slot, kBlastCost); }

// ---- 1302, 1303: fireball supers --------------------------------------------------------------------

constexpr SpawnRequest FireballAt(int32_t kind) { return SpawnRequest{kind, 5400, -2000}; }

// The cancel window C4 closes at frame 5, before the payment on frame 6, so a move cancelled out
// of it is never charged. The fireball, kind 2, appears on frame 9 at offset 5400, -2000 from
// FireballAt. The bands cover frames 0 to 29 without a gap, and the def ends at 30.
constexpr ActionRow kFireballLightRows[] = {
    {.At = Frames(0, 2), .Cell = 39, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C4},
    {.At = Frames(3, 5), .Cell = 40, .Cancel = C4},
    {.At = Frame(6), .Cell = 41, .Extras = {{F::SuperFlashLevel, 2}}, .Call = KIT_HOOK(PaySuper)},
    {.At = Frames(7, 8), .Cell = 42},
    {.At = Frame(9), .Cell = 43, .Spawn = FireballAt(2)},
    {.At = Frames(10, 11), .Cell = 43},
    {.At = Frames(12, 14), .Cell = 44},
    {.At = Frames(15, 17), .Cell = 45},
    {.At = Frames(18, 20), .Cell = 46},
    {.At = Frames(21, 23), .Cell = 47},
    {.At = Frames(24, 29), .Cell = 48},
};

// Untouchable from its fourth frame until it fires, and it turns to the opponent as it flashes.
constexpr ActionRow kFireballHeavyRows[] = {
    {.At = Frames(0, 2), .Cell = 39, .Off = true, .Cancel = C4},
    {.At = Frames(3, 5), .Cell = 40, .Extras = {{F::HurtOff, 1}}, .Cancel = C4},
    {.At = Frames(6, 15), .Cell = 41, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(16),
     .Cell = 41,
     .Extras = {{F::SuperFlashLevel, 2}, {F::HurtOff, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(PaySuper)},
    {.At = Frames(17, 18), .Cell = 42, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(19), .Cell = 43, .Extras = {{F::HurtOff, 1}}, .Spawn = FireballAt(4)},
    {.At = Frames(20, 21), .Cell = 43},
    {.At = Frames(22, 24), .Cell = 44},
    {.At = Frames(25, 27), .Cell = 45},
    {.At = Frames(28, 30), .Cell = 46},
    {.At = Frames(31, 33), .Cell = 47},
    {.At = Frames(34, 39), .Cell = 48},
};

// ---- 1304: the air fireball super -------------------------------------------------------------------

constexpr int32_t kAirFireLoop[] = {227, 228};
// Frames 0 to 5 rewrite NoGravity and both speeds to zero on every row, so she hangs still until
// the flash. The def sets no Posture and lands in actStand. The object of kind 10 is spawned on
// the same frame as the recoil, at offset 4400, -1600 rather than FireballAt's.
constexpr ActionRow kAirFireballRows[] = {
    {.At = Frames(0, 2),
     .Cell = 226,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::NoGravity, 1}, {F::VelocityY, 0}, {F::VelocityX, 0}},
     .Cancel = C4},
    {.At = Frames(3, 4), .Cell = 226, .Motion = {{F::NoGravity, 1}, {F::VelocityY, 0}, {F::VelocityX, 0}}},
    {.At = Frame(5),
     .Cell = 226,
     .Extras = {{F::SuperFlashLevel, 2}},
     .Motion = {{F::NoGravity, 1}, {F::VelocityY, 0}, {F::VelocityX, 0}},
     .Call = KIT_HOOK(PaySuper)},
    // It fires and recoils up and back.
    {.At = Frame(6),
     .CellLoop = kAirFireLoop,
     .LoopFrames = 3,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 400}, {F::ImpulseX, -320}},
     .Spawn = SpawnRequest{10, 4400, -1600}},
    {.At = Frames(7, 47), .CellLoop = kAirFireLoop, .LoopFrames = 3},
};

// ---- 1328, 1335: the diving air super; 1336: its carrying grab ----------------------------------------

// The trail behind her, eight effect cells round.
constexpr int32_t kTrailFirstCell = 45;
// The trail uses cells kTrailFirstCell through kTrailFirstCell + 7, that is 45 to 52, on sheet 1.
constexpr int32_t kTrailCells = 8;
// Runs only from the dive's first strike on, and through every carry frame. It recomputes the back
// cell from ActionFrame on each call, so it holds no state of its own.
void Trail(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Cycle keeps the offset inside the eight trail cells, whatever the frame count.
    r.BackCell = kTrailFirstCell + Cycle(r.ActionFrame, kTrailCells);
    r.BackCellSheet = 1;
}

// The grabbing version turns a hit into the carry and a guard into the landing recovery.
void GrabOnHit(int32_t slot) {
    // Installed as the dive def's Fixed hook. The same def serves both dive numbers, so this hook
    // is the only place the two are told apart.
    TFighterRecord& r = FighterRecords[slot];
    // For the light dive, 1328, the hook returns before writing either field, so contact does not
    // route to the carry.
    if (r.Action != wyxAirSuperHK) return;
    // A hit by the heavy dive goes on to 1336, played by kWyxCarry.
    r.ActionOnHit = wyxAirSuperFollowUp;
    // A guarded heavy dive ends in the landing recovery, not in the normal landing set by
    // LandingAction.
    r.ActionOnGuard = actLandRecover;
}

// The hop keeps half the drift it had, truncated toward zero.
void HalveDrift(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }

// The first strike, on frame 12, uses these values. From frame 13 the repeated strikes use
// kDiveAgain, which differs only in its last two fields: 6500 and 33 against 8000 and 55.
constexpr Attack kDiveFirst{acHigh, {30, 30, 40, 30, 30, 40}, 8000, 55};
constexpr Attack kDiveAgain{acHigh, {30, 30, 40, 30, 30, 40}, 6500, 33};

// From the dive on it strikes again on every frame until the landing.
constexpr ActionRow kAirDiveRows[] = {
    {.At = Frame(0),
     .Cell = 68,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}},
     .Call = KIT_HOOK(HalveDrift)},
    {.At = Frames(1, 7), .Cell = 68},
    {.At = Frames(8, 10), .Cell = 69},
    {.At = Frame(11),
     .Cell = 69,
     .Extras = {{F::SuperFlashLevel, 2}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(PaySuper)},
    {.At = Frame(12),
     .Cell = 214,
     .On = kDiveFirst,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 800}, {F::VelocityY, -720}},
     .Sound = fsSwing3,
     .Call = KIT_HOOK(Trail)},
    {.At = FramesFrom(13),
     .Cell = 214,
     .On = kDiveAgain,
     .OnEveryFrame = true,
     .Extras = {{F::HurtOff, 1}},
     .Call = KIT_HOOK(Trail)},
};

// The carry's attack is on in every band with OnEveryFrame. The def's AutoHit means each of those
// frames lands without a box test, as in the throw's slam.
constexpr Attack kCarry = Same(acHigh, hrKnockdown, 2500, 29);
// The def's NextAt uses this value as well. The middle band therefore runs frames 4 to 20, and the
// FramesFrom band starts at 21, the last frame before the hand-over to actLandRecover.
constexpr int32_t kCarryFrames = 22;
// The drift stops as the carry hands over to the landing recovery.
void TrailAndStop(int32_t slot) {
    // Trail runs first so the trail is still drawn on the last frame.
    Trail(slot);
    // Only the horizontal speed is cleared. VelocityY stays at -240, as the same row sets it.
    FighterRecords[slot].VelocityX = 0;
}

// Under NoGravity a negative speed rises: she and the held opponent go up 240 a frame.
constexpr ActionRow kCarryRows[] = {
    {.At = Frames(0, 3),
     .Cell = 214,
     .On = kCarry,
     .OnEveryFrame = true,
     .Extras = {{F::GrabOpponent, 1}},
     .Motion = {{F::VelocityY, -240}, {F::VelocityX, 0}, {F::ImpulseX, 240}},
     .Call = KIT_HOOK(Trail)},
    {.At = Frames(4, kCarryFrames - 2),
     .Cell = 214,
     .On = kCarry,
     .OnEveryFrame = true,
     .Motion = {{F::VelocityY, -240}},
     .Call = KIT_HOOK(Trail)},
    {.At = FramesFrom(kCarryFrames - 1),
     .Cell = 214,
     .On = kCarry,
     .OnEveryFrame = true,
     .Motion = {{F::VelocityY, -240}},
     .Call = KIT_HOOK(TrailAndStop)},
};

// ---- 1329 .. 1333: the rush -------------------------------------------------------------------------

constexpr int32_t kLungeLoop[] = {74, 75};
// The lunge and the strikes both use this, so their shared loop cells step at the same rate.
constexpr int32_t kLungeLoopFrames = 2;

// The Fixed hook of each rush stage's def restates that stage's attack through RestateAttack. The
// lunge, blows and strikes use hrHeavy, the uppercut hrLaunch, and only the rise hrKnockdown.
constexpr Attack kRushLunge = Same(acHigh, hrHeavy, 3000, 100);
constexpr Attack kRushBlows = Same(acHigh, hrHeavy, 3200, 82);
constexpr Attack kRushStrikes = Same(acHigh, hrHeavy, 2500, 90);
constexpr Attack kRushUppercut = Same(acHigh, hrLaunch, 3000, 90);
// The rise strikes on frames 4, 6, 8, 10 and 12, five times in all, and its def's HitStop(8) is
// twice that of the earlier stages.
constexpr Attack kRushRise = Same(acHigh, hrKnockdown, 5400, 66);

// Any contact of the lunge (hit or guard) goes on to the blows.
constexpr ActionRow kRushLungeRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C4},
    {.At = Frames(4, 7), .Cell = 71, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(8, 11), .Cell = 72, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(12, 23), .Cell = 73, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(24),
     .CellLoop = kLungeLoop,
     .LoopFrames = kLungeLoopFrames,
     .On = kRushLunge,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 1280}, {F::StepX, 800}},
     .Sound = fsSwing3,
     .Call = KIT_HOOK(PaySuper)},
    {.At = Frames(25, 27),
     .CellLoop = kLungeLoop,
     .LoopFrames = kLungeLoopFrames,
     .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(28, 48), .CellLoop = kLungeLoop, .LoopFrames = kLungeLoopFrames},
};

// Four blows; only contact of the last goes on.
constexpr FieldSet kToStrikes[] = {{F::ActionOnGuard, wyxSuperThird}, {F::ActionOnHit, wyxSuperThird}};
// The blows strike on frames 4, 13, 26 and 39. The def's Every sets no ActionOnHit or
// ActionOnGuard, so only frames 39 to 43, which carry kToStrikes, route contact on to 1331.
// HurtOff holds only through frame 8, and frame 22 turns her before the third blow. The bands end
// at 59, one frame before GoesTo(60).
constexpr ActionRow kRushBlowsRows[] = {
    {.At = Frames(0, 3), .Cell = 8, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C4},
    {.At = Frame(4),
     .Cell = 9,
     .On = kRushBlows,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::StepX, 800}, {F::VelocityX, 0}},
     .Sound = fsSwing1},
    {.At = Frames(5, 8), .Cell = 10, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(9, 12), .Cell = 18},
    {.At = Frame(13), .Cell = 19, .On = kRushBlows, .Sound = fsSwing1},
    {.At = Frames(14, 17), .Cell = 20},
    {.At = Frames(18, 21), .Cell = 21},
    {.At = Frame(22), .Cell = 5, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(23, 25), .Cell = 5},
    {.At = Frame(26), .Cell = 6, .On = kRushBlows, .Motion = {{F::StepX, 1000}}, .Sound = fsSwing1},
    {.At = Frames(27, 30), .Cell = 7},
    {.At = Frames(31, 34), .Cell = 11},
    {.At = Frames(35, 38), .Cell = 12},
    {.At = Frame(39),
     .Cell = 13,
     .On = kRushBlows,
     .Extras = {kToStrikes[0], kToStrikes[1], {F::PushStrength, 2}},
     .Motion = {{F::StepX, 800}},
     .Sound = fsSwing3},
    {.At = Frames(40, 43), .Cell = 14, .Extras = {kToStrikes[0], kToStrikes[1], {F::PushStrength, 2}}},
    {.At = Frames(44, 47), .Cell = 15, .Off = true},
    {.At = Frames(48, 51), .Cell = 16},
    {.At = Frames(52, 59), .Cell = 17},
};

// Two strikes; only contact of the second goes on.
constexpr FieldSet kToUppercut[] = {{F::ActionOnGuard, wyxSuperFourth}, {F::ActionOnHit, wyxSuperFourth}};
// C4 stays open on every row up to frame 44 except the first strike's frame, 22, so this stage can
// still be cancelled between its two strikes. No row sets HurtOff, unlike the lunge and the blows.
// Frame 54 shows the lunge loop for a single frame.
constexpr ActionRow kRushStrikesRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Cancel = C4},
    {.At = Frames(4, 7), .Cell = 71, .Off = true, .Cancel = C4},
    {.At = Frames(8, 11), .Cell = 72, .Off = true, .Cancel = C4},
    {.At = Frames(12, 21), .Cell = 73, .Off = true, .Cancel = C4},
    {.At = Frame(22),
     .CellLoop = kLungeLoop,
     .LoopFrames = kLungeLoopFrames,
     .On = kRushStrikes,
     .Motion = {{F::ImpulseX, 960}, {F::StepX, 800}},
     .Sound = fsSwing3},
    {.At = Frames(23, 36), .CellLoop = kLungeLoop, .LoopFrames = kLungeLoopFrames, .Cancel = C4},
    {.At = Frames(37, 40), .Cell = 50, .Off = true, .Cancel = C4},
    {.At = Frames(41, 44), .Cell = 51, .Off = true, .Cancel = C4},
    {.At = Frame(45),
     .Cell = 52,
     .On = kRushStrikes,
     .Extras = {kToUppercut[0], kToUppercut[1]},
     .Sound = fsSwing3},
    {.At = Frames(46, 49), .Cell = 53, .Extras = {kToUppercut[0], kToUppercut[1]}},
    {.At = Frames(50, 53), .Cell = 54, .Off = true},
    {.At = Frame(54), .CellLoop = kLungeLoop, .LoopFrames = kLungeLoopFrames},
    {.At = Frames(55, 58), .Cell = 55},
    {.At = Frames(59, 62), .Cell = 56},
    {.At = Frames(63, 68), .Cell = 57},
};

// The rows end at 19, and the def's NextAt(20, wyxSuperFifth) moves on to the rise even without
// contact. Any contact routes there as well, through the def's Every fields. No row has a Cancel
// or HurtOff.
constexpr ActionRow kRushUppercutRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true},
    {.At = Frames(4, 7), .Cell = 59},
    {.At = Frames(8, 11), .Cell = 60},
    {.At = Frames(12, 15), .Cell = 61},
    {.At = Frame(16), .Cell = 62, .On = kRushUppercut, .Motion = {{F::StepX, 1600}}, .Sound = fsSwing3},
    {.At = Frames(17, 19), .Cell = 63},
};

// A leap that strikes on every other frame up to its peak.
constexpr ActionRow kRushRiseRows[] = {
    {.At = Frames(0, 3), .Cell = 18, .Off = true},
    {.At = Frame(4),
     .Cell = 103,
     .On = kRushRise,
     .Motion = {{F::ImpulseX, 240}, {F::VelocityY, 1200}, {F::Posture, psAirLocked}},
     .Sound = fsSwing3},
    {.At = Frame(5), .Cell = 103},
    {.At = Frame(6), .Cell = 104, .On = kRushRise},
    {.At = Frame(7), .Cell = 104},
    {.At = Frame(8), .Cell = 105, .On = kRushRise},
    {.At = Frame(9), .Cell = 105},
    {.At = Frame(10), .Cell = 106, .On = kRushRise},
    {.At = Frame(11), .Cell = 106},
    {.At = Frame(12), .Cell = 107, .On = kRushRise},
    {.At = Frames(13, 25), .Cell = 107, .Cancel = C4},
    {.At = Frames(26, 29), .Cell = 113, .Cancel = C4},
    {.At = Frames(30, 33), .Cell = 114, .Cancel = C4},
    {.At = Frames(34, 37), .Cell = 115, .Cancel = C4},
    {.At = Frames(38, 41), .Cell = 116, .Cancel = C4},
};

// ---- 1334, 1340: guard-cancel teleports -------------------------------------------------------------

constexpr int32_t kFadeFirstCell = 145;
// Frames 0 to 14 fade out, frame 15 jumps and pays, and frame 16 onward fades back in.
constexpr int32_t kTeleportFrame = 15;
// Passed as the jump row's Sound, in place of one of the named fs... swing values the other rows
// use.
constexpr int32_t kTeleportClip = 2;
// She fades out through 145.., jumps, and comes back through 160 downward.
void FadeOut(int32_t slot) {
    // Frame 0 gives cell 145 and frame 14 gives 159, the same fifteen cells that kBlastLoop lists.
    TFighterRecord& r = FighterRecords[slot];
    r.Cell = kFadeFirstCell + r.ActionFrame;
}
void FadeIn(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Frame 16 gives 160 - 0 = 160, and frame 30, the last before GoesTo(31), gives 160 - 14 =
    // 146.
    r.Cell = 160 - (r.ActionFrame - (kTeleportFrame + 1));
}

// One row table for each jump distance, taken as StepX on the jump frame: 8000 for the short
// teleport and 14400 for the long one. The payment sits on the jump frame, so a teleport cut off
// during the fade-out is never charged. HurtOff is set on every row. PushOff and the turn start
// only once she reappears.
template <int32_t Step>
constexpr ActionRow kTeleportRows[] = {
    {.At = Frames(0, kTeleportFrame - 1),
     .Sheet = 0,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Call = KIT_HOOK(FadeOut)},
    {.At = Frame(kTeleportFrame),
     .Cell = 140,
     .Sheet = 1,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::StepX, Step}},
     .Sound = kTeleportClip,
     .Call = KIT_HOOK(PaySuper)},
    {.At = Frame(kTeleportFrame + 1),
     .Sheet = 0,
     .Extras = {{F::HurtOff, 1}, {F::PushOff, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(FadeIn)},
    {.At = FramesFrom(kTeleportFrame + 2),
     .Sheet = 0,
     .Extras = {{F::HurtOff, 1}, {F::PushOff, 1}},
     .Call = KIT_HOOK(FadeIn)},
};

// ---- 1338: the counter stance; 1339: its blast -------------------------------------------------------

constexpr int32_t kStanceLoop[] = {161, 162};
// A strike of any class on frames 1-24 turns into the blast; the engine clears these every frame.
constexpr FieldSet kCounter[] = {
    {F::CounterOnStrike, wyxTopSuperFollowUp},
    {F::CounterOnAir, wyxTopSuperFollowUp},
    {F::CounterOnLow, wyxTopSuperFollowUp},
};
// HurtOff is set only on frame 0, the payment frame, while the counter fields are rewritten on
// each of frames 1 to 24. A strike that lands from frame 25 on meets the plain recovery cells 163
// to 165. The bands end at 79, before GoesTo(80).
constexpr ActionRow kStanceRows[] = {
    {.At = Frame(0),
     .CellLoop = kStanceLoop,
     .LoopFrames = 3,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Call = KIT_HOOK(PayTop)},
    {.At = Frames(1, 5),
     .CellLoop = kStanceLoop,
     .LoopFrames = 3,
     .Extras = {kCounter[0], kCounter[1], kCounter[2]}},
    {.At = Frames(6, 24),
     .CellLoop = kStanceLoop,
     .LoopFrames = 3,
     .Off = true,
     .Extras = {kCounter[0], kCounter[1], kCounter[2]}},
    {.At = Frames(25, 62), .Cell = 163},
    {.At = Frames(63, 70), .Cell = 164},
    {.At = Frames(71, 79), .Cell = 165},
};

// Fifteen cells, 145 to 159, cycled two frames each wherever the blast uses CellLoop. CountDown
// walks the same range backward.
constexpr int32_t kBlastLoop[] = {145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 158, 159};
// This frame sets SuperFlashLevel 3, pays kBlastCost and sets RunDuringFreeze, so frames 11 to 18
// still advance during the freeze.
constexpr int32_t kBlastFreezeFrame = 10;
// The CountDown band runs from here through 82, fifteen frames, one for each cell of kBlastLoop.
constexpr int32_t kBlastCountdownFrame = 68;
// Back down through the loop's cells, 159 to 145.
void CountDown(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The offset is 0 at frame 68 and 14 at frame 82, so the cell goes from 159 down to 145 across
    // the band.
    r.Cell = 159 - Cycle(r.ActionFrame - kBlastCountdownFrame, 15);
}

// Frames 11-18 run inside the freeze; 19 lets go of it, and the blast comes once the fight moves again.
constexpr ActionRow kBlastRows[] = {
    {.At = Frames(0, kBlastFreezeFrame - 1), .CellLoop = kBlastLoop, .LoopFrames = 2},
    {.At = Frame(kBlastFreezeFrame),
     .CellLoop = kBlastLoop,
     .LoopFrames = 2,
     .Extras = {{F::SuperFlashLevel, 3}, {F::HurtOff, 1}, {F::RunDuringFreeze, 1}},
     .Call = KIT_HOOK(PayBlast)},
    {.At = Frames(11, 18), .CellLoop = kBlastLoop, .LoopFrames = 2},
    {.At = Frame(19),
     .CellLoop = kBlastLoop,
     .LoopFrames = 2,
     .Extras = {{F::RunDuringFreeze, 0}, {F::HurtOff, 1}}},
    {.At = Frame(20), .Cell = 0, .Sheet = 1, .Extras = {{F::HurtOff, 1}}, .Spawn = SpawnRequest{7, 0, 0}},
    {.At = Frames(21, 26), .CellLoop = kBlastLoop, .LoopFrames = 2},
    {.At = Frames(27, 41), .Cell = 0, .Sheet = 1},
    {.At = Frames(42, kBlastCountdownFrame - 1), .CellLoop = kBlastLoop, .LoopFrames = 2},
    {.At = Frames(kBlastCountdownFrame, 82), .Call = KIT_HOOK(CountDown)},
    {.At = Frames(83, 90), .Cell = 164},
    {.At = Frames(91, 99), .Cell = 165},
};

}  // namespace

// Both fireball defs stand, use C0 as their base cancels and end one frame after their last row
// band, at 30 and 40 respectively.
const ActionDef kWyxFireballLight{
    .Name = "fireball super light",
    .Posture = psStand,
    .AttackLevel = 2,
    .Base = C0,
    .Rows = kFireballLightRows,
    .End = GoesTo(30, actStand),
};
// Same layout as the light version, with the flash moved from frame 6 to 16, the fireball kind
// changed from 2 to 4, and a longer untouchable window.
const ActionDef kWyxFireballHeavy{
    .Name = "fireball super heavy",
    .Posture = psStand,
    .AttackLevel = 2,
    .Base = C0,
    .Rows = kFireballHeavyRows,
    .End = GoesTo(40, actStand),
};
// A landing ends it in the standing idle.
const ActionDef kWyxAirFireball{
    .Name = "air fireball super",
    .AttackLevel = 3,
    .Base = C0,
    .Rows = kAirFireballRows,
    .End = GoesTo(48, actStand),
};

// No Action is set, so one def plays both dive numbers and GrabOnHit separates them. The last row
// band is open-ended, so a landing, through LandingAction, is what normally ends the dive, and
// LandingFallback stands behind it. The Every fields halve guard damage and let it strike a lying
// opponent and a crouching guard.
const ActionDef kWyxAirDive{
    .Name = "diving air super",
    .AttackLevel = 3,
    .LandingAction = actLand,
    .Every = {{F::Afterimages, 1},
              {F::GuardDamagePercent, 50},
              {F::HitsLying, 1},
              HitStop(4),
              {F::UnguardableCrouch, 1}},
    .Fixed = KIT_HOOK(GrabOnHit),
    .Base = C1,
    .Rows = kAirDiveRows,
    .End = LandingFallback(10000, actStand),
};
// No row or hook here pays. NoGravity and the hold offsets sit in Every, so they apply on every
// carry frame rather than only in the first band, where GrabOnHit's carry begins.
const ActionDef kWyxCarry{
    .Name = "carrying grab",
    .AttackLevel = 3,
    .LandingAction = actLand,
    .Every = {{F::Afterimages, 1},
              {F::HitsLying, 1},
              HitStop(2),
              {F::AutoHit, 1},
              {F::PushStrength, 0},
              {F::UnguardableCrouch, 1},
              {F::NoGravity, 1},
              {F::HoldOffsetX, 3800},
              {F::HoldOffsetY, 3800}},
    .Base = C1,
    .Rows = kCarryRows,
    .End = NextAt(kCarryFrames, actLandRecover),
};

// The lunge's only strike and its payment fall on the same frame, 24, and no lunge row sets
// SuperFlashLevel. The rush's flash comes instead from the blows' Start. Because the def's Every
// sets ActionOnHit and ActionOnGuard on all frames, any contact of the lunge moves on to 1330.
const ActionDef kWyxRushLunge{
    .Name = "rush lunge",
    .Posture = psStand,
    .AttackLevel = 3,
    .Every = {HitStop(4),
              {F::Afterimages, 1},
              {F::ActionOnGuard, wyxSuperSecond},
              {F::ActionOnHit, wyxSuperSecond},
              {F::NoClash, 1},
              {F::HitsKnockedDown, 1},
              {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kRushLunge>),
    .Base = C3,
    .Rows = kRushLungeRows,
    .End = GoesTo(49, actStand),
};
// Start raises the flash and turns her as the stage begins, without a payment hook. PushStrength
// is 0 here, but the rows for the last blow raise it to 2.
const ActionDef kWyxRushBlows{
    .Name = "rush blows",
    .Posture = psStand,
    .AttackLevel = 3,
    .Every = {{F::Afterimages, 1}, HitStop(4), {F::HitsKnockedDown, 1}, {F::PushStrength, 0}},
    .Start = {{F::SuperFlashLevel, 2}, {F::TurnRequest, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kRushBlows>),
    .Base = C3,
    .Rows = kRushBlowsRows,
    .End = GoesTo(60, actStand),
};
// Unlike the blows, there is no Start, so no second flash or turn on entry.
const ActionDef kWyxRushStrikes{
    .Name = "rush strikes",
    .Posture = psStand,
    .AttackLevel = 3,
    .Every = {{F::Afterimages, 1}, HitStop(4), {F::HitsKnockedDown, 1}, {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kRushStrikes>),
    .Base = C3,
    .Rows = kRushStrikesRows,
    .End = GoesTo(69, actStand),
};
// Its stop goes by the reaction code.
const ActionDef kWyxRushUppercut{
    .Name = "rush uppercut",
    .Posture = psStand,
    .AttackLevel = 3,
    .Every = {{F::Afterimages, 1},
              {F::ActionOnGuard, wyxSuperFifth},
              {F::ActionOnHit, wyxSuperFifth},
              {F::HitsKnockedDown, 1},
              {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kRushUppercut>),
    .Base = C3,
    .Rows = kRushUppercutRows,
    .End = NextAt(20, wyxSuperFifth),
};
// Posture only at the leap; a landing ends it in the standing idle.
const ActionDef kWyxRushRise{
    .Name = "rush rising finish",
    .AttackLevel = 3,
    .Every = {{F::Afterimages, 1}, HitStop(8), {F::HitsKnockedDown, 1}, {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kRushRise>),
    .Base = C3,
    .Rows = kRushRiseRows,
    .End = GoesTo(42, actAirForward),
};

// The short and long teleports differ only in the Step they instantiate. Both end at 31, the frame
// after FadeIn reaches cell 146.
const ActionDef kWyxTeleportShort{
    .Name = "guard-cancel teleport short",
    .Posture = psStand,
    .AttackLevel = 3,
    .Every = {{F::Afterimages, 1}},
    .Base = C3,
    .Rows = kTeleportRows<8000>,
    .End = GoesTo(31, actStand),
};
// The 14400 step is 6400 longer than the short teleport's.
const ActionDef kWyxTeleportLong{
    .Name = "guard-cancel teleport long",
    .Posture = psStand,
    .AttackLevel = 3,
    .Every = {{F::Afterimages, 1}},
    .Base = C3,
    .Rows = kTeleportRows<14400>,
    .End = GoesTo(31, actStand),
};

// No Every or Fixed fields. The stance's own rows carry everything, including the counter fields
// and the payment.
const ActionDef kWyxCounterStance{
    .Name = "counter stance",
    .Posture = psStand,
    .AttackLevel = 4,
    .Base = C0,
    .Rows = kStanceRows,
    .End = GoesTo(80, actStand),
};
// The blast's attack is its object; she never strikes herself.
const ActionDef kWyxBlast{
    .Name = "counter blast",
    .Posture = psStand,
    .AttackLevel = 4,
    .Every = {{F::PushOff, 1}, {F::NoClash, 1}},
    .Base = C0,
    .Rows = kBlastRows,
    .End = GoesTo(100, actStand),
};
