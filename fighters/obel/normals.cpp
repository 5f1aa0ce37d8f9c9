// Obel's standing normals: the two jabs that alternate, the forward punch, the far and near light kicks
// (the near one repeats itself while the presses keep coming), the near and far heavy punches, the far
// heavy kick with its held follow-up and the two-hit near heavy kick. Each is a table of frame bands; a
// row's chains run in order and the last one that holds decides.
#include <array>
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

// The test is strict: at exactly kNearKickReach the far kick is chosen.
bool obel_attacks::NearKick(int32_t slot) { return AbsDx(slot) < kNearKickReach; }
// The exact complement of NearKick, so any light kick press that passes its other needs matches
// exactly one of LKNear and LKFar.
bool obel_attacks::FarKick(int32_t slot) { return !NearKick(slot); }

namespace {

// ---- 1280 and 1286: the jabs --------------------------------------------------------------------------

constexpr Attack kJabHit = Same(acHigh, hrLight, 4950, 28);

// A light kick press: the near kick within its reach, else the far one.
constexpr Chain LKNear(uint32_t needs) {
    // The needs passed in are added to the press with With; a zero adds none, so the kick is taken
    // whether or not down is held.
    return Press(inpLK, 2).With(needs).If(KIT_TEST(NearKick)).Next(oblNearLK);
}
constexpr Chain LKFar(uint32_t needs) {
    // Mirrors LKNear, so the two together route one press by distance alone.
    return Press(inpLK, 2).With(needs).If(KIT_TEST(FarKick)).Next(oblFarLK);
}

// In the hit's live frames 5-7, only an LP press with down held chains, and it goes to the second
// jab.
constexpr Chain kJabLive[] = {Press(inpLP, 2).With(needDown).Next(oblJab2)};
// The last chain that holds decides, so LP with down held matches both LP chains and ends in the
// crouching LP; LP alone gives the second jab.
constexpr Chain kJabRecovery[] = {
    Press(inpLP, 2).Next(oblJab2),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    LKNear(0),
    LKFar(0),
};
// Adds the near heavy punch for the jab's last two frames, 14-15, with no distance test.
constexpr Chain kJabLate[] = {
    Press(inpLP, 2).Next(oblJab2),   Press(inpLP, 2).With(needDown).Next(oblCrouchLP), LKNear(0), LKFar(0),
    Press(inpHP, 2).Next(oblNearHP),
};

// The second jab's lists point back to the first jab, so repeated LP presses alternate the two.
constexpr Chain kJab2Live[] = {Press(inpLP, 2).With(needDown).Next(oblJab)};
// LKNear and LKFar carry no needs, so LK with down held matches one of them first; the crouching
// LK, listed later, then wins.
constexpr Chain kJab2Recovery[] = {
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    LKNear(0),
    LKFar(0),
    Press(inpLK, 2).With(needDown).Next(oblCrouchLK),
};
// Same as the recovery list plus HP into the near heavy punch, for frames 14-15.
constexpr Chain kJab2Late[] = {
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needDown).Next(oblCrouchLP),
    LKNear(0),
    LKFar(0),
    Press(inpLK, 2).With(needDown).Next(oblCrouchLK),
    Press(inpHP, 2).Next(oblNearHP),
};

// The two jabs share their frames; cells and chains differ.
struct JabShape {
    // Cell for frames 0-3 and 12-15.
    int32_t Ready;
    // Cell for frame 4, where the hit goes on, and frames 5-7.
    int32_t Out;
    // Cell for frames 8-11, with the attack off.
    int32_t Back;
    // Chains for frames 5-7, while the hit is live.
    std::span<const Chain> Live;
    // Chains for frames 8-13.
    std::span<const Chain> Recovery;
    // Chains for the last frames, 14-15.
    std::span<const Chain> Late;
};
// The hit is switched on once, at frame 4, and restated each frame through 7; the rows stop at 15,
// one frame before the def's end at 16.
constexpr std::array<ActionRow, 6> JabRows(JabShape j) {
    return {{
        ActionRow{.At = Frames(0, 3), .Cell = j.Ready, .Off = true, .Cancel = kFrom2},
        ActionRow{.At = Frame(4), .Cell = j.Out, .On = kJabHit, .Sound = fsSwing1, .Cancel = kGH4},
        ActionRow{.At = Frames(5, 7),
                  .Cell = j.Out,
                  .Cancel = kLive4,
                  .Chains = j.Live,
                  .Call = KIT_HOOK(Restate<kJabHit>)},
        ActionRow{.At = Frames(8, 11), .Cell = j.Back, .Off = true, .Chains = j.Recovery},
        ActionRow{.At = Frames(12, 13), .Cell = j.Ready, .Chains = j.Recovery},
        ActionRow{.At = Frames(14, 15), .Cell = j.Ready, .Chains = j.Late},
    }};
}
// Cells 16-18; its chains lead on to the second jab.
constexpr auto kJabRows = JabRows({16, 17, 18, kJabLive, kJabRecovery, kJabLate});
// Cells 19-21; its chains lead back to the first jab.
constexpr auto kJab2Rows = JabRows({19, 20, 21, kJab2Live, kJab2Recovery, kJab2Late});

