// uqa's gauge moves among her normals: the two supers that throw eight objects (the objects carry every
// hit), the run follow-up that flies her backward into a knockdown, and the top super that vanishes,
// hovers above the opponent over a ground burst and dives. Hooks pay, flash and place her.
#include <array>
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/record.h"
#include "framework/wrap_math.h"

using namespace kit;

namespace {

constexpr int32_t kSuperCost = 10000;
constexpr int32_t kTopCost = 20000;
// Still airborne when her knockdown flight runs out, she goes on as a common falling fighter.
constexpr int32_t kKnockedDownFall = 440;

// Pays a super and flashes her palette.
void PaySuper(int32_t slot) {
    PayGauge(slot, kSuperCost);
    StartSuperFlash(slot);
}

// ---- 1314, 1341: eight objects on frames 8-15 --------------------------------------------------------

constexpr ActionRow kThrowSuperRows[] = {
    {.At = Frame(0),
     .Cell = 207,
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 2}},
     .Cancel = N(Group(cgMaxSuper)),
     .Call = KIT_HOOK(PaySuper)},
    {.At = Frames(1, 3), .Cell = 207, .Off = true, .Cancel = N(Group(cgMaxSuper))},
    {.At = Frames(4, 7), .Cell = 208, .Cancel = N(Group(cgMaxSuper))},
    {.At = Frames(8, 11), .Cell = 209},
    {.At = Frames(12, 14), .Cell = 210},
    {.At = Frame(15), .Cell = 210, .Cancel = N(Groups(cgSuper, cgMaxSuper))},
    {.At = Frames(16, 47), .Cell = 211, .Cancel = N(Groups(cgSuper, cgMaxSuper))},
    {.At = Frames(48, 51), .Cell = 212},
};

// One request a frame, further ahead each frame up to 60 pixels, all 16 pixels up.
constexpr int32_t kThrowX[8] = {5000, 5200, 5400, 5600, 5800, 6000, 6000, 6000};
constexpr int32_t kThrowY = -1600;
constexpr std::array<ScheduledSpawn, 8> ThrowSchedule(const int32_t (&kinds)[8]) {
    std::array<ScheduledSpawn, 8> s{};
    for (int32_t i = 0; i < 8; ++i)
        s[i] = ScheduledSpawn{Frame(8 + i), SpawnRequest{kinds[i], kThrowX[i], kThrowY}};
    return s;
}
constexpr int32_t kLightThrowKinds[8] = {43, 44, 45, 43, 43, 44, 45, 43};
constexpr int32_t kHeavyThrowKinds[8] = {45, 50, 45, 50, 45, 51, 50, 45};
constexpr auto kLightThrows = ThrowSchedule(kLightThrowKinds);
constexpr auto kHeavyThrows = ThrowSchedule(kHeavyThrowKinds);

// ---- 1342: run follow-up ----------------------------------------------------------------------------

// She shows her own knockdown pose: her CommonCells entries 18, 19, 20, 21 by frame.
void OwnKnockdownPose(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int32_t f = r.ActionFrame;
    const int32_t entry = f == 0 ? 18 : f <= 7 ? 19 : f <= 15 ? 20 : 21;
    r.Cell = r.CommonCells.At(entry);
}
// She flies backward and up at her own speed, paying for it.
void FlyBackward(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX = WrapMul32(-160, r.Direction);
    r.VelocityY = static_cast<int32_t>(static_cast<int64_t>(r.SpeedPercent) * 520 / 100);
    PaySuper(slot);
}
constexpr ActionRow kRunFollowUpRows[] = {
    {.At = Frame(0),
     .Off = true,
     .Extras = {{F::SuperFlashLevel, 2}},
     .Motion = {{F::Posture, psAirLocked}},
     .Spawn = SpawnRequest{55, 0, 0},
     .Call = KIT_HOOK(FlyBackward)},
};

// ---- 1295: top super --------------------------------------------------------------------------------

// She reappears just above the opponent, 2/100 pixel to her own side of it, near the top of the screen.
void ReappearAbove(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.X = WrapSub32(FighterRecords[OpponentSlot(slot)].X, WrapMul32(2, r.Direction));
    r.Y = 600;
}
void PayTop(int32_t slot) { PayGauge(slot, kTopCost); }
// While she dives a push on her moves her impulse rather than her speed, until a contact re-points it.
void PushOnImpulse(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.PushVelocityRef = &r.ImpulseX;
}

