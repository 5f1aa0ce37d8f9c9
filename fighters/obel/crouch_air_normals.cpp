// Obel's crouching normals, his down-forward punch and his air normals. The crouching light punch and
// light kick restart themselves on their own button with down held (the punch as a new action, the kick
// by its counter); the air attacks end early on landing, into the long landing after a high jump; the
// air back heavy punch slows his fall while it lasts.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/obel/attacks.h"
#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace obel_attacks;

namespace {

// ---- 1290: crouching light punch -----------------------------------------------------------------------

constexpr Attack kCrouchLPHit = Same(acLow, hrLight, 4200, 41);
// Frames 5-7 offer one chain: LP pressed within the last two history entries, with down held,
// starts a fresh crouching light punch as a new action. A plain LP without down does nothing yet.
constexpr Chain kCrouchLPLive[] = {Press(inpLP, 2).With(needDown).Next(oblCrouchLP)};
// Frames 8-9 open the standing jab on a plain LP and keep the down-held LP loop. LK into the
// crouching kick is also offered, but only once the punch has made contact. Both LP entries look
// back two entries; the second also needs down.
constexpr Chain kCrouchLPRecovery[] = {
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    Press(inpLK, 2).With(needDown | needAfterContact).Next(oblCrouchLK),
};
// From frame 10 a heavy punch pressed up to four entries back still counts.
constexpr Chain kCrouchLPToHP[] = {
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    Press(inpLK, 2).With(needDown | needAfterContact).Next(oblCrouchLK),
    Press(inpHP, 4).With(needDown | needAfterContact).Next(oblCrouchHP),
};
// Frames 12-15 offer the same four targets as kCrouchLPToHP, but none needs contact, and HP looks
// back only two entries. A whiffed punch can still chain while its closing cell shows.
constexpr Chain kCrouchLPLate[] = {
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    Press(inpLK, 2).With(needDown).Next(oblCrouchLK),
    Press(inpHP, 2).With(needDown).Next(oblCrouchHP),
};
// The rows cover frames 0-15 without a gap, and the def ends one frame later at 16. The hit is set
// once on frame 4 and restated on every frame from 5 to 11, and contact cancels are offered only
// on 5-7. For example, an HP pressed four entries back on frame 10 after contact goes to the
// crouching heavy punch through kCrouchLPToHP.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 100, .Off = true, .Cancel = kFrom2},
    {.At = Frame(4), .Cell = 101, .On = kCrouchLPHit, .Sound = fsSwing1},
    {.At = Frames(5, 7),
     .Cell = 101,
     .Cancel = Contact(kGH4, kFrom4),
     .Chains = kCrouchLPLive,
     .Call = KIT_HOOK(Restate<kCrouchLPHit>)},
    {.At = Frames(8, 9), .Cell = 102, .Chains = kCrouchLPRecovery, .Call = KIT_HOOK(Restate<kCrouchLPHit>)},
    {.At = Frames(10, 11), .Cell = 102, .Chains = kCrouchLPToHP, .Call = KIT_HOOK(Restate<kCrouchLPHit>)},
    {.At = Frames(12, 15), .Cell = 100, .Off = true, .Chains = kCrouchLPLate},
};

// ---- 1292: crouching light kick ------------------------------------------------------------------------

