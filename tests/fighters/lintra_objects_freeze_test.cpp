// Lintra's shots inside the engine's freezes: none of them runs through a hit-stop or a super freeze, so
// a streak, a spray shot with its sparks or a thrown projectile waits where it is until the fight goes on.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/freezes.h"
#include "fighters/lintra/lintra.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace lintra_objects_freeze_test {

namespace {

using LintraObjectsFreeze = KindsFreezeWorldOf<LintraDef>;

TEST_F(LintraObjectsFreeze, HerShotsWaitThroughHitStopsAndTheSuperFreeze) {
    for (const int32_t kind : {1, 2, 3, 4, 5, 6, 9, 12, 13, 14, 17}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = FirstFrameOf(kind);
        ASSERT_EQ(o.Frame, 1);
        const TPoint at{o.X, o.Y};
        HitStop(5);
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.X, at.X);
        EXPECT_EQ(o.Y, at.Y);

        FirstFrameOf(kind);
        SuperFreeze(160, 120);
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.Live, 1);
    }
}

}  // namespace

}  // namespace lintra_objects_freeze_test
