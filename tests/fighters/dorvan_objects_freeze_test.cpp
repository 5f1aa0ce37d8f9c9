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
#include "tests/engine/freeze_fixture.h"

namespace {

class DorvanObjectsFreeze : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        const kit::FighterDef& def = DorvanDef();
        for (TObjectHandler& h : F(0).ObjectKindHandlers) h = def.DefaultKind.Run;
        for (const kit::KindEntry& e : def.Kinds) F(0).ObjectKindHandlers[e.Kind] = e.Handler.Run;
    }
    // One object of the kind in the air, the only live one.
    static TFighterObject& Fresh(int32_t kind) {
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
        return o;
    }
    // The same after its first frame in the round loop.
    static TFighterObject& FirstFrameOf(int32_t kind) {
        TFighterObject& o = Fresh(kind);
        ApplyObjectDefaults();
        F(0).ObjectKindHandlers[kind](0, 0);
        return o;
    }
};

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
