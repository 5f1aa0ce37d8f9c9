// Caldre's forward dashes: the plain dash that chains into her dash attacks, the throw or a jump; the dark
// dash and the counter dash that the reader allows only with gauge (they cost none); and the counter
// burst the counter dash turns into when a strike reaches her. The dashes are code, the burst a table.
#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/caldre/landings.h"
#include "fighters/caldre/movement_parts.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/record.h"

namespace {

using kit::Groups;
using kit::N;
using kit::Pad;

constexpr int32_t kDashCell = 95;  // 95..99, cycled
constexpr int32_t kDashCells = 5;
constexpr int32_t kFirstChainFrame = 3;
constexpr int32_t kDarkDashImpulse = 1440;

// The dash attacks and the throw, read from the buttons of the last three frames; a later one replaces
// an earlier one.
void DashChains(int32_t slot) {
    const bool lp = kit::Within(slot, inpLP, 2);
    const bool lk = kit::Within(slot, inpLK, 2);
    if (lp) kit::Next(slot, cldDashLP);
    if (lk) kit::Next(slot, cldDashLK);
    if (kit::Within(slot, inpHP, 2)) kit::Next(slot, cldDashHP);
    if (kit::Within(slot, inpHK, 2)) kit::Next(slot, cldDashHK);
    if ((lp && lk) || (kit::Held(slot, Pad::LP) && kit::Held(slot, Pad::LK))) kit::Next(slot, cldThrow);
}

// Up cuts the dash into a jump at frame 0; the dash's own advance follows, so the take-off runs from its
// frame 1 (its frame-0 turn is skipped).
void JumpCancel(int32_t slot) {
    if (!kit::Held(slot, Pad::Up)) return;
    kit::Go(slot, actJumpUp);
    if (kit::Held(slot, Pad::Forward)) kit::Go(slot, actJumpForward);
    if (kit::Held(slot, Pad::Back)) kit::Go(slot, actJumpBack);
}

}  // namespace

void CaldreDash(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    r.AttackLevel = 1;
    kit::WriteCancels(slot, N(Groups(5, 7)));
    const int32_t f = r.ActionFrame;
    r.Cell = kDashCell + kit::CycleIndex(f, 3, kDashCells);
    if (f == 0) r.AttackOff = 1;
    if (f == 2) r.StepX = 1200;
    if (f == 3) r.ImpulseX = 500;
    if (f >= 5 && f <= 11) r.HurtOff = 1;
    if (f >= kFirstChainFrame) DashChains(slot);
    JumpCancel(slot);
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 15) r.NextAction = actStand;
}

void CaldreDarkDash(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, N(Groups(6, 7)));
    r.PushOff = 1;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        r.TurnRequest = 1;
        r.ImpulseX = kDarkDashImpulse;
        CaldreFlash(r, -512, -512, -512, 20);
        r.AttackOff = 1;
    }
    if (f >= 5 && f <= 13) r.HurtOff = 1;
    r.Cell = kDashCell + kit::CycleIndex(f, 4, kDashCells);
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 20) {
        r.TurnRequest = 1;
        r.NextAction = actStand;
    }
}

// A strike of class 0, 1, 3 or 4 that reaches her on frames 2-19 starts the counter burst instead of a
// hit reaction; a low strike does not.
void CaldreCounterDash(int32_t slot) {
    if (!IsCaldreSlot(slot)) return;
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = psStand;
    kit::WriteCancels(slot, kit::kClosed);
    r.AttackLevel = 1;
    const int32_t f = r.ActionFrame;
    if (f == 0) {
        r.ImpulseX = kDarkDashImpulse;
        CaldreFlash(r, 0, -512, 512, 20);
        r.AttackOff = 1;
    }
    if (f >= 2 && f <= 19) {
        r.CounterOnStrike = cldCounterBurst;
        r.CounterOnAir = cldCounterBurst;
    }
    r.Cell = kDashCell + kit::CycleIndex(f, 5, kDashCells);
    kit::AdvanceFrame(r);
    if (r.ActionFrame >= 25) {
        r.TurnRequest = 1;
        r.NextAction = actStand;
    }
}

namespace {

using kit::F;
using kit::Frame;
using kit::Frames;

// Written again in each of the first four frames.
void WhiteFlash(int32_t slot) { CaldreFlash(FighterRecords[slot], 1024, 1024, 1024, 20); }

constexpr kit::ActionRow kCounterBurstRows[] = {
    {.At = Frames(0, 3), .Cell = 42, .Off = true, .Extras = {{F::HurtOff, 1}}, .Call = KIT_HOOK(WhiteFlash)},
    {.At = Frames(4, 7), .Cell = 43, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(8, 11), .Cell = 44, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(12, 15), .Cell = 45, .Extras = {{F::HurtOff, 1}}},
    {.At = Frame(16),
     .Cell = 46,
     .Extras = {{F::HurtOff, 1}},
     .Spawn = kit::SpawnRequest{cdkCounterBurst, 0, 0}},
    {.At = Frames(17, 19), .Cell = 46, .Extras = {{F::HurtOff, 1}}},
    {.At = Frames(20, 22), .Cell = 47},
    {.At = Frames(23, 25), .Cell = 48},
    {.At = Frames(26, 28), .Cell = 49},
    {.At = Frames(29, 31), .Cell = 45},
    {.At = Frames(32, 34), .Cell = 44},
};

}  // namespace

const kit::ActionDef kCaldreCounterBurst{.Name = "counter burst",
                                         .Posture = psStand,
                                         .AttackLevel = 1,
                                         .Base = kit::kClosed,
                                         .Rows = kCounterBurstRows,
                                         .End = kit::NextAt(35, actStand)};
