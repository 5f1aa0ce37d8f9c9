// Qev's crouching normals, his sliding attack and his dash attacks, as frame-band tables with small
// hooks where a frame rewrites the attack bytes alone or changes the hop's speed and gravity.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/qev/normals.h"
#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace qev_normals;

namespace {

// ---- 1290: crouching light punch --------------------------------------------------------------------

constexpr Chain kCrouchLPActive[] = {
    Press(inpLP, 2).Next(qevStandLP),
    Press(inpLP, 2).With(needDown).Next(qevCrouchLP),
    Press(inpHP, 2).With(needDown).Next(qevCrouchHP),
};
// Used on frames 8 to 14, after the live frames. Unlike the active set, it also offers the
// crouching light kick.
constexpr Chain kCrouchLPRecovery[] = {
    Press(inpLP, 2).Next(qevStandLP),
    Press(inpLP, 2).With(needDown).Next(qevCrouchLP),
    Press(inpLK, 2).With(needDown).Next(qevCrouchLK),
    Press(inpHP, 2).With(needDown).Next(qevCrouchHP),
};
// The rows cover frames 0 to 14 with no gap, and kQevCrouchLP ends at 15. Frames 0 to 3 are the
// wind-up with the attack off. Frame 4 writes the hit and its swing sound. Frames 5 to 7 write no
// Off, so they stay live and carry the active chains.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 84, .Off = true, .Cancel = N(kFromCommand)},
    {.At = Frame(4), .Cell = 85, .On = Same(acLow, hrLight, 4300, 26), .Sound = fsSwing1},
    {.At = Frames(5, 7), .Cell = 85, .Cancel = C(kFromJump), .Chains = kCrouchLPActive},
    {.At = Frames(8, 11), .Cell = 86, .Chains = kCrouchLPRecovery},
    {.At = Frames(12, 14), .Cell = 84, .Off = true, .Chains = kCrouchLPRecovery},
};

// ---- 1292: crouching light kick ---------------------------------------------------------------------

constexpr FieldSet kLowReach[] = {{F::UnguardableStand, 1}, {F::HitsLying, 1}};

// Pressing the light kick again restarts this action. It is the only chain in the file with 4 as
// its Press value; the rest use 2. The heavy kick needs needAfterContact here but not in the
// recovery set.
constexpr Chain kCrouchLKActive[] = {
    Press(inpLK, 4).With(needDown).Restart(),
    Press(inpHP, 2).With(needDown).Next(qevCrouchHP),
    Press(inpHK, 2).With(needDown | needAfterContact).Next(qevCrouchHK),
};
// From frame 9 on, the light kick restarts with the usual value of 2. The recovery set adds the
// crouching light punch and offers the heavy kick with down alone, no contact needed.
constexpr Chain kCrouchLKRecovery[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(qevCrouchLP),
    Press(inpHP, 2).With(needDown).Next(qevCrouchHP),
    Press(inpHK, 2).With(needDown).Next(qevCrouchHK),
};
// Frames 0 to 16 are covered, and the action ends at 17. Both kLowReach fields are written on each
// live frame, 4 through 8. The last four frames use the wind-up cancels again.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 3), .Cell = 87, .Off = true, .Cancel = N(kFromCommand)},
    {.At = Frame(4),
     .Cell = 88,
     .On = Same(acLow, hrLight, 4400, 28),
     .Extras = {kLowReach[0], kLowReach[1]},
     .Sound = fsSwing1},
    {.At = Frames(5, 8), .Cell = 88, .Extras = {kLowReach[0], kLowReach[1]}, .Chains = kCrouchLKActive},
    {.At = Frames(9, 12), .Cell = 89, .Off = true, .Chains = kCrouchLKRecovery},
    {.At = Frames(13, 16), .Cell = 87, .Cancel = kWindUp},
};

// ---- 1293: crouching heavy punch --------------------------------------------------------------------

// The late part of the uppercut trips no one on a counter hit and knocks down no one in the air.
constexpr Attack kCrouchHPLate = Same(acMid, hrHeavy, 4500, 68);
// This is the row hook on each of frames 13 to 16, so it changes only the result codes. The class
// and both numbers match frame 9's Hit, which named a separate result for each case.
void CrouchHPLateCodes(int32_t slot) { WriteAttackBytes(slot, kCrouchHPLate); }

