// Lintra's standing and crouching normals. Each is a table of frame bands: the attack goes on on a band's
// first frame, a contact choice looks at AttackOff after that write, and a row's chains run in order with
// the last one that holds deciding (a next beats a restart of the same call).
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/lintra/attacks.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace lintra_attacks;

namespace {

// ---- 1280: standing light punch ---------------------------------------------------------------------

constexpr Attack kJab{acHigh, {10, 10, 10, 10, 10, 10}, 4000, 60};
// Order decides: with down held, a light punch within two frames meets both LP chains and the
// later crouching one wins, and the same holds for LK. HP, listed last, beats any other press it
// shares a frame with.
constexpr Chain kJabChains[] = {
    Press(inpLP, 2).Restart(),       Press(inpLP, 4).With(needDown).Next(lnCrouchLP),
    Press(inpLK, 2).Next(lnStandLK), Press(inpLK, 2).With(needDown).Next(lnCrouchLK),
    Press(inpHP, 4).Next(lnStandHP),
};
// The attack is live on frames 4-5 and goes off at 6. Frames 8-15 take the chains, and End's 16 is
// the frame after that last band.
constexpr ActionRow kStandLPRows[] = {
    {.At = Frames(0, 1), .Cell = 9, .Off = true, .Cancel = kSetB},
    {.At = Frames(2, 3), .Cell = 10, .Off = true, .Cancel = kSetB},
    {.At = Frame(4), .Cell = 11, .On = kJab, .Sound = fsSwing1, .Cancel = kSetD},
    {.At = Frame(5), .Cell = 11, .Cancel = Contact(kSetD, kSetE)},
    {.At = Frames(6, 7), .Cell = 12, .Off = true},
    {.At = Frames(8, 11), .Cell = 13, .Chains = kJabChains},
    {.At = Frames(12, 15), .Cell = 14, .Chains = kJabChains},
};

// ---- 1281: standing light kick ----------------------------------------------------------------------

constexpr Chain kStandLKToHK[] = {Press(inpHK, 2).Next(lnStandHK)};
// On frames 9-12 a light kick without down starts the kick again by number, and a heavy kick,
// checked last, wins over it.
constexpr Chain kStandLKEarly[] = {
    Press(inpLK, 2).With(needNoDown).Next(lnStandLK),
    Press(inpHK, 2).Next(lnStandHK),
};
// Frames 13-19 open wider: LK within four frames repeats, LP goes to the jab, LK with down beats
// the plain LK listed before it, and HK, last, beats them all.
constexpr Chain kStandLKLate[] = {
    Press(inpLK, 4).Next(lnStandLK),
    Press(inpLP, 2).Next(lnStandLP),
    Press(inpLK, 2).With(needDown).Next(lnCrouchLK),
    Press(inpHK, 4).Next(lnStandHK),
};
// The kick is live on frames 5-8, and its cancels follow contact from 6. Frame 8 alone adds the
// heavy-kick chain before the recovery bands take over.
constexpr ActionRow kStandLKRows[] = {
    {.At = Frames(0, 3), .Cell = 22, .Off = true, .Cancel = kSetB},
    {.At = Frame(4), .Cell = 23},
    {.At = Frame(5), .Cell = 24, .On = Attack{acMid, {10, 10, 10, 10, 10, 10}, 5000, 22}, .Sound = fsSwing1},
    {.At = Frames(6, 7), .Cell = 24, .Cancel = Contact(kSetF, kSetE)},
    {.At = Frame(8), .Cell = 24, .Cancel = Contact(kSetF, kSetE), .Chains = kStandLKToHK},
    {.At = Frames(9, 12), .Cell = 25, .Off = true, .Chains = kStandLKEarly},
    {.At = Frames(13, 19), .Cell = 26, .Off = true, .Chains = kStandLKLate},
};

// ---- 1282: standing heavy kick, three kicks ---------------------------------------------------------

constexpr uint8_t kKickCodes[] = {30, 30, 41, 30, 30, 41};
// The attack goes on at 6 (mid, off at 8), at 10 (high, off at 22) and at 29 (mid, off at 33,
// crouching guard ruled out on 29-32). At 100 units a pixel, StepX 1600 moves her 16 pixels
// forward after the first, and -800 brings her 8 back at 41.
constexpr ActionRow kStandHKRows[] = {
    {.At = Frames(0, 3), .Cell = 28, .Off = true, .Cancel = kSetC},
    {.At = Frames(4, 5), .Cell = 29, .Cancel = kSetC},
    {.At = Frame(6),
     .Cell = 30,
     .On = Attack{acMid,
                  {kKickCodes[0], kKickCodes[1], kKickCodes[2], kKickCodes[3], kKickCodes[4], kKickCodes[5]},
                  9000,
                  40},
     .Sound = fsSwing3},
    {.At = Frame(7), .Cell = 30},
    {.At = Frame(8), .Cell = 31, .Off = true, .Motion = {{F::StepX, 1600}}},
    {.At = Frame(9), .Cell = 31},
    {.At = Frame(10),
     .Cell = 32,
     .On = Attack{acHigh,
                  {kKickCodes[0], kKickCodes[1], kKickCodes[2], kKickCodes[3], kKickCodes[4], kKickCodes[5]},
                  9000,
                  45},
     .Sound = fsSwing3},
    {.At = Frames(11, 13), .Cell = 32},
    {.At = Frames(14, 17), .Cell = 33},
    {.At = Frames(18, 21), .Cell = 34},
    {.At = Frames(22, 24), .Cell = 35, .Off = true},
    {.At = Frames(25, 27), .Cell = 36},
    {.At = Frame(28), .Cell = 37},
    {.At = Frame(29),
     .Cell = 38,
     .On = Attack{acMid, {30, 31, 42, 50, 31, 80}, 9000, 45},
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3},
    {.At = Frames(30, 32), .Cell = 38, .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = Frames(33, 36), .Cell = 39, .Off = true},
    {.At = Frames(37, 40), .Cell = 41},
    {.At = Frame(41), .Cell = 42, .Motion = {{F::StepX, -800}}},
    {.At = Frames(42, 43), .Cell = 42},
    {.At = Frames(44, 45), .Cell = 43},
};

// ---- 1283: standing heavy punch, a lunging overhead -------------------------------------------------

constexpr ActionRow kStandHPRows[] = {
    {.At = Frames(0, 2), .Cell = 44, .Off = true, .Cancel = kSetC},
    {.At = Frames(3, 5), .Cell = 45, .Cancel = kSetC},
    {.At = Frames(6, 8), .Cell = 46, .Cancel = kSetC},
    {.At = Frames(9, 11), .Cell = 47, .Cancel = kSetC},
    {.At = Frames(12, 14), .Cell = 48, .Cancel = kSetC},
    {.At = Frame(15), .Cell = 48, .Motion = {{F::StepX, 800}}},
    // A 64-pixel lunge in one frame.
    {.At = Frame(16),
     .Cell = 50,
     .On = Attack{acHigh, {30, 30, 41, 31, 31, 80}, 13800, 90},
     .Motion = {{F::StepX, 6400}},
     .Sound = fsSwing3},
    {.At = Frames(17, 18), .Cell = 51, .Cancel = C(Groups(3, 7))},
    {.At = Frames(19, 22), .Cell = 52},
    {.At = Frames(23, 26), .Cell = 53},
    {.At = Frames(27, 30), .Cell = 54},
    {.At = Frames(31, 34), .Cell = 55, .Off = true},
    {.At = Frames(35, 38), .Cell = 56},
};

// ---- 1284: forward light punch, live until contact or frame 22 --------------------------------------

constexpr Attack kForwardLP{acMid, {20, 20, 20, 20, 20, 20}, 6000, 80};
// Class and codes on every frame, the attack left as it is.
void ForwardLPCodes(int32_t slot) { WriteAttackBytes(slot, kForwardLP); }
// It is the same contact choice the jab makes on frame 5, kept here for frames 7-21.
constexpr CancelChoice kForwardLPLive = Contact(kSetD, kSetE);
// No band between 6 and 22 sets Off, so the attack written at 6, with an 8-pixel step, stays on
// through 21 while the hook rewrites its bytes each frame.
constexpr ActionRow kForwardLPRows[] = {
    {.At = Frames(0, 4), .Cell = 15, .Off = true, .Cancel = kSetC},
    {.At = Frame(5), .Cell = 16},
    {.At = Frame(6),
     .Cell = 17,
     .On = kForwardLP,
     .Motion = {{F::StepX, 800}},
     .Sound = fsSwing1,
     .Cancel = kSetD},
    {.At = Frames(7, 9), .Cell = 17, .Cancel = kForwardLPLive},
    {.At = Frames(10, 13), .Cell = 18, .Cancel = kForwardLPLive},
    {.At = Frames(14, 17), .Cell = 19, .Cancel = kForwardLPLive},
    {.At = Frames(18, 21), .Cell = 20, .Cancel = kForwardLPLive},
    {.At = Frames(22, 25), .Cell = 21, .Off = true},
};

// ---- 1287: standing overhead ------------------------------------------------------------------------

// Its guard damage falls off over the live frames; only the first adds to a guarded hit's damage.
constexpr ActionRow kOverheadRows[] = {
    {.At = Frames(0, 4), .Cell = 103, .Off = true},
    {.At = Frames(5, 9), .Cell = 104},
    {.At = Frames(10, 21), .Cell = 105},
    {.At = Frame(22),
     .Cell = 106,
     .On = Attack{acMid, {30, 30, 30, 40, 40, 40}, 11000, 80},
     .Extras = {{F::GuardDamagePercent, 420},
                {F::GuardedDamageBonus, 3000},
                {F::UnguardableCrouch, 1},
                {F::HitsLying, 1}},
     .Motion = {{F::ImpulseX, 480}, {F::StepX, 300}},
     .Sound = fsSwing3},
    {.At = Frames(23, 24),
     .Cell = 106,
     .Extras = {{F::UnguardableCrouch, 1}, {F::GuardDamagePercent, 350}, {F::HitsLying, 1}}},
    {.At = Frames(25, 27),
     .Cell = 107,
     .Extras = {{F::UnguardableCrouch, 1}, {F::GuardDamagePercent, 280}, {F::HitsLying, 1}}},
    {.At = Frames(28, 30), .Cell = 108, .Off = true},
    {.At = Frames(31, 33), .Cell = 11},
};

// ---- 1290-1294: crouching normals -------------------------------------------------------------------

constexpr Attack kCrouchLP{acLow, {20, 20, 20, 20, 20, 20}, 24000, 27};
// It is written every frame like ForwardLPCodes, so class and codes stay set across the live
// frames 7-10.
void CrouchLPCodes(int32_t slot) { WriteAttackBytes(slot, kCrouchLP); }
// The GH branch repeats the def's base, and the NGH branch opens the wider groups 4-7.
constexpr CancelChoice kCrouchLPLive = Contact(GH(Groups(5, 7)), NGH(Groups(4, 7)));
// The attack goes on at 7 and off at 11. Cancels follow contact only on frames 8-10, and End's 23
// follows the 19-22 band.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 5), .Cell = 119, .Off = true, .Cancel = kSetB},
    {.At = Frame(6), .Cell = 120},
    {.At = Frame(7), .Cell = 121, .On = kCrouchLP, .Sound = fsSwing1},
    {.At = Frame(8), .Cell = 121, .Cancel = kCrouchLPLive},
    {.At = Frames(9, 10), .Cell = 122, .Cancel = kCrouchLPLive},
    {.At = Frames(11, 14), .Cell = 123, .Off = true},
    {.At = Frames(15, 18), .Cell = 124},
    {.At = Frames(19, 22), .Cell = 125},
};

