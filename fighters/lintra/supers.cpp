// Lintra's super moves, each paid with one stock of the gauge on its flash frame: the rushing flurry, the
// barrage's start and the barrage that fires seven spray shots from her stock of six, and the air super
// that throws two projectiles. Hooks do what a constant write cannot: paying, the flurry's halved slide
// and its reaction bytes restated on every frame, the stock spent by each shot and the emptied histories.
#include <array>
#include <cstdint>

#include "fighters/kit/kit.h"
#include "fighters/lintra/attacks.h"
#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"

using namespace kit;

namespace {

constexpr int32_t kSuperCost = 10000;
constexpr Hook kPay = KIT_HOOK(PayAndFlash<kSuperCost>);

constexpr int32_t kClip0 = 0;
constexpr int32_t kClip1 = 1;
constexpr int32_t kClip2 = 2;

constexpr FieldSet kStop2 = HitStop(2);

// ---- 1326: rushing flurry ---------------------------------------------------------------------------

// Every hit knocks down with a delay; the codes stand on every frame, live or not.
constexpr Attack kFlurryCodes = Same(acHigh, hrKnockdownDelayed, 0, 0);

// Any slide dies out within a few frames (integer halving, toward zero), and the codes are restated.
void FlurryEveryFrame(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.VelocityX /= 2;
    WriteAttackBytes(slot, kFlurryCodes);
}

constexpr int32_t kStrikeCells[] = {163, 164};
constexpr int32_t kRecoverCells[] = {165, 166};

constexpr ActionRow kFlurryRows[] = {
    {.At = Frames(0, 1), .Cell = 161, .Off = true},
    {.At = Frame(2), .Cell = 162, .Extras = {{F::HurtOff, 1}, {F::SuperFlashLevel, 1}}, .Call = kPay},
    {.At = Frame(3),
     .Cell = 163,
     .On = Same(acHigh, hrKnockdownDelayed, 3400, 100),
     .Extras = {{F::HurtOff, 1}, kStop2},
     .Motion = {{F::StepX, 2400}},
     .Sound = kClip0},
    {.At = Frames(4, 26),
     .CellLoop = kStrikeCells,
     .LoopFrames = 2,
     .On = Same(acHigh, hrKnockdownDelayed, 1600, 52),
     .OnEveryFrame = true,
     .Extras = {kStop2}},
    {.At = Frames(27, 39), .CellLoop = kRecoverCells, .LoopFrames = 2, .Off = true},
    {.At = Frames(40, 43), .Cell = 167},
    {.At = Frames(44, 47), .Cell = 168},
    {.At = Frames(48, 51), .Cell = 169},
};

// ---- 1328 -> 1329: the barrage ----------------------------------------------------------------------

// The low shot's draw, then the flash.
constexpr ActionRow kBarrageFlash[] = {
    {.At = Frame(14), .Cell = 185, .Extras = {{F::SuperFlashLevel, 2}}, .Call = kPay},
};
constexpr auto kBarrageStartRows = lintra_attacks::AfterGunDraw(kBarrageFlash);

// A shot: she stands, recoils, sends a spray shot out, spends one of her stock, and the muzzle blast hits
// a close enemy with the engine's own stop.
constexpr Attack kBarrageMuzzle{acHigh, {30, 30, 41, 31, 31, 80}, 2000, 100};

constexpr ActionRow Shot(int32_t frame) {
    return ActionRow{.At = Frame(frame),
                     .Cell = 187,
                     .On = kBarrageMuzzle,
                     .Motion = {{F::StepX, 0}, {F::ImpulseX, -160}},
                     .Spawn = SpawnRequest{4, 3600, -2400},
                     .Sound = kClip1,
                     .Call = KIT_HOOK(LintraSpendStock)};
}
// The frame before a shot stops her slide.
constexpr ActionRow Brace(int32_t frame) {
    return ActionRow{.At = Frame(frame), .Cell = 186, .Motion = {{F::VelocityX, 0}}};
}
constexpr ActionRow Still(int32_t first, int32_t last, int32_t cell) {
    return ActionRow{.At = Frames(first, last), .Cell = cell, .Off = true};
}

// Frames 0-79 repeat a 20-frame cycle with a shot on its frame 4 (frames 10-19 of each cycle write
// nothing); frames 80-123 fire three more and recover.
constexpr int32_t kCycle = 20;
constexpr int32_t kCycles = 4;
constexpr int32_t kCycleRows = 4;
constexpr ActionRow kBarrageLate[] = {
    Still(80, 80, 185),
    Brace(81),
    Shot(82),
    Still(83, 83, 187),
    Still(84, 84, 185),
    Brace(85),
    Shot(86),
    Still(87, 89, 187),
    Still(90, 96, 185),
    Brace(97),
    Shot(98),
    Still(99, 107, 187),
    {.At = Frames(108, 111), .Cell = 188},
    {.At = Frames(112, 115), .Cell = 189},
    Still(116, 119, 190),
    Still(120, 123, 171),
};

constexpr auto BarrageRows() {
    std::array<ActionRow, kCycles * kCycleRows + std::size(kBarrageLate)> rows{};
    size_t n = 0;
    for (int32_t c = 0; c < kCycles; ++c) {
        const int32_t f = c * kCycle;
        rows[n++] = Still(f, f + 2, 185);
        rows[n++] = Brace(f + 3);
        rows[n++] = Shot(f + 4);
        rows[n++] = Still(f + 5, f + 9, 187);
    }
    for (const ActionRow& row : kBarrageLate) rows[n++] = row;
    return rows;
}
constexpr auto kBarrageRows = BarrageRows();

// ---- 1335: air super --------------------------------------------------------------------------------

constexpr int32_t kFallCells[] = {199, 200};
constexpr FieldSet kUntouchable{F::HurtOff, 1};

constexpr ActionRow kAirSuperRows[] = {
    {.At = Frame(0), .Cell = 191, .Off = true, .Extras = {kUntouchable}},
    {.At = Frame(1), .Cell = 192, .Extras = {kUntouchable}},
    {.At = Frame(2), .Cell = 193, .Extras = {kUntouchable}, .Call = KIT_HOOK(ClearInputHistories)},
    {.At = Frame(3), .Cell = 194, .Extras = {kUntouchable, {F::TurnRequest, 1}}},
    {.At = Frame(4), .Cell = 195, .Extras = {kUntouchable, {F::SuperFlashLevel, 2}}, .Call = kPay},
    {.At = Frame(5), .Cell = 196, .Spawn = SpawnRequest{13, 1600, 0}, .Sound = kClip2},
    {.At = Frame(6), .Cell = 196, .Spawn = SpawnRequest{14, 1600, 0}},
    {.At = Frames(7, 10), .Cell = 197},
    {.At = Frames(11, 14), .Cell = 198},
    {.At = Frames(15, 23), .CellLoop = kFallCells, .LoopFrames = 3},
};

// The ground supers stay open to both supers' groups only after contact.
constexpr Cancels kBarrageBase = GH(Groups(cgSuper, cgMaxSuper));

}  // namespace

