// Thessa's ground supers: the orb that becomes a snare, the teleport strike that follows a live snare and
// the held spinning finish; the rushing strike nothing enters; the two top supers, whose first strike
// continues in 1289 on a hit or a guard. Hooks do what a constant write cannot: paying, scanning her
// objects and placing her on the opponent.
#include "fighters/thessa/supers.h"

#include <array>
#include <cstdint>

#include "fighters/kit/helpers.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/row_hooks.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/record.h"

using namespace kit;

namespace {

using kit::Same;

// Gauge never wraps, however low a test or a cheat has set it.
void PayStock(int32_t slot) { kit::PayGauge(slot, kThessaStockCost); }

// ---- 1330: the orb ----------------------------------------------------------------------------------

// A live snare of hers, even one an earlier orb left, carries the super on to the strike.
void FollowSnare(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    for (const TFighterObject& o : r.Objects) {
        if (o.Live != 0 && o.Kind == thkSnare) {
            r.NextAction = thsSuperSecond;
            return;
        }
    }
}

constexpr ActionRow kOrbSuperRows[] = {
    {.At = Frames(0, 3), .Cell = 106, .Off = true},
    {.At = Frames(4, 7), .Cell = 107},
    {.At = Frames(8, 11), .Cell = 108},
    {.At = Frames(12, 15), .Cell = 109},
    {.At = Frame(16),
     .Cell = 110,
     .Spawn = SpawnRequest{thkLobbedOrb, 4800, -1800},
     .Call = KIT_HOOK(PayStock)},
    {.At = Frames(17, 19), .Cell = 110},
    {.At = Frames(20, 23), .Cell = 111, .Call = KIT_HOOK(FollowSnare)},
    {.At = FramesFrom(24), .Cell = 112, .Call = KIT_HOOK(FollowSnare)},
};

// ---- 1331: the teleport strike ----------------------------------------------------------------------

void FlashForSuper(int32_t slot) { StartSuperFlash(slot); }

constexpr ActionRow kTeleportStrikeRows[] = {
    {.At = Frames(0, 2), .Cell = 113, .Off = true},
    {.At = Frames(3, 5), .Cell = 114},
    {.At = Frames(6, 8), .Cell = 115},
    {.At = Frames(9, 11), .Cell = 116},
    {.At = Frame(12),
     .Cell = 0,
     .Sheet = 1,
     .Extras = {{F::SuperFlashLevel, 2}},
     .Call = KIT_HOOK(FlashForSuper)},
    // She reappears just in front of the opponent, on her own side of it.
    {.At = Frames(13, 15), .Cell = 0, .Sheet = 1, .Call = KIT_HOOK(OntoOpponent<2>)},
    {.At = Frame(16),
     .Cell = 193,
     .On = Same(acMid, hrHeavy, 2200, 60),
     .Extras = {{F::MultiHit, 1}, {F::PushStrength, 0}, {F::ActionOnHit, thsSuperThird}},
     .Motion = {{F::ImpulseX, 460}}},
    {.At = Frames(17, 18), .Cell = 193, .Extras = {{F::ActionOnHit, thsSuperThird}}},
    {.At = Frames(19, 21), .Cell = 194, .Extras = {{F::ActionOnHit, thsSuperThird}}},
    {.At = Frames(22, 24), .Cell = 195},
    {.At = Frames(25, 27), .Cell = 196},
    {.At = Frames(28, 30), .Cell = 197},
};

// ---- 1332: the held spinning finish -----------------------------------------------------------------

// She rides at the opponent's height on every frame.
void RideOpponentHeight(int32_t slot) { FighterRecords[slot].Y = FighterRecords[OpponentSlot(slot)].Y; }
// ... and jumps to its X once, at the start.
void JoinOpponent(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    const int32_t x = FighterRecords[OpponentSlot(slot)].X;
    r.X = r.FacingRight != 0 ? x - 40 : x + 40;
}

// A spinning strike every third frame, mirrored on every other one.
constexpr ScheduledSpawn kSpinStrikes[] = {
    {Frame(0), {thkSpinningStrike, 0, -2400, true}},
    {Frame(3), {thkSpinningStrike, 0, -2400, false}},
};
constexpr int32_t kSpinStrikeCycle = 6;

constexpr ActionRow kSpinFinishRows[] = {
    {.At = Frame(0),
     .Cell = 0,
     .Sheet = 1,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 300}},
     .Call = KIT_HOOK(JoinOpponent)},
    {.At = Frames(1, 58), .Cell = 0, .Sheet = 1},
    {.At = Frame(59),
     .Cell = 0,
     .Sheet = 1,
     .On = Same(acMid, hrSlam, 1500, 80),
     .Extras =
         {{F::AutoHit, 1}, {F::NoClash, 1}, {F::KeepReaction, 1}, {F::ComboCost, -25}, {F::PushStrength, 0}},
     .Spawn = SpawnRequest{thkFinishingAura, 0, 0}},
};

