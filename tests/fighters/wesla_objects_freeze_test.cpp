// Wesla's objects inside the engine's freezes: the blackout of her grab super keeps running through a
// hit-stop and takes two steps in each super-freeze frame, so its 13 frames end inside either; every other
// kind of hers and the default wait. Through a stop it keeps both fighters dark and her stage hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/freezes.h"
#include "fighters/wesla/wesla.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace wesla_objects_freeze_test {

namespace {

using WeslaObjectsFreeze = KindsFreezeWorldOf<WeslaDef>;

TEST_F(WeslaObjectsFreeze, OnlyTheBlackoutRunsInHitStopAndTwiceInTheSuperFreeze) {
    for (int32_t kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 127}) {
        SCOPED_TRACE(kind);
        const bool runs = kind == 10;
        TFighterObject& o = FirstFrameOf(kind);
        ASSERT_EQ(o.Frame, 1);
        ASSERT_EQ(o.Live, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, runs ? 6 : 1);
        EXPECT_EQ(o.Kind, kind);

        FirstFrameOf(kind);
        SuperFreeze(160, 120);
        EXPECT_EQ(o.Frame, runs ? 13 : 1);
        EXPECT_EQ(o.Live, runs ? 0 : 1);
    }
}

// Made on the grab's contact, the blackout's 13 frames (its first outside, 12 more) run inside a 20-frame
// stop: both fighters are drawn dark and the stage hidden on each of them.
TEST_F(WeslaObjectsFreeze, TheBlackoutKeepsBothFightersDarkThroughTheStop) {
    static std::vector<int32_t> dark;
    dark.clear();
    freeze::AfterFrame = [](int32_t) {
        const TFighterRecord& a = FighterRecords[0];
        const TFighterRecord& b = FighterRecords[1];
        dark.push_back(a.HideStage == 1 && a.CellSheet == 1 && a.NoShadow == 1 && b.CellSheet == 1 &&
                       b.NoShadow == 1 && b.Cell == 0);
    };
    TFighterObject& blackout = FirstFrameOf(10);
    EXPECT_EQ(F(1).CellSheet, 1);
    HitStop(20);
    EXPECT_EQ(blackout.Live, 0);
    ASSERT_EQ(dark.size(), 20u);
    EXPECT_EQ(std::count(dark.begin(), dark.begin() + 12, 1), 12);
}

}  // namespace

}  // namespace wesla_objects_freeze_test
