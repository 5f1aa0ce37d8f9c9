// Thessa's normal attacks. Each is a table of frame bands: the attack goes on on a band's first frame,
// a contact choice (C) looks at AttackOff after that write, and a row's chains run in order with the
// last one that holds deciding (a next beats a restart of the same call).
#include "fighters/thessa/normals.h"

#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// The groups a normal's rows open, 3 to 7; sharing one mask keeps the none, guard/hit and contact
// rows (N, GH, C) of every normal in step.
constexpr GroupMask kNormals = Groups(3, 7);

// Reaction codes in the order standing, crouching, airborne, then the same three as counter hits.
constexpr Attack Hit(uint8_t cls, uint8_t s, uint8_t c, uint8_t a, uint8_t cs, uint8_t cc, uint8_t ca,
                     int32_t damage, int32_t strength) {
    // Takes the six reaction codes in the order given above and packs them, with class, damage and
    // strength, into one Attack.
    return Attack{cls, {s, c, a, cs, cc, ca}, damage, strength};
}
using kit::Same;

// ---- 1280: standing light punch -------------------------------------------------------------------

constexpr Chain kJabActive[] = {
    Press(inpLP, 2).Restart(),
    Press(inpLP, 2).With(needDown).Next(thsCrouchLP),
};
// In the off frames 8 to 10 the jab also links into both light kicks and the close heavy punch; of
// two matching chains the later wins, so LP with down held gives the crouching jab instead of a
// restart.
constexpr Chain kJabRecovery2[] = {
    Press(inpLP, 2).Restart(),        Press(inpLP, 2).With(needDown).Next(thsCrouchLP),
    Press(inpLK, 2).Next(thsStandLK), Press(inpLK, 2).With(needDown).Next(thsCrouchLK),
    Press(inpHP, 2).Next(thsCloseHP),
};
// Frames 11 to 13 keep the same links with a window of 4, so a press up to 4 frames old still
// counts.
constexpr Chain kJabRecovery4[] = {
    Press(inpLP, 4).Restart(),        Press(inpLP, 4).With(needDown).Next(thsCrouchLP),
    Press(inpLK, 4).Next(thsStandLK), Press(inpLK, 4).With(needDown).Next(thsCrouchLK),
    Press(inpHP, 4).Next(thsCloseHP),
};
// Live from frame 4 to 7 and off at 8, which gives the def its Startup of 5; the none row opens
// before the hit, the guard/hit rows on frame 4, and the contact choice from 5 to 7.
constexpr ActionRow kJabRows[] = {
    {.At = Frames(0, 3), .Cell = 7, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(4),
     .Cell = 8,
     .On = Same(acHigh, hrLight, 4800, 30),
     .Sound = fsSwing1,
     .Cancel = GH(kNormals)},
    {.At = Frames(5, 7), .Cell = 8, .Cancel = C(kNormals), .Chains = kJabActive},
    {.At = Frames(8, 10), .Cell = 323, .Off = true, .Chains = kJabRecovery2},
    {.At = Frames(11, 13), .Cell = 7, .Chains = kJabRecovery4},
};

// ---- 1320: back + light punch -----------------------------------------------------------------------

constexpr Chain kBackJabActive[] = {Press(inpLP, 2).With(needBack).Restart()};
// Later on the back jab still restarts itself, with the wider window of 4, as long as back is
// held.
constexpr Chain kBackJabLate[] = {Press(inpLP, 4).With(needBack).Restart()};
// Once the attack is off, a standing jab is the only follow-up.
constexpr Chain kBackJabRecovery[] = {Press(inpLP, 4).Next(thsStandLP)};
// Throw protection comes with frames 0 to 3; the cell changes every band, 22 to 26, and the blow
// is live from 4 to 9.
constexpr ActionRow kBackJabRows[] = {
    {.At = Frames(0, 3), .Cell = 22, .Off = true, .Extras = {{F::ThrowProtection, 3}}, .Cancel = N(kNormals)},
    {.At = Frame(4),
     .Cell = 23,
     .On = Same(acHigh, hrLight, 3580, 10),
     .Sound = fsSwing1,
     .Cancel = GH(kNormals)},
    {.At = Frames(5, 6), .Cell = 24, .Cancel = C(kNormals), .Chains = kBackJabActive},
    {.At = Frames(7, 9), .Cell = 25, .Chains = kBackJabLate},
    {.At = Frames(10, 13), .Cell = 26, .Off = true, .Chains = kBackJabRecovery},
};