// ---- 1285: forward punch -------------------------------------------------------------------------------

constexpr Attack kForwardLPHit = Same(acHigh, hrMedium, 6000, 32);
// While the punch is out in frames 6-9, HK cancels into the far heavy kick only after contact.
constexpr Chain kForwardLPLive[] = {Press(inpHK, 2).With(needAfterContact).Next(oblFarHK)};
// Frames 10-12: HK alone, now without the contact need.
constexpr Chain kForwardLPRecovery[] = {Press(inpHK, 2).Next(oblFarHK)};
// Frame 13 alone takes either heavy: HK for the far kick, HP for the far punch.
constexpr Chain kForwardLPTurn[] = {Press(inpHK, 2).Next(oblFarHK), Press(inpHP, 2).Next(oblFarHP)};
// Frames 14-16 take only HP.
constexpr Chain kForwardLPLate[] = {Press(inpHP, 2).Next(oblFarHP)};
// Throw protection is written through the startup frames 0-4; the hit goes on at 5 and is restated
// through 9.
constexpr ActionRow kForwardLPRows[] = {
    {.At = Frames(0, 4), .Cell = 22, .Off = true, .Extras = {{F::ThrowProtection, 1}}, .Cancel = kFrom2},
    {.At = Frame(5), .Cell = 23, .On = kForwardLPHit, .Sound = fsSwing1, .Cancel = kGH4},
    {.At = Frames(6, 9),
     .Cell = 23,
     .Cancel = kLive4,
     .Chains = kForwardLPLive,
     .Call = KIT_HOOK(Restate<kForwardLPHit>)},
    {.At = Frames(10, 12), .Cell = 24, .Off = true, .Chains = kForwardLPRecovery},
    {.At = Frame(13), .Cell = 24, .Off = true, .Chains = kForwardLPTurn},
    {.At = Frames(14, 16), .Cell = 25, .Chains = kForwardLPLate},
};

// ---- 1281: far light kick ------------------------------------------------------------------------------

constexpr Cancels kFarLKBase = G(Groups(4, 7)) | H(Groups(5, 7));
// needNoDown keeps an LK press with down held out of the standing kicks; the press goes near or
// far by distance.
constexpr Chain kFarLKKick[] = {LKNear(needNoDown), LKFar(needNoDown)};
// LP with forward held matches the jab chain and then the forward punch, which wins by coming
// later; LK with down held fails both standing kicks and takes the crouching LK.
constexpr Chain kFarLKLate[] = {
    LKNear(needNoDown),
    LKFar(needNoDown),
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needForward).Next(oblForwardLP),
    Press(inpLK, 2).With(needDown).Next(oblCrouchLK),
};
// The late list plus HK into the far heavy kick, for frames 15-16.
constexpr Chain kFarLKLast[] = {
    LKNear(needNoDown),
    LKFar(needNoDown),
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needForward).Next(oblForwardLP),
    Press(inpLK, 2).With(needDown).Next(oblCrouchLK),
    Press(inpHK, 2).Next(oblFarHK),
};
// The hit goes on at frame 6 and is unguardable standing through frame 9; frames 7-12 take another
// light kick, near or far by distance.
constexpr ActionRow kFarLKRows[] = {
    {.At = Frames(0, 5), .Cell = 41, .Off = true, .Cancel = kFrom2},
    {.At = Frame(6),
     .Cell = 42,
     .On = Attack{acMid, {hrLight, hrLight, hrLight, hrMedium, hrMedium, hrMedium}, 4850, 35},
     .Extras = {{F::UnguardableStand, 1}},
     .Sound = fsSwing1},
    {.At = Frames(7, 9),
     .Cell = 42,
     .Extras = {{F::UnguardableStand, 1}},
     .Cancel = Contact(kFarLKBase, NGH(Groups(5, 7))),
     .Chains = kFarLKKick},
    {.At = Frames(10, 12), .Cell = 43, .Off = true, .Chains = kFarLKKick},
    {.At = Frames(13, 14), .Cell = 44, .Chains = kFarLKLate},
    {.At = Frames(15, 16), .Cell = 44, .Chains = kFarLKLast},
};

