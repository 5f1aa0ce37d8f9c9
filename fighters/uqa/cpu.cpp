// uqa's computer player: it never picks an action, it plays her pad (press flags, hold counters and
// injected history codes) so her readers start the moves exactly as for a human. It draws only on the
// steps it reaches: a quiet call (the first draw 23 or less) ends after three draws.
#include <cstdint>

#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "fighters/uqa/uqa.h"
#include "fighters/uqa/uqa_units.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kQuietDraw = 23;            // a first draw up to this ends the call
constexpr int32_t kSweepAnswerGauge = 16000;  // below it the jump over a sweep adds a kick motion

struct TCpuView {
    int32_t Slot;
    TFighterRecord& Own;
    const TFighterRecord& Opp;
    int64_t D;  // |X of side 0 - X of side 1|

    // The opponent is within reach, not protected from throws and on the ground.
    bool OppCloseOnGround(int64_t reach) const {
        return D < reach && Opp.ThrowProtection < 4 && Opp.PrevPosture < psAir;
    }
    // Forward round to back with HP, passed newest first as the other motions are.
    void HalfCircleHP() const {
        kit::Inject(Slot, {inpForwardOnly, inpDownForward, inpDownBack, inpBackOnly, inpHP});
    }
};

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

void FirstDraw(const TCpuView& v, int32_t r) {
    TFighterRecord& own = v.Own;
    if (In(r, 0, 1)) kit::Inject(v.Slot, {inpDownPress, inpDownForward, inpForwardOnly, inpLP});
    if (In(r, 5, 6)) kit::Inject(v.Slot, {inpDown, inpBackOnly, inpLK});
    if (In(r, 10, 11)) kit::Inject(v.Slot, {inpDownPress, inpDownForward, inpForwardOnly, inpHP});
    if (In(r, 15, 16)) kit::Inject(v.Slot, {inpForwardPress, inpNeutral, inpForward});
    if (In(r, 40, 49)) kit::Inject(v.Slot, {inpLP});
    if (In(r, 50, 59)) kit::Inject(v.Slot, {inpLK});
    if (In(r, 60, 69)) kit::Inject(v.Slot, {inpHP});
    if (In(r, 70, 79)) kit::Inject(v.Slot, {inpHK});
    if (In(r, 80, 89)) own.PressUp = 1;
    if (In(r, 90, 99)) own.PressBack = 1;
    if (In(r, 100, 119) && v.OppCloseOnGround(3200)) {
        v.HalfCircleHP();
        own.HoldUp = 0;
    }
}

void SecondDraw(const TCpuView& v, int32_t r) {
    TFighterRecord& own = v.Own;
    if (In(r, 0, 9) || In(r, 30, 31)) kit::Inject(v.Slot, {inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 10, 11)) kit::Inject(v.Slot, {inpDown, inpBackOnly, inpHK});
    if (In(r, 20, 21)) kit::CpuThrowInput(v.Slot);
    if (In(r, 40, 49)) {
        kit::Inject(v.Slot, {inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP, inpLP,
                             inpLP, inpLP, inpHP, inpHP, inpHP, inpHP});
    }
    if (In(r, 50, 59)) kit::Inject(v.Slot, {inpLK});
    if (In(r, 60, 69)) kit::Inject(v.Slot, {inpHP});
    if (In(r, 70, 79)) kit::Inject(v.Slot, {inpHK});
    if (In(r, 80, 89)) own.PressUp = 1;
    if (In(r, 90, 99)) own.PressBack = 1;
    if (In(r, 100, 119)) kit::Inject(v.Slot, {inpDownPress, inpNeutral, inpDown, inpHP});
    if (In(r, 120, 125)) v.HalfCircleHP();
    if (In(r, 126, 149) && v.OppCloseOnGround(2800)) {
        ClearInputHistories(v.Slot);
        v.HalfCircleHP();
        own.HoldUp = 0;
    }
}

// Jumping over the crouching heavy kick 1294 while it has not reached her yet.
void AnswerSweep(const TCpuView& v) {
    TFighterRecord& own = v.Own;
    const TFighterRecord& opp = v.Opp;
    if (opp.Action != uqaSweep || opp.ActionFrame >= 7 || opp.AttackOff == 0 || v.D >= 9400 ||
        own.Posture >= psAir || own.CancelOnNone[cgJumpDash] == 0 || own.CancelOnNone[cgSuper] == 0) {
        return;
    }
    ClearPadState(v.Slot);
    ClearInputHistories(v.Slot);
    own.PressUp = 1;
    own.HoldUp = 2;
    own.CpuGuardHandled = 1;
    if (own.PowerGauge < kSweepAnswerGauge) kit::Inject(v.Slot, {inpDownOnly, inpDownBack, inpBack, inpLK});
}

}  // namespace

void UqaCpuThink(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const TCpuView v{slot, own, opp, kit::AbsDx(slot)};

    ClearPadState(slot);
    if (v.D > own.CpuRange) own.HoldForward = kHoldFrames;
    if (v.D - own.CpuRange > own.CpuDashMargin && opp.AttackOff != 0) {
        kit::CpuTapToward(slot);
    }
    CpuRandomButtons(slot);
    if (kit::Draw(100) <= kQuietDraw) return;
    if (kit::Draw(100) < 21) own.HoldDown = kHoldFrames;
    FirstDraw(v, kit::Draw(150));
    SecondDraw(v, kit::Draw(150));
    kit::CpuRelease(slot, kit::Draw(300), 1);
    if (kit::Draw(60) < 17 && v.D < 3200 && opp.Action == actCrouch && opp.PrevPosture < psAir) {
        // The half circle against a crouching opponent, on an empty pad.
        ClearInputHistories(slot);
        ClearPadState(slot);
        v.HalfCircleHP();
    }
    if (own.Action == uqaTurnAroundHP) ClearInputHistories(slot);
    if ((own.Action == uqaVolleyLP || own.Action == uqaAirVolleyLP) && kit::Draw(200) < 196) {
        // The volleys read the held LP.
        ClearPadState(slot);
        own.HoldLP = kHoldFrames;
    }
    if (kit::Draw(3) == 0 && (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction)) {
        ClearInputHistories(slot);
    }
    AnswerSweep(v);
}
