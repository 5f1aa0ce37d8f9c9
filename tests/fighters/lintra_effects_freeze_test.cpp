// Lintra's effect kinds inside the engine's freezes: the hop strike's sparks keep animating through a
// hit-stop and take two steps in each super-freeze frame; the floor objects and the debris wait where
// they are until the fight goes on, as the default kind does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/freezes.h"
#include "fighters/lintra/lintra.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace lintra_effects_freeze_test {

namespace {

using LintraObjectsFreeze = KindsFreezeWorldOf<LintraDef>;

TEST_F(LintraObjectsFreeze, OnlyTheStrikeSparksRunInHitStopAndTwiceInTheSuperFreeze) {
    const struct {
        int32_t Kind;
        bool Runs;
    } cases[] = {{7, false},  {8, false}, {10, false}, {11, false}, {15, false},
                 {16, false}, {18, true}, {19, true},  {20, false}, {127, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        TFighterObject& o = FirstFrameOf(c.Kind);
        ASSERT_EQ(o.Frame, 1);
        const int32_t x = o.X;
        const int32_t y = o.Y;
        HitStop(5);
        EXPECT_EQ(o.Frame, c.Runs ? 6 : 1);
        EXPECT_EQ(o.X, x);
        EXPECT_EQ(o.Y, y);

        FirstFrameOf(c.Kind);
        SuperFreeze(160, 120);
        // Two handler steps in each of the 20 frames, until the 15-frame life ends it.
        EXPECT_EQ(o.Frame, c.Runs ? 15 : 1);
        EXPECT_EQ(o.Live, c.Runs ? 0 : 1);
    }
}

}  // namespace

}  // namespace lintra_effects_freeze_test
