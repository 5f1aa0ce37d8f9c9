// Fenwyn's ground normals as frame-band tables: the standing and crouching attacks and the two
// down-forward command normals. An attack goes on on its band's first frame and stays live until a row
// switches it off or it connects; a contact choice looks at AttackOff after the row's attack write, and a
// row's chains run in order with the last one that holds deciding (a next beats a restart).
#include <cstdint>

#include "fighters/fenwyn/attacks.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// The cancel sets of her ground normals: groups open without contact, after a guarded contact, after a hit.
constexpr Cancels kLead = N(Groups(2, 7));  // the first frames of the light attacks
// Like kLead but with group 2 closed, so only groups 3-7 open without contact.
constexpr Cancels kWindup = N(Groups(3, 7));
// Opens groups 3-7 only after a guarded contact or a hit, and nothing while the attack has touched
// nothing.
constexpr Cancels kOnContact3 = GH(Groups(3, 7));
// The same with group 3 kept shut: 4-7 open after a guarded contact or a hit.
constexpr Cancels kOnContact4 = GH(Groups(4, 7));
// Opens groups 3-7 whether or not the attack made contact; kAfterContact4 does the same from group
// 4.
constexpr Cancels kAfterContact3 = NGH(Groups(3, 7));
constexpr Cancels kAfterContact4 = NGH(Groups(4, 7));
// The light punches' live frames: once the punch has connected, groups 3-7 open without contact and only
// 4-7 after it.
constexpr Cancels kJabAfterContact = N(Groups(3, 7)) | GH(Groups(4, 7));
// While the jab is live, groups 3-7 open only on contact; once it is off, 3-7 open without contact
// and 4-7 after a guarded contact or a hit.
constexpr CancelChoice kJabLive = Contact(kOnContact3, kJabAfterContact);
// While live, these use the contact sets; once the attack is off, the same groups open in every
// case, 3-7 here and 4-7 in kLive4.
constexpr CancelChoice kLive3 = Contact(kOnContact3, kAfterContact3);
constexpr CancelChoice kLive4 = Contact(kOnContact4, kAfterContact4);

// The near light punch chains into itself closer than this (hundredths of a pixel), into the far one beyond.
constexpr int32_t kNearReach = 3200;
// AbsDx is in hundredths of a pixel, so 3199 (under 32 pixels) counts as near and exactly 3200 as
// far; Far is the exact complement, so one of the pair always holds.
bool Near(int32_t slot) { return AbsDx(slot) < kNearReach; }
bool Far(int32_t slot) { return !Near(slot); }

// ---- 1280: far standing light punch -----------------------------------------------------------------

constexpr Chain kFarLPLate[] = {
    Press(inpLP, 4).Restart(),
    Press(inpLP, 4).With(needDown).Next(fwnCrouchLP),
    Press(inpLK, 2).With(needNoDown).Next(fwnStandLK),
    Press(inpLK, 2).With(needDown).Next(fwnCrouchLK),
    Press(inpHP, 2).With(needNoDown).Next(fwnStandHP),
};
// The attack is armed on frame 5 alone and stays live through frame 10 unless it connects; frames
// 11-14 switch it off and run kFarLPLate, where LP with down held matches both of the first two
// chains and the later crouching one beats the restart.
constexpr ActionRow kFarLPRows[] = {
    {.At = Frames(0, 4), .Cell = 8, .Off = true, .Cancel = kLead},
    {.At = Frame(5),
     .Cell = 9,
     .On = Attack{acHigh, {hrLight, hrLight, hrLight, hrLight, hrLight, hrLight}, 4300, 26},
     .Sound = fsSwing1,
     .Cancel = kOnContact3},
    {.At = Frames(6, 10), .Cell = 9, .Cancel = kJabLive},
    {.At = Frames(11, 14), .Cell = 10, .Off = true, .Chains = kFarLPLate},
};

// ---- 1285: near standing light punch ----------------------------------------------------------------

