// Four moves of his that nothing he does enters: a running grab, a leaping strike and two flips. They
// are installed at their numbers and play as tables when something puts him there.
#include <cstdint>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/normals.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace dorvan_normals;

namespace {

// The special move a contact of the running grab leads to.
constexpr int32_t kGrabFollowUp = 1347;

// ---- 1307: running grab -----------------------------------------------------------------------------

constexpr ActionRow kRunningGrabRows[] = {
    {.At = Frames(0, 14), .Cell = 229, .Motion = {{F::StepX, 240}}, .Cancel = N4},
    {.At = Frame(15),
     .Cell = 230,
     .On = Attack{acAir, {hrThrow, hrThrow, hrThrow, hrThrow, hrThrow, hrThrow}, 10, 60},
     .Motion = {{F::ImpulseX, 240}}},
    {.At = Frames(16, 19), .Cell = 230},
    {.At = Frames(20, 27), .Cell = 231, .Off = true},
    {.At = Frames(28, 31), .Cell = 232},
};

// ---- 1308: leaping strike ---------------------------------------------------------------------------

void Leap(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = r.Direction * 560;
}

constexpr ActionRow kLeapingStrikeRows[] = {
    {.At = Frames(0, 5), .Cell = 97, .Motion = {{F::Posture, psStand}}},
    {.At = Frame(6), .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 400}}, .Call = KIT_HOOK(Leap)},
    {.At = Frames(7, 13), .Cell = 221, .Off = true, .Cancel = N3},
    {.At = Frame(14),
     .Cell = 222,
     .On = Attack{acMid, {50, 50, 50, 50, 50, 50}, 10264, 60},
     .Extras = {{F::GuardDamagePercent, 160}},
     .Sound = fsSwing3,
     .Cancel = A5},
    {.At = Frames(15, 17), .Cell = 222, .Cancel = A5},
    {.At = Frames(18, 21), .Cell = 223, .Cancel = A5},
    {.At = Frames(22, 29), .Cell = 224},
    {.At = Frames(30, 1000), .Cell = 221, .Off = true},
};

// ---- 1318 and 1319: forward and backward flips ------------------------------------------------------

// Out of reach until the last six frames, which open the later groups.
constexpr FieldSet kUntouchable = {F::HurtOff, 1};
constexpr Cancels kFlipLanding = N(Group(2) | Groups(4, 7));
constexpr Cancels kFlipLanded = N(Groups(1, 2) | Groups(4, 7));

constexpr ActionRow kForwardFlipRows[] = {
    {.At = Frames(0, 4),
     .Cell = 144,
     .Off = true,
     .Extras = {kUntouchable},
     .Motion = {{F::Posture, psStand}}},
    {.At = Frame(5),
     .Cell = 206,
     .Extras = {kUntouchable},
     .Motion = {{F::ImpulseX, 200}, {F::VelocityY, 900}, {F::Posture, psAirLocked}}},
    {.At = Frames(6, 7), .Cell = 206, .Extras = {kUntouchable}},
    {.At = Frames(8, 10), .Cell = 207, .Extras = {kUntouchable}},
    {.At = Frames(11, 13), .Cell = 208, .Extras = {kUntouchable}},
    {.At = Frames(14, 16), .Cell = 209, .Extras = {kUntouchable}},
    {.At = Frames(17, 19), .Cell = 210, .Extras = {kUntouchable}},
    {.At = Frames(20, 22), .Cell = 211, .Extras = {kUntouchable}},
    {.At = Frames(23, 25), .Cell = 212, .Cancel = kFlipLanding},
    {.At = Frames(26, 28), .Cell = 213, .Cancel = kFlipLanded},
};

// The backward flip stops first, then leaps back, its pictures in the other order.
constexpr ActionRow kBackFlipRows[] = {
    {.At = Frames(0, 4),
     .Cell = 144,
     .Off = true,
     .Extras = {kUntouchable},
     .Motion = {{F::Posture, psStand}}},
    {.At = Frame(5),
     .Cell = 212,
     .Extras = {kUntouchable},
     .Motion = {{F::VelocityX, 0}, {F::ImpulseX, -200}, {F::VelocityY, 900}, {F::Posture, psAirLocked}}},
    {.At = Frames(6, 7), .Cell = 212, .Extras = {kUntouchable}},
    {.At = Frames(8, 10), .Cell = 211, .Extras = {kUntouchable}},
    {.At = Frames(11, 13), .Cell = 210, .Extras = {kUntouchable}},
    {.At = Frames(14, 16), .Cell = 209, .Extras = {kUntouchable}},
    {.At = Frames(17, 19), .Cell = 208, .Extras = {kUntouchable}},
    {.At = Frames(20, 22), .Cell = 207, .Extras = {kUntouchable}},
    {.At = Frames(23, 25), .Cell = 206, .Cancel = kFlipLanding},
    {.At = Frames(26, 28), .Cell = 213, .Cancel = kFlipLanded},
};

}  // namespace

// Whatever it touches, hit or guarded, leads on to the follow-up; nothing can guard it.
const ActionDef kDorvanRunningGrab{.Name = "running grab",
                                   .Posture = psStand,
                                   .AttackLevel = 1,
                                   .Every = {{F::UnguardableCrouch, 1},
                                             {F::ActionOnHit, kGrabFollowUp},
                                             {F::ActionOnGuard, kGrabFollowUp},
                                             {F::UnguardableStand, 1},
                                             {F::UnguardableAir, 1}},
                                   .Base = C0,
                                   .Rows = kRunningGrabRows,
                                   .End = GoesTo(32, actStand)};

// The landing ends it, always in the long landing.
const ActionDef kDorvanLeapingStrike{.Name = "leaping strike",
                                     .AttackLevel = 1,
                                     .LandingAction = actLandLong,
                                     .Base = C0,
                                     .Rows = kLeapingStrikeRows,
                                     .End = GoesTo(1000, actAirForward)};

// A landing before the end takes the common landing.
const ActionDef kDorvanForwardFlip{.Name = "forward flip",
                                   .AttackLevel = 1,
                                   .Base = C0,
                                   .Rows = kForwardFlipRows,
                                   .End = GoesTo(29, actAirForward)};

const ActionDef kDorvanBackFlip{.Name = "backward flip",
                                .AttackLevel = 1,
                                .Base = C0,
                                .Rows = kBackFlipRows,
                                .End = GoesTo(29, actAirForward)};
