// Wyx's normals as frame-band tables: standing, crouching and air attacks and the air dive kick. Each
// attack goes on on its band's first frame and stays live until a row switches it off or it connects; a
// contact choice looks at AttackOff after the row's attack write, and a row's chains run in order with the
// last one that holds deciding (a next beats a restart of the same call).
#include <array>
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/wyx/attacks.h"
#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// The cancel sets of her normals: groups open without contact, after a guarded contact, after a hit.
constexpr Cancels C0 = kClosed;
// Startup set of the light normals: groups 2-7 open while nothing has connected.
constexpr Cancels C1 = N(Groups(2, 7));
// Startup set of most other normals and the air attacks: groups 3-7.
constexpr Cancels C2 = N(Groups(3, 7));
// Used only on the sweep's startup: groups 4-7.
constexpr Cancels C3 = N(Groups(4, 7));
constexpr Cancels C4 = GH(Groups(3, 7));
// C4 opens groups 3-7 only after a guard or a hit; C5 opens them in all three cases, which is what
// kC4C5 falls back to once the attack is off or has connected.
constexpr Cancels C5 = NGH(Groups(3, 7));
constexpr Cancels C6 = GH(Groups(4, 7));
constexpr Cancels C7 = NGH(Groups(4, 7));
// C8 and C9 are the widest after-contact sets, 1-7 and 2-7; C8 is the air light punch's base, and
// C9 is the base of the air light kicks.
constexpr Cancels C8 = GH(Groups(1, 7));
constexpr Cancels C9 = GH(Groups(2, 7));
constexpr Cancels C10 = GH(Group(2) | Groups(4, 7));
// C10 to C13 step the air heavy punch from contact-only cancels to group 2, then groups 2 and 5,
// open without contact as well.
constexpr Cancels C11 = N(Group(2)) | GH(Group(2) | Groups(4, 7));
constexpr Cancels C12 = N(Group(2)) | GH(Groups(3, 7));
constexpr Cancels C13 = N(Group(2) | Group(5)) | GH(Group(2) | Groups(4, 7));
// C14 (5-7) and C15 (6-7) open only after contact; C14 is the base of the dive kick and the live
// set of the air heavy kick, and C15 is the far heavy punch's base.
constexpr Cancels C14 = GH(Groups(5, 7));
constexpr Cancels C15 = GH(Groups(6, 7));

// Live: the set while the attack is on; once it has connected (or been switched off) the second.
constexpr CancelChoice kC4C5 = Contact(C4, C5);
// The sweep's version: groups 4-7 open after contact while the attack is live, and in all cases
// after that.
constexpr CancelChoice kC6C7 = Contact(C6, C7);

// The near light punch's reach: closer than this the punch chains into itself, farther into the far one.
constexpr int32_t kNearReach = 3200;
// Strictly below 3200, so at exactly 3200 the punch counts as far; Far is the complement, so
// exactly one of the two holds.
bool Near(int32_t slot) { return AbsDx(slot) < kNearReach; }
bool Far(int32_t slot) { return !Near(slot); }

// ---- 1280: far standing light punch -----------------------------------------------------------------

constexpr Chain kFarLPLive[] = {
    Press(inpLP, 2).Restart(),
    Press(inpLP, 2).With(needDown | needAfterContact).Next(wyxCrouchLP),
};
// The down chain comes after the restart, so LP with down held goes to the crouching punch, and
// unlike the live band this one needs no contact; LK is checked last and so wins over an LP chain
// that also holds.
constexpr Chain kFarLPRecovery[] = {
    Press(inpLP, 2).Restart(),
    Press(inpLP, 2).With(needDown).Next(wyxCrouchLP),
    Press(inpLK, 2).Next(wyxStandLK),
};
// The late band widens each press window from 2 to 4.
constexpr Chain kFarLPLate[] = {
    Press(inpLP, 4).Restart(),
    Press(inpLP, 4).With(needDown).Next(wyxCrouchLP),
    Press(inpLK, 4).Next(wyxStandLK),
};
// The punch goes on at frame 4 and is switched off at 8, so it is live on frames 4-7, with kC4C5
// dropping the cancels to C5 once it connects; the def's end at 15 follows the last band.
constexpr ActionRow kFarLPRows[] = {
    {.At = Frames(0, 3), .Cell = 5, .Off = true, .Cancel = C1},
    {.At = Frame(4),
     .Cell = 6,
     .On = Attack{acHigh, {10, 10, 10, 10, 10, 10}, 5800, 32},
     .Sound = fsSwing1,
     .Cancel = C4},
    {.At = Frames(5, 7), .Cell = 6, .Cancel = kC4C5, .Chains = kFarLPLive},
    {.At = Frames(8, 11), .Cell = 7, .Off = true, .Chains = kFarLPRecovery},
    {.At = Frames(12, 14), .Cell = 5, .Chains = kFarLPLate},
};