// ---- 1304: near light kick -----------------------------------------------------------------------------

// The kick again from its frame 3: the counter set so that the advance after this call gives 3.
void KickAgain(int32_t slot) { FighterRecords[slot].ActionFrame = 2; }

// Instead of moving to a new action, the kick calls KickAgain. For example, a press at frame 6
// sets the counter to 2, the advance makes it 3, and the frame-4 row switches the hit on again one
// frame later.
constexpr Chain KickRepeat(uint32_t needs) {
    return Press(inpLK, 2).With(needs).If(KIT_TEST(NearKick)).AndThen(KIT_HOOK(KickAgain));
}
// Opens one more group than the far kick's base (3-7 against 4-7).
constexpr Cancels kNearLKBase = G(Groups(3, 7)) | H(Groups(5, 7));
// Live frames 5-7: the kick repeats while the opponent stays near; once he is out of reach, the
// press becomes the far kick.
constexpr Chain kNearLKLive[] = {KickRepeat(needNoDown), LKFar(needNoDown)};
// Frames 8-10: LK with down held fails the two standing kicks because of needNoDown and takes the
// crouching LK; HK gives the near heavy kick.
constexpr Chain kNearLKRecovery[] = {
    KickRepeat(needNoDown),
    LKFar(needNoDown),
    Press(inpLK, 2).With(needDown).Next(oblCrouchLK),
    Press(inpHK, 2).Next(oblNearHK),
};
// Without needNoDown, LK with down held matches KickRepeat or LKFar first, but the crouching LK
// chain comes later and wins.
constexpr Chain kNearLKLate[] = {
    KickRepeat(0),
    LKFar(0),
    Press(inpLP, 2).Next(oblJab),
    Press(inpLP, 2).With(needForward).Next(oblForwardLP),
    Press(inpLK, 2).With(needDown).Next(oblCrouchLK),
    Press(inpHK, 2).Next(oblNearHK),
};
// Shares cell 41 with the far kick's startup but hits two frames sooner, at frame 4; the def ends
// at 14, and a repeat resets the counter before that.
constexpr ActionRow kNearLKRows[] = {
    {.At = Frames(0, 3), .Cell = 41, .Off = true, .Cancel = kFrom2},
    {.At = Frame(4),
     .Cell = 83,
     .On = Attack{acMid, {hrLight, hrLight, hrLight, hrMedium, hrMedium, hrMedium}, 4850, 36},
     .Sound = fsSwing1},
    {.At = Frames(5, 7),
     .Cell = 83,
     .Cancel = Contact(kNearLKBase, NGH(Groups(4, 7))),
     .Chains = kNearLKLive},
    {.At = Frames(8, 10), .Cell = 84, .Off = true, .Chains = kNearLKRecovery},
    {.At = Frames(11, 13), .Cell = 85, .Chains = kNearLKLate},
};

// ---- 1283: near heavy punch ----------------------------------------------------------------------------

constexpr Attack kNearHPHit{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 9000, 46};
// Used by the near heavy punch from frame 14 to its end.
constexpr Chain kToFarHK[] = {Press(inpHK, 2).Next(oblFarHK)};
// Unguardable in the air only on the frame the hit goes on; the hit is restated through frame 13,
// and cancels are open only in frames 0-8.
constexpr ActionRow kNearHPRows[] = {
    {.At = Frames(0, 3), .Cell = 26, .Off = true, .Cancel = kFrom3},
    {.At = Frame(4), .Cell = 27, .On = kNearHPHit, .Extras = {{F::UnguardableAir, 1}}, .Sound = fsSwing3},
    {.At = Frames(5, 8), .Cell = 27, .Cancel = kLive3, .Call = KIT_HOOK(Restate<kNearHPHit>)},
    {.At = Frames(9, 13), .Cell = 28, .Call = KIT_HOOK(Restate<kNearHPHit>)},
    {.At = Frames(14, 19), .Cell = 29, .Off = true, .Chains = kToFarHK},
    {.At = Frames(20, 24), .Cell = 30, .Chains = kToFarHK},
};

