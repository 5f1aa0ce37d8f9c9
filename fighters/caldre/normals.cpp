// Caldre's standing, crouching and air normals. Each is a table of frame bands: the attack goes on on a
// band's first frame, a contact choice looks at AttackOff after that write, and a row's chains run in
// order with the last one that holds deciding (a next beats a restart of the same call).
#include <cstdint>

#include "fighters/caldre/attacks.h"
#include "fighters/caldre/caldre.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace caldre_attacks;

namespace {

// ---- 1280: standing light punch ---------------------------------------------------------------------

// After contact the none row opens too, and the guard and hit rows close the command group.
constexpr CancelChoice kJabLive = Contact(A3, N3 | A4);
// Chains for frames 8 to 11. Down picks the crouching or standing version of each press. They are
// checked in order and the last one that holds decides. Light punch and light kick pressed
// together without down give the standing light kick, not the restart. If heavy punch is pressed
// as well, the near heavy punch wins.
constexpr Chain kJabEarly[] = {
    Press(inpLP, 2).With(needNoDown).Restart(),        Press(inpLP, 2).With(needDown).Next(cldCrouchLP),
    Press(inpLK, 2).With(needNoDown).Next(cldStandLK), Press(inpLK, 2).With(needDown).Next(cldCrouchLK),
    Press(inpHP, 2).With(needNoDown).Next(cldNearHP),
};
// The same as kJabEarly, except that both light-kick presses take 4 instead of 2. Used on frames
// 12 to 16.
constexpr Chain kJabLate[] = {
    Press(inpLP, 2).With(needNoDown).Restart(),        Press(inpLP, 2).With(needDown).Next(cldCrouchLP),
    Press(inpLK, 4).With(needNoDown).Next(cldStandLK), Press(inpLK, 4).With(needDown).Next(cldCrouchLK),
    Press(inpHP, 2).With(needNoDown).Next(cldNearHP),
};
// The attack goes on at frame 4 and no band turns it off until 8. Frame 4 opens A3 whatever
// happens, and the contact choice covers only frames 5 to 7. The bands reach frame 16, one short
// of the end at 17 in kCaldreStandLP.
constexpr ActionRow kStandLPRows[] = {
    {.At = Frames(0, 3), .Cell = 8, .Off = true, .Cancel = N2},
    {.At = Frame(4),
     .Cell = 9,
     .On = Attack{acHigh, {10, 10, 10, 10, 10, 10}, 5200, 22},
     .Sound = fsSwing1,
     .Cancel = A3},
    {.At = Frames(5, 7), .Cell = 9, .Cancel = kJabLive},
    {.At = Frames(8, 11), .Cell = 10, .Off = true, .Chains = kJabEarly},
    {.At = Frames(12, 16), .Cell = 11, .Chains = kJabLate},
};

// ---- 1281: standing light kick ----------------------------------------------------------------------

constexpr Chain kStandLKEarly[] = {
    Press(inpLK, 2).With(needNoDown).Next(cldStandLK),
    Press(inpLK, 2).With(needDown).Next(cldCrouchLK),
    Press(inpHK, 2).With(needNoDown).Next(cldFarHK),
};
// From frame 13 only the repeat of the standing light kick is left. The crouching light kick and
// far heavy kick follow-ups of frames 10 to 12 are gone.
constexpr Chain kStandLKLate[] = {Press(inpLK, 2).With(needNoDown).Next(cldStandLK)};
// Must be guarded crouching while live.
constexpr ActionRow kStandLKRows[] = {
    {.At = Frames(0, 5), .Cell = 23, .Off = true, .Cancel = N2},
    {.At = Frame(6),
     .Cell = 24,
     .On = Attack{acMid, {10, 10, 10, 20, 20, 20}, 4800, 30},
     .Extras = {{F::UnguardableStand, 1}},
     .Sound = fsSwing1},
    {.At = Frames(7, 9), .Cell = 24, .Extras = {{F::UnguardableStand, 1}}, .Cancel = Contact(A4, N3 | A4)},
    {.At = Frames(10, 12), .Cell = 25, .Off = true, .Chains = kStandLKEarly},
    {.At = Frames(13, 16), .Cell = 26, .Chains = kStandLKLate},
};

// ---- 1282 and 1295: standing heavy kicks, far and near ----------------------------------------------

// A hit guarded on the first live frame wears the guard down harder.
constexpr ActionRow kFarHKRows[] = {
    {.At = Frames(0, 3), .Cell = 34, .Off = true, .Cancel = N2},
    {.At = Frames(4, 7), .Cell = 35, .Cancel = N2},
    {.At = Frame(8),
     .Cell = 36,
     .On = Attack{acMid, {30, 30, 30, 31, 31, 40}, 10000, 35},
     .Extras = {{F::GuardedDamageBonus, 2000}},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 36},
    {.At = Frame(12), .Cell = 37, .Off = true},
    {.At = Frames(13, 15), .Cell = 37},
    {.At = Frames(16, 19), .Cell = 38},
    {.At = Frames(20, 23), .Cell = 39},
    {.At = Frames(24, 29), .Cell = 40},
};

// Throw protection is written at 2 on each wind-up frame, 0 to 6. The attack goes on at 7 and off
// at 19. UnguardableAir is written only on frames 7 to 10. The bands reach 24, one before the end
// at 25.
constexpr ActionRow kNearHKRows[] = {
    {.At = Frames(0, 6), .Cell = 72, .Off = true, .Extras = {{F::ThrowProtection, 2}}, .Cancel = N3},
    {.At = Frame(7),
     .Cell = 73,
     .On = Attack{acMid, {30, 30, 30, 40, 30, 40}, 14200, 38},
     .Extras = {{F::UnguardableAir, 1}},
     .Sound = fsSwing3},
    {.At = Frames(8, 10), .Cell = 73, .Extras = {{F::UnguardableAir, 1}}},
    {.At = Frames(11, 14), .Cell = 74},
    {.At = Frames(15, 18), .Cell = 75},
    {.At = Frames(19, 22), .Cell = 76, .Off = true},
    {.At = Frames(23, 24), .Cell = 77},
};

// ---- 1283 and 1284: standing heavy punches, near and far --------------------------------------------

constexpr ActionRow kNearHPRows[] = {
    {.At = Frames(0, 3), .Cell = 78, .Off = true, .Cancel = N3},
    {.At = Frames(4, 6), .Cell = 79, .Cancel = N3},
    {.At = Frame(7),
     .Cell = 80,
     .On = Attack{acHigh, {30, 30, 30, 40, 30, 40}, 9200, 40},
     .Motion = {{F::ImpulseX, 200}},
     .Sound = fsSwing3},
    {.At = Frames(8, 9), .Cell = 80, .Cancel = C(Groups(3, 7))},
    {.At = Frames(10, 12), .Cell = 81},
    {.At = Frames(13, 15), .Cell = 82},
    {.At = Frames(16, 18), .Cell = 83, .Off = true},
    {.At = Frames(19, 21), .Cell = 84},
    {.At = Frames(22, 23), .Cell = 85},
};

// Two hits. The wind-up shrugs off one light hit; the second hit's first frame breaks an airborne guard,
// its later frames do not (the codes change, the attack is not switched on again).
constexpr Attack kFarHPSecond{acHigh, {20, 20, 42, 40, 20, 40}, 4400, 30};
// Differs from kFarHPSecond only in the third code, 20 in place of 42.
constexpr Attack kFarHPSecondLate{acHigh, {20, 20, 20, 40, 20, 40}, 4400, 30};
// Rewrites the second hit's codes through WriteAttack without switching the attack on. It is
// hooked on frames 18 to 24, so every frame after 17 carries the late codes, the off band 21 to 24
// included.
void FarHPLateCodes(int32_t slot) { WriteAttack(slot, kFarHPSecondLate); }
// HitArmor is written at 1 on frames 2 to 5 and back to 0 on frame 10, together with the first
// hit. Up to frame 9 every band opens only N3. Frame 10 opens A4, and the contact choice follows
// on 11 to 13. Frame 17 switches the second hit on. The bands run to 32 for the end at 33.
constexpr ActionRow kFarHPRows[] = {
    {.At = Frames(0, 1), .Cell = 86, .Off = true, .Cancel = N3},
    {.At = Frames(2, 3), .Cell = 289, .Off = true, .Extras = {{F::HitArmor, 1}}, .Cancel = N3},
    {.At = Frames(4, 5), .Cell = 87, .Extras = {{F::HitArmor, 1}}, .Cancel = N3},
    {.At = Frames(6, 7), .Cell = 290, .Cancel = N3},
    {.At = Frames(8, 9), .Cell = 88, .Cancel = N3},
    {.At = Frame(10),
     .Cell = 89,
     .On = Attack{acHigh, {30, 30, 30, 40, 30, 40}, 6000, 40},
     .Extras = {{F::HitArmor, 0}},
     .Sound = fsSwing3,
     .Cancel = A4},
    {.At = Frames(11, 13), .Cell = 89, .Cancel = Contact(A5, NGH(Groups(4, 7)))},
    {.At = Frames(14, 16), .Cell = 90},
    {.At = Frame(17), .Cell = 91, .On = kFarHPSecond},
    {.At = Frames(18, 20), .Cell = 91, .Call = KIT_HOOK(FarHPLateCodes)},
    {.At = Frames(21, 24), .Cell = 92, .Off = true, .Call = KIT_HOOK(FarHPLateCodes)},
    {.At = Frames(25, 28), .Cell = 93, .Off = true},
    {.At = Frames(29, 32), .Cell = 94},
};

// ---- 1290-1294: crouching normals -------------------------------------------------------------------

constexpr Chain kCrouchLPLive[] = {
    Press(inpLP, 2).With(needDown).Next(cldCrouchLP),
    Press(inpHP, 2).With(needDown).Next(cldCrouchHP),
};
// Chains for frames 8 to 11. Order matters where two chains hold. Light kick with down and forward
// satisfies both the third and the fourth chain. The fourth comes last, so it sends her to the
// crouching forward kick, not the crouching light kick.
constexpr Chain kCrouchLPRecovery[] = {
    Press(inpLP, 2).With(needNoDown).Next(cldStandLP),
    Press(inpLP, 2).With(needDown).Next(cldCrouchLP),
    Press(inpLK, 2).With(needDown).Next(cldCrouchLK),
    Press(inpLK, 2).With(needDown | needForward).Next(cldCrouchForwardLK),
    Press(inpHP, 2).With(needDown).Next(cldCrouchHP),
};
// Chains for frames 12 and 13. As kCrouchLPRecovery, but the forward-kick and heavy-punch presses
// take 4 instead of 2.
constexpr Chain kCrouchLPLate[] = {
    Press(inpLP, 2).With(needNoDown).Next(cldStandLP),
    Press(inpLP, 2).With(needDown).Next(cldCrouchLP),
    Press(inpLK, 2).With(needDown).Next(cldCrouchLK),
    Press(inpLK, 4).With(needDown | needForward).Next(cldCrouchForwardLK),
    Press(inpHP, 4).With(needDown).Next(cldCrouchHP),
};
// The attack goes on at 4 and off at 12. Chains come in three stages from frame 5: live, recovery
// and late. Only the live band 5 to 7 also writes C(Groups(3, 7)). The def ends at 14, back into
// the crouch.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 107, .Off = true, .Cancel = N2},
    {.At = Frame(4), .Cell = 108, .On = Attack{acLow, {10, 10, 10, 10, 10, 10}, 4000, 50}, .Sound = fsSwing1},
    {.At = Frames(5, 7), .Cell = 108, .Cancel = C(Groups(3, 7)), .Chains = kCrouchLPLive},
    {.At = Frames(8, 11), .Cell = 109, .Chains = kCrouchLPRecovery},
    {.At = Frames(12, 13), .Cell = 110, .Off = true, .Chains = kCrouchLPLate},
};

