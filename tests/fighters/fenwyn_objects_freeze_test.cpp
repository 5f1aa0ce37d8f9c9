// Fenwyn's objects inside the engine's freezes: none of her kinds runs in a hit-stop or the super freeze,
// so each waits where it is and its counter does not move.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/freezes.h"
#include "engine/object_frame.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/kit/fighter_def.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace fenwyn_objects_freeze_test {

namespace {

class FenwynObjectsFreeze : public KindsFreezeWorldOf<FenwynDef> {
protected:
    void SetUp() override {
        KindsFreezeWorldOf::SetUp();
        InitMathTables();
    }
    // Work1 is a turret's strike budget: 100 keeps a fresh one from closing at once.
    static TFighterObject& FirstFrameOf(int32_t kind) {
        TFighterObject& o = Fresh(kind);
        o.Work1 = 100;
        return FirstFrame(o);
    }
};

TEST_F(FenwynObjectsFreeze, NoKindOfHersRunsInAFreeze) {
    for (const int32_t kind : kFenwynKinds) {
        SCOPED_TRACE(kind);
        TFighterObject& o = FirstFrameOf(kind);
        ASSERT_EQ(o.Frame, 1);
        const int32_t x = o.X;
        HitStop(5);
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.X, x);

        FirstFrameOf(kind);
        SuperFreeze(160, 120);
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.Kind, kind);
    }
}

}  // namespace

}  // namespace fenwyn_objects_freeze_test