// ---- 1320: near standing light punch ----------------------------------------------------------------

constexpr Chain kNearLPLive[] = {
    Press(inpLP, 2).If(KIT_TEST(Near)).Next(wyxNearLP),
    Press(inpLP, 2).If(KIT_TEST(Far)).Next(wyxFarLP),
    Press(inpLP, 2).With(needBack).Next(wyxNearLP),
    Press(inpLP, 2).With(needDown).Next(wyxCrouchLP),
};
// Near and Far exclude each other, and the back chain comes after them, so LP with back held picks
// the near punch even out of reach; HP is checked last and beats any LP chain that also holds.
constexpr Chain kNearLPRecovery[] = {
    Press(inpLP, 4).If(KIT_TEST(Near)).Next(wyxNearLP),
    Press(inpLP, 4).If(KIT_TEST(Far)).Next(wyxFarLP),
    Press(inpLP, 2).With(needBack).Next(wyxNearLP),
    Press(inpLK, 4).Next(wyxStandLK),
    Press(inpHP, 2).Next(wyxCloseHP),
};
// No Off until frame 10, so the near punch is live from frame 3 through 9, three frames longer
// than the far one; the rows after frame 6 name no cancel set.
constexpr ActionRow kNearLPRows[] = {
    {.At = Frames(0, 2), .Cell = 8, .Off = true, .Cancel = C1},
    {.At = Frame(3),
     .Cell = 9,
     .On = Attack{acHigh, {10, 10, 10, 10, 10, 10}, 6200, 35},
     .Sound = fsSwing1,
     .Cancel = C4},
    {.At = Frames(4, 6), .Cell = 9, .Cancel = kC4C5, .Chains = kNearLPLive},
    {.At = Frames(7, 9), .Cell = 9, .Chains = kNearLPRecovery},
    {.At = Frames(10, 12), .Cell = 10, .Off = true, .Chains = kNearLPRecovery},
    {.At = Frames(13, 14), .Cell = 8, .Off = true, .Chains = kNearLPRecovery},
};

// ---- 1281: standing light kick ----------------------------------------------------------------------

