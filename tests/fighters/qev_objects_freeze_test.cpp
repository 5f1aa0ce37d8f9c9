// Qev's objects inside the engine's freezes: only the flash at his side (kind 14) keeps running through a
// hit-stop and takes two steps in each super-freeze frame, so it ends inside the freeze; every other kind
// waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/freezes.h"
#include "engine/object_frame.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "framework/record.h"
#include "tests/engine/freeze_fixture.h"

namespace {

class QevObjectsFreeze : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        const kit::FighterDef& def = QevDef();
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
        o.AttackOff = o.HurtOff = o.PushOff = 1;
        ApplyObjectDefaults();
        F(0).ObjectKindHandlers[kind](0, 0);
        return o;
    }
};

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
