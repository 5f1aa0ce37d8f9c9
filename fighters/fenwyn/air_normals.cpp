// Fenwyn's air normals, the leaping four-hit and the gauge charge it lands into, as frame-band tables.
// The air attacks land into the short landing after an ordinary jump and into the long one after the hop
// or a high jump; an attack that ends in the air goes on falling in the airborne state.
#include <cstdint>

#include "fighters/fenwyn/attacks.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/sound_banks.h"

using namespace kit;

namespace {

constexpr Cancels kWindup = N(Groups(3, 7));
constexpr Cancels kOnContact3 = GH(Groups(3, 7));

// ---- 1297: air light punch --------------------------------------------------------------------------

// Written every frame, live only while AttackOff is 0.
constexpr Attack kAirLP{acAir, {hrMedium, hrMedium, hrMedium, hrMedium, hrMedium, hrMedium}, 7400, 20};
void AirLPData(int32_t slot) { WriteAttack(slot, kAirLP); }

constexpr int32_t kAirLPLoop[] = {81, 82, 83};
constexpr Chain kAirLPEnd[] = {
    Press(inpLP, 2).Next(fwnAirLP),
    Press(inpLK, 2).Next(fwnAirLK),
    Press(inpHP, 2).Next(fwnAirHP),
};
// Only a contact on the punch's first live frame opens the cancels.
constexpr ActionRow kAirLPRows[] = {
    {.At = Frames(0, 5), .Cell = 74, .Off = true, .Cancel = kWindup},
    {.At = Frame(6), .Cell = 81, .On = kAirLP, .Sound = fsSwing1, .Cancel = GH(Groups(1, 7))},
    {.At = Frames(7, 27), .CellLoop = kAirLPLoop, .LoopFrames = 3},
    {.At = Frame(28), .Cell = 83, .Off = true, .Cancel = kWindup, .Chains = kAirLPEnd},
};

// ---- 1298: air heavy punch, two hits ----------------------------------------------------------------

// The first hit is armed on each of its five frames with a short hit-stop; the second uses the table's.
constexpr Attack kAirHPFirst{acAir, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 1200, 30};
constexpr Attack kAirHPSecond{acAir, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 3000, 80};
constexpr int32_t kAirHPLoop[] = {90, 91};
constexpr ActionRow kAirHPRows[] = {
    {.At = Frames(0, 6), .Cell = 74, .Off = true, .Cancel = kWindup},
    {.At = Frames(7, 11),
     .CellLoop = kAirHPLoop,
     .LoopFrames = 3,
     .On = kAirHPFirst,
     .OnEveryFrame = true,
     .Extras = {HitStop(2), {F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = kOnContact3},
    {.At = Frame(12),
     .Cell = 90,
     .On = kAirHPSecond,
     .Extras = {{F::UnguardableCrouch, 1}},
     .Sound = fsSwing3,
     .Cancel = kOnContact3},
    {.At = Frames(13, 31), .CellLoop = kAirHPLoop, .LoopFrames = 3},
    {.At = Frames(32, 35), .Cell = 74, .Off = true},
};

// ---- 1299: air light kick ---------------------------------------------------------------------------

constexpr int32_t kAirLKLoop[] = {78, 79};
// The heavy kick follows once the kick is off: on its first live frame (it was off as the frame began),
// after a contact, and in the last frames.
constexpr Chain kAirLKToHK[] = {Press(inpHK, 2).Next(fwnAirHK)};
constexpr Chain kAirLKLive[] = {Press(inpHK, 2).With(needAfterContact).Next(fwnAirHK)};
constexpr ActionRow kAirLKRows[] = {
    {.At = Frames(0, 6), .Cell = 74, .Off = true, .Cancel = kWindup},
    {.At = Frame(7),
     .CellLoop = kAirLKLoop,
     .LoopFrames = 4,
     .On = Attack{acAir, {hrMedium, hrMedium, hrMedium, hrMedium, hrMedium, hrMedium}, 5800, 35},
     .Extras = {{F::HitsLying, 1}, {F::UnguardableCrouch, 1}},
     .Sound = fsSwing1,
     .Cancel = kOnContact3,
     .Chains = kAirLKToHK},
    {.At = Frames(8, 29), .CellLoop = kAirLKLoop, .LoopFrames = 4, .Chains = kAirLKLive},
    {.At = Frames(30, 33), .Cell = 80, .Off = true, .Cancel = NGH(Groups(3, 7)), .Chains = kAirLKToHK},
};

// ---- 1300: air heavy kick, two hits -----------------------------------------------------------------

constexpr Attack kAirHKFirst{
    acAir, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 4800, 45};
constexpr Attack kAirHKSecond{
    acAir, {hrHeavy, hrHeavy, hrHeavy, hrKnockdown, hrKnockdown, hrKnockdown}, 6800, 45};
constexpr Cancels kAirHKHit = GH(Groups(4, 7));
constexpr Cancels kAirHKLive = G(Groups(5, 7)) | H(Groups(4, 7));
constexpr FieldSet kCrouchReach{F::UnguardableCrouch, 1};
// Frame 25 writes no cell and leaves the base set alone.
constexpr ActionRow kAirHKRows[] = {
    {.At = Frames(0, 6), .Cell = 74, .Off = true, .Cancel = kWindup},
    {.At = Frames(7, 8), .Cell = 75, .Off = true},
    {.At = Frame(9),
     .Cell = 76,
     .On = kAirHKFirst,
     .Extras = {kCrouchReach},
     .Sound = fsSwing3,
     .Cancel = kAirHKHit},
    {.At = Frames(10, 12), .Cell = 76, .Extras = {kCrouchReach}, .Cancel = kAirHKLive},
    {.At = Frame(13),
     .Cell = 76,
     .On = kAirHKSecond,
     .Extras = {kCrouchReach},
     .Sound = fsSwing3,
     .Cancel = kAirHKHit},
    {.At = Frames(14, 16), .Cell = 77, .Extras = {kCrouchReach}, .Cancel = kAirHKLive},
    {.At = Frames(17, 20), .Cell = 76, .Extras = {kCrouchReach}, .Cancel = kAirHKLive},
    {.At = Frames(21, 24), .Cell = 77, .Extras = {kCrouchReach}, .Cancel = kAirHKLive},
    {.At = Frame(25)},
    {.At = Frames(26, 28), .Cell = 75, .Off = true},
    {.At = Frames(29, 31), .Cell = 74},
};

// ---- 1315: the leaping four-hit ---------------------------------------------------------------------

constexpr Attack kLeapHit{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 2200, 36};
constexpr Attack kLeapLastHit{acHigh, {hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrHeavy, hrKnockdown}, 4400, 44};
constexpr CancelChoice kLeapLive = Contact(GH(Groups(4, 7)), NGH(Groups(3, 7)));
constexpr ActionRow kLeapRows[] = {
    {.At = Frames(0, 2), .Cell = 133, .Off = true, .Motion = {{F::Posture, psStand}}, .Cancel = kWindup},
    {.At = Frames(3, 5), .Cell = 134, .Off = true, .Cancel = kWindup},
    {.At = Frames(6, 10), .Cell = 135, .Off = true, .Cancel = kWindup},
    {.At = Frame(11), .Cell = 136, .Off = true, .Extras = {{F::TurnRequest, 1}}},
    {.At = Frames(12, 13), .Cell = 136, .Off = true},
    {.At = Frame(14),
     .Cell = 190,
     .On = kLeapHit,
     .Extras = {{F::NoPushback, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::ImpulseX, 620}, {F::VelocityY, 256}},
     .Sound = fsSwing3},
    {.At = Frame(15), .Cell = 191, .Extras = {{F::NoPushback, 1}}, .Cancel = kLeapLive},
    {.At = Frame(16), .Cell = 192, .On = kLeapHit, .Extras = {{F::NoPushback, 1}}, .Sound = fsSwing3},
    {.At = Frame(17), .Cell = 193, .Extras = {{F::NoPushback, 1}}, .Cancel = kLeapLive},
    {.At = Frame(18),
     .Cell = 190,
     .On = kLeapHit,
     .Extras = {{F::NoPushback, 1}, {F::PushStrength, -2}},
     .Sound = fsSwing3},
    {.At = Frame(19), .Cell = 191, .Extras = {{F::PushStrength, -2}}, .Cancel = kLeapLive},
    {.At = Frame(20),
     .Cell = 192,
     .On = kLeapLastHit,
     .Extras = {{F::PushStrength, 0}, ReactionHitStop()},
     .Sound = fsSwing3},
    {.At = Frame(21), .Cell = 193, .Extras = {{F::PushStrength, 0}, ReactionHitStop()}, .Cancel = kLeapLive},
    {.At = Frames(22, 25), .Cell = 141, .Off = true},
    {.At = Frames(26, 29), .Cell = 142},
    {.At = Frames(30, 33), .Cell = 143},
    {.At = Frames(34, 37), .Cell = 144},
    {.At = Frames(38, 41), .Cell = 145},
};

// ---- 1316: the gauge charge the leap lands into -----------------------------------------------------

// 64 a frame; the round loop keeps the gauge under its cap.
void ChargeGauge(int32_t slot) { FighterRecords[slot].PowerGauge += 64; }

constexpr int32_t kChargeLoop[] = {159, 160, 161, 162, 163, 164, 165, 166};
constexpr ActionRow kLeapLandingRows[] = {
    {.At = Frame(0), .CellLoop = kChargeLoop, .LoopFrames = 4, .Off = true},
    {.At = FramesFrom(1), .CellLoop = kChargeLoop, .LoopFrames = 4},
};

// The four air attacks share their fixed part: airborne, short or long landing, all groups closed.
constexpr ActionDef AirNormal(const char* name, std::span<const ActionRow> rows, EndRule end, Hook fixed = {},
                              std::initializer_list<FieldSet> every = {}) {
    ActionDef d{.Name = name,
                .Posture = psAir,
                .AttackLevel = 0,
                .LandingAction = actLand,
                .LandingAfterHop = actLandLong,
                .Fixed = fixed,
                .Base = kClosed,
                .Rows = rows,
                .End = end};
    int32_t i = 0;
    for (const FieldSet& f : every) d.Every[i++] = f;
    return d;
}

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kFenwynAirLP =
    AirNormal("air light punch", kAirLPRows, GoesTo(29, actAirForward), KIT_HOOK(AirLPData));
const ActionDef kFenwynAirHP =
    AirNormal("air heavy punch, two hits", kAirHPRows, GoesTo(36, actAirForward), {},
              {{F::GuardDamagePercent, 112}, {F::GuardedDamageBonus, 600}, {F::HitsLying, 1}});
const ActionDef kFenwynAirLK = AirNormal("air light kick", kAirLKRows, GoesTo(34, actAirForward));
const ActionDef kFenwynAirHK = AirNormal("air heavy kick, two hits", kAirHKRows, GoesTo(32, actAirForward),
                                         {}, {{F::GuardDamagePercent, 280}, {F::HitsLying, 1}});
const ActionDef kFenwynLeap{.Name = "leaping four-hit",
                            .AttackLevel = 0,
                            .LandingAction = fwnLeapLanding,
                            .Every = {{F::GuardDamagePercent, 60}, HitStop(2), {F::HitsKnockedDown, 1}},
                            .Base = GH(Groups(4, 7)),
                            .Rows = kLeapRows,
                            .End = GoesTo(42, actAirForward)};
const ActionDef kFenwynLeapLanding{.Name = "gauge charge",
                                   .Posture = psStand,
                                   .AttackLevel = 0,
                                   .Every = {{F::Afterimages, 1}, {F::GuardDamagePercent, 60}},
                                   .Fixed = KIT_HOOK(ChargeGauge),
                                   .Base = kClosed,
                                   .Rows = kLeapLandingRows,
                                   .End = NextAt(16, actStand)};
