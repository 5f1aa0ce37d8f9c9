// uqa's normals as frame-band tables: standing, crouching and air attacks on single buttons, the command
// attacks, the air dive and the three landing strikes. An attack goes on on its band's first frame; a
// contact choice looks at AttackOff after that write; chains run in order and the last that holds wins,
// a next beating a restart of the same call. Hooks do what a constant write cannot: the air heavy
// punch's push by speed, the dive's steering and fall, the forward kick's codes that change in one hit.
#include <array>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "framework/wrap_math.h"

using namespace kit;

namespace {

// Cancel masks are named by their two Groups arguments. The light-attack comment reads k37 as
// opening from 3 and k47 as opening from 4, so a larger first number opens fewer groups. Each mask
// is wrapped by N, G, H, GH or C, which picks the cancel row it fills.
constexpr GroupMask k17 = Groups(1, 7);
constexpr GroupMask k27 = Groups(2, 7);
constexpr GroupMask k37 = Groups(3, 7);
constexpr GroupMask k47 = Groups(4, 7);
constexpr GroupMask k57 = Groups(5, 7);
constexpr GroupMask k67 = Groups(6, 7);

// A light attack's live frames: after contact the none row opens from 3 and the others narrow to 4.
constexpr CancelChoice kLightLive = Contact(GH(k37), N(k37) | GH(k47));

using kit::Same;

// Attack properties reused as row Extras: kLow sets UnguardableStand, kOverhead sets
// UnguardableCrouch and kLying sets HitsLying, each to 1. Rows restate them band by band, so a
// band's own Extras list shows which of them that band writes.
constexpr FieldSet kLow = {F::UnguardableStand, 1};
constexpr FieldSet kOverhead = {F::UnguardableCrouch, 1};
constexpr FieldSet kLying = {F::HitsLying, 1};

// ---- 1280: standing light punch (also 1285 and every number past 1376) -------------------------------

constexpr Chain kJabEarly[] = {
    Press(inpLP, 2).Restart(),        Press(inpLP, 2).With(needDown).Next(uqaCrouchLP),
    Press(inpLK, 2).Next(uqaStandLK), Press(inpLK, 2).With(needDown).Next(uqaCrouchLK),
    Press(inpHP, 2).Next(uqaStandHP),
};
// Same chains in the same order as kJabEarly, but the crouching light punch and the heavy punch
// presses take 4 where the early list takes 2. Order decides as in the early list: with down held,
// a light punch satisfies both the restart and the crouch chain, and the later crouch chain wins.
// Without down, only the restart holds and the jab starts over.
constexpr Chain kJabLate[] = {
    Press(inpLP, 2).Restart(),        Press(inpLP, 4).With(needDown).Next(uqaCrouchLP),
    Press(inpLK, 2).Next(uqaStandLK), Press(inpLK, 2).With(needDown).Next(uqaCrouchLK),
    Press(inpHP, 4).Next(uqaStandHP),
};
// Bands run from 0 through 15 with no gap, and the def's End hands over at 16. Every table in this
// file keeps that rule, with End's frame one past the last band, so a band added past the end
// needs End moved with it. The attack goes on at 4 and off at 8, and chains are listed only from 8
// on.
constexpr ActionRow kJabRows[] = {
    {.At = Frames(0, 3), .Cell = 12, .Off = true, .Cancel = N(k27)},
    {.At = Frame(4), .Cell = 13, .On = Same(acHigh, hrLight, 4980, 20), .Sound = fsSwing1, .Cancel = GH(k37)},
    {.At = Frames(5, 7), .Cell = 13, .Cancel = kLightLive},
    {.At = Frames(8, 11), .Cell = 14, .Off = true, .Chains = kJabEarly},
    {.At = Frames(12, 15), .Cell = 12, .Chains = kJabLate},
};

// ---- 1281: standing light kick ----------------------------------------------------------------------

constexpr Chain kStandLKActive[] = {Press(inpHK, 2).Next(uqaStandHK)};
// With down held, a light kick matches both LK entries, and the crouching kick, listed later, wins
// over the standing one.
constexpr Chain kStandLKRecovery[] = {
    Press(inpLK, 2).Next(uqaStandLK),
    Press(inpLK, 2).With(needDown).Next(uqaCrouchLK),
    Press(inpHK, 2).Next(uqaStandHK),
};
// In the last band the standing kick and the heavy kick take 4, and a light punch now leads to the
// standing light punch, which the earlier lists of this kick do not offer.
constexpr Chain kStandLKLate[] = {
    Press(inpLK, 4).Next(uqaStandLK),
    Press(inpLP, 2).Next(uqaStandLP),
    Press(inpLK, 2).With(needDown).Next(uqaCrouchLK),
    Press(inpHK, 4).Next(uqaStandHK),
};
// Unlike kLightLive, the guard and hit rows open from 4 even before contact, so contact only adds
// the none row from 3.
constexpr CancelChoice kStandLKLive = Contact(GH(k47), N(k37) | GH(k47));
// The strike is on from 5 to 9, with kLow on each active band. The heavy kick chain is first
// offered on 8-9, while the strike is still on, and the wider chain lists follow once it goes off
// at 10.
constexpr ActionRow kStandLKRows[] = {
    {.At = Frames(0, 4), .Cell = 109, .Off = true, .Cancel = N(k27)},
    {.At = Frame(5), .Cell = 110, .On = Same(acMid, hrLight, 5100, 16), .Extras = {kLow}, .Sound = fsSwing1},
    {.At = Frames(6, 7), .Cell = 110, .Extras = {kLow}, .Cancel = kStandLKLive},
    {.At = Frames(8, 9), .Cell = 110, .Extras = {kLow}, .Cancel = kStandLKLive, .Chains = kStandLKActive},
    {.At = Frames(10, 12), .Cell = 288, .Off = true, .Chains = kStandLKRecovery},
    {.At = Frames(13, 15), .Cell = 109, .Chains = kStandLKLate},
};

// ---- 1282: standing heavy kick, one hit of armour while it winds up ---------------------------------

constexpr ActionRow kStandHKRows[] = {
    {.At = Frames(0, 3), .Cell = 289, .Off = true, .Extras = {{F::HitArmor, 1}}, .Cancel = N(k37)},
    {.At = Frames(4, 9), .Cell = 290, .Off = true, .Cancel = N(k37)},
    {.At = Frame(10),
     .Cell = 291,
     .Off = true,
     .Extras = {{F::HitArmor, 0}},
     .Motion = {{F::StepX, 800}},
     .Cancel = N(k37)},
    {.At = Frame(11),
     .Cell = 292,
     .On = Same(acMid, hrHeavy, 11200, 37),
     .Extras = {{F::UnguardableAir, 1}},
     .Motion = {{F::ImpulseX, 480}},
     .Sound = fsSwing3},
    {.At = Frames(12, 16), .Cell = 292},
    {.At = Frames(17, 19), .Cell = 293, .Off = true},
    {.At = Frames(20, 22), .Cell = 294},
    {.At = Frame(23), .Cell = 295, .Motion = {{F::StepX, -800}}},
    {.At = Frames(24, 25), .Cell = 295},
};

// ---- 1283: standing heavy punch ---------------------------------------------------------------------

constexpr ActionRow kStandHPRows[] = {
    {.At = Frames(0, 3), .Cell = 52, .Off = true, .Cancel = N(k37)},
    {.At = Frames(4, 6), .Cell = 53, .Off = true, .Cancel = N(k37)},
    {.At = Frame(7),
     .Cell = 54,
     .On = Attack{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 9200, 33},
     .Sound = fsSwing3},
    {.At = Frames(8, 9), .Cell = 54, .Cancel = C(k37)},
    {.At = Frames(10, 12), .Cell = 55},
    {.At = Frames(13, 19), .Cell = 56, .Off = true},
    {.At = Frames(20, 25), .Cell = 212},
};

// ---- 1287: forward heavy punch ----------------------------------------------------------------------

constexpr ActionRow kForwardHPRows[] = {
    {.At = Frames(0, 4), .Cell = 103, .Off = true},
    {.At = Frames(5, 9), .Cell = 104},
    {.At = Frames(10, 21), .Cell = 105},
    {.At = Frame(22),
     .Cell = 106,
     .On = Attack{acMid, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 11000, 80},
     .Extras = {kOverhead, kLying, {F::GuardedDamageBonus, 3000}, {F::GuardDamagePercent, 420}},
     .Motion = {{F::ImpulseX, 480}, {F::StepX, 300}},
     .Sound = fsSwing3},
    {.At = Frames(23, 24), .Cell = 106, .Extras = {kOverhead, kLying, {F::GuardDamagePercent, 350}}},
    {.At = Frames(25, 27), .Cell = 107, .Extras = {kOverhead, kLying, {F::GuardDamagePercent, 280}}},
    {.At = Frames(28, 30), .Cell = 108, .Off = true},
    {.At = Frames(31, 33), .Cell = 11},
};

// ---- 1290: crouching light punch --------------------------------------------------------------------

constexpr Chain kCrouchLPActive[] = {
    Press(inpLP, 2).With(needDown).Next(uqaCrouchLP),
    Press(inpHP, 2).With(needDown).Next(uqaCrouchHP),
};
// The three light punch entries differ only in direction. With down-forward held, all three hold
// and the last one, the forward crouching punch 1291, wins. With down alone, the crouching punch
// wins; with neither, the standing punch does.
constexpr Chain kCrouchLPRecovery[] = {
    Press(inpLP, 2).Next(uqaStandLP),
    Press(inpLP, 2).With(needDown).Next(uqaCrouchLP),
    Press(inpLP, 2).With(needDown | needForward).Next(uqaCrouchLPForward),
    Press(inpLK, 2).With(needDown).Next(uqaCrouchLK),
    Press(inpHP, 2).With(needDown).Next(uqaCrouchHP),
};
// As kCrouchLPRecovery, except that the crouching light kick and the crouching heavy punch take 4
// instead of 2.
constexpr Chain kCrouchLPLate[] = {
    Press(inpLP, 2).Next(uqaStandLP),
    Press(inpLP, 2).With(needDown).Next(uqaCrouchLP),
    Press(inpLP, 2).With(needDown | needForward).Next(uqaCrouchLPForward),
    Press(inpLK, 4).With(needDown).Next(uqaCrouchLK),
    Press(inpHP, 4).With(needDown).Next(uqaCrouchHP),
};
// The attack is on at 4 and off at 12. While it is still on (5-7), only the crouched chains are
// offered, and the standing jab joins them from 8.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 62, .Off = true, .Cancel = N(k27)},
    {.At = Frame(4), .Cell = 63, .On = Same(acLow, hrLight, 4800, 28), .Sound = fsSwing1},
    {.At = Frames(5, 7), .Cell = 63, .Cancel = C(k37), .Chains = kCrouchLPActive},
    {.At = Frames(8, 11), .Cell = 64, .Chains = kCrouchLPRecovery},
    {.At = Frames(12, 13), .Cell = 62, .Off = true, .Chains = kCrouchLPLate},
};