// Must be guarded crouching while live; it slides in on its live frame and eases back at the end.
constexpr Chain kCrouchForwardLKLate[] = {
    Press(inpLK, 2).With(needDown | needForward).Restart(),
    Press(inpHK, 2).With(needDown).Next(cldCrouchHK),
};
// Throw protection is written on each wind-up frame, 0 to 5. StepX 320 comes only with the attack
// on frame 6, and StepX -32 only on the band 18 to 21, the one band with chains. On those frames
// light kick with down and forward restarts the move. If heavy kick with down is pressed at the
// same time, that chain comes last and gives the crouching heavy kick.
constexpr ActionRow kCrouchForwardLKRows[] = {
    {.At = Frames(0, 5), .Cell = 138, .Off = true, .Extras = {{F::ThrowProtection, 2}}, .Cancel = N3},
    {.At = Frame(6),
     .Cell = 139,
     .On = Attack{acLow, {20, 20, 20, 20, 20, 20}, 5400, 70},
     .Extras = {{F::UnguardableStand, 1}},
     .Motion = {{F::StepX, 320}},
     .Sound = fsSwing2},
    {.At = Frames(7, 9), .Cell = 139, .Extras = {{F::UnguardableStand, 1}}},
    {.At = Frames(10, 13), .Cell = 140, .Extras = {{F::UnguardableStand, 1}}},
    {.At = Frames(14, 17), .Cell = 141, .Off = true},
    {.At = Frames(18, 21), .Cell = 142, .Motion = {{F::StepX, -32}}, .Chains = kCrouchForwardLKLate},
};

