// Wyx's special moves as frame-band tables: the rising strikes, the dive kicks, the lunges, the air spins
// that chain on a repeated command and the three-stage rising spin. The gauge versions pay on their flash
// frame, never on entry, so one cut short before it costs nothing. Hooks do what a constant write cannot:
// the payments, the speed damps, the fall-acceleration cuts and the damage that grows by frame.
#include <array>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/wyx/attacks.h"
#include "fighters/wyx/move_parts.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace wyx_moves;

// Unlike the helpers below, this has external linkage through wyx_moves. A slot that is not a
// fighter slot returns before anything happens, so it neither pays nor flashes. Otherwise the
// gauge is paid first and the flash starts after.
void wyx_moves::PayAndFlash(int32_t slot, int32_t cost) {
    if (!IsFighterSlot(slot)) return;
    PayGauge(slot, cost);
    StartSuperFlash(slot);
}

namespace {

// This is the one cost every gauge version here pays. PayEx charges it on the flash frames of the
// rising strike, the dive kick and the lunge, and RisingSpinFirst charges it directly through
// PayGauge.
constexpr int32_t kExCost = 8000;
// Fixes the cost so that it fits the slot-only hook signature that KIT_HOOK rows call.
void PayEx(int32_t slot) { PayAndFlash(slot, kExCost); }

// A rising damp: the upward speed shrinks by a fifth each frame.
void DampRise(int32_t slot) {
    // The speed is scaled whatever its sign, so a fall would slow as well. With a factor of 0.8, a
    // rise of 2400 becomes 1920 and then 1536.
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityY = Scaled(r.VelocityY, 0.8L);
}

// ---- 1312, 1313, 1314: rising strikes ---------------------------------------------------------------

constexpr ActionRow kRisingLightRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Cancel = C2},
    {.At = Frames(4, 7), .Cell = 59, .Extras = {{F::HurtOff, 1}}, .Cancel = C2},
    {.At = Frames(8, 12), .Cell = 60, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(13, 14), .Cell = 61, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(15),
     .Cell = 62,
     .On = Attack{acHigh, {40, 30, 30, 30, 30, 60}, 15000, 62},
     .Extras = {{F::HurtOff, 1}, {F::UnguardableAir, 1}, {F::ThrowProtection, 2}},
     .Sound = fsSwing3},
    {.At = Frames(16, 18), .Cell = 62, .Extras = {{F::UnguardableAir, 1}, {F::HurtOff, 1}}},
    {.At = Frames(19, 22), .Cell = 63},
    {.At = Frames(23, 27), .Cell = 64, .Off = true},
    {.At = Frames(28, 31), .Cell = 65},
    {.At = Frames(32, 35), .Cell = 66},
};

// Unlike the light version, the whole startup is untouchable from frame 0 and there is no throw
// protection on the strike. The strike comes one frame later, at 16, with a 1200 step. Recovery is
// longer, with cell 64 held from 24 to 36, and the last row (frame 41) is the final frame before
// End takes over at 42.
constexpr ActionRow kRisingHeavyRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C2},
    {.At = Frames(4, 7), .Cell = 59, .Extras = {{F::HurtOff, 1}}, .Cancel = C2},
    {.At = Frames(8, 13), .Cell = 60, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(14, 15), .Cell = 61, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(16),
     .Cell = 62,
     .On = Attack{acHigh, {40, 40, 40, 40, 30, 60}, 16000, 63},
     .Extras = {{F::HurtOff, 1}, {F::UnguardableAir, 1}},
     .Motion = {{F::StepX, 1200}},
     .Sound = fsSwing3},
    {.At = Frames(17, 19), .Cell = 62, .Extras = {{F::UnguardableAir, 1}, {F::HurtOff, 1}}},
    {.At = Frames(20, 23), .Cell = 63, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(24, 36), .Cell = 64, .Off = true},
    {.At = Frames(37, 40), .Cell = 65},
    {.At = Frame(41), .Cell = 66},
};

