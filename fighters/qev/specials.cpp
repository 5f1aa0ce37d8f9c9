// Qev's ground specials: the three shots, the rolling attack with its follow-ups and bounces, and the
// three rising spins. Each is a table of frame bands; hooks do the re-arming of the rolls, the codes that
// depend on his own life, the speed cuts and the payments.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/qev/moves.h"
#include "fighters/qev/normals.h"
#include "fighters/qev/qev.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace qev_normals;
using namespace qev_moves;

// Clears AttackOff and plays sound 7 at his X on each frame at or after from that is a multiple of
// period; with period 8 and from 0 that is frames 0, 8, 16 and so on. A non-fighter slot or a
// period of 0 or less returns first, which also keeps the modulo off zero.
void qev_moves::Rearm(int32_t slot, int32_t period, int32_t from) {
    if (!IsFighterSlot(slot) || period <= 0) return;
    TFighterRecord& r = FighterRecords[slot];
    if (r.ActionFrame < from || r.ActionFrame % period != 0) return;
    r.AttackOff = 0;
    PlaySoundAt(slot, 7, r.X);
}

// SuperFlashLevel is set before StartSuperFlash so the flash starts at the given level; the level
// is narrowed to uint8_t, so values above 255 wrap.
void qev_moves::PayAndFlash(int32_t slot, int32_t cost, int32_t level) {
    if (!IsFighterSlot(slot)) return;
    PayGauge(slot, cost);
    FighterRecords[slot].SuperFlashLevel = static_cast<uint8_t>(level);
    StartSuperFlash(slot);
}

