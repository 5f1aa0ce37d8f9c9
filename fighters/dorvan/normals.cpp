// Dorvan's standing, crouching and air normals. Each is a table of frame bands: the attack goes on on a
// band's first frame, a contact choice (K4A4, K3A3) looks at AttackOff after that write, and a row's
// chains run in order with the last one that holds deciding (a next beats a restart of the same call).
#include "fighters/dorvan/normals.h"

#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace dorvan_normals;

namespace {

// ---- 1280: standing light punch -------------------------------------------------------------------

constexpr Chain kJabEarly[] = {Press(inpLP, 2).Restart()};
// With LP and down both pressed, the first two entries hold and the later one, the crouching jab,
// decides; an LK press leads to the far light kick.
constexpr Chain kJabLate[] = {
    Press(inpLP, 4).Restart(),
    Press(inpLP, 4).With(needDown).Next(dvnCrouchLP),
    Press(inpLK, 4).Next(dvnFarLK),
};
// Fifteen frames with the attack live from frame 4. The A4 cancel on that frame gives way to the
// K4A4 contact choice for 5..7, and the repeat chain is open from 5 to 11, with the wider late
// table for 12..14.
constexpr ActionRow kJabRows[] = {
    {.At = Frames(0, 3), .Cell = 10, .Off = true, .Cancel = N2},
    {.At = Frame(4),
     .Cell = 11,
     .On = Attack{acHigh, {20, 20, 20, 20, 20, 20}, 5000, 33},
     .Sound = fsSwing1,
     .Cancel = A4},
    {.At = Frames(5, 7), .Cell = 11, .Cancel = K4A4, .Chains = kJabEarly},
    {.At = Frames(8, 11), .Cell = 12, .Off = true, .Chains = kJabEarly},
    {.At = Frames(12, 14), .Cell = 13, .Chains = kJabLate},
};

// ---- 1281 and 1285: standing light kicks, near and far ----------------------------------------------

constexpr Chain kNearLKChains[] = {
    Press(inpLK, 2).Next(dvnNearLK),
    Press(inpLK, 2).With(needDown).Next(dvnCrouchLK),
};
// Live from frame 5, with HitsLying only on frames 5..7; chains open only in the last band,
// 11..13.
constexpr ActionRow kNearLKRows[] = {
    {.At = Frames(0, 4), .Cell = 14, .Off = true, .Cancel = N2},
    {.At = Frame(5),
     .Cell = 15,
     .On = Attack{acMid, {10, 10, 10, 10, 10, 10}, 5000, 40},
     .Extras = {{F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = A4},
    {.At = Frames(6, 7), .Cell = 15, .Extras = {{F::HitsLying, 1}}, .Cancel = K4A4},
    {.At = Frames(8, 10), .Cell = 16},
    {.At = Frames(11, 13), .Cell = 17, .Off = true, .Chains = kNearLKChains},
};

// Down with LK makes the later crouching entry decide over the repeat.
constexpr Chain kFarLKChains[] = {
    Press(inpLK, 2).Next(dvnFarLK),
    Press(inpLK, 2).With(needDown).Next(dvnCrouchLK),
};
// Eighteen frames; two recovery bands, 11..13 and 14..17, share the same chains.
constexpr ActionRow kFarLKRows[] = {
    {.At = Frames(0, 4), .Cell = 23, .Off = true, .Cancel = N2},
    {.At = Frame(5),
     .Cell = 24,
     .On = Attack{acMid, {20, 20, 20, 20, 20, 20}, 5200, 42},
     .Extras = {{F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = A4},
    {.At = Frames(6, 7), .Cell = 24, .Extras = {{F::HitsLying, 1}}, .Cancel = K4A4},
    {.At = Frames(8, 10), .Cell = 25},
    {.At = Frames(11, 13), .Cell = 26, .Off = true, .Chains = kFarLKChains},
    {.At = Frames(14, 17), .Cell = 27, .Off = true, .Chains = kFarLKChains},
};

// ---- 1282 and 1284: standing heavy kicks, far and near ----------------------------------------------

constexpr ActionRow kFarHKRows[] = {
    {.At = Frames(0, 4), .Cell = 42, .Off = true, .Cancel = N3},
    {.At = Frames(5, 7), .Cell = 43, .Off = true},
    {.At = Frame(8),
     .Cell = 44,
     .On = Attack{acHigh, {30, 31, 40, 31, 31, 41}, 10000, 70},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 44},
    {.At = Frames(12, 15), .Cell = 45, .Off = true},
    {.At = Frames(16, 19), .Cell = 46},
    {.At = Frames(20, 23), .Cell = 47},
    {.At = Frames(24, 27), .Cell = 48},
    {.At = Frames(28, 32), .Cell = 49},
};

// Past its first live frame the near kick no longer knocks an airborne defender down so late: the codes
// change, the attack is not switched on again.
constexpr Attack kNearHK{acHigh, {30, 30, 41, 31, 31, 41}, 9500, 50};
// Only the third and sixth entries differ from kNearHK (40 instead of 41); the damage 9500 and the
// last value 50 are the same.
constexpr Attack kNearHKLate{acHigh, {30, 30, 40, 31, 31, 40}, 9500, 50};
// Called by the row for frames 8..10; it rewrites the data without an On, so the attack state is
// left as frame 7 set it.
void NearHKLateCodes(int32_t slot) { WriteAttack(slot, kNearHKLate); }

// The only chain out: LK needs down held and a contact first.
constexpr Chain kNearHKChains[] = {Press(inpLK, 2).With(needDown | needAfterContact).Next(dvnCrouchLK)};
// Twenty-eight frames, live from frame 7; chains are open only in 11..14.
constexpr ActionRow kNearHKRows[] = {
    {.At = Frames(0, 3), .Cell = 28, .Off = true, .Cancel = N3},
    {.At = Frames(4, 6), .Cell = 29, .Off = true},
    {.At = Frame(7), .Cell = 30, .On = kNearHK, .Sound = fsSwing3},
    {.At = Frames(8, 10), .Cell = 30, .Call = KIT_HOOK(NearHKLateCodes)},
    {.At = Frames(11, 14), .Cell = 31, .Chains = kNearHKChains},
    {.At = Frames(15, 18), .Cell = 32, .Off = true},
    {.At = Frames(19, 23), .Cell = 33},
    {.At = Frames(24, 27), .Cell = 34},
};

// ---- 1283 and 1286: standing heavy punch and its follow-through -------------------------------------

constexpr ActionRow kStandHPRows[] = {
    {.At = Frames(0, 2), .Cell = 35, .Off = true, .Cancel = N3},
    {.At = Frames(3, 5), .Cell = 36, .Cancel = N3},
    {.At = Frame(6),
     .Cell = 37,
     .On = Attack{acHigh, {30, 30, 30, 40, 30, 50}, 9400, 40},
     .Extras = {{F::UnguardableAir, 1}},
     .Sound = fsSwing3,
     .Cancel = A4},
    {.At = Frames(7, 9), .Cell = 37, .Cancel = K4A4},
    {.At = Frames(10, 13), .Cell = 38, .Cancel = K4A4},
    {.At = Frames(14, 19), .Cell = 39, .Off = true},
    {.At = Frames(20, 24), .Cell = 40},
    {.At = Frames(25, 31), .Cell = 41},
};

// It has no On row, so it adds no hit of its own; it plays cells 37..41 from the heavy punch's
// live pose for 22 frames.
constexpr ActionRow kStandHPFollowUpRows[] = {
    {.At = Frames(0, 4), .Cell = 37, .Off = true},
    {.At = Frames(5, 7), .Cell = 38, .Off = true},
    {.At = Frames(8, 11), .Cell = 39, .Off = true},
    {.At = Frames(12, 16), .Cell = 40},
    {.At = Frames(17, 21), .Cell = 41},
};

// ---- 1320: forward + light punch --------------------------------------------------------------------

constexpr ActionRow kForwardLPRows[] = {
    {.At = Frames(0, 4), .Cell = 18, .Off = true, .Cancel = N4},
    {.At = Frame(5),
     .Cell = 19,
     .On = Attack{acHigh, {20, 20, 20, 30, 30, 30}, 7200, 36},
     .Motion = {{F::StepX, 400}},
     .Sound = fsSwing1,
     .Cancel = A3},
    {.At = Frames(6, 8), .Cell = 19, .Cancel = K4A4},
    {.At = Frames(9, 12), .Cell = 20},
    {.At = Frames(13, 16), .Cell = 21},
    {.At = Frames(17, 20), .Cell = 22, .Off = true},
};

// ---- 1290-1294: crouching normals -------------------------------------------------------------------

constexpr Chain kCrouchLPActive[] = {Press(inpLP, 2).With(needDown).Next(dvnCrouchLP)};
// An LP press without down leads to the standing jab; with down, the later crouching entry
// decides. The LK chain always needs down.
constexpr Chain kCrouchLPRecovery[] = {
    Press(inpLP, 2).Next(dvnStandLP),
    Press(inpLP, 2).With(needDown).Next(dvnCrouchLP),
    Press(inpLK, 2).With(needDown).Next(dvnCrouchLK),
};
// Differs from the recovery table only in the LK entry's second argument, 4 instead of 2.
constexpr Chain kCrouchLPLate[] = {
    Press(inpLP, 2).Next(dvnStandLP),
    Press(inpLP, 2).With(needDown).Next(dvnCrouchLP),
    Press(inpLK, 4).With(needDown).Next(dvnCrouchLK),
};
// Twenty frames, live at frame 4. The chain tables widen band by band: the repeat alone in 5..7,
// then the jab and LK exits from frame 8.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 74, .Off = true, .Cancel = N3},
    {.At = Frame(4),
     .Cell = 75,
     .On = Attack{acLow, {20, 20, 20, 20, 20, 20}, 4800, 32},
     .Sound = fsSwing1,
     .Cancel = A4},
    {.At = Frames(5, 7), .Cell = 75, .Cancel = K4A4, .Chains = kCrouchLPActive},
    {.At = Frames(8, 11), .Cell = 76, .Chains = kCrouchLPRecovery},
    {.At = Frames(12, 15), .Cell = 77, .Chains = kCrouchLPLate},
    {.At = Frames(16, 19), .Cell = 78, .Off = true, .Chains = kCrouchLPLate},
};

// Opened in the recovery band, 10..13: HK with down goes to the crouching heavy kick.
constexpr Chain kCrouchSpareRecovery[] = {Press(inpHK, 2).With(needDown).Next(dvnCrouchHK)};
// In 14..17, LP with down and forward restarts it, and HK with down still leaves for the crouching
// heavy kick.
constexpr Chain kCrouchSpareLate[] = {
    Press(inpLP, 2).With(needDown | needForward).Restart(),
    Press(inpHK, 2).With(needDown).Next(dvnCrouchHK),
};
// Live at frame 6 with the 3-group contact choice. The last band names no cell or cancel; it only
// fills frames 18 and 19 before the End at 20.
constexpr ActionRow kCrouchSpareRows[] = {
    {.At = Frames(0, 5), .Cell = 135, .Off = true, .Cancel = N3},
    {.At = Frame(6),
     .Cell = 136,
     .On = Attack{acLow, {20, 20, 20, 20, 20, 20}, 5800, 33},
     .Sound = fsSwing2,
     .Cancel = A3},
    {.At = Frames(7, 9), .Cell = 136, .Cancel = K3A3},
    {.At = Frames(10, 13), .Cell = 137, .Off = true, .Chains = kCrouchSpareRecovery},
    {.At = Frames(14, 17), .Cell = 135, .Chains = kCrouchSpareLate},
    {.At = Frames(18, 19)},
};

// A repeat needs down still held; nothing else chains out.
constexpr Chain kCrouchLKRepeat[] = {Press(inpLK, 2).With(needDown).Restart()};
// UnguardableStand covers frames 4..9, HitsLying only 4..6; the repeat is open from frame 7 to 12.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 3), .Cell = 79, .Off = true, .Cancel = N3},
    {.At = Frame(4),
     .Cell = 80,
     .On = Attack{acLow, {20, 10, 20, 20, 20, 20}, 4000, 23},
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = A4},
    {.At = Frames(5, 6), .Cell = 80, .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}}, .Cancel = K4A4},
    {.At = Frames(7, 9), .Cell = 81, .Extras = {{F::UnguardableStand, 1}}, .Chains = kCrouchLKRepeat},
    {.At = Frames(10, 12), .Cell = 82, .Off = true, .Chains = kCrouchLKRepeat},
};

// Thirty-six frames with a long wind-up: live at 12 with a 3200 step. K3A3 follows for 13..15,
// then plain A3 for 16..19.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 3), .Cell = 88, .Off = true, .Cancel = N3},
    {.At = Frames(4, 7), .Cell = 89},
    {.At = Frames(8, 11), .Cell = 90},
    {.At = Frame(12),
     .Cell = 91,
     .On = Attack{acHigh, {30, 30, 40, 31, 31, 50}, 10000, 66},
     .Motion = {{F::StepX, 3200}},
     .Sound = fsSwing3,
     .Cancel = A3},
    {.At = Frames(13, 15), .Cell = 91, .Cancel = K3A3},
    {.At = Frames(16, 19), .Cell = 92, .Cancel = A3},
    {.At = Frames(20, 23), .Cell = 93},
    {.At = Frames(24, 27), .Cell = 94, .Off = true},
    {.At = Frames(28, 31), .Cell = 95},
    {.At = Frames(32, 35), .Cell = 96},
};