// Untouchable from the start except while the strike comes out (17-19).
constexpr ActionRow kRisingExRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C2},
    {.At = Frames(4, 7), .Cell = 59, .Extras = {{F::HurtOff, 1}}, .Cancel = C2},
    {.At = Frame(8),
     .Cell = 60,
     .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayEx)},
    {.At = Frames(9, 13), .Cell = 60, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(14, 15), .Cell = 61, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(16),
     .Cell = 62,
     .On = Attack{acHigh, {60, 40, 60, 60, 40, 60}, 18200, 68},
     .Extras = {{F::HurtOff, 1}, {F::UnguardableAir, 1}},
     .Motion = {{F::StepX, 2200}},
     .Sound = fsSwing3},
    {.At = Frames(17, 19), .Cell = 62, .Extras = {{F::UnguardableAir, 1}}},
    {.At = Frames(20, 23), .Cell = 63, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(24, 27), .Cell = 64, .Off = true},
    {.At = Frames(28, 31), .Cell = 65},
    {.At = Frames(32, 35), .Cell = 66},
};

// ---- 1321, 1322, 1323: dive kicks -------------------------------------------------------------------

// They last until the landing; the counter's end is only a fallback.
constexpr int32_t kUntilLanding = 10000;

// Both the light and heavy dive kicks strike with this same attack, so they differ only in timing,
// rise height and throw protection. The gauge kick uses kDiveEx, with a knockdown reaction and
// 13500 instead of 10000.
constexpr Attack kDive = Same(acHigh, hrHeavy, 10000, 50);
constexpr Attack kDiveEx = Same(acHigh, hrKnockdown, 13500, 60);

// Each hangs without gravity, held in place, before its dive.
constexpr ActionRow kDiveLightRows[] = {
    {.At = Frames(0, 3),
     .Cell = 67,
     .Off = true,
     .Extras = {{F::Posture, psStand}, {F::ThrowProtection, 2}},
     .Cancel = C2},
    {.At = Frame(4), .Cell = 68, .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 920}}},
    {.At = Frames(5, 11), .Cell = 68},
    {.At = Frames(12, 15), .Cell = 69, .Motion = {{F::NoGravity, 1}, {F::VelocityY, 0}, {F::VelocityX, 0}}},
    {.At = Frame(16),
     .Cell = 70,
     .On = kDive,
     .Motion = {{F::ImpulseX, 640}, {F::VelocityY, -560}},
     .Sound = fsSwing3},
    {.At = FramesFrom(17), .Cell = 70},
};

// This follows the light kick's pattern four frames later. The leap at frame 8 is higher (960) and
// adds a 320 forward impulse, the hang runs 18 to 21, and the dive starts at 22. Throw protection
// is 7 here instead of 2. FramesFrom(23) is open-ended, so only the landing or the kUntilLanding
// fallback ends it.
constexpr ActionRow kDiveHeavyRows[] = {
    {.At = Frames(0, 3),
     .Cell = 67,
     .Off = true,
     .Extras = {{F::Posture, psStand}, {F::ThrowProtection, 7}},
     .Cancel = C2},
    {.At = Frames(4, 7), .Cell = 67},
    {.At = Frame(8),
     .Cell = 68,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 960}, {F::ImpulseX, 320}}},
    {.At = Frames(9, 17), .Cell = 68},
    {.At = Frames(18, 21), .Cell = 69, .Motion = {{F::NoGravity, 1}, {F::VelocityY, 0}, {F::VelocityX, 0}}},
    {.At = Frame(22),
     .Cell = 70,
     .On = kDive,
     .Motion = {{F::ImpulseX, 640}, {F::VelocityY, -560}},
     .Sound = fsSwing3},
    {.At = FramesFrom(23), .Cell = 70},
};

