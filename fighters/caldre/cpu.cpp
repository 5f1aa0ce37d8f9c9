// Caldre's computer player: it never picks an action, it plays her pad (press flags, hold counters and
// injected history codes) so her readers start the moves exactly as for a human. It draws only on the
// steps it reaches: a quiet call (the gate draw 44 or less) ends after three draws, any other makes eight.
#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kQuietDraw = 44;      // a gate draw up to this ends the call
constexpr int32_t kDashWaitFrames = 8;  // the opponent's action must be older than this for the dash in
constexpr int32_t kSeizeReach = 4800;

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

// The buttons and the two directions both action draws share.
void Buttons(int32_t slot, TFighterRecord& own, int32_t r) {
    if (In(r, 40, 49)) kit::Inject(slot, {inpLP});
    if (In(r, 50, 59)) kit::Inject(slot, {inpLK});
    if (In(r, 60, 69)) kit::Inject(slot, {inpHP});
    if (In(r, 70, 79)) kit::Inject(slot, {inpHK});
    if (In(r, 80, 89)) own.PressUp = 1;
    if (In(r, 90, 99)) own.PressBack = 1;
}

void FirstDraw(int32_t slot, TFighterRecord& own, int32_t r) {
    if (In(r, 0, 1)) kit::Inject(slot, {inpDownPress, inpDownForward, inpForwardOnly, inpLP});
    if (In(r, 5, 6)) kit::Inject(slot, {inpDown, inpBackOnly, inpLK});
    if (In(r, 10, 11)) kit::Inject(slot, {inpDownPress, inpDownForward, inpForwardOnly, inpHP});
    if (In(r, 15, 16)) kit::Inject(slot, {inpForwardPress, inpNeutral, inpForward});
    Buttons(slot, own, r);
    if (In(r, 100, 105)) kit::Inject(slot, {inpDownPress, inpDownBack, inpBackOnly, inpLK});
}

void SecondDraw(int32_t slot, TFighterRecord& own, const TFighterRecord& opp, int32_t d, int32_t r) {
    if (In(r, 0, 1) || In(r, 30, 31)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 10, 11)) kit::Inject(slot, {inpDown, inpBackOnly, inpHK});
    if (In(r, 20, 21)) kit::CpuThrowInput(slot);
    Buttons(slot, own, r);
    if (In(r, 100, 115) && d < kSeizeReach && opp.ThrowProtection < 3) {
        kit::Inject(slot, {inpDownPress, inpForwardOnly, inpDown, inpBack, inpLP});
    }
    if (In(r, 120, 121)) kit::Inject(slot, {inpForwardPress, inpBack, inpDown, inpForwardOnly, inpHP});
}

}  // namespace

void CaldreCpuThink(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int32_t d = kit::AbsDx(slot);

    ClearPadState(slot);
    if (d > own.CpuRange) own.HoldForward = kHoldFrames;
    // A double tap toward an opponent far off and idle for a while.
    if (static_cast<int64_t>(d) - own.CpuRange > own.CpuDashMargin && opp.ActionFrame > kDashWaitFrames &&
        opp.AttackOff != 0) {
        kit::CpuTapToward(slot);
    }
    CpuRandomButtons(slot);
    if (kit::Draw(100) <= kQuietDraw) return;
    if (kit::Draw(100) < 31) own.HoldDown = kHoldFrames;
    FirstDraw(slot, own, kit::Draw(150));
    SecondDraw(slot, own, opp, d, kit::Draw(160));
    kit::CpuRelease(slot, kit::Draw(350), 1);
    if (kit::Draw(6) == 0 && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
        ClearInputHistories(slot);
    }
}