constexpr Chain kStandLKChains[] = {
    Press(inpLK, 2).Next(wyxStandLK),
    Press(inpLK, 2).With(needDown).Next(wyxCrouchLK),
};
// Live on frames 6-12 and off at 13; the same chains run from frame 7 to the end, with the down
// chain last, so down held turns a repeat into the crouching kick.
constexpr ActionRow kStandLKRows[] = {
    {.At = Frames(0, 5), .Cell = 18, .Off = true, .Cancel = C1},
    {.At = Frame(6),
     .Cell = 19,
     .On = Attack{acMid, {10, 10, 10, 10, 10, 10}, 6700, 35},
     .Extras = {{F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = C4},
    {.At = Frames(7, 9),
     .Cell = 19,
     .Extras = {{F::HitsLying, 1}},
     .Cancel = kC4C5,
     .Chains = kStandLKChains},
    {.At = Frames(10, 12), .Cell = 20, .Chains = kStandLKChains},
    {.At = Frames(13, 16), .Cell = 21, .Off = true, .Chains = kStandLKChains},
};

// ---- 1282: standing heavy kick, two hits ---------------------------------------------------------------

// The second hit goes on again whether or not the first connected.
constexpr ActionRow kStandHKRows[] = {
    {.At = Frames(0, 2), .Cell = 22, .Off = true, .Cancel = C2},
    {.At = Frames(3, 5), .Cell = 23, .Cancel = C2},
    {.At = Frame(6),
     .Cell = 24,
     .On = Attack{acHigh, {30, 30, 30, 30, 30, 30}, 8000, 45},
     .Extras = {{F::GuardedDamageBonus, 2000}}},
    {.At = Frame(7), .Cell = 24},
    {.At = Frame(8),
     .Cell = 25,
     .On = Attack{acHigh, {30, 30, 40, 30, 30, 41}, 13000, 50},
     .Extras = {{F::GuardedDamageBonus, 1000}, {F::NoClash, 1}},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 25, .Extras = {{F::NoClash, 1}}},
    {.At = Frames(12, 16), .Cell = 26, .Off = true},
    {.At = Frames(17, 22), .Cell = 27},
    {.At = Frames(23, 27), .Cell = 28},
    {.At = Frames(28, 31), .Cell = 29},
};

// ---- 1283: near standing heavy punch ----------------------------------------------------------------

constexpr ActionRow kCloseHPRows[] = {
    {.At = Frames(0, 3), .Cell = 11, .Off = true, .Cancel = C2},
    {.At = Frames(4, 6), .Cell = 12, .Cancel = C2},
    {.At = Frame(7),
     .Cell = 13,
     .On = Attack{acHigh, {30, 30, 30, 40, 30, 60}, 11286, 45},
     .Extras = {{F::UnguardableAir, 1}},
     .Sound = fsSwing3,
     .Cancel = C4},
    {.At = Frames(8, 10), .Cell = 13, .Cancel = kC4C5},
    {.At = Frames(11, 14), .Cell = 14, .Cancel = kC4C5},
    {.At = Frames(15, 18), .Cell = 15, .Off = true},
    {.At = Frames(19, 22), .Cell = 16},
    {.At = Frames(23, 26), .Cell = 17},
};

// ---- 1286: far standing heavy punch, the overhead -----------------------------------------------------

constexpr ActionRow kFarHPRows[] = {
    {.At = Frames(0, 2), .Cell = 49, .Off = true, .Cancel = C2},
    {.At = Frames(3, 5), .Cell = 50, .Off = true, .Cancel = C2},
    {.At = Frames(6, 7), .Cell = 51, .Off = true},
    {.At = Frame(8),
     .Cell = 52,
     .On = Attack{acMid, {30, 30, 30, 30, 30, 40}, 12500, 42},
     .Motion = {{F::ImpulseX, 180}},
     .Sound = fsSwing3},
    {.At = Frames(9, 11), .Cell = 52},
    {.At = Frames(12, 15), .Cell = 53},
    {.At = Frames(16, 19), .Cell = 54},
    {.At = Frames(20, 23), .Cell = 55, .Off = true},
    {.At = Frames(24, 27), .Cell = 56},
    {.At = Frames(28, 31), .Cell = 57},
};

// ---- 1290: crouching light punch --------------------------------------------------------------------

constexpr Chain kCrouchLPLive[] = {Press(inpLP, 2).With(needDown).Next(wyxCrouchLP)};
// Returning to the far standing punch needs contact here; the down chain after it takes over when
// down is held, and the crouching kick is checked last.
constexpr Chain kCrouchLPRecovery[] = {
    Press(inpLP, 2).With(needAfterContact).Next(wyxFarLP),
    Press(inpLP, 2).With(needDown).Next(wyxCrouchLP),
    Press(inpLK, 2).With(needDown).Next(wyxCrouchLK),
};
// From frame 12 the far punch needs no contact, and the crouching kick's window widens to 4.
constexpr Chain kCrouchLPLate[] = {
    Press(inpLP, 2).Next(wyxFarLP),
    Press(inpLP, 2).With(needDown).Next(wyxCrouchLP),
    Press(inpLK, 4).With(needDown).Next(wyxCrouchLK),
};
// Live on frames 4-11 with no Off until 12, so the recovery chains start at frame 8 while the
// punch may still be live.
constexpr ActionRow kCrouchLPRows[] = {
    {.At = Frames(0, 3), .Cell = 83, .Off = true, .Cancel = C2},
    {.At = Frame(4),
     .Cell = 84,
     .On = Attack{acLow, {10, 10, 10, 10, 10, 10}, 5000, 24},
     .Sound = fsSwing1,
     .Cancel = C4},
    {.At = Frames(5, 7), .Cell = 84, .Cancel = kC4C5, .Chains = kCrouchLPLive},
    {.At = Frames(8, 11), .Cell = 85, .Chains = kCrouchLPRecovery},
    {.At = Frames(12, 15), .Cell = 86, .Off = true, .Chains = kCrouchLPLate},
};

// ---- 1291: a crouching normal nothing enters --------------------------------------------------------

constexpr Chain kCrouchSpareRecovery[] = {Press(inpHK, 2).With(needDown).Next(wyxSweep)};
// The restart needs down and forward; the sweep chain, checked after it, wins when both hold.
constexpr Chain kCrouchSpareLate[] = {
    Press(inpLP, 2).With(needDown | needForward).Restart(),
    Press(inpHK, 2).With(needDown).Next(wyxSweep),
};
// Live on frames 6-9; its chains begin only once the attack is off at frame 10.
constexpr ActionRow kCrouchSpareRows[] = {
    {.At = Frames(0, 5), .Cell = 135, .Off = true, .Cancel = C2},
    {.At = Frame(6),
     .Cell = 136,
     .On = Attack{acLow, {20, 20, 20, 20, 20, 20}, 5800, 33},
     .Sound = fsSwing2,
     .Cancel = C4},
    {.At = Frames(7, 9), .Cell = 136, .Cancel = kC4C5},
    {.At = Frames(10, 13), .Cell = 137, .Off = true, .Chains = kCrouchSpareRecovery},
    {.At = Frames(14, 17), .Cell = 135, .Chains = kCrouchSpareLate},
};

// ---- 1292: crouching light kick ---------------------------------------------------------------------

constexpr Chain kCrouchLKChains[] = {Press(inpLK, 2).With(needDown).Restart()};
// Live on frames 4-7 with UnguardableStand set; it repeats only from the off band at 8 on, with
// down still held.
constexpr ActionRow kCrouchLKRows[] = {
    {.At = Frames(0, 3), .Cell = 83, .Off = true, .Cancel = C2},
    {.At = Frame(4),
     .Cell = 87,
     .On = Attack{acLow, {20, 10, 20, 20, 20, 20}, 6000, 26},
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Sound = fsSwing1,
     .Cancel = C4},
    {.At = Frames(5, 7),
     .Cell = 87,
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Cancel = kC4C5},
    {.At = Frames(8, 11), .Cell = 88, .Off = true, .Chains = kCrouchLKChains},
    {.At = Frames(12, 15), .Cell = 89, .Chains = kCrouchLKChains},
};

// ---- 1293: crouching heavy punch --------------------------------------------------------------------

constexpr ActionRow kCrouchHPRows[] = {
    {.At = Frames(0, 3), .Cell = 90, .Off = true, .Cancel = C2},
    {.At = Frames(4, 5), .Cell = 91, .Off = true, .Cancel = C2},
    {.At = Frame(6),
     .Cell = 92,
     .On = Attack{acHigh, {30, 30, 40, 40, 40, 40}, 9600, 48},
     .Extras = {{F::UnguardableAir, 1}},
     .Sound = fsSwing3,
     .Cancel = C4},
    {.At = Frames(7, 9), .Cell = 92, .Extras = {{F::UnguardableAir, 1}}, .Cancel = kC4C5},
    {.At = Frames(10, 19), .Cell = 93, .Cancel = C4},
    {.At = Frames(20, 23), .Cell = 94, .Off = true},
    {.At = Frames(24, 26), .Cell = 95},
};

// ---- 1294: crouching heavy kick, the sweep ----------------------------------------------------------

constexpr ActionRow kSweepRows[] = {
    {.At = Frames(0, 3), .Cell = 96, .Off = true, .Cancel = C3},
    {.At = Frames(4, 7), .Cell = 97, .Off = true},
    {.At = Frame(8),
     .Cell = 98,
     .On = Attack{acLow, {110, 110, 110, 110, 110, 110}, 9400, 40},
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Motion = {{F::StepX, 100}, {F::ImpulseX, 150}},
     .Sound = fsSwing3,
     .Cancel = C6},
    {.At = Frames(9, 11),
     .Cell = 98,
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Cancel = kC6C7},
    {.At = Frames(12, 15), .Cell = 99, .Off = true},
    {.At = Frames(16, 19), .Cell = 100},
    {.At = Frames(20, 23), .Cell = 101},
    {.At = Frames(24, 27), .Cell = 102},
};

// ---- 1297: air light punch --------------------------------------------------------------------------

// Written every frame, live only while AttackOff is 0.
constexpr Attack kAirLP{acAir, {20, 20, 20, 20, 20, 20}, 4200, 40};
// The def's Fixed hook writes this on every frame, and the live band switches it on with the same
// constant, so the written values match on every frame.
void AirLPData(int32_t slot) { WriteAttack(slot, kAirLP); }

constexpr int32_t kAirLPLoop[] = {132, 133};
// Live for the 19 frames from 5 to 23 while the band cycles the two cells with LoopFrames 3; the
// attack is off at 24 and the def ends at 28.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 4), .Cell = 131, .Off = true, .Cancel = C2},
    {.At = Frames(5, 23), .CellLoop = kAirLPLoop, .LoopFrames = 3, .On = kAirLP, .Sound = fsSwing1},
    {.At = Frames(24, 27), .Cell = 131, .Off = true},
};

// ---- 1298: air heavy punch --------------------------------------------------------------------------

constexpr FieldSet kAirReach[] = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}};
// Live on frames 6-17 and off at 18; the cancels widen band by band from C10 through C13, and both
// reach extras are repeated on each live band.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 5), .Cell = 134, .Off = true, .Cancel = C2},
    {.At = Frame(6),
     .Cell = 135,
     .On = Attack{acAir, {30, 30, 30, 40, 40, 41}, 11500, 45},
     .Extras = {kAirReach[0], kAirReach[1]},
     .Sound = fsSwing3,
     .Cancel = C10},
    {.At = Frames(7, 9), .Cell = 135, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = C11},
    {.At = Frames(10, 17), .Cell = 135, .Extras = {kAirReach[0], kAirReach[1]}, .Cancel = C12},
    {.At = Frames(18, 20), .Cell = 136, .Off = true, .Cancel = C13},
    {.At = Frames(21, 25), .Cell = 136, .Cancel = C13},
};

