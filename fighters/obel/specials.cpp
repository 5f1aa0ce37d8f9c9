// Obel's ground specials: the armoured power-up, the armoured pose, the command grab with its
// lift-and-launch, the back step's landing strike, the charged dash strike, and the rush with its follow-up
// rush. Each is a table of frame bands; the few rules a band cannot say (the rising hold, the held-button
// follow-up, the history wipe) are small hooks.
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/obel/attacks.h"
#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace obel_attacks;

namespace {

// ---- 1347: the armoured power-up -----------------------------------------------------------------------

// Each use pays and starts another power-up timer, whether one still runs or not.
constexpr ActionRow kPowerUpRows[] = {
    {.At = Frames(0, 2), .Cell = 6},
    {.At = Frames(3, 5), .Cell = 7},
    {.At = Frames(6, 11), .Cell = 8},
    {.At = Frames(12, 14), .Cell = 9},
    {.At = Frames(15, 17), .Cell = 8},
    {.At = Frames(18, 20), .Cell = 9},
    {.At = Frames(21, 23), .Cell = 8},
    {.At = Frames(24, 26), .Cell = 10},
    {.At = Frames(27, 29), .Cell = 11},
    {.At = Frames(30, 32), .Cell = 12},
    {.At = Frames(33, 35), .Cell = 13},
    {.At = Frames(36, 38), .Cell = 14},
    {.At = Frames(39, 41), .Cell = 15},
    {.At = Frame(42),
     .Cell = 15,
     .Extras = {{F::SuperFlashLevel, 2}},
     .Spawn = SpawnRequest{obkPowerUp, 0, 0},
     .Call = KIT_HOOK(Pay<10000>)},
    {.At = Frames(43, 44), .Cell = 15},
};

// ---- 1351: the armoured pose ---------------------------------------------------------------------------

// A command typed before the pose cannot complete during it.
void WipeHistories(int32_t slot) { ClearInputHistories(slot); }

// Groups 4 and 5 open from f15 to the end, the frames after the flexing cells.
constexpr Cancels kPoseLate = N(Group(4) | Group(5));
constexpr ActionRow kPoseRows[] = {
    {.At = Frames(0, 1), .Cell = 6, .Call = KIT_HOOK(WipeHistories)},
    {.At = Frames(2, 3), .Cell = 7},
    {.At = Frames(4, 7), .Cell = 8},
    {.At = Frames(8, 9), .Cell = 9},
    {.At = Frames(10, 11), .Cell = 8},
    {.At = Frames(12, 13), .Cell = 9},
    {.At = Frame(14), .Cell = 8},
    {.At = Frame(15), .Cell = 8, .Cancel = kPoseLate},
    {.At = Frames(16, 17), .Cell = 10, .Cancel = kPoseLate},
    {.At = Frames(18, 19), .Cell = 11, .Cancel = kPoseLate},
    {.At = Frames(20, 21), .Cell = 12, .Cancel = kPoseLate},
    {.At = Frames(22, 23), .Cell = 13, .Cancel = kPoseLate},
    {.At = Frames(24, 25), .Cell = 14, .Cancel = kPoseLate},
    {.At = Frames(26, 35), .Cell = 15, .Extras = {{F::HitArmor, 0}}, .Cancel = kPoseLate},
};

// ---- 1340 and 1341: the command grab, the lift and the launch ------------------------------------------

// The throw code against standing and crouching defenders, nothing against airborne ones.
constexpr Attack kCommandGrab{acMid, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 1000, 10};
// Eight cells at four frames each make a 32-frame cycle, the same as the grab's length of 32, so
// the cells change every four frames across the grab.
constexpr int32_t kGrabCells[] = {244, 245, 246, 247, 248, 249, 250, 251};
// The grab box is live on every frame from f5 to f15. From f5 to f31, a hit on a standing or
// crouching defender switches to oblHalfCircleLift. Frames 0-4 are armoured.
constexpr ActionRow kCommandGrabRows[] = {
    {.At = Frames(0, 4),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .Off = true,
     .Extras = {{F::HitArmor, 1}},
     .Call = KIT_HOOK(Restate<kCommandGrab>)},
    {.At = Frames(5, 15),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .On = kCommandGrab,
     .OnEveryFrame = true,
     .Extras = {{F::ActionOnHit, oblHalfCircleLift}}},
    {.At = Frames(16, 31),
     .CellLoop = kGrabCells,
     .LoopFrames = 4,
     .Off = true,
     .Extras = {{F::ActionOnHit, oblHalfCircleLift}},
     .Call = KIT_HOOK(Restate<kCommandGrab>)},
};

// The held opponent rises 16 a frame from 3200 above the floor.
constexpr int32_t kLiftStartY = -3200;
constexpr int32_t kLiftRise = 16;
// Runs as the lift's Fixed hook. It recomputes the offset from the action frame, not from the last
// offset: f0 gives -3200 and f79 gives -3200-1264 = -4464.
void RaiseHold(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.HoldOffsetY = kLiftStartY - kLiftRise * r.ActionFrame;
}

constexpr int32_t kHeldLaunchEntry = 35;  // the opponent's own launch pose
// Cells 9 and 8 alternate every four frames through the long hold, f16-79.
constexpr int32_t kLiftSway[] = {9, 8};
// Every lift row keeps the attack off, holds the opponent in held posture 2 and puts them in entry
// 35. Only the cell, its band and any sway loop differ.
constexpr ActionRow LiftRow(Band at, int32_t cell, std::span<const int32_t> loop = {}) {
    return ActionRow{.At = at,
                     .Cell = cell,
                     .CellLoop = loop,
                     .LoopFrames = 4,
                     .Off = true,
                     .Extras = {{F::HeldPosture, 2}, {F::GrabOpponent, 1}},
                     .HeldEntry = kHeldLaunchEntry};
}
// The first frame also asks for the lift's effect ahead of him.
constexpr ActionRow LiftStart() {
    // Kind 34 maps to kObelWireFigure in the kinds table. It appears 3200 ahead and 4000 up on the
    // lift's first frame only.
    ActionRow r = LiftRow(Frame(0), 6);
    r.Spawn = SpawnRequest{34, 3200, -4000};
    return r;
}
// The opponent is held for f0 to f79, launched on f80, and the action runs out at f111, one short
// of the def's 112.
constexpr ActionRow kLiftRows[] = {
    LiftStart(),
    LiftRow(Frames(1, 3), 6),
    LiftRow(Frames(4, 7), 7),
    LiftRow(Frames(8, 15), 8),
    LiftRow(Frames(16, 79), kKeep, kLiftSway),
    // The hold ends; the launch needs no box and is on for this frame only.
    {.At = Frame(80),
     .Cell = 10,
     .On = Same(acMid, hrLaunchHigh, 12000, 80),
     .Extras = {{F::AutoHit, 1}},
     .Sound = fsSwing3},
    {.At = Frames(81, 83), .Cell = 10, .Off = true},
    {.At = Frames(84, 87), .Cell = 11, .Off = true},
    {.At = Frames(88, 91), .Cell = 12, .Off = true},
    {.At = Frames(92, 95), .Cell = 13, .Off = true},
    {.At = Frames(96, 99), .Cell = 14, .Off = true},
    {.At = Frames(100, 111), .Cell = 15, .Off = true},
};

// ---- 1315: the back step's landing strike --------------------------------------------------------------

constexpr Attack kLandingStrike = Same(acMid, hrBlowAway, 9200, 54);
// Untouchable through f7, where a 1920 push carries him in. The hit lands on f9, and f10-11
// restate the class while opening groups 5 to 7.
constexpr ActionRow kLandingStrikeRows[] = {
    {.At = Frames(0, 2), .Cell = 64, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(3, 4), .Cell = 65, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(5, 6), .Cell = 66, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(7), .Cell = 67, .Extras = {{F::HurtOff, 1}}, .Motion = {{F::ImpulseX, 1920}}},
    {.At = Frame(8), .Cell = 67},
    {.At = Frame(9), .Cell = 68, .On = kLandingStrike, .Sound = fsSwing3},
    {.At = Frames(10, 11), .Cell = 68, .Cancel = C(Groups(5, 7)), .Call = KIT_HOOK(Restate<kLandingStrike>)},
    {.At = Frames(12, 14), .Cell = 69},
    {.At = Frames(15, 17), .Cell = 70},
    {.At = Frames(18, 21), .Cell = 71},
    {.At = Frames(22, 24), .Cell = 72, .Off = true},
    {.At = Frames(25, 27), .Cell = 73},
};
// The second push at f13 sits in its own hook: the band 12-14 keeps one cell.
void SecondPush(int32_t slot) {
    // Runs as the back step strike's Fixed hook. The def's start already pushes 320; this gives
    // the same 320 once more on f13 only.
    TFighterRecord& r = FighterRecords[slot];
    if (r.ActionFrame == 13) r.ImpulseX = 320;
}

// ---- 1355: the charged dash strike ---------------------------------------------------------------------

constexpr Attack kDashStrike = Same(acHigh, hrHeavyLong, 8300, 36);
// Cancellable for the first 16 frames, then untouchable through f26. Frames 24-25 draw cell 0 of
// sheet 1, and f26 strikes with a 1120 push. The contact cancel windows last to f40.
constexpr ActionRow kDashStrikeRows[] = {
    {.At = Frames(0, 15), .Cell = 65, .Off = true, .Cancel = N(Groups(5, 7))},
    {.At = Frames(16, 23), .Cell = 65, .Off = true, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(24),
     .Cell = 0,
     .Sheet = 1,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 100}},
     .Sound = fsSwing1},
    {.At = Frame(25), .Cell = 0, .Sheet = 1, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(26),
     .Cell = 239,
     .On = kDashStrike,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 1120}},
     .Cancel = G(Groups(5, 7)) | H(Groups(4, 7))},
    {.At = Frames(27, 29), .Cell = 239, .Cancel = Contact(GH(Groups(5, 7)), NGH(Groups(4, 7)))},
    {.At = Frames(30, 33), .Cell = 240, .Cancel = Contact(GH(Groups(5, 7)), NGH(Groups(4, 7)))},
    {.At = Frames(34, 40), .Cell = 241, .Cancel = Contact(GH(Groups(5, 7)), NGH(Groups(4, 7)))},
    {.At = Frames(41, 50), .Cell = 242, .Off = true},
};