// A pair of extras shared by the low attacks. The crouching light and heavy kick rows copy it into
// their Extras by index.
constexpr FieldSet kLowReach[] = {{F::UnguardableStand, 1}, {F::HitsLying, 1}};
// Chains for frames 6 to 8. Light kick with down alone restarts the move. With forward held as
// well, the last chain also holds and wins, so she goes into the crouching forward kick.
constexpr Chain kCrouchLKLive[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpHP, 2).With(needDown).Next(cldCrouchHP),
    Press(inpLK, 2).With(needDown | needForward).Next(cldCrouchForwardLK),
};
// Chains for frames 9 to 12. They add the crouching light punch, and the forward-kick press takes
// 4 instead of 2. With down and forward, light kick still ends in the forward kick, because that
// chain comes last.
constexpr Chain kCrouchLKRecovery[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(cldCrouchLP),
    Press(inpHP, 2).With(needDown).Next(cldCrouchHP),
    Press(inpLK, 4).With(needDown | needForward).Next(cldCrouchForwardLK),
};
// The attack goes on at 5 and off at 9. The last band, 13 to 16, has no chains and opens only N3.
// The def ends at 17, back into the crouch.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 4), .Cell = 111, .Off = true, .Cancel = N2},
    {.At = Frame(5),
     .Cell = 112,
     .On = Attack{acLow, {10, 10, 10, 10, 10, 10}, 5000, 30},
     .Extras = {kLowReach[0], kLowReach[1]},
     .Sound = fsSwing1},
    {.At = Frames(6, 8), .Cell = 112, .Extras = {kLowReach[0], kLowReach[1]}, .Chains = kCrouchLKLive},
    {.At = Frames(9, 12), .Cell = 113, .Off = true, .Chains = kCrouchLKRecovery},
    {.At = Frames(13, 16), .Cell = 114, .Off = true, .Cancel = N3},
};