// Every code is hrTrip. The no-contact cancel narrows from N2 to group 2 alone in 4..6, and the
// live frame 10 steps 2000.
constexpr ActionRow kCrouchHKRows[] = {
    {.At = Frames(0, 3), .Cell = 97, .Off = true, .Cancel = N2},
    {.At = Frames(4, 6), .Cell = 98, .Cancel = N(Group(2))},
    {.At = Frames(7, 9), .Cell = 99},
    {.At = Frame(10),
     .Cell = 100,
     .On = Attack{acLow, {hrTrip, hrTrip, hrTrip, hrTrip, hrTrip, hrTrip}, 9600, 60},
     .Extras = {{F::HitsLying, 1}},
     .Motion = {{F::StepX, 2000}},
     .Sound = fsSwing3,
     .Cancel = A4},
    {.At = Frames(11, 13), .Cell = 100, .Extras = {{F::HitsLying, 1}}, .Cancel = K4A4},
    {.At = Frames(14, 17), .Cell = 101},
    {.At = Frames(18, 21), .Cell = 102, .Off = true},
    {.At = Frames(22, 25), .Cell = 103},
    {.At = Frames(26, 29), .Cell = 104},
    {.At = Frames(30, 34), .Cell = 105},
};

// ---- 1297, 1298, 1300, 1301: air normals ------------------------------------------------------------

