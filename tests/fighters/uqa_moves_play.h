#pragma once
// What uqa's special, grab and air-super tests share: her gauge after each call of a move, a move run
// call by call to its end, the chain of actions whole frames go through, and thessa's strikes placed to
// meet her.
#include <cstdint>
#include <vector>

#include "fighters/thessa/thessa.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/fighter_sandbox.h"

namespace uqa_play {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// One call of her handler of the current action (the round loop's per-frame defaults first).
inline void Call() { fighter_test::CallOnce(Own().ActionHandlers[Own().Action]); }

// The gauge after each call of the action from frame 0, starting at `start`, while the action runs on.
inline std::vector<int32_t> GaugeByCall(int32_t action, int32_t calls, int32_t start = 40000) {
    std::vector<int32_t> out;
    Enter(0, action);
    Own().PowerGauge = start;
    for (int32_t f = 0; f < calls && Own().Action == action && Own().NextAction == -1; ++f) {
        Call();
        out.push_back(Own().PowerGauge);
    }
    return out;
}

// How a move ends when nothing meets it: the calls it made and the action it asked for, by `Action` or
// by `NextAction`.
struct Ending {
    int32_t Calls = 0;
    int32_t To = 0;
    bool ByNext = false;
    bool operator==(const Ending&) const = default;
};
inline Ending RunToEnd(int32_t action, int32_t limit = 200) {
    Enter(0, action);
    for (int32_t n = 1; n <= limit; ++n) {
        Call();
        if (Own().NextAction != -1) return {n, Own().NextAction, true};
        if (Own().Action != action) return {n, Own().Action, false};
    }
    return {limit, action, false};
}

// The actions side 0 goes through in whole frames, each once, from the current one, until `last` or
// `limit` frames.
inline std::vector<int32_t> ActionsThrough(int32_t last, int32_t limit) {
    std::vector<int32_t> seen{Own().Action};
    for (int32_t i = 0; i < limit && Own().Action != last; ++i) {
        StepSandboxFrame();
        if (Own().Action != seen.back()) seen.push_back(Own().Action);
    }
    return seen;
}

// Thessa (side 1) close ahead of uqa and facing her, in one of her strikes on its first live frame, her
// every cell reaching 40 pixels ahead at body height; in the air for an air strike.
inline void ThessaStrikes(int32_t action, int32_t liveFrame, bool airborne = false) {
    attack_probe::PlaceOpponent(attack_probe::kClose);
    Opp().FacingRight = 0;
    Opp().Direction = -1;
    if (airborne) {
        Opp().Posture = psAir;
        Opp().Y = kFloorY - 2000;
        Opp().VelocityY = 0;
    }
    fighter_test::ArmAllCells(1, TBox{0, -70, 40, -10});
    Enter(1, action, liveFrame);
}

}  // namespace uqa_play
