// uqa's grabs as frame-band tables: the throw with its forward and backward endings, the leaping grab
// that carries the opponent up and slams it (and its version for an airborne opponent that nothing
// enters), and the super grab that drags, lifts and slams it or flips away when guarded. Held opponents
// show their own poses: each hold row names the entry of the opponent's common cells.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/uqa/gauge_costs.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

// Cancel group ranges 3..7 and 4..7. k37 goes through G into the throw's base. k47 gives the
// throw's no-contact cancels on frames 0..2 and, through N, the base of the guarded super grab's
// flip.
constexpr GroupMask k37 = Groups(3, 7);
constexpr GroupMask k47 = Groups(4, 7);

using kit::Same;

// A grab takes a standing or crouching opponent, attacking or not; never an airborne one.
constexpr Attack GroundGrab(int32_t strength) {
    // Of the six reaction slots, 2 and 5 stay hrNone here, and they are exactly the two that
    // kAirGrab fills. The ground and air grab dashes therefore split the opponent's states between
    // them with no overlap. The third field is 0, and the strength argument fills the last one: 50
    // for the throw, 100 for the ground grab dash.
    return Attack{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, strength};
}

// Written only while she holds the opponent: frame 0 of the backward throw, frames 0..11 of the
// forward one, and every frame of the leap, the fall, the super hold and the super jump. Neither
// slam writes it.
constexpr FieldSet kGrab = {F::GrabOpponent, 1};
// Every finishing hit of the throws and slams sets this together with all three kUnguardable
// entries, so standing, crouching and airborne are all covered whatever pose the held opponent is
// in.
constexpr FieldSet kAutoHit = {F::AutoHit, 1};
constexpr FieldSet kUnguardable[] = {
    {F::UnguardableStand, 1}, {F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}};
// Set on every frame of both throw endings, the leap, the fall, the slams and every super grab
// action except the flip. The plain throw, both grab dashes and the flip never set it.
constexpr FieldSet kPushOff = {F::PushOff, 1};
// A spark at first offset 0 and second offset 3200. The super slam's later sparks keep the 3200
// and vary only the first offset, from 1800 to 4200.
constexpr SpawnRequest kDust{uqkSpark, 0, 3200};
// Her own sound slot 10: the leap with the held opponent.
constexpr int32_t kLeapSound = 10;

// The opponent's common-cell entries she shows while she holds it.
constexpr int32_t kHeldStanding = 5;
// The hold poses: 9 while the leap still stands on cell 66 over frames 0..15, 22 on the super
// slam's hit frame, and 23 through the super hold and jump.
constexpr int32_t kHeldLow = 9;
constexpr int32_t kHeldLying = 22;
constexpr int32_t kHeldLyingHit = 23;
// The leap shows only 39 itself. The fall steps through 40..43 as kHeldAirFirst + 1..4, and the
// slam keeps 43, the last of the range.
constexpr int32_t kHeldAirFirst = 39;  // 39..43: its air hit poses
// Shown only on the fall's frame 0, between the leap's 39 and the fall's 40.
constexpr int32_t kHeldAirTurn = 46;

// ---- 1309 (also 1312): the throw --------------------------------------------------------------------

// Back held on a live frame turns a contact on that frame into the backward throw.
void ThrowEnding(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // The ending is chosen again on each call from frame 3 to 7, so the HoldBack seen on the
    // contact frame decides. A value of 0 or less gives the forward throw. Hit and guard get the
    // same ending, so a guarded contact still throws.
    const int32_t ending = r.HoldBack > 0 ? uqaThrowBackward : uqaThrowForward;
    r.ActionOnHit = ending;
    r.ActionOnGuard = ending;
}

// The codes are written on the first live frame only: throw protection may blank them for the rest of
// the window, and they stay blank.
constexpr ActionRow kThrowRows[] = {
    {.At = Frames(0, 2), .Cell = 12, .Off = true, .Cancel = N(k47)},
    {.At = Frame(3),
     .Cell = 271,
     .On = GroundGrab(50),
     .Motion = {{F::StepX, 1000}},
     .Call = KIT_HOOK(ThrowEnding)},
    {.At = Frames(4, 7), .Cell = 271, .Call = KIT_HOOK(ThrowEnding)},
    {.At = Frames(8, 12), .Cell = 50, .Off = true},
    {.At = Frames(13, 17), .Cell = 51, .Off = true},
};

