// Qev's standing and air normals. Each is a table of frame bands: the attack goes on on a band's first
// frame, a contact choice looks at AttackOff after that write, and a row's chains run in order with the
// last one that holds deciding (a next beats a restart of the same call).
#include "fighters/qev/normals.h"

#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/qev/qev.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace qev_normals;

namespace {

// ---- 1280: standing light punch -------------------------------------------------------------------

constexpr Chain kJabActive[] = {
    Press(inpLP, 2).With(needDown).Next(qevCrouchLP),
    Press(inpLK, 2).With(needNoDown).Next(qevStandLK),
};
// Frames 8 to 11, while the jab is off. The LP presses take 4 here against 2 in kJabLate; the
// down-forward press takes 8 in both. A down-forward LP meets both the needDown entry and the
// needDown | needForward entry below it, so the later one decides and it goes to qevForwardLP, not
// qevCrouchLP.
constexpr Chain kJabRecovery[] = {
    Press(inpLP, 4).With(needNoDown).Restart(),
    Press(inpLP, 4).With(needDown).Next(qevCrouchLP),
    Press(inpLP, 8).With(needDown | needForward).Next(qevForwardLP),
    Press(inpLK, 2).With(needNoDown).Next(qevStandLK),
    Press(inpLK, 2).With(needDown).Next(qevCrouchLK),
    Press(inpHP, 2).With(needNoDown).Next(qevCloseHP),
};
// Frames 12 to 16 reuse the recovery chains. Only two numbers change: the plain LP presses drop to
// 2, and the HP press widens to 8.
constexpr Chain kJabLate[] = {
    Press(inpLP, 2).With(needNoDown).Restart(),
    Press(inpLP, 2).With(needDown).Next(qevCrouchLP),
    Press(inpLP, 8).With(needDown | needForward).Next(qevForwardLP),
    Press(inpLK, 2).With(needNoDown).Next(qevStandLK),
    Press(inpLK, 2).With(needDown).Next(qevCrouchLK),
    Press(inpHP, 8).With(needNoDown).Next(qevCloseHP),
};
// The five bands run frames 0 to 16 with no gap, and kQevJab's End picks up at frame 17. The
// attack goes on at frame 4 only. Frames 5 to 7 keep it live with the contact-dependent
// kLightContact, and frame 8 turns it off. Same takes one reaction code where Hit takes six.
constexpr ActionRow kJabRows[] = {
    {.At = Frames(0, 3), .Cell = 16, .Off = true, .Cancel = N(kFromCommand)},
    {.At = Frame(4),
     .Cell = 17,
     .On = Same(acHigh, hrLight, 4300, 24),
     .Sound = fsSwing1,
     .Cancel = GH(kFromJump)},
    {.At = Frames(5, 7), .Cell = 17, .Cancel = kLightContact, .Chains = kJabActive},
    {.At = Frames(8, 11), .Cell = 18, .Off = true, .Chains = kJabRecovery},
    {.At = Frames(12, 16), .Cell = 16, .Chains = kJabLate},
};

// ---- 1281: standing light kick ----------------------------------------------------------------------

constexpr Chain kStandLKActive[] = {Press(inpHK, 2).With(needNoDown | needAfterContact).Next(qevFarHK)};
// Unlike kStandLKActive, the HK chain here asks for no contact. It also allows crouching, so a
// down-held HK still reaches qevFarHK.
constexpr Chain kStandLKRecovery[] = {
    Press(inpLK, 2).With(needDown).Next(qevCrouchLK),
    Press(inpHK, 2).With(needNoDown).Next(qevFarHK),
};
// There is no entry for a down-held LP without forward, so that input chains nowhere here. A
// down-forward LP reaches qevForwardLP through the 8-frame entry. The LK entry names qevStandLK
// through Next rather than Restart.
constexpr Chain kStandLKLate[] = {
    Press(inpLK, 2).With(needNoDown).Next(qevStandLK),
    Press(inpLP, 2).With(needNoDown).Next(qevStandLP),
    Press(inpLP, 8).With(needDown | needForward).Next(qevForwardLP),
    Press(inpLK, 2).With(needDown).Next(qevCrouchLK),
    Press(inpHK, 2).With(needNoDown).Next(qevFarHK),
};
// The attack is live from frame 6 through 8 and carries UnguardableStand on every one of those
// frames. Reactions are light on normal hits and medium on counter hits. Before contact, only the
// guard and hit rows open, from specials on. Once it connects, the none row also opens from jumps
// on.
constexpr ActionRow kStandLKRows[] = {
    {.At = Frames(0, 5), .Cell = 22, .Off = true, .Cancel = N(kFromCommand)},
    {.At = Frame(6),
     .Cell = 23,
     .On = Hit(acMid, hrLight, hrLight, hrLight, hrMedium, hrMedium, hrMedium, 5800, 30),
     .Extras = {{F::UnguardableStand, 1}},
     .Sound = fsSwing1},
    {.At = Frames(7, 8),
     .Cell = 23,
     .Extras = {{F::UnguardableStand, 1}},
     .Cancel = Contact(GH(kFromSpecial), N(kFromJump) | GH(kFromSpecial)),
     .Chains = kStandLKActive},
    {.At = Frames(9, 12), .Cell = 24, .Off = true, .Chains = kStandLKRecovery},
    {.At = Frames(13, 14), .Cell = 22, .Chains = kStandLKLate},
};

// ---- 1282 and 1295: standing heavy kick ---------------------------------------------------------------

constexpr Attack kStandHK =
    Hit(acMid, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrHeavy, hrKnockdown, 8800, 60);
// The late part of the swing no longer knocks down a standing defender on a counter hit.
constexpr Attack kStandHKLate =
    Hit(acMid, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, 8800, 60);
// Hooked to the band at frames 14 to 17. From there the swing carries kStandHKLate's codes in
// place of kStandHK's, so only the standing counter-hit code changes, from hrKnockdown to hrHeavy.
// Damage 8800 and strength 60 stay the same.
void StandHKLateCodes(int32_t slot) { WriteAttackBytes(slot, kStandHKLate); }

// The attack goes on at frame 9 with a 320 impulse. It is live through frame 17, with the late
// codes from 14, and goes off at 18. Frames 22 to 33 are recovery, so the def ends at 34. No band
// has chains or a cancel after the wind-up.
constexpr ActionRow kStandHKRows[] = {
    {.At = Frames(0, 4), .Cell = 25, .Off = true, .Cancel = kWindUp},
    {.At = Frames(5, 8), .Cell = 26, .Cancel = kWindUp},
    {.At = Frame(9), .Cell = 27, .On = kStandHK, .Motion = {{F::ImpulseX, 320}}, .Sound = fsSwing3},
    {.At = Frames(10, 13), .Cell = 27},
    {.At = Frames(14, 17), .Cell = 28, .Call = KIT_HOOK(StandHKLateCodes)},
    {.At = Frames(18, 21), .Cell = 28, .Off = true},
    {.At = Frames(22, 25), .Cell = 29},
    {.At = Frames(26, 33), .Cell = 25},
};

// ---- 1283: standing heavy punch, near ---------------------------------------------------------------

constexpr Chain kCloseHPAfterContact[] = {Press(inpHK, 2).With(needAfterContact).Next(qevFarHK)};
// This band (frames 17 to 20) is the only one where the HK chain needs no contact. The bands on
// either side of it use kCloseHPAfterContact.
constexpr Chain kCloseHPRecovery[] = {Press(inpHK, 2).Next(qevFarHK)};
// UnguardableAir is set only on frame 7, the frame the attack goes on. Frames 8 to 11 carry no
// extras. The attack goes off at 17, and frame 26 hands over to actStand.
constexpr ActionRow kCloseHPRows[] = {
    {.At = Frames(0, 6), .Cell = 30, .Off = true, .Cancel = kWindUp},
    {.At = Frame(7),
     .Cell = 31,
     .On = Hit(acHigh, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, 8800, 44),
     .Extras = {{F::UnguardableAir, 1}},
     .Motion = {{F::ImpulseX, 150}},
     .Sound = fsSwing3},
    {.At = Frames(8, 11), .Cell = 31, .Cancel = C(kFromJump)},
    {.At = Frames(12, 16), .Cell = 32, .Chains = kCloseHPAfterContact},
    {.At = Frames(17, 20), .Cell = 33, .Off = true, .Chains = kCloseHPRecovery},
    {.At = Frames(21, 25), .Cell = 34, .Chains = kCloseHPAfterContact},
};

// ---- 1284: standing heavy punch, far ----------------------------------------------------------------

constexpr ActionRow kFarHPRows[] = {
    {.At = Frames(0, 3), .Cell = 25, .Off = true, .Cancel = kWindUp},
    {.At = Frames(4, 6), .Cell = 35, .Off = true, .Cancel = kWindUp},
    {.At = Frames(7, 9), .Cell = 36, .Cancel = kWindUp},
    {.At = Frames(10, 12), .Cell = 37, .Cancel = kClosed},
    {.At = Frame(13),
     .Cell = 38,
     .On = Hit(acHigh, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown, 6200, 48),
     .Sound = fsSwing3},
    {.At = Frames(14, 16), .Cell = 38, .Cancel = C(kFromEx)},
    {.At = Frames(17, 23), .Cell = 39, .Off = true},
    {.At = Frames(24, 27), .Cell = 40},
    {.At = Frames(28, 31), .Cell = 41},
};

// ---- 1285: forward + light punch --------------------------------------------------------------------

constexpr Chain kForwardLPChains[] = {
    Press(inpHK, 2).With(needNoDown | needAfterContact).Next(qevFarHK),
    Press(inpHP, 2).With(needNoDown | needAfterContact).Next(qevFarHP),
};
// Both live frames (6 to 9) and off frames (10 to 13) offer the same two chains, each needing
// contact and no down. HitsKnockedDown is set on frame 5 only.
constexpr ActionRow kForwardLPRows[] = {
    {.At = Frames(0, 4), .Cell = 19, .Off = true, .Cancel = kWindUp},
    {.At = Frame(5),
     .Cell = 20,
     .On = Same(acHigh, hrMedium, 5800, 40),
     .Extras = {{F::HitsKnockedDown, 1}},
     .Sound = fsSwing1,
     .Cancel = GH(kFromJump)},
    {.At = Frames(6, 9), .Cell = 20, .Cancel = kLightContact, .Chains = kForwardLPChains},
    {.At = Frames(10, 13), .Cell = 21, .Off = true, .Chains = kForwardLPChains},
    {.At = Frames(14, 16), .Cell = 19},
};

// ---- 1297-1300: air normals -------------------------------------------------------------------------

constexpr FieldSet kAirReach[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};

// Repeating the LP needs no contact. The kick and the heavy punch need contact. The repeat goes
// through Next(qevAirLP), not Restart.
constexpr Chain kAirLPChains[] = {
    Press(inpLP, 2).Next(qevAirLP),
    Press(inpLK, 2).With(needAfterContact).Next(qevAirLK),
    Press(inpHP, 2).With(needAfterContact).Next(qevAirHP),
};
// The attack goes on at frame 4, with cancel GH(Groups(1, 7)) on that frame alone. Frames 5 and 6
// use GH(kFromJump), and frames 7 to 9 fall back to kWindUp. The chains stay open through the off
// band at frames 10 to 12, and frame 13 hands over to actAirForward.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 3), .Cell = 123, .Off = true, .Cancel = kWindUp},
    {.At = Frame(4),
     .Cell = 124,
     .On = Same(acAir, hrLight, 4500, 30),
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing1,
     .Cancel = GH(Groups(1, 7))},
    {.At = Frames(5, 6),
     .Cell = 124,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Cancel = GH(kFromJump),
     .Chains = kAirLPChains},
    {.At = Frames(7, 9),
     .Cell = 125,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Cancel = kWindUp,
     .Chains = kAirLPChains},
    {.At = Frames(10, 12), .Cell = 123, .Off = true, .Cancel = kWindUp, .Chains = kAirLPChains},
};