// Only the last band, 14-17, offers it: a heavy kick with down within four frames leads to 1294.
constexpr Chain kCrouchUnusedChains[] = {Press(inpHK, 4).With(needDown).Next(lnCrouchHK)};
// The attack goes on at frame 6 and stays on until the Off at 14, the same frame the chain opens.
constexpr ActionRow kCrouchUnusedRows[] = {
    {.At = Frames(0, 5), .Cell = 89, .Off = true, .Cancel = kSetC},
    {.At = Frame(6),
     .Cell = 90,
     .On = Attack{acLow, {20, 20, 20, 20, 20, 20}, 5400, 50},
     .Sound = fsSwing2,
     .Cancel = kSetD},
    {.At = Frames(7, 9), .Cell = 90},
    {.At = Frames(10, 13), .Cell = 91},
    {.At = Frames(14, 17), .Cell = 92, .Off = true, .Chains = kCrouchUnusedChains},
};

// Both crouching kicks write these, the light one on frames 4-7 and the heavy one on 7-8.
constexpr FieldSet kLowReach[] = {{F::UnguardableStand, 1}, {F::HitsLying, 1}};
// A light kick with down within two frames restarts the kick; frames 10-15 offer it.
constexpr Chain kCrouchLKChains[] = {Press(inpLK, 2).With(needDown).Restart()};
// The attack is on from 4 to 9, but the shared extras only through 7, so frames 8-9 are live
// without them. From 10, kSetC and the restart chain apply.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 2), .Cell = 126, .Off = true, .Cancel = kSetB},
    {.At = Frame(3), .Cell = 127},
    {.At = Frame(4),
     .Cell = 128,
     .On = Attack{acLow, {10, 10, 10, 10, 10, 10}, 5500, 22},
     .Extras = {kLowReach[0], kLowReach[1]},
     .Sound = fsSwing1},
    {.At = Frames(5, 7), .Cell = 128, .Extras = {kLowReach[0], kLowReach[1]}},
    {.At = Frames(8, 9), .Cell = 129},
    {.At = Frames(10, 11), .Cell = 130, .Off = true, .Cancel = kSetC, .Chains = kCrouchLKChains},
    {.At = Frames(12, 15), .Cell = 131, .Cancel = kSetC, .Chains = kCrouchLKChains},
};

