// Qor's dash attacks: a jumping one that strikes twice on the way down and lands in the long landing, a
// slide that keeps stepping on and is switched on once, late, and one that nothing enters.
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/qor/attacks.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;
using namespace qor_attacks;

namespace {

// ---- 1307: the jumping dash attack ------------------------------------------------------------------------

constexpr ActionRow kDashHPRows[] = {
    {.At = Frames(0, 7),
     .Cell = 158,
     .Off = true,
     .Motion = {{F::Posture, psStand}},
     .Cancel = N(Groups(4, 7))},
    {.At = Frame(8),
     .Cell = 203,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 480}, {F::ImpulseX, 320}}},
    {.At = Frame(12), .Cell = 204},
    {.At = Frame(17), .Cell = 205},
    {.At = Frame(18),
     .Cell = 342,
     .On = Same(acAir, hrHeavy, 4000, 70),
     .Extras = {{F::GuardDamagePercent, 170}},
     .Sound = 6},
    {.At = Frame(19), .Cell = 206},
    {.At = Frame(22),
     .Cell = 207,
     .On = Same(acAir, hrHeavy, 7000, 70),
     .Extras = {{F::GuardDamagePercent, 230}}},
    {.At = Frame(26), .Cell = 208},
    {.At = FramesFrom(30), .Cell = 209, .Cancel = kA},
};

// ---- 1308: the slide --------------------------------------------------------------------------------------

// Every frame writes the slide's codes; its first sixteen frames hit harder once switched on.
constexpr Attack kSlideBytes = Same(acMid, hrHeavy, 0, 0);
constexpr Attack kSlideStrong = Same(acMid, hrKnockdown, 8000, 50);
void SlideFrame(int32_t slot) { WriteAttackBytes(slot, kSlideBytes); }
void SlideStrongFrame(int32_t slot) { WriteAttackBytes(slot, kSlideStrong); }
constexpr FieldSet kCreep{F::ImpulseX, 32};
constexpr ActionRow kDashHKRows[] = {
    {.At = Frames(0, 5), .Cell = 210, .Motion = {kCreep}, .Cancel = N(Groups(4, 7))},
    {.At = Frames(6, 15), .Cell = 211, .Motion = {kCreep}},
    {.At = Frame(16),
     .Cell = 212,
     .On = kSlideStrong,
     .Extras = {{F::GuardDamagePercent, 200}},
     .Motion = {{F::ImpulseX, 320}},
     .Sound = fsSwing3},
    {.At = Frames(17, 19), .Cell = 212, .Call = KIT_HOOK(SlideStrongFrame)},
    {.At = Frames(20, 23), .Cell = 213, .Call = KIT_HOOK(SlideStrongFrame)},
    {.At = Frames(24, 27), .Cell = 212, .Call = KIT_HOOK(SlideStrongFrame)},
    {.At = Frames(28, 31), .Cell = 213},
    {.At = Frames(32, 35), .Cell = 212},
    {.At = Frames(36, 39), .Cell = 213},
    {.At = Frames(40, 43), .Cell = 214, .Off = true},
    {.At = Frames(44, 47), .Cell = 215},
};

// ---- 1318: a dash attack nothing enters -------------------------------------------------------------------

constexpr Cancels kLunge = GH(Groups(4, 7));
constexpr FieldSet kPassesOver{F::HurtOff, 1};
constexpr ActionRow kDashUnusedRows[] = {
    {.At = Frames(0, 2), .Cell = 150, .Extras = {kPassesOver}, .Cancel = N(Groups(4, 7))},
    {.At = Frames(3, 7), .Cell = 150, .Cancel = N(Groups(4, 7))},
    {.At = Frame(8),
     .Cell = 151,
     .On = Attack{acHigh, {hrMedium, hrMedium, hrMedium, hrHeavy, hrHeavy, hrHeavy}, 6800, 40},
     .Extras = {{F::TurnRequest, 1}, {F::UnguardableAir, 1}},
     .Motion = {{F::ImpulseX, 200}},
     .Cancel = kLunge},
    {.At = Frames(9, 10),
     .Cell = 151,
     .Extras = {{F::UnguardableAir, 1}},
     .Cancel = Contact(kLunge, NGH(Groups(4, 7)))},
    {.At = Frames(11, 13), .Cell = 152, .Cancel = kLunge},
    {.At = Frames(14, 19), .Cell = 153, .Cancel = kLunge},
    {.At = Frames(20, 24), .Cell = 154, .Off = true},
};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------------

// It normally ends by landing; still airborne at frame 600 it hands the fall on.
const ActionDef kQorDashHP{.Name = "jumping dash attack",
                           .AttackLevel = 1,
                           .LandingAction = actLandLong,
                           .Every = {{F::UnguardableCrouch, 1}, Spark(1), kStop},
                           .Base = G(Groups(4, 7)) | H(Groups(3, 7)),
                           .Rows = kDashHPRows,
                           .End = GoesTo(600, actAirForward)};
// AttackOff is first written at frame 16: until then it stays as the action before left it.
const ActionDef kQorDashHK{.Name = "sliding dash attack",
                           .Posture = psStand,
                           .AttackLevel = 1,
                           .Every = {{F::HitsLying, 1}, {F::UnguardableStand, 1}, {F::StepX, 66}},
                           .Fixed = KIT_HOOK(SlideFrame),
                           .Base = GH(Groups(5, 7)),
                           .Rows = kDashHKRows,
                           .End = GoesTo(48, actStand)};
const ActionDef kQorDashUnused{.Name = "dash strike",
                               .Posture = psStand,
                               .AttackLevel = 1,
                               .Every = {{F::GuardDamagePercent, 180}},
                               .Rows = kDashUnusedRows,
                               .End = GoesTo(25, actStand)};