// The wind-up switches cell at frame 6 and stays off until frame 7. An airborne defender gets
// hrHeavy on a normal hit; every other case, counters included, is a knockdown. No band has
// chains, and the attack goes off at frame 13.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 5), .Cell = 134, .Off = true, .Cancel = kWindUp},
    {.At = Frame(6), .Cell = 135, .Off = true, .Cancel = kWindUp},
    {.At = Frame(7),
     .Cell = 136,
     .On = Hit(acAir, hrKnockdown, hrKnockdown, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown, 6000, 80),
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = GH(kFromJump)},
    {.At = Frames(8, 9), .Cell = 136, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = GH(kFromJump)},
    {.At = Frames(10, 12), .Cell = 137, .Extras = {{F::UnguardableCrouch, 1}}},
    {.At = Frames(13, 18), .Cell = 138, .Off = true},
    {.At = Frames(19, 23), .Cell = 139},
};

// The only chain from the air light kick, open on contact alone.
constexpr Chain kAirLKChains[] = {Press(inpHK, 2).With(needAfterContact).Next(qevAirHK)};
// The live span is long: from frame 6 through 16, all with the same GH(kFromSpecial) cancel and
// the HK chain. The attack goes off at frame 17, and End takes over at 20.
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 5), .Cell = 126, .Off = true, .Cancel = kWindUp},
    {.At = Frame(6),
     .Cell = 127,
     .On = Same(acAir, hrMedium, 5800, 38),
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing1,
     .Cancel = GH(kFromSpecial)},
    {.At = Frames(7, 16),
     .Cell = 127,
     .Extras = {kAirReach[0], kAirReach[1]},
     .Cancel = GH(kFromSpecial),
     .Chains = kAirLKChains},
    {.At = Frames(17, 19), .Cell = 126, .Off = true},
};