// ---- 1291: crouching forward light punch ------------------------------------------------------------

constexpr Chain kCrouchLPFwdLate[] = {Press(inpHK, 4).With(needDown).Next(uqaSweep)};
// Its one chain, into the sweep, is offered only on 14-17, after the punch has gone off.
constexpr ActionRow kCrouchLPFwdRows[] = {
    {.At = Frames(0, 5), .Cell = 89, .Off = true, .Cancel = N(k37)},
    {.At = Frame(6), .Cell = 90, .On = Same(acLow, hrMedium, 5400, 50), .Sound = fsSwing2, .Cancel = GH(k37)},
    {.At = Frames(7, 9), .Cell = 90},
    {.At = Frames(10, 13), .Cell = 91},
    {.At = Frames(14, 17), .Cell = 92, .Off = true, .Chains = kCrouchLPFwdLate},
};

// ---- 1292: crouching light kick, two hits -----------------------------------------------------------

constexpr Chain kCrouchLKActive[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown | needForward).Next(uqaCrouchLPForward),
    Press(inpHP, 2).With(needDown).Next(uqaCrouchHP),
};
// The active list plus a plain crouching light punch. With down-forward held, a light punch
// matches both punch entries, and the later forward one, 1291, wins.
constexpr Chain kCrouchLKRecovery[] = {
    Press(inpLK, 2).With(needDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(uqaCrouchLP),
    Press(inpLP, 2).With(needDown | needForward).Next(uqaCrouchLPForward),
    Press(inpHP, 2).With(needDown).Next(uqaCrouchHP),
};
// Two hits from one table: the first is on at 5 and off at 9, the second on at 17 and off at 21.
// Each hit's active and recovery bands reuse the same two chain lists. The second hit adds
// PushStrength 0 on its active bands, and frames 13-16 between the hits carry only a none-row
// cancel.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 4), .Cell = 57, .Off = true, .Cancel = N(k27)},
    {.At = Frame(5),
     .Cell = 58,
     .On = Same(acLow, hrLight, 4900, 24),
     .Extras = {kLow, kLying},
     .Motion = {{F::ImpulseX, -60}},
     .Sound = fsSwing1},
    {.At = Frames(6, 8), .Cell = 58, .Extras = {kLow, kLying}, .Chains = kCrouchLKActive},
    {.At = Frames(9, 12), .Cell = 59, .Off = true, .Chains = kCrouchLKRecovery},
    {.At = Frames(13, 16), .Cell = 57, .Cancel = N(k37)},
    {.At = Frame(17),
     .Cell = 60,
     .On = Same(acLow, hrLight, 4200, 50),
     .Extras = {kLow, kLying, {F::PushStrength, 0}},
     .Sound = fsSwing1},
    {.At = Frames(18, 20),
     .Cell = 60,
     .Extras = {kLow, kLying, {F::PushStrength, 0}},
     .Chains = kCrouchLKActive},
    {.At = Frames(21, 24), .Cell = 61, .Off = true, .Chains = kCrouchLKRecovery},
};