// From its second live frame the punch only staggers.
constexpr Attack kCloseLPLate{acHigh, {hrMedium, hrMedium, hrMedium, hrMedium, hrMedium, hrMedium}, 3800, 30};
// Called on frames 5-7, after frame 4 armed the light reactions, so only the first live frame
// carries them and the later ones carry the medium ones.
void CloseLPLate(int32_t slot) { WriteAttack(slot, kCloseLPLate); }

// Used while the jab is live: the two LP chains split on Near and Far, so exactly one of them can
// hold; HK and HP need the jab to have made contact, and being last they beat an LP pressed with
// them.
constexpr Chain kCloseLPLive[] = {
    Press(inpLP, 2).With(needNoDown).If(KIT_TEST(Near)).Next(fwnCloseLP),
    Press(inpLP, 2).With(needNoDown).If(KIT_TEST(Far)).Next(fwnFarLP),
    Press(inpLP, 4).With(needDown).Next(fwnCrouchLP),
    Press(inpHK, 2).With(needNoDown | needAfterContact).Next(fwnFarHK),
    Press(inpHP, 2).With(needNoDown | needAfterContact).Next(fwnChainedHP),
};
// The same chains once the jab is off, but without the contact need, so HK or HP within 2 frames
// goes on even when the jab touched nothing.
constexpr Chain kCloseLPRecovery[] = {
    Press(inpLP, 2).With(needNoDown).If(KIT_TEST(Near)).Next(fwnCloseLP),
    Press(inpLP, 2).With(needNoDown).If(KIT_TEST(Far)).Next(fwnFarLP),
    Press(inpLP, 4).With(needDown).Next(fwnCrouchLP),
    Press(inpHK, 2).With(needNoDown).Next(fwnFarHK),
    Press(inpHP, 2).With(needNoDown).Next(fwnChainedHP),
};
// Armed on frame 4 with HitsKnockedDown, live on 5-7 and off from 8; frames 12-15 carry no chains
// and name no cancel set before GoesTo(16) returns her to standing.
constexpr ActionRow kCloseLPRows[] = {
    {.At = Frames(0, 3), .Cell = 40, .Off = true, .Cancel = kWindup},
    {.At = Frame(4),
     .Cell = 41,
     .On = Attack{acHigh, {hrLight, hrLight, hrLight, hrLight, hrLight, hrLight}, 3800, 30},
     .Extras = {{F::HitsKnockedDown, 1}},
     .Sound = fsSwing1,
     .Cancel = kOnContact3},
    {.At = Frames(5, 7),
     .Cell = 41,
     .Cancel = kJabLive,
     .Chains = kCloseLPLive,
     .Call = KIT_HOOK(CloseLPLate)},
    {.At = Frames(8, 11), .Cell = 42, .Off = true, .Chains = kCloseLPRecovery},
    {.At = Frames(12, 15), .Cell = 43},
};

// ---- 1281: standing light kick ----------------------------------------------------------------------

