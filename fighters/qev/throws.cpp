// Qev's throws, his super chain and his round-start pose. The grabs catch by their reach box; the holds
// move him onto the held opponent and show its own pictures; the throw frames land by themselves. Hooks
// do the writes into the opponent's record and the hold fields a row cannot name.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/qev/moves.h"
#include "fighters/qev/normals.h"
#include "fighters/qev/qev.h"
#include "framework/attack.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace qev_normals;
using namespace qev_moves;

namespace {

// Returns a reference into FighterRecords, so the hooks below write straight into the opponent's
// record.
TFighterRecord& Opponent(int32_t slot) { return FighterRecords[OpponentSlot(slot)]; }

// ---- 1309, 1312: grabs ------------------------------------------------------------------------------

// Written on every frame; throw protection may blank them, but only f2 switches the grab on, so a grab
// blanked there stays off.
constexpr Attack kGroundGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
// The two grabs' reaction lists are complementary. The air grab throws only in the third and sixth
// places, the two the ground grab leaves at hrNone, so no target is caught by both.
constexpr Attack kAirGrab{acHigh, {hrNone, hrNone, hrThrow, hrNone, hrNone, hrThrow}, 0, 50};
// The ground grab's def uses this as its Fixed hook. The air grab has none and sets its attack
// only through its frame-0 row.
void GroundGrabCodes(int32_t slot) { WriteAttackBytes(slot, kGroundGrab); }

// Frames 0 and 1 can still be cancelled through N(kFromJump). Frame 2 switches the grab on with
// HurtOff for that frame, frames 3 to 7 keep cell 18, and frames 8 to 12 switch it off before
// GoesTo(13) returns to standing.
constexpr ActionRow kGroundGrabRows[] = {
    {.At = Frames(0, 1), .Cell = 16, .Off = true, .Cancel = N(kFromJump)},
    {.At = Frame(2), .Cell = 18, .On = kGroundGrab, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(3, 7), .Cell = 18},
    {.At = Frames(8, 12), .Cell = 16, .Off = true},
};

// The grab is on at frame 0 and off from frame 4; rows 1 to 3 name no cell. On a hit or guard the
// def moves to qevAirThrowFirst, otherwise to actAirForward at frame 10.
constexpr ActionRow kAirGrabRows[] = {
    {.At = Frame(0), .Cell = 125, .On = kAirGrab},
    {.At = Frames(1, 3)},
    {.At = FramesFrom(4), .Off = true},
};

// ---- 1310, 1313, 1351: holds ------------------------------------------------------------------------

// He goes to the held opponent, who stays where it was caught.
void HoldOnto(int32_t slot) { FighterRecords[slot].HoldMovesSelf = 1; }
// Back held as the hold starts turns the opponent round, so the throw goes the other way.
void HoldStart(int32_t slot) {
    // HoldMovesSelf is set whether or not the opponent is turned round.
    HoldOnto(slot);
    // Read only on frame 0, the one row that calls this, so holding back later changes nothing.
    // The XOR flips the flag: 1 becomes 0 and 0 becomes 1.
    if (FighterRecords[slot].HoldBack > 0) Opponent(slot).FacingRight ^= 1;
}
// The air hold lifts both of them at the same speed.
void AirHoldStart(int32_t slot) {
    // Runs the ground start first, so holding back flips the opponent in the air as well.
    HoldStart(slot);
    TFighterRecord& o = Opponent(slot);
    // Only the opponent's horizontal speed is cleared, and his own VelocityX is left as it was.
    // Both get VelocityY 480 and the locked air posture.
    o.VelocityX = 0;
    o.VelocityY = 480;
    o.Posture = psAirLocked;
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityY = 480;
    r.Posture = psAirLocked;
}

// Shared by all three hold defs: zero hold offsets and GrabOpponent. The throws that follow set
// their own offsets of -1200 and -2000.
constexpr FieldSet kHolding[] = {
    {F::PushOff, 1}, {F::HoldOffsetX, 0}, {F::HoldOffsetY, 0}, {F::GrabOpponent, 1}};

// Frame 0 calls the start hook, which sets HoldMovesSelf itself; every later row calls HoldOnto,
// so the flag is written on each frame of the hold. The 259 row names no HeldEntry, the same gap
// kBlowEntries marks with kKeep.
template <bool Air>
constexpr ActionRow kHoldRows[] = {
    {.At = Frame(0), .Cell = 261, .HeldEntry = 0, .Call = Air ? KIT_HOOK(AirHoldStart) : KIT_HOOK(HoldStart)},
    {.At = Frames(1, 3), .Cell = 261, .HeldEntry = 0, .Call = KIT_HOOK(HoldOnto)},
    {.At = Frames(4, 7), .Cell = 260, .HeldEntry = 2, .Call = KIT_HOOK(HoldOnto)},
    {.At = Frames(8, 11), .Cell = 259, .Call = KIT_HOOK(HoldOnto)},
    {.At = FramesFrom(12), .Cell = 258, .HeldEntry = 5, .Call = KIT_HOOK(HoldOnto)},
};

// The blows of the super chain's hold: the opponent's own pictures in an eight-frame cycle, a swing at
// each start, the push alternating every two frames. The attack is left on or off as the slide left it.
constexpr Attack kBlows = Same(acMid, hrNoFlinch, 3400, 20);
// Indexed together with kBlowEntries by the step Blows takes from CycleIndex, so both tables must
// keep the same length and order. The cells repeat those of the hold rows.
constexpr int32_t kBlowCells[] = {261, 260, 259, 258};
// kKeep at the third step leaves HeldCell at entry 2, set by the step before, while the cell shows
// 259.
constexpr int32_t kBlowEntries[] = {0, 2, kit::kKeep, 5};
// The super chain hold's Fixed hook, so like the ground grab's it is written on every frame of
// that action.
void Blows(int32_t slot) {
    // Sets HoldMovesSelf again each time, as the hold rows do.
    HoldOnto(slot);
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    const int32_t step = CycleIndex(f, 2, 4);
    r.Cell = kBlowCells[step];
    // Takes the picture from the opponent's own CommonCells, so the opponent is drawn in its own
    // pose.
    if (kBlowEntries[step] != kit::kKeep) r.HeldCell = Opponent(slot).CommonCells.At(kBlowEntries[step]);
    // Swings at frames 0, 8, 16 and so on, once per eight-frame cycle, at his current X.
    if (f % 8 == 0) PlaySoundAt(slot, fsSwing1, r.X);
    // Rewrites the attack data each frame without switching it on or off.
    WriteAttack(slot, kBlows);
    // Two frames of hit stop are set again on each frame.
    kit::SetHitStop(r, 2);
    // Alternates every two frames: frames 0 and 1 give 2, frames 2 and 3 give -2, and frames 4 and
    // 5 give 2 again.
    r.PushStrength = (f / 2) % 2 == 0 ? 2 : -2;
}
// Runs once, from frame 0, to lock the opponent in the air with VelocityY 780; his own speed is
// untouched.
void BlowsStart(int32_t slot) {
    TFighterRecord& o = Opponent(slot);
    o.Posture = psAirLocked;
    o.VelocityY = 780;
}

// The only row is frame 0. The pictures, attack and push on the hold's frames come from Blows, not
// from rows.
constexpr ActionRow kBlowRows[] = {
    {.At = Frame(0), .Call = KIT_HOOK(BlowsStart)},
};

// ---- 1311, 1314, 1352: throws -----------------------------------------------------------------------

// The throw frame lands without a box test and cannot be guarded.
void ThrowFrame(int32_t slot) {
    // Called from the frame on which each throw lands: frame 0 of the toss and the super throw,
    // frame 4 of the air slam.
    TFighterRecord& r = FighterRecords[slot];
    r.HoldMovesSelf = 1;
    r.AutoHit = 1;
    r.UnguardableStand = 1;
    r.UnguardableCrouch = 1;
    r.UnguardableAir = 1;
}
// The super throw lifts the opponent eight pixels first.
void SuperThrowFrame(int32_t slot) {
    // Runs the common throw frame first and then moves the opponent. Its row also sets VelocityY
    // 550, against the toss's 480.
    ThrowFrame(slot);
    Opponent(slot).Y -= 800;
}

// Used by the toss and the super throw on their first frame. The air slam writes the same offsets
// itself on frames 0 to 3 but gives the held opponent psStand at frame 4.
constexpr FieldSet kThrowHold[] = {
    {F::HoldOffsetX, -1200}, {F::HoldOffsetY, -2000}, {F::HeldPosture, psCrouch}};
// He hops backwards off the throw and lands in 80.
constexpr FieldSet kHopBack[] = {{F::Posture, psAirLocked}, {F::ImpulseX, -420}, {F::StepX, -750}};

// The landing frame does all the work: a 6400 hit with eight frames of hit stop, the hold offsets,
// the backward hop at VelocityY 480, and ThrowFrame. Frames 1 onward only change cells.
constexpr ActionRow kGroundThrowRows[] = {
    {.At = Frame(0),
     .Cell = 136,
     .On = Same(acHigh, hrKnockdown, 6400, 90),
     .Extras = {{F::TurnRequest, 1},
                HitStop(8),
                kThrowHold[0],
                kThrowHold[1],
                kThrowHold[2],
                {F::PushStrength, -1}},
     .Motion = {kHopBack[0], {F::VelocityY, 480}, kHopBack[1], kHopBack[2]},
     .Call = KIT_HOOK(ThrowFrame)},
    {.At = Frames(1, 3), .Cell = 137},
    {.At = Frames(4, 8), .Cell = 138},
    {.At = FramesFrom(9), .Cell = 139},
};

// Frames 0 to 3 keep hold of the opponent at the ground throw's offsets, with TurnRequest only on
// frames 0 to 2. Frame 4 lands the slam with 16 frames of hit stop and VelocityY 320.
constexpr ActionRow kAirThrowRows[] = {
    {.At = Frames(0, 2),
     .Cell = 168,
     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, -1200}, {F::HoldOffsetY, -2000}, {F::TurnRequest, 1}}},
    {.At = Frame(3),
     .Cell = 168,
     .Extras = {{F::GrabOpponent, 1}, {F::HoldOffsetX, -1200}, {F::HoldOffsetY, -2000}}},
    {.At = Frame(4),
     .Cell = 169,
     .On = Same(acAir, hrSlam, 7200, 88),
     .Extras = {HitStop(16), {F::HeldPosture, psStand}, {F::PushStrength, -1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 320}},
     .Call = KIT_HOOK(ThrowFrame)},
    {.At = Frames(5, 6), .Cell = 170},
    {.At = Frames(7, 9), .Cell = 171},
    {.At = Frames(10, 12), .Cell = 172},
    {.At = FramesFrom(13), .Cell = 173},
};

