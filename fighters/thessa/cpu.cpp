// Thessa's computer player: it never picks an action, it plays her pad (press flags, hold counters and
// injected history codes) so her readers start the moves exactly as for a human. Four draws every call,
// used or not, keep the generator's sequence independent of the situation.
#include <algorithm>
#include <cstdlib>

#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/motion.h"
#include "fighters/thessa/thessa.h"
#include "fighters/thessa/thessa_units.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/random.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
// Value written to every hold counter that Approach sets; HoldUp is set to 1 there instead.
constexpr int32_t kHoldFrames = 5;

// ThessaCpuThink builds this once per call, so every step reads the same E and D. Own is a mutable
// reference, so the steps write press and hold fields straight into the fighter record, while Opp
// stays read-only.
struct TCpuView {
    int32_t Slot;
    TFighterRecord& Own;
    const TFighterRecord& Opp;
    int64_t E;  // the opponent's nearer hurt-box right edge, a stage position
    int64_t D;  // reach from own X to that edge

    void Inject(std::initializer_list<int32_t> codes) const { InjectInputHistory(Slot, codes); }
    void ShortInject(std::initializer_list<int32_t> codes) const { InjectShortHistory(Slot, codes); }
    // Either of the two lying actions counts. ThessaCpuThink uses it to decide when to wipe the
    // histories.
    bool OppLying() const { return Opp.Action == kLyingDownAction || Opp.Action == kLyingUntouchableAction; }
    bool OppToTheRight() const { return Opp.X > Own.X; }
};

// Both bounds are inclusive, so In(r, 40, 49) covers ten values.
bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

// The bands never overlap, so one draw starts at most one input. Values in the gaps (2-4, 7-9,
// 12-14, 17-39, 100-109 and above 111) press nothing. The 110-111 band also needs D under 9600.
void FirstDraw(const TCpuView& v, int32_t r) {
    if (In(r, 0, 1)) v.Inject({inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 5, 6)) v.Inject({inpDown, inpDownBack, inpBackOnly, inpLK});
    if (In(r, 10, 11)) v.Inject({inpDownPress, inpDownForward, inpForwardOnly, inpHP});
    if (In(r, 15, 16)) v.Inject({inpForwardPress, inpNeutral, inpForward});
    if (In(r, 40, 49)) v.Inject({inpLP});
    if (In(r, 50, 59)) v.Inject({inpLK});
    if (In(r, 60, 69)) v.Inject({inpHP});
    if (In(r, 70, 79)) v.Inject({inpHK});
    if (In(r, 80, 89)) v.Own.PressUp = 1;
    if (In(r, 90, 99)) v.Own.PressBack = 1;
    if (In(r, 110, 111) && v.D < 9600) v.Inject({inpDown, inpBackPress, inpLK});
}

// Same scheme as FirstDraw with its own bands. The bands 0-1 and 30-31 inject the same history,
// and 20-22 asks the kit for a throw input. Each band from 100 up also needs D below its own
// limit, which ranges from 2200 to 4400.
void SecondDraw(const TCpuView& v, int32_t r) {
    TFighterRecord& own = v.Own;
    if (In(r, 0, 1)) v.Inject({inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 10, 11)) v.Inject({inpDown, inpDownBack, inpBackOnly, inpHK});
    if (In(r, 20, 22)) kit::CpuThrowInput(v.Slot);
    if (In(r, 30, 31)) v.Inject({inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 40, 49)) v.Inject({inpLP});
    if (In(r, 50, 59)) v.Inject({inpLK});
    if (In(r, 60, 69)) v.Inject({inpHP});
    if (In(r, 70, 79)) v.Inject({inpHK});
    if (In(r, 80, 89)) own.PressUp = 1;
    if (In(r, 90, 99)) own.PressBack = 1;
    if (In(r, 100, 104) && v.D < 4400) v.Inject({inpDownPress, inpForward, inpDownOnly, inpForward, inpLP});
    if (In(r, 105, 106) && v.D < 2200) {
        v.Inject(
            {inpDownPress, inpDownForward, inpForward, inpDownPress, inpDownForward, inpForwardOnly, inpLP});
    }
    if (In(r, 110, 113) && v.D < 3200) v.Inject({inpDown, inpBackPress, inpHK});
}

// Steps 7 to 11: closing in and jumping at the opponent.
void Approach(const TCpuView& v) {
    TFighterRecord& own = v.Own;
    const TFighterRecord& opp = v.Opp;
    // Taps toward the opponent when the distance beyond the CPU's range exceeds three dash margins
    // and the opponent's AttackOff is set. For example, D 6500, CpuRange 3000 and CpuDashMargin
    // 1000 give 3500 > 3000.
    if (v.D - own.CpuRange > 3 * static_cast<int64_t>(own.CpuDashMargin) && opp.AttackOff != 0) {
        kit::CpuTapToward(v.Slot);
    }
    // D above 14000 holds forward and D under 12000 holds back; between the two, neither is held
    // here.
    if (v.D > 14000) own.HoldForward = kHoldFrames;
    if (v.D < 12000) own.HoldBack = kHoldFrames;
    const int32_t slotOpp = OpponentSlot(v.Slot);
    // In the 12000-13000 band, an opponent whose history matches six neutral entries draws a
    // forward jump.
    if (v.D > 12000 && v.D < 13000 &&
        MatchInputHistory(slotOpp, 16,
                          {inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral, inpNeutral})) {
        own.HoldForward = kHoldFrames;
        own.HoldUp = 1;
    }
    // With D above 6800, an up matched in the opponent's history draws the same forward jump.
    if (v.D > 6800 && MatchInputHistory(slotOpp, 6, {inpUp})) {
        own.HoldForward = kHoldFrames;
        own.HoldUp = 1;
    }
}