constexpr FieldSet kLowReach[] = {{F::UnguardableStand, 1}, {F::HitsLying, 1}};
// Frames 9-10: LK with down restarts this same action by its counter, not as a new action, and LP
// with down goes to the crouching punch. No entry here needs contact.
constexpr Chain kCrouchLKEarly[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
};
// Frame 11 adds HP with down into the crouching heavy punch to the early pair.
constexpr Chain kCrouchLKToHP[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    Press(inpHP, 2).With(needDown).Next(oblCrouchHP),
};
// From frame 12 to the end, HK with down into oblCrouchHK joins the other three.
constexpr Chain kCrouchLKAll[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    Press(inpHP, 2).With(needDown).Next(oblCrouchHP),
    Press(inpHK, 2).With(needDown).Next(oblCrouchHK),
};
// The hit is set on frame 4 and not restated on 5-8. kLowReach keeps it unguardable standing and
// able to hit lying foes on frames 4-8 only. Chains open only after the box is off on frame 9, and
// they widen by one target at frames 11 and 12. The rows end at 17; the def goes to crouch at 18.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 3), .Cell = 103, .Off = true, .Cancel = kFrom2},
    {.At = Frame(4),
     .Cell = 104,
     .On = Same(acLow, hrLight, 5000, 34),
     .Extras = {kLowReach[0], kLowReach[1]},
     .Sound = fsSwing1},
    {.At = Frames(5, 8),
     .Cell = 104,
     .Extras = {kLowReach[0], kLowReach[1]},
     .Cancel = Contact(kGH4, kFrom4)},
    {.At = Frames(9, 10), .Cell = 105, .Off = true, .Chains = kCrouchLKEarly},
    {.At = Frame(11), .Cell = 105, .Off = true, .Chains = kCrouchLKToHP},
    {.At = Frame(12), .Cell = 105, .Off = true, .Chains = kCrouchLKAll},
    {.At = Frames(13, 17), .Cell = 103, .Off = true, .Cancel = kFrom3, .Chains = kCrouchLKAll},
};

// ---- 1293: crouching heavy punch -----------------------------------------------------------------------

// An airborne opponent caught on frame 9 takes the stronger code; frames 10-12 restate weaker ones.
constexpr Attack kCrouchHPLate{
    acMid, {hrHeavy, hrHeavy, hrTrip, hrHeavyLong, hrHeavyLong, hrLaunch}, 9200, 64};
// Startup is frames 0-8. Frame 9 sets the stronger reactions (knockdown in the fourth and fifth
// codes). Frames 10-12 restate kCrouchHPLate each frame and add unguardable-air and no-clash on
// those frames only. The rows run to 28, and the def ends at 29.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 8), .Cell = 106, .Off = true, .Cancel = kFrom3},
    {.At = Frame(9),
     .Cell = 107,
     .On = Attack{acMid, {hrHeavy, hrHeavy, hrTrip, hrKnockdown, hrKnockdown, hrLaunch}, 9200, 64},
     .Sound = fsSwing3},
    {.At = Frames(10, 12),
     .Cell = 107,
     .Extras = {{F::UnguardableAir, 1}, {F::NoClash, 1}},
     .Cancel = Contact(kGH3, kFrom3 | kGH4),
     .Call = KIT_HOOK(Restate<kCrouchHPLate>)},
    {.At = Frames(13, 16), .Cell = 108, .Off = true},
    {.At = Frames(17, 22), .Cell = 109},
    {.At = Frames(23, 26), .Cell = 110},
    {.At = Frames(27, 28), .Cell = 106},
};

// ---- 1294: sweep ---------------------------------------------------------------------------------------

constexpr ActionRow kSweepRows[] = {
    {.At = Frames(0, 2), .Cell = 111, .Off = true, .Cancel = kFrom3},
    {.At = Frames(3, 6), .Cell = 112, .Off = true, .Cancel = kFrom3},
    {.At = Frame(7),
     .Cell = 113,
     .On = Same(acLow, hrTrip, 9700, 50),
     .Extras = {kLowReach[0], kLowReach[1]},
     .Motion = {{F::StepX, 320}, {F::ImpulseX, 190}},
     .Sound = fsSwing3,
     .Cancel = kGH4},
    {.At = Frames(8, 12), .Cell = 113, .Extras = {kLowReach[0], kLowReach[1]}},
    {.At = Frames(13, 16), .Cell = 114, .Off = true},
    {.At = Frames(17, 20), .Cell = 115},
    {.At = Frames(21, 24), .Cell = 116},
    {.At = Frames(25, 28), .Cell = 117},
};

// ---- 1314: down-forward punch --------------------------------------------------------------------------

