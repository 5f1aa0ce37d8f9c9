// Fenwyn's throw and round-start pose. The grab is a short strike whose reaction code makes it a throw;
// its contact turns it into the hold, where she keeps the opponent eight pixels ahead and strikes on every
// even frame from 8, then the finishing throw. The pose plays once per match.
#include <array>
#include <cstdint>

#include "fighters/fenwyn/attacks.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/kit/kit.h"
#include "framework/constants.h"

using namespace kit;

namespace {

// ---- 1309: the grab ---------------------------------------------------------------------------------

// Nothing against an airborne defender: she never takes one in the air.
constexpr Attack kGrab{acHigh, {hrThrow, hrThrow, hrNone, hrThrow, hrThrow, hrNone}, 0, 50};
void GrabData(int32_t slot) { WriteAttack(slot, kGrab); }

constexpr FieldSet kToHold{F::ActionOnHit, fwnThrowHit};
constexpr ActionRow kThrowRows[] = {
    {.At = Frames(0, 1), .Cell = 40, .Off = true, .Cancel = N(Groups(3, 7))},
    {.At = Frame(2), .Cell = 41, .On = kGrab, .Extras = {kToHold}},
    {.At = Frames(3, 6), .Cell = 41, .Extras = {kToHold}},
    {.At = Frames(7, 11), .Cell = 42, .Off = true, .Extras = {kToHold}},
    {.At = Frames(12, 15), .Cell = 43},
};

// ---- 1310: the hold, a blow on every even frame from 8 --------------------------------------------

// Landed without a box test whenever it is armed and the opponent can be hit.
constexpr Attack kHoldBlow{
    acHigh, {hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown}, 2000, 40};
void HoldBlowData(int32_t slot) { WriteAttack(slot, kHoldBlow); }

// The held opponent shows its own first common cell.
constexpr int32_t kHeldPose = 0;
constexpr int32_t kHoldLoop[] = {137, 137, 138, 138, 139, 139, 140, 140};
constexpr FieldSet kGrip{F::GrabOpponent, 1};
constexpr int32_t kFirstBlow = 8;
constexpr int32_t kHoldFrames = 24;

// Frames 0-4 and 5-7 hold on, then one row per frame from 8: the even ones arm the blow.
constexpr std::array<ActionRow, 2 + kHoldFrames - kFirstBlow> HoldRows() {
    std::array<ActionRow, 2 + kHoldFrames - kFirstBlow> rows{};
    rows[0] = ActionRow{.At = Frames(0, 4), .Cell = 136, .Extras = {kGrip}, .HeldEntry = kHeldPose};
    rows[1] = ActionRow{
        .At = Frames(5, kFirstBlow - 1), .CellLoop = kHoldLoop, .Extras = {kGrip}, .HeldEntry = kHeldPose};
    for (int32_t f = kFirstBlow; f < kHoldFrames; ++f) {
        ActionRow& row = rows[2 + f - kFirstBlow];
        row = ActionRow{.At = Frame(f), .CellLoop = kHoldLoop, .HeldEntry = kHeldPose};
        if (f % 2 == 0) row.On = kHoldBlow;
    }
    return rows;
}
constexpr auto kThrowHoldRows = HoldRows();

// ---- 1311: the finishing throw ----------------------------------------------------------------------

// The blow keeps the hold's two-frame hit-stop.
constexpr ActionRow kThrowFinishRows[] = {
    {.At = Frame(0),
     .Cell = 141,
     .On = Attack{acHigh,
                  {hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown, hrKnockdown},
                  2400,
                  90},
     .Extras = {HitStop(2),
                {F::PushStrength, -1},
                {F::AutoHit, 1},
                {F::UnguardableStand, 1},
                {F::UnguardableCrouch, 1},
                {F::UnguardableAir, 1}}},
    {.At = Frames(1, 3), .Cell = 142},
    {.At = Frames(4, 7), .Cell = 143},
    {.At = Frames(8, 11), .Cell = 144},
    {.At = Frames(12, 15), .Cell = 145},
};

// ---- 580: round-start pose --------------------------------------------------------------------------

constexpr int32_t kPoseLoop[] = {159, 160, 161, 162, 163, 164, 165, 166};
constexpr ActionRow kRoundIntroRows[] = {{.At = FramesFrom(0), .CellLoop = kPoseLoop, .LoopFrames = 6}};

}  // namespace

// ---- the defs ---------------------------------------------------------------------------------------

const ActionDef kFenwynThrow{.Name = "throw",
                             .Posture = psStand,
                             .AttackLevel = 0,
                             .Fixed = KIT_HOOK(GrabData),
                             .Base = kClosed,
                             .Rows = kThrowRows,
                             .End = GoesTo(16, actStand)};
const ActionDef kFenwynThrowHold{.Name = "throw, hold",
                                 .AttackLevel = 0,
                                 .Every = {{F::HurtOff, 1},
                                           {F::PushOff, 1},
                                           {F::HoldOffsetX, 800},
                                           {F::HoldOffsetY, 0},
                                           HitStop(2),
                                           {F::PushStrength, -2},
                                           {F::AutoHit, 1},
                                           {F::UnguardableStand, 1},
                                           {F::UnguardableCrouch, 1},
                                           {F::UnguardableAir, 1}},
                                 .Fixed = KIT_HOOK(HoldBlowData),
                                 .Base = kClosed,
                                 .Rows = kThrowHoldRows,
                                 .End = NextAt(kHoldFrames, fwnThrowFinish)};
const ActionDef kFenwynThrowFinish{.Name = "throw, finish",
                                   .AttackLevel = 0,
                                   .LandingAction = actLand,
                                   .Every = {{F::PushOff, 1}, {F::ComboCost, 22}},
                                   .Base = kClosed,
                                   .Rows = kThrowFinishRows,
                                   .End = NextAt(16, actStand)};
const ActionDef kFenwynRoundIntro{.Name = "round-start pose",
                                  .AttackLevel = 0,
                                  .AttackOffEveryFrame = true,
                                  .Base = kClosed,
                                  .Rows = kRoundIntroRows,
                                  .End = GoesTo(57, actStand)};