// ---- 1350 and 1352: the rush and the follow-up rush ----------------------------------------------------

constexpr Attack kRushHit = Same(acHigh, hrKnockdownDelayed, 2000, 16);
constexpr Attack kRushOpener = Same(acHigh, hrKnockdownDelayed, 3000, 50);
constexpr Attack kRushLast = Same(acHigh, hrKnockdownDelayed, 2000, 40);
constexpr Attack kRushBlowAway = Same(acHigh, hrBlowAway, 2000, 60);
// Set on the opener and on each follow-up hit, this replaces the 500 that kRushEvery gives the
// rest of the rush.
constexpr FieldSet kRushBonus{F::GuardedDamageBonus, 1200};

// One frame with the attack on, a three-frame hit-stop and the voice. The six rapid hits on f16-21
// all use it.
constexpr ActionRow RushHit(int32_t frame, int32_t cell, const Attack& a = kRushHit) {
    return ActionRow{.At = Frame(frame), .Cell = cell, .On = a, .Extras = {HitStop(3)}, .Sound = kVoice};
}

// HP held long enough turns the last rapid hit's contact into the follow-up rush.
constexpr int32_t kRushHoldFrames = 24;
// Called only on f22, the last rapid hit. HoldHP must exceed 24, so 25 or more held frames. Both
// the hit and the guard outcome are set, so the carry-over happens on a block too.
void FollowUpWhenHeld(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    if (r.HoldHP > kRushHoldFrames) {
        r.ActionOnHit = oblRush;
        r.ActionOnGuard = oblRush;
    }
}