// Out of an airborne defender's guard while it rises; early frames also reach a knocked-down one.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 3), .Cell = 126, .Off = true, .Cancel = N3},
    {.At = Frames(4, 6), .Cell = 127, .Off = true, .Cancel = N3},
    {.At = Frames(7, 9), .Cell = 128, .Off = true, .Cancel = N3},
    {.At = Frame(10),
     .Cell = 129,
     .On = Attack{acMid, {30, 30, hrTrip, 40, 40, 60}, 5000, 72},
     .Extras = {{F::NoClash, 1}, {F::UnguardableAir, 1}},
     .Sound = fsSwing3},
    {.At = Frames(11, 13),
     .Cell = 129,
     .Extras = {{F::NoClash, 1}, {F::HitsKnockedDown, 1}, {F::UnguardableAir, 1}},
     .Cancel = Contact(A3, N3 | A4)},
    {.At = Frames(14, 17), .Cell = 130, .Extras = {{F::UnguardableAir, 1}}, .Cancel = A3},
    {.At = Frames(18, 21), .Cell = 131, .Extras = {{F::UnguardableAir, 1}}, .Cancel = A3},
    {.At = Frames(22, 25), .Cell = 132, .Cancel = A3},
    {.At = Frames(26, 29), .Cell = 133, .Off = true},
    {.At = Frames(30, 32), .Cell = 128},
};