constexpr Chain kStandLKLive[] = {
    Press(inpHP, 2).With(needNoDown | needAfterContact).Next(fwnStandHP),
    Press(inpHK, 2).With(needNoDown | needAfterContact).Next(fwnFarHK),
};
// Once the kick is off, LK with down goes to the crouching kick, and HP or HK need no contact; a
// press matching two chains goes to the later one.
constexpr Chain kStandLKRecovery[] = {
    Press(inpLK, 2).With(needDown).Next(fwnCrouchLK),
    Press(inpHP, 2).With(needNoDown).Next(fwnStandHP),
    Press(inpHK, 2).With(needNoDown).Next(fwnFarHK),
};
// On frames 14-17, LP with forward held has an 8-frame window and follows the plain LP chain, so
// LP two frames ago with forward held matches both and picks the near jab over the far one.
constexpr Chain kStandLKLate[] = {
    Press(inpLK, 2).With(needNoDown).Next(fwnStandLK),  Press(inpLP, 2).With(needNoDown).Next(fwnFarLP),
    Press(inpLP, 8).With(needForward).Next(fwnCloseLP), Press(inpLK, 2).With(needDown).Next(fwnCrouchLK),
    Press(inpHK, 2).With(needNoDown).Next(fwnFarHK),
};
// Frames 7-10 write UnguardableStand with the attack; while live, the band's choice opens 4-7 on
// contact, and once off it opens 3-7 without contact and 4-7 after it. The attack is switched off
// from 11.
constexpr ActionRow kStandLKRows[] = {
    {.At = Frames(0, 6), .Cell = 105, .Off = true, .Cancel = kLead},
    {.At = Frame(7),
     .Cell = 106,
     .On = Attack{acMid, {hrLight, hrLight, hrLight, hrMedium, hrMedium, hrMedium}, 4800, 34},
     .Extras = {{F::UnguardableStand, 1}},
     .Sound = fsSwing1},
    {.At = Frames(8, 10),
     .Cell = 106,
     .Extras = {{F::UnguardableStand, 1}},
     .Cancel = Contact(kOnContact4, N(Groups(3, 7)) | GH(Groups(4, 7))),
     .Chains = kStandLKLive},
    {.At = Frames(11, 13), .Cell = 107, .Off = true, .Chains = kStandLKRecovery},
    {.At = Frames(14, 17), .Cell = 108, .Chains = kStandLKLate},
};

// ---- 1282 and 1295: standing heavy kick -------------------------------------------------------------

constexpr ActionRow kStandHKRows[] = {
    {.At = Frames(0, 3), .Cell = 133, .Off = true, .Cancel = kWindup},
    {.At = Frames(4, 7), .Cell = 134, .Cancel = kWindup},
    {.At = Frames(8, 11), .Cell = 135, .Cancel = kWindup},
    {.At = Frames(12, 15), .Cell = 136, .Cancel = kWindup},
    {.At = Frame(16),
     .Cell = 146,
     .On =
         Attack{acMid, {hrHeavyLong, hrHeavyLong, hrHeavy, hrHeavyLong, hrHeavyLong, hrKnockdown}, 8800, 62},
     .Extras = {{F::GuardedDamageBonus, 2220}},
     .Motion = {{F::ImpulseX, 340}},
     .Sound = fsSwing3},
    {.At = Frames(17, 19), .Cell = 146},
    {.At = Frames(20, 23), .Cell = 147},
    {.At = Frames(24, 27), .Cell = 148, .Off = true},
    {.At = Frames(28, 31), .Cell = 149},
};

// ---- 1283 and 1284: standing heavy punch, four hits -------------------------------------------------

// Each hit is armed anew; the last one hits harder under the engine's own hit-stop.
constexpr Attack kHeavyHit{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 2200, 36};
// The fourth hit: the same reactions as kHeavyHit with both numbers larger, armed only on frame
// 18.
constexpr Attack kHeavyLastHit{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 4400, 44};
// Hits are armed on frames 12, 14, 16 and 18, each followed by one kLive3 frame; frames 9-11 and
// the recovery from 20 name no cancel set. PushStrength is -2 around the third hit and 0 around
// the last, and only the first hit carries ClashStopsAttacks.
constexpr ActionRow kStandHPRows[] = {
    {.At = Frames(0, 2), .Cell = 133, .Off = true, .Cancel = kWindup},
    {.At = Frames(3, 5), .Cell = 134, .Cancel = kWindup},
    {.At = Frames(6, 8), .Cell = 135, .Cancel = kWindup},
    {.At = Frames(9, 11), .Cell = 136},
    {.At = Frame(12), .Cell = 137, .On = kHeavyHit, .Extras = {{F::ClashStopsAttacks, 1}}, .Sound = fsSwing3},
    {.At = Frame(13), .Cell = 137, .Cancel = kLive3},
    {.At = Frame(14), .Cell = 138, .On = kHeavyHit, .Sound = fsSwing3},
    {.At = Frame(15), .Cell = 138, .Cancel = kLive3},
    {.At = Frame(16), .Cell = 139, .On = kHeavyHit, .Extras = {{F::PushStrength, -2}}, .Sound = fsSwing3},
    {.At = Frame(17), .Cell = 139, .Extras = {{F::PushStrength, -2}}, .Cancel = kLive3},
    {.At = Frame(18),
     .Cell = 140,
     .On = kHeavyLastHit,
     .Extras = {{F::PushStrength, 0}, ReactionHitStop()},
     .Sound = fsSwing3},
    {.At = Frame(19), .Cell = 140, .Extras = {{F::PushStrength, 0}, ReactionHitStop()}, .Cancel = kLive3},
    {.At = Frames(20, 23), .Cell = 141, .Off = true},
    {.At = Frames(24, 27), .Cell = 142},
    {.At = Frames(28, 31), .Cell = 143},
    {.At = Frames(32, 35), .Cell = 144},
    {.At = Frames(36, 39), .Cell = 145},
};