// ---- 1281: standing light kick ----------------------------------------------------------------------

constexpr Chain kStandLKEarly[] = {
    Press(inpLK, 2).Next(thsStandLK),
    Press(inpLK, 2).With(needDown).Next(thsCrouchLK),
    Press(inpHK, 2).Next(thsStandHK),
};
// Late recovery adds the standing jab and widens the heavy kick window to 4; the crouching kick
// still needs down.
constexpr Chain kStandLKLate[] = {
    Press(inpLK, 2).Next(thsStandLK),
    Press(inpLP, 2).Next(thsStandLP),
    Press(inpLK, 2).With(needDown).Next(thsCrouchLK),
    Press(inpHK, 4).Next(thsStandHK),
};
// Live from 6 to 8 with HitsLying on each of those frames; the chains start only once the attack
// is off at 9.
constexpr ActionRow kStandLKRows[] = {
    {.At = Frames(0, 5), .Cell = 146, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(6),
     .Cell = 147,
     .On = Same(acMid, hrLight, 5800, 15),
     .Extras = {{F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = GH(kNormals)},
    {.At = Frames(7, 8), .Cell = 147, .Extras = {{F::HitsLying, 1}}, .Cancel = C(kNormals)},
    {.At = Frames(9, 11), .Cell = 148, .Off = true, .Chains = kStandLKEarly},
    {.At = Frames(12, 14), .Cell = 146, .Chains = kStandLKLate},
};

// ---- 1282: standing heavy kick ----------------------------------------------------------------------

constexpr ActionRow kStandHKRows[] = {
    {.At = Frames(0, 3), .Cell = 72, .Off = true, .Cancel = N(kNormals)},
    {.At = Frames(4, 7), .Cell = 73, .Cancel = N(kNormals)},
    {.At = Frame(8),
     .Cell = 74,
     .On = Hit(acHigh, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy, hrKnockdownDelayed, 12400, 43),
     .Extras = {{F::NoClash, 1}},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 74},
    {.At = Frames(12, 15), .Cell = 75},
    {.At = Frames(16, 23), .Cell = 76, .Off = true},
    {.At = Frames(24, 29), .Cell = 77},
};

// ---- 1283: standing heavy punch, close --------------------------------------------------------------

constexpr ActionRow kCloseHPRows[] = {
    {.At = Frames(0, 3), .Cell = 117, .Off = true, .Cancel = N(kNormals)},
    {.At = Frames(4, 6), .Cell = 118, .Cancel = N(kNormals)},
    {.At = Frame(7),
     .Cell = 119,
     .On = Hit(acHigh, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown, 9820, 45),
     .Sound = fsSwing3,
     .Cancel = GH(kNormals)},
    {.At = Frames(8, 9), .Cell = 119, .Cancel = C(kNormals)},
    {.At = Frames(10, 12), .Cell = 120},
    {.At = Frames(13, 19), .Cell = 121, .Off = true},
    {.At = Frames(20, 24), .Cell = 122},
};

// ---- 1286: standing heavy punch, far ----------------------------------------------------------------

constexpr ActionRow kFarHPRows[] = {
    {.At = Frames(0, 6), .Cell = 123, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(7),
     .Cell = 124,
     .On = Hit(acMid, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, 9980, 45),
     .Sound = fsSwing3},
    {.At = Frames(8, 10), .Cell = 124},
    {.At = Frames(11, 14), .Cell = 125},
    {.At = Frames(15, 24), .Cell = 126, .Off = true},
    {.At = Frames(25, 28), .Cell = 127},
};

// ---- 1287: forward + heavy punch lunge --------------------------------------------------------------

// Open to normals, jumps, dashes and specials, with or without contact, up to its first active frames.
constexpr Cancels kLungeOpen = NGH(Group(cgNormal) | kNormals);

// The follow-up comes only from a contact on the active frame, and only after a long enough hold.
void LungeFollowUp(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // HoldHP must exceed 10 when frame 20 runs this hook; both the hit route and the guard route
    // lead to the follow-up, so a guarded blow follows up as well.
    if (r.HoldHP > 10) {
        r.ActionOnHit = thsLungeFollowUp;
        r.ActionOnGuard = thsLungeFollowUp;
    }
}

// Steps 1200 on frame 0 and 800 on frame 5, pushes 1320 on frame 10, and is live from 20 to 25;
// kLungeOpen holds from frame 3 to 22, so the long wind-up can be cancelled until just after the
// hit. Startup 21 in the def is frame 20 plus one.
constexpr ActionRow kLungeRows[] = {
    {.At = Frame(0), .Cell = 78, .Off = true, .Motion = {{F::StepX, 1200}}},
    {.At = Frames(1, 2), .Cell = 78},
    {.At = Frames(3, 4), .Cell = 79, .Cancel = kLungeOpen},
    {.At = Frame(5), .Cell = 80, .Motion = {{F::StepX, 800}}, .Cancel = kLungeOpen},
    {.At = Frames(6, 7), .Cell = 80, .Cancel = kLungeOpen},
    {.At = Frames(8, 9), .Cell = 81, .Cancel = kLungeOpen},
    // The armour stays until the action changes: nothing here clears it.
    {.At = Frame(10),
     .Cell = 82,
     .Extras = {{F::HitArmor, 1}},
     .Motion = {{F::ImpulseX, 1320}},
     .Cancel = kLungeOpen},
    {.At = Frames(11, 13), .Cell = 82, .Cancel = kLungeOpen},
    {.At = Frames(14, 16), .Cell = 83, .Cancel = kLungeOpen},
    {.At = Frames(17, 19), .Cell = 84, .Cancel = kLungeOpen},
    {.At = Frame(20),
     .Cell = 85,
     .On = Hit(acMid, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, 9000, 60),
     .Sound = fsSwing3,
     .Cancel = kLungeOpen,
     .Call = KIT_HOOK(LungeFollowUp)},
    {.At = Frames(21, 22), .Cell = 85, .Cancel = kLungeOpen},
    {.At = Frames(23, 25), .Cell = 85},
    {.At = Frames(26, 29), .Cell = 86, .Off = true},
    {.At = Frames(30, 33), .Cell = 87},
    {.At = Frames(34, 37), .Cell = 88},
    {.At = Frames(38, 41), .Cell = 89},
};

// ---- 1296: follow-up blow of the lunge --------------------------------------------------------------

constexpr ActionRow kFollowUpRows[] = {
    {.At = Frames(0, 3), .Cell = 117, .Off = true},
    {.At = Frames(4, 7), .Cell = 118},
    {.At = Frame(8),
     .Cell = 119,
     .On = Hit(acHigh, hrKnockdown, hrKnockdown, hrKnockdown, hrLaunch, hrLaunch, hrLaunch, 18000, 35),
     .Extras = {{F::HitTintOn, 1}, HitStop(32), {F::HitsKnockedDown, 1}}},
    {.At = Frames(9, 11), .Cell = 119, .Extras = {{F::HitsKnockedDown, 1}}},
    {.At = Frames(12, 15), .Cell = 120},
    {.At = Frames(16, 39), .Cell = 121, .Off = true},
    {.At = Frames(40, 43), .Cell = 122},
};

// ---- 1290-1294: crouching normals -------------------------------------------------------------------

constexpr Chain kCrouchLPActive[] = {
    Press(inpLP, 2).With(needDown | needNoForward).Next(thsCrouchLP),
    Press(inpHP, 2).With(needDown).Next(thsCrouchHP),
};
// In recovery LP without down returns to the standing jab, and the heavy punch link widens to 4
// frames.
constexpr Chain kCrouchLPRecovery[] = {
    Press(inpLP, 2).With(needNoDown).Next(thsStandLP),
    Press(inpLP, 2).With(needDown | needNoForward).Next(thsCrouchLP),
    Press(inpLK, 2).With(needDown).Next(thsCrouchLK),
    Press(inpHP, 4).With(needDown).Next(thsCrouchHP),
};
// The late band also widens the crouching kick window to 4.
constexpr Chain kCrouchLPLate[] = {
    Press(inpLP, 2).With(needNoDown).Next(thsStandLP),
    Press(inpLP, 2).With(needDown | needNoForward).Next(thsCrouchLP),
    Press(inpLK, 4).With(needDown).Next(thsCrouchLK),
    Press(inpHP, 4).With(needDown).Next(thsCrouchHP),
};
// Live from 4 to 7 and off at 8; the chain set widens from band to band, ending with the late set.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 100, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(4),
     .Cell = 101,
     .On = Same(acLow, hrLight, 4640, 20),
     .Sound = fsSwing1,
     .Cancel = GH(kNormals)},
    {.At = Frames(5, 7), .Cell = 101, .Cancel = C(kNormals), .Chains = kCrouchLPActive},
    {.At = Frames(8, 11), .Cell = 102, .Off = true, .Chains = kCrouchLPRecovery},
    {.At = Frames(12, 14), .Cell = 100, .Chains = kCrouchLPLate},
};