// ---- 1299 and 1301: air light kicks -----------------------------------------------------------------

constexpr Attack kAirLK{acAir, {20, 20, 20, 20, 20, 20}, 3000, 45};
void AirLKData(int32_t slot) { WriteAttack(slot, kAirLK); }

// One shape for both kicks; only the two-cell loop differs. The kick stays live until it connects or
// she lands.
constexpr std::array<ActionRow, 3> AirLKRows(std::span<const int32_t> loop) {
    return {{
        ActionRow{.At = Frames(0, 3), .Cell = 137, .Off = true, .Cancel = C2},
        ActionRow{.At = Frame(4), .CellLoop = loop, .LoopFrames = 3, .On = kAirLK, .Sound = fsSwing1},
        ActionRow{.At = FramesFrom(5), .CellLoop = loop, .LoopFrames = 3},
    }};
}
constexpr int32_t kAirLKNeutralLoop[] = {138, 139};
constexpr int32_t kAirLKLoop[] = {176, 177};
constexpr std::array<ActionRow, 3> kAirLKNeutralRows = AirLKRows(kAirLKNeutralLoop);
constexpr std::array<ActionRow, 3> kAirLKRowsOfJumps = AirLKRows(kAirLKLoop);

// The two air light kicks: one def but for the name, the re-asserted number and the loop.
constexpr ActionDef AirLKDef(const char* name, int32_t action, std::span<const ActionRow> rows) {
    // Only the name, Action and rows vary between the two kicks; the per-frame attack write, the
    // extras and the after-contact base C9 are shared.
    return ActionDef{.Name = name,
                     .Action = action,
                     .Posture = psAir,
                     .AttackLevel = 0,
                     .LandingAction = actLand,
                     .Every = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                     .Fixed = KIT_HOOK(AirLKData),
                     .Base = C9,
                     .Rows = rows,
                     .End = GoesTo(10000, actAirForward)};
}

