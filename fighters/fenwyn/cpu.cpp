// Fenwyn's computer player: it never picks an action, it plays her pad (press flags, hold counters and
// injected history codes) so her readers start the moves exactly as for a human. A call draws three times,
// or eight when the gate draw is above 35.
#include <cstdint>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/fenwyn_units.h"
#include "fighters/kit/kit.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kCalmDraw = 35;  // a gate draw at or below this skips the random play
constexpr int32_t kDashAfterFrame = 7;

bool In(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The buttons, up and back both action draws share.
void Buttons(int32_t slot, TFighterRecord& r, int32_t v) {
    if (In(v, 40, 49)) kit::Inject(slot, {inpLP});
    if (In(v, 50, 59)) kit::Inject(slot, {inpLK});
    if (In(v, 60, 69)) kit::Inject(slot, {inpHP});
    if (In(v, 70, 79)) kit::Inject(slot, {inpHK});
    if (In(v, 80, 89)) r.PressUp = 1;
    if (In(v, 90, 99)) r.PressBack = 1;
}

void FirstBand(int32_t slot, TFighterRecord& r, int32_t v) {
    if (In(v, 0, 1)) kit::Inject(slot, {inpDown, inpDownForward, inpForwardOnly, inpLP});
    if (In(v, 5, 9) || In(v, 130, 140)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(v, 10, 14)) kit::Inject(slot, {inpDownOnly, inpDownBack, inpBackOnly, inpLK});
    if (In(v, 15, 16)) kit::Inject(slot, {inpForwardPress, inpNeutral, inpForward});
    Buttons(slot, r, v);
    if (In(v, 100, 104)) kit::Inject(slot, {inpDown, inpDownBack, inpBackOnly, inpLP});
    if (In(v, 105, 111)) kit::Inject(slot, {inpDown, inpDownForward, inpForwardOnly, inpHP});
    if (In(v, 112, 129)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpHP});
}

void SecondBand(int32_t slot, TFighterRecord& r, int32_t v) {
    if (In(v, 0, 1)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(v, 10, 11)) kit::Inject(slot, {inpDown, inpBackOnly, inpHK});
    if (In(v, 20, 21) || In(v, 120, 125)) {
        // A throw attempt: LP pressed while LK is held.
        ClearInputHistories(slot);
        r.PressLP = 1;
        r.PressLK = 1;
        kit::Inject(slot, {inpLP});
        r.HoldLK = 2;
    }
    if (In(v, 30, 31)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpHP});
    Buttons(slot, r, v);
}

void Releases(int32_t slot, TFighterRecord& r, int32_t v) {
    if (In(v, 0, 1)) ClearInputHistories(slot);
    if (In(v, 20, 22)) r.PressLP = 0;
    if (In(v, 30, 32)) r.PressLK = 0;
    if (In(v, 40, 59)) r.PressHP = 0;
    if (In(v, 60, 79)) r.PressHK = 0;
    if (In(v, 80, 85)) r.PressUp = 0;
    if (In(v, 90, 99)) r.PressBack = 0;
}

}  // namespace

void FenwynCpuThink(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int64_t d = kit::AbsDx(slot);
    ClearPadState(slot);
    if (d > r.CpuRange) r.HoldForward = kHoldFrames;
    if (d - r.CpuRange > r.CpuDashMargin && opp.ActionFrame > kDashAfterFrame && opp.AttackOff != 0) {
        // A double tap toward the opponent: the hop.
        const int32_t x = kit::OpponentToRight(slot) ? inpRightPress : inpLeftPress;
        kit::ShortInject(slot, {x, inpNeutral, x});
    }
    CpuRandomButtons(slot);
    if (kit::Draw(100) <= kCalmDraw) return;
    if (kit::Draw(100) < 21) r.HoldDown = kHoldFrames;
    FirstBand(slot, r, kit::Draw(160));
    SecondBand(slot, r, kit::Draw(200));
    Releases(slot, r, kit::Draw(300));
    const bool clear = kit::Draw(6) == 0;
    if (clear && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
        ClearInputHistories(slot);
    }
}