// The two light air attacks write their attack data on every frame; only their live frame switches it
// on, so it stays out until it touches or he lands.
constexpr Attack kAirLP{acAir, {20, 20, 30, 30, 31, 40}, 4300, 38};
// Same role as kAirLP for the light kick, read both by its Fixed hook and by its live row.
constexpr Attack kAirLK{acAir, {20, 20, 20, 20, 20, 20}, 5000, 45};
// Fixed hook of kDorvanAirLP; its live row's On names the same constant, so the data written every
// frame matches what frame 7 switches on.
void AirLPData(int32_t slot) { WriteAttack(slot, kAirLP); }
void AirLKData(int32_t slot) { WriteAttack(slot, kAirLK); }

// Two cells, three frames each, looped through frames 10..20 and again from frame 21.
constexpr int32_t kAirLPLoop[] = {142, 143};
// The last band is open-ended and the End sits at 10000, so a landing, not the frame count,
// normally ends it; cancels reopen to N3 from frame 21.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 6), .Cell = 140, .Off = true, .Cancel = N3},
    {.At = Frame(7), .Cell = 141, .On = kAirLP, .Sound = fsSwing1},
    {.At = Frames(8, 9), .Cell = 141},
    {.At = Frames(10, 20), .CellLoop = kAirLPLoop, .LoopFrames = 3},
    {.At = FramesFrom(21), .CellLoop = kAirLPLoop, .LoopFrames = 3, .Cancel = N3},
};