// Airborne defenders get hrGuardBreak on both normal and counter hits, and a crouching counter hit
// gives hrHeavyLong. From frame 9 to 23, guard rows narrow to the ex group on while hit rows stay
// open from specials on. The attack goes off at frame 24.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 7), .Cell = 128, .Off = true, .Cancel = kWindUp},
    {.At = Frame(8),
     .Cell = 129,
     .On = Hit(acAir, hrHeavy, hrHeavy, hrGuardBreak, hrKnockdown, hrHeavyLong, hrGuardBreak, 7800, 45),
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = GH(kFromSpecial)},
    {.At = Frames(9, 11),
     .Cell = 129,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Cancel = G(kFromEx) | H(kFromSpecial)},
    {.At = Frames(12, 15),
     .Cell = 130,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Cancel = G(kFromEx) | H(kFromSpecial)},
    {.At = Frames(16, 19),
     .Cell = 131,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Cancel = G(kFromEx) | H(kFromSpecial)},
    {.At = Frames(20, 23),
     .Cell = 132,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Cancel = G(kFromEx) | H(kFromSpecial)},
    {.At = Frames(24, 27), .Cell = 132, .Off = true},
};

}  // namespace

// ComboCost applies on every frame and TurnRequest on the first. The rows end at frame 16, so End
// starts at 17.
const ActionDef kQevJab{.Name = "standing light punch",
                        .Posture = psStand,
                        .AttackLevel = 0,
                        .Every = {{F::ComboCost, 1}},
                        .Start = {{F::TurnRequest, 1}},
                        .Rows = kJabRows,
                        .End = GoesTo(17, actStand)};