// The gauge kick leaps high and brakes its rise instead of hanging.
constexpr ActionRow kDiveExRows[] = {
    {.At = Frames(0, 2), .Cell = 67, .Off = true, .Extras = {{F::Posture, psStand}}, .Cancel = C2},
    {.At = Frames(3, 5), .Cell = 67, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(6),
     .Cell = 68,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 2400}, {F::ImpulseX, -240}}},
    {.At = Frame(7), .Cell = 68},
    {.At = Frames(8, 13), .Cell = 68, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(DampRise)},
    {.At = Frames(14, 16), .Cell = 69, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(DampRise)},
    {.At = Frame(17),
     .Cell = 69,
     .Extras = {{F::SuperFlashLevel, 1}, {F::HurtOff, 1}},
     .Call = KIT_HOOK(PayEx)},
    {.At = Frame(18),
     .Cell = 70,
     .On = kDiveEx,
     .Motion = {{F::ImpulseX, 880}, {F::VelocityY, -880}},
     .Sound = fsSwing3},
    {.At = FramesFrom(19), .Cell = 70},
};

// ---- 1325, 1326, 1327: lunges -----------------------------------------------------------------------

// Outside the named cells a lunge flickers between 74 and 75, two frames each.
constexpr int32_t kLungeLoop[] = {74, 75};
// Each of cells 74 and 75 is held two frames, so the flicker repeats every four frames. The light
// lunge's flicker rows span frames 15 to 39, which is 25 frames.
constexpr int32_t kLungeLoopFrames = 2;
// The trail each lunge leaves where it set off.
constexpr SpawnRequest kLungeTrail{6, -3200, 0};

// There is one hit, on frame 14: it pushes forward with impulse 1100 and a step of 800, and drops
// kLungeTrail. Rows end at 39, and kWyxLungeLight's End moves to standing at 40.
constexpr ActionRow kLungeLightRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Cancel = C2},
    {.At = Frames(4, 7), .Cell = 71},
    {.At = Frames(8, 11), .Cell = 72},
    {.At = Frames(12, 13), .Cell = 73},
    {.At = Frame(14),
     .Cell = 74,
     .On = Attack{acHigh, {30, 30, 30, 31, 31, 31}, 15000, 50},
     .Motion = {{F::ImpulseX, 1100}, {F::StepX, 800}},
     .Spawn = kLungeTrail,
     .Sound = fsSwing3},
    {.At = Frames(15, 39), .CellLoop = kLungeLoop, .LoopFrames = kLungeLoopFrames},
};

// Two quick hits whose flashes run through their own stops, then a leap that rises ever slower.
constexpr ActionRow kLungeHeavyRows[] = {
    {.At = Frames(0, 3), .Cell = 58, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = C2},
    {.At = Frames(4, 7), .Cell = 71, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(8, 11), .Cell = 72, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(12, 21), .Cell = 73},
    {.At = Frame(22),
     .Cell = 74,
     .On = Attack{acHigh, {30, 30, 40, 30, 30, 40}, 4100, 100},
     .Extras = {{F::PushStrength, 3}, {F::HitSpawnKind, 9}, {F::SpawnRunsInFreeze, 1}, HitStop(8)},
     .Motion = {{F::StepX, 800}}},
    {.At = Frame(23),
     .Cell = 74,
     .On = Attack{acHigh, {30, 30, 40, 30, 30, 40}, 2200, 60},
     .Extras = {{F::PushStrength, 3}, {F::HitSpawnKind, 8}, {F::SpawnRunsInFreeze, 1}, HitStop(16)}},
    {.At = Frame(24),
     .Cell = 74,
     .On = Attack{acHigh, {40, 40, 40, 50, 50, 50}, 12000, 52},
     .Motion = {{F::ImpulseX, 1200}, {F::VelocityY, 360}, {F::Posture, psAirLocked}},
     .Spawn = kLungeTrail,
     .Sound = fsSwing3},
    {.At = Frame(25), .CellLoop = kLungeLoop, .LoopFrames = kLungeLoopFrames},
    {.At = Frames(26, 51),
     .CellLoop = kLungeLoop,
     .LoopFrames = kLungeLoopFrames,
     .Call = KIT_HOOK(DampRise)},
};

// The gauge lunge hits harder the later it connects.
constexpr int32_t kGrowingBase = 18000;
// Frame 12 hits with kGrowingBase itself. From frame 13 on, GrowDamage raises it by 120 per action
// frame: frame 13 gives 19560, and frame 28, the last row, gives 21360.
constexpr int32_t kGrowingStep = 120;
// This runs every frame from 13 to 28 through the Call on both flicker rows.
void GrowDamage(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The damage is overwritten from the current frame each time rather than added to, so skipped
    // or repeated frames cannot build it up.
    r.Damage = kGrowingBase + kGrowingStep * r.ActionFrame;
}