// ---- 1300: air heavy kick ---------------------------------------------------------------------------

constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 6), .Cell = 127, .Off = true, .Cancel = C2},
    {.At = Frame(7),
     .Cell = 128,
     .On = Attack{acAir, {30, 30, 30, 40, 40, 40}, 9000, 60},
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = C14},
    {.At = Frames(8, 16), .Cell = 128, .Extras = {{F::UnguardableCrouch, 1}}, .Cancel = C14},
    {.At = Frames(17, 22), .Cell = 129, .Off = true},
    {.At = Frames(23, 27), .Cell = 130},
};

// ---- 1337: air dive kick ----------------------------------------------------------------------------

// Nothing touches the attack before frame 20: whatever was live when she entered stays live.
constexpr ActionRow kDiveKickRows[] = {
    {.At = Frame(0), .Cell = 68, .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 380}}},
    {.At = Frames(1, 15), .Cell = 68},
    {.At = Frames(16, 19),
     .Cell = 69,
     .Extras = {{F::NoGravity, 1}},
     .Motion = {{F::VelocityY, 0}, {F::VelocityX, 0}}},
    {.At = Frame(20),
     .Cell = 70,
     .On = Attack{acHigh, {30, 30, 30, 30, 30, 30}, 8000, 45},
     .Motion = {{F::ImpulseX, 640}, {F::VelocityY, -560}},
     .Sound = fsSwing3},
    {.At = FramesFrom(21), .Cell = 70},
};

