// Thessa's objects inside the engine's freezes: her sparks, spiral burst, stage blackout and move effects
// keep running through a hit-stop and take two steps in each super-freeze frame; everything else waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/freezes.h"
#include "fighters/thessa/thessa.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace thessa_objects_freeze_test {

namespace {

using ThessaObjectsFreeze = KindsFreezeWorldOf<ThessaDef>;

TEST_F(ThessaObjectsFreeze, OnlyTheFreezeKindsRunInHitStopAndTwiceInTheSuperFreeze) {
    struct TCase {
        int32_t kind;
        bool runs;
        int32_t life;
    };
    const TCase cases[] = {
        {1, true, 24},  {2, false, 0},  {3, false, 0},  {4, false, 0},  {5, false, 0},   {6, false, 0},
        {7, false, 0},  {8, false, 0},  {9, false, 0},  {10, false, 0}, {11, false, 0},  {12, false, 0},
        {13, false, 0}, {14, false, 0}, {15, false, 0}, {16, false, 0}, {17, false, 0},  {18, true, 24},
        {19, false, 0}, {20, false, 0}, {21, false, 0}, {22, false, 0}, {23, false, 0},  {24, true, 16},
        {25, false, 0}, {26, true, 18}, {27, true, 12}, {28, true, 18}, {29, true, 32},  {30, false, 0},
        {31, false, 0}, {32, false, 0}, {33, false, 0}, {34, true, 24}, {127, true, 24},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = FirstFrameOf(c.kind);
        ASSERT_EQ(o.Frame, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, c.runs ? 6 : 1);

        FirstFrameOf(c.kind);
        SuperFreeze(160, 120);
        // Two handler steps in each of the 20 frames, until its life ends it.
        EXPECT_EQ(o.Frame, c.runs ? std::min(41, c.life) : 1);
        EXPECT_EQ(o.Live, c.runs && c.life <= 41 ? 0 : 1);
    }
}

}  // namespace

}  // namespace thessa_objects_freeze_test