// ---- 1333: the rushing strike -----------------------------------------------------------------------

constexpr ActionRow kRushStrikeRows[] = {
    {.At = Frame(0),
     .Cell = 193,
     .On = Same(acMid, hrSlam, 2000, 80),
     .Extras = {{F::AutoHit, 1}, {F::NoClash, 1}, {F::KeepReaction, 1}, {F::PushStrength, 0}},
     .Motion = {{F::ImpulseX, 1800}}},
    {.At = Frames(1, 2), .Cell = 193},
    {.At = Frames(3, 5), .Cell = 194},
    {.At = Frames(6, 8), .Cell = 195},
    {.At = Frames(9, 11), .Cell = 196},
    {.At = Frames(12, 14), .Cell = 197},
};

// ---- 1288 and 1334: top supers ----------------------------------------------------------------------

// The two differ only in their pace and the weight of the first strike.
struct TopSuperPace {
    int32_t FirstHit;    // the strike that continues in 1289
    int32_t Launch;      // the missed strike's launch
    int32_t SecondLast;  // last frame of the launch's second strike
    int32_t ThirdLast;   // last frame of the third
    int32_t OffLast;     // the attack is held off from ThirdLast + 1 to here
    Attack First;
    int32_t FirstGuardPercent;
};

constexpr std::array<ActionRow, 12> TopSuperRows(const TopSuperPace& p) {
    const FieldSet followUp[] = {{F::ActionOnHit, thsTopSuperFinish}, {F::ActionOnGuard, thsTopSuperFinish}};
    std::array<ActionRow, 12> rows{};
    rows[0] = ActionRow{.At = Frame(0),
                        .Cell = 43,
                        .Off = true,
                        .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 3}, {F::TurnRequest, 1}},
                        .Motion = {{F::ImpulseX, 240}},
                        .Call = KIT_HOOK(PayStock)};
    rows[1] = ActionRow{.At = Frames(1, p.FirstHit - 1), .Cell = 43, .Extras = {{F::HurtOff, 1}}};
    // Six extras fill a row: the guard-proof flags ride in the motion list.
    rows[2] =
        ActionRow{.At = Frame(p.FirstHit),
                  .Cell = 44,
                  .On = p.First,
                  .Extras = {{F::GuardDamagePercent, p.FirstGuardPercent},
                             {F::PushStrength, -1},
                             HitStop(40),
                             followUp[0],
                             followUp[1]},
                  .Motion = {{F::StepX, 600}, {F::HurtOff, 1}, {F::NoClash, 1}, {F::UnguardableAir, 1}}};
    rows[3] = ActionRow{.At = Frames(p.FirstHit + 1, p.FirstHit + 2),
                        .Cell = 44,
                        .Extras = {HitStop(40), followUp[0], followUp[1], {F::HurtOff, 1}, {F::NoClash, 1}},
                        .Motion = {{F::UnguardableAir, 1}}};
    rows[4] = ActionRow{.At = Frame(p.FirstHit + 3), .Cell = 44};
    rows[5] = ActionRow{.At = Frame(p.Launch),
                        .Cell = 52,
                        .On = Same(acHigh, hrKnockdown, 5000, 30),
                        .Extras = {HitStop(1), {F::HitsLying, 1}, {F::KeepReaction, 1}, {F::HurtOff, 1}},
                        .Motion = {{F::ImpulseX, 160}, {F::VelocityY, 1100}, {F::Posture, psAirLocked}}};
    rows[6] = ActionRow{.At = Frames(p.Launch + 1, p.SecondLast),
                        .Cell = 52,
                        .On = Same(acHigh, hrKnockdown, 2400, 35),
                        .Extras = {{F::GuardDamagePercent, 200}, HitStop(1)}};
    rows[7] = ActionRow{.At = Frames(p.SecondLast + 1, p.ThirdLast),
                        .Cell = 53,
                        .On = Same(acHigh, hrKnockdown, 2280, 30),
                        .Extras = {HitStop(1)}};
    rows[8] = ActionRow{.At = Frames(p.ThirdLast + 1, p.OffLast), .Cell = 54, .Off = true};
    rows[9] = ActionRow{.At = Frames(p.OffLast + 1, 23), .Cell = 54};
    rows[10] = ActionRow{.At = Frames(24, 27), .Cell = 48};
    rows[11] = ActionRow{.At = FramesFrom(28), .Cell = 49};
    return rows;
}