// The turn request, payment and flash all fall on frame 11, just before the strike. The lunge
// stays untouchable from 11 to 18, then is vulnerable from 19 to 28, while the damage keeps
// growing.
constexpr ActionRow kLungeExRows[] = {
    {.At = Frames(0, 2), .Cell = 58, .Off = true, .Cancel = C2},
    {.At = Frames(3, 5), .Cell = 71},
    {.At = Frames(6, 8), .Cell = 72},
    {.At = Frames(9, 10), .Cell = 73},
    {.At = Frame(11),
     .Cell = 73,
     .Extras = {{F::SuperFlashLevel, 1}, {F::HurtOff, 1}, {F::TurnRequest, 1}},
     .Call = KIT_HOOK(PayEx)},
    {.At = Frame(12),
     .Cell = 74,
     .On = Same(acHigh, hrBlowAway, kGrowingBase, 69),
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 2400}, {F::StepX, 800}},
     .Spawn = kLungeTrail,
     .Sound = fsSwing3},
    {.At = Frames(13, 18),
     .CellLoop = kLungeLoop,
     .LoopFrames = kLungeLoopFrames,
     .Extras = {{F::HurtOff, 1}},
     .Call = KIT_HOOK(GrowDamage)},
    {.At = Frames(19, 28),
     .CellLoop = kLungeLoop,
     .LoopFrames = kLungeLoopFrames,
     .Call = KIT_HOOK(GrowDamage)},
};

// ---- 1341, 1342, 1343: air spins --------------------------------------------------------------------

constexpr Attack kSpin = Same(acHigh, hrKnockdown, 4800, 66);
// This is the third spin's attack: it does 5600 instead of 4800. It is also the template argument
// of kWyxSpinThird's RestateAttack hook, so the row's attack and the hook's attack agree.
constexpr Attack kSpinThird = Same(acHigh, hrKnockdown, 5600, 66);

// The fall slows while the spin turns.
void Float(int32_t slot) { FighterRecords[slot].FallAccel -= 0.5; }

// Down, down again and a kick: the next spin.
bool SpinAgain(int32_t slot) {
    // Either kick finishes the command: down press, neutral, down, then LK, or the same with HK.
    // Both checks use the same window argument, 24.
    return MatchInputHistory(slot, 24, {inpDownPress, inpNeutral, inpDown, inpLK}) ||
           MatchInputHistory(slot, 24, {inpDownPress, inpNeutral, inpDown, inpHK});
}
// The chain fires only when SpinAgain passes during a row that carries it. Here those are
// spin-first frames 19 to 27, and it moves to wyxAirDownDownKick, which maps to kWyxSpinSecond.
constexpr Chain kToSecondSpin[] = {Always().If(KIT_TEST(SpinAgain)).Next(wyxAirDownDownKick)};
// This chain is carried by spin-second frames 22 to 31 and leads to wyxAirDownDownFollowUp, which
// maps to kWyxSpinThird. The third spin carries no chain, so the sequence stops there.
constexpr Chain kToThirdSpin[] = {Always().If(KIT_TEST(SpinAgain)).Next(wyxAirDownDownFollowUp)};

constexpr ActionRow kSpinFirstRows[] = {
    {.At = Frames(0, 3), .Cell = 215, .Off = true},
    {.At = Frame(4),
     .Cell = 116,
     .Off = true,
     .Motion = {{F::ImpulseX, 144}, {F::Posture, psAirLocked}, {F::VelocityY, 680}},
     .Sound = fsSwing3},
    {.At = Frame(5), .Cell = 107, .On = kSpin},
    {.At = Frames(6, 10), .Cell = 107, .Cancel = C4},
    {.At = Frames(11, 14), .Cell = 113, .Off = true, .Cancel = C4, .Call = KIT_HOOK(Float)},
    {.At = Frames(15, 18), .Cell = 114, .Cancel = C4, .Call = KIT_HOOK(Float)},
    {.At = Frames(19, 22), .Cell = 115, .Cancel = C4, .Chains = kToSecondSpin},
    {.At = Frames(23, 27), .Cell = 116, .Cancel = C4, .Chains = kToSecondSpin},
};

