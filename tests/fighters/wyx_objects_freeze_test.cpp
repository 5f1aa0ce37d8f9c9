// Wyx's objects inside the engine's freezes: the decoration and her two hit flashes (kinds 1, 8, 9 and
// every kind that runs the decoration's table) keep running through a hit-stop and take two steps in each
// super-freeze frame, so they end inside the freeze; her shots, blasts and the riding effect wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "engine/freezes.h"
#include "fighters/wyx/wyx.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace wyx_objects_freeze_test {

namespace {

using WyxObjectsFreeze = KindsFreezeWorldOf<WyxDef>;

// Every other slot is taken by a waiting standing blast, so the decoration's children find no slot and
// the object under test keeps its own.
void FillOtherSlots() {
    for (int32_t i = 1; i < kObjectSlots; ++i) {
        TFighterObject& o = FighterRecords[0].Objects[i];
        o.Live = 1;
        o.Kind = 4;
        o.Frame = 1;
        o.AttackOff = o.HurtOff = o.PushOff = 1;
    }
}

TEST_F(WyxObjectsFreeze, DecorationAndHitFlashesRunInHitStopAndTwiceInTheSuperFreeze) {
    const struct {
        int32_t kind;
        bool runs;
        int32_t life;
    } cases[] = {{1, true, 24},  {2, false, 0},  {3, false, 0},  {4, false, 0},  {5, false, 0},
                 {6, false, 0},  {7, false, 0},  {8, true, 16},  {9, true, 8},   {10, false, 0},
                 {11, false, 0}, {20, true, 24}, {22, true, 24}, {127, true, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = FirstFrameOf(c.kind);
        FillOtherSlots();
        ASSERT_EQ(o.Frame, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, c.runs ? std::min(6, c.life) : 1);
        EXPECT_EQ(o.Live, c.runs && c.life <= 6 ? 0 : 1);

        FirstFrameOf(c.kind);
        FillOtherSlots();
        SuperFreeze(160, 120);
        // Two handler steps in each freeze frame until its life ends it; the others wait.
        EXPECT_EQ(o.Frame, c.runs ? c.life : 1);
        EXPECT_EQ(o.Live, c.runs ? 0 : 1);
        EXPECT_EQ(o.Kind, c.kind);
        for (int32_t i = 1; i < kObjectSlots; ++i) EXPECT_EQ(F(0).Objects[i].Frame, 1) << i;
    }
}

}  // namespace

}  // namespace wyx_objects_freeze_test