// ---- 1290: crouching light punch --------------------------------------------------------------------

constexpr Chain kCrouchLPLive[] = {
    Press(inpLP, 2).With(needDown).Next(fwnCrouchLP),
    Press(inpHP, 2).With(needDown).Next(fwnCrouchHP),
};
// A plain LP goes to the far standing jab, but LP with down held also matches the later crouching
// chain, and that one wins; LK and HP ask for down.
constexpr Chain kCrouchLPLate[] = {
    Press(inpLP, 2).Next(fwnFarLP),
    Press(inpLP, 2).With(needDown).Next(fwnCrouchLP),
    Press(inpLK, 2).With(needDown).Next(fwnCrouchLK),
    Press(inpHP, 2).With(needDown).Next(fwnCrouchHP),
};
// Armed on frame 4; frames 8-11 do not switch it off, so it stays live through 11 unless it
// connects, and the late chains run from frame 8 through 14.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 44, .Off = true, .Cancel = kLead},
    {.At = Frame(4),
     .Cell = 45,
     .On = Attack{acLow, {hrLight, hrLight, hrLight, hrLight, hrLight, hrLight}, 4300, 26},
     .Sound = fsSwing1},
    {.At = Frames(5, 7), .Cell = 45, .Cancel = kLive3, .Chains = kCrouchLPLive},
    {.At = Frames(8, 11), .Cell = 46, .Chains = kCrouchLPLate},
    {.At = Frames(12, 14), .Cell = 44, .Off = true, .Chains = kCrouchLPLate},
};

// ---- 1292: crouching light kick ---------------------------------------------------------------------

constexpr Chain kCrouchLKLive[] = {
    Press(inpLP, 2).Next(fwnCrouchLP),
    Press(inpHP, 2).With(needDown).Next(fwnCrouchHP),
};
// LK with down within 4 frames restarts the kick, but any later chain that holds, such as LP with
// down, beats the restart.
constexpr Chain kCrouchLKRecovery[] = {
    Press(inpLK, 4).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(fwnCrouchLP),
    Press(inpHP, 2).With(needDown).Next(fwnCrouchHP),
    Press(inpHK, 2).With(needDown).Next(fwnCrouchHK),
};
// Live on frames 5-9 with no cancel set of its own and switched off at 10; frames 14-17 reopen
// groups 3-7 without contact before GoesTo(18) returns her to crouching.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 4), .Cell = 29, .Off = true, .Cancel = kLead},
    {.At = Frame(5),
     .Cell = 30,
     .On = Attack{acLow, {hrLight, hrLight, hrLight, hrLight, hrLight, hrLight}, 4400, 28},
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1},
    {.At = Frames(6, 9),
     .Cell = 30,
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Chains = kCrouchLKLive},
    {.At = Frames(10, 13), .Cell = 31, .Off = true, .Chains = kCrouchLKRecovery},
    {.At = Frames(14, 17), .Cell = 32, .Cancel = kWindup},
};

// ---- 1293: crouching heavy punch --------------------------------------------------------------------