// The ground toss with the hit raised to 20000 and 80, VelocityY 550 instead of 480, and
// SuperThrowFrame in place of ThrowFrame. The row has no hit stop because the def sets HitStop(24)
// on every frame.
constexpr ActionRow kSuperThrowRows[] = {
    {.At = Frame(0),
     .Cell = 136,
     .On = Same(acHigh, hrKnockdown, 20000, 80),
     .Extras = {{F::TurnRequest, 1}, kThrowHold[0], kThrowHold[1], kThrowHold[2], {F::PushStrength, -1}},
     .Motion = {kHopBack[0], {F::VelocityY, 550}, kHopBack[1], kHopBack[2]},
     .Call = KIT_HOOK(SuperThrowFrame)},
    {.At = Frames(1, 3), .Cell = 137},
    {.At = Frames(4, 8), .Cell = 138},
    {.At = FramesFrom(9), .Cell = 139},
};

// ---- 1349, 1350: the super chain's hop and slide ----------------------------------------------------

void PayChain(int32_t slot) { PayAndFlash(slot, 10000, 2); }

// Frames 0 and 1 crouch with the attack off, and only frame 0 is open to kExWindUp. Frame 2 leaves
// the ground at VelocityY 220 with sound 2. Frame 6 turns him, steps 800 forward and pays through
// PayChain, which takes the same 10000 and 2 as the ground supers.
constexpr ActionRow kChainHopRows[] = {
    {.At = Frame(0),
     .Cell = 78,
     .Off = true,
     .Extras = {{F::TurnRequest, 1}},
     .Motion = {{F::Posture, psCrouch}},
     .Cancel = kExWindUp},
    {.At = Frame(1), .Cell = 79, .Off = true, .Motion = {{F::Posture, psCrouch}}},
    {.At = Frame(2),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 220}},
     .Sound = 2},
    {.At = Frames(3, 5), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frame(6),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Extras = {{F::TurnRequest, 1}},
     .Motion = {{F::StepX, 800}},
     .Call = KIT_HOOK(PayChain)},
    {.At = FramesFrom(7), .CellLoop = kRoll, .LoopFrames = 2},
};

