// Qev's computer player: it never picks an action, it plays his pad (press flags, hold counters and
// injected history codes) so his readers start the moves exactly as for a human. The draws are three
// per call, or eight when the fourth is above 28.
#include <cstdint>

#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "fighters/qev/qev.h"
#include "fighters/qev/qev_units.h"
#include "framework/attack.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kCalmDraw = 28;  // a fourth draw at or below this skips the random play

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

void FirstBand(int32_t slot, TFighterRecord& r, int32_t v) {
    if (In(v, 0, 1) || In(v, 100, 104))
        kit::Inject(slot, {inpDownOnly, inpDownForward, inpForwardOnly, inpLP});
    if (In(v, 5, 6)) kit::Inject(slot, {inpDownPress, inpDownBack, inpBackOnly, inpLP});
    if (In(v, 10, 11)) kit::Inject(slot, {inpDownPress, inpDownForward, inpForwardOnly, inpHP});
    if (In(v, 15, 16)) kit::Inject(slot, {inpForwardPress, inpNeutral, inpForward});
    if (In(v, 40, 49)) kit::Inject(slot, {inpLP});
    if (In(v, 50, 59)) kit::Inject(slot, {inpLK});
    if (In(v, 60, 69)) kit::Inject(slot, {inpHP});
    if (In(v, 70, 79)) kit::Inject(slot, {inpHK});
    if (In(v, 80, 89)) r.PressUp = 1;
    if (In(v, 90, 99)) r.PressBack = 1;
    if (In(v, 105, 111)) kit::Inject(slot, {inpDownOnly, inpDownForward, inpForwardOnly, inpHP});
    if (In(v, 112, 120)) kit::Inject(slot, {inpDownPress, inpDownBack, inpBackOnly, inpHP});
}

void SecondBand(int32_t slot, TFighterRecord& r, int32_t v) {
    if (In(v, 0, 1)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(v, 10, 11)) kit::Inject(slot, {inpDown, inpBackOnly, inpHK});
    if (In(v, 20, 21) || In(v, 120, 141)) kit::CpuThrowInput(slot);
    if (In(v, 30, 31)) kit::Inject(slot, {inpDownPress, inpNeutral, inpDown, inpHP});
    if (In(v, 40, 49)) kit::Inject(slot, {inpLP});
    if (In(v, 50, 59)) kit::Inject(slot, {inpLK});
    if (In(v, 60, 69)) kit::Inject(slot, {inpHP});
    if (In(v, 70, 79)) kit::Inject(slot, {inpHK});
    if (In(v, 80, 89)) r.PressUp = 1;
    if (In(v, 90, 99)) r.PressBack = 1;
}

void ThirdBand(int32_t slot, TFighterRecord& r, int32_t v) {
    if (In(v, 0, 3)) ClearInputHistories(slot);
    if (In(v, 20, 29)) r.PressLP = 0;
    if (In(v, 30, 39)) r.PressLK = 0;
    if (In(v, 40, 59)) r.PressHP = 0;
    if (In(v, 60, 79)) r.PressHK = 0;
    if (In(v, 80, 89)) r.PressUp = 0;
    if (In(v, 90, 92)) r.PressBack = 0;
}

// Heavy kick with down and forward held: the ground reader's crouching special.
void PressCrouchSpecial(TFighterRecord& r) {
    r.CpuGuardHandled = 1;
    r.PressHK = 1;
    r.PressDown = 1;
    r.HoldDown = 2;
    r.PressForward = 1;
    r.HoldForward = 2;
}

// Answers to the opponent's crouching heavy kick 1294: from the back step while it has not hit yet, and
// anywhere on its frames 12 to 15.
void AnswerCrouchHeavyKick(int32_t slot, TFighterRecord& r, const TFighterRecord& opp) {
    if (opp.Action != qevCrouchHK) return;
    const bool grounded = r.Posture < psAir && r.CancelOnNone[cgCommand] != 0;
    if (r.Action == qevBackStep && opp.ActionFrame < 24 && opp.AttackOff != 0 && grounded) {
        ClearPadState(slot);
        ClearInputHistories(slot);
        PressCrouchSpecial(r);
    }
    if (opp.ActionFrame >= 12 && opp.ActionFrame <= 15 && grounded) PressCrouchSpecial(r);
}

}  // namespace

void QevCpuThink(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& r = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    ClearPadState(slot);
    const int64_t dx = kit::AbsDx(slot);
    if (dx > r.CpuRange) r.HoldForward = kHoldFrames;
    if (dx - r.CpuRange > r.CpuDashMargin && opp.OwnActionTimer > 5) {
        // A double tap toward the opponent: the forward dash.
        const int32_t x = kit::OpponentToRight(slot) ? inpRightPress : inpLeftPress;
        kit::ShortInject(slot, {x, inpNeutral, x});
    }
    CpuRandomButtons(slot);
    if (kit::Draw(100) > kCalmDraw) {
        if (kit::Draw(100) < 26) r.HoldDown = kHoldFrames;
        FirstBand(slot, r, kit::Draw(150));
        SecondBand(slot, r, kit::Draw(200));
        ThirdBand(slot, r, kit::Draw(350));
        const bool clear = kit::Draw(6) == 0;
        if (clear && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
            ClearInputHistories(slot);
        }
    }
    AnswerCrouchHeavyKick(slot, r, opp);
}

void QevGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    kit::ResetExtraGauge(FighterRecords[slot], 300, 231, 0);
}