// Two sweeps, each with a step in; the first trips, the second knocks down.
constexpr ActionRow kCrouchHKRows[] = {
    {.At = Frames(0, 2), .Cell = 115, .Off = true, .Cancel = N3},
    {.At = Frames(3, 7), .Cell = 116, .Off = true, .Cancel = N3},
    {.At = Frame(8),
     .Cell = 117,
     .On = Attack{acLow, {hrTrip, hrTrip, hrTrip, hrTrip, hrTrip, hrTrip}, 6000, 50},
     .Extras = {kLowReach[0], kLowReach[1]},
     .Motion = {{F::ImpulseX, 120}},
     .Sound = fsSwing3,
     .Cancel = A3},
    {.At = Frames(9, 11), .Cell = 117, .Extras = {kLowReach[0], kLowReach[1]}, .Cancel = A3},
    {.At = Frames(12, 15), .Cell = 118, .Extras = {{F::UnguardableStand, 1}}, .Cancel = A3},
    {.At = Frames(16, 19), .Cell = 119, .Extras = {{F::UnguardableStand, 1}}, .Cancel = A3},
    {.At = Frames(20, 23), .Cell = 120, .Extras = {{F::UnguardableStand, 1}}, .Cancel = A3},
    {.At = Frames(24, 27), .Cell = 121, .Off = true, .Cancel = A3},
    {.At = Frames(28, 31), .Cell = 122, .Off = true, .Cancel = A3},
    {.At = Frame(32),
     .Cell = 123,
     .On = Attack{acLow, {40, 40, 40, 40, 40, 40}, 7000, 80},
     .Extras = {kLowReach[0], kLowReach[1]},
     .Motion = {{F::ImpulseX, 200}},
     .Sound = fsSwing3,
     .Cancel = A3},
    {.At = Frames(33, 35), .Cell = 123, .Extras = {kLowReach[0], kLowReach[1]}, .Cancel = A3},
    {.At = Frames(36, 39), .Cell = 124, .Extras = {{F::HitsLying, 1}}, .Cancel = A3},
    {.At = Frames(40, 43), .Cell = 125, .Extras = {{F::HitsLying, 1}}, .Cancel = A3},
    {.At = Frames(44, 47), .Cell = 126, .Off = true},
};

// ---- 1297-1302: air normals -------------------------------------------------------------------------

// The light punches strike downward into a crouch; the heavy punch follows only from a full jump.
constexpr FieldSet kAirReach[] = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}};
// One attack shared by both air light punches. The rising and falling versions differ in cell (231
// and 232), in the action a repeat goes to, and in where their chains start.
constexpr Attack kAirLP{acAir, {20, 20, 20, 20, 20, 20}, 4800, 44};

// A light punch repeats the rising version. The heavy punch carries needNoShortHop, so it is
// offered only when that need holds.
constexpr Chain kRisingAirLPChains[] = {
    Press(inpLP, 2).Next(cldRisingAirLP),
    Press(inpHP, 2).With(needNoShortHop).Next(cldAirHP),
};
// The attack goes on at 4 and off at 10. Frame 4 opens GH(Groups(1, 7)) and has no chains. Frames
// 5 to 12 carry the chains, with A3 on 5 and 6 and N3 after. The def goes to actAirForward at 13.
constexpr ActionRow kRisingAirLPRows[] = {
    {.At = Frames(0, 3), .Cell = 206, .Off = true, .Cancel = N3},
    {.At = Frame(4),
     .Cell = 231,
     .On = kAirLP,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing1,
     .Cancel = GH(Groups(1, 7))},
    {.At = Frames(5, 6),
     .Cell = 231,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Cancel = A3,
     .Chains = kRisingAirLPChains},
    {.At = Frames(7, 9),
     .Cell = 231,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Cancel = N3,
     .Chains = kRisingAirLPChains},
    {.At = Frames(10, 12), .Cell = 231, .Off = true, .Cancel = N3, .Chains = kRisingAirLPChains},
};