constexpr Attack kCrouchForwardHit = Same(acLow, hrMedium, 6600, 50);
// Frames 14-17: LP pressed within four entries, with both down and forward held, restarts the move
// by its counter.
constexpr Chain kCrouchForwardAgain[] = {Press(inpLP, 4).With(needDown | needForward).Restart()};
// Frames 18-21 keep that restart and add HP with down into the crouching heavy punch.
constexpr Chain kCrouchForwardLate[] = {
    Press(inpLP, 4).With(needDown | needForward).Restart(),
    Press(inpHP, 2).With(needDown).Next(oblCrouchHP),
};
// Frames 0-2 carry ThrowProtection 4. The hit is set on frame 6, restated through frame 13, and
// kept unguardable standing on frames 6-13. Contact cancels exist only on 7-9, and the restart
// chain opens after the box is off at 14. The def ends at 22.
constexpr ActionRow kCrouchForwardRows[] = {
    {.At = Frames(0, 2), .Cell = 215, .Off = true, .Extras = {{F::ThrowProtection, 4}}, .Cancel = kFrom3},
    {.At = Frames(3, 5), .Cell = 216, .Off = true},
    {.At = Frame(6),
     .Cell = 217,
     .On = kCrouchForwardHit,
     .Extras = {{F::UnguardableStand, 1}},
     .Sound = fsSwing2},
    {.At = Frames(7, 9),
     .Cell = 217,
     .Extras = {{F::UnguardableStand, 1}},
     .Cancel = Contact(kGH3, kFrom3),
     .Call = KIT_HOOK(Restate<kCrouchForwardHit>)},
    {.At = Frames(10, 13),
     .Cell = 218,
     .Extras = {{F::UnguardableStand, 1}},
     .Call = KIT_HOOK(Restate<kCrouchForwardHit>)},
    {.At = Frames(14, 17), .Cell = 219, .Off = true, .Chains = kCrouchForwardAgain},
    {.At = Frames(18, 21), .Cell = 220, .Chains = kCrouchForwardLate},
};

// ---- 1297: air light punch -----------------------------------------------------------------------------

constexpr Chain kAirLPLive[] = {
    Press(inpLP, 2).Next(oblAirLP),
    Press(inpLK, 2).With(needAfterContact).Next(oblAirLK),
    Press(inpHP, 2).With(needAfterContact).Next(oblAirHP),
};
// This table has the same three targets as kAirLPLive but without needAfterContact. From frame 7 a
// whiffed air punch can still chain, including into oblAirLP itself.
constexpr Chain kAirLPRecovery[] = {
    Press(inpLP, 2).Next(oblAirLP),
    Press(inpLK, 2).Next(oblAirLK),
    Press(inpHP, 2).Next(oblAirHP),
};
// The widest cancel, GH(Groups(1, 7)), applies on the hit frame 4 alone. Frames 5-6 narrow it to
// kGH3 and offer chains that need contact, and frames 7-12 offer the contact-free ones. The def
// ends at 13 into actAirForward.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 3), .Cell = 169, .Off = true, .Cancel = kFrom3},
    {.At = Frame(4),
     .Cell = 170,
     .On = Same(acAir, hrLight, 5500, 38),
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = GH(Groups(1, 7))},
    {.At = Frames(5, 6),
     .Cell = 170,
     .Extras = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
     .Cancel = kGH3,
     .Chains = kAirLPLive},
    {.At = Frames(7, 9),
     .Cell = 171,
     .Off = true,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Chains = kAirLPRecovery},
    {.At = Frames(10, 12), .Cell = 172, .Chains = kAirLPRecovery},
};

// ---- 1298: air heavy punch -----------------------------------------------------------------------------

// Frames 12-15 hit a little lighter.
void AirHPLate(int32_t slot) {
    // Only Damage and HitStrength are overwritten on each call in frames 12-15: 6400 becomes 6200
    // and 80 becomes 72. The reaction codes set on frame 8 stay as they were.
    FighterRecords[slot].Damage = 6200;
    FighterRecords[slot].HitStrength = 72;
}
// The attack is set once on frame 8 and kept without restating through 11, with kGH3 cancels on
// 8-11 only. Frames 12-15 run AirHPLate, the box is off from 16, and the def ends at 24.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 3), .Cell = 175, .Off = true, .Cancel = kFrom3},
    {.At = Frames(4, 7), .Cell = 176, .Off = true},
    {.At = Frame(8),
     .Cell = 177,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 6400, 80},
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = kGH3},
    {.At = Frames(9, 11), .Cell = 177, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = kGH3},
    {.At = Frames(12, 15), .Cell = 178, .Extras = {{F::UnguardableCrouch, 1}}, .Call = KIT_HOOK(AirHPLate)},
    {.At = Frames(16, 19), .Cell = 179, .Off = true},
    {.At = Frames(20, 23), .Cell = 180, .Off = true},
};