// Steps 12 to 16: answers by where the opponent's body stands on the stage.
void AnswerByEdge(const TCpuView& v) {
    TFighterRecord& own = v.Own;
    const TFighterRecord& opp = v.Opp;
    // Every branch here sets CpuGuardHandled. The two E < 5000 branches, first and last, can both
    // fire in one call, and the later one injects after the first.
    if (v.E < 5000 && opp.OwnActionTimer == 3 && opp.AttackOff == 0 && own.X > 8000 && own.X < 24000) {
        own.CpuGuardHandled = 1;
        // The double tap goes left when the opponent is to the right and right otherwise. Any held
        // down is dropped afterwards.
        if (v.OppToTheRight()) {
            v.ShortInject({inpLeftPress, inpNeutral, inpLeftPress});
        } else {
            v.ShortInject({inpRightPress, inpNeutral, inpRightPress});
        }
        own.HoldDown = 0;
    }
    if (v.E > 6000 && v.E < 6500 && opp.AttackOff != 0 && opp.HurtOff == 0) {
        own.CpuGuardHandled = 1;
        v.Inject({inpHK});
    }
    // Unlike the tap above, this history always uses right, whichever side the opponent is on.
    if (v.E > 16600 && v.E < 17900 && opp.ActionFrame > 2 && opp.HurtOff == 0) {
        own.CpuGuardHandled = 1;
        v.ShortInject({inpRightPress, inpNeutral, inpRight, inpHP});
    }
    if (v.E > 20600 && opp.ActionFrame > 3 && opp.AttackOff == 0 && opp.HurtOff == 0) {
        own.CpuGuardHandled = 1;
        v.Inject({inpDown, inpDownBack, inpBackOnly, inpLP});
    }
    if (v.E < 5000 && opp.OwnActionTimer < 5 && opp.HurtOff == 0) {
        own.CpuGuardHandled = 1;
        v.Inject({inpDownPress, inpNeutral, inpDown, inpLP});
    }
}

// Steps 18 and 19: jumping over, or answering in the air, the crouching heavy kick 1294.
void AnswerSweep(const TCpuView& v) {
    TFighterRecord& own = v.Own;
    const TFighterRecord& opp = v.Opp;
    if (opp.Action != thsSweep) return;
    // Grounded case: the earlier pad and history writes are wiped, so only the jump (PressUp,
    // HoldUp 2) remains, plus the injected history when PowerGauge is under 12000. The air case
    // below needs Posture psAir, so the two never run in the same call.
    if (opp.ActionFrame < 7 && opp.AttackOff != 0 && v.D < 9400 && own.Posture < psAir &&
        own.CancelOnNone[cgJumpDash] != 0 && own.CancelOnNone[cgSuper] != 0) {
        ClearPadState(v.Slot);
        ClearInputHistories(v.Slot);
        own.PressUp = 1;
        own.HoldUp = 2;
        own.CpuGuardHandled = 1;
        if (own.PowerGauge < 12000) v.Inject({inpDownOnly, inpDownBack, inpBack, inpLK});
    }
    // Air case, below Y 18400. Under 12000 gauge the same history is injected, and under 8000
    // heavy punch is pressed as well.
    if (opp.ActionFrame < 18 && v.D < 9000 && own.Posture == psAir && own.Y < 18400 &&
        own.CancelOnNone[cgMaxSuper] != 0) {
        ClearPadState(v.Slot);
        ClearInputHistories(v.Slot);
        own.CpuGuardHandled = 1;
        if (own.PowerGauge < 12000) v.Inject({inpDownOnly, inpDownBack, inpBack, inpLK});
        if (own.PowerGauge < 8000) own.PressHP = 1;
    }
}

}  // namespace

void ThessaCpuThink(int32_t slot) {
    // Only slots 0 and 1 are used to index FighterRecords; any other value returns before anything
    // is read or written.
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    // E is the smaller of the two hurt boxes' X2 scaled by 100 and added to opp.X, and D measures
    // from own X to 20 short of E. For example, opp.X 16000 with X2 values 30 and 25 gives E
    // 18500. With own.X 10000, D = |10000 - 18480| = 8480.
    const int64_t e =
        std::min(static_cast<int64_t>(opp.X) + 100 * static_cast<int64_t>(opp.CurrentBoxes.HurtBox1.X2),
                 static_cast<int64_t>(opp.X) + 100 * static_cast<int64_t>(opp.CurrentBoxes.HurtBox2.X2));
    const TCpuView v{slot, own, opp, e, std::llabs(own.X - (e - 20))};

    // Presses from the previous call are cleared before the draws set new ones.
    ClearPadState(slot);
    FirstDraw(v, RandInt(150));
    SecondDraw(v, RandInt(150));
    kit::CpuRelease(slot, RandInt(300), 2);
    // RandInt sits left of &&, so it is drawn even when the opponent is not lying. Swapping the
    // operands would skip that draw and shift the generator's sequence.
    if (RandInt(6) == 0 && v.OppLying()) ClearInputHistories(slot);
    Approach(v);
    AnswerByEdge(v);
    // While the opponent lies, the histories written by the draws and AnswerByEdge are wiped.
    // AnswerSweep runs after this, so its injections stay.
    if (v.OppLying()) ClearInputHistories(slot);
    AnswerSweep(v);
}

// Same slot guard as ThessaCpuThink, then the kit resets the extra gauge on this slot's record.
void ThessaGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    kit::ResetExtraGauge(FighterRecords[slot], 300, 231, 0);
}