constexpr Attack kCrouchHP{acMid, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrHeavy, hrLaunch}, 4700, 70};
// Its def's Fixed hook, like ForwardCrouchHPData, writes the attack without arming it; frame 10
// arms it.
void CrouchHPData(int32_t slot) { WriteAttack(slot, kCrouchHP); }
// Its late frames only stagger, at the same damage.
constexpr Attack kCrouchHPLate{acMid, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy}, 4700, 70};
// Called on frames 14-17, after the knockdown and launch reactions of frames 10-13, so the same
// attack only staggers in its late part.
void CrouchHPLate(int32_t slot) { WriteAttack(slot, kCrouchHPLate); }

// HK within 4 frames, with down held and after a contact, goes on to the sweep.
constexpr Chain kCrouchHPLive[] = {Press(inpHK, 4).With(needDown | needAfterContact).Next(fwnCrouchHK)};
// Frame 7 writes no cell and leaves the base set alone.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frame(0), .Cell = 123, .Off = true, .Motion = {{F::StepX, 800}}, .Cancel = kLead},
    {.At = Frames(1, 6), .Cell = 123, .Off = true, .Cancel = kLead},
    {.At = Frame(7), .Off = true},
    {.At = Frames(8, 9), .Cell = 124, .Cancel = kWindup},
    {.At = Frame(10), .Cell = 125, .On = kCrouchHP, .Extras = {{F::HitsKnockedDown, 1}}, .Sound = fsSwing3},
    {.At = Frames(11, 13),
     .Cell = 125,
     .Extras = {{F::HitsKnockedDown, 1}},
     .Cancel = kLive3,
     .Chains = kCrouchHPLive},
    {.At = Frames(14, 17), .Cell = 126, .Extras = {{F::UnguardableStand, 1}}, .Call = KIT_HOOK(CrouchHPLate)},
    {.At = Frames(18, 21), .Cell = 127, .Off = true},
    {.At = Frames(22, 25), .Cell = 128},
    {.At = Frames(26, 29), .Cell = 129},
    {.At = Frames(30, 33), .Cell = 130},
};

// ---- 1294: crouching heavy kick, the sweep ----------------------------------------------------------

constexpr Attack kSweep{acLow, {hrTrip, hrTrip, hrTrip, hrTrip, hrTrip, hrTrip}, 7400, 48};
// The sweep's Fixed hook; frame 8 arms kSweep itself.
void SweepData(int32_t slot) { WriteAttack(slot, kSweep); }
// She slides further when forward is held as the sweep comes out.
void SweepSlide(int32_t slot) { FighterRecords[slot].ImpulseX = Held(slot, Pad::Forward) ? 320 : 120; }

// Shared by the three live bands (frames 8-20), so each writes the same two extras.
constexpr FieldSet kSweepReach[] = {{F::UnguardableStand, 1}, {F::HitsLying, 1}};
// Frame 8 arms the sweep with StepX 320 and the SweepSlide impulse, 320 with forward held and 120
// without; the attack stays live through 20, groups 3-7 open on contact only, and it is switched
// off at 21.
constexpr ActionRow kSweepRows[] = {
    {.At = Frames(0, 3), .Cell = 33, .Off = true, .Cancel = kWindup},
    {.At = Frames(4, 7), .Cell = 34, .Off = true, .Cancel = kWindup},
    {.At = Frame(8),
     .Cell = 35,
     .On = kSweep,
     .Extras = {kSweepReach[0], kSweepReach[1]},
     .Motion = {{F::StepX, 320}},
     .Sound = fsSwing3,
     .Cancel = kOnContact3,
     .Call = KIT_HOOK(SweepSlide)},
    {.At = Frames(9, 15), .Cell = 35, .Extras = {kSweepReach[0], kSweepReach[1]}, .Cancel = kOnContact3},
    {.At = Frames(16, 20), .Cell = 36, .Extras = {kSweepReach[0], kSweepReach[1]}, .Cancel = kOnContact3},
    {.At = Frames(21, 24), .Cell = 37, .Off = true},
    {.At = Frames(25, 30), .Cell = 38},
    {.At = Frames(31, 32), .Cell = 39},
};