// The windup is longer, eight frames, and the launch is lower, 580, with the hit on the same
// frame. Float runs on frames 12 to 21, ten frames, so 5.0 comes off the fall acceleration.
constexpr ActionRow kSpinSecondRows[] = {
    {.At = Frames(0, 7), .Cell = 218, .Off = true},
    {.At = Frame(8),
     .Cell = 219,
     .On = kSpin,
     .Motion = {{F::ImpulseX, 144}, {F::Posture, psAirLocked}, {F::VelocityY, 580}},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 219},
    {.At = Frames(12, 17), .Cell = 220, .Cancel = C4, .Call = KIT_HOOK(Float)},
    {.At = Frames(18, 21), .Cell = 221, .Off = true, .Cancel = C4, .Call = KIT_HOOK(Float)},
    {.At = Frames(22, 25), .Cell = 222, .Cancel = C4, .Chains = kToThirdSpin},
    {.At = Frames(26, 31), .Cell = 223, .Cancel = C4, .Chains = kToThirdSpin},
};

// Cells 125 and 126 swap every three frames over the third spin's last rows, 28 to 42.
constexpr int32_t kSpinEndLoop[] = {125, 126};
// This is the last spin, so it has no Float and no chain. It launches at 750 and hits on frame 4,
// and End at 43 passes it to the forward air state one frame after the loop ends.
constexpr ActionRow kSpinThirdRows[] = {
    {.At = Frames(0, 3), .Cell = 215, .Off = true},
    {.At = Frame(4),
     .Cell = 216,
     .On = kSpinThird,
     .Motion = {{F::ImpulseX, 144}, {F::Posture, psAirLocked}, {F::VelocityY, 750}},
     .Sound = fsSwing3},
    {.At = Frames(5, 7), .Cell = 216},
    {.At = Frames(8, 11), .Cell = 217, .Off = true, .Cancel = C4},
    {.At = Frames(12, 15), .Cell = 114, .Cancel = C4},
    {.At = Frames(16, 19), .Cell = 115, .Cancel = C4},
    {.At = Frames(20, 23), .Cell = 116, .Cancel = C4},
    {.At = Frames(24, 27), .Cell = 224, .Cancel = C4},
    {.At = Frames(28, 42), .CellLoop = kSpinEndLoop, .LoopFrames = 3, .Cancel = C4},
};

// ---- 1344, 1345, 1346: the rising spin --------------------------------------------------------------

constexpr Attack kRisingSpinFirst = Same(acHigh, hrKnockdown, 800, 100);
// Damage climbs across the stages, 800, 1600 and then 6000, and only the finish blows the target
// away.
constexpr Attack kRisingSpinSecond = Same(acHigh, hrKnockdown, 1600, 100);
constexpr Attack kRisingSpinThird = Same(acHigh, hrBlowAway, 6000, 100);

// Each stage launches on its first frame, then every frame the rise loses a tenth.
void DampSpin(TFighterRecord& r) { r.VelocityY = Scaled(r.VelocityY, 0.9L); }
// Every rising-spin stage launches through this on its frame 0, and so does Push on each kick.
// Both set an absolute vertical speed and lock the posture in the air.
void Launch(TFighterRecord& r, int32_t velocityY) {
    r.VelocityY = velocityY;
    r.Posture = psAirLocked;
}

