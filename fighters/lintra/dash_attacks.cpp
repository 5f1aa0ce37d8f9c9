// Lintra's four dash attacks: a three-hit rush, a one-hit lunge, a slide and a stepping strike. Nothing of
// hers enters them; they are installed at their numbers (wesla installs the same four) and play as tables
// when something puts her there. Each hands over to the stand at its end with the counter running on.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/lintra/lintra_shared.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

constexpr Cancels kLive47 = GH(Groups(4, 7));
constexpr Cancels kLive57 = GH(Groups(5, 7));
constexpr Cancels kWindUp = N(Groups(4, 7));

// ---- 1307: three-hit rush ---------------------------------------------------------------------------

// The window narrows from groups 4-7 to 5-7 with the second hit; once a hit has landed the same groups are
// open without contact as well.
constexpr ActionRow kRushRows[] = {
    {.At = Frames(0, 4),
     .Cell = 251,
     .Off = true,
     .Motion = {{F::Posture, psStand}, {F::ImpulseX, 60}, {F::StepX, 300}}},
    {.At = Frame(5),
     .Cell = 252,
     .On = Same(acHigh, 30, 5000, 40),
     .Extras = {{F::GuardDamagePercent, 250}},
     .Sound = fsSwing3,
     .Cancel = kLive47},
    {.At = Frames(6, 9), .Cell = 252, .Extras = {{F::HitsLying, 1}}, .Cancel = C(Groups(4, 7))},
    {.At = Frame(10),
     .Cell = 253,
     .On = Same(acHigh, 30, 3000, 70),
     .Extras = {{F::PushStrength, 0}, {F::HitsLying, 1}},
     .Cancel = kLive57},
    {.At = Frames(11, 14),
     .Cell = 253,
     .Extras = {{F::HitsLying, 1}, {F::PushStrength, 0}},
     .Cancel = C(Groups(5, 7))},
    {.At = Frame(15),
     .Cell = 254,
     .On = Same(acHigh, 40, 3400, 70),
     .Extras = {{F::UnguardableStand, 1}, {F::HitsLying, 1}},
     .Cancel = kLive57},
    {.At = Frames(16, 19),
     .Cell = 254,
     .Extras = {{F::HitsLying, 1}, {F::UnguardableStand, 1}},
     .Cancel = C(Groups(5, 7))},
    {.At = Frames(20, 27), .Cell = 255, .Off = true},
    {.At = Frames(28, 32), .Cell = 256},
    {.At = Frames(33, 37), .Cell = 257},
    {.At = Frames(38, 42), .Cell = 258, .Motion = {{F::Posture, psStand}}},
};

// ---- 1308: one-hit lunge ----------------------------------------------------------------------------

// It never switches its attack off: the wind-up keeps the AttackOff it was entered with, and from frame 9
// the attack stays live until it connects.
constexpr FieldSet kLungeReach[] = {{F::UnguardableAir, 1}, {F::NoClash, 1}};
constexpr ActionRow kLungeRows[] = {
    {.At = Frames(0, 8), .Cell = 204, .Motion = {{F::Posture, psStand}, {F::StepX, 240}}},
    {.At = Frame(9),
     .Cell = 205,
     .On = Attack{acMid, {40, 40, 40, 50, 50, 50}, 11400, 60},
     .Extras = {{F::GuardDamagePercent, 280}, kLungeReach[0], kLungeReach[1]},
     .Motion = {{F::ImpulseX, 240}},
     .Sound = fsSwing3,
     .Cancel = kLive57},
    {.At = Frames(10, 13),
     .Cell = 205,
     .Extras = {kLungeReach[0], kLungeReach[1]},
     .Cancel = C(Groups(5, 7))},
    {.At = Frames(14, 23), .Cell = 206, .Cancel = kLive57},
    {.At = Frames(24, 32), .Cell = 204},
};

// ---- 1318: slide ------------------------------------------------------------------------------------