// The single hit starts at frame 9. Frames 10 to 12 add NoClash. Frames 13 to 16 drop
// HitsKnockedDown but keep UnguardableStand. Frames 17 to 32 are recovery, and the action ends at
// 33.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 8), .Cell = 90, .Off = true, .Cancel = kWindUp},
    {.At = Frame(9),
     .Cell = 91,
     .On = Hit(acMid, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrTrip, hrKnockdown, 4500, 68),
     .Extras = {{F::HitsKnockedDown, 1}, {F::UnguardableStand, 1}},
     .Sound = fsSwing3},
    {.At = Frames(10, 12),
     .Cell = 91,
     .Extras = {{F::HitsKnockedDown, 1}, {F::UnguardableStand, 1}, {F::NoClash, 1}},
     .Cancel = C(kFromJump)},
    {.At = Frames(13, 16),
     .Cell = 92,
     .Extras = {{F::UnguardableStand, 1}},
     .Call = KIT_HOOK(CrouchHPLateCodes)},
    {.At = Frames(17, 24), .Cell = 93, .Off = true},
    {.At = Frames(25, 28), .Cell = 94},
    {.At = Frames(29, 32), .Cell = 95},
};

// ---- 1294: crouching heavy kick ---------------------------------------------------------------------

constexpr ActionRow kCrouchHKRows[] = {
    {.At = Frames(0, 6), .Cell = 96, .Off = true, .Cancel = kWindUp},
    {.At = Frame(7),
     .Cell = 97,
     .On = Same(acLow, hrKnockdown, 7200, 50),
     .Extras = {kLowReach[0], kLowReach[1]},
     .Motion = {{F::ImpulseX, 160}, {F::StepX, 200}},
     .Sound = fsSwing3,
     .Cancel = GH(kFromJump)},
    {.At = Frames(8, 14), .Cell = 97, .Extras = {kLowReach[0], kLowReach[1]}, .Cancel = GH(kFromJump)},
    // Its last live frame can be guarded standing and opens nothing.
    {.At = Frame(15), .Cell = 97},
    {.At = Frames(16, 19), .Cell = 98, .Off = true},
    {.At = Frames(20, 29), .Cell = 99},
};

// ---- 1344: sliding attack ---------------------------------------------------------------------------

// The codes are written on every frame; the frame's own work never touches them, so writing them first
// leaves the same record as writing them last.
constexpr Attack kSlide =
    Hit(acMid, hrKnockdown, hrHeavy, hrKnockdown, hrKnockdown, hrHeavyLong, hrKnockdown, 7000, 80);
// kQevSlide uses this as its Fixed hook. The rows' own On at frame 10 writes the same kSlide.
void SlideCodes(int32_t slot) { WriteAttackBytes(slot, kSlide); }

// These are the two cells the slide loop alternates on frames 16 to 31, with LoopFrames set to 3.
constexpr int32_t kSlideLoop[] = {107, 108};
// Frame 0 only creeps forward. Frame 10 turns the attack on with a large impulse and step, and
// plays sound 3 from the plain number rather than a named swing. Frames 11 to 43 slide out, and
// End hands over at 44.
constexpr ActionRow kSlideRows[] = {
    {.At = Frame(0), .Cell = 81, .Off = true, .Motion = {{F::StepX, 240}}},
    {.At = Frames(1, 2), .Cell = 81},
    {.At = Frames(3, 5), .Cell = 111},
    {.At = Frames(6, 9), .Cell = 110},
    {.At = Frame(10),
     .Cell = 107,
     .On = kSlide,
     .Motion = {{F::ImpulseX, 1000}, {F::StepX, 800}},
     .Sound = 3},
    {.At = Frames(11, 12), .Cell = 107},
    {.At = Frames(13, 15), .Cell = 108},
    {.At = Frames(16, 31), .CellLoop = kSlideLoop, .LoopFrames = 3},
    {.At = Frames(32, 35), .Cell = 109},
    {.At = Frames(36, 39), .Cell = 110},
    {.At = Frames(40, 43), .Cell = 111},
};

// ---- 1318: dash light punch -------------------------------------------------------------------------

constexpr ActionRow kDashLPRows[] = {
    {.At = Frame(0), .Cell = 19, .Off = true, .Motion = {{F::ImpulseX, 200}}, .Cancel = N(kFromSpecial)},
    {.At = Frames(1, 5), .Cell = 19, .Off = true, .Cancel = N(kFromSpecial)},
    {.At = Frame(6),
     .Cell = 20,
     .On = Hit(acMid, hrMedium, hrMedium, hrMedium, hrHeavy, hrHeavy, hrKnockdown, 7000, 38),
     .Sound = fsSwing2,
     .Cancel = GH(kFromEx)},
    {.At = Frames(7, 10), .Cell = 20, .Cancel = GH(kFromEx)},
    {.At = Frames(11, 12), .Cell = 20, .Off = true},
    {.At = Frames(13, 17), .Cell = 21},
    {.At = Frames(18, 21), .Cell = 19},
};