// ---- the defs ---------------------------------------------------------------------------------------

}  // namespace

// ComboCost 3 on every frame and a turn request on entry; GoesTo(15) comes straight after the last
// band at frame 14.
const ActionDef kWyxFarLP{.Name = "far standing light punch",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Every = {{F::ComboCost, 3}},
                          .Start = {{F::TurnRequest, 1}},
                          .Base = C0,
                          .Rows = kFarLPRows,
                          .End = GoesTo(15, actStand)};
// Costs 4 against the far punch's 3, and also carries the clash flags on every frame.
const ActionDef kWyxNearLP{.Name = "near standing light punch",
                           .Posture = psStand,
                           .AttackLevel = 0,
                           .Every = {{F::ComboCost, 4}, {F::ClashFirst, 1}, {F::ClashStopsAttacks, 1}},
                           .Start = {{F::TurnRequest, 1}},
                           .Base = C0,
                           .Rows = kNearLPRows,
                           .End = GoesTo(15, actStand)};
// Unlike the other standing normals, this def sets Action to wyxStandLK.
const ActionDef kWyxStandLK{.Name = "standing light kick",
                            .Action = wyxStandLK,
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::ComboCost, 3}},
                            .Start = {{F::TurnRequest, 1}},
                            .Base = C0,
                            .Rows = kStandLKRows,
                            .End = GoesTo(17, actStand)};
// Two hits: the kick goes on at frame 6 and again at 8 with stronger data, stays live to 11 and is
// off at 12. GuardDamagePercent 300 applies on every frame, while the rows add a guarded bonus of
// 2000 and then 1000.
const ActionDef kWyxStandHK{.Name = "standing heavy kick",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::GuardDamagePercent, 300}},
                            .Base = C0,
                            .Rows = kStandHKRows,
                            .End = GoesTo(32, actStand)};
// Live on frames 7-14, with the UnguardableAir extra written only on frame 7; the cancels fall to
// C5 after contact until frame 14, and the recovery rows from 15 name no cancel set.
const ActionDef kWyxCloseHP{.Name = "near standing heavy punch",
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Base = C0,
                            .Rows = kCloseHPRows,
                            .End = GoesTo(27, actStand)};
