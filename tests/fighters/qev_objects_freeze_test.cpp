// Qev's objects inside the engine's freezes: only the flash at his side (kind 14) keeps running through a
// hit-stop and takes two steps in each super-freeze frame, so it ends inside the freeze; every other kind
// waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/freezes.h"
#include "fighters/qev/qev.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace qev_objects_freeze_test {

namespace {

using QevObjectsFreeze = KindsFreezeWorldOf<QevDef>;

TEST_F(QevObjectsFreeze, OnlyTheSuperFlashRunsInHitStopAndTwiceInTheSuperFreeze) {
    for (int32_t kind = qvkFirstKind; kind <= qvkLastKind; ++kind) {
        SCOPED_TRACE(kind);
        const bool runs = kind == 14;
        TFighterObject& o = FirstFrameOf(kind);
        // Kinds that end on landing or in their first frames aside, each is still there after one call.
        ASSERT_EQ(o.Frame, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, runs ? 6 : 1);

        FirstFrameOf(kind);
        SuperFreeze(160, 120);
        // Two handler steps in each of the 20 frames: the flash's 36 frames end inside the freeze.
        EXPECT_EQ(o.Frame, runs ? 36 : 1);
        EXPECT_EQ(o.Live, runs ? 0 : 1);
    }
}

}  // namespace

}  // namespace qev_objects_freeze_test
