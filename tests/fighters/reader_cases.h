#pragma once
// Readers checked by a table of cases: each case starts side 0 in an action at frame 7 with every cancel
// group open without contact, empty histories, no gauge and the opponent 5000 ahead and not attacking; the
// case arranges the rest, one reader call follows, and the action and counter it left are compared.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "tests/fighters/fighter_sandbox.h"

namespace fighter_test {

inline constexpr int32_t kReaderStartFrame = 7;

struct ReaderCase {
    const char* What;
    std::function<void()> Arrange;
    int32_t Action;
    int32_t Frame = 0;
};

// A double tap in ShortHistory: the presses three entries apart with a neutral entry between.
inline void DoubleTap(int32_t press) {
    Own().ShortHistory[2] = press;
    Own().ShortHistory[1] = inpNeutral;
    Own().ShortHistory[0] = press;
}

// fresh reloads both sides (the fixture's Fresh); ready, when given, adds the fighter's own start state.
inline void CheckReaderCases(const std::vector<ReaderCase>& cases, TActionHandler reader, uint8_t posture,
                             int32_t action, void (*fresh)(), void (*ready)() = nullptr) {
    for (const ReaderCase& c : cases) {
        fresh();
        TFighterRecord& r = Own();
        Enter(0, action, kReaderStartFrame);
        r.Posture = posture;
        for (uint8_t& g : r.CancelOnNone) g = 1;
        r.CancelMode = cmNone;
        for (int32_t& e : r.InputHistory) e = 0;
        for (int32_t& e : r.ShortHistory) e = 0;
        r.PowerGauge = 0;
        Opp().X = r.X + 5000;
        Opp().AttackOff = 1;
        if (ready != nullptr) ready();
        c.Arrange();
        reader(0);
        EXPECT_EQ(r.Action, c.Action) << c.What;
        EXPECT_EQ(r.ActionFrame, c.Frame) << c.What;
    }
}

}  // namespace fighter_test