// The wind-up runs f0-13 with the kFrom3 cancel, the opener strikes on f15, and rapid hits follow
// on f16-21. f22 is the last hit, which can carry over, and f23 blows away with a 16-frame stop.
// The recovery lasts to f48 against a length of 49.
constexpr ActionRow kRushRows[] = {
    {.At = Frames(0, 13), .Cell = 72, .Off = true, .Cancel = kFrom3},
    {.At = Frame(14), .Cell = 58, .Off = true},
    {.At = Frame(15),
     .Cell = 126,
     .On = kRushOpener,
     .Extras = {kRushBonus},
     .Motion = {{F::ImpulseX, 50}},
     .Sound = kVoice},
    RushHit(16, 127),
    RushHit(17, 128),
    RushHit(18, 129),
    RushHit(19, 127),
    RushHit(20, 128),
    RushHit(21, 129),
    {.At = Frame(22),
     .Cell = 127,
     .On = kRushLast,
     .Extras = {HitStop(3)},
     .Sound = kVoice,
     .Call = KIT_HOOK(FollowUpWhenHeld)},
    {.At = Frame(23),
     .Cell = 126,
     .On = kRushBlowAway,
     .Extras = {HitStop(16), {F::PushStrength, 1}},
     .Sound = kVoice,
     .Cancel = GH(Groups(5, 7))},
    {.At = Frame(24), .Cell = 130, .Off = true},
    {.At = Frame(25), .Cell = 131},
    {.At = Frames(26, 48), .Cell = 58},
};