// ---- 1291: down-forward light punch -----------------------------------------------------------------

constexpr Attack kForwardCrouchLP{
    acLow, {hrMedium, hrMedium, hrMedium, hrMedium, hrMedium, hrMedium}, 4800, 32};
// The Fixed hook; frame 9 arms the same attack.
void ForwardCrouchLPData(int32_t slot) { WriteAttack(slot, kForwardCrouchLP); }

// Frames 7-8 are off and name no cancel set; the attack is armed on 9, uses kLive3 on 10-12, is
// still live on 13-16 and is off from 17 until GoesTo(24).
constexpr ActionRow kForwardCrouchLPRows[] = {
    {.At = Frames(0, 6), .Cell = 84, .Off = true, .Cancel = kWindup},
    {.At = Frames(7, 8), .Cell = 85, .Off = true},
    {.At = Frame(9), .Cell = 86, .On = kForwardCrouchLP, .Sound = fsSwing2},
    {.At = Frames(10, 12), .Cell = 86, .Cancel = kLive3},
    {.At = Frames(13, 16), .Cell = 87},
    {.At = Frames(17, 19), .Cell = 88, .Off = true},
    {.At = Frames(20, 23), .Cell = 89},
};

// ---- 1314: down-forward heavy punch, the feint and the strike ---------------------------------------

// Written every frame without arming: the knockdown blow at its usual damage.
constexpr Attack kForwardCrouchHP{
    acLow, {hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 2400, 80};
// Its values match kFeint's two numbers, with knockdown reactions where the feint has none.
void ForwardCrouchHPData(int32_t slot) { WriteAttack(slot, kForwardCrouchHP); }
// Frames 8-19 arm an attack that hits nothing in any posture: the opponent guards against a live attack
// that never lands. The real strike comes at 20.
constexpr Attack kFeint{acLow, {hrNone, hrNone, hrNone, hrNone, hrNone, hrNone}, 2400, 80};
// The real strike, with knockdown in all six reaction entries and both numbers above the feint's;
// it is armed on frame 20 only.
constexpr Attack kFeintStrike{
    acLow, {hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 4000, 90};

// OnEveryFrame arms the feint on each of frames 8-19 across three cells; frame 20 arms the strike,
// 21-23 open through kLive4, and the attack is off from 24 until GoesTo(28).
constexpr ActionRow kForwardCrouchHPRows[] = {
    {.At = Frames(0, 3), .Cell = 84, .Off = true, .Cancel = kWindup},
    {.At = Frames(4, 7), .Cell = 85, .Off = true},
    {.At = Frames(8, 11), .Cell = 184, .On = kFeint, .OnEveryFrame = true},
    {.At = Frames(12, 15), .Cell = 186, .On = kFeint, .OnEveryFrame = true},
    {.At = Frames(16, 19), .Cell = 187, .On = kFeint, .OnEveryFrame = true},
    {.At = Frame(20), .Cell = 188, .On = kFeintStrike, .Sound = fsSwing3},
    {.At = Frames(21, 23), .Cell = 188, .Cancel = kLive4},
    {.At = Frames(24, 27), .Cell = 189, .Off = true},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kFenwynFarLP{.Name = "far standing light punch",
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 2}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = kClosed,
                             .Rows = kFarLPRows,
                             .End = GoesToFrame0(15, actStand)};
// Unlike the far jab, it has no ComboCost and ends through GoesTo rather than GoesToFrame0, after
// 16 frames, 0..15.
const ActionDef kFenwynCloseLP{.Name = "near standing light punch",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Start = {{F::TurnRequest, 1}},
                               .Base = kClosed,
                               .Rows = kCloseLPRows,
                               .End = GoesTo(16, actStand)};
// Its base set opens 4-7 only after a guarded contact or a hit; it writes ComboCost 1 where the
// other light normals write 2.
const ActionDef kFenwynStandLK{.Name = "standing light kick",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 1}},
                               .Start = {{F::TurnRequest, 1}},
                               .Base = kOnContact4,
                               .Rows = kStandLKRows,
                               .End = GoesTo(18, actStand)};