namespace {

// Own life below this turns the rolls' airborne reaction into the delayed knockdown.
constexpr int32_t kLowLife = 20000;
// Strictly below: 19999 life counts as low, 20000 does not.
bool LifeLow(int32_t slot) { return FighterRecords[slot].Life < kLowLife; }

// Kind, then x and y as the rows give them, such as 3200 and -2000 for every shot.
constexpr SpawnRequest Spawn(int32_t kind, int32_t x, int32_t y) { return SpawnRequest{kind, x, y}; }

// ---- 1341, 1342: shots ------------------------------------------------------------------------------

constexpr Attack kShotHand = Same(acHigh, hrLight, 3600, 80);
// Cancels of the throw frame 13, where the hand hits and the object spawns.
constexpr Cancels kShotThrown = N(Groups(6, 7)) | kAfterContact;

// One row set per shot kind: the argument names the spawned kind and picks the posture of frames
// 0..6, standing for kind 2 and crouching for any other. The hand hits and the object spawns on
// frame 13; the defs move to stand at 34, just after the last row.
template <int32_t Kind>
constexpr ActionRow kShotRows[] = {
    {.At = Frames(0, 3),
     .Cell = 180,
     .Off = true,
     .Motion = {{F::Posture, Kind == 2 ? psStand : psCrouch}},
     .Cancel = kExWindUp},
    {.At = Frames(4, 6),
     .Cell = 181,
     .Off = true,
     .Motion = {{F::Posture, Kind == 2 ? psStand : psCrouch}},
     .Cancel = kExWindUp},
    {.At = Frames(7, 11), .Cell = 182},
    {.At = Frame(12), .Cell = 183},
    {.At = Frame(13), .Cell = 184, .On = kShotHand, .Spawn = Spawn(Kind, 3200, -2000), .Cancel = kShotThrown},
    {.At = Frames(14, 19), .Cell = 185},
    {.At = Frames(20, 23), .Cell = 186},
    {.At = Frames(24, 28), .Cell = 187},
    {.At = Frames(29, 33), .Cell = 188},
};

// ---- 1343: three shots for gauge --------------------------------------------------------------------

constexpr int32_t kShotExCells[] = {180, 181, 182, 183, 184, 185, 186, 187, 188};
// Each of the three throws hits for half the single shot's 3600 damage and knocks down.
constexpr Attack kShotExHand = Same(acHigh, hrKnockdown, 1800, 45);

// Paid once, on frame 7, just before the first throw.
void PayShotEx(int32_t slot) { PayAndFlash(slot, 8000, 1); }

// Each throw of the three: wound up on f mod 18 in 0..4, out on 8.
constexpr ActionRow ShotExWindUp(int32_t first) {
    // Five frames, first..first+4, with the attack off and only supers as cancels.
    return ActionRow{.At = Frames(first, first + 4),
                     .CellLoop = kShotExCells,
                     .LoopFrames = 2,
                     .Off = true,
                     .Cancel = kSupersOnly};
}
// Each throw adds ImpulseX 320 and spawns its kind at the same 3200, -2000 as the single shots.
constexpr ActionRow ShotExThrow(int32_t at, int32_t kind) {
    return ActionRow{.At = Frame(at),
                     .CellLoop = kShotExCells,
                     .LoopFrames = 2,
                     .On = kShotExHand,
                     .Motion = {{F::ImpulseX, 320}},
                     .Spawn = Spawn(kind, 3200, -2000)};
}
// Fills the frames between wind-ups and throws with the same looping cells.
constexpr ActionRow ShotExBetween(int32_t first, int32_t last) {
    return ActionRow{.At = Frames(first, last), .CellLoop = kShotExCells, .LoopFrames = 2};
}
// Three cycles start at 0, 18 and 36: wind-up on +0..+4, throw on +8, the rest filler up to +17.
// Only the first cycle's frame 7 pays, so the gauge goes once for all three. Kinds go 17, 18, 17;
// the last row ends at 53 and the def's NextAt(54) returns to stand.
constexpr ActionRow kShotExRows[] = {
    ShotExWindUp(0),
    ShotExBetween(5, 6),
    {.At = Frame(7), .CellLoop = kShotExCells, .LoopFrames = 2, .Call = KIT_HOOK(PayShotEx)},
    ShotExThrow(8, 17),
    ShotExBetween(9, 17),
    ShotExWindUp(18),
    ShotExBetween(23, 25),
    ShotExThrow(26, 18),
    ShotExBetween(27, 35),
    ShotExWindUp(36),
    ShotExBetween(41, 43),
    ShotExThrow(44, 17),
    ShotExBetween(45, 53),
};

// ---- 1325, 1327: the roll's start -------------------------------------------------------------------

constexpr Cancels kRollStartBase = GH(Group(cgEx) | Group(cgMaxSuper));

// Crouches on 0..3, leaves the ground on 4 with VelocityY 120 and a 3200 hit, hits again for 1000
// on 9, and from 10 loops the roll until landing or frame 200 leads to 1326.
constexpr ActionRow kRollLightStartRows[] = {
    {.At = Frames(0, 1), .Cell = 78, .Off = true, .Motion = {{F::Posture, psCrouch}}, .Cancel = kExWindUp},
    {.At = Frames(2, 3), .Cell = 79, .Off = true, .Motion = {{F::Posture, psCrouch}}},
    {.At = Frame(4),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .On = Same(acMid, hrHeavy, 3200, 100),
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 120}},
     .Sound = 2},
    {.At = Frames(5, 8), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frame(9), .CellLoop = kRoll, .LoopFrames = 2, .On = Same(acMid, hrHeavy, 1000, 100)},
    {.At = FramesFrom(10), .CellLoop = kRoll, .LoopFrames = 2},
};