constexpr Attack kFollowUpHit = Same(acHigh, hrKnockdownDelayed, 3000, 50);
// Every follow-up hit has no hit-stop and carries a small 100 push and the guarded bonus of 1200.
constexpr ActionRow FollowUpHit(int32_t frame, int32_t cell) {
    return ActionRow{.At = Frame(frame),
                     .Cell = cell,
                     .On = kFollowUpHit,
                     .Extras = {HitStop(0), kRushBonus},
                     .Motion = {{F::ImpulseX, 100}},
                     .Sound = kVoice};
}
constexpr ActionRow Between(Band at, int32_t cell) { return ActionRow{.At = at, .Cell = cell, .Off = true}; }
// Hits land every five frames, on f3, 8, 13, 18, 23 and 28, between off cells. A long off wind-up
// runs f31-57, then the blow-away on f58 with a 24-frame stop and an 800 push. The rows end at f78
// against a length of 79.
constexpr ActionRow kFollowUpRows[] = {
    Between(Frames(0, 2), 16),
    FollowUpHit(3, 17),
    Between(Frames(4, 5), 18),
    Between(Frames(6, 7), 19),
    FollowUpHit(8, 20),
    Between(Frames(9, 10), 18),
    Between(Frames(11, 12), 16),
    FollowUpHit(13, 17),
    Between(Frames(14, 15), 18),
    Between(Frames(16, 17), 19),
    FollowUpHit(18, 20),
    Between(Frames(19, 20), 18),
    Between(Frames(21, 22), 16),
    FollowUpHit(23, 17),
    Between(Frames(24, 25), 18),
    Between(Frames(26, 27), 19),
    FollowUpHit(28, 20),
    Between(Frames(29, 30), 18),
    Between(Frames(31, 32), 64),
    Between(Frames(33, 55), 65),
    Between(Frame(56), 66),
    Between(Frame(57), 67),
    {.At = Frame(58),
     .Cell = 68,
     .On = kRushBlowAway,
     .Extras = {HitStop(24), {F::PushStrength, 1}},
     .Motion = {{F::ImpulseX, 800}},
     .Sound = kVoice,
     .Cancel = GH(Groups(5, 7))},
    {.At = Frames(59, 62), .Cell = 68},
    Between(Frames(63, 67), 69),
    {.At = Frames(68, 71), .Cell = 70},
    {.At = Frames(72, 74), .Cell = 71},
    {.At = Frames(75, 76), .Cell = 72},
    {.At = Frames(77, 78), .Cell = 73},
};

// Both rush defs copy these four element by element, so an entry added here reaches neither def
// until their Every lists are extended.
constexpr FieldSet kRushEvery[] = {
    {F::HitsLying, 1}, {F::HitsKnockedDown, 1}, {F::GuardDamagePercent, 40}, {F::GuardedDamageBonus, 500}};

// ---- 1301 and 1302: installed rushes nothing enters ---------------------------------------------------

// A one-frame hit start: the attack on, a hit-stop (4 unless said), a push when asked.
constexpr ActionRow HitStart(int32_t frame, int32_t cell, const Attack& a, int32_t push = kKeep,
                             int32_t sound = fsSwing2, int32_t stop = 4) {
    // With push left at kKeep the motion field becomes F::None, so no impulse is written. Any
    // other value goes to ImpulseX.
    return ActionRow{.At = Frame(frame),
                     .Cell = cell,
                     .On = a,
                     .Extras = {HitStop(stop)},
                     .Motion = {{push == kKeep ? F::None : F::ImpulseX, push}},
                     .Sound = sound};
}
// The frames after a mid start state its class again.
template <const Attack& A>
constexpr ActionRow Restated(Band at, int32_t cell) {
    // Used on the two frames after each mid start. The hook restates A rather than leaving the
    // attack running unchanged.
    return ActionRow{.At = at, .Cell = cell, .Call = KIT_HOOK(Restate<A>)};
}
// A false untouchable turns the second extra into F::None, so only the throw protection of 4
// applies.
constexpr ActionRow WindUp(Band at, bool untouchable, CancelChoice cancel) {
    return ActionRow{.At = at,
                     .Cell = 72,
                     .Off = true,
                     .Extras = {{F::ThrowProtection, 4}, {untouchable ? F::HurtOff : F::None, 1}},
                     .Cancel = cancel};
}

