// Qor's air attacks: the four air normals and one that nothing enters, the air dive that brakes, then
// drops straight down, and its landing strike. The air normals land into the landing (the long one after
// a hop) and, out of frames, hand the fall to the airborne handler with the counter running on.
#include <cstdint>

#include "fighters/kit/damp.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace qor_attacks;

namespace {

// Any row that lists this sets UnguardableCrouch to 1 for that frame, so the field is set only on
// the frames whose rows name it.
constexpr FieldSet kReachDown{F::UnguardableCrouch, 1};
// Any row that lists this sets HitsLying to 1 for that frame; the air heavy kick instead sets it
// through its def's Every list, on every frame.
constexpr FieldSet kLying{F::HitsLying, 1};

// ---- 1297: air light punch ----------------------------------------------------------------------------

constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 3), .Cell = 225, .Off = true, .Cancel = kS},
    {.At = Frame(4),
     .Cell = 226,
     .On = Attack{acAir, {hrLight, hrLight, hrMedium, hrMedium, hrMedium, hrMedium}, 2400, 75},
     .Extras = {kReachDown},
     .Sound = 4},
    {.At = Frames(5, 7), .Cell = 226, .Extras = {kReachDown}},
    {.At = Frames(8, 11), .Cell = 227, .Extras = {kReachDown}},
};

// ---- 1298: air heavy punch, weaker the later it meets ---------------------------------------------------

constexpr Attack kAirHPHit{
    acAir, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrSlam, hrKnockdown}, 7800, 89};
// The middle strength step keeps the six reactions of kAirHPHit and lowers the two numbers from
// 7800 and 89 to 7500 and 82. The Rewrite hook on frames 16-18 swaps it in, so a contact made on
// those frames gets these numbers and not the frame-15 ones.
constexpr Attack kAirHPMid{
    acAir, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrSlam, hrKnockdown}, 7500, 82};
// The last and weakest step, at 7000 and 70. The Rewrite hook on the rows for frames 19-22 swaps
// it in.
constexpr Attack kAirHPLate{
    acAir, {hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrSlam, hrKnockdown}, 7000, 70};
// Frames 0-14 wind up, and only frames 0-3 take the kS cancel. Frame 15 turns kAirHPHit on with
// HitsLying and kA, then 16-18 open groups 4-7 in both G and H forms. The rows stop at 35, and the
// def's GoesTo(36) hands the next frame to actAirForward.
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 3), .Cell = 203, .Off = true, .Cancel = kS},
    {.At = Frames(4, 12), .Cell = 204},
    {.At = Frames(13, 14), .Cell = 205},
    {.At = Frame(15), .Cell = 342, .On = kAirHPHit, .Extras = {kLying, kReachDown}, .Sound = 6, .Cancel = kA},
    {.At = Frames(16, 18),
     .Cell = 206,
     .Extras = {kReachDown},
     .Cancel = GH(Groups(4, 7)),
     .Call = KIT_HOOK(Rewrite<kAirHPMid>)},
    {.At = Frames(19, 22),
     .Cell = 207,
     .Off = true,
     .Extras = {kReachDown},
     .Cancel = kA,
     .Call = KIT_HOOK(Rewrite<kAirHPLate>)},
    {.At = Frames(23, 26), .Cell = 208, .Off = true},
    {.At = Frames(27, 35), .Cell = 209},
};

// ---- 1299: air light kick, held out until it connects or lands -----------------------------------------

constexpr Attack kAirLK = Same(acAir, hrMedium, 6600, 25);
// This is the light kick def's Fixed hook. It writes kAirLK into the slot through
// WriteAttackBytes.
void AirLKBytes(int32_t slot) { WriteAttackBytes(slot, kAirLK); }
// The H half also opens group 1, but the G half does not. The set serves as the def's Base and as
// both halves of the frame-31 Contact cancel, where the second half adds N(Groups(4, 7)).
constexpr Cancels kAirLKOpen = G(Groups(3, 7)) | H(Group(1) | Groups(3, 7));
// LoopFrames = 3 alternates these two cells every three frames, from frame 5 for as long as the
// action runs.
constexpr int32_t kAirLKCells[] = {217, 218};
// The kick goes live on frame 5 and the rows never turn it off. The last row is open-ended through
// FramesFrom(31), so with the def's GoesTo(900) the pose holds until a landing, a cancel or frame
// 900.
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 4), .Cell = 216, .Off = true, .Cancel = kS},
    {.At = Frame(5),
     .CellLoop = kAirLKCells,
     .LoopFrames = 3,
     .On = kAirLK,
     .Extras = {kLying, kReachDown},
     .Sound = fsSwing1},
    {.At = Frames(6, 30), .CellLoop = kAirLKCells, .LoopFrames = 3, .Extras = {kLying, kReachDown}},
    // Late on, a kick that has connected may also be cancelled without a new contact.
    {.At = FramesFrom(31),
     .CellLoop = kAirLKCells,
     .LoopFrames = 3,
     .Extras = {kLying, kReachDown},
     .Cancel = Contact(kAirLKOpen, kAirLKOpen | N(Groups(4, 7)))},
};