// Throws kind 12 and never strikes by itself: the hit is the object's.
constexpr Cancels kAfterThrow = N(Groups(4, 7)) | GH(Groups(3, 7));
// Kind 12 spawns on frame 7, and the only attack write is the Off on frame 0. Frames 9-19 use
// kAfterThrow, which opens groups 4-7 under N and 3-7 under GH.
constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 1), .Cell = 231, .Off = true, .Cancel = kSetC},
    {.At = Frames(2, 4), .Cell = 232, .Cancel = kSetC},
    {.At = Frame(5), .Cell = 233},
    {.At = Frame(6), .Cell = 234},
    {.At = Frame(7), .Cell = 235, .Spawn = SpawnRequest{12, 3200, 800}, .Sound = fsSwing3},
    {.At = Frame(8), .Cell = 236},
    {.At = Frame(9), .Cell = 237, .Extras = {{F::UnguardableAir, 1}}, .Cancel = kAfterThrow},
    {.At = Frames(10, 15), .Cell = 238, .Extras = {{F::UnguardableAir, 1}}, .Cancel = kAfterThrow},
    {.At = Frames(16, 19), .Cell = 239, .Extras = {{F::UnguardableAir, 1}}, .Cancel = kAfterThrow},
    {.At = Frames(20, 23), .Cell = 240},
    {.At = Frames(24, 27), .Cell = 241},
};