// Six reaction codes after acMid, the third and sixth being knockdown, with the given damage.
constexpr Attack RollHeavyHit(int32_t damage) {
    return Hit(acMid, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy, hrKnockdown, damage, 100);
}
// Against the light start: a longer crouch through 7, a higher leap with VelocityY 360, 5600 on
// frame 8 and 1000 on 18. ClashFirst is set from 18 through 250, and kOpen applies on frames
// 22..32.
constexpr ActionRow kRollHeavyStartRows[] = {
    {.At = Frames(0, 2), .Cell = 78, .Off = true, .Motion = {{F::Posture, psCrouch}}, .Cancel = kExWindUp},
    {.At = Frames(3, 7), .Cell = 79, .Off = true, .Motion = {{F::Posture, psCrouch}}},
    {.At = Frame(8),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .On = RollHeavyHit(5600),
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 360}},
     .Sound = 2},
    {.At = Frames(9, 17), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frame(18),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .On = RollHeavyHit(1000),
     .Extras = {{F::ClashFirst, 1}}},
    {.At = Frames(19, 21), .CellLoop = kRoll, .LoopFrames = 2, .Extras = {{F::ClashFirst, 1}}},
    {.At = Frames(22, 32),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Extras = {{F::ClashFirst, 1}},
     .Cancel = kOpen},
    {.At = Frames(33, 250), .CellLoop = kRoll, .LoopFrames = 2, .Extras = {{F::ClashFirst, 1}}},
    {.At = FramesFrom(251), .CellLoop = kRoll, .LoopFrames = 2},
};

// ---- 1326, 1328: rolling along the ground -----------------------------------------------------------

// The codes depend on his own life; a hit and the rolling sound come round every eight frames.
constexpr Attack kRollLightCodes = Same(acMid, hrHeavy, 2500, 38);
// 3000 damage, with the third and sixth codes knocking down even while his life is not low.
constexpr Attack kRollHeavyCodes =
    Hit(acMid, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy, hrKnockdown, 3000, 40);
// Takes the Attack by value and returns the changed copy, so the constexpr tables keep their
// codes; only positions 2 and 5 change.
constexpr Attack WithLowLifeCodes(Attack a) {
    a.Codes[2] = hrKnockdownDelayed;
    a.Codes[5] = hrKnockdownDelayed;
    return a;
}
// Chooses on every call, so the codes follow his life as it changes during the roll: at 19999 the
// low-life copy is written, at 20000 the plain one.
void RollCodes(int32_t slot, const Attack& a) {
    kit::WriteAttack(slot, LifeLow(slot) ? WithLowLifeCodes(a) : a);
}
// Codes are written before Rearm, so the codes chosen on a frame are already in place when that
// frame clears AttackOff.
void RollLightRearm(int32_t slot) {
    RollCodes(slot, kRollLightCodes);
    Rearm(slot, 8, 0);
}
void RollHeavyRearm(int32_t slot) {
    RollCodes(slot, kRollHeavyCodes);
    Rearm(slot, 8, 0);
}

// Frames 4..28 take kOpen; from 17 on a guarded roll switches to 1332, the guarded bounce, and
// frame 30 ends in 1333.
constexpr ActionRow kRollLightRows[] = {
    {.At = Frames(0, 3), .CellLoop = kRoll},
    {.At = Frames(4, 16), .CellLoop = kRoll, .Cancel = kOpen},
    {.At = Frames(17, 28), .CellLoop = kRoll, .Extras = {{F::ActionOnGuard, 1332}}, .Cancel = kOpen},
    {.At = FramesFrom(29), .CellLoop = kRoll, .Extras = {{F::ActionOnGuard, 1332}}},
};

// A kick after a punch in the same window wins: the kick chain is tried last.
constexpr Chain kRollKick[] = {Press(inpLK, 2).Next(1330), Press(inpHK, 2).Next(1330)};
// Frames 3..4 of the heavy roll take only kRollKick, so only the slide 1330 is reachable there;
// from 5 on a punch gives the leap 1329 too.
constexpr Chain kRollFinish[] = {
    Press(inpLP, 2).Next(1329),
    Press(inpHP, 2).Next(1329),
    Press(inpLK, 2).Next(1330),
    Press(inpHK, 2).Next(1330),
};
// Chains from frame 3, kOpen on 8..31, and the switch to 1332 on guard from 32; the def ends at 45
// in 1333.
constexpr ActionRow kRollHeavyRows[] = {
    {.At = Frames(0, 2), .CellLoop = kRoll},
    {.At = Frames(3, 4), .CellLoop = kRoll, .Chains = kRollKick},
    {.At = Frames(5, 7), .CellLoop = kRoll, .Chains = kRollFinish},
    {.At = Frames(8, 31), .CellLoop = kRoll, .Cancel = kOpen, .Chains = kRollFinish},
    {.At = FramesFrom(32), .CellLoop = kRoll, .Extras = {{F::ActionOnGuard, 1332}}, .Chains = kRollFinish},
};