// The live frame already uses this loop, unlike the light punch.
constexpr int32_t kAirLKLoop[] = {128, 129};
// Live at frame 7; the loop runs to frame 22, and the End sends him to actAirForward at 31 if he
// is still airborne.
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 6), .Cell = 127, .Off = true, .Cancel = N3},
    {.At = Frame(7),
     .CellLoop = kAirLKLoop,
     .LoopFrames = 3,
     .On = kAirLK,
     .Extras = {{F::HitsLying, 1}},
     .Sound = fsSwing1},
    {.At = Frames(8, 22), .CellLoop = kAirLKLoop, .LoopFrames = 3},
    {.At = Frames(23, 26), .Cell = 130, .Off = true},
    {.At = Frames(27, 30), .Cell = 131},
};

// Two hits: the second arming opens its cancels from group 3 on.
constexpr FieldSet kAirHPReach[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};
// Used from the second arming, frame 16, to frame 27.
constexpr Cancels kAirHPSecond = GH(Groups(3, 7));
// The first hit at 12 deals 4000 and the second at 16 deals 3000 with the same codes. The reach
// fields cover 12..27, and the last band runs to 1000 to match the End.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 5), .Cell = 160, .Off = true, .Cancel = N3},
    {.At = Frames(6, 11), .Cell = 161},
    {.At = Frame(12),
     .Cell = 170,
     .On = Attack{acAir, {30, 30, 30, 40, 40, 40}, 4000, 58},
     .Extras = {kAirHPReach[0], kAirHPReach[1]},
     .Sound = fsSwing3},
    {.At = Frames(13, 15), .Cell = 170, .Extras = {kAirHPReach[0], kAirHPReach[1]}},
    {.At = Frame(16),
     .Cell = 171,
     .On = Attack{acAir, {30, 30, 30, 40, 40, 40}, 3000, 58},
     .Extras = {kAirHPReach[0], kAirHPReach[1]},
     .Cancel = kAirHPSecond},
    {.At = Frames(17, 19), .Cell = 171, .Extras = {kAirHPReach[0], kAirHPReach[1]}, .Cancel = kAirHPSecond},
    {.At = Frames(20, 23), .Cell = 172, .Extras = {kAirHPReach[0], kAirHPReach[1]}, .Cancel = kAirHPSecond},
    {.At = Frames(24, 27), .Cell = 173, .Extras = {kAirHPReach[0], kAirHPReach[1]}, .Cancel = kAirHPSecond},
    {.At = Frames(28, 31), .Cell = 174, .Off = true},
    {.At = Frames(32, 1000), .Cell = 175},
};