constexpr auto kTopSuperQuickRows = TopSuperRows({.FirstHit = 4,
                                                  .Launch = 8,
                                                  .SecondLast = 11,
                                                  .ThirdLast = 15,
                                                  .OffLast = 20,
                                                  .First = Same(acHigh, hrKnockdown, 14500, 62),
                                                  .FirstGuardPercent = 280});
constexpr auto kTopSuperSlowRows = TopSuperRows({.FirstHit = 8,
                                                 .Launch = 12,
                                                 .SecondLast = 14,
                                                 .ThirdLast = 16,
                                                 .OffLast = 18,
                                                 .First = Same(acHigh, hrKnockdown, 10000, 30),
                                                 .FirstGuardPercent = 200});

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

// The end's stand request is written after the row's scan, so a snare first seen on the last frame
// comes too late.
constexpr ActionDef kThessaOrbSuper{.Name = "orb super",
                                    .Posture = psStand,
                                    .AttackLevel = 3,
                                    .ReportFrameData = true,
                                    .Startup = 17,
                                    .Total = 64,
                                    .Base = GH(Group(cgMaxSuper)),
                                    .Rows = kOrbSuperRows,
                                    .End = NextAt(64, actStand)};

constexpr ActionDef kThessaTeleportStrike{.Name = "teleport strike",
                                          .Posture = psStand,
                                          .AttackLevel = 3,
                                          .ReportFrameData = true,
                                          .Startup = 17,
                                          .Total = 31,
                                          .Every = {{F::HurtOff, 1}, {F::PushOff, 1}},
                                          .Base = GH(Group(cgMaxSuper)),
                                          .Rows = kTeleportStrikeRows,
                                          .End = NextAt(31, actStand)};

constexpr ActionDef kThessaSpinFinish{
    .Name = "held spinning finish",
    .AttackLevel = 3,
    .ReportFrameData = true,
    .Startup = 60,
    .Total = 60,
    .AttackOffEveryFrame = true,
    .Every = {{F::NoGravity, 1}, {F::VelocityX, 0}, {F::HurtOff, 1}, {F::PushOff, 1}},
    .Fixed = KIT_HOOK(RideOpponentHeight),
    .Base = GH(Group(cgMaxSuper)),
    .Schedule = kSpinStrikes,
    .ScheduleCycle = kSpinStrikeCycle,
    .Rows = kSpinFinishRows,
    .End = NextAt(60, actAirNeutral)};

constexpr ActionDef kThessaRushStrike{.Name = "rushing automatic strike",
                                      .Posture = psStand,
                                      .AttackLevel = 3,
                                      .ReportFrameData = true,
                                      .Startup = 1,
                                      .Total = 15,
                                      .Every = {{F::HurtOff, 1}, {F::PushOff, 1}},
                                      .Base = GH(Group(cgMaxSuper)),
                                      .Rows = kRushStrikeRows,
                                      .End = NextAt(15, actStand)};

// The posture stays as the move was entered until the launch writes it.
constexpr FieldSet kTopSuperLooks[] = {
    {F::Afterimages, 1}, {F::HitTintOn, 1},         {F::HitTintRed, 160},           {F::HitTintGreen, 128},
    {F::HitTintBlue, 0}, {F::SpawnRunsInFreeze, 1}, {F::HitSpawnKind, thkHitSpark},
};

constexpr ActionDef kThessaTopSuperQuick{
    .Name = "top super, quick",
    .AttackLevel = 4,
    .LandingAction = actLand,
    .ReportFrameData = true,
    .Startup = 5,
    .Total = 29,
    .Every = {kTopSuperLooks[0], kTopSuperLooks[1], kTopSuperLooks[2], kTopSuperLooks[3], kTopSuperLooks[4],
              kTopSuperLooks[5], kTopSuperLooks[6]},
    .Base = GH(Groups(cgEx, cgSuper)),
    .Rows = kTopSuperQuickRows,
    .End = LandingFallback(10000, actStand)};

constexpr ActionDef kThessaTopSuperSlow{
    .Name = "top super, slow",
    .AttackLevel = 4,
    .LandingAction = actLand,
    .ReportFrameData = true,
    .Startup = 9,
    .Total = 29,
    .Every = {kTopSuperLooks[0], kTopSuperLooks[1], kTopSuperLooks[2], kTopSuperLooks[3], kTopSuperLooks[4],
              kTopSuperLooks[5], kTopSuperLooks[6]},
    .Base = GH(Groups(cgEx, cgSuper)),
    .Rows = kTopSuperSlowRows,
    .End = LandingFallback(10000, actStand)};