// The swing sound plays at 6, a frame before the trip goes live at 7 with a small forward impulse.
// It goes off at 9, and the recovery runs through 32.
constexpr ActionRow kCrouchHKRows[] = {
    {.At = Frames(0, 2), .Cell = 220, .Off = true, .Cancel = kSetC},
    {.At = Frames(3, 4), .Cell = 221, .Cancel = kSetC},
    {.At = Frame(5), .Cell = 222},
    {.At = Frame(6), .Cell = 223, .Sound = fsSwing3},
    {.At = Frame(7),
     .Cell = 224,
     .On = Attack{acLow, {hrTrip, hrTrip, hrTrip, hrTrip, hrTrip, hrTrip}, 10000, 30},
     .Extras = {kLowReach[0], kLowReach[1]},
     .Motion = {{F::ImpulseX, 100}}},
    {.At = Frame(8), .Cell = 224, .Extras = {kLowReach[0], kLowReach[1]}},
    {.At = Frames(9, 10), .Cell = 224, .Off = true},
    {.At = Frames(11, 14), .Cell = 225},
    {.At = Frames(15, 19), .Cell = 226},
    {.At = Frames(20, 23), .Cell = 227},
    {.At = Frames(24, 26), .Cell = 228},
    {.At = Frames(27, 29), .Cell = 229},
    {.At = Frames(30, 32), .Cell = 230},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// Also every own number without a move of its own: it asserts its number, so such a number becomes 1280.
const ActionDef kLintraStandLP{.Name = "standing light punch",
                               .Action = lnStandLP,
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 3}},
                               .Start = {{F::TurnRequest, 1}},
                               .Rows = kStandLPRows,
                               .End = GoesTo(16, actStand)};