// ---- 1293: crouching heavy punch, two hits ----------------------------------------------------------

constexpr Attack kCrouchHPFirst{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 5000, 54};
// The second hit is mid where the first is high and has a lower damage figure; both share the same
// six reactions.
constexpr Attack kCrouchHPSecond{
    acMid, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 4200, 50};
// Written on every band from the first hit through the frame the second hit goes on (17), but not
// on 18-20 or later.
constexpr FieldSet kDowned = {F::HitsKnockedDown, 1};
// The first hit, on at 7, also carries UnguardableAir and NoClash on its bands 7-10, and the
// second hit, on at 17, drops them. Both hits get kLightLive on their three frames after going on,
// and the bands between and after the hits get GH(k37).
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 6), .Cell = 92, .Off = true, .Cancel = N(k37)},
    {.At = Frame(7),
     .Cell = 93,
     .On = kCrouchHPFirst,
     .Extras = {{F::UnguardableAir, 1}, {F::NoClash, 1}, kDowned},
     .Sound = fsSwing3},
    {.At = Frames(8, 10),
     .Cell = 93,
     .Extras = {{F::UnguardableAir, 1}, {F::NoClash, 1}, kDowned},
     .Cancel = kLightLive},
    {.At = Frames(11, 16), .Cell = 94, .Extras = {kDowned}, .Cancel = GH(k37)},
    {.At = Frame(17), .Cell = 95, .On = kCrouchHPSecond, .Extras = {kDowned}, .Sound = fsSwing3},
    {.At = Frames(18, 20), .Cell = 95, .Cancel = kLightLive},
    {.At = Frames(21, 28), .Cell = 96, .Cancel = GH(k37)},
    {.At = Frames(29, 34), .Cell = 92, .Off = true},
};