// Frames 0-7 are startup with the attack off; it goes on at frame 8 with a forward impulse and
// stays live to 19. No row after frame 5 names a cancel set, and the base is C15.
const ActionDef kWyxFarHP{.Name = "far standing heavy punch",
                          .Posture = psStand,
                          .AttackLevel = 0,
                          .Every = {{F::UnguardableCrouch, 1}, {F::GuardDamagePercent, 200}},
                          .Base = C15,
                          .Rows = kFarHPRows,
                          .End = GoesTo(32, actStand)};
// Ends into the crouch, as do all the crouching defs.
const ActionDef kWyxCrouchLP{.Name = "crouching light punch",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 3}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = C0,
                             .Rows = kCrouchLPRows,
                             .End = GoesTo(16, actCrouch)};
const ActionDef kWyxCrouchSpare{.Name = "crouching normal, never entered",
                                .Action = wyxCrouchSpare,
                                .Posture = psCrouch,
                                .AttackLevel = 0,
                                .Base = C0,
                                .Rows = kCrouchSpareRows,
                                .End = GoesTo(18, actCrouch)};
// ComboCost 0, where the light punches cost 3 or 4.
const ActionDef kWyxCrouchLK{.Name = "crouching light kick",
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::ComboCost, 0}},
                             .Start = {{F::TurnRequest, 1}},
                             .Base = C0,
                             .Rows = kCrouchLKRows,
                             .End = GoesTo(16, actCrouch)};
// Live on frames 6-19 and off at 20; frames 10-19 write C4 rather than kC4C5, so in that band
// nothing opens without contact.
const ActionDef kWyxCrouchHP{.Name = "crouching heavy punch",
                             .Action = wyxCrouchHP,
                             .Posture = psCrouch,
                             .AttackLevel = 0,
                             .Every = {{F::GuardDamagePercent, 150}},
                             .Base = C0,
                             .Rows = kCrouchHPRows,
                             .End = GoesTo(27, actCrouch)};
// Live on frames 8-11, with a forward step and impulse on frame 8 and NoClash on every frame.
const ActionDef kWyxSweep{.Name = "sweep",
                          .Action = wyxSweep,
                          .Posture = psCrouch,
                          .AttackLevel = 0,
                          .Every = {{F::NoClash, 1}},
                          .Base = C0,
                          .Rows = kSweepRows,
                          .End = GoesTo(28, actCrouch)};

// Base C8 opens groups 1-7 after contact, the widest of these sets.
const ActionDef kWyxAirLP{.Name = "air light punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .Every = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}},
                          .Fixed = KIT_HOOK(AirLPData),
                          .Base = C8,
                          .Rows = kAirLPRows,
                          .End = GoesTo(28, actAirForward)};
// GuardDamagePercent 200 on every frame; the def ends into the forward air state at 26, right
// after its last band.
const ActionDef kWyxAirHP{.Name = "air heavy punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .Every = {{F::GuardDamagePercent, 200}},
                          .Base = C10,
                          .Rows = kAirHPRows,
                          .End = GoesTo(26, actAirForward)};
const ActionDef kWyxAirLKNeutral =
    AirLKDef("air light kick, neutral jump", wyxAirLKNeutral, kAirLKNeutralRows);
// The same def as the neutral kick, but with kKeep as Action and the 176/177 loop.
const ActionDef kWyxAirLK = AirLKDef("air light kick", kKeep, kAirLKRowsOfJumps);
// Ends in actAirAfterAttack, where WyxAirborne narrows the cancels to the movement set C3; the
// kick is live on frames 7-16 under C14 and off at 17.
const ActionDef kWyxAirHK{.Name = "air heavy kick",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .Base = C0,
                          .Rows = kAirHKRows,
                          .End = GoesTo(28, actAirAfterAttack)};
// No Posture is set. Frame 0 locks the air posture with VelocityY 380, frames 16-19 stop her with
// gravity off, and frame 20 turns the attack on with an impulse of 640 and VelocityY -560. The
// last band has no end, and the landing goes to actLandLong.
const ActionDef kWyxDiveKick{.Name = "air dive kick",
                             .AttackLevel = 0,
                             .LandingAction = actLandLong,
                             .Every = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
                             .Base = C14,
                             .Rows = kDiveKickRows,
                             .End = GoesTo(10000, actStand)};