// It sets its own number, a combo cost of 2 and kSetF as base; End's 20 follows the 13-19 band.
const ActionDef kLintraStandLK{.Name = "standing light kick",
                               .Action = lnStandLK,
                               .Posture = psStand,
                               .AttackLevel = 0,
                               .Every = {{F::ComboCost, 2}},
                               .Start = {{F::TurnRequest, 1}},
                               .Base = kSetF,
                               .Rows = kStandLKRows,
                               .End = GoesTo(20, actStand)};

// Neither its number nor a combo cost: it keeps those of the move it came from.
const ActionDef kLintraStandHK{
    .Name = "standing heavy kick",
    .Posture = psStand,
    .AttackLevel = 0,
    .Every = {{F::GuardDamagePercent, 110}, {F::UnguardableAir, 1}, {F::HitsKnockedDown, 1}},
    .Base = G(Groups(5, 7)) | H(Groups(4, 7)),
    .Rows = kStandHKRows,
    .End = GoesTo(46, actStand)};

// Like the heavy kick, it sets no .Action and no ComboCost. UnguardableCrouch on every frame
// covers the live frame 16, and End's 39 follows the 35-38 band.
const ActionDef kLintraStandHP{
    .Name = "standing heavy punch",
    .Posture = psStand,
    .AttackLevel = 0,
    .Every = {{F::UnguardableCrouch, 1}, {F::HitsKnockedDown, 1}, {F::HitsLying, 1}},
    .Base = kSetD,
    .Rows = kStandHPRows,
    .End = GoesTo(39, actStand)};

// The combo cost of -1 is the only negative one in these defs; the fixed hook rewrites the attack
// bytes each frame.
const ActionDef kLintraForwardLPDef{.Name = "forward light punch",
                                    .Posture = psStand,
                                    .AttackLevel = 0,
                                    .Every = {{F::ComboCost, -1}},
                                    .Start = {{F::TurnRequest, 1}},
                                    .Fixed = KIT_HOOK(ForwardLPCodes),
                                    .Rows = kForwardLPRows,
                                    .End = GoesTo(26, actStand)};

// It has no .Action, no start turn request and no per-frame fields, so all it writes comes from
// its rows.
const ActionDef kLintraOverheadDef{.Name = "standing overhead",
                                   .Posture = psStand,
                                   .AttackLevel = 0,
                                   .Rows = kOverheadRows,
                                   .End = GoesTo(34, actStand)};

// Combo cost 5 is the highest in this file, and the move returns to crouch, not stand, at 23.
const ActionDef kLintraCrouchLP{.Name = "crouching light punch",
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::ComboCost, 5}},
                                .Start = {{F::TurnRequest, 1}},
                                .Fixed = KIT_HOOK(CrouchLPCodes),
                                .Base = GH(Groups(5, 7)),
                                .Rows = kCrouchLPRows,
                                .End = GoesTo(23, actCrouch)};

// UnguardableStand and PushStrength are written on every frame, not only while the attack is on
// (6-13).
const ActionDef kLintraCrouchUnusedDef{.Name = "crouching low strike",
                                       .Posture = psCrouch,
                                       .AttackLevel = 0,
                                       .Every = {{F::UnguardableStand, 1}, {F::PushStrength, 2}},
                                       .Rows = kCrouchUnusedRows,
                                       .End = GoesTo(18, actCrouch)};

// Combo cost 1 with kSetD as base; End's 16 follows the last chain band, 12-15.
const ActionDef kLintraCrouchLK{.Name = "crouching light kick",
                                .Action = lnCrouchLK,
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Every = {{F::ComboCost, 1}},
                                .Start = {{F::TurnRequest, 1}},
                                .Base = kSetD,
                                .Rows = kCrouchLKRows,
                                .End = GoesTo(16, actCrouch)};

// It sets its number but, unlike the crouching light moves, asks for no turn at the start.
const ActionDef kLintraCrouchHP{.Name = "crouching heavy punch",
                                .Action = lnCrouchHP,
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Base = kSetF,
                                .Rows = kCrouchHPRows,
                                .End = GoesTo(28, actCrouch)};

// It has no combo cost and no start turn request; End's 33 follows the 30-32 band.
const ActionDef kLintraCrouchHK{.Name = "crouching heavy kick",
                                .Action = lnCrouchHK,
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Base = kSetF,
                                .Rows = kCrouchHKRows,
                                .End = GoesTo(33, actCrouch)};