// A5 stays on through frames 10..18 while the cells go 166, 167, 166; UnguardableCrouch covers the
// same frames.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 4), .Cell = 164, .Off = true, .Cancel = N3},
    {.At = Frames(5, 9), .Cell = 165},
    {.At = Frame(10),
     .Cell = 166,
     .On = Attack{acAir, {30, 30, 30, 80, 80, 80}, 9400, 55},
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = A5},
    {.At = Frames(11, 12), .Cell = 166, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = A5},
    {.At = Frames(13, 15), .Cell = 167, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = A5},
    {.At = Frames(16, 18), .Cell = 166, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = A5},
    {.At = Frames(19, 22), .Cell = 168, .Off = true},
    {.At = Frames(23, 26), .Cell = 169},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kDorvanJab{.Name = "jab",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Every = {{F::ComboCost, 3}},
                           .Start = {{F::TurnRequest, 1}},
                           .Base = C0,
                           .Rows = kJabRows,
                           .End = GoesTo(15, actStand)};

// Fourteen frames, ending at actStand; chains live only in its last band.
const ActionDef kDorvanNearLK{.Name = "near light kick",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::ComboCost, 3}},
                              .Start = {{F::TurnRequest, 1}},
                              .Base = C0,
                              .Rows = kNearLKRows,
                              .End = GoesTo(14, actStand)};

// Like the near kick but with the two clash fields and an extra recovery band, ending at 18.
const ActionDef kDorvanFarLK{.Name = "far light kick",
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 3}, {F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = C0,
                             .Rows = kFarLKRows,
                             .End = GoesTo(18, actStand)};

// Unlike the light moves it has no Start TurnRequest; its base opens only group 7, with
// GuardDamagePercent 280.
const ActionDef kDorvanFarHK{.Name = "far heavy kick",
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Every = {{F::GuardDamagePercent, 280}},
                             .Base = N(Group(7)),
                             .Rows = kFarHKRows,
                             .End = GoesTo(33, actStand)};

// ComboCost 2 here, against 3 on the light moves.
const ActionDef kDorvanNearHK{.Name = "near heavy kick",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::GuardDamagePercent, 210}, {F::NoClash, 1}, {F::ComboCost, 2}},
                              .Base = GH(Group(2) | Groups(4, 5)),
                              .Rows = kNearHKRows,
                              .End = GoesTo(28, actStand)};

// A hit or a guard turns it into the follow-through at once.
const ActionDef kDorvanStandHP{.Name = "heavy punch",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::ActionOnHit, dvnStandHPFollowUp},
                                         {F::ActionOnGuard, dvnStandHPFollowUp},
                                         {F::GuardDamagePercent, 210}},
                               .Base = C0,
                               .Rows = kStandHPRows,
                               .End = GoesTo(32, actStand)};