// ---- 1294: sweep ------------------------------------------------------------------------------------

constexpr ActionRow kSweepRows[] = {
    {.At = Frames(0, 2), .Cell = 57, .Off = true, .Cancel = N(k37)},
    {.At = Frames(3, 7), .Cell = 81, .Off = true, .Cancel = N(k37)},
    {.At = Frame(8),
     .Cell = 82,
     .On = Same(acLow, hrTrip, 10000, 30),
     .Extras = {kLow, kLying},
     .Motion = {{F::StepX, 200}, {F::ImpulseX, 200}},
     .Sound = fsSwing3,
     .Cancel = GH(k37)},
    {.At = Frame(9), .Cell = 82},
    {.At = Frames(10, 12), .Cell = 82, .Extras = {kLow, kLying}, .Cancel = GH(k37)},
    {.At = Frames(13, 16), .Cell = 83, .Extras = {kLow, kLying}, .Cancel = GH(k37)},
    {.At = Frames(17, 20), .Cell = 84, .Off = true},
    {.At = Frames(21, 26), .Cell = 81},
};

// ---- 1297-1301: air normals -------------------------------------------------------------------------

constexpr Chain kAirLPChains[] = {Press(inpHP, 2).Next(uqaAirHP)};
// The heavy punch chain is listed on 7-10, both while the strike is still on and on the off frame
// 10. Frame 4 alone uses GH(k17), the mask that opens from 1.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 3), .Cell = 160, .Off = true, .Cancel = N(k37)},
    {.At = Frame(4),
     .Cell = 161,
     .On = Same(acAir, hrLight, 5000, 40),
     .Extras = {kOverhead, kLying},
     .Sound = fsSwing1,
     .Cancel = GH(k17)},
    {.At = Frames(5, 6), .Cell = 161, .Extras = {kOverhead, kLying}, .Cancel = GH(k37)},
    {.At = Frames(7, 9),
     .Cell = 162,
     .Extras = {kOverhead, kLying},
     .Cancel = N(k37),
     .Chains = kAirLPChains},
    {.At = Frame(10),
     .Cell = 160,
     .Off = true,
     .Extras = {kOverhead},
     .Cancel = N(k37),
     .Chains = kAirLPChains},
};

// Pushes harder while she flies fast.
void PushBySpeed(int32_t slot) {
    // Hooked as kUqaAirHP's Fixed call; it writes PushStrength from the current VelocityX each
    // time it runs.
    TFighterRecord& r = FighterRecords[slot];
    const int64_t vx = r.VelocityX;
    // Compares the size of the sideways speed with 280. A VelocityX of -300 gives 300, which is
    // above 280, so PushStrength becomes 2. Exactly 280 or less in either direction gives 1.
    r.PushStrength = (vx < 0 ? -vx : vx) > 280 ? 2 : 1;
}
// The strike goes on at 6, and cancels stay open through 13 while kLying is set. After that, 14-17
// keep only kOverhead, and 18-24 turn the attack off.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 5), .Cell = 167, .Off = true, .Cancel = N(k37)},
    {.At = Frame(6),
     .Cell = 168,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 9800, 50},
     .Extras = {kOverhead, kLying},
     .Sound = fsSwing3,
     .Cancel = GH(k37)},
    {.At = Frames(7, 9), .Cell = 168, .Extras = {kOverhead, kLying}, .Cancel = GH(k37)},
    {.At = Frames(10, 13), .Cell = 169, .Extras = {kOverhead, kLying}, .Cancel = GH(k37)},
    {.At = Frames(14, 17), .Cell = 170, .Extras = {kOverhead}},
    {.At = Frames(18, 24), .Cell = 170, .Off = true},
};

