// Lintra's special moves, which cost no gauge: two ground strikes, three gun shots that spend her stock and
// chain into one another, the reload that fills the stock, and two air throws with their hovering hops.
// Each gun shot's muzzle blast is an attack of her own besides the streak it sends out; the air moves hit
// only through what they throw.
#include <cstdint>
#include <span>

#include "fighters/kit/kit.h"
#include "fighters/lintra/attacks.h"
#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

using namespace kit;

namespace {

constexpr int32_t kClip0 = 0;
constexpr int32_t kClip1 = 1;
constexpr int32_t kClip2 = 2;
constexpr int32_t kClip3 = 3;

constexpr FieldSet kStop2 = HitStop(2);
constexpr FieldSet kStop20 = HitStop(20);

// The ground moves keep their cancels open only on a guarded or landed hit, and only into the supers.
constexpr Cancels kStrikeBase = GH(Groups(6, 7));

constexpr Hook kForget = KIT_HOOK(ClearInputHistories);

bool HasStock(int32_t slot) { return FighterRecords[slot].WorkVars[kLintraStockVar] > 0; }
void FillStock(int32_t slot) { FighterRecords[slot].WorkVars[kLintraStockVar] = kLintraFullStock; }

// ---- 1320: dashing strike ---------------------------------------------------------------------------

constexpr int32_t kStrikeCells[] = {163, 164};
constexpr int32_t kRecoverCells[] = {165, 166};
constexpr Attack kLightStrike = Same(acHigh, 30, 1600, 50);

constexpr ActionRow kDashingStrikeRows[] = {
    {.At = Frames(0, 1), .Cell = 161, .Off = true},
    {.At = Frame(2), .Cell = 162},
    {.At = Frame(3),
     .Cell = 163,
     .On = Same(acHigh, 30, 2400, 100),
     .Extras = {kStop2},
     .Motion = {{F::StepX, 1200}},
     .Sound = kClip0},
    {.At = Frames(4, 6),
     .CellLoop = kStrikeCells,
     .LoopFrames = 2,
     .On = kLightStrike,
     .OnEveryFrame = true,
     .Extras = {kStop2}},
    {.At = Frames(7, 19), .CellLoop = kRecoverCells, .LoopFrames = 2, .Off = true},
    {.At = Frames(20, 23), .Cell = 167},
    {.At = Frames(24, 27), .Cell = 168},
    {.At = Frames(28, 31), .Cell = 169},
};

// ---- 1321: lunging strike ---------------------------------------------------------------------------

// After the lunge its bytes turn weak without switching the attack on again: a lunge that missed stays
// live with them, one that connected stays off.
void WeakenLunge(int32_t slot) { WriteAttack(slot, kLightStrike); }

constexpr ActionRow kLungingStrikeRows[] = {
    {.At = Frames(0, 1), .Cell = 161, .Off = true, .Motion = {{F::StepX, -1000}}},
    {.At = Frames(2, 8), .Cell = 161, .Off = true, .Motion = {{F::StepX, -80}}},
    {.At = Frames(9, 16), .Cell = 162, .Motion = {{F::StepX, -40}}, .Call = kForget},
    {.At = Frame(17),
     .Cell = 163,
     .On = Same(acHigh, hrBlowAway, 8500, 100),
     .Extras = {kStop20},
     .Motion = {{F::StepX, 5600}},
     .Sound = kClip0},
    {.At = Frames(18, 20),
     .CellLoop = kStrikeCells,
     .LoopFrames = 2,
     .Extras = {kStop2},
     .Call = KIT_HOOK(WeakenLunge)},
    {.At = Frames(21, 31), .CellLoop = kRecoverCells, .LoopFrames = 2, .Off = true},
    {.At = Frames(32, 35), .Cell = 167},
    {.At = Frames(36, 39), .Cell = 168},
    {.At = Frames(40, 43), .Cell = 169},
};

// ---- 1322, 1323, 1327: gun shots --------------------------------------------------------------------

// The muzzle blast hits a close enemy on the firing frame, besides the streak sent out.
constexpr Attack kMuzzle{acHigh, {30, 30, 41, 31, 31, 80}, 4000, 100};
constexpr Hook kSpend = KIT_HOOK(LintraSpendStock);
constexpr Test kHasStock = KIT_TEST(HasStock);

// The chains read the stock after the firing frame spent it.
constexpr Chain kToFollowShot[] = {Press(inpHP, 8).If(kHasStock).Next(lnStockShotFollow)};
constexpr Chain kToFlatShot[] = {Press(inpHP, 8).If(kHasStock).Next(lnStockShotLP)};

constexpr ActionRow kFlatShotRows[] = {
    {.At = Frames(0, 5), .Cell = 170, .Off = true},
    {.At = Frames(6, 7), .Cell = 171},
    {.At = Frame(8), .Cell = 172},
    {.At = Frame(9), .Cell = 173},
    {.At = Frame(10),
     .Cell = 174,
     .On = kMuzzle,
     .Extras = {kStop20},
     .Motion = {{F::StepX, 0}, {F::ImpulseX, -320}},
     .Spawn = SpawnRequest{1, 2800, -1800},
     .Sound = kClip1,
     .Call = kSpend},
    {.At = Frame(11), .Cell = 174, .Extras = {kStop20}},
    {.At = Frames(12, 13), .Cell = 175, .Off = true},
    {.At = Frames(14, 17), .Cell = 176, .Off = true},
    {.At = Frames(18, 21), .Cell = 177},
    {.At = Frames(22, 25), .Cell = 178},
    {.At = Frames(26, 27), .Cell = 179},
    {.At = Frames(28, 31), .Cell = 180},
    {.At = Frames(32, 35), .Cell = 171},
};

constexpr ActionRow kLowShotLater[] = {
    {.At = Frames(14, 16), .Cell = 185},
    {.At = Frame(17), .Cell = 186},
    {.At = Frame(18),
     .Cell = 187,
     .On = kMuzzle,
     .Extras = {kStop20},
     .Motion = {{F::StepX, 0}, {F::ImpulseX, -320}},
     .Spawn = SpawnRequest{2, 3600, -2400},
     .Sound = kClip1,
     .Call = kSpend},
    {.At = Frames(19, 23), .Cell = 187, .Off = true, .Extras = {kStop20}},
    {.At = Frames(24, 27), .Cell = 188},
    {.At = Frames(28, 31), .Cell = 189, .Chains = kToFollowShot},
    {.At = Frames(32, 35), .Cell = 190, .Chains = kToFollowShot},
    {.At = Frames(36, 38), .Cell = 171, .Chains = kToFollowShot},
};
constexpr auto kLowShotRows = lintra_attacks::AfterGunDraw(kLowShotLater);

constexpr ActionRow kFollowShotRows[] = {
    {.At = Frames(0, 6), .Cell = 185, .Off = true},
    {.At = Frame(7), .Cell = 186},
    {.At = Frame(8),
     .Cell = 187,
     .On = kMuzzle,
     .Extras = {kStop20},
     .Motion = {{F::StepX, 0}, {F::ImpulseX, -160}},
     .Spawn = SpawnRequest{3, 3600, -2400},
     .Sound = kClip1,
     .Call = kSpend},
    {.At = Frames(9, 13), .Cell = 187, .Off = true, .Extras = {kStop20}},
    {.At = Frames(14, 17), .Cell = 188},
    {.At = Frames(18, 21), .Cell = 189},
    {.At = Frames(22, 25), .Cell = 190, .Chains = kToFlatShot},
    {.At = Frames(26, 28), .Cell = 171, .Chains = kToFlatShot},
};

// ---- 1334: reload -----------------------------------------------------------------------------------

constexpr ActionRow kReloadRows[] = {
    {.At = Frames(0, 2), .Cell = 215, .Off = true},
    {.At = Frame(3), .Cell = 216, .Motion = {{F::StepX, 800}}},
    {.At = Frames(4, 5), .Cell = 216},
    {.At = Frames(6, 13), .Cell = 217},
    {.At = Frame(14), .Cell = 218, .Sound = kClip3, .Call = KIT_HOOK(FillStock)},
    {.At = Frames(15, 21), .Cell = 219},
    {.At = Frames(22, 24), .Cell = 216},
    {.At = Frame(25), .Cell = 215, .Motion = {{F::StepX, -800}}},
    {.At = Frames(26, 27), .Cell = 215},
};

// ---- 1330, 1331: air throws; 1332, 1333: hovering hops ----------------------------------------------

// The air moves stay open to the air super at any time. Their end value is never reached in a fall: the
// landing ends them.
constexpr Cancels kAirBase = N(Group(6));
constexpr int32_t kAirEnd = 2000;
constexpr int32_t kFallCells[] = {199, 200};
constexpr int32_t kLongThrow = 5;
constexpr int32_t kSteepThrow = 6;

// From frame 20 LP starts the hop that throws long, HP the one that throws steep; HP wins when both hold.
constexpr Chain kToHops[] = {Press(inpLP, 4).Next(lnAirSpecialFollowLP),
                             Press(inpHP, 4).Next(lnAirSpecialFollowHP)};

template <int32_t Kind>
constexpr ActionRow kAirThrowRows[] = {
    {.At = Frames(0, 2), .Cell = 191, .Off = true},
    {.At = Frames(3, 5), .Cell = 192},
    {.At = Frames(6, 8), .Cell = 193, .Call = kForget},
    {.At = Frames(9, 10), .Cell = 194},
    {.At = Frame(11), .Cell = 195},
    {.At = Frame(12), .Cell = 196, .Spawn = SpawnRequest{Kind, 1600, 0}, .Sound = kClip2},
    {.At = Frames(13, 15), .Cell = 196},
    {.At = Frames(16, 19), .Cell = 197},
    {.At = Frames(20, 21), .Cell = 198, .Chains = kToHops},
    {.At = Frames(22, 200), .CellLoop = kFallCells, .LoopFrames = 3, .Chains = kToHops},
};

// Frozen in the air for twelve frames, then a throw and a hop back that restarts the fall.
constexpr FieldSet kHover[] = {{F::VelocityX, 0}, {F::VelocityY, 0}};
constexpr FieldSet kNoGravity{F::NoGravity, 1};

template <int32_t Kind>
constexpr ActionRow kHopRows[] = {
    {.At = Frames(0, 2), .Cell = 191, .Off = true, .Extras = {kNoGravity}, .Motion = {kHover[0], kHover[1]}},
    {.At = Frames(3, 5), .Cell = 192, .Extras = {kNoGravity}, .Motion = {kHover[0], kHover[1]}},
    {.At = Frames(6, 8),
     .Cell = 193,
     .Extras = {kNoGravity},
     .Motion = {kHover[0], kHover[1]},
     .Call = kForget},
    {.At = Frames(9, 10), .Cell = 194, .Extras = {kNoGravity}, .Motion = {kHover[0], kHover[1]}},
    {.At = Frame(11),
     .Cell = 195,
     .Extras = {kNoGravity, {F::TurnRequest, 1}},
     .Motion = {kHover[0], kHover[1]}},
    {.At = Frame(12),
     .Cell = 196,
     .Motion = {{F::Posture, psAirLocked}, {F::VelocityY, 640}, {F::ImpulseX, -140}},
     .Spawn = SpawnRequest{Kind, 1600, 0},
     .Sound = kClip2},
    {.At = Frames(13, 15), .Cell = 196},
    {.At = Frames(16, 19), .Cell = 197},
    {.At = Frames(20, 21), .Cell = 198},
    {.At = Frames(22, 200), .CellLoop = kFallCells, .LoopFrames = 3},
};

constexpr ActionDef AirMove(const char* name, std::span<const ActionRow> rows) {
    return ActionDef{.Name = name,
                     .Posture = psAir,
                     .AttackLevel = 1,
                     .Base = kAirBase,
                     .Rows = rows,
                     .End = GoesTo(kAirEnd, actAirNeutral)};
}

// The ground strikes and shots share their fixed part: standing, level 1, open to the supers on contact.
constexpr ActionDef GroundMove(const char* name, int32_t comboCost, std::span<const ActionRow> rows,
                               int32_t end) {
    return ActionDef{.Name = name,
                     .Posture = psStand,
                     .AttackLevel = 1,
                     .Every = {{F::ComboCost, comboCost}},
                     .Base = kStrikeBase,
                     .Rows = rows,
                     .End = GoesTo(end, actStand)};
}

}  // namespace

