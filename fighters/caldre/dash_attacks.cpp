// Caldre's attacks of level 1 that are not special moves: the three dives and their landing strikes, the
// dash attacks, the two forward normals and the low-parry strike. None plays a sound or reads input; the
// dives hang, drop with a hit every third frame and, on the floor, strike five times while throwing out
// eight sparks before the roll.
#include <array>
#include <cstdint>

#include "fighters/caldre/attacks.h"
#include "fighters/caldre/caldre.h"
#include "fighters/caldre/movement_parts.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"
#include "framework/record.h"

using namespace kit;
using namespace caldre_attacks;

namespace {

// ---- 1307 and 1355: the dash heavy punch and the low-parry strike -----------------------------------

// A low hit taken on these frames turns into the strike instead of a hit reaction.
constexpr FieldSet kParry{F::CounterOnLow, cldLowParryStrike};
constexpr CancelChoice kStrikeLive = C(Groups(4, 7));
constexpr Attack kDashHP{acMid, {30, 30, 30, 40, 30, 30}, 9600, 70};
constexpr Attack kParryStrike{acMid, {30, 30, 30, 40, 30, 30}, 9000, 70};

constexpr ActionRow kDashHPRows[] = {
    {.At = Frame(0), .Cell = 127, .Off = true, .Motion = {{F::ImpulseX, 120}}},
    {.At = Frames(1, 3), .Cell = 127, .Extras = {kParry}},
    {.At = Frames(4, 7), .Cell = 128, .Extras = {kParry}},
    {.At = Frame(8),
     .Cell = 129,
     .On = kDashHP,
     .Extras = {{F::GuardDamagePercent, 280}, {F::HitsKnockedDown, 1}},
     .Cancel = A4},
    {.At = Frames(9, 11), .Cell = 129, .Extras = {{F::HitsKnockedDown, 1}}, .Cancel = kStrikeLive},
    {.At = Frames(12, 15), .Cell = 130, .Extras = {{F::HitsKnockedDown, 1}}, .Cancel = kStrikeLive},
    {.At = Frames(16, 19), .Cell = 130, .Cancel = kStrikeLive},
    {.At = Frames(20, 23), .Cell = 131, .Cancel = kStrikeLive},
    {.At = Frames(24, 27), .Cell = 132, .Cancel = kStrikeLive},
    {.At = Frames(28, 31), .Cell = 133, .Off = true},
    {.At = Frames(32, 35), .Cell = 127, .Off = true},
};

// A plain white flash as the parry lands.
void ParryFlash(int32_t slot) { CaldreFlash(FighterRecords[slot], 1024, 1024, 1024, 20); }

// Its first frames write no AttackOff: whatever entered it (the dash punch, or itself) left it 1.
constexpr ActionRow kParryStrikeRows[] = {
    {.At = Frame(0), .Cell = 128, .Extras = {kParry}, .Call = KIT_HOOK(ParryFlash)},
    {.At = Frames(1, 3), .Cell = 128, .Extras = {kParry}},
    {.At = Frame(4),
     .Cell = 129,
     .On = kParryStrike,
     .Extras = {{F::GuardDamagePercent, 250}, {F::HitsKnockedDown, 1}},
     .Cancel = A4},
    {.At = Frames(5, 7), .Cell = 129, .Extras = {{F::HitsKnockedDown, 1}}, .Cancel = kStrikeLive},
    {.At = Frames(8, 11), .Cell = 130, .Extras = {{F::HitsKnockedDown, 1}}, .Cancel = kStrikeLive},
    {.At = Frames(12, 15), .Cell = 130, .Cancel = kStrikeLive},
    {.At = Frames(16, 19), .Cell = 131, .Cancel = kStrikeLive},
    {.At = Frames(20, 23), .Cell = 132, .Cancel = kStrikeLive},
    {.At = Frames(24, 27), .Cell = 133, .Off = true},
    {.At = Frames(28, 31), .Cell = 127, .Off = true},
};

// ---- 1308: the dash heavy kick ----------------------------------------------------------------------

// The running speed drops to a third (toward zero) before she crouches and leaps.
void DashHKBrake(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX /= 3;
}
constexpr Attack kDashHK{acMid, {20, 20, 20, 20, 20, 20}, 2400, 80};
constexpr ActionRow kDashHKRows[] = {
    {.At = Frame(0),
     .Cell = 106,
     .Off = true,
     .Extras = {{F::TurnRequest, 1}},
     .Motion = {{F::Posture, psStand}},
     .Call = KIT_HOOK(DashHKBrake)},
    {.At = Frames(1, 5), .Cell = 106, .Motion = {{F::Posture, psStand}}},
    {.At = Frames(6, 11), .Cell = 105, .Motion = {{F::Posture, psCrouch}}},
    {.At = Frame(12),
     .Cell = 255,
     .On = kDashHK,
     .Motion = {{F::ImpulseX, 166}, {F::VelocityY, 360}, {F::Posture, psAirLocked}},
     .Cancel = A5},
    {.At = Frames(13, 14), .Cell = 255, .Cancel = A5},
    {.At = Frame(15), .Cell = 256, .On = kDashHK, .Cancel = A5},
    {.At = Frames(16, 17), .Cell = 256, .Cancel = A5},
    {.At = Frame(18), .Cell = 257, .On = kDashHK, .Cancel = A5},
    {.At = Frames(19, 20), .Cell = 257, .Cancel = A5},
    {.At = Frame(21), .Cell = 258, .On = kDashHK, .Cancel = A5},
    {.At = Frames(22, 23), .Cell = 258, .Cancel = A5},
    {.At = Frames(24, 26), .Cell = 255, .Off = true},
};

// ---- 1318 and 1363: the dash light punch and the forward light punch --------------------------------

// The same strike after a longer or shorter wind-up of `lead` frames: live on its first frame only,
// reaching a knocked-down opponent then and again three frames on.
constexpr Attack kPunchStrike{acMid, {20, 20, 20, 40, 30, 50}, 7200, 44};
constexpr std::array<ActionRow, 6> StepPunchRows(int32_t lead) {
    return {{
        ActionRow{.At = Frames(0, lead - 1), .Cell = 157, .Off = true, .Cancel = N4},
        ActionRow{.At = Frame(lead),
                  .Cell = 158,
                  .On = kPunchStrike,
                  .Extras = {{F::HitsKnockedDown, 1}, {F::UnguardableAir, 1}},
                  .Cancel = A5},
        ActionRow{
            .At = Frames(lead + 1, lead + 2), .Cell = 158, .Extras = {{F::UnguardableAir, 1}}, .Cancel = A5},
        ActionRow{
            .At = Frames(lead + 3, lead + 5), .Cell = 159, .Extras = {{F::HitsKnockedDown, 1}}, .Cancel = A5},
        ActionRow{.At = Frames(lead + 6, lead + 11), .Cell = 160, .Cancel = A4},
        ActionRow{.At = FramesFrom(lead + 12), .Cell = 161, .Off = true},
    }};
}
constexpr auto kDashLPRows = StepPunchRows(5);
constexpr auto kForwardLPRows = StepPunchRows(7);

// Pushes harder on the ground than when the call finds her airborne, then stands her.
void DashLPPush(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.PushStrength = r.Posture == psAir || r.Posture == psAirLocked ? 2 : 4;
    r.Posture = psStand;
}

// ---- 1319 and 1364: the dash light kick and the forward light kick ----------------------------------

// A long leap in on frame 17 that cannot be hurt on that frame; it must be guarded standing.
constexpr FieldSet kKickReach[] = {{F::UnguardableCrouch, 1}, {F::HitsLying, 1}, {F::HitsKnockedDown, 1}};
constexpr Attack kKickStrike{acMid, {20, 20, 20, 20, 20, 20}, 8300, 50};
constexpr ActionRow KickStrikeRow(int32_t impulse) {
    return ActionRow{.At = Frame(17),
                     .Cell = 165,
                     .On = kKickStrike,
                     .Extras = {kKickReach[0], kKickReach[1], kKickReach[2], {F::HurtOff, 1}},
                     .Motion = {{F::ImpulseX, impulse}, {F::StepX, 1600}},
                     .Cancel = A4};
}
constexpr ActionRow KickLiveRow(int32_t first, int32_t last, int32_t cell) {
    return ActionRow{.At = Frames(first, last),
                     .Cell = cell,
                     .Extras = {kKickReach[0], kKickReach[1], kKickReach[2]},
                     .Cancel = A4};
}

// Frames 15-16 write no cell and close every group: cell 164 stays.
constexpr ActionRow kDashLKRows[] = {
    {.At = Frames(0, 4), .Cell = 162, .Off = true, .Cancel = N4},
    {.At = Frames(5, 9), .Cell = 163, .Cancel = N4},
    {.At = Frames(10, 14), .Cell = 164, .Cancel = N4},
    {.At = Frames(15, 16)},
    KickStrikeRow(180),
    KickLiveRow(18, 20, 165),
    KickLiveRow(21, 24, 166),
    KickLiveRow(25, 28, 167),
    {.At = Frames(29, 31), .Cell = 168, .Off = true},
    {.At = Frames(32, 34), .Cell = 169, .Off = true},
};

constexpr ActionRow kForwardLKRows[] = {
    {.At = Frames(0, 4), .Cell = 162, .Off = true, .Cancel = N4},
    {.At = Frames(5, 9), .Cell = 163, .Cancel = N4},
    {.At = Frames(10, 16), .Cell = 164, .Cancel = N4},
    KickStrikeRow(280),
    KickLiveRow(18, 20, 165),
    KickLiveRow(21, 24, 166),
    KickLiveRow(25, 28, 167),
    {.At = Frames(29, 30), .Cell = 168, .Off = true},
    {.At = Frames(31, 32), .Cell = 169, .Off = true},
};

// ---- 1285-1289: the dives and their landing strikes -------------------------------------------------

// A dive's four cells and its push on the drop.
struct DiveShape {
    int32_t Cells[4];
    int32_t Push;
};
constexpr Attack kDiveHit{acAir, {20, 20, 20, 20, 20, 20}, 2000, 42};
constexpr FieldSet kStrikeDown{F::UnguardableCrouch, 1};

// Hangs on 0-7, drops on 8 and strikes on 8, 11, 14, 17, 20 and 23 (cells 0, 1, 2, 3, 0, 1).
constexpr std::array<ActionRow, 13> DiveRows(const DiveShape& d) {
    std::array<ActionRow, 13> rows{};
    rows[0] = ActionRow{.At = Frames(0, 7),
                        .Cell = 239,
                        .Off = true,
                        .Extras = {{F::NoGravity, 1}},
                        .Motion = {{F::VelocityY, 0}, {F::VelocityX, 0}},
                        .Cancel = N3};
    for (int32_t hit = 0; hit < 6; ++hit) {
        const int32_t at = 8 + 3 * hit;
        const int32_t cell = d.Cells[hit % 4];
        ActionRow strike{
            .At = Frame(at), .Cell = cell, .On = kDiveHit, .Extras = {kStrikeDown}, .Cancel = A4};
        if (hit == 0) {
            strike.Motion[0] = {F::Posture, psAirLocked};
            strike.Motion[1] = {F::VelocityY, -420};
            if (d.Push != 0) strike.Motion[2] = {F::ImpulseX, d.Push};
        }
        rows[static_cast<size_t>(1 + 2 * hit)] = strike;
        rows[static_cast<size_t>(2 + 2 * hit)] =
            ActionRow{.At = Frames(at + 1, at + 2), .Cell = cell, .Extras = {kStrikeDown}, .Cancel = G5H4};
    }
    return rows;
}
constexpr DiveShape kStraightDive{{247, 248, 249, 250}, 0};
constexpr DiveShape kSlantedDive{{251, 252, 253, 254}, 120};
constexpr auto kStraightDiveRows = DiveRows(kStraightDive);
constexpr auto kSlantedDiveRows = DiveRows(kSlantedDive);

// On the floor: hits on 0, 3, 6, 9 and 12 (cells 0, 1, 2, 3, 0, three frames each) and a spark of kinds
// 3-10 in turn on every even frame, from offset (dx, 3600).
constexpr Attack kLandingHit{acAir, {20, 20, 20, 20, 20, 20}, 4000, 42};
constexpr Cancels kLandingOpen = N(Groups(6, 7));
// The slanted landing also stops where it touched down.
constexpr std::array<ActionRow, 10> LandingRows(const DiveShape& d, bool stop) {
    std::array<ActionRow, 10> rows{};
    for (int32_t hit = 0; hit < 5; ++hit) {
        const int32_t at = 3 * hit;
        const int32_t cell = d.Cells[hit % 4];
        rows[static_cast<size_t>(2 * hit)] =
            ActionRow{.At = Frame(at), .Cell = cell, .On = kLandingHit, .Cancel = kLandingOpen | A4};
        rows[static_cast<size_t>(2 * hit + 1)] =
            ActionRow{.At = Frames(at + 1, at + 2), .Cell = cell, .Cancel = kLandingOpen | G5H4};
    }
    if (stop) rows[0].Motion[0] = {F::VelocityX, 0};
    return rows;
}
constexpr std::array<ScheduledSpawn, 8> Sparks(int32_t dx) {
    std::array<ScheduledSpawn, 8> s{};
    for (int32_t k = 0; k < 8; ++k) s[static_cast<size_t>(k)] = {Frame(2 * k), SpawnRequest{3 + k, dx, 3600}};
    return s;
}
constexpr auto kLandingRows = LandingRows(kStraightDive, false);
constexpr auto kLandingFarRows = LandingRows(kSlantedDive, true);
constexpr auto kLandingSparks = Sparks(0);
constexpr auto kLandingFarSparks = Sparks(800);

constexpr FieldSet kHitStop4 = HitStop(4);

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kCaldreDashHP{.Name = "dash heavy punch",
                              .Posture = psCrouch,
                              .AttackLevel = 1,
                              .Every = {{F::PushStrength, 3}},
                              .Rows = kDashHPRows,
                              .End = GoesTo(36, actStand)};

const ActionDef kCaldreLowParryStrike{.Name = "low-parry strike",
                                      .Posture = psCrouch,
                                      .AttackLevel = 1,
                                      .Every = {{F::PushStrength, 2}},
                                      .Rows = kParryStrikeRows,
                                      .End = GoesTo(32, actStand)};

// Once airborne, touching the floor enters the long landing.
const ActionDef kCaldreDashHK{.Name = "dash heavy kick",
                              .AttackLevel = 1,
                              .LandingAction = actLandLong,
                              .Every = {kHitStop4, {F::PushStrength, 3}, {F::GuardDamagePercent, 75}},
                              .Rows = kDashHKRows,
                              .End = GoesTo(27, actAirNeutral)};

const ActionDef kCaldreDashLP{.Name = "dash light punch",
                              .AttackLevel = 1,
                              .Every = {{F::GuardDamagePercent, 200}},
                              .Start = {{F::StepX, 320}, {F::ImpulseX, 100}},
                              .Fixed = KIT_HOOK(DashLPPush),
                              .Rows = kDashLPRows,
                              .End = GoesTo(24, actStand)};

const ActionDef kCaldreForwardLP{.Name = "forward light punch",
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .Every = {{F::GuardDamagePercent, 150}, {F::PushStrength, 2}},
                                 .Start = {{F::StepX, 200}, {F::ImpulseX, 100}},
                                 .Rows = kForwardLPRows,
                                 .End = GoesTo(27, actStand)};

const ActionDef kCaldreDashLK{.Name = "dash light kick",
                              .Posture = psStand,
                              .AttackLevel = 1,
                              .Every = {{F::GuardDamagePercent, 280}, {F::PushStrength, 2}},
                              .Rows = kDashLKRows,
                              .End = GoesTo(35, actStand)};

const ActionDef kCaldreForwardLK{.Name = "forward light kick",
                                 .Posture = psStand,
                                 .AttackLevel = 1,
                                 .Every = {{F::GuardDamagePercent, 200}, {F::PushStrength, 0}},
                                 .Rows = kForwardLKRows,
                                 .End = GoesTo(33, actStand)};

// A dive not on the floor by frame 26 falls on as in a jump.
const ActionDef kCaldreStraightDive{.Name = "straight dive",
                                    .Posture = psAir,
                                    .AttackLevel = 1,
                                    .LandingAction = cldDiveLanding,
                                    .Every = {kHitStop4,
                                              {F::GuardDamagePercent, 70},
                                              {F::HitsLying, 1},
                                              {F::PushOff, 1},
                                              {F::PushStrength, 0}},
                                    .Rows = kStraightDiveRows,
                                    .End = GoesTo(26, actAirNeutral)};

const ActionDef kCaldreForwardDive{.Name = "forward dive",
                                   .Posture = psAir,
                                   .AttackLevel = 1,
                                   .LandingAction = cldDiveLandingFar,
                                   .Every = {kHitStop4, {F::GuardDamagePercent, 70}, {F::HitsLying, 1}},
                                   .Rows = kSlantedDiveRows,
                                   .End = GoesTo(26, actAirNeutral)};

// Turns round first, so the drop pushes toward the side it faced away from.
const ActionDef kCaldreTurningDive{.Name = "turning dive",
                                   .Posture = psAir,
                                   .AttackLevel = 1,
                                   .LandingAction = cldDiveLandingFar,
                                   .Every = {kHitStop4, {F::GuardDamagePercent, 70}, {F::HitsLying, 1}},
                                   .Start = {{F::TurnRequest, 2}},
                                   .Rows = kSlantedDiveRows,
                                   .End = GoesTo(26, actAirNeutral)};

// The roll follows the landing strikes, whether they hit or not.
const ActionDef kCaldreDiveLanding{
    .Name = "dive landing",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {kHitStop4, {F::GuardDamagePercent, 70}, {F::HitsLying, 1}, kStrikeDown, {F::PushOff, 1}},
    .Base = kLandingOpen | G5H4,
    .Schedule = kLandingSparks,
    .Rows = kLandingRows,
    .End = NextAt(15, actLandRecover)};

const ActionDef kCaldreDiveLandingFar{
    .Name = "slanted dive landing",
    .Posture = psStand,
    .AttackLevel = 1,
    .Every = {kHitStop4, {F::GuardDamagePercent, 70}, {F::HitsLying, 1}, kStrikeDown},
    .Base = kLandingOpen | G5H4,
    .Schedule = kLandingFarSparks,
    .Rows = kLandingFarRows,
    .End = NextAt(15, actLandRecover)};