// ---- 1299: air light kick, the dive kick ---------------------------------------------------------------

constexpr int32_t kDiveKickLoop[] = {173, 174};
// The hit is set on frame 5. From frame 9 the two loop cells alternate every three frames (frames
// 9-11 show 173, 12-14 show 174, 15-17 show 173 again). No row switches the box off, so the kick
// stays live until landing or the frame-600 end.
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 4), .Cell = 172, .Off = true, .Cancel = kFrom3},
    {.At = Frame(5), .Cell = 173, .On = Same(acAir, hrMedium, 6000, 42), .Sound = fsSwing1, .Cancel = kGH4},
    {.At = Frames(6, 8), .Cell = 173, .Cancel = kGH4},
    {.At = FramesFrom(9), .CellLoop = kDiveKickLoop, .LoopFrames = 3, .Cancel = kGH4},
};

// ---- 1300: air heavy kick ------------------------------------------------------------------------------

constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 3), .Cell = 164, .Off = true, .Cancel = kFrom3},
    {.At = Frames(4, 8), .Cell = 165, .Off = true},
    {.At = Frame(9),
     .Cell = 166,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrBlowAway}, 9200, 50},
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = kGH4},
    {.At = Frames(10, 29),
     .Cell = 167,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Cancel = G(Groups(5, 7)) | H(Groups(4, 7))},
    {.At = Frames(30, 32), .Cell = 168, .Off = true},
};

// ---- 1313: air back heavy punch, two hits --------------------------------------------------------------

// A slower fall: 0.3 off the fall's acceleration on every call, worked in extended precision.
void SlowerFall(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The subtraction is done in long double and only then rounded back to double, so the stored
    // value can differ in its last bits from a plain double subtraction. Because the hook
    // subtracts on every call, the effect accumulates while the action lasts.
    r.FallAccel = static_cast<double>(static_cast<long double>(r.FallAccel) - 0.3L);
}
// The reach fields are listed in the other order from kLowReach; they are applied to both active
// stretches of the move.
constexpr FieldSet kAirReach[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};
// The first hit is set on frame 7 and held through 9. The second, a slam at 7200/80, is set on
// frame 25 with kGH3 cancels on 25-30. The box is switched off only on 13-15 and 31-33. The rows
// run to 52, and the def ends at 53.
constexpr ActionRow kAirBackHPRows[] = {
    {.At = Frames(0, 6), .Cell = 193, .Off = true, .Cancel = kFrom3},
    {.At = Frame(7),
     .Cell = 194,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 6000, 70},
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing3},
    {.At = Frames(8, 9), .Cell = 194, .Extras = {kAirReach[0], kAirReach[1]}},
    {.At = Frames(10, 12), .Cell = 195},
    {.At = Frames(13, 15), .Cell = 196, .Off = true},
    {.At = Frames(16, 18), .Cell = 197},
    {.At = Frames(19, 21), .Cell = 198},
    {.At = Frames(22, 24), .Cell = 199},
    {.At = Frame(25),
     .Cell = 200,
     .On = Same(acAir, hrSlam, 7200, 80),
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing3,
     .Cancel = kGH3},
    {.At = Frames(26, 27), .Cell = 200, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = kGH3},
    {.At = Frames(28, 30), .Cell = 201, .Cancel = kGH3},
    {.At = Frames(31, 33), .Cell = 202, .Off = true},
    {.At = Frames(34, 36), .Cell = 193},
    {.At = Frames(37, 52), .Cell = 199},
};

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

const ActionDef kObelCrouchLP{.Name = "crouching light punch",
                              .Posture = psCrouch,
                              .AttackLevel = 0,
                              .Every = {{F::ComboCost, 3}},
                              .Start = {{F::TurnRequest, 1}},
                              .Base = kGH4,
                              .Rows = kCrouchLPRows,
                              .End = GoesTo(16, actCrouch)};