// ---- 1319: dash light kick, a hop into the air light kick --------------------------------------------

// Lighter gravity on every call, the ground frames included; long double as the engine's gravity does.
void HopGravity(int32_t slot) {
    // kQevDashLK uses this as its Fixed hook, so it runs on the hop's ground frames as well as in
    // the air.
    TFighterRecord& r = FighterRecords[slot];
    // The subtraction is done in long double and narrowed back to double. For example, a FallAccel
    // of 1.5 becomes 1.2 on one call.
    r.FallAccel = static_cast<double>(static_cast<long double>(r.FallAccel) - 0.3L);
}
// Half the run's speed carries into the hop, toward zero.
void HopTakeOff(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }

// Frames 0 to 7 write the standing posture on each frame. Frame 8 launches with a vertical speed
// of 410 and an ImpulseX of 270 in the locked air posture, and HopTakeOff halves VelocityX. No row
// sets an attack. At 20, End hands over to qevAirLK, which supplies the kick.
constexpr ActionRow kDashLKRows[] = {
    {.At = Frames(0, 2),
     .Cell = 82,
     .Off = true,
     .Extras = {{F::Posture, psStand}},
     .Cancel = N(kFromSpecial)},
    {.At = Frames(3, 7), .Cell = 81, .Extras = {{F::Posture, psStand}}, .Cancel = N(kFromSpecial)},
    {.At = Frame(8),
     .Cell = 117,
     .Motion = {{F::ImpulseX, 270}, {F::VelocityY, 410}, {F::Posture, psAirLocked}},
     .Call = KIT_HOOK(HopTakeOff)},
    {.At = Frames(9, 19), .Cell = 118},
};

// ---- 1307: dash heavy punch, two hits ---------------------------------------------------------------

constexpr Attack kDashHPFirst =
    Hit(acMid, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy, 3000, 70);
// This copies the first hit's class and all six result codes. The first number doubles from 3000
// to 6000, and the 70 stays as it is.
constexpr Attack kDashHPSecond{kDashHPFirst.Class,
                               {kDashHPFirst.Codes[0], kDashHPFirst.Codes[1], kDashHPFirst.Codes[2],
                                kDashHPFirst.Codes[3], kDashHPFirst.Codes[4], kDashHPFirst.Codes[5]},
                               6000,
                               70};
// Contact pairs a GH and an NGH cancel set. Each hit frame uses GH(kFromSpecial) alone, and the
// three frames after each hit use this pair.
constexpr CancelChoice kDashHPLive = Contact(GH(kFromSpecial), NGH(kFromSpecial));

// There are two hits, at frames 13 and 17, each followed by three live frames. The clash fields
// belong only to the first hit. GuardDamagePercent is 120 on the first hit frame and 180 on the
// second. The action ends at 33.
constexpr ActionRow kDashHPRows[] = {
    {.At = Frames(0, 3), .Cell = 25, .Off = true, .Cancel = N(kFromSpecial)},
    {.At = Frames(4, 8), .Cell = 35},
    {.At = Frames(9, 12), .Cell = 36},
    {.At = Frame(13),
     .Cell = 37,
     .On = kDashHPFirst,
     .Extras = {{F::ClashFirst, 1},
                {F::ClashStopsAttacks, 1},
                {F::HitsKnockedDown, 1},
                {F::GuardDamagePercent, 120}},
     .Sound = fsSwing3,
     .Cancel = GH(kFromSpecial)},
    {.At = Frames(14, 16),
     .Cell = 37,
     .Extras = {{F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}, {F::HitsKnockedDown, 1}},
     .Cancel = kDashHPLive},
    {.At = Frame(17),
     .Cell = 38,
     .On = kDashHPSecond,
     .Extras = {{F::HitsKnockedDown, 1}, {F::GuardDamagePercent, 180}},
     .Cancel = GH(kFromSpecial)},
    {.At = Frames(18, 20), .Cell = 38, .Extras = {{F::HitsKnockedDown, 1}}, .Cancel = kDashHPLive},
    {.At = Frames(21, 24), .Cell = 39, .Off = true},
    {.At = Frames(25, 28), .Cell = 40},
    {.At = Frames(29, 32), .Cell = 41},
};

// ---- 1308: dash heavy kick --------------------------------------------------------------------------