constexpr Attack kShortRushHigh = Same(acHigh, hrMedium, 4000, 36);
constexpr Attack kShortRushMid = Same(acMid, hrMedium, 4000, 36);
// The short rush hits on f6, 9, 12 and 15, and only the first hit pushes (200). The third hit is
// the mid one.
constexpr ActionRow kShortRushRows[] = {
    WindUp(Frames(0, 5), false, N(Groups(5, 7))),
    HitStart(6, 59, kShortRushHigh, 200),
    {.At = Frames(7, 8), .Cell = 59},
    HitStart(9, 60, kShortRushHigh),
    {.At = Frames(10, 11), .Cell = 60},
    HitStart(12, 61, kShortRushMid),
    Restated<kShortRushMid>(Frames(13, 14), 61),
    HitStart(15, 62, kShortRushHigh),
    {.At = Frames(16, 17), .Cell = 62},
    {.At = Frames(18, 20), .Cell = 63, .Off = true},
    {.At = Frames(21, 30), .Cell = 58},
};

constexpr Attack kLongRushOpener = Same(acHigh, hrMedium, 4000, 36);
constexpr Attack kLongRushHigh = Same(acHigh, hrMedium, 2000, 36);
constexpr Attack kLongRushMid = Same(acMid, hrMedium, 2000, 36);
constexpr Attack kLongRushHigh2 = Same(acHigh, hrMedium, 2500, 36);
constexpr Attack kLongRushMid2 = Same(acMid, hrMedium, 2500, 36);
constexpr Attack kLongRushLast = Same(acHigh, hrHeavy, 5000, 50);
// The long rush is untouchable through the wind-up, cancellable only to f9, then hits every three
// frames from f14 to f35. The last hit is heavy, with push strength 3.
constexpr ActionRow kLongRushRows[] = {
    WindUp(Frames(0, 9), true, N(Groups(5, 7))),
    WindUp(Frames(10, 13), true, CancelChoice{}),
    HitStart(14, 59, kLongRushOpener, 288),
    {.At = Frames(15, 16), .Cell = 59},
    HitStart(17, 60, kLongRushHigh, 40),
    {.At = Frames(18, 19), .Cell = 60},
    HitStart(20, 61, kLongRushMid, 40),
    Restated<kLongRushMid>(Frames(21, 22), 61),
    HitStart(23, 62, kLongRushHigh, 40),
    {.At = Frames(24, 25), .Cell = 62},
    HitStart(26, 59, kLongRushHigh2, 40),
    {.At = Frames(27, 28), .Cell = 59},
    HitStart(29, 60, kLongRushHigh2, 40),
    {.At = Frames(30, 31), .Cell = 60},
    HitStart(32, 61, kLongRushMid2, 40),
    Restated<kLongRushMid2>(Frames(33, 34), 61),
    {.At = Frame(35),
     .Cell = 62,
     .On = kLongRushLast,
     .Extras = {HitStop(4), {F::PushStrength, 3}},
     .Motion = {{F::ImpulseX, 40}},
     .Sound = fsSwing3},
    {.At = Frames(36, 37), .Cell = 62},
    {.At = Frames(38, 40), .Cell = 63, .Off = true},
    {.At = Frames(41, 68), .Cell = 58},
};