// Base opens guard and hit rows from specials on. The rows add their own cancels on top of that.
const ActionDef kQevStandLK{.Name = "standing light kick",
                            .Action = qevStandLK,
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::ComboCost, 1}},
                            .Start = {{F::TurnRequest, 1}},
                            .Base = GH(kFromSpecial),
                            .Rows = kStandLKRows,
                            .End = GoesTo(15, actStand)};
// Guard rows open to the jump/dash group plus the Groups(6, 7) span that qev_moves::kSupersOnly
// also uses. Hit rows open from the ex group on.
const ActionDef kQevStandHK{.Name = "standing heavy kick",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Base = G(Group(cgJumpDash) | Groups(6, 7)) | H(kFromEx),
                            .Rows = kStandHKRows,
                            .End = GoesTo(34, actStand)};
// The rows run through frame 25, so End is 26.
const ActionDef kQevCloseHP{.Name = "standing heavy punch, near",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Base = GH(kFromJump),
                            .Rows = kCloseHPRows,
                            .End = GoesTo(26, actStand)};
// GuardDamagePercent 300 and ClashFirst apply on every frame of the move, not just while the
// attack is live. End is 32, one past the last band.
const ActionDef kQevFarHP{.Name = "standing heavy punch, far",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Every = {{F::GuardDamagePercent, 300}, {F::ClashFirst, 1}},
                          .Base = GH(kFromEx),
                          .Rows = kFarHPRows,
                          .End = GoesTo(32, actStand)};
// Unlike the jab and standing light kick, this def sets neither ComboCost nor TurnRequest.
const ActionDef kQevForwardLP{.Name = "forward light punch",
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Rows = kForwardLPRows,
                              .End = GoesTo(17, actStand)};

// Landing mid-move goes to actLand, or to actLandLong after a hop. Finishing the rows at frame 13
// goes to actAirForward.
const ActionDef kQevAirLP{.Name = "air light punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Rows = kAirLPRows,
                          .End = GoesTo(13, actAirForward)};
// The rows run through frame 23, so End is 24.
const ActionDef kQevAirHP{.Name = "air heavy punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Rows = kAirHPRows,
                          .End = GoesTo(24, actAirForward)};
// The rows run through frame 19, so End is 20.
const ActionDef kQevAirLK{.Name = "air light kick",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Rows = kAirLKRows,
                          .End = GoesTo(20, actAirForward)};
// HitsLying is set on every frame through Every, while the rows add only UnguardableCrouch. The
// rows run through frame 27, so End is 28.
const ActionDef kQevAirHK{.Name = "air heavy kick",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Every = {{F::HitsLying, 1}},
                          .Rows = kAirHKRows,
                          .End = GoesTo(28, actAirForward)};