// ---- 1329: leaping finisher -------------------------------------------------------------------------

void LeapForward(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Direction sets the sign: with Direction -1 this gives -200.
    r.VelocityX = 200 * r.Direction;
}

// Leaves the ground on 0 with VelocityY 788 and the forward speed from LeapForward, and hits once
// on 21 for 8000 with a slam; landing or frame 1000 leads to actLandLong.
constexpr ActionRow kRollLeapRows[] = {
    {.At = Frame(0),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Off = true,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 788}},
     .Call = KIT_HOOK(LeapForward)},
    {.At = Frames(1, 6), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frames(7, 8), .Cell = 303, .Off = true},
    {.At = Frames(9, 10), .Cell = 304, .Off = true},
    {.At = Frames(11, 12), .Cell = 305},
    {.At = Frames(13, 14), .Cell = 306},
    {.At = Frames(15, 16), .Cell = 307},
    {.At = Frames(17, 18), .Cell = 308},
    {.At = Frames(19, 20), .Cell = 169},
    {.At = Frame(21), .Cell = 170, .On = Same(acAir, hrSlam, 8000, 90)},
    {.At = Frames(22, 23), .Cell = 170},
    {.At = Frames(24, 26), .Cell = 171},
    {.At = FramesFrom(27), .CellLoop = kFall, .LoopFrames = 3},
};

// ---- 1330: low sliding finisher ---------------------------------------------------------------------

constexpr int32_t kSlideLoop[] = {107, 108};
// Steps 640 on 0, hits on 14 for 7800 with HurtOff and a 1200 push, loops cells 107 and 108 every
// three frames on 20..29 and settles back, the def turning to actCrouch at 42.
constexpr ActionRow kRollSlideRows[] = {
    {.At = Frame(0), .Cell = 81, .Off = true, .Motion = {{F::ImpulseX, 640}}},
    {.At = Frames(1, 3), .Cell = 81},
    {.At = Frames(4, 8), .Cell = 111},
    {.At = Frames(9, 13), .Cell = 110},
    {.At = Frame(14),
     .Cell = 107,
     .On = Same(acMid, hrKnockdown, 7800, 100),
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 1200}},
     .Sound = 3},
    {.At = Frames(15, 16), .Cell = 107},
    {.At = Frames(17, 19), .Cell = 108},
    {.At = Frames(20, 29), .CellLoop = kSlideLoop, .LoopFrames = 3},
    {.At = Frames(30, 33), .Cell = 109},
    {.At = Frames(34, 37), .Cell = 110},
    {.At = Frames(38, 41), .Cell = 111},
};

// ---- 1331: the roll for gauge -----------------------------------------------------------------------

constexpr Attack kRollExEarly = Same(acMid, hrHeavy, 2400, 38);
// Same 2400 damage as the early codes; only the reaction changes.
constexpr Attack kRollExLate = Same(acMid, hrKnockdown, 2400, 38);
// Early codes before frame 48, late ones from 48; with a period of 3 it re-arms on 0, 3, ..., 45,
// sixteen times before the knockdown codes take over.
void RollExRearm(int32_t slot) {
    kit::WriteAttack(slot, FighterRecords[slot].ActionFrame < 48 ? kRollExEarly : kRollExLate);
    Rearm(slot, 3, 0);
}
// Called from frame 0, so the gauge goes as the roll starts.
void PayRollEx(int32_t slot) { PayAndFlash(slot, 8000, 1); }