// Frames 0..11 hold the opponent in its standing pose. Frame 12 is the only live frame: a
// knockdown with 12000 and 65 that none of the three postures can guard. The def's GoesTo(28)
// returns her to standing once the last band, 20..27, has run.
constexpr ActionRow kThrowForwardRows[] = {
    {.At = Frames(0, 11), .Cell = 271, .Off = true, .Extras = {kGrab}, .HeldEntry = kHeldStanding},
    {.At = Frame(12),
     .Cell = 100,
     .On = Same(acMid, hrKnockdown, 12000, 65),
     .Extras = {kAutoHit, kUnguardable[0], kUnguardable[1], kUnguardable[2]},
     .HeldEntry = kHeldStanding},
    {.At = Frames(13, 15), .Cell = 100, .Off = true},
    {.At = Frames(16, 19), .Cell = 101, .Off = true},
    {.At = Frames(20, 27), .Cell = 102, .Off = true},
};

// The backward throw strikes at once: frame 0 holds and frame 1 hits with 2000 and 100, a heavy
// reaction and four frames of hit stop. Frames 15 and 16 ask for a turn just before GoesTo(17).
constexpr ActionRow kThrowBackwardRows[] = {
    {.At = Frame(0), .Cell = 102, .Off = true, .Extras = {kGrab}, .HeldEntry = kHeldStanding},
    {.At = Frame(1),
     .Cell = 271,
     .On = Same(acHigh, hrHeavy, 2000, 100),
     .Extras = {kAutoHit, kUnguardable[0], kUnguardable[1], kUnguardable[2], HitStop(4)},
     .Motion = {{F::ImpulseX, 100}}},
    {.At = Frames(2, 4), .Cell = 276, .Off = true},
    {.At = Frames(5, 9), .Cell = 277, .Off = true},
    {.At = Frames(10, 14), .Cell = 278, .Off = true},
    {.At = Frames(15, 16), .Cell = 0, .Off = true, .Extras = {{F::TurnRequest, 1}}},
};

// ---- 1346-1349, 1367: the leaping grab --------------------------------------------------------------

// She stops dead in the air while she reaches, and the reach takes no queued command with it.
void StopDead(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    // Called on each of frames 0..2, so both speeds are zeroed and gravity is held off on all
    // three frames. Only frame 3's StepX 400 and ImpulseX 340 then move her.
    r.NoGravity = 1;
    r.VelocityX = 0;
    r.VelocityY = 0;
    ClearInputHistories(slot);
}
// A hook-shaped wrapper for rows that only clear the queued commands, without StopDead: the air
// grab dash's frames 0..2 and the super grab's frames 0..5.
void ClearHistories(int32_t slot) { ClearInputHistories(slot); }

// Both contact outcomes lead to the leap, so a guarded grab dash still takes the opponent up.
constexpr FieldSet kToLeap[] = {{F::ActionOnHit, uqaGrabLeap}, {F::ActionOnGuard, uqaGrabLeap}};
// The reach is live on frames 3..8 and writes kToLeap on each of them, so any contact in that
// window leads to the leap. A miss runs recovery cells 50 and 51 up to frame 19, and GoesTo(20)
// returns her to standing.
constexpr ActionRow kGrabDashRows[] = {
    {.At = Frames(0, 2), .Cell = 12, .Off = true, .Call = KIT_HOOK(StopDead)},
    {.At = Frame(3),
     .Cell = 271,
     .On = GroundGrab(100),
     .Extras = {kToLeap[0], kToLeap[1]},
     .Motion = {{F::StepX, 400}, {F::ImpulseX, 340}}},
    {.At = Frames(4, 8), .Cell = 271, .Extras = {kToLeap[0], kToLeap[1]}},
    {.At = Frames(9, 14), .Cell = 50, .Off = true},
    {.At = Frames(15, 19), .Cell = 51, .Off = true},
};