// The sweep is its one link, taken from either recovery band with down held and HK within 2
// frames.
constexpr Chain kCrouchLPForwardRecovery[] = {Press(inpHK, 2).With(needDown).Next(thsSweep)};
// ClashStopsAttacks is set on the first live frame alone; the blow is live from 4 to 7.
constexpr ActionRow kCrouchLPForwardRows[] = {
    {.At = Frames(0, 3), .Cell = 135, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(4),
     .Cell = 136,
     .On = Same(acLow, hrMedium, 5800, 33),
     .Extras = {{F::ClashStopsAttacks, 1}},
     .Sound = fsSwing2,
     .Cancel = GH(kNormals)},
    {.At = Frames(5, 7), .Cell = 136, .Cancel = C(kNormals)},
    {.At = Frames(8, 11), .Cell = 137, .Off = true, .Chains = kCrouchLPForwardRecovery},
    {.At = Frames(12, 15), .Cell = 135, .Chains = kCrouchLPForwardRecovery},
};

// The restart is open already on the first live frame, before any contact choice.
constexpr Chain kCrouchLKFirst[] = {Press(inpLK, 2).With(needDown).Restart()};
constexpr Chain kCrouchLKActive[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpHP, 2).With(needDown).Next(thsCrouchHP),
};
constexpr Chain kCrouchLKRecovery[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown | needNoForward).Next(thsCrouchLP),
};
// Of the crouching kick's bands, the late one alone leads into the sweep.
constexpr Chain kCrouchLKLate[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown | needNoForward).Next(thsCrouchLP),
    Press(inpHP, 4).With(needDown).Next(thsCrouchHP),
    Press(inpHK, 4).With(needDown).Next(thsSweep),
};
// UnguardableStand and HitsLying cover frames 5 to 9, the whole live span, and the chains change
// each band.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 4), .Cell = 103, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(5),
     .Cell = 104,
     .On = Same(acLow, hrLight, 5000, 18),
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = GH(kNormals),
     .Chains = kCrouchLKFirst},
    {.At = Frames(6, 9),
     .Cell = 104,
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Cancel = C(kNormals),
     .Chains = kCrouchLKActive},
    {.At = Frames(10, 13), .Cell = 105, .Off = true, .Chains = kCrouchLKRecovery},
    {.At = Frames(14, 15), .Cell = 103, .Chains = kCrouchLKLate},
};