// Two cells, shown for three frames each on slide frames 10 to 26.
constexpr int32_t kSlideLoop[] = {107, 108};
// The hit goes on at frame 4 with ImpulseX 2560 and stays until frame 27 switches it off, while
// HurtOff runs only to frame 9.
constexpr ActionRow kChainSlideRows[] = {
    {.At = Frame(0), .Cell = 111, .Extras = {{F::TurnRequest, 1}, {F::HurtOff, 1}}},
    {.At = Frame(1), .Cell = 111, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(2, 3), .Cell = 110, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(4),
     .Cell = 107,
     .On = Same(acMid, hrGrab, 2000, 80),
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 2560}},
     .Sound = 3},
    {.At = Frames(5, 6), .Cell = 107, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(7, 9), .Cell = 108, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(10, 26), .CellLoop = kSlideLoop, .LoopFrames = 3},
    {.At = Frames(27, 29), .Cell = 109, .Off = true},
    {.At = Frames(30, 32), .Cell = 110},
    {.At = FramesFrom(33), .Cell = 111},
};
// Holds the same values as the frame-4 row's On, so the Fixed hook rewrites each frame the codes
// that row switched on; a change to one must go into the other.
constexpr Attack kChainSlideCodes = Same(acMid, hrGrab, 2000, 80);
void ChainSlideCodes(int32_t slot) { WriteAttackBytes(slot, kChainSlideCodes); }

