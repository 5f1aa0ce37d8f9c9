// Obel's computer player: it never picks an action, it plays his pad (press flags, hold counters and
// injected history codes) so his readers start the moves exactly as for a human. A quiet call (the gate
// draw 36 or less) ends after three draws, every other call makes eight.
#include <cstdint>

#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/obel_units.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kQuietDraw = 36;     // a gate draw up to this ends the call
constexpr int32_t kCrouchDraw = 51;    // below it down is held
constexpr int32_t kSettledFrames = 7;  // the opponent's action must be older than this for the dash tap

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

void JumpWithBackMotion(int32_t slot, int32_t kick) {
    FighterRecords[slot].PressUp = 1;
    kit::Inject(slot, {inpDownPress, inpDownBack, inpBackOnly, kick});
}

void CommonButtons(int32_t slot, int32_t r) {
    if (In(r, 50, 59)) kit::Inject(slot, {inpLK});
    if (In(r, 60, 69)) kit::Inject(slot, {inpHP});
    if (In(r, 70, 79)) kit::Inject(slot, {inpHK});
    if (In(r, 90, 99)) FighterRecords[slot].PressBack = 1;
}

void FirstDraw(int32_t slot, int32_t r) {
    if (In(r, 0, 1)) kit::Inject(slot, {inpDownPress, inpDownForward, inpForwardOnly, inpLP});
    if (In(r, 5, 6)) kit::Inject(slot, {inpDownPress, inpDownBack, inpBackOnly, inpLP});
    if (In(r, 10, 12)) kit::Inject(slot, {inpDownPress, inpDownForward, inpForwardOnly, inpHP});
    if (In(r, 15, 16)) kit::Inject(slot, {inpForwardPress, inpNeutral, inpForward});
    if (In(r, 40, 49)) kit::Inject(slot, {inpLP});
    CommonButtons(slot, r);
    if (In(r, 80, 81)) FighterRecords[slot].PressUp = 1;
    if (In(r, 100, 104)) kit::Inject(slot, {inpDown, inpDownForward, inpForwardOnly, inpLP});
    if (In(r, 105, 111)) kit::Inject(slot, {inpDown, inpDownForward, inpForwardOnly, inpHP});
    if (In(r, 112, 113)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpHP});
    if (In(r, 114, 130)) JumpWithBackMotion(slot, inpLK);
    if (In(r, 131, 150)) JumpWithBackMotion(slot, inpHK);
    if (In(r, 151, 165))
        kit::Inject(slot, {inpForward, inpDown, inpBack, inpForward, inpDown, inpBack, inpLP});
    if (In(r, 166, 170)) kit::Inject(slot, {inpDownOnly, inpDownBack, inpBackOnly, inpLP});
    if (In(r, 171, 180)) kit::Inject(slot, {inpDownOnly, inpDownBack, inpBackOnly, inpHP});
}

void SecondDraw(int32_t slot, int32_t r) {
    if (In(r, 0, 1)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 10, 11)) kit::Inject(slot, {inpDown, inpBackOnly, inpHK});
    if (In(r, 20, 21) || In(r, 120, 141)) kit::CpuThrowInput(slot);
    if (In(r, 30, 31)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpHP});
    if (In(r, 40, 49)) {
        // A jab string into heavies and a forward tap with HP: 21 codes.
        kit::Inject(slot, {inpLP, inpLP, inpLP, inpLP,           inpLP,      inpLP,           inpLP,
                           inpLP, inpLP, inpLP, inpLP,           inpLP,      inpLP,           inpHP,
                           inpHP, inpHP, inpHP, inpForwardPress, inpNeutral, inpForwardPress, inpHP});
    }
    CommonButtons(slot, r);
    if (In(r, 80, 82)) FighterRecords[slot].PressUp = 1;
    if (In(r, 100, 119)) kit::Inject(slot, {inpDownOnly, inpNeutral, inpDown, inpLP});
    if (In(r, 152, 160)) JumpWithBackMotion(slot, inpLK);
    if (In(r, 161, 170)) JumpWithBackMotion(slot, inpHK);
    if (In(r, 171, 180))
        kit::Inject(slot, {inpForward, inpDown, inpBack, inpForward, inpDown, inpBack, inpLP});
}

}  // namespace

void ObelCpuThink(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const int64_t d = kit::AbsDx(slot);

    ClearPadState(slot);
    if (d > own.CpuRange) own.HoldForward = kHoldFrames;
    if (d - own.CpuRange > own.CpuDashMargin && opp.ActionFrame > kSettledFrames && opp.AttackOff != 0) {
        kit::CpuTapToward(slot);  // the hop
    }
    CpuRandomButtons(slot);
    if (kit::Draw(100) <= kQuietDraw) return;
    if (kit::Draw(100) < kCrouchDraw) own.HoldDown = kHoldFrames;
    FirstDraw(slot, kit::Draw(200));
    SecondDraw(slot, kit::Draw(200));
    // Drops some of the presses made so far.
    kit::CpuRelease(slot, kit::Draw(320), 8);
    if (kit::Draw(6) == 0 && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
        ClearInputHistories(slot);
    }
}