// Runs as the Fixed hook with the frame in ActionFrame. It rewrites the attack on every call, but
// it pays, flashes, turns and launches only on frame 0.
void RisingSpinFirst(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    WriteAttack(slot, kRisingSpinFirst);
    // Horizontal speed is cleared before the 240 impulse, so the stage always drifts the same way
    // whatever it was entered with.
    if (r.ActionFrame == 0) {
        r.SuperFlashLevel = 1;
        r.HurtOff = 1;
        // The payment goes straight to PayGauge, not through PayAndFlash, so there is no
        // fighter-slot check on this path.
        PayGauge(slot, kExCost);
        r.TurnRequest = 1;
        r.VelocityX = 0;
        r.ImpulseX = 240;
        Launch(r, 840);
        StartSuperFlash(slot);
    }
    // The damp runs on frame 0 too, so the launch speed of 840 becomes 756 on its first frame.
    DampSpin(r);
}
// The second stage has no payment, flash or turn. It launches at 640, which damps to 576 on frame
// 0.
void RisingSpinSecond(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    WriteAttack(slot, kRisingSpinSecond);
    if (r.ActionFrame == 0) Launch(r, 640);
    DampSpin(r);
}
// The finish marks itself untouchable and launches at 880 (792 after the first damp), but only on
// frame 0.
void RisingSpinThird(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    WriteAttack(slot, kRisingSpinThird);
    if (r.ActionFrame == 0) {
        r.HurtOff = 1;
        Launch(r, 880);
    }
    DampSpin(r);
}

// A kick within the spin pushes it up again, and the fall acceleration starts over.
void Push(int32_t slot) { Launch(FighterRecords[slot], FighterRecords[slot].VelocityY + 220); }

// The first two stages turn twice through one twelve-frame cycle; the first is untouchable on the
// cycle's first three frames.
constexpr int32_t kSpinCycle = 12;
// Each of the first two stages is two cycles, 24 rows, and their End moves to the next stage
// exactly at frame 24.
constexpr int32_t kSpinStage = 2 * kSpinCycle;
// One frame of the spin cycle. Arms sets the stage's attack, the swing sound and the Push hook on
// that frame. Opens sets a C4 cancel. Untouchable counts only when the stage asks for an
// untouchable start.
struct CycleRow {
    int32_t Cell;
    bool Arms;
    bool Off;
    bool Untouchable;
    bool Opens;
};
// Arms is set at indices 1 and 7, so each stage kicks on frames 1, 7, 13 and 19, four pushes in
// all. Untouchable indices 0 to 2 give the first stage frames 0 to 2 and 12 to 14, and Opens gives
// cancels on frames 3 to 5 and 15 to 17.
constexpr CycleRow kCycle[kSpinCycle] = {
    {215, false, true, true, false},  {113, true, false, true, false},   {113, false, false, true, false},
    {114, false, true, false, true},  {115, false, false, false, true},  {116, false, false, false, true},
    {218, false, true, false, false}, {219, true, false, false, false},  {220, false, false, false, false},
    {221, false, true, false, false}, {222, false, false, false, false}, {223, false, false, false, false},
};
// Builds the stage at compile time as 24 single-frame rows, reading kCycle[f % 12]. For example,
// frame 19 uses index 7: cell 219, armed. Rows start value-initialised, so any field a CycleRow
// does not set keeps its default. Extras[0] is the only extra written.
constexpr std::array<ActionRow, kSpinStage> SpinStageRows(const Attack& a, bool untouchableStart) {
    std::array<ActionRow, kSpinStage> rows{};
    for (int32_t f = 0; f < kSpinStage; ++f) {
        const CycleRow& c = kCycle[f % kSpinCycle];
        ActionRow& row = rows[static_cast<size_t>(f)];
        row.At = Frame(f);
        row.Cell = c.Cell;
        row.Off = c.Off;
        // HurtOff is added only when the cycle marks the frame and this stage asked for it. This
        // is why the second stage, built with false, has no untouchable frames.
        if (c.Untouchable && untouchableStart) row.Extras[0] = {F::HurtOff, 1};
        if (c.Opens) row.Cancel = C4;
        if (c.Arms) {
            row.On = a;
            row.Sound = fsSwing3;
            row.Call = KIT_HOOK(Push);
        }
    }
    return rows;
}
// Only the first stage gets untouchable starts.
constexpr auto kRisingSpinFirstRows = SpinStageRows(kRisingSpinFirst, true);
// It arms and cancels on the same frames as the first stage, but it never becomes untouchable.
constexpr auto kRisingSpinSecondRows = SpinStageRows(kRisingSpinSecond, false);