// The same reach for an opponent in the air.
constexpr Attack kAirGrab{acHigh, {hrNone, hrNone, hrThrow, hrNone, hrNone, hrThrow}, 0, 100};
// Same timing as the ground dash, with half its step (200 against 400) and less than half its
// impulse (160 against 340).
constexpr ActionRow kAirGrabDashRows[] = {
    {.At = Frames(0, 2), .Cell = 12, .Off = true, .Call = KIT_HOOK(ClearHistories)},
    {.At = Frame(3),
     .Cell = 271,
     .On = kAirGrab,
     .Extras = {kToLeap[0], kToLeap[1]},
     .Motion = {{F::StepX, 200}, {F::ImpulseX, 160}}},
    {.At = Frames(4, 8), .Cell = 271, .Extras = {kToLeap[0], kToLeap[1]}},
    {.At = Frames(9, 14), .Cell = 50, .Off = true},
    {.At = Frames(15, 19), .Cell = 51, .Off = true},
};

// She rises with the opponent, slowing: with NoGravity a negative speed carries her up.
constexpr FieldSet kRise[] = {{F::Posture, psAir}, {F::NoGravity, 1}};
// VelocityY is rewritten every frame, so the speed steps down in bands rather than decaying: 440
// on frames 16..31, 200 on 32..49 and 160 on 50..71. Frames 0..15 keep her standing on cell 66
// with the opponent in its low pose. NextAt(72) moves to the fall on the frame after the last
// band.
constexpr ActionRow kGrabLeapRows[] = {
    {.At = Frames(0, 15), .Cell = 66, .Motion = {{F::Posture, psStand}}, .HeldEntry = kHeldLow},
    {.At = Frame(16),
     .Cell = 279,
     .Extras = {kRise[1]},
     .Motion = {kRise[0], {F::VelocityY, -440}, {F::ImpulseX, 120}},
     .HeldEntry = kHeldAirFirst,
     .Sound = kLeapSound},
    {.At = Frames(17, 31),
     .Cell = 279,
     .Extras = {kRise[1]},
     .Motion = {kRise[0], {F::VelocityY, -440}},
     .HeldEntry = kHeldAirFirst},
    {.At = Frames(32, 49),
     .Cell = 279,
     .Extras = {kRise[1]},
     .Motion = {kRise[0], {F::VelocityY, -200}},
     .HeldEntry = kHeldAirFirst},
    {.At = Frames(50, 71),
     .Cell = 279,
     .Extras = {kRise[1]},
     .Motion = {kRise[0], {F::VelocityY, -160}},
     .HeldEntry = kHeldAirFirst},
};

// She turns over with it on the way down, then drives it into the floor behind and below her.
constexpr ActionRow kGrabFallRows[] = {
    {.At = Frame(0),
     .Cell = 281,
     .Extras = {{F::HoldOffsetX, 800}, {F::HoldOffsetY, -800}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 400}, {F::ImpulseX, -240}},
     .HeldEntry = kHeldAirTurn},
    {.At = Frames(1, 7),
     .Cell = 281,
     .Extras = {{F::HoldOffsetX, 800}, {F::HoldOffsetY, -800}},
     .HeldEntry = kHeldAirFirst + 1},
    {.At = Frames(8, 15),
     .Cell = 282,
     .Extras = {{F::HoldOffsetX, 0}, {F::HoldOffsetY, -2000}},
     .HeldEntry = kHeldAirFirst + 2},
    {.At = Frames(16, 23),
     .Cell = 283,
     .Extras = {{F::HoldOffsetX, -1200}, {F::HoldOffsetY, -800}},
     .HeldEntry = kHeldAirFirst + 3},
    {.At = Frame(24),
     .Cell = 284,
     .Extras = {{F::HoldOffsetX, -2000}, {F::HoldOffsetY, 1200}},
     .Motion = {{F::VelocityY, -400}},
     .HeldEntry = kHeldAirFirst + 4},
    {.At = FramesFrom(25),
     .Cell = 284,
     .Extras = {{F::HoldOffsetX, -2000}, {F::HoldOffsetY, 1200}},
     .HeldEntry = kHeldAirFirst + 4},
};