// ---- 1300: air heavy kick --------------------------------------------------------------------------------

// Group 2 lets the air dive follow a connected kick.
constexpr Cancels kAirHKOpen = GH(Group(2) | Groups(5, 7));
// The attack goes live on frame 7 and is never rewritten, so it keeps 9000 and 26 for the whole
// swing. Cells 220 and 221 alternate every four frames through frame 26, frames 27-30 are Off, and
// frame 31 ends in actAirForward.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 6), .Cell = 219, .Off = true, .Cancel = kS},
    {.At = Frame(7),
     .Cell = 220,
     .On = Attack{acAir, {hrHeavy, hrHeavyLong, hrHeavy, hrHeavyLong, hrHeavy, hrKnockdown}, 9000, 26},
     .Extras = {kReachDown},
     .Sound = fsSwing3},
    {.At = Frames(8, 10), .Cell = 220, .Extras = {kReachDown}},
    {.At = Frames(11, 14), .Cell = 221, .Extras = {kReachDown}},
    {.At = Frames(15, 18), .Cell = 220, .Extras = {kReachDown}},
    {.At = Frames(19, 22), .Cell = 221, .Extras = {kReachDown}},
    {.At = Frames(23, 26), .Cell = 220, .Extras = {kReachDown}},
    {.At = Frames(27, 30), .Cell = 222, .Off = true},
};

// ---- 1301: an air attack nothing enters ------------------------------------------------------------------

constexpr Chain kAirUnusedChains[] = {
    Press(inpLP, 2).Next(qrAirLP),
    Press(inpHK, 2).With(needNoShortHop).Next(qrAirHK),
};
// The hit is live from frame 3 and takes kA through frame 5. From frame 6 both chains are offered.
// A light punch press enters qrAirLP, and a heavy kick press enters qrAirHK only when
// needNoShortHop holds.
constexpr ActionRow kAirUnusedRows[] = {
    {.At = Frames(0, 2), .Cell = 213, .Off = true},
    {.At = Frame(3),
     .Cell = 214,
     .On = Same(acAir, hrLight, 4100, 40),
     .Extras = {kLying, kReachDown},
     .Sound = fsSwing1,
     .Cancel = kA},
    {.At = Frames(4, 5), .Cell = 214, .Extras = {kLying, kReachDown}, .Cancel = kA},
    {.At = Frames(6, 8), .Cell = 215, .Off = true, .Chains = kAirUnusedChains},
    {.At = Frames(9, 11), .Cell = 213, .Chains = kAirUnusedChains},
};

// ---- 1348: the air dive ----------------------------------------------------------------------------------

// Each braking frame keeps 0.6 of both velocities, taken in extended precision and truncated.
void Brake(int32_t slot) { Damp<60>(slot); }
// Both fields are set again on each frame whose Motion lists them, frames 10-23, so horizontal
// drift is zeroed each frame and VelocityY is put back to -960.
constexpr FieldSet kDrop[] = {{F::VelocityX, 0}, {F::VelocityY, -960}};
// Only frames 12 and on carry this, including the open-ended last row, so landing from then enters
// qrDiveLanding.
constexpr FieldSet kLandsStriking{F::LandingAction, qrDiveLanding};
// LoopFrames = 2 alternates these cells every two frames on frames 12-23.
constexpr int32_t kDiveCells[] = {239, 238};
// Frames 0-9 call Brake once each, which makes ten braking steps. For example, a velocity of 1000
// truncates to 600, 360, 216, 129, 77, 46, 27, 16, 9 and finally 5 before the drop sets its own
// speeds on frame 10. Only frames 0-1 take the N cancel. The last row names no cell, and the def's
// GoesTo(120) goes to actAirAfterAttack.
constexpr ActionRow kAirDiveRows[] = {
    {.At = Frames(0, 1),
     .Cell = 234,
     .Off = true,
     .Cancel = N(Group(3) | Groups(5, 7)),
     .Call = KIT_HOOK(Brake)},
    {.At = Frames(2, 3), .Cell = 235, .Call = KIT_HOOK(Brake)},
    {.At = Frames(4, 5), .Cell = 236, .Call = KIT_HOOK(Brake)},
    {.At = Frames(6, 7), .Cell = 237, .Call = KIT_HOOK(Brake)},
    {.At = Frames(8, 9), .Cell = 234, .Call = KIT_HOOK(Brake)},
    {.At = Frame(10),
     .Cell = 238,
     .On = Same(acAir, hrSlam, 4000, 85),
     .Extras = {kLying, kReachDown},
     .Motion = {kDrop[0], kDrop[1]},
     .Sound = 6},
    {.At = Frame(11), .Cell = 238, .Extras = {kReachDown}, .Motion = {kDrop[0], kDrop[1]}},
    {.At = Frames(12, 23),
     .CellLoop = kDiveCells,
     .LoopFrames = 2,
     .Extras = {kReachDown, kLandsStriking},
     .Motion = {kDrop[0], kDrop[1]}},
    {.At = FramesFrom(24), .Extras = {kLandsStriking}},
};