// ---- 1284: far heavy punch -----------------------------------------------------------------------------

constexpr Attack kFarHPHit{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 9200, 48};
// No chains at all; the base is reopened in startup frames 0-7 and live frames 11-13. The hit goes
// on at frame 10, and the def ends at 30.
constexpr ActionRow kFarHPRows[] = {
    {.At = Frames(0, 1), .Cell = 64, .Off = true, .Cancel = kFrom3},
    {.At = Frames(2, 5), .Cell = 65, .Off = true, .Cancel = kFrom3},
    {.At = Frames(6, 7), .Cell = 66, .Off = true, .Cancel = kFrom3},
    {.At = Frames(8, 9), .Cell = 67, .Off = true},
    {.At = Frame(10), .Cell = 68, .On = kFarHPHit, .Sound = fsSwing3},
    {.At = Frames(11, 13), .Cell = 68, .Cancel = kLive4, .Call = KIT_HOOK(Restate<kFarHPHit>)},
    {.At = Frames(14, 17), .Cell = 69},
    {.At = Frames(18, 21), .Cell = 70, .Off = true},
    {.At = Frames(22, 25), .Cell = 71},
    {.At = Frames(26, 27), .Cell = 72},
    {.At = Frames(28, 29), .Cell = 73},
};

// ---- 1282: far heavy kick ------------------------------------------------------------------------------

constexpr Attack kFarHKHit{acMid, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 9200, 47};
// HK held longer than two frames.
bool HKHeldOn(int32_t slot) { return FighterRecords[slot].HoldHK > 2; }
// Always() needs no new press: HoldHK of 3 in frames 23-26 moves to the follow-up, while 2 does
// not.
constexpr Chain kFarHKHeld[] = {Always().If(KIT_TEST(HKHeldOn)).Next(oblFarHKHeld)};
// StepX 100 in frames 7-9 and an impulse of 560 with the hit at 10; the hold check runs in frames
// 23-26, and the def ends at 34.
constexpr ActionRow kFarHKRows[] = {
    {.At = Frames(0, 3), .Cell = 45, .Off = true, .Cancel = kFrom3},
    {.At = Frames(4, 6), .Cell = 46, .Off = true, .Cancel = kFrom3},
    {.At = Frames(7, 9), .Cell = 125, .Off = true, .Motion = {{F::StepX, 100}}, .Cancel = kFrom3},
    {.At = Frame(10), .Cell = 47, .On = kFarHKHit, .Motion = {{F::ImpulseX, 560}}, .Sound = fsSwing3},
    {.At = Frames(11, 13), .Cell = 47, .Call = KIT_HOOK(Restate<kFarHKHit>)},
    {.At = Frames(14, 16), .Cell = 48, .Off = true},
    {.At = Frames(17, 19), .Cell = 49, .Off = true},
    {.At = Frames(20, 22), .Cell = 50},
    {.At = Frames(23, 26), .Cell = 51, .Chains = kFarHKHeld},
    {.At = Frames(27, 33), .Cell = 52},
};

// ---- 1295 and 1356: near heavy kick and the far heavy kick's held follow-up, two hits -----------------

// Before each frame's rows both write the first hit's bytes with their own damage; the rows of frame 4
// and frame 24 switch the hits on over it.
constexpr Attack kNearHKFrame{
    acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 6000, 50};
// The follow-up's per-frame values: the same reactions as the near kick with damage 6000, and 38
// in the last field instead of 50.
constexpr Attack kHeldFrame{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown}, 6000, 38};
// The near heavy kick's Fixed hook, run on each of its frames.
void NearHKFrame(int32_t slot) { WriteAttack(slot, kNearHKFrame); }
// The held follow-up's Fixed hook.
void HeldFrame(int32_t slot) { WriteAttack(slot, kHeldFrame); }

// Differs from kNearHKFrame in its reactions: the third and fifth become knockdown and the sixth
// becomes hrLaunch; from frame 5 the Fixed hook writes the frame values back.
constexpr Attack kNearHKFirst{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrLaunch}, 6000, 50};
// The follow-up's first hit; it differs from kHeldFrame in the same three reactions.
constexpr Attack kHeldFirst{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, hrLaunch}, 6000, 38};
// Damage 14200; through frames 25-37 NearHKSecondOn writes it again over the Fixed hook's 6000.
constexpr Attack kNearHKSecond{
    acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrHeavy, hrSlam}, 14200, 50};