// Entered through the heavy punch's ActionOnHit and ActionOnGuard; its base opens groups 6..7 on
// guard and hit.
const ActionDef kDorvanStandHPFollowUp{.Name = "heavy punch follow-through",
                                       .Posture = psStand,
                                       .AttackLevel = 0,
                                       .Every = {{F::UnguardableCrouch, 1}, {F::GuardDamagePercent, 200}},
                                       .Base = GH(Groups(6, 7)),
                                       .Rows = kStandHPFollowUpRows,
                                       .End = GoesTo(22, actStand)};

// The only negative ComboCost in this file, -4.
const ActionDef kDorvanForwardLP{.Name = "forward light punch",
                                 .Posture = psStand,
                                 .AttackLevel = 0,
                                 .Every = {{F::ComboCost, -4}, {F::GuardDamagePercent, 220}},
                                 .Start = {{F::TurnRequest, 1}},
                                 .Base = C0,
                                 .Rows = kForwardLPRows,
                                 .End = GoesTo(21, actStand)};

// HitsKnockedDown is set for the whole action, along with the usual ComboCost 3.
const ActionDef kDorvanCrouchLP{.Name = "crouching light punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::ComboCost, 3}, {F::HitsKnockedDown, 1}},
                                .Start = {{F::TurnRequest, 1}},
                                .Base = C0,
                                .Rows = kCrouchLPRows,
                                .End = GoesTo(20, actCrouch)};

// Nothing of his enters it; it keeps its own number wherever it runs.
const ActionDef kDorvanCrouchSpare{.Name = "crouching spare punch",
                                   .Action = dvnCrouchSpare,
                                   .Posture = psCrouch,
                                   .AttackLevel = 0,
                                   .Base = C0,
                                   .Rows = kCrouchSpareRows,
                                   .End = GoesTo(20, actCrouch)};

// Only this move sets PushStrength, at 2; it ends at frame 13 in actCrouch.
const ActionDef kDorvanCrouchLK{.Name = "crouching light kick",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::PushStrength, 2}, {F::ComboCost, 3}},
                                .Start = {{F::TurnRequest, 1}},
                                .Base = C0,
                                .Rows = kCrouchLKRows,
                                .End = GoesTo(13, actCrouch)};

// Thirty-six frames back to actCrouch, with GuardDamagePercent 166.
const ActionDef kDorvanCrouchHP{.Name = "crouching heavy punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::GuardDamagePercent, 166}},
                                .Base = C0,
                                .Rows = kCrouchHPRows,
                                .End = GoesTo(36, actCrouch)};

// UnguardableStand for the whole action, on top of the trip codes.
const ActionDef kDorvanCrouchHK{.Name = "crouching heavy kick",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::UnguardableStand, 1}},
                                .Base = C0,
                                .Rows = kCrouchHKRows,
                                .End = GoesTo(35, actCrouch)};

// Air normals: a landing ends them, in the long landing after a high jump.
const ActionDef kDorvanAirLP{.Name = "air light punch",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .LandingAfterHop = actLandLong,
                             .Every = {{F::UnguardableCrouch, 1}, {F::HitsLying, 0}},
                             .Fixed = KIT_HOOK(AirLPData),
                             .Base = GH(Groups(1, 7)),
                             .Rows = kAirLPRows,
                             .End = GoesTo(10000, actAirForward)};

// Its base opens groups 2..7, where the air light punch opens 1..7.
const ActionDef kDorvanAirLK{.Name = "air light kick",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .LandingAfterHop = actLandLong,
                             .Every = {{F::UnguardableCrouch, 1}, {F::HitsLying, 0}},
                             .Fixed = KIT_HOOK(AirLKData),
                             .Base = GH(Groups(2, 7)),
                             .Rows = kAirLKRows,
                             .End = GoesTo(31, actAirForward)};

// The End at 1000 matches the open last band, so in practice a landing ends it.
const ActionDef kDorvanAirHP{.Name = "air heavy punch",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .LandingAfterHop = actLandLong,
                             .Every = {{F::GuardDamagePercent, 160}},
                             .Base = GH(Group(2) | Groups(4, 7)),
                             .Rows = kAirHPRows,
                             .End = GoesTo(1000, actAirForward)};

// Only the air heavy kick sets HitsLying 1 through Every; the other air normals set it per row or
// to 0.
const ActionDef kDorvanAirHK{.Name = "air heavy kick",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .LandingAfterHop = actLandLong,
                             .Every = {{F::HitsLying, 1}},
                             .Base = C0,
                             .Rows = kAirHKRows,
                             .End = GoesTo(27, actAirForward)};