// ---- 1349: the dive's landing strike ---------------------------------------------------------------------

constexpr ActionRow kDiveLandingRows[] = {
    {.At = Frame(0), .Cell = 240, .On = Same(acAir, hrSlam, 3000, 90), .Extras = {kLying}},
    {.At = Frames(1, 3), .Cell = 240, .Extras = {kLying}},
    {.At = Frames(4, 7), .Cell = 241, .Extras = {kLying}},
    {.At = Frames(8, 11), .Cell = 242, .Off = true, .Extras = {kLying}},
    {.At = Frames(12, 15), .Cell = 241, .Extras = {kLying}},
    {.At = Frames(16, 19), .Cell = 242, .Extras = {kLying}},
    {.At = Frames(20, 24), .Cell = 243, .Off = true},
};

}  // namespace

// ---- the defs --------------------------------------------------------------------------------------------

const ActionDef kQorAirLP{.Name = "air light punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Every = {Spark(2), kStop},
                          .Base = GH(Group(1) | Groups(3, 7)),
                          .Rows = kAirLPRows,
                          .End = GoesTo(12, actAirForward)};
// Unlike the light punch, this def has no Base cancels, so it can be cancelled only through the
// row Cancel fields on frames 0-3, 15, 16-18 and 19-22.
const ActionDef kQorAirHP{.Name = "air heavy punch",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Every = {Spark(1), kStop},
                          .Rows = kAirHPRows,
                          .End = GoesTo(36, actAirForward)};
// Every frame adds a ComboCost of 1. The End at frame 900 lies far past the last row, so the
// open-ended kick pose is what runs until landing.
const ActionDef kQorAirLK{.Name = "air light kick",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Every = {{F::ComboCost, 1}},
                          .Fixed = KIT_HOOK(AirLKBytes),
                          .Base = kAirLKOpen,
                          .Rows = kAirLKRows,
                          .End = GoesTo(900, actAirForward)};
// HitsLying comes from Every here, so it covers every frame, including the Off frames 27-30 where
// no row lists it.
const ActionDef kQorAirHK{.Name = "air heavy kick",
                          .Posture = psAir,
                          .AttackLevel = 0,
                          .LandingAction = actLand,
                          .LandingAfterHop = actLandLong,
                          .Every = {kLying},
                          .Base = kAirHKOpen,
                          .Rows = kAirHKRows,
                          .End = GoesTo(31, actAirForward)};
// This def has no Every list and no Base cancels, so the chains on frames 6-11 and kA on frames
// 3-5 are its only ways out before GoesTo(12).
const ActionDef kQorAirUnused{.Name = "air strike",
                              .Posture = psAir,
                              .AttackLevel = 0,
                              .LandingAction = actLand,
                              .LandingAfterHop = actLandLong,
                              .Rows = kAirUnusedRows,
                              .End = GoesTo(12, actAirForward)};
// Until frame 12 a landing takes the engine's default landing action (the stand).
const ActionDef kQorAirDive{.Name = "air dive",
                            .Posture = psAir,
                            .AttackLevel = 1,
                            .Every = {Spark(1), kStop},
                            .Rows = kAirDiveRows,
                            .End = GoesTo(120, actAirAfterAttack)};
// VelocityX is zeroed on every frame, and the crouch posture applies throughout. The strike turns
// on only through frame 0's On with HitsLying. GoesTo(25) hands frame 25 to actCrouch, one past
// the last row's frame 24.
const ActionDef kQorDiveLanding{.Name = "dive landing strike",
                                .Posture = psCrouch,
                                .AttackLevel = 1,
                                .Every = {Spark(1), ReactionHitStop(), {F::VelocityX, 0}},
                                .Rows = kDiveLandingRows,
                                .End = GoesTo(25, actCrouch)};