// A single frame. The slam hits with 15000 and 90 at the fall's last offsets, (-2000, 1200) in
// pose 43, and adds the push off that the fall's Every carried.
constexpr ActionRow kGrabSlamRows[] = {
    {.At = Frame(0),
     .Cell = 18,
     .On = Same(acMid, hrSlam, 15000, 90),
     .Extras = {kAutoHit,
                kUnguardable[0],
                kUnguardable[1],
                kUnguardable[2],
                kPushOff,
                {F::HoldOffsetX, -2000},
                {F::HoldOffsetY, 1200}},
     .HeldEntry = kHeldAirFirst + 4},
};

// ---- 1350-1354: the super grab ----------------------------------------------------------------------

constexpr FieldSet kSuperGrabLive[] = {
    {F::ActionOnHit, uqaSuperGrabHold}, {F::ActionOnGuard, uqaSuperGrabFlip}, HitStop(1)};
// Frames 0..5 approach with her hurt box off and the histories cleared on each frame. Frame 6
// alone pays kUqaSuperCost (10000) through PayAndFlash, adds the lunge and the dust, and makes the
// grab live. The grab stays live to frame 17, with the hurt box back from frame 10. A hit leads to
// the hold, a guard to the flip, and a miss runs into the back dash at frame 18.
constexpr ActionRow kSuperGrabRows[] = {
    {.At = Frames(0, 5),
     .Cell = 41,
     .Off = true,
     .Extras = {{F::HurtOff, 1}, kPushOff},
     .Call = KIT_HOOK(ClearHistories)},
    {.At = Frame(6),
     .Cell = 154,
     .On = Same(acHigh, hrGrab, 0, 100),
     .Extras = {kSuperGrabLive[0],
                kSuperGrabLive[1],
                kSuperGrabLive[2],
                {F::HurtOff, 1},
                kPushOff,
                {F::SuperFlashLevel, 2}},
     .Motion = {{F::StepX, 800}, {F::ImpulseX, 2400}},
     .Spawn = kDust,
     .Call = KIT_HOOK(kit::PayAndFlash<kUqaSuperCost>)},
    {.At = Frames(7, 9),
     .Cell = 154,
     .Extras = {kSuperGrabLive[0], kSuperGrabLive[1], kSuperGrabLive[2], {F::HurtOff, 1}, kPushOff}},
    {.At = Frames(10, 13),
     .Cell = 155,
     .Extras = {kSuperGrabLive[0], kSuperGrabLive[1], kSuperGrabLive[2], kPushOff}},
    {.At = Frames(14, 17),
     .Cell = 154,
     .Extras = {kSuperGrabLive[0], kSuperGrabLive[1], kSuperGrabLive[2], kPushOff}},
};

// She turns round and carries it on, then leaps with it, showing its lying pose.
constexpr ActionRow kSuperGrabHoldRows[] = {
    {.At = Frame(0),
     .Cell = 155,
     .Extras = {{F::TurnRequest, 2}},
     .Motion = {{F::ImpulseX, 3800}, {F::StepX, 800}},
     .HeldEntry = kHeldLyingHit,
     .Spawn = kDust},
    {.At = Frames(1, 3), .Cell = 155, .HeldEntry = kHeldLyingHit},
    {.At = Frames(4, 7), .Cell = 154, .HeldEntry = kHeldLyingHit},
    {.At = Frames(8, 11), .Cell = 155, .HeldEntry = kHeldLyingHit},
    {.At = Frames(12, 15), .Cell = 154, .HeldEntry = kHeldLyingHit},
};

// Only frame 0 sets the take-off speeds and the jump sound. From frame 1 the band is open-ended,
// so the jump lasts until she lands and the def's LandingAction starts the slam.
constexpr ActionRow kSuperGrabJumpRows[] = {
    {.At = Frame(0),
     .Cell = 156,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 720}, {F::ImpulseX, 540}},
     .HeldEntry = kHeldLyingHit,
     .Spawn = kDust,
     .Sound = fsJump},
    {.At = FramesFrom(1), .Cell = 156, .HeldEntry = kHeldLyingHit},
};