// As kRisingAirLPChains, except that a light punch repeats the falling version.
constexpr Chain kFallingAirLPChains[] = {
    Press(inpLP, 2).Next(cldFallingAirLP),
    Press(inpHP, 2).With(needNoShortHop).Next(cldAirHP),
};
// Unlike the rising version, frames 5 and 6 carry no chains. Chains open only from frame 7, so the
// falling punch's window is 7 to 12 against the rising 5 to 12.
constexpr ActionRow kFallingAirLPRows[] = {
    {.At = Frames(0, 3), .Cell = 206, .Off = true, .Cancel = N3},
    {.At = Frame(4),
     .Cell = 232,
     .On = kAirLP,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing1,
     .Cancel = GH(Groups(1, 7))},
    {.At = Frames(5, 6), .Cell = 232, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = A3},
    {.At = Frames(7, 9),
     .Cell = 232,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Cancel = N3,
     .Chains = kFallingAirLPChains},
    {.At = Frames(10, 12), .Cell = 232, .Off = true, .Cancel = N3, .Chains = kFallingAirLPChains},
};

// Frame 5 writes no cell and closes every group: the cell of frame 4 stays.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 2), .Cell = 242, .Off = true, .Cancel = N3},
    {.At = Frames(3, 4), .Cell = 296, .Off = true, .Cancel = N3},
    {.At = Frame(5)},
    {.At = Frame(6),
     .Cell = 297,
     .On = Attack{acAir, {30, 30, 30, 40, 40, 40}, 9600, 55},
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing3,
     .Cancel = A3},
    {.At = Frames(7, 9), .Cell = 297, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = A3},
    {.At = Frames(10, 16), .Cell = 297, .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = Frames(17, 19), .Cell = 298, .Off = true},
};

// The attack goes on at 5 and off at 21. Cells 234 and 235 swap every few frames, and A4 and
// kAirReach are written on every band from 5 to 20.
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 4), .Cell = 233, .Off = true, .Cancel = N3},
    {.At = Frame(5),
     .Cell = 234,
     .On = Attack{acAir, {20, 20, 20, 20, 20, 20}, 6220, 44},
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing1,
     .Cancel = A4},
    {.At = Frames(6, 8), .Cell = 234, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = A4},
    {.At = Frames(9, 12), .Cell = 235, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = A4},
    {.At = Frames(13, 16), .Cell = 234, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = A4},
    {.At = Frames(17, 20), .Cell = 235, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = A4},
    {.At = Frame(21), .Cell = 234, .Off = true},
};

// An eight-frame wind-up. The attack goes on at 8 and off at 20. UnguardableCrouch holds from 8 to
// 19, and after frame 8 G5H4 replaces A4.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 7), .Cell = 239, .Off = true, .Cancel = N3},
    {.At = Frame(8),
     .Cell = 240,
     .On = Attack{acAir, {30, 30, 30, 40, 40, 40}, 10000, 33},
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = A4},
    {.At = Frames(9, 19), .Cell = 240, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = G5H4},
    {.At = Frames(20, 23), .Cell = 239, .Off = true},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// Also every own number without a move of its own: it leaves Action alone, so such a number keeps its own.
const ActionDef kCaldreStandLP{.Name = "standing light punch",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 2}},
                               .Start = {{F::TurnRequest, 1}},
                               .Rows = kStandLPRows,
                               .End = GoesTo(17, actStand)};

// Writes its own Action, unlike kCaldreStandLP. Its combo cost is 1 against the jab's 2, with A4
// as base. The bands reach 16 for the end at 17.
const ActionDef kCaldreStandLK{.Name = "standing light kick",
                               .Action = cldStandLK,
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 1}},
                               .Start = {{F::TurnRequest, 1}},
                               .Base = A4,
                               .Rows = kStandLKRows,
                               .End = GoesTo(17, actStand)};

// StepX 1000 is written only at the start, and there is no turn request. Base N(Groups(6, 7)) | A5
// sits under every band. It ends at 30, one past the last band.
const ActionDef kCaldreFarHK{.Name = "far standing heavy kick",
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Start = {{F::StepX, 1000}},
                             .Base = N(Groups(6, 7)) | A5,
                             .Rows = kFarHKRows,
                             .End = GoesTo(30, actStand)};

// No start extras. The bands reach 23, and the move goes back to standing at 24.
const ActionDef kCaldreNearHP{.Name = "near standing heavy punch",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Base = A3,
                              .Rows = kNearHPRows,
                              .End = GoesTo(24, actStand)};