// The turn request comes on frame 0 only; the blow goes on at 7 and is not switched off until 23,
// so frames 7 to 22 can connect, with air unguardability on 7 to 10 only.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frame(0), .Cell = 150, .Off = true, .Extras = {{F::TurnRequest, 1}}, .Cancel = N(kNormals)},
    {.At = Frames(1, 6), .Cell = 150, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(7),
     .Cell = 151,
     .On = Hit(acHigh, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, 9600, 48),
     .Extras = {{F::UnguardableAir, 1}},
     .Sound = fsSwing3,
     .Cancel = GH(kNormals)},
    {.At = Frames(8, 10), .Cell = 151, .Extras = {{F::UnguardableAir, 1}}, .Cancel = C(kNormals)},
    {.At = Frames(11, 16), .Cell = 152, .Cancel = GH(kNormals)},
    {.At = Frames(17, 22), .Cell = 153, .Cancel = GH(kNormals)},
    {.At = Frames(23, 28), .Cell = 154, .Off = true},
};

// The sweep moves 1000 forward with a 120 push on its first live frame and drifts back 32 and 48
// in the last two bands; it is live from 8 to 15.
constexpr ActionRow kSweepRows[] = {
    {.At = Frames(0, 1), .Cell = 138, .Off = true, .Cancel = N(kNormals)},
    {.At = Frames(2, 4), .Cell = 139, .Off = true, .Cancel = N(kNormals)},
    {.At = Frames(5, 7), .Cell = 140, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(8),
     .Cell = 141,
     .On = Same(acLow, hrTrip, 11000, 35),
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Motion = {{F::StepX, 1000}, {F::ImpulseX, 120}},
     .Sound = fsSwing3,
     .Cancel = GH(kNormals)},
    {.At = Frames(9, 11),
     .Cell = 141,
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Cancel = C(kNormals)},
    {.At = Frames(12, 15),
     .Cell = 142,
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kNormals)},
    {.At = Frames(16, 19), .Cell = 143, .Off = true},
    {.At = Frames(20, 23), .Cell = 144, .Motion = {{F::StepX, -32}}},
    {.At = Frames(24, 27), .Cell = 145, .Motion = {{F::StepX, -48}}},
};

