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
#include "tests/engine/freeze_fixture.h"

namespace {

class FenwynObjectsFreeze : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        InitMathTables();
        const kit::FighterDef& def = FenwynDef();
        for (TObjectHandler& h : F(0).ObjectKindHandlers) h = def.DefaultKind.Run;
        for (const kit::KindEntry& e : def.Kinds) F(0).ObjectKindHandlers[e.Kind] = e.Handler.Run;
    }
    // One object of the kind after its first frame in the round loop, the only live one.
    static TFighterObject& FirstFrameOf(int32_t kind) {
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : F(s).Objects) o.Live = 0;
        }
        TFighterObject& o = F(0).Objects[0];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        o.X = 30000;
        o.Y = 15000;
        o.Facing = 1;
        o.Work1 = 100;
        o.AttackOff = o.HurtOff = o.PushOff = 1;
        ApplyObjectDefaults();
        F(0).ObjectKindHandlers[kind](0, 0);
        return o;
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