const ActionDef kLintraFlurry{.Name = "rushing flurry",
                              .Posture = psStand,
                              .AttackLevel = 3,
                              .Every = {{F::Afterimages, 1}, {F::GuardDamagePercent, 75}, {F::ComboCost, 1}},
                              .Fixed = KIT_HOOK(FlurryEveryFrame),
                              .Base = GH(Group(cgMaxSuper)),
                              .Rows = kFlurryRows,
                              .End = GoesTo(52, actStand)};

const ActionDef kLintraBarrageStart{.Name = "gun barrage start",
                                    .Posture = psStand,
                                    .AttackLevel = 3,
                                    .Every = {{F::Afterimages, 1}, {F::ComboCost, 0}},
                                    .Base = kBarrageBase,
                                    .Rows = kBarrageStartRows,
                                    .End = NextAt(15, lnFullStockFollow)};

const ActionDef kLintraBarrage{.Name = "gun barrage",
                               .Posture = psStand,
                               .AttackLevel = 3,
                               .Every = {{F::ComboCost, 4}, {F::Afterimages, 1}},
                               .Base = kBarrageBase,
                               .Rows = kBarrageRows,
                               .End = GoesTo(124, actStand)};

const ActionDef kLintraAirSuper{.Name = "air super",
                                .Posture = psAir,
                                .AttackLevel = 3,
                                .Base = kClosed,
                                .Rows = kAirSuperRows,
                                .End = GoesTo(24, actAirNeutral)};