// Active from 5 through 30, with guard cancels from 4 and hit cancels from 3 across the whole
// span; frame 31 alone turns it off.
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 4), .Cell = 164, .Off = true, .Cancel = N(k37)},
    {.At = Frame(5),
     .Cell = 163,
     .On = Attack{acAir, {hrLight, hrLight, hrLight, hrLight, hrMedium, hrLight}, 6220, 44},
     .Extras = {kOverhead, kLying},
     .Sound = fsSwing1,
     .Cancel = G(k47) | H(k37)},
    {.At = Frames(6, 30), .Cell = 163, .Extras = {kOverhead, kLying}, .Cancel = G(k47) | H(k37)},
    {.At = Frame(31), .Cell = 164, .Off = true},
};

// Cancels narrow as the move goes: GH(k47) on the frame it goes on, then guard from 5 and hit from
// 4 on 9-11, then both from 5 on 12-15.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 7), .Cell = 231, .Off = true, .Cancel = N(k37)},
    {.At = Frame(8),
     .Cell = 232,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrHeavyLong, hrHeavyLong, hrHeavyLong}, 11000, 28},
     .Extras = {kOverhead},
     .Sound = fsSwing3,
     .Cancel = GH(k47)},
    {.At = Frames(9, 11), .Cell = 232, .Extras = {kOverhead}, .Cancel = G(k57) | H(k47)},
    {.At = Frames(12, 15), .Cell = 233, .Extras = {kOverhead}, .Cancel = GH(k57)},
    {.At = Frames(16, 25), .Cell = 234, .Off = true},
};

// Unlike the forward air heavy kick, kLying is never set here, and the cancel stays GH(k57) from
// the frame the attack goes on through 14.
constexpr ActionRow kAirHKNeutralRows[] = {
    {.At = Frames(0, 6), .Cell = 164, .Off = true, .Cancel = N(k37)},
    {.At = Frame(7),
     .Cell = 165,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 11800, 34},
     .Extras = {kOverhead},
     .Sound = fsSwing3,
     .Cancel = GH(k57)},
    {.At = Frames(8, 10), .Cell = 165, .Extras = {kOverhead}, .Cancel = GH(k57)},
    {.At = Frames(11, 14), .Cell = 166, .Extras = {kOverhead}, .Cancel = GH(k57)},
    {.At = Frames(15, 26), .Cell = 164, .Off = true},
};

// ---- 1313: air dive ---------------------------------------------------------------------------------

// Every frame she falls faster and steers a little with the stick.
void DiveSteer(int32_t slot) {
    // Hooked as the dive's Fixed call. Each call adds 1.4 to FallAccel with no limit here, so ten
    // calls raise it by 14.
    TFighterRecord& r = FighterRecords[slot];
    r.FallAccel += 1.4;
    // Forward and back are checked separately, so holding both adds 6 and then -6, leaving
    // ImpulseX unchanged.
    if (Held(slot, Pad::Forward)) r.ImpulseX = WrapAdd32(r.ImpulseX, 6);
    if (Held(slot, Pad::Back)) r.ImpulseX = WrapAdd32(r.ImpulseX, -6);
}
// The dive starts at half her sideways speed (toward zero)...
void HalveSpeed(int32_t slot) { FighterRecords[slot].VelocityX /= 2; }
// ... and drops sharply as the strike comes out.
void DropSharply(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Only frame 9's row calls this, on the frame the strike goes on, so VelocityY moves by -200
    // once per pass through that frame.
    r.VelocityY = WrapAdd32(r.VelocityY, -200);
}
// The open-ended last band from 12 cycles these two cells, with LoopFrames 3 setting the loop's
// pacing. With no final frame, the dive ends through its def's End or a landing, not by frame
// count.
constexpr int32_t kDiveLoop[] = {172, 173};
// HalveSpeed runs on frame 0 only. The none-row cancel is open on 0-7 and gone on 8, so the last
// wind-up frame cannot be cancelled that way.
constexpr ActionRow kAirDiveRows[] = {
    {.At = Frame(0), .Cell = 171, .Off = true, .Cancel = N(k37), .Call = KIT_HOOK(HalveSpeed)},
    {.At = Frames(1, 7), .Cell = 171, .Off = true, .Cancel = N(k37)},
    {.At = Frame(8), .Cell = 171, .Off = true},
    {.At = Frame(9),
     .Cell = 172,
     .On = Attack{acAir, {hrHeavy, hrHeavy, hrHeavy, hrHeavyLong, hrHeavyLong, hrKnockdown}, 6400, 90},
     .Extras = {kOverhead, kLying},
     .Call = KIT_HOOK(DropSharply)},
    {.At = Frames(10, 11), .Cell = 172, .Extras = {kOverhead, kLying}, .Cancel = GH(k37)},
    {.At = FramesFrom(12), .CellLoop = kDiveLoop, .LoopFrames = 3, .Extras = {kOverhead, kLying}},
};