// The finish is hand-written: one kick with a Push on frame 2, C4 cancels from 6 to 13, and
// fourteen frames in all, matching End at 14.
constexpr ActionRow kRisingSpinThirdRows[] = {
    {.At = Frames(0, 1), .Cell = 215, .Off = true},
    {.At = Frame(2), .Cell = 216, .On = kRisingSpinThird, .Sound = fsSwing3, .Call = KIT_HOOK(Push)},
    {.At = Frame(3), .Cell = 216},
    {.At = Frames(4, 5), .Cell = 217, .Off = true},
    {.At = Frames(6, 7), .Cell = 113, .Off = true, .Cancel = C4},
    {.At = Frames(8, 9), .Cell = 114, .Cancel = C4},
    {.At = Frames(10, 11), .Cell = 115, .Cancel = C4},
    {.At = Frames(12, 13), .Cell = 224, .Cancel = C4},
};

}  // namespace

// Rows cover frames 0 to 35, and End returns to standing at 36. Each use costs 1 combo point,
// compared with 4 for the gauge version.
const ActionDef kWyxRisingLight{
    .Name = "rising strike light",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::HitsKnockedDown, 1}, {F::NoClash, 1}, {F::ComboCost, 1}},
    .Base = C1,
    .Rows = kRisingLightRows,
    .End = GoesTo(36, actStand),
};
// The last row is frame 41, one frame before End returns to standing at 42.
const ActionDef kWyxRisingHeavy{
    .Name = "rising strike heavy",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::HitsKnockedDown, 1}, {F::NoClash, 1}, {F::ComboCost, 1}},
    .Base = C1,
    .Rows = kRisingHeavyRows,
    .End = GoesTo(42, actStand),
};
// The gauge strike sits at attack level 2, costs 4 combo points and adds afterimages. It uses the
// same 36-frame length as the light version.
const ActionDef kWyxRisingEx{
    .Name = "rising strike gauge",
    .Posture = psStand,
    .AttackLevel = 2,
    .Every = {{F::HitsKnockedDown, 1}, {F::NoClash, 1}, {F::ComboCost, 4}, {F::Afterimages, 1}},
    .Base = C1,
    .Rows = kRisingExRows,
    .End = GoesTo(36, actStand),
};

// LandingFallback(kUntilLanding, actStand) moves to standing only if 10000 frames pass without a
// landing. Normally the landing ends the kick, going into the long landing.
const ActionDef kWyxDiveLight{
    .Name = "dive kick light",
    .AttackLevel = 1,
    .LandingAction = actLandLong,
    .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
    .Base = C1,
    .Rows = kDiveLightRows,
    .End = LandingFallback(kUntilLanding, actStand),
};
// This matches the light dive kick field for field except for its rows.
const ActionDef kWyxDiveHeavy{
    .Name = "dive kick heavy",
    .AttackLevel = 1,
    .LandingAction = actLandLong,
    .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
    .Base = C1,
    .Rows = kDiveHeavyRows,
    .End = LandingFallback(kUntilLanding, actStand),
};
// Landing goes to actLand, not to the long landing used by the light and heavy kicks.
const ActionDef kWyxDiveEx{
    .Name = "dive kick gauge",
    .AttackLevel = 2,
    .LandingAction = actLand,
    .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}, {F::Afterimages, 1}},
    .Base = C1,
    .Rows = kDiveExRows,
    .End = LandingFallback(kUntilLanding, actStand),
};