// Writes its own Action, and GuardDamagePercent 250 on each frame. It ends at 33, after the second
// hit's recovery.
const ActionDef kCaldreFarHP{.Name = "far standing heavy punch",
                             .Action = cldFarHP,
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Every = {{F::GuardDamagePercent, 250}},
                             .Base = A5,
                             .Rows = kFarHPRows,
                             .End = GoesTo(33, actStand)};

// The special moves stay closed after it.
const ActionDef kCaldreNearHK{.Name = "near standing heavy kick",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Base = GH(Group(3) | Groups(5, 7)),
                              .Rows = kNearHKRows,
                              .End = GoesTo(25, actStand)};

// Combo cost 2 and a turn request at the start, like the standing jab. The bands reach 13, and the
// move goes back into the crouch at 14.
const ActionDef kCaldreCrouchLP{.Name = "crouching light punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::ComboCost, 2}},
                                .Start = {{F::TurnRequest, 1}},
                                .Base = A3,
                                .Rows = kCrouchLPRows,
                                .End = GoesTo(14, actCrouch)};

// No turn request and no combo cost at the start. It ends at 22, into the crouch.
const ActionDef kCaldreCrouchForwardLK{.Name = "crouching forward kick",
                                       .Posture = psCrouch,
                                       .AttackLevel = 0,
                                       .Base = A3,
                                       .Rows = kCrouchForwardLKRows,
                                       .End = GoesTo(22, actCrouch)};

// Writes its own Action, with combo cost 2 on each frame. It ends at 17, into the crouch.
const ActionDef kCaldreCrouchLK{.Name = "crouching light kick",
                                .Action = cldCrouchLK,
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::ComboCost, 2}},
                                .Start = {{F::TurnRequest, 1}},
                                .Base = A3,
                                .Rows = kCrouchLKRows,
                                .End = GoesTo(17, actCrouch)};

// A4 is the base under every band. It ends at 33, one past its last band, into the crouch.
const ActionDef kCaldreCrouchHP{.Name = "crouching heavy punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Base = A4,
                                .Rows = kCrouchHPRows,
                                .End = GoesTo(33, actCrouch)};

// Writes its own Action and sets no Base. It ends at 48, one past the last band of the second
// sweep.
const ActionDef kCaldreCrouchHK{.Name = "crouching heavy kick",
                                .Action = cldCrouchHK,
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Rows = kCrouchHKRows,
                                .End = GoesTo(48, actCrouch)};

// Air normals: a landing ends them, in the long landing after a short hop.
const ActionDef kCaldreRisingAirLP{.Name = "rising air light punch",
                                   .Posture = psAir,
                                   .AttackLevel = 0,
                                   .LandingAction = actLand,
                                   .LandingAfterHop = actLandLong,
                                   .Rows = kRisingAirLPRows,
                                   .End = GoesTo(13, actAirForward)};

// The same landing choices as the rising punch. It goes to actAirForward at 13.
const ActionDef kCaldreFallingAirLP{.Name = "falling air light punch",
                                    .Posture = psAir,
                                    .AttackLevel = 0,
                                    .LandingAction = actLand,
                                    .LandingAfterHop = actLandLong,
                                    .Rows = kFallingAirLPRows,
                                    .End = GoesTo(13, actAirForward)};

// Ends at 20, one past the band 17 to 19.
const ActionDef kCaldreAirHP{.Name = "air heavy punch",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .LandingAfterHop = actLandLong,
                             .Rows = kAirHPRows,
                             .End = GoesTo(20, actAirForward)};

// Ends at 22, after the single off frame at 21.
const ActionDef kCaldreAirLK{.Name = "air light kick",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .LandingAfterHop = actLandLong,
                             .Rows = kAirLKRows,
                             .End = GoesTo(22, actAirForward)};

// The only air normal that goes to actAirAfterAttack, at 24. When CaldreAirborne runs with that
// action, it adds kAfterAttackCancels over the air cancels.
const ActionDef kCaldreAirHK{.Name = "air heavy kick",
                             .Posture = psAir,
                             .AttackLevel = 0,
                             .LandingAction = actLand,
                             .LandingAfterHop = actLandLong,
                             .Rows = kAirHKRows,
                             .End = GoesTo(24, actAirAfterAttack)};