// Damage 7200 and 40 in the last field, against the near kick's 14200 and 50.
constexpr Attack kHeldSecond{acHigh, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrHeavy, hrSlam}, 7200, 40};
// Frames 25-37: the near kick keeps its second hit's damage, the follow-up falls back to the frame's.
void NearHKSecondOn(int32_t slot) { WriteAttack(slot, kNearHKSecond); }

// The near heavy kick and the held follow-up differ only in these values.
struct TwoHitShape {
    // Switched on at frame 4, with StepX 800.
    Attack First;
    // Switched on at frame 24.
    Attack Second;
    int32_t LateStep;    // frame 23
    int32_t SecondPush;  // frame 24's impulse
    int32_t BackStep;    // frame 41
    bool Lying;          // the second hit reaches a lying opponent
    Hook SecondLive;     // frames 25-37
};
// The StepX rows add 800 at frame 4, LateStep at 23, -800 at 38 and BackStep at 41. With 2400 and
// -2400 they sum to zero, so the StepX rows leave no net offset. An empty lying set adds nothing
// to the second hit's rows.
constexpr std::array<ActionRow, 21> TwoHitRows(const TwoHitShape& s) {
    const FieldSet lying = s.Lying ? FieldSet{F::HitsLying, 1} : FieldSet{};
    return {{
        ActionRow{
            .At = Frame(0), .Cell = 268, .Off = true, .Extras = {{F::TurnRequest, 1}}, .Cancel = kFrom3},
        ActionRow{.At = Frame(1), .Cell = 268, .Off = true, .Cancel = kFrom3},
        ActionRow{.At = Frames(2, 3), .Cell = 269, .Off = true, .Cancel = kFrom3},
        ActionRow{.At = Frame(4),
                  .Cell = 270,
                  .On = s.First,
                  .Extras = {{F::UnguardableAir, 1}},
                  .Motion = {{F::StepX, 800}},
                  .Sound = fsSwing3},
        ActionRow{.At = Frames(5, 7), .Cell = 270, .Extras = {{F::UnguardableAir, 1}}},
        ActionRow{.At = Frames(8, 11), .Cell = 271, .Extras = {{F::UnguardableAir, 1}}},
        ActionRow{.At = Frames(12, 15), .Cell = 272, .Extras = {{F::UnguardableAir, 1}}},
        ActionRow{.At = Frames(16, 21), .Cell = 273},
        ActionRow{.At = Frame(22), .Cell = 274},
        ActionRow{.At = Frame(23), .Cell = 275, .Motion = {{F::StepX, s.LateStep}}},
        ActionRow{.At = Frame(24),
                  .Cell = 276,
                  .On = s.Second,
                  .Extras = {{F::UnguardableCrouch, 1}, lying},
                  .Motion = {{F::ImpulseX, s.SecondPush}},
                  .Sound = fsSwing3},
        ActionRow{
            .At = Frame(25), .Cell = 276, .Extras = {{F::UnguardableCrouch, 1}, lying}, .Call = s.SecondLive},
        ActionRow{.At = Frames(26, 27),
                  .Cell = 277,
                  .Extras = {{F::UnguardableCrouch, 1}, lying},
                  .Call = s.SecondLive},
        ActionRow{.At = Frames(28, 29),
                  .Cell = 278,
                  .Extras = {{F::UnguardableCrouch, 1}, lying},
                  .Call = s.SecondLive},
        ActionRow{.At = Frames(30, 37),
                  .Cell = 279,
                  .Extras = {{F::UnguardableCrouch, 1}, lying},
                  .Call = s.SecondLive},
        ActionRow{.At = Frame(38), .Cell = 280, .Off = true, .Motion = {{F::StepX, -800}}},
        ActionRow{.At = Frames(39, 40), .Cell = 280},
        ActionRow{.At = Frame(41), .Cell = 43, .Motion = {{F::StepX, s.BackStep}}},
        ActionRow{.At = Frames(42, 43), .Cell = 43},
        ActionRow{.At = Frames(44, 46), .Cell = 44},
        ActionRow{.At = Frames(47, 49), .Cell = 45},
    }};
}
// Its second hit also reaches a lying opponent, and its step forward is the longer one, 2400.
constexpr auto kNearHKRows = TwoHitRows({.First = kNearHKFirst,
                                         .Second = kNearHKSecond,
                                         .LateStep = 2400,
                                         .SecondPush = 400,
                                         .BackStep = -2400,
                                         .Lying = true,
                                         .SecondLive = KIT_HOOK(NearHKSecondOn)});