// ---- 1345: forward heavy kick, two hits -------------------------------------------------------------

constexpr Attack kForwardHKFirst{
    acMid, {hrHeavyLong, hrHeavyLong, hrHeavy, hrHeavyLong, hrHeavyLong, hrHeavy}, 5000, 80};
// Differs from kForwardHKFirst in reaction slots 0, 1 and 4, which drop from hrHeavyLong to
// hrHeavy; the damage figures match.
constexpr Attack kForwardHKFirstLate{
    acMid, {hrHeavy, hrHeavy, hrHeavy, hrHeavyLong, hrHeavy, hrHeavy}, 5000, 80};
constexpr Attack kForwardHKSecond{
    acHigh, {hrHeavy, hrHeavy, hrHeavy, hrHeavyLong, hrHeavy, hrKnockdown}, 7000, 45};
// Differs from kForwardHKSecond only in slot 4, where hrHeavy becomes hrKnockdown.
constexpr Attack kForwardHKSecondLate{
    acHigh, {hrHeavy, hrHeavy, hrHeavy, hrHeavyLong, hrKnockdown, hrKnockdown}, 7000, 45};
// The codes change inside one hit: written without switching the attack on again.
void ForwardHKFirstLate(int32_t slot) { WriteAttack(slot, kForwardHKFirstLate); }
void ForwardHKSecondLate(int32_t slot) { WriteAttack(slot, kForwardHKSecondLate); }
// The first hit goes on at 7, and on 8-10 its codes are replaced by the late set through the hook.
// The second hit goes on at 11 with the early set, keeps it on 12, and takes the late set from 13
// to 19. Frame 7 alone carries the clash flags, and the second hit puts PushStrength back to 1
// after the first hit set it to 0.
constexpr ActionRow kForwardHKRows[] = {
    {.At = Frames(0, 6), .Cell = 118, .Off = true, .Cancel = N(k37)},
    {.At = Frame(7),
     .Cell = 119,
     .On = kForwardHKFirst,
     .Extras = {{F::PushStrength, 0}, kDowned, {F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}},
     .Cancel = GH(k67)},
    {.At = Frames(8, 10),
     .Cell = 119,
     .Extras = {{F::PushStrength, 0}, kDowned},
     .Cancel = C(k47),
     .Call = KIT_HOOK(ForwardHKFirstLate)},
    {.At = Frame(11),
     .Cell = 120,
     .On = kForwardHKSecond,
     .Extras = {{F::PushStrength, 1}},
     .Motion = {{F::ImpulseX, 160}},
     .Sound = fsSwing3},
    {.At = Frame(12), .Cell = 120},
    {.At = Frames(13, 19), .Cell = 120, .Call = KIT_HOOK(ForwardHKSecondLate)},
    {.At = Frames(20, 24), .Cell = 119, .Off = true},
    {.At = Frames(25, 28), .Cell = 118},
};

// ---- 1288, 1289, 1286: landing strikes --------------------------------------------------------------