// A push that shrinks by 4 a frame from 62 on frame 7 and turns into a brake from frame 23.
void SlidePush(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.ImpulseX = 90 - 4 * r.ActionFrame;
}

constexpr ActionRow kSlideRows[] = {
    {.At = Frame(0),
     .Cell = 99,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::ImpulseX, 400}, {F::VelocityX, 0}},
     .Cancel = kWindUp},
    {.At = Frames(1, 3), .Cell = 99, .Off = true, .Extras = {{F::HurtOff, 1}}, .Cancel = kWindUp},
    {.At = Frames(4, 6), .Cell = 99, .Off = true, .Cancel = kWindUp},
    {.At = Frame(7),
     .Cell = 100,
     .On = Attack{acMid, {20, 20, 20, 31, 31, 50}, 7200, 42},
     .Extras = {{F::NoClash, 1}, {F::UnguardableAir, 1}},
     .Sound = fsSwing2,
     .Cancel = kLive47,
     .Call = KIT_HOOK(SlidePush)},
    {.At = Frames(8, 9),
     .Cell = 100,
     .Extras = {{F::UnguardableAir, 1}},
     .Cancel = kLive47,
     .Call = KIT_HOOK(SlidePush)},
    {.At = Frames(10, 22), .Cell = 101, .Cancel = kLive47, .Call = KIT_HOOK(SlidePush)},
    {.At = Frames(23, 28), .Cell = 102, .Cancel = NGH(Groups(4, 7)), .Call = KIT_HOOK(SlidePush)},
    {.At = Frames(29, 33), .Cell = 102, .Off = true, .Cancel = NGH(Groups(4, 7))},
};

// ---- 1319: stepping strike --------------------------------------------------------------------------

constexpr ActionRow kStepStrikeRows[] = {
    {.At = Frames(0, 1),
     .Cell = 114,
     .Off = true,
     .Extras = {{F::HurtOff, 1}},
     .Motion = {{F::StepX, 320}},
     .Cancel = kWindUp},
    {.At = Frames(2, 7), .Cell = 114, .Off = true, .Motion = {{F::StepX, 320}}, .Cancel = kWindUp},
    {.At = Frame(8),
     .Cell = 115,
     .On = Attack{acMid, {20, 20, 20, 40, 30, 50}, 7500, 37},
     .Motion = {{F::ImpulseX, 280}},
     .Sound = fsSwing2,
     .Cancel = kLive47},
    {.At = Frames(9, 10), .Cell = 115, .Cancel = kLive47},
    {.At = Frames(11, 14), .Cell = 116, .Cancel = kLive47},
    {.At = Frames(15, 18), .Cell = 117, .Cancel = kLive47},
    {.At = Frames(19, 26), .Cell = 118, .Off = true},
};

}  // namespace

const ActionDef kLintraRushDef{.Name = "three-hit rush",
                               .AttackLevel = 1,
                               .LandingAction = actLandLong,
                               .Every = {{F::PushStrength, 2}},
                               .Rows = kRushRows,
                               .End = GoesTo(43, actStand)};

const ActionDef kLintraLungeDef{.Name = "one-hit lunge",
                                .AttackLevel = 1,
                                .LandingAction = actLandLong,
                                .Every = {{F::PushStrength, 2}},
                                .Rows = kLungeRows,
                                .End = GoesTo(33, actStand)};

const ActionDef kLintraSlideDef{
    .Name = "slide",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {{F::GuardDamagePercent, 200}, {F::PushStrength, 2}, {F::HitsKnockedDown, 1}},
    .Rows = kSlideRows,
    .End = GoesTo(34, actStand)};

const ActionDef kLintraStepStrikeDef{.Name = "stepping strike",
                                     .Posture = psStand,
                                     .AttackLevel = 1,
                                     .Every = {{F::GuardDamagePercent, 230}, {F::PushStrength, 2}},
                                     .Rows = kStepStrikeRows,
                                     .End = GoesTo(27, actStand)};