// The gauge rush: armoured wind-up, a flash, then eight hits ringed by sparks above him.
constexpr Attack kGaugeRushOpener = Same(acHigh, hrHeavy, 3000, 50);
constexpr Attack kGaugeRushSecond = Same(acHigh, hrHeavy, 3000, 16);
constexpr Attack kGaugeRushRapid = Same(acHigh, hrHeavy, 4000, 16);
constexpr Attack kGaugeRushLast = Same(acHigh, hrHeavy, 3000, 40);
constexpr Attack kGaugeRushFinish = Same(acHigh, hrHeavy, 5000, 60);
// Only groups 6 and 7 open during the wind-up. The flash and 8000 payment come on f14, the opener
// has a 12-frame stop, and seven three-frame-stop hits follow. f23 finishes with a 24-frame stop
// and push strength 5.
constexpr ActionRow kGaugeRushRows[] = {
    WindUp(Frames(0, 13), true, N(Group(6) | Group(7))),
    {.At = Frame(14),
     .Cell = 58,
     .Off = true,
     .Extras = {{F::ThrowProtection, 4}, {F::SuperFlashLevel, 1}},
     .Call = KIT_HOOK(PayAndFlash<8000>)},
    HitStart(15, 126, kGaugeRushOpener, 128, kVoice, 12),
    HitStart(16, 127, kGaugeRushSecond, kKeep, kVoice, 3),
    HitStart(17, 128, kGaugeRushRapid, kKeep, kVoice, 3),
    HitStart(18, 129, kGaugeRushRapid, kKeep, kVoice, 3),
    HitStart(19, 127, kGaugeRushRapid, kKeep, kVoice, 3),
    HitStart(20, 128, kGaugeRushRapid, kKeep, kVoice, 3),
    HitStart(21, 129, kGaugeRushRapid, kKeep, kVoice, 3),
    HitStart(22, 127, kGaugeRushLast, kKeep, kVoice, 3),
    {.At = Frame(23),
     .Cell = 126,
     .On = kGaugeRushFinish,
     .Extras = {HitStop(24), {F::PushStrength, 5}},
     .Sound = kVoice},
    {.At = Frame(24), .Cell = 130, .Off = true},
    {.At = Frame(25), .Cell = 131},
    {.At = Frames(26, 48), .Cell = 58},
};
// Every frame the hit's spark lies up and ahead; on f15-28 a spark of the ring is asked for on a circle of
// radius 2048 round him, folded so it never lies below him.
constexpr int32_t kRingFirst = 15;
constexpr int32_t kRingLast = 28;
// Runs as the gauge rush's Fixed hook, so the 800/-800 offset is rewritten every frame before any
// ring spark.
void GaugeRushSparks(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.SpawnOffsetX = 800;
    r.SpawnOffsetY = -800;
    const int32_t f = r.ActionFrame;
    if (f < kRingFirst || f > kRingLast) return;
    // The angle grows by 16 a frame, from 240 on f15 to 448 on f28.
    const auto angle = static_cast<int16_t>(16 * f);
    const int32_t down = 2 * FixedCos(angle);
    // Kind 33 maps to kObelHomingLightning in the kinds table.
    r.SpawnKind = 33;
    r.SpawnOffsetX = 2 * FixedSin(angle);
    // Taking the negative of the magnitude keeps Y at or above him, since negative Y is up here,
    // as the -800 spark offset shows.
    r.SpawnOffsetY = down < 0 ? down : -down;
}

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

// Armoured throughout; the posture stays as it was.
const ActionDef kObelPowerUp{.Name = "power-up, armoured",
                             .AttackLevel = 3,
                             .AttackOffEveryFrame = true,
                             .Every = {{F::HitArmor, 1}},
                             .Base = kClosed,
                             .Rows = kPowerUpRows,
                             .End = GoesTo(45, actStand)};
// Armour up to frame 25; the posture stays as it was.
const ActionDef kObelPose{.Name = "pose, armoured",
                          .AttackLevel = 1,
                          .AttackOffEveryFrame = true,
                          .Every = {{F::ThrowProtection, 3}, {F::HitArmor, 1}},
                          .Base = kClosed,
                          .Rows = kPoseRows,
                          .End = GoesTo(36, actStand)};
// He turns toward the opponent on entry. Both stand and crouch guard are off, and the grab box
// itself comes from kCommandGrabRows.
const ActionDef kObelCommandGrab{.Name = "command grab",
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .Every = {{F::GuardDamagePercent, 80},
                                           HitStop(8),
                                           {F::PushStrength, -1},
                                           {F::NoClash, 0},
                                           {F::NoPushback, 1},
                                           {F::UnguardableStand, 1},
                                           {F::UnguardableCrouch, 1}},
                                 .Start = {{F::TurnRequest, 1}},
                                 .Base = kClosed,
                                 .Rows = kCommandGrabRows,
                                 .End = GoesTo(32, actStand)};