// Frame 0 pays and asks to turn; HurtOff covers 0..6; StepX 800 runs through 24, with PushOff on
// 20..24 to pass the opponent; on 25 he leaps with VelocityY 512 and asks to turn again, then
// lands into actLand or reaches 1333 at frame 1000.
constexpr ActionRow kRollExRows[] = {
    {.At = Frame(0),
     .CellLoop = kRoll,
     .Extras = {{F::TurnRequest, 1}, {F::HurtOff, 1}},
     .Motion = {{F::StepX, 800}},
     .Call = KIT_HOOK(PayRollEx)},
    {.At = Frames(1, 6), .CellLoop = kRoll, .Extras = {{F::HurtOff, 1}}, .Motion = {{F::StepX, 800}}},
    {.At = Frame(7), .CellLoop = kRoll, .Motion = {{F::StepX, 800}}},
    {.At = Frames(8, 19), .CellLoop = kRoll, .Motion = {{F::StepX, 800}}, .Cancel = kOpen},
    // He rolls through the opponent.
    {.At = Frame(20),
     .CellLoop = kRoll,
     .Extras = {{F::PushOff, 1}},
     .Motion = {{F::StepX, 800}, {F::ImpulseX, 800}},
     .Cancel = kOpen},
    {.At = Frames(21, 24),
     .CellLoop = kRoll,
     .Extras = {{F::PushOff, 1}},
     .Motion = {{F::StepX, 800}},
     .Cancel = kOpen},
    {.At = Frame(25),
     .CellLoop = kRoll,
     .Extras = {{F::TurnRequest, 2}},
     .Motion = {{F::ImpulseX, 800}, {F::VelocityY, 512}, {F::Posture, psAirLocked}},
     .Cancel = kOpen},
    {.At = Frames(26, 31), .CellLoop = kRoll, .Extras = {{F::PushStrength, -2}}, .Cancel = kOpen},
    {.At = FramesFrom(32), .CellLoop = kRoll, .Extras = {{F::PushStrength, -2}}},
};

// ---- 1332, 1333: bounces off a roll -----------------------------------------------------------------

constexpr ActionRow kRollGuardedRows[] = {
    {.At = Frame(0),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Motion = {{F::ImpulseX, -110}, {F::VelocityY, 720}, {F::Posture, psAirLocked}}},
    {.At = FramesFrom(1), .CellLoop = kRoll, .LoopFrames = 2},
};
// Both bounces hop him backward and up: the guarded one with -110 and 720, the finished one with
// -320 and 640; their defs turn the attack off every frame and end in actAirBack at 60 and 12.
constexpr ActionRow kRollDoneRows[] = {
    {.At = Frame(0),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Motion = {{F::ImpulseX, -320}, {F::VelocityY, 640}, {F::Posture, psAirLocked}}},
    {.At = FramesFrom(1), .CellLoop = kRoll, .LoopFrames = 2},
};

// ---- 1334, 1335, 1336: rising spins -----------------------------------------------------------------

constexpr ActionRow kSpinLightRows[] = {
    {.At = Frame(0),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Off = true,
     .Extras = {{F::InvulnerableTime, 5}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 700}, {F::ImpulseX, 320}}},
    {.At = Frame(1), .CellLoop = kRoll, .LoopFrames = 2, .Extras = {{F::ThrowProtection, 4}}},
    {.At = Frames(2, 6), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frames(7, 9), .Cell = 303},
    {.At = Frames(10, 11), .Cell = 304},
    {.At = Frames(12, 13), .Cell = 305},
    {.At = Frames(14, 15), .Cell = 306},
    {.At = Frames(16, 17), .Cell = 307, .Cancel = kOpen},
    {.At = Frame(18),
     .Cell = 170,
     .On = Hit(acAir, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, 7777, 75),
     .Cancel = kOpen},
    {.At = Frames(19, 20), .Cell = 170, .Cancel = kOpen},
    {.At = Frames(21, 23), .Cell = 171},
    {.At = FramesFrom(24), .CellLoop = kFall, .LoopFrames = 3},
};

