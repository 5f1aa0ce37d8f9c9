// Dorvan's computer player: it never picks an action, it plays his pad (press flags, hold counters and
// injected history codes) so his readers start the moves exactly as for a human. How many draws a call
// makes depends on the distance and on its gate draw; the answers to an opponent's low kick (1294) and
// back dash (1324) come last and replace whatever the draws chose.
#include <cstdint>
#include <initializer_list>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/dorvan_units.h"
#include "fighters/kit/cpu_moves.h"
#include "fighters/kit/kit.h"
#include "fighters/kit/motion.h"
#include "framework/constants.h"
#include "framework/cpu_helpers.h"
#include "framework/input_history.h"
#include "framework/lying_states.h"
#include "framework/record.h"

namespace {

constexpr int32_t inpDownBack = inpDown | inpBack;
constexpr int32_t inpDownForward = inpDown | inpForward;
constexpr int32_t kHoldFrames = 5;
constexpr int32_t kLowKick = 1294;   // every fighter's crouching heavy kick
constexpr int32_t kBackDash = 1324;  // every fighter's back dash

struct TCpuView {
    int32_t Slot;
    TFighterRecord& Own;
    const TFighterRecord& Opp;
    int32_t D;

    void Inject(std::initializer_list<int32_t> codes) const { kit::Inject(Slot, codes); }
    // The pad cleared and the histories emptied before an answer.
    void Reset() const {
        ClearPadState(Slot);
        ClearInputHistories(Slot);
        Own.CpuGuardHandled = 1;
    }
};

bool In(int32_t r, int32_t lo, int32_t hi) { return r >= lo && r <= hi; }

void DashIn(const TCpuView& v) {
    const int64_t beyond = static_cast<int64_t>(v.D) - v.Own.CpuRange;
    if (beyond <= 2 * static_cast<int64_t>(v.Own.CpuDashMargin)) return;
    if (kit::Draw(100) <= 80) return;
    if (v.D < 12000) {
        v.Inject({inpDownOnly, inpDownForward, inpForward, inpLK});
    } else if (v.D <= 32000) {
        kit::CpuTapToward(v.Slot);
    }
}

void Stance(const TCpuView& v, int32_t r) {
    if (In(r, 0, 20)) v.Own.HoldDown = kHoldFrames;
    if (In(r, 21, 60) && v.Opp.PrevPosture == psAir) v.Own.HoldUp = kHoldFrames;
}

// The buttons both action draws share.
void Buttons(const TCpuView& v, int32_t r) {
    if (In(r, 40, 49)) v.Inject({inpLP});
    if (In(r, 50, 59)) v.Inject({inpLK});
    if (In(r, 60, 69)) v.Inject({inpHP});
    if (In(r, 70, 79)) v.Inject({inpHK});
    if (In(r, 90, 99)) v.Own.PressBack = 1;
}

void FirstAction(const TCpuView& v, int32_t r) {
    if (In(r, 0, 1)) v.Inject({inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 5, 6)) v.Inject({inpDownOnly, inpDownBack, inpBack, inpLK});
    if (In(r, 10, 11)) v.Inject({inpDownOnly, inpDownForward, inpForward, inpLK});
    if (In(r, 15, 16)) v.Inject({inpForwardPress, inpNeutral, inpForward});
    Buttons(v, r);
    if (In(r, 100, 101) && v.D < 9600) v.Inject({inpDownOnly, inpDownBack, inpBack, inpLK});
}

void SecondAction(const TCpuView& v, int32_t r) {
    if (In(r, 0, 1) || In(r, 30, 31)) v.Inject({inpDownPress, inpNeutral, inpDown, inpLP});
    if (In(r, 10, 11)) v.Inject({inpDownOnly, inpDownBack, inpBack, inpHK});
    if (In(r, 20, 22)) ClearInputHistories(v.Slot);
    Buttons(v, r);
    if (In(r, 100, 104) && v.D > 14400) v.Inject({inpDownOnly, inpDownForward, inpForward, inpHK});
    if (In(r, 105, 106) && v.D < 3200) v.Inject({inpForwardOnly, inpBack, inpDown, inpForwardOnly, inpLP});
    if (In(r, 110, 113) && v.D > 8300) {
        v.Inject({inpForwardOnly, inpDown, inpBack, inpForward, inpDown, inpBack, inpHP});
    }
}

void Undo(const TCpuView& v, int32_t r) {
    if (In(r, 0, 2)) ClearInputHistories(v.Slot);
    if (In(r, 90, 99)) v.Own.PressBack = 0;
}

// Over a low kick that is not live yet: jump, with a motion chosen by the gauge.
void JumpTheLowKick(const TCpuView& v) {
    TFighterRecord& own = v.Own;
    const TFighterRecord& opp = v.Opp;
    if (opp.Action != kLowKick || opp.ActionFrame >= 7 || opp.AttackOff == 0 || v.D >= 9400) return;
    if (own.Posture >= psAir || own.CancelOnNone[cgJumpDash] == 0 || own.CancelOnNone[cgSuper] == 0) return;
    v.Reset();
    own.PressUp = 1;
    own.HoldUp = 2;
    if (own.PowerGauge < 12000) v.Inject({inpDownOnly, inpDownBack, inpBack, inpLK});
    if (own.PowerGauge < 8000) v.Inject({inpDownOnly, inpDownForward, inpForward, inpHK});
}

// Already in the air over a low kick: a special from above.
void AnswerLowKickInAir(const TCpuView& v) {
    TFighterRecord& own = v.Own;
    const TFighterRecord& opp = v.Opp;
    if (opp.Action != kLowKick || opp.ActionFrame >= 18 || v.D >= 9000) return;
    if (own.Posture != psAir || own.Y >= 18400 || own.CancelOnNone[cgMaxSuper] == 0) return;
    v.Reset();
    if (own.PowerGauge < 10000) {
        v.Inject({inpDownPress, inpNeutral, inpDown, inpLK});
    } else {
        v.Inject({inpForwardOnly, inpBack, inpDown, inpForwardOnly, inpLP});
    }
    if (own.PowerGauge < 8000) own.PressHK = 1;
}

// A back dash close by: a shot, heavy early in the dash, light later.
void PunishBackDash(const TCpuView& v) {
    const TFighterRecord& opp = v.Opp;
    if (opp.Action != kBackDash || opp.ActionFrame >= 20 || v.D >= 5000) return;
    if (v.Own.Posture >= psAir || v.Own.CancelOnNone[cgSpecial] == 0) return;
    v.Reset();
    v.Inject({inpDownOnly, inpDownForward, inpForward, opp.ActionFrame < 8 ? inpHK : inpLK});
}

}  // namespace

void DorvanCpuThink(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    TFighterRecord& own = FighterRecords[slot];
    const TFighterRecord& opp = FighterRecords[OpponentSlot(slot)];
    const TCpuView v{slot, own, opp, kit::AbsDx(slot)};

    ClearPadState(slot);
    if (v.D > own.CpuRange) own.HoldForward = kHoldFrames;
    DashIn(v);
    if (kit::Draw(100) <= 70) return;
    Stance(v, kit::Draw(100));
    FirstAction(v, kit::Draw(220));
    SecondAction(v, kit::Draw(250));
    Undo(v, kit::Draw(300));
    if (opp.Action == kLyingDownAction || opp.Action == kLyingUntouchableAction) ClearInputHistories(slot);
    JumpTheLowKick(v);
    AnswerLowKickInAir(v);
    PunishBackDash(v);
}

void DorvanGaugeHook(int32_t slot) {
    if (slot != 0 && slot != 1) return;
    kit::ResetExtraGauge(FighterRecords[slot], 300, 231, 0);
}