// Untouchable throughout; the posture stays as it was.
const ActionDef kObelLift{.Name = "command grab, lift and launch",
                          .AttackLevel = 1,
                          .LandingAction = actKnockedDown,
                          .Every = {{F::ComboCost, 26},
                                    {F::NoClash, 1},
                                    {F::NoPushback, 1},
                                    {F::HurtOff, 1},
                                    {F::HoldOffsetX, 3200},
                                    {F::PushStrength, 0}},
                          .Fixed = KIT_HOOK(RaiseHold),
                          .Base = kClosed,
                          .Rows = kLiftRows,
                          .End = GoesTo(112, actStand)};
// The 320 push on entry and the SecondPush hook together give two pushes of 320, at f0 and f13.
const ActionDef kObelBackStepStrike{.Name = "back step landing strike",
                                    .Posture = psStand,
                                    .AttackLevel = 0,
                                    .Every = {{F::GuardDamagePercent, 300}},
                                    .Start = {{F::ImpulseX, 320}},
                                    .Fixed = KIT_HOOK(SecondPush),
                                    .Base = GH(Groups(5, 7)),
                                    .Rows = kLandingStrikeRows,
                                    .End = GoesTo(28, actStand)};
// Zeroing VelocityX on entry stops any run speed, so the only pushes are the row impulses of 100
// and 1120. The Fixed hook restates the class on every frame.
const ActionDef kObelDashStrike{.Name = "charged dash strike",
                                .Posture = psStand,
                                .AttackLevel = 1,
                                .Every = {{F::ComboCost, 8}},
                                .Start = {{F::VelocityX, 0}},
                                .Fixed = KIT_HOOK(Restate<kDashStrike>),
                                .Base = GH(Groups(5, 7)),
                                .Rows = kDashStrikeRows,
                                .End = GoesTo(51, actStand)};
// Groups 4 to 7 are the base cancel on hit and guard. The rows narrow or change that only where
// they set their own.
const ActionDef kObelRush{.Name = "rush",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .LandingAction = 0,
                          .Every = {kRushEvery[0], kRushEvery[1], kRushEvery[2], kRushEvery[3]},
                          .Base = GH(Groups(4, 7)),
                          .Rows = kRushRows,
                          .End = GoesTo(49, actStand)};
const ActionDef kObelFollowUpRush{.Name = "follow-up rush",
                                  .Posture = psStand,
                                  .AttackLevel = 0,
                                  .LandingAction = 0,
                                  .Every = {kRushEvery[0], kRushEvery[1], kRushEvery[2], kRushEvery[3]},
                                  .Base = GH(Groups(4, 7)),
                                  .Rows = kFollowUpRows,
                                  .End = GoesTo(79, actStand)};
// The length of 31 matches the rows, which end at f30.
const ActionDef kObelShortRush{.Name = "short rush, never entered",
                               .AttackLevel = 1,
                               .Every = {{F::GuardDamagePercent, 80}},
                               .Base = GH(Groups(5, 7)),
                               .Rows = kShortRushRows,
                               .End = GoesTo(31, actStand)};
// The length of 69 matches the rows, which end at f68.
const ActionDef kObelLongRush{.Name = "long rush, never entered",
                              .AttackLevel = 1,
                              .Every = {{F::GuardDamagePercent, 75}},
                              .Base = GH(Groups(5, 7)),
                              .Rows = kLongRushRows,
                              .End = GoesTo(69, actStand)};
// The tint, the hit spawn of kind 9 and the spawns running through freeze apply on every frame,
// while GaugeRushSparks sets the offsets and, on f15-28, the ring kind.
const ActionDef kObelGaugeRush{.Name = "gauge rush, never entered",
                               .AttackLevel = 2,
                               .Every = {{F::GuardDamagePercent, 66},
                                         {F::HitTintOn, 1},
                                         {F::HitTintCycle, 0},
                                         {F::HitTintRed, 4},
                                         {F::HitTintGreen, -8},
                                         {F::HitTintBlue, 240},
                                         {F::HitSpawnKind, 9},
                                         {F::SpawnRunsInFreeze, 1}},
                               .Fixed = KIT_HOOK(GaugeRushSparks),
                               .Base = GH(Groups(5, 7)),
                               .Rows = kGaugeRushRows,
                               .End = GoesTo(49, actStand)};