constexpr FieldSet kHover[] = {{F::NoGravity, 1}, {F::PushOff, 1}};
constexpr FieldSet kSlam[] = {{F::UnguardableCrouch, 1}, {F::UnguardableAir, 1}, {F::HitsLying, 1}};
constexpr int32_t kHoverLoop[] = {236, 237};
constexpr int32_t kDiveLoop[] = {240, 241};
constexpr ActionRow kTopShotRows[] = {
    {.At = Frames(0, 3), .Cell = 0, .Off = true},
    {.At = Frames(4, 7), .Cell = 199},
    {.At = Frames(8, 11), .Cell = 200},
    {.At = Frames(12, 15), .Cell = 201},
    {.At = Frames(16, 19), .Cell = 202, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(20, 23), .Cell = 203, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(24, 27), .Cell = 0, .Sheet = 1, .Extras = {{F::HurtOff, 1}}, .Motion = {{F::VelocityX, 0}}},
    {.At = Frame(28),
     .Cell = 235,
     .Extras = {kHover[0], kHover[1], {F::HurtOff, 1}},
     .Motion = {{F::VelocityY, 0}, {F::Posture, psAir}},
     .Call = KIT_HOOK(ReappearAbove)},
    {.At = Frames(29, 31),
     .Cell = 235,
     .Extras = {kHover[0], kHover[1], {F::HurtOff, 1}},
     .Motion = {{F::VelocityY, 0}}},
    {.At = Frame(32),
     .Cell = 236,
     .Extras = {{F::SuperFlashLevel, 3}, {F::HurtOff, 1}, {F::PushOff, 1}},
     .Motion = {{F::VelocityY, 0}},
     .Call = KIT_HOOK(PayTop)},
    {.At = Frames(33, 34), .Cell = 236, .Extras = {kHover[0], kHover[1]}, .Motion = {{F::VelocityY, 0}}},
    {.At = Frame(35),
     .Cell = 236,
     .Extras = {kHover[0], kHover[1]},
     .Motion = {{F::VelocityY, 0}},
     .Spawn = SpawnRequest{36, 0, 11200}},
    {.At = Frames(36, 133), .CellLoop = kHoverLoop, .LoopFrames = 3, .Extras = {kHover[0], kHover[1]}},
    {.At = Frames(134, 137), .Cell = 238, .Extras = {{F::PushOff, 1}}},
    {.At = Frames(138, 140), .Cell = 239, .Extras = {{F::PushOff, 1}}},
    {.At = Frame(141),
     .Cell = 239,
     .On = Attack{acHigh, {hrSlam, hrSlam, hrSlam, hrSlam, hrSlam, hrSlam}, 11000, 44},
     .Extras = {kSlam[0], kSlam[1], kSlam[2], {F::HurtOff, 1}, {F::PushOff, 1}},
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, -80}},
     .Call = KIT_HOOK(PushOnImpulse)},
    {.At = FramesFrom(142),
     .CellLoop = kDiveLoop,
     .LoopFrames = 3,
     .Extras = {kSlam[0], kSlam[1], kSlam[2], {F::PushOff, 1}},
     .Call = KIT_HOOK(PushOnImpulse)},
};

}  // namespace

const ActionDef kUqaSuperLP{.Name = "light throwing super",
                            .Action = uqaSuperLP,
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::Afterimages, 1}},
                            .Schedule = kLightThrows,
                            .Rows = kThrowSuperRows,
                            .End = GoesTo(52, actStand)};
const ActionDef kUqaSuperHP{.Name = "heavy throwing super",
                            .Action = uqaSuperHP,
                            .Posture = psStand,
                            .AttackLevel = 0,
                            .Every = {{F::Afterimages, 1}},
                            .Schedule = kHeavyThrows,
                            .Rows = kThrowSuperRows,
                            .End = GoesTo(52, actStand)};
const ActionDef kUqaRunFollowUp{.Name = "run follow-up",
                                .AttackLevel = 0,
                                .LandingAction = actKnockedDown,
                                .Every = {{F::Afterimages, 1}},
                                .Fixed = KIT_HOOK(OwnKnockdownPose),
                                .Rows = kRunFollowUpRows,
                                .End = NextAt(60, kKnockedDownFall)};
const ActionDef kUqaTopShot{.Name = "top super",
                            .AttackLevel = 4,
                            .LandingAction = actKnockdown,
                            .Every = {{F::ReceivedPushStrength, 1}, {F::Afterimages, 1}},
                            .Base = GH(Group(cgMaxSuper)),
                            .Rows = kTopShotRows,
                            .End = NextAt(10000, actAirNeutral)};