// It has no lower bound: the barrage can leave it at -1. Lowered through unsigned arithmetic so even a
// stock some other code drove to the bottom wraps rather than overflows.
void LintraSpendStock(int32_t slot) {
    int32_t& stock = FighterRecords[slot].WorkVars[kLintraStockVar];
    stock = static_cast<int32_t>(static_cast<uint32_t>(stock) - 1u);
}

const ActionDef kLintraDashingStrike = GroundMove("dashing strike", 4, kDashingStrikeRows, 32);
const ActionDef kLintraLungingStrike = GroundMove("lunging strike", 20, kLungingStrikeRows, 44);
const ActionDef kLintraFlatShot = GroundMove("gun shot, flat streak", 4, kFlatShotRows, 36);
const ActionDef kLintraLowShot = GroundMove("gun shot, low streak", 4, kLowShotRows, 39);
const ActionDef kLintraFollowShot = GroundMove("gun shot, lobbed streak", 4, kFollowShotRows, 29);

const ActionDef kLintraReload{.Name = "reload",
                              .Posture = psStand,
                              .AttackLevel = 2,
                              .Every = {{F::ComboCost, 4}},
                              .Base = NGH(Group(7)),
                              .Rows = kReloadRows,
                              .End = GoesTo(28, actStand)};

const ActionDef kLintraAirThrowLong = AirMove("air throw, long", kAirThrowRows<kLongThrow>);
const ActionDef kLintraAirThrowSteep = AirMove("air throw, steep", kAirThrowRows<kSteepThrow>);
const ActionDef kLintraHopLong = AirMove("hovering hop, long throw", kHopRows<kLongThrow>);
const ActionDef kLintraHopSteep = AirMove("hovering hop, steep throw", kHopRows<kSteepThrow>);