// ---- 580: round-start pose --------------------------------------------------------------------------

constexpr ActionRow kPoseRows[] = {
    {.At = Frames(0, 5), .CellLoop = kRoll, .LoopFrames = 2},
    {.At = Frame(6),
     .CellLoop = kRoll,
     .LoopFrames = 2,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 720}},
     .Sound = 2},
    {.At = FramesFrom(7), .CellLoop = kRoll, .LoopFrames = 2},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

constexpr ActionDef kQevThrow{.Name = "throw, grab",
                              .Action = qevThrow,
                              .Posture = psStand,
                              .AttackLevel = 0,
                              .Every = {{F::ActionOnHit, qevThrowFirst}, {F::ActionOnGuard, qevThrowFirst}},
                              .Fixed = KIT_HOOK(GroundGrabCodes),
                              .Rows = kGroundGrabRows,
                              .End = GoesTo(13, actStand)};
// Unlike the ground grab, it has no Fixed hook and no posture.
constexpr ActionDef kQevAirThrow{
    .Name = "air throw, grab",
    .AttackLevel = 0,
    .Every = {{F::ActionOnHit, qevAirThrowFirst}, {F::ActionOnGuard, qevAirThrowFirst}},
    .Rows = kAirGrabRows,
    .End = GoesTo(10, actAirForward)};