// The hit is on frame 0 only. Frames 2, 4, 6, 8 and 10 each add a spark at first offsets 3800,
// 2400, 4200, 2000 and 1800. The cell changes at frames 6 and 12, and NextAt(24) then moves to the
// back dash.
constexpr ActionRow kSuperGrabSlamRows[] = {
    {.At = Frame(0),
     .Cell = 157,
     .On = Same(acMid, hrSlam, 18000, 90),
     .Extras = {kAutoHit, kUnguardable[0], kUnguardable[1], kUnguardable[2]},
     .HeldEntry = kHeldLying,
     .Spawn = kDust},
    {.At = Frame(1), .Cell = 157, .Off = true},
    {.At = Frame(2), .Cell = 157, .Off = true, .Spawn = SpawnRequest{uqkSpark, 3800, 3200}},
    {.At = Frame(3), .Cell = 157, .Off = true},
    {.At = Frame(4), .Cell = 157, .Off = true, .Spawn = SpawnRequest{uqkSpark, 2400, 3200}},
    {.At = Frame(5), .Cell = 157, .Off = true},
    {.At = Frame(6), .Cell = 158, .Off = true, .Spawn = SpawnRequest{uqkSpark, 4200, 3200}},
    {.At = Frame(7), .Cell = 158, .Off = true},
    {.At = Frame(8), .Cell = 158, .Off = true, .Spawn = SpawnRequest{uqkSpark, 2000, 3200}},
    {.At = Frame(9), .Cell = 158, .Off = true},
    {.At = Frame(10), .Cell = 158, .Off = true, .Spawn = SpawnRequest{uqkSpark, 1800, 3200}},
    {.At = Frame(11), .Cell = 158, .Off = true},
    {.At = Frames(12, 23), .Cell = 159, .Off = true},
};

// The guarded grab: a back flip, out of reach until she is well away.
constexpr ActionRow kSuperGrabFlipRows[] = {
    {.At = Frame(0), .Cell = 66, .Extras = {{F::HurtOff, 1}, {F::TurnRequest, 1}}},
    {.At = Frames(1, 5), .Cell = 66, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(6),
     .Cell = 69,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityX, 0}, {F::VelocityY, 400}, {F::ImpulseX, -400}},
     .Sound = fsJump},
    {.At = Frames(7, 10), .Cell = 69, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(11, 18), .Cell = 70, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(19, 59), .Cell = 71},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kUqaThrow{.Name = "throw",
                          .Action = uqaThrow,
                          .Posture = psStand,
                          .AttackLevel = 1,
                          .Base = G(k37),
                          .Rows = kThrowRows,
                          .End = GoesTo(18, actStand)};
// ComboCost 12 and the offset (1600, -200), in front of her and raised, apply on all 28 frames.
const ActionDef kUqaThrowForward{
    .Name = "throw, forward",
    .AttackLevel = 1,
    .Every = {{F::ComboCost, 12}, kPushOff, {F::HoldOffsetX, 1600}, {F::HoldOffsetY, -200}},
    .Rows = kThrowForwardRows,
    .End = GoesTo(28, actStand)};
// HeldPosture 0 and the offset (-2000, 800) keep the opponent behind and below her for the whole
// action. A landing during it goes to actLand.
const ActionDef kUqaThrowBackward{
    .Name = "throw, backward",
    .Action = uqaThrowBackward,
    .Posture = psStand,
    .AttackLevel = 1,
    .LandingAction = actLand,
    .Every = {kPushOff, {F::HoldOffsetX, -2000}, {F::HoldOffsetY, 800}, {F::HeldPosture, 0}},
    .Rows = kThrowBackwardRows,
    .End = GoesTo(17, actStand)};

// The 20 frames cover the rows up to frame 19.
const ActionDef kUqaGrabDash{.Name = "grab dash",
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Rows = kGrabDashRows,
                             .End = GoesTo(20, actStand)};