// A shorter step (1600) and push (200), and no lying reach; frames 25-37 restate kHeldSecond.
constexpr auto kHeldRows = TwoHitRows({.First = kHeldFirst,
                                       .Second = kHeldSecond,
                                       .LateStep = 1600,
                                       .SecondPush = 200,
                                       .BackStep = -1600,
                                       .Lying = false,
                                       .SecondLive = KIT_HOOK(Restate<kHeldSecond>)});

}  // namespace

// ---- the defs ------------------------------------------------------------------------------------------

const ActionDef kObelJab{.Name = "jab",
                         .Posture = psStand,
                         .AttackLevel = 0,
                         .Every = {{F::ComboCost, 4}},
                         .Start = {{F::TurnRequest, 1}},
                         .Base = kClosed,
                         .Rows = kJabRows,
                         .End = GoesTo(16, actStand)};
// Costs -1 a frame where the first jab costs 4, and asks for no turn at its start.
const ActionDef kObelJab2{.Name = "second jab",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Every = {{F::ComboCost, -1}},
                          .Base = kClosed,
                          .Rows = kJab2Rows,
                          .End = GoesTo(16, actStand)};
// Neither a per-frame cost nor a turn at the start.
const ActionDef kObelForwardLP{.Name = "forward punch",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Base = kClosed,
                               .Rows = kForwardLPRows,
                               .End = GoesTo(17, actStand)};
// Its base is the row-level kFarLKBase; it costs 3 a frame and ends one frame after its last row.
const ActionDef kObelFarLK{.Name = "far light kick",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Every = {{F::ComboCost, 3}},
                           .Start = {{F::TurnRequest, 1}},
                           .Base = kFarLKBase,
                           .Rows = kFarLKRows,
                           .End = GoesTo(17, actStand)};
// Ends at 14, but each repeat sets the counter back to 2, so the kick lasts as long as the presses
// keep coming.
const ActionDef kObelNearLK{.Name = "near light kick",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::ComboCost, 2}},
                            .Start = {{F::TurnRequest, 1}},
                            .Base = kNearLKBase,
                            .Rows = kNearLKRows,
                            .End = GoesTo(14, actStand)};
// Opens only the kGH3 base; its rows reopen kFrom3 in startup and kLive3 while the hit is out.
const ActionDef kObelNearHP{.Name = "near heavy punch",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Base = kGH3,
                            .Rows = kNearHPRows,
                            .End = GoesTo(25, actStand)};
// GuardDamagePercent 300 is written on every frame of the punch.
const ActionDef kObelFarHP{.Name = "far heavy punch",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Every = {{F::GuardDamagePercent, 300}},
                           .Base = kGH4,
                           .Rows = kFarHPRows,
                           .End = GoesTo(30, actStand)};
// Both clash fields are set on every frame of the kick.
const ActionDef kObelFarHK{.Name = "far heavy kick",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Every = {{F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}},
                           .Base = kClosed,
                           .Rows = kFarHKRows,
                           .End = GoesTo(34, actStand)};
// Shared by both two-hit defs: groups 3-7 on one side and 4-7 on the other.
constexpr Cancels kTwoHitBase = G(Groups(3, 7)) | H(Groups(4, 7));
// The Fixed hook writes the frame values before the rows, so a row's attack overrides them only on
// the frames where it is written.
const ActionDef kObelNearHK{.Name = "near heavy kick",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Fixed = KIT_HOOK(NearHKFrame),
                            .Base = kTwoHitBase,
                            .Rows = kNearHKRows,
                            .End = GoesTo(50, actStand)};
// Ends at 50 like the near kick, one frame after the last row (47-49).
const ActionDef kObelFarHKHeld{.Name = "far heavy kick, held follow-up",
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Fixed = KIT_HOOK(HeldFrame),
                               .Base = kTwoHitBase,
                               .Rows = kHeldRows,
                               .End = GoesTo(50, actStand)};