// After 16 frames the ground hold goes to qevThrowSecond and the air hold to qevAirThrowSecond.
// The only other difference is which start hook frame 0 calls.
constexpr ActionDef kQevThrowHold{.Name = "throw, hold",
                                  .AttackLevel = 0,
                                  .Every = {kHolding[0], kHolding[1], kHolding[2], kHolding[3]},
                                  .Rows = kHoldRows<false>,
                                  .End = NextAt(16, qevThrowSecond)};
constexpr ActionDef kQevAirThrowHold{.Name = "air throw, hold",
                                     .AttackLevel = 0,
                                     .Every = {kHolding[0], kHolding[1], kHolding[2], kHolding[3]},
                                     .Rows = kHoldRows<true>,
                                     .End = NextAt(16, qevAirThrowSecond)};
// ComboCost 11, against the slam's 4 and the chain throw's 15; it leaves at frame 13 or on
// landing.
constexpr ActionDef kQevThrowToss{.Name = "throw, toss",
                                  .AttackLevel = 0,
                                  .LandingAction = actLand,
                                  .Every = {{F::ComboCost, 11}, {F::PushOff, 1}},
                                  .Rows = kGroundThrowRows,
                                  .End = GoesTo(13, actAirForward)};
constexpr ActionDef kQevAirThrowSlam{.Name = "air throw, slam",
                                     .AttackLevel = 0,
                                     .LandingAction = actLand,
                                     .Every = {{F::ComboCost, 4}, {F::PushOff, 1}},
                                     .Rows = kAirThrowRows,
                                     .End = GoesTo(16, actAirForward)};

// Landing goes to 1350, the slide, and NextAt(200, 1350) reaches it on frame 200 if he has not
// landed. HurtOff is set on every frame of the hop.
constexpr ActionDef kQevSuperChain{.Name = "super chain, hop",
                                   .AttackLevel = 3,
                                   .LandingAction = 1350,
                                   .Every = {{F::HurtOff, 1}},
                                   .Base = kAfterContact,
                                   .Rows = kChainHopRows,
                                   .End = NextAt(200, 1350)};
// Crouching and unguardable against standing. ChainSlideCodes rewrites the slide's attack codes
// each frame, and a hit leads to 1351, the chain hold.
constexpr ActionDef kQevSuperChainSlide{
    .Name = "super chain, slide",
    .Posture = psCrouch,
    .AttackLevel = 3,
    .Every = {{F::ActionOnHit, 1351}, {F::UnguardableStand, 1}, {F::NoClash, 1}},
    .Fixed = KIT_HOOK(ChainSlideCodes),
    .Rows = kChainSlideRows,
    .End = NextAt(36, actCrouch)};
// Forty-eight frames of blows before 1352, the chain throw.
constexpr ActionDef kQevSuperChainHold{.Name = "super chain, hold",
                                       .AttackLevel = 3,
                                       .Every = {kHolding[0], kHolding[1], kHolding[2], kHolding[3]},
                                       .Fixed = KIT_HOOK(Blows),
                                       .Rows = kBlowRows,
                                       .End = NextAt(48, 1352)};
// HitStop(24) and ComboCost 15 are set on every frame; the throw leaves at frame 19 or on landing.
constexpr ActionDef kQevSuperChainThrow{.Name = "super chain, throw",
                                        .AttackLevel = 3,
                                        .LandingAction = actLand,
                                        .Every = {HitStop(24), {F::ComboCost, 15}, {F::PushOff, 1}},
                                        .Rows = kSuperThrowRows,
                                        .End = GoesTo(19, actAirForward)};

// AttackOffEveryFrame keeps the attack off for the whole pose. Frame 6 sends him up at VelocityY
// 720 with sound 2, and both landing and GoesTo(57) lead back to standing.
constexpr ActionDef kQevRoundIntro{.Name = "round-start pose",
                                   .AttackLevel = 0,
                                   .LandingAction = actStand,
                                   .AttackOffEveryFrame = true,
                                   .Rows = kPoseRows,
                                   .End = GoesTo(57, actStand)};