// A landing during the dash goes to actLandLong. Otherwise it ends in actAirNeutral after 20
// frames.
const ActionDef kUqaAirGrabDash{.Name = "grab dash, airborne opponent",
                                .AttackLevel = 0,
                                .LandingAction = actLandLong,
                                .Rows = kAirGrabDashRows,
                                .End = GoesTo(20, actAirNeutral)};
// The leap's rows carry no hit. The opponent rides at (2000, 0) in front of her for all 72 frames,
// with kGrab written on each one.
const ActionDef kUqaGrabLeap{.Name = "leap with the held opponent",
                             .AttackLevel = 1,
                             .AttackOffEveryFrame = true,
                             .Every = {kPushOff, kGrab, {F::HoldOffsetX, 2000}, {F::HoldOffsetY, 0}},
                             .Rows = kGrabLeapRows,
                             .End = NextAt(72, uqaGrabFall)};
// The last band is open-ended, so the fall runs until a landing hands it to uqaGrabSlam. The hold
// offsets come from the rows rather than from Every.
const ActionDef kUqaGrabFall{.Name = "turn-over fall",
                             .AttackLevel = 1,
                             .LandingAction = uqaGrabSlam,
                             .AttackOffEveryFrame = true,
                             .Every = {kPushOff, kGrab},
                             .Rows = kGrabFallRows,
                             .End = LandingFallback(10000, actStand)};
const ActionDef kUqaGrabSlam{
    .Name = "slam", .AttackLevel = 1, .Rows = kGrabSlamRows, .End = NextAt(1, actKnockedDown)};

// AttackLevel 3 and the afterimages run through the whole super chain: dash, hold, jump and slam.
const ActionDef kUqaSuperGrab{.Name = "super grab dash",
                              .Posture = psStand,
                              .AttackLevel = 3,
                              .Every = {{F::Afterimages, 1}},
                              .Rows = kSuperGrabRows,
                              .End = NextAt(18, uqaBackDash)};
// The opponent rides at (-5000, -300) while frame 0's TurnRequest 2 and 3800 impulse carry her on.
// After 16 frames the jump follows.
const ActionDef kUqaSuperGrabHold{
    .Name = "super grab hold",
    .Posture = psStand,
    .AttackLevel = 3,
    .AttackOffEveryFrame = true,
    .Every = {{F::Afterimages, 1}, kPushOff, kGrab, {F::HoldOffsetX, -5000}, {F::HoldOffsetY, -300}},
    .Rows = kSuperGrabHoldRows,
    .End = NextAt(16, uqaSuperGrabJump)};
// The offset moves in to (-3600, -300) for the jump. The slam then places the opponent at (3600,
// 3600).
const ActionDef kUqaSuperGrabJump{
    .Name = "super grab jump",
    .AttackLevel = 3,
    .LandingAction = uqaSuperGrabSlam,
    .AttackOffEveryFrame = true,
    .Every = {{F::Afterimages, 1}, kPushOff, kGrab, {F::HoldOffsetX, -3600}, {F::HoldOffsetY, -300}},
    .Rows = kSuperGrabJumpRows,
    .End = LandingFallback(10000, actStand)};
// The hold ends here, since kGrab is absent from Every. After 24 frames she goes to the back dash,
// as a missed super grab does.
const ActionDef kUqaSuperGrabSlam{
    .Name = "super grab slam",
    .AttackLevel = 3,
    .Every = {{F::Afterimages, 1}, kPushOff, {F::HoldOffsetX, 3600}, {F::HoldOffsetY, 3600}},
    .Rows = kSuperGrabSlamRows,
    .End = NextAt(24, uqaBackDash)};
// The rows end at frame 59, and GoesToFrame0(60) starts actAirBack from its own frame 0.
const ActionDef kUqaSuperGrabFlip{.Name = "super grab guarded, back flip",
                                  .LandingAction = actLand,
                                  .AttackOffEveryFrame = true,
                                  .Base = N(k47),
                                  .Rows = kSuperGrabFlipRows,
                                  .End = GoesToFrame0(60, actAirBack)};
