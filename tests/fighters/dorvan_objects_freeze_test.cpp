// Dorvan's objects inside the engine's freezes: the slam effects, the dusts and the default kind keep
// running through a hit-stop and take two steps in each super-freeze frame (so the effects end inside
// it); every other kind waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/freezes.h"
#include "engine/object_frame.h"
#include "fighters/dorvan/dorvan.h"
#include "fighters/kit/fighter_def.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace dorvan_objects_freeze_test {

namespace {

using DorvanObjectsFreeze = KindsFreezeWorldOf<DorvanDef>;

int32_t LifeOf(int32_t kind) {
    switch (kind) {
        case 21:
        case 22: return 30;
        case 25: return 18;
        case 26: return 12;
        default: return 0;
    }
}

TEST_F(DorvanObjectsFreeze, SlamEffectsAndDustsRunInHitStopAndTwiceInTheSuperFreeze) {
    for (int32_t kind = dvkFirstKind; kind <= dvkLastKind; ++kind) {
        SCOPED_TRACE(kind);
        const int32_t life = LifeOf(kind);
        const bool runs = life > 0;
        TFighterObject& o = FirstFrameOf(kind);
        ASSERT_EQ(o.Frame, 1);
        ASSERT_EQ(o.Live, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, runs ? 6 : 1);

        FirstFrameOf(kind);
        SuperFreeze(160, 120);
        // Two steps in each of the 20 frames: each effect's life ends inside the freeze.
        EXPECT_EQ(o.Frame, runs ? std::min(41, life) : 1);
        EXPECT_EQ(o.Live, runs ? 0 : 1);
    }
}

// An object that runs in freezes and turns into a kind without a handler of his (as a slam effect would)
// is gone at its next step, a hit-stop step included; the default keeps running in freezes itself.
TEST_F(DorvanObjectsFreeze, TheDefaultKindVanishesInAHitStop) {
    for (int32_t kind : {0, 27, 127}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Fresh(kind);
        o.RunsInFreeze = 1;
        HitStop(1);
        EXPECT_EQ(o.Live, 0);
        EXPECT_EQ(o.RunsInFreeze, 1);
    }
}

}  // namespace

}  // namespace dorvan_objects_freeze_test
