// Qor's computer player: it never picks an action, it plays the pad (press flags, hold counters and
// injected history codes) so the readers start the moves exactly as for a human. It draws only on the
// steps it reaches: a quiet call (the gate draw 23 or less) ends after three draws, any other makes eight.
#include <cstdint>

#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "fighters/qor/qor.h"
#include "fighters/qor/qor_units.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kQuietDraw = 23;  // a gate draw up to this ends the call
constexpr int32_t kSweepReach = 9600;
constexpr int32_t kRisingReach = 4400;
constexpr int32_t kDoubleRisingReach = 2200;
constexpr int32_t kBackKickReach = 3200;

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

// The buttons both action draws share.
void Buttons(int32_t slot, int32_t r) {
    if (In(r, 40, 49)) kit::Inject(slot, {inpLP});
    if (In(r, 50, 59)) kit::Inject(slot, {inpLK});
    if (In(r, 60, 69)) kit::Inject(slot, {inpHP});
    if (In(r, 70, 79)) kit::Inject(slot, {inpHK});
}

void FirstDraw(int32_t slot, TFighterRecord& own, int32_t d, int32_t r) {
    if (In(r, 0, 3)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 5, 9)) kit::Inject(slot, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP});
    if (In(r, 10, 14)) kit::Inject(slot, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
    if (In(r, 15, 16)) kit::Inject(slot, {inpForwardPress, inpNeutral, inpForward});
    Buttons(slot, r);
    if (In(r, 80, 89)) own.PressUp = 1;
    if (In(r, 90, 99)) own.PressBack = 1;
    if (In(r, 100, 101) && d < kSweepReach) kit::Inject(slot, {inpDown, inpBackPress, inpLK});
}

void SecondDraw(int32_t slot, TFighterRecord& own, int32_t d, int32_t r) {
    if (In(r, 0, 1) || In(r, 30, 31)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 10, 11)) kit::Inject(slot, {inpDownOnly, inpDownBack, inpBackOnly, inpHP});
    if (In(r, 18, 20)) kit::CpuThrowInput(slot);
    Buttons(slot, r);
    if (In(r, 80, 83)) own.PressUp = 1;
    if (In(r, 90, 99)) own.PressBack = 1;
    if (In(r, 100, 104) && d < kRisingReach)
        kit::Inject(slot, {inpDownPress, inpForward, inpDownOnly, inpForward, inpLP});
    if (In(r, 105, 106) && d < kDoubleRisingReach) {
        kit::Inject(slot, {inpDownPress, inpDownForward, inpForward, inpDownPress, inpDownForward,
                           inpForwardOnly, inpLP});
    }
    if (In(r, 110, 113) && d < kBackKickReach) kit::Inject(slot, {inpDown, inpBackPress, inpHK});
    if (In(r, 120, 129)) kit::Inject(slot, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP});
    if (In(r, 130, 145)) kit::Inject(slot, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
}

}  // namespace

void QorCpuThink(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int32_t d = kit::AbsDx(slot);

    ClearPadState(slot);
    if (d > own.CpuRange) own.HoldForward = kHoldFrames;
    // A double tap toward an opponent far off and not attacking: the run.
    if (static_cast<int64_t>(d) - own.CpuRange > own.CpuDashMargin && opp.AttackOff != 0)
        kit::CpuTapToward(slot);
    CpuRandomButtons(slot);
    if (kit::Draw(100) <= kQuietDraw) return;
    if (kit::Draw(100) < 21) own.HoldDown = kHoldFrames;
    FirstDraw(slot, own, d, kit::Draw(150));
    SecondDraw(slot, own, d, kit::Draw(150));
    kit::CpuRelease(slot, kit::Draw(300), 2);
    if (kit::Draw(6) == 0 && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
        ClearInputHistories(slot);
    }
}