// Gravity grows by 0.9 on every call of the heavy spin.
void SpinHeavyGravity(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Goes through long double and back to double; from 1.0, three calls give 3.7.
    r.FallAccel = static_cast<double>(static_cast<long double>(r.FallAccel) + 0.9L);
}
// Integer division truncates toward zero: 700 becomes 43, -700 becomes -43.
void SpinHeavyStart(int32_t slot) { FighterRecords[slot].VelocityX /= 16; }
// The last tuck picture shows only while his own life is low.
void SpinHeavyLowLifeCell(int32_t slot) {
    if (LifeLow(slot)) FighterRecords[slot].Cell = 309;
}

// Invulnerable 4 and throw-protected 7 from frame 0, rises with VelocityY 1000, takes kOpen on
// 18..25, picks its cell on 26 and hits on 27 for 9999; landing gives actLand, frame 1000
// actLandLong.
constexpr ActionRow kSpinHeavyRows[] = {
    {.At = Frame(0),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Off = true,
     .Extras = {{F::InvulnerableTime, 4}, {F::ThrowProtection, 7}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 1000}, {F::ImpulseX, 280}},
     .Call = KIT_HOOK(SpinHeavyStart)},
    {.At = Frames(1, 6), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frames(7, 9), .Cell = 303, .Off = true},
    {.At = Frames(10, 12), .Cell = 304},
    {.At = Frames(13, 15), .Cell = 305},
    {.At = Frames(16, 17), .Cell = 306},
    {.At = Frame(18), .Cell = 306, .Cancel = kOpen},
    {.At = Frames(19, 21), .Cell = 307, .Cancel = kOpen},
    {.At = Frames(22, 25), .Cell = 308, .Cancel = kOpen},
    {.At = Frame(26), .Cell = 308, .Call = KIT_HOOK(SpinHeavyLowLifeCell)},
    {.At = Frame(27),
     .Cell = 170,
     .On = Hit(acAir, hrKnockdown, hrKnockdown, hrKnockdown, hrSlam, hrSlam, hrSlam, 9999, 75)},
    {.At = Frames(28, 29), .Cell = 170},
    {.At = Frames(30, 32), .Cell = 171},
    {.At = FramesFrom(33), .CellLoop = kFall, .LoopFrames = 3},
};

// Halves the forward speed by integer division: 301 becomes 150.
void SpinExStart(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }
// First part of the payment, on frame 4; PaySpinExDive takes 6000 more on frame 18, 8000 in all,
// the price of the other EX moves.
void PaySpinExFirst(int32_t slot) { PayGauge(slot, 2000); }
void PaySpinExDive(int32_t slot) { PayAndFlash(slot, 6000, 1); }

