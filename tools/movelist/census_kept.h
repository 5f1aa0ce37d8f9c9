#pragma once
// The fields of her record that a reader call may change or that the census sets for a state (her
// action and its frame, guard state, cancel rows, work variables; her gauge, life ceiling and the
// opponent's place), kept and put back around the calls.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"

namespace movelist {

struct TKept {
    int32_t Action, ActionFrame, NextAction, JumpKind, PowerGauge, LifeMax, OppX, Distance;
    uint8_t GuardState;
    uint8_t CancelOnNone[cgCount], CancelOnHit[cgCount], CancelOnGuard[cgCount];
    int32_t WorkVars[kWorkVarCount];

    static TKept Of() {
        const TFighterRecord& r = FighterRecords[0];
        TKept k{r.Action,
                r.ActionFrame,
                r.NextAction,
                r.JumpKind,
                r.PowerGauge,
                r.LifeMax,
                FighterRecords[1].X,
                FighterDistance,
                r.GuardState,
                {},
                {},
                {},
                {}};
        std::copy(std::begin(r.CancelOnNone), std::end(r.CancelOnNone), k.CancelOnNone);
        std::copy(std::begin(r.CancelOnHit), std::end(r.CancelOnHit), k.CancelOnHit);
        std::copy(std::begin(r.CancelOnGuard), std::end(r.CancelOnGuard), k.CancelOnGuard);
        std::copy(std::begin(r.WorkVars), std::end(r.WorkVars), k.WorkVars);
        return k;
    }
    // What a reader call may have changed.
    void PutBackAction() const {
        TFighterRecord& r = FighterRecords[0];
        r.Action = Action;
        r.ActionFrame = ActionFrame;
        r.NextAction = NextAction;
        r.JumpKind = JumpKind;
        r.GuardState = GuardState;
        std::copy(std::begin(CancelOnNone), std::end(CancelOnNone), r.CancelOnNone);
        std::copy(std::begin(CancelOnHit), std::end(CancelOnHit), r.CancelOnHit);
        std::copy(std::begin(CancelOnGuard), std::end(CancelOnGuard), r.CancelOnGuard);
        std::copy(std::begin(WorkVars), std::end(WorkVars), r.WorkVars);
    }
    void PutBack() const {
        PutBackAction();
        FighterRecords[0].PowerGauge = PowerGauge;
        FighterRecords[0].LifeMax = LifeMax;
        FighterRecords[1].X = OppX;
        FighterDistance = Distance;
    }
};

}  // namespace movelist