constexpr ActionRow kDashHKRows[] = {
    {.At = Frame(0), .Cell = 25, .Off = true, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(1, 7), .Cell = 25},
    {.At = Frames(8, 11), .Cell = 26},
    {.At = Frame(12),
     .Cell = 27,
     .On = Hit(acMid, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown, 8900, 76),
     .Extras = {{F::HurtOff, 1}, {F::GuardDamagePercent, 240}},
     .Motion = {{F::ImpulseX, 320}},
     .Sound = fsSwing3,
     .Cancel = GH(kFromEx)},
    {.At = Frames(13, 15), .Cell = 27, .Extras = {{F::GuardDamagePercent, 160}}, .Cancel = GH(kFromEx)},
    {.At = Frames(16, 27), .Cell = 28, .Off = true},
    {.At = Frames(28, 33), .Cell = 26},
    {.At = Frames(34, 37), .Cell = 25},
};

}  // namespace

// Each End value is one past its last row. Here that means 15 for rows 0 to 14. ComboCost is 1 on
// every frame, against 6 for the crouching light kick.
const ActionDef kQevCrouchLP{.Name = "crouching light punch",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 1}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = GH(kFromJump),
                             .Rows = kCrouchLPRows,
                             .End = GoesTo(15, actCrouch)};
// Action names qevCrouchLK, and its recovery chains restart this same action. It costs 6 combo
// points on every frame.
const ActionDef kQevCrouchLK{.Name = "crouching light kick",
                             .Action = qevCrouchLK,
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 6}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = GH(kFromJump),
                             .Rows = kCrouchLKRows,
                             .End = GoesTo(17, actCrouch)};
// HitsLying is written on every frame. Unlike both crouching light attacks, there is no
// TurnRequest at the start.
const ActionDef kQevCrouchHP{.Name = "crouching heavy punch",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::HitsLying, 1}},
                             .Base = GH(kFromJump),
                             .Rows = kCrouchHPRows,
                             .End = GoesTo(33, actCrouch)};
// The CPU's AnswerCrouchHeavyKick reads the opponent's qevCrouchHK and its frames 12 to 15. Those
// are the last live frames here; frame 15 is the one the rows let be guarded standing.
const ActionDef kQevCrouchHK{.Name = "crouching heavy kick",
                             .Action = qevCrouchHK,
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::NoClash, 1}},
                             .Rows = kCrouchHKRows,
                             .End = GoesTo(30, actCrouch)};
// HitsLying, NoClash and UnguardableStand are written on every frame, and SlideCodes rewrites the
// attack codes on every frame. End hands over to actCrouch at 44, the frame after the last row.
const ActionDef kQevSlide{.Name = "sliding attack",
                          .Posture = psCrouch,
                          .AttackLevel = 0,
                          .Every = {{F::HitsLying, 1}, {F::NoClash, 1}, {F::UnguardableStand, 1}},
                          .Fixed = KIT_HOOK(SlideCodes),
                          .Rows = kSlideRows,
                          .End = NextAt(44, actCrouch)};
// GuardDamagePercent 200 and HitsKnockedDown hold on each frame, including the hit at frame 6. The
// action ends standing at 22.
const ActionDef kQevDashLP{
    .Name = "dash light punch",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::GuardDamagePercent, 200}, {F::PushStrength, 2}, {F::HitsKnockedDown, 1}},
    .Rows = kDashLPRows,
    .End = GoesTo(22, actStand)};
// There is no Posture here, because the rows write it. It is standing through frame 7 and locked
// in the air from the launch at frame 8.
const ActionDef kQevDashLK{.Name = "dash light kick",
                           .AttackLevel = 1,
                           .Fixed = KIT_HOOK(HopGravity),
                           .Rows = kDashLKRows,
                           .End = NextAt(20, qevAirLK)};
// PushStrength 2 is written on every frame. The two hits, their guard damage and the cancels are
// all set in kDashHPRows.
const ActionDef kQevDashHP{.Name = "dash heavy punch",
                           .Posture = psStand,
                           .AttackLevel = 1,
                           .Every = {{F::PushStrength, 2}},
                           .Rows = kDashHPRows,
                           .End = GoesTo(33, actStand)};
// This is the only action in the file with a LandingAction, actLandLong. The hit at frame 12 turns
// HurtOff on and pushes forward with ImpulseX 320. GuardDamagePercent falls from 240 on frame 12
// to 160 on frames 13 to 15.
const ActionDef kQevDashHK{.Name = "dash heavy kick",
                           .Posture = psStand,
                           .AttackLevel = 1,
                           .LandingAction = actLandLong,
                           .Every = {{F::PushStrength, 3}},
                           .Rows = kDashHKRows,
                           .End = GoesTo(38, actStand)};