// Rises with VelocityY 2200, dives with -2000 on 19 and hits once on 21 for 12550 with a launch;
// kOpen runs from 4 through 39.
constexpr ActionRow kSpinExRows[] = {
    {.At = Frame(0),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Off = true,
     .Extras = {{F::ThrowProtection, 1}, {F::HurtOff, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 2200}, {F::ImpulseX, 80}},
     .Call = KIT_HOOK(SpinExStart)},
    {.At = Frames(1, 3), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frame(4), .CellLoop = kRoll, .LoopFrames = 2, .Cancel = kOpen, .Call = KIT_HOOK(PaySpinExFirst)},
    {.At = Frames(5, 6), .CellLoop = kRoll, .LoopFrames = 2, .Cancel = kOpen},
    {.At = Frames(7, 9), .Cell = 167, .Off = true, .Cancel = kOpen},
    {.At = Frames(10, 12), .Cell = 168, .Cancel = kOpen},
    {.At = Frames(13, 15), .Cell = 167, .Cancel = kOpen},
    {.At = Frames(16, 17), .Cell = 168, .Cancel = kOpen},
    {.At = Frame(18), .Cell = 168, .Off = true, .Cancel = kOpen, .Call = KIT_HOOK(PaySpinExDive)},
    {.At = Frame(19), .Cell = 169, .Motion = {{F::VelocityY, -2000}}, .Cancel = kOpen},
    {.At = Frame(20), .Cell = 169, .Cancel = kOpen},
    {.At = Frame(21), .Cell = 170, .On = Same(acAir, hrLaunch, 12550, 78), .Cancel = kOpen},
    {.At = Frames(22, 23), .Cell = 170, .Cancel = kOpen},
    {.At = Frames(24, 26), .Cell = 171, .Cancel = kOpen},
    {.At = Frames(27, 39), .CellLoop = kFall, .LoopFrames = 3, .Cancel = kOpen},
    {.At = FramesFrom(40), .CellLoop = kFall, .LoopFrames = 3},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// The light shot keeps whatever cancels its last row wrote; the heavy one has a base.
constexpr ActionDef kQevShotLight{.Name = "shot, light",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .Base = CancelChoice{},
                                  .Rows = kShotRows<qvkShotLight>,
                                  .End = NextAt(34, actStand)};
// Same rows as the light shot with kind 3, so its first seven frames crouch.
constexpr ActionDef kQevShotHeavy{.Name = "shot, heavy",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .Base = kAfterContact,
                                  .Rows = kShotRows<qvkShotHeavy>,
                                  .End = NextAt(34, actStand)};
// NextAt(54) follows the last row, 45..53; every throw carries 55 percent guard damage and a combo
// cost of 3.
constexpr ActionDef kQevShotEx{.Name = "shot, three for gauge",
                               .Posture = psStand,
                               .AttackLevel = 2,
                               .Every = {{F::Afterimages, 1}, {F::GuardDamagePercent, 55}, {F::ComboCost, 3}},
                               .Base = kAfterContact,
                               .Rows = kShotExRows,
                               .End = NextAt(54, actStand)};

// LandingAction and End both lead to the light roll 1326.
constexpr ActionDef kQevRollLightStart{
    .Name = "roll, light start",
    .AttackLevel = 1,
    .LandingAction = 1326,
    .Every = {{F::HitsLying, 1}, {F::ClashStopsAttacks, 1}, {F::GuardDamagePercent, 100}},
    .Start = {{F::TurnRequest, 1}},
    .Base = kRollStartBase,
    .Rows = kRollLightStartRows,
    .End = NextAt(200, 1326)};
// Guard damage 80 against the light start's 100; landing goes to the heavy roll 1328.
constexpr ActionDef kQevRollHeavyStart{
    .Name = "roll, heavy start",
    .AttackLevel = 1,
    .LandingAction = 1328,
    .Every = {{F::HitsLying, 1}, {F::ClashStopsAttacks, 1}, {F::GuardDamagePercent, 80}},
    .Start = {{F::TurnRequest, 1}},
    .Base = kRollStartBase,
    .Rows = kRollHeavyStartRows,
    .End = NextAt(200, 1326)};

// Shared by both rolls but listed index by index in their Every fields, so a field added here
// reaches neither roll until its index is added there.
constexpr FieldSet kRolling[] = {{F::HitsLying, 1},
                                 {F::HitsKnockedDown, 1},
                                 {F::ClashStopsAttacks, 1},
                                 {F::GuardDamagePercent, 80},
                                 {F::PushStrength, 3},
                                 HitStop(4),
                                 {F::StepX, 640}};
// Frame 30 ends in the finished bounce 1333 unless a cancel or the guard switch came first.
constexpr ActionDef kQevRollLight{
    .Name = "roll, light",
    .AttackLevel = 1,
    .LandingAction = 1326,
    .Every = {kRolling[0], kRolling[1], kRolling[2], kRolling[3], kRolling[4], kRolling[5], kRolling[6]},
    .Fixed = KIT_HOOK(RollLightRearm),
    .Base = kAfterContact,
    .Rows = kRollLightRows,
    .End = NextAt(30, 1333)};
// Ends at 45, fifteen frames later than the light roll, in 1333.
constexpr ActionDef kQevRollHeavy{
    .Name = "roll, heavy",
    .AttackLevel = 1,
    .LandingAction = 1326,
    .Every = {kRolling[0], kRolling[1], kRolling[2], kRolling[3], kRolling[4], kRolling[5], kRolling[6]},
    .Fixed = KIT_HOOK(RollHeavyRearm),
    .Base = kAfterContact,
    .Rows = kRollHeavyRows,
    .End = NextAt(45, 1333)};

// Landing and the frame-1000 end both lead to actLandLong.
constexpr ActionDef kQevRollLeap{.Name = "roll, leaping finisher",
                                 .AttackLevel = 1,
                                 .LandingAction = actLandLong,
                                 .Every = {{F::GuardedDamageBonus, 1200},
                                           {F::GuardDamagePercent, 160},
                                           {F::UnguardableCrouch, 1},
                                           {F::HitsLying, 1}},
                                 .Base = kAfterContact,
                                 .Rows = kRollLeapRows,
                                 .End = NextAt(1000, actLandLong)};
// Crouch posture, unguardable standing; back to actCrouch at 42 or actLandLong on landing.
constexpr ActionDef kQevRollSlide{.Name = "roll, sliding finisher",
                                  .Posture = psCrouch,
                                  .AttackLevel = 1,
                                  .LandingAction = actLandLong,
                                  .Every = {{F::HitsLying, 1},
                                            {F::GuardedDamageBonus, 800},
                                            {F::GuardDamagePercent, 160},
                                            {F::UnguardableStand, 1}},
                                  .Base = kAfterContact,
                                  .Rows = kRollSlideRows,
                                  .End = NextAt(42, actCrouch)};

// The Fixed hook RollExRearm picks the codes and re-arms on each call; frame 1000 ends in the
// bounce 1333 if he has not landed into actLand.
constexpr ActionDef kQevRollEx{.Name = "roll, for gauge",
                               .AttackLevel = 2,
                               .LandingAction = actLand,
                               .Every = {{F::Afterimages, 1},
                                         {F::HitsLying, 1},
                                         {F::GuardDamagePercent, 54},
                                         {F::ClashStopsAttacks, 1},
                                         HitStop(3),
                                         {F::PushStrength, 3}},
                               .Fixed = KIT_HOOK(RollExRearm),
                               .Base = kAfterContact,
                               .Rows = kRollExRows,
                               .End = NextAt(1000, 1333)};

constexpr ActionDef kQevRollGuarded{.Name = "roll, guarded bounce",
                                    .AttackLevel = 1,
                                    .AttackOffEveryFrame = true,
                                    .Rows = kRollGuardedRows,
                                    .End = NextAt(60, actAirBack)};
constexpr ActionDef kQevRollDone{.Name = "roll, finished bounce",
                                 .AttackLevel = 1,
                                 .AttackOffEveryFrame = true,
                                 .Rows = kRollDoneRows,
                                 .End = NextAt(12, actAirBack)};

// Unguardable crouching and able to hit lying opponents; landing gives actLand, frame 1000
// actLandLong.
constexpr ActionDef kQevSpinLight{.Name = "rising spin, light",
                                  .AttackLevel = 1,
                                  .LandingAction = actLand,
                                  .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
                                  .Base = kAfterContact,
                                  .Rows = kSpinLightRows,
                                  .End = NextAt(1000, actLandLong)};
// Only the heavy spin adds to FallAccel, through its Fixed hook.
constexpr ActionDef kQevSpinHeavy{.Name = "rising spin, heavy",
                                  .AttackLevel = 1,
                                  .LandingAction = actLand,
                                  .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
                                  .Fixed = KIT_HOOK(SpinHeavyGravity),
                                  .Base = kAfterContact,
                                  .Rows = kSpinHeavyRows,
                                  .End = NextAt(1000, actLandLong)};
// The only spin with NoClash; its 480 guard damage percent is the largest in this file.
constexpr ActionDef kQevSpinEx{.Name = "rising spin, for gauge",
                               .AttackLevel = 2,
                               .LandingAction = actLand,
                               .Every = {{F::HitsLying, 1},
                                         {F::UnguardableCrouch, 1},
                                         {F::Afterimages, 1},
                                         {F::NoClash, 1},
                                         {F::GuardDamagePercent, 480}},
                               .Base = kAfterContact,
                               .Rows = kSpinExRows,
                               .End = NextAt(1000, actLandLong)};