// ---- 1297-1301: air normals -------------------------------------------------------------------------

// The heavy follow-ups are refused during a short hop.
constexpr Chain kAirLPChains[] = {
    Press(inpLP, 2).Next(thsAirLPSecond),
    Press(inpHP, 2).With(needNoShortHop).Next(thsAirHP),
};
// Frame 4 alone opens groups 1 to 7 on guard or hit; the blow stays live to frame 9, and the
// chains to the second jab or the heavy punch run from 7 to 11.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 3), .Cell = 210, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(4),
     .Cell = 211,
     .On = Same(acAir, hrLight, 3800, 40),
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = GH(Groups(1, 7))},
    {.At = Frames(5, 6),
     .Cell = 211,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kNormals)},
    {.At = Frames(7, 9),
     .Cell = 212,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = N(kNormals),
     .Chains = kAirLPChains},
    {.At = Frames(10, 11),
     .Cell = 210,
     .Off = true,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Cancel = N(kNormals),
     .Chains = kAirLPChains},
};

// The second jab leads back to the first, so the two can alternate within one jump.
constexpr Chain kAirLPSecondChains[] = {
    Press(inpLP, 2).Next(thsAirLP),
    Press(inpHK, 2).With(needNoShortHop).Next(thsAirHK),
};
// Frames 0 to 2 write no Cancel; the blow is live from 3 to 5.
constexpr ActionRow kAirLPSecondRows[] = {
    {.At = Frames(0, 2), .Cell = 213, .Off = true},
    {.At = Frame(3),
     .Cell = 214,
     .On = Same(acAir, hrLight, 3900, 40),
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = GH(kNormals)},
    {.At = Frames(4, 5),
     .Cell = 214,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kNormals)},
    {.At = Frames(6, 8), .Cell = 215, .Off = true, .Chains = kAirLPSecondChains},
    {.At = Frames(9, 11), .Cell = 213, .Chains = kAirLPSecondChains},
};

// Live from 5 to 12, with guard/hit cancels for that whole span.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 4), .Cell = 216, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(5),
     .Cell = 217,
     .On = Hit(acAir, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrSlam, hrSlam, 9600, 50),
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing3,
     .Cancel = GH(kNormals)},
    {.At = Frames(6, 8),
     .Cell = 217,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kNormals)},
    {.At = Frames(9, 12),
     .Cell = 218,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(kNormals)},
    {.At = Frames(13, 16), .Cell = 218, .Off = true},
    {.At = Frames(17, 24), .Cell = 219},
};

// The kick stays out: on from frame 4 to the end.
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 3), .Cell = 204, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(4),
     .Cell = 220,
     .On = Hit(acAir, hrLight, hrLight, hrLight, hrLight, hrMedium, hrLight, 4200, 37),
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = GH(Groups(4, 7))},
    {.At = Frames(5, 21),
     .Cell = 220,
     .Extras = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
     .Cancel = GH(Groups(4, 7))},
};

// Live from 6 to 13, opening just groups 5 to 7 on guard or hit.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 5), .Cell = 221, .Off = true, .Cancel = N(kNormals)},
    {.At = Frame(6),
     .Cell = 222,
     .On = Hit(acAir, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, 11500, 28),
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = GH(Groups(5, 7))},
    {.At = Frames(7, 9), .Cell = 222, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = GH(Groups(5, 7))},
    {.At = Frames(10, 13), .Cell = 223, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = GH(Groups(5, 7))},
    {.At = Frames(14, 21), .Cell = 224, .Off = true},
    {.At = Frames(22, 25), .Cell = 221},
};

// ---- 1289: second stage of the top supers -----------------------------------------------------------

// The stage costs a stock of its own on top of what the first stage took.
void PayFinishStock(int32_t slot) { kit::PayGauge(slot, 10000); }

