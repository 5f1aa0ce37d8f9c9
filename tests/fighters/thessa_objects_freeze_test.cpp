// Thessa's objects inside the engine's freezes: her sparks, spiral burst, stage blackout and move effects
// keep running through a hit-stop and take two steps in each super-freeze frame; everything else waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/freezes.h"
#include "engine/object_frame.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/record.h"
#include "tests/engine/freeze_fixture.h"

namespace {

class ThessaObjectsFreeze : public FreezeWorld {
protected:
    void SetUp() override {
        FreezeWorld::SetUp();
        const kit::FighterDef& def = ThessaDef();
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