// Like the crouching punch, it costs 3 combo on every frame and asks to turn at start. It ends at
// 18, one frame past its last row.
const ActionDef kObelCrouchLK{.Name = "crouching light kick",
                              .Posture = psCrouch,
                              .AttackLevel = 0,
                              .Every = {{F::ComboCost, 3}},
                              .Start = {{F::TurnRequest, 1}},
                              .Base = kGH4,
                              .Rows = kCrouchLKRows,
                              .End = GoesTo(18, actCrouch)};
// Unlike the light crouching attacks, it has no turn request at start and no combo cost. Instead
// it can hit lying opponents on every frame. Its base cancels are kGH3.
const ActionDef kObelCrouchHP{.Name = "crouching heavy punch",
                              .Posture = psCrouch,
                              .AttackLevel = 0,
                              .Every = {{F::HitsLying, 1}},
                              .Base = kGH3,
                              .Rows = kCrouchHPRows,
                              .End = GoesTo(29, actCrouch)};
// No clash on any frame. The def ends at 29, right after the last row at 28.
const ActionDef kObelSweep{.Name = "sweep",
                           .Posture = psCrouch,
                           .AttackLevel = 0,
                           .Every = {{F::NoClash, 1}},
                           .Base = kGH4,
                           .Rows = kSweepRows,
                           .End = GoesTo(29, actCrouch)};
// It costs 5 combo per frame against the lights' 3. It also hits lying foes, wins clashes first
// and stops attacks on clash.
const ActionDef kObelCrouchForwardLP{
    .Name = "down-forward punch",
    .Posture = psCrouch,
    .AttackLevel = 0,
    .Every = {{F::HitsLying, 1}, {F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}, {F::ComboCost, 5}},
    .Base = kGH3,
    .Rows = kCrouchForwardRows,
    .End = GoesTo(22, actCrouch)};

// The air attacks: landing ends them early, into the long landing after a high jump.
const ActionDef kObelAirLP{.Name = "air light punch",
                           .Posture = psAir,
                           .AttackLevel = 0,
                           .LandingAction = actLand,
                           .LandingAfterHop = actLandLong,
                           .Base = kClosed,
                           .Rows = kAirLPRows,
                           .End = GoesTo(13, actAirForward)};
// This is the only air attack here whose base cancels are kGH4 rather than kClosed.
const ActionDef kObelAirHP{.Name = "air heavy punch",
                           .Posture = psAir,
                           .AttackLevel = 0,
                           .LandingAction = actLand,
                           .LandingAfterHop = actLandLong,
                           .Base = kGH4,
                           .Rows = kAirHPRows,
                           .End = GoesTo(24, actAirForward)};
// The 600-frame end is far past any row, so in practice landing or a cancel ends the dive kick.
// Its hitting-lying and unguardable-crouch fields hold on every frame.
const ActionDef kObelAirLK{.Name = "air light kick",
                           .Posture = psAir,
                           .AttackLevel = 0,
                           .LandingAction = actLand,
                           .LandingAfterHop = actLandLong,
                           .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
                           .Base = kClosed,
                           .Rows = kAirLKRows,
                           .End = GoesTo(600, actAirForward)};
// It ends into actAirAfterAttack, unlike the others' actAirForward, at 33, right after the last
// row at 32.
const ActionDef kObelAirHK{.Name = "air heavy kick",
                           .Posture = psAir,
                           .AttackLevel = 0,
                           .LandingAction = actLand,
                           .LandingAfterHop = actLandLong,
                           .Every = {{F::HitsLying, 1}},
                           .Base = kClosed,
                           .Rows = kAirHKRows,
                           .End = GoesTo(33, actAirAfterAttack)};
// Guard damage is 260 percent on every frame, and SlowerFall runs as the Fixed hook for the whole
// action.
const ActionDef kObelAirBackHP{.Name = "air back heavy punch",
                               .Posture = psAir,
                               .AttackLevel = 0,
                               .LandingAction = actLand,
                               .LandingAfterHop = actLandLong,
                               .Every = {{F::GuardDamagePercent, 260}},
                               .Fixed = KIT_HOOK(SlowerFall),
                               .Base = kClosed,
                               .Rows = kAirBackHPRows,
                               .End = GoesTo(53, actAirForward)};