// The three share a shape: the strike is on from the landing, she rises through 256-258 turning round,
// and stands on the last frame. The slow two hold their low frames two more. She is crouched until she
// rises.
constexpr std::array<ActionRow, 10> LandingStrikeRows(const Attack& a, int32_t turnAt) {
    // Worked for turnAt 16: rise is 20 and last is 27, giving bands 0, 1-3, 4-7, 8-11, 12-15, 16,
    // 17-19, 20-23, 24-26 and 27. A turnAt of 18 shifts every band from the low band on by two, so
    // last becomes 29.
    const int32_t rise = turnAt + 4;  // standing posture from here
    const int32_t last = turnAt + 11;
    // Value-initialised so the array is fully formed for constexpr use; each of the ten entries is
    // then overwritten.
    std::array<ActionRow, 10> rows{};
    // The attack goes on at landing frame 0 along with a uqkSpark spawn, and band 3 turns it off
    // at 8. So every landing strike is live for frames 0-7, whatever turnAt is.
    rows[0] = ActionRow{.At = Frame(0),
                        .Cell = 31,
                        .On = a,
                        .Extras = {kOverhead, kLying},
                        .Motion = {{F::Posture, psCrouch}},
                        .Spawn = SpawnRequest{uqkSpark, 4000, 2000}};
    rows[1] = ActionRow{
        .At = Frames(1, 3), .Cell = 31, .Extras = {kOverhead, kLying}, .Motion = {{F::Posture, psCrouch}}};
    rows[2] = ActionRow{
        .At = Frames(4, 7), .Cell = 32, .Extras = {kOverhead, kLying}, .Motion = {{F::Posture, psCrouch}}};
    rows[3] = ActionRow{.At = Frames(8, 11), .Cell = 33, .Off = true, .Motion = {{F::Posture, psCrouch}}};
    // The only band whose length depends on turnAt: it runs from 12 to turnAt - 1, which is four
    // frames for turnAt 16 and six for 18. A turnAt below 13 would give it an end before its
    // start.
    rows[4] = ActionRow{.At = Frames(12, turnAt - 1), .Cell = 34, .Motion = {{F::Posture, psCrouch}}};
    // Asks for a turn with TurnRequest 2 at turnAt, and the last frame asks again with 1. The
    // crouched posture is written on every band up to rise - 1.
    rows[5] = ActionRow{.At = Frame(turnAt),
                        .Cell = 256,
                        .Extras = {{F::TurnRequest, 2}},
                        .Motion = {{F::Posture, psCrouch}}};
    rows[6] = ActionRow{.At = Frames(turnAt + 1, rise - 1), .Cell = 256, .Motion = {{F::Posture, psCrouch}}};
    // No posture write appears from rise on, so these bands leave the crouch behind; rise is
    // always four frames after the turn.
    rows[7] = ActionRow{.At = Frames(rise, rise + 3), .Cell = 257};
    rows[8] = ActionRow{.At = Frames(rise + 4, last - 1), .Cell = 258};
    // Cell 0 on the last frame, which the def's End follows one frame later.
    rows[9] = ActionRow{.At = Frame(last), .Cell = 0, .Extras = {{F::TurnRequest, 1}}};
    return rows;
}
// turnAt 16 puts last at 27, matching kUqaLandingStrike's GoesTo(28, ...).
constexpr auto kLandingStrikeRows = LandingStrikeRows(
    Attack{acMid, {hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrHeavy, hrKnockdown}, 8000, 50}, 16);
// turnAt 18 puts last at 29 for both of these, matching the GoesTo(30, ...) of the heavy and dive
// landing strikes.
constexpr auto kHeavyLandingStrikeRows = LandingStrikeRows(Same(acMid, hrKnockdown, 9000, 50), 18);
constexpr auto kDiveLandingStrikeRows = LandingStrikeRows(Same(acMid, hrKnockdown, 7000, 85), 18);

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kUqaJab{.Name = "standing light punch",
                        .Action = uqaStandLP,
                        .Posture = psStand,
                        .AttackLevel = 0,
                        .Every = {{F::ComboCost, 3}},
                        .Start = {{F::TurnRequest, 1}},
                        .Rows = kJabRows,
                        .End = GoesTo(16, actStand)};
// Its Base is GH(k47), alongside rows that set their own cancels. Its Start asks for a turn, as
// the jab, the crouching light punch and the crouching light kick also do.
const ActionDef kUqaStandLK{.Name = "standing light kick",
                            .Action = uqaStandLK,
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::ComboCost, 2}},
                            .Start = {{F::TurnRequest, 1}},
                            .Base = GH(k47),
                            .Rows = kStandLKRows,
                            .End = GoesTo(16, actStand)};
// Its rows step 800 forward at frame 10 and 800 back at frame 23, so the two StepX writes cancel
// out and must be changed together. HitArmor is set on 0-3 and cleared only at 10.
const ActionDef kUqaStandHK{.Name = "standing heavy kick",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::GuardDamagePercent, 155}},
                            .Base = G(k57) | H(k47),
                            .Rows = kStandHKRows,
                            .End = GoesTo(26, actStand)};
// The six reactions of its strike differ from hrHeavy only in slots 3 and 5, which are
// hrKnockdown.
const ActionDef kUqaStandHP{.Name = "standing heavy punch",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Base = GH(k37),
                            .Rows = kStandHPRows,
                            .End = GoesTo(26, actStand)};
// No Base and no row Cancel appear for this move. Its guard figures fall across the strike:
// GuardDamagePercent is 420 on 22, 350 on 23-24 and 280 on 25-27, with GuardedDamageBonus 3000 on
// frame 22 only.
const ActionDef kUqaForwardHP{.Name = "forward heavy punch",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Rows = kForwardHPRows,
                              .End = GoesTo(34, actStand)};
const ActionDef kUqaCrouchLP{.Name = "crouching light punch",
                             .Action = uqaCrouchLP,
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 3}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = GH(k37),
                             .Rows = kCrouchLPRows,
                             .End = GoesTo(14, actCrouch)};
// kLow and PushStrength 2 are set through Every rather than on each band.
const ActionDef kUqaCrouchLPFwd{.Name = "crouching forward light punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {kLow, {F::PushStrength, 2}},
                                .Rows = kCrouchLPFwdRows,
                                .End = GoesTo(18, actCrouch)};