// The guard fields make this lunge's block damage heavier. It starts standing and returns to
// standing at 40, after the flicker rows end at 39.
const ActionDef kWyxLungeLight{
    .Name = "lunge light",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::GuardDamagePercent, 160},
              {F::GuardedDamageBonus, 800},
              {F::HitsKnockedDown, 1},
              {F::PushStrength, 2}},
    .Base = C1,
    .Rows = kLungeLightRows,
    .End = GoesTo(40, actStand),
};
// Its posture stays as it was entered until the leap; whatever it lands in ends it on the floor.
const ActionDef kWyxLungeHeavy{
    .Name = "lunge heavy",
    .AttackLevel = 1,
    .LandingAction = actLand,
    .Every = {{F::HitsKnockedDown, 1},
              {F::PushStrength, 2},
              {F::GuardDamagePercent, 140},
              {F::ClashFirst, 1},
              {F::GuardedDamageBonus, 1350}},
    .Base = C1,
    .Rows = kLungeHeavyRows,
    .End = GoesTo(52, actAirForward),
};
// Rows end at 28 and End returns to standing at 29. It has the highest guard percentage and bonus
// of the three lunges.
const ActionDef kWyxLungeEx{
    .Name = "lunge gauge",
    .Posture = psStand,
    .AttackLevel = 2,
    .Every = {{F::HitsKnockedDown, 1},
              {F::PushStrength, 2},
              {F::Afterimages, 1},
              {F::GuardDamagePercent, 250},
              {F::GuardedDamageBonus, 3400}},
    .Base = C1,
    .Rows = kLungeExRows,
    .End = GoesTo(29, actStand),
};

// The spins write no landing action: a landing ends them in the standing idle.
const ActionDef kWyxSpinFirst{
    .Name = "air spin from the ground",
    .AttackLevel = 1,
    .Every = {HitStop(8), {F::HitsKnockedDown, 1}, {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kSpin>),
    .Base = C3,
    .Rows = kSpinFirstRows,
    .End = GoesTo(28, actAirForward),
};
// The longer hit stop (12 against 8) is the main difference from the first spin apart from the
// rows. The restated attack is the same kSpin that the rows set.
const ActionDef kWyxSpinSecond{
    .Name = "air spin",
    .AttackLevel = 1,
    .Every = {HitStop(12), {F::HitsKnockedDown, 1}, {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kSpin>),
    .Base = C3,
    .Rows = kSpinSecondRows,
    .End = GoesTo(32, actAirForward),
};
// This has the longest hit stop of the spins, 24. It both hits and restates with kSpinThird.
const ActionDef kWyxSpinThird{
    .Name = "air spin third",
    .AttackLevel = 1,
    .Every = {HitStop(24), {F::HitsKnockedDown, 1}, {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RestateAttack<kSpinThird>),
    .Base = C3,
    .Rows = kSpinThirdRows,
    .End = GoesTo(43, actAirForward),
};

// The Fixed hook runs the per-frame launch, payment and damp. End moves to wyxKickExSecond at
// frame 24, and setup maps that id to kWyxRisingSpinSecond.
const ActionDef kWyxRisingSpinFirst{
    .Name = "rising spin",
    .AttackLevel = 2,
    .Every = {{F::KeepReaction, 1}, {F::HitsKnockedDown, 1}, {F::PushStrength, 1}, HitStop(8)},
    .Fixed = KIT_HOOK(RisingSpinFirst),
    .Base = C3,
    .Rows = kRisingSpinFirstRows,
    .End = NextAt(kSpinStage, wyxKickExSecond),
};
// Its hit stop is only 2, and at frame 24 it passes to wyxKickExThird, which maps to
// kWyxRisingSpinThird.
const ActionDef kWyxRisingSpinSecond{
    .Name = "rising spin second",
    .AttackLevel = 2,
    .Every = {{F::KeepReaction, 1}, {F::HitsKnockedDown, 1}, {F::PushStrength, 1}, HitStop(2)},
    .Fixed = KIT_HOOK(RisingSpinSecond),
    .Base = C3,
    .Rows = kRisingSpinSecondRows,
    .End = NextAt(kSpinStage, wyxKickExThird),
};
// This is the last stage: after 14 frames it drops into the forward air state rather than another
// stage.
const ActionDef kWyxRisingSpinThird{
    .Name = "rising spin finish",
    .AttackLevel = 2,
    .Every = {{F::KeepReaction, 1}, {F::HitsKnockedDown, 1}, {F::PushStrength, 1}},
    .Fixed = KIT_HOOK(RisingSpinThird),
    .Base = C3,
    .Rows = kRisingSpinThirdRows,
    .End = GoesTo(14, actAirForward),
};