// The burst follows only a launch that connected: contact has switched the attack off by now.
void FinishBurst(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.SpawnOffsetX = 3200;
    r.SpawnOffsetY = -3200;
    // The test must come before the write below: if the launch connected, AttackOff is non-zero by
    // now, while a whiff leaves it 0 since no row between the launch and here switches the attack
    // off.
    if (r.AttackOff != 0) r.SpawnKind = thkSpiralBurst;
    // The attack ends here whether or not the burst spawned.
    r.AttackOff = 1;
}

// Three blows: frame 3 (6400, hit stop 48), frame 6 (5200, guard damage 320, step 600) and the
// launch on frame 11 (26800, hit stop 40, guard damage 190), which locks the fighter in the air
// rising at 920 and spawns the stage blackout. Hurt is off on frames 0 to 3, 6 and 11, and frame 0
// pays the extra stock.
constexpr ActionRow kFinishRows[] = {
    {.At = Frame(0), .Cell = 44, .Off = true, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(PayFinishStock)},
    {.At = Frame(1), .Cell = 117, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(2), .Cell = 118, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(3),
     .Cell = 119,
     .On = Same(acHigh, hrKnockdown, 6400, 70),
     .Extras = {{F::HurtOff, 1}, {F::PushStrength, 0}, HitStop(48), {F::NoClash, 1}, {F::UnguardableAir, 1}}},
    {.At = Frame(4), .Cell = 121, .Off = true},
    {.At = Frame(5), .Cell = 43},
    {.At = Frame(6),
     .Cell = 44,
     .On = Same(acHigh, hrKnockdown, 5200, 75),
     .Extras =
         {{F::HurtOff, 1}, {F::NoClash, 1}, {F::UnguardableAir, 1}, HitStop(0), {F::GuardDamagePercent, 320}},
     .Motion = {{F::StepX, 600}}},
    {.At = Frames(7, 10), .Cell = 44},
    {.At = Frame(11),
     .Cell = 52,
     .On = Same(acHigh, hrLaunch, 26800, 88),
     .Extras = {{F::HurtOff, 1},
                {F::NoClash, 1},
                {F::UnguardableAir, 1},
                HitStop(40),
                {F::GuardDamagePercent, 190}},
     .Motion = {{F::StepX, 600}, {F::Posture, psAirLocked}, {F::VelocityY, 920}},
     .Spawn = SpawnRequest{thkStageBlackout, 1600, 0}},
    {.At = Frames(12, 14), .Cell = 52},
    {.At = Frames(15, 18), .Cell = 53},
    {.At = Frame(19), .Cell = 54, .Call = KIT_HOOK(FinishBurst)},
    {.At = Frames(20, 22), .Cell = 54, .Off = true},
    {.At = Frames(23, 26), .Cell = 48},
    {.At = FramesFrom(27), .Cell = 49},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kThessaJab{.Name = "jab",
                               .Action = thsStandLP,
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .ReportFrameData = true,
                               .Startup = 5,
                               .Total = 14,
                               .Every = {{F::ComboCost, 3}},
                               .Start = {{F::TurnRequest, 1}},
                               .Rows = kJabRows,
                               .End = GoesTo(14, actStand)};

// No ComboCost in Every, unlike the jab; Startup 5 and Total 14 match a live frame of 4 and rows 0
// to 13.
constexpr ActionDef kThessaBackLP{.Name = "back jab",
                                  .Posture = psStand,
                                  .AttackLevel = 0,
                                  .ReportFrameData = true,
                                  .Startup = 5,
                                  .Total = 14,
                                  .Rows = kBackJabRows,
                                  .End = GoesTo(14, actStand)};

// Startup 7 is the live frame 6 plus one; Total and the GoesTo frame are both 15, one past the
// last row.
constexpr ActionDef kThessaStandLK{.Name = "standing light kick",
                                   .Action = thsStandLK,
                                   .Posture = psStand,
                                   .AttackLevel = 0,
                                   .ReportFrameData = true,
                                   .Startup = 7,
                                   .Total = 15,
                                   .Every = {{F::ComboCost, 2}},
                                   .Start = {{F::TurnRequest, 1}},
                                   .Rows = kStandLKRows,
                                   .End = GoesTo(15, actStand)};

// Live frame 8 gives Startup 9; rows run to frame 29.
constexpr ActionDef kThessaStandHK{.Name = "standing heavy kick",
                                   .Action = thsStandHK,
                                   .Posture = psStand,
                                   .AttackLevel = 0,
                                   .ReportFrameData = true,
                                   .Startup = 9,
                                   .Total = 30,
                                   .Rows = kStandHKRows,
                                   .End = GoesTo(30, actStand)};

// Live frame 7 gives Startup 8; rows run to frame 24.
constexpr ActionDef kThessaCloseHP{.Name = "close heavy punch",
                                   .Action = thsCloseHP,
                                   .Posture = psStand,
                                   .AttackLevel = 0,
                                   .ReportFrameData = true,
                                   .Startup = 8,
                                   .Total = 25,
                                   .Rows = kCloseHPRows,
                                   .End = GoesTo(25, actStand)};

// Same startup as the close heavy punch, four frames longer.
constexpr ActionDef kThessaFarHP{.Name = "far heavy punch",
                                 .Action = thsFarHP,
                                 .Posture = psStand,
                                 .AttackLevel = 0,
                                 .ReportFrameData = true,
                                 .Startup = 8,
                                 .Total = 29,
                                 .Rows = kFarHPRows,
                                 .End = GoesTo(29, actStand)};

// Startup 21 counts the long wind-up to frame 20; 42 covers rows 0 to 41.
constexpr ActionDef kThessaLunge{.Name = "lunge",
                                 .Action = thsLungeHP,
                                 .Posture = psStand,
                                 .AttackLevel = 0,
                                 .ReportFrameData = true,
                                 .Startup = 21,
                                 .Total = 42,
                                 .Rows = kLungeRows,
                                 .End = GoesTo(42, actStand)};

// Reached through the ActionOnHit and ActionOnGuard that the lunge's hook sets; Every writes the
// tint colours on each frame, and frame 8 turns the tint on.
constexpr ActionDef kThessaLungeFollowUp{.Name = "lunge follow-up",
                                         .Posture = psStand,
                                         .AttackLevel = 0,
                                         .ReportFrameData = true,
                                         .Startup = 9,
                                         .Total = 44,
                                         .Every = {{F::SpawnRunsInFreeze, 1},
                                                   {F::HitSpawnKind, thkHitSpark},
                                                   {F::GuardDamagePercent, 500},
                                                   {F::HitTintRed, 48},
                                                   {F::HitTintGreen, 24},
                                                   {F::HitTintBlue, 8},
                                                   {F::HitTintCycle, 1}},
                                         .Rows = kFollowUpRows,
                                         .End = GoesTo(44, actStand)};

// Ends back in the crouch rather than the stand, like each crouching normal.
constexpr ActionDef kThessaCrouchLP{.Name = "crouching light punch",
                                    .Action = thsCrouchLP,
                                    .Posture = psCrouch,
                                    .AttackLevel = 0,
                                    .ReportFrameData = true,
                                    .Startup = 5,
                                    .Total = 15,
                                    .Every = {{F::ComboCost, 3}},
                                    .Start = {{F::TurnRequest, 1}},
                                    .Rows = kCrouchLPRows,
                                    .End = GoesTo(15, actCrouch)};

// Live frame 4 gives Startup 5; rows run to 15.
constexpr ActionDef kThessaCrouchLPForward{.Name = "crouching forward light punch",
                                           .Action = thsCrouchLPForward,
                                           .Posture = psCrouch,
                                           .AttackLevel = 0,
                                           .ReportFrameData = true,
                                           .Startup = 5,
                                           .Total = 16,
                                           .Rows = kCrouchLPForwardRows,
                                           .End = GoesTo(16, actCrouch)};

// Carries the largest ComboCost in this set, 4; live from frame 5.
constexpr ActionDef kThessaCrouchLK{.Name = "crouching light kick",
                                    .Action = thsCrouchLK,
                                    .Posture = psCrouch,
                                    .AttackLevel = 0,
                                    .ReportFrameData = true,
                                    .Startup = 6,
                                    .Total = 16,
                                    .Every = {{F::ComboCost, 4}},
                                    .Start = {{F::TurnRequest, 1}},
                                    .Rows = kCrouchLKRows,
                                    .End = GoesTo(16, actCrouch)};

// Live frame 7 gives Startup 8; 29 frames end after row 28.
constexpr ActionDef kThessaCrouchHP{.Name = "crouching heavy punch",
                                    .Action = thsCrouchHP,
                                    .Posture = psCrouch,
                                    .AttackLevel = 0,
                                    .ReportFrameData = true,
                                    .Startup = 8,
                                    .Total = 29,
                                    .Rows = kCrouchHPRows,
                                    .End = GoesTo(29, actCrouch)};

// NoClash holds on every frame of the sweep, not just the live ones.
constexpr ActionDef kThessaSweep{.Name = "sweep",
                                 .Action = thsSweep,
                                 .Posture = psCrouch,
                                 .AttackLevel = 0,
                                 .ReportFrameData = true,
                                 .Startup = 9,
                                 .Total = 28,
                                 .Every = {{F::NoClash, 1}},
                                 .Rows = kSweepRows,
                                 .End = GoesTo(28, actCrouch)};

// Air normals: a landing mid-attack ends them; after a hop of any kind the long landing follows.
constexpr ActionDef kThessaAirLP{.Name = "air light punch",
                                 .Action = thsAirLP,
                                 .Posture = psAir,
                                 .AttackLevel = 0,
                                 .LandingAction = actLand,
                                 .LandingAfterHop = actLandLong,
                                 .ReportFrameData = true,
                                 .Startup = 5,
                                 .Total = 12,
                                 .Rows = kAirLPRows,
                                 .End = GoesTo(12, actAirForward)};

// Every air normal ends in the forward airborne action whichever way the jump went; the landing
// fields take over if the ground comes first.
constexpr ActionDef kThessaAirHP{.Name = "air heavy punch",
                                 .Action = thsAirHP,
                                 .Posture = psAir,
                                 .AttackLevel = 0,
                                 .LandingAction = actLand,
                                 .LandingAfterHop = actLandLong,
                                 .ReportFrameData = true,
                                 .Startup = 6,
                                 .Total = 25,
                                 .Rows = kAirHPRows,
                                 .End = GoesTo(25, actAirForward)};

// Live from frame 4 through the last row, 21, so the kick stays out until the def ends at 22 or
// the fighter lands.
constexpr ActionDef kThessaAirLK{.Name = "air light kick",
                                 .Action = thsAirLK,
                                 .Posture = psAir,
                                 .AttackLevel = 0,
                                 .LandingAction = actLand,
                                 .LandingAfterHop = actLandLong,
                                 .ReportFrameData = true,
                                 .Startup = 5,
                                 .Total = 22,
                                 .Rows = kAirLKRows,
                                 .End = GoesTo(22, actAirForward)};

// Live frame 6 gives Startup 7; rows run to 25.
constexpr ActionDef kThessaAirHK{.Name = "air heavy kick",
                                 .Action = thsAirHK,
                                 .Posture = psAir,
                                 .AttackLevel = 0,
                                 .LandingAction = actLand,
                                 .LandingAfterHop = actLandLong,
                                 .ReportFrameData = true,
                                 .Startup = 7,
                                 .Total = 26,
                                 .Rows = kAirHKRows,
                                 .End = GoesTo(26, actAirForward)};

// Live frame 3 gives Startup 4; rows run to 11.
constexpr ActionDef kThessaAirLPSecond{.Name = "air light punch, second hit",
                                       .Action = thsAirLPSecond,
                                       .Posture = psAir,
                                       .AttackLevel = 0,
                                       .LandingAction = actLand,
                                       .LandingAfterHop = actLandLong,
                                       .ReportFrameData = true,
                                       .Startup = 4,
                                       .Total = 12,
                                       .Rows = kAirLPSecondRows,
                                       .End = GoesTo(12, actAirForward)};

// Action and Posture stay as hit resolution and the launch leave them; the landing normally ends it.
constexpr ActionDef kThessaTopSuperFinish{.Name = "top super finish",
                                          .AttackLevel = 4,
                                          .LandingAction = actLand,
                                          .ReportFrameData = true,
                                          .Startup = 4,
                                          .Total = 10000,
                                          .Every = {{F::Afterimages, 1},
                                                    {F::HitTintOn, 1},
                                                    {F::HitTintRed, 160},
                                                    {F::HitTintGreen, 128},
                                                    {F::HitTintBlue, 0},
                                                    {F::SpawnRunsInFreeze, 1},
                                                    {F::HitSpawnKind, thkHitSpark},
                                                    {F::PushStrength, 1}},
                                          .Rows = kFinishRows,
                                          .End = GoesTo(10000, actStand)};