const ActionDef kUqaCrouchLK{.Name = "crouching light kick",
                             .Action = uqaCrouchLK,
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 1}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = GH(k37),
                             .Rows = kCrouchLKRows,
                             .End = GoesTo(25, actCrouch)};
// The def's Base is GH(k47), while its own rows give GH(k37) in the bands between and after the
// hits.
const ActionDef kUqaCrouchHP{.Name = "crouching heavy punch",
                             .Action = uqaCrouchHP,
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Base = GH(k47),
                             .Rows = kCrouchHPRows,
                             .End = GoesTo(35, actCrouch)};
// Its strike, on at 8, carries the only hrTrip reaction in this file, and StepX 200 and ImpulseX
// 200 move her on that same frame.
const ActionDef kUqaSweep{.Name = "sweep",
                          .Action = uqaSweep,
                          .Posture = psCrouch,
                          .AttackLevel = 0,
                          .Rows = kSweepRows,
                          .End = GoesTo(27, actCrouch)};

// The air normals share LandingAction actLand and LandingAfterHop actLandLong, and their GoesTo
// sends them to actAirForward.
const ActionDef kUqaAirLP{.Name = "air light punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Rows = kAirLPRows,
                          .End = GoesTo(11, actAirForward)};
// Its Fixed hook PushBySpeed sets PushStrength from VelocityX, which a row's constant Extras
// cannot express.
const ActionDef kUqaAirHP{.Name = "air heavy punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Fixed = KIT_HOOK(PushBySpeed),
                          .Rows = kAirHPRows,
                          .End = GoesTo(25, actAirForward)};
const ActionDef kUqaAirLK{.Name = "air light kick",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Rows = kAirLKRows,
                          .End = GoesTo(32, actAirForward)};
const ActionDef kUqaAirHK{.Name = "air heavy kick",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Rows = kAirHKRows,
                          .End = GoesTo(26, actAirForward)};
// NoClash comes from Every here, whereas the crouching heavy punch sets it only on its first hit's
// bands.
const ActionDef kUqaAirHKNeutral{.Name = "neutral-jump heavy kick",
                                 .Posture = psAir,
                                 .AttackLevel = 0,
                                 .LandingAction = actLand,
                                 .LandingAfterHop = actLandLong,
                                 .Every = {{F::NoClash, 1}},
                                 .Rows = kAirHKNeutralRows,
                                 .End = GoesTo(27, actAirForward)};
// Unlike the other air moves, its End is LandingFallback(10000, actAirNeutral) rather than GoesTo,
// which matches the rows' open-ended last band. DiveSteer runs as its Fixed hook.
const ActionDef kUqaAirDive{.Name = "air dive",
                            .Posture = psAir,
                            .AttackLevel = 0,
                            .LandingAction = actLand,
                            .LandingAfterHop = actLandLong,
                            .Every = {{F::NoClash, 1}},
                            .Fixed = KIT_HOOK(DiveSteer),
                            .Base = GH(k57),
                            .Rows = kAirDiveRows,
                            .End = LandingFallback(10000, actAirNeutral)};
// GuardDamagePercent 160 comes through Every, while the PushStrength and clash fields come from
// the rows.
const ActionDef kUqaForwardHK{.Name = "forward heavy kick",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::GuardDamagePercent, 160}},
                              .Base = GH(k57),
                              .Rows = kForwardHKRows,
                              .End = GoesTo(29, actStand)};

// The three landing strikes are the only AttackLevel 1 defs in this file, and each one pairs a
// GuardDamagePercent with a GuardedDamageBonus through Every.
const ActionDef kUqaLandingStrike{.Name = "landing strike",
                                  .Posture = psStand,
                                  .AttackLevel = 1,
                                  .Every = {{F::GuardDamagePercent, 200}, {F::GuardedDamageBonus, 1000}},
                                  .Base = GH(k57),
                                  .Rows = kLandingStrikeRows,
                                  .End = GoesTo(28, actStand)};
// Adds ComboCost -10, the only negative ComboCost in this file.
const ActionDef kUqaHeavyLandingStrike{
    .Name = "heavy landing strike",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::GuardDamagePercent, 245}, {F::GuardedDamageBonus, 1500}, {F::ComboCost, -10}},
    .Base = GH(k57),
    .Rows = kHeavyLandingStrikeRows,
    .End = GoesTo(30, actStand)};
// Adds Afterimages 1 through Every. Its rows have the same shape as the heavy one's, with a
// different attack.
const ActionDef kUqaDiveLandingStrike{
    .Name = "dive landing strike",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::GuardDamagePercent, 150}, {F::GuardedDamageBonus, 1000}, {F::Afterimages, 1}},
    .Base = GH(k57),
    .Rows = kDiveLandingStrikeRows,
    .End = GoesTo(30, actStand)};