// After a guarded kick group 4 stays closed while group 3 is open.
const ActionDef kFenwynStandHK{.Name = "standing heavy kick",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::GuardDamagePercent, 250}},
                               .Base = G(Group(3) | Groups(5, 7)) | H(Groups(4, 7)),
                               .Rows = kStandHKRows,
                               .End = GoesTo(32, actStand)};
// Runs both 1283 and 1284; the every-frame extras, HitStop(4) among them, hold across all four
// hits, while the last hit adds ReactionHitStop on frames 18-19.
const ActionDef kFenwynStandHP{
    .Name = "standing heavy punch, four hits",
    .Posture = psStand,
    .AttackLevel = 0,
    .Every = {{F::GuardDamagePercent, 60}, HitStop(4), {F::HitsKnockedDown, 1}, {F::ClashFirst, 1}},
    .Base = kOnContact3,
    .Rows = kStandHPRows,
    .End = GoesTo(40, actStand)};
// Returns to crouching, not standing, at counter 15.
const ActionDef kFenwynCrouchLP{.Name = "crouching light punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::ComboCost, 2}},
                                .Start = {{F::TurnRequest, 1}},
                                .Base = kOnContact3,
                                .Rows = kCrouchLPRows,
                                .End = GoesTo(15, actCrouch)};
// Returns to crouching at counter 18, the frame after the last band of kCrouchLKRows ends.
const ActionDef kFenwynCrouchLK{.Name = "crouching light kick",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::ComboCost, 2}},
                                .Start = {{F::TurnRequest, 1}},
                                .Base = kOnContact3,
                                .Rows = kCrouchLKRows,
                                .End = GoesTo(18, actCrouch)};
// HitsLying is written on every frame, while HitsKnockedDown comes only from the rows on frames
// 10-13.
const ActionDef kFenwynCrouchHP{.Name = "crouching heavy punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::HitsLying, 1}},
                                .Fixed = KIT_HOOK(CrouchHPData),
                                .Base = kOnContact3,
                                .Rows = kCrouchHPRows,
                                .End = GoesTo(34, actCrouch)};
// Names its action, 1294, directly and writes NoClash on every frame; GoesTo(33) follows its last
// band, 31-32.
const ActionDef kFenwynSweep{.Name = "sweep",
                             .Action = fwnCrouchHK,
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::NoClash, 1}},
                             .Fixed = KIT_HOOK(SweepData),
                             .Base = kClosed,
                             .Rows = kSweepRows,
                             .End = GoesTo(33, actCrouch)};
// Twenty-four frames; the last band of the rows ends at 23, and GoesTo(24) returns her to
// crouching.
const ActionDef kFenwynForwardCrouchLP{.Name = "down-forward light punch",
                                       .Posture = psCrouch,
                                       .AttackLevel = 0,
                                       .Fixed = KIT_HOOK(ForwardCrouchLPData),
                                       .Base = kOnContact3,
                                       .Rows = kForwardCrouchLPRows,
                                       .End = GoesTo(24, actCrouch)};
// Writes PushStrength -1 on every frame; its base set opens 4-7 only after a guarded contact or a
// hit.
const ActionDef kFenwynForwardCrouchHP{.Name = "down-forward heavy punch, feint and strike",
                                       .Posture = psCrouch,
                                       .AttackLevel = 0,
                                       .Every = {{F::PushStrength, -1}},
                                       .Fixed = KIT_HOOK(ForwardCrouchHPData),
                                       .Base = kOnContact4,
                                       .Rows = kForwardCrouchHPRows,
                                       .End = GoesTo(28, actCrouch)};
