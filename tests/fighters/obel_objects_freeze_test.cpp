// Obel's objects inside the engine's freezes: the hit spark and the stage blank of his top super keep
// running through a hit-stop and take two steps in each super-freeze frame, so they end inside it; his
// blasts, shots, chains, flashes and the default kind wait. The spark's particles appear in the stop and
// stand still; the blank keeps the stage hidden to the end of a stop three times its life.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/freezes.h"
#include "fighters/obel/obel.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/kinds_freeze_world.h"

namespace obel_objects_freeze_test {

namespace {

using ObelObjectsFreeze = KindsFreezeWorldOf<ObelDef>;

TEST_F(ObelObjectsFreeze, OnlyTheSparkAndTheStageBlankRunInHitStopAndTwiceInTheSuperFreeze) {
    std::vector<int32_t> kinds;
    for (int32_t k = 1; k <= 32; ++k) kinds.push_back(k);
    for (int32_t k : {37, 39, 40, 127}) kinds.push_back(k);
    for (int32_t kind : kinds) {
        SCOPED_TRACE(kind);
        const int32_t life = kind == 9 ? 16 : kind == 39 ? 20 : 0;
        const bool runs = life > 0;
        TFighterObject& o = FirstFrameOf(kind);
        ASSERT_EQ(o.Frame, 1);
        ASSERT_EQ(o.Live, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, runs ? 6 : 1);
        EXPECT_EQ(o.Kind, kind);

        FirstFrameOf(kind);
        SuperFreeze(160, 120);
        // Two handler steps in each of the 20 frames: both lives end inside the freeze.
        EXPECT_EQ(o.Frame, runs ? std::min(41, life) : 1);
        EXPECT_EQ(o.Live, runs ? 0 : 1);
    }
}

// The spark throws its particles on its even frames in the stop; made in a freeze, they wait in place.
TEST_F(ObelObjectsFreeze, TheSparksParticlesAppearInTheStopAndStandStill) {
    InitMathTables();
    TFighterObject& spark = FirstFrameOf(9);
    // Its first frame's request stands into the stop (nothing clears it there), then f2 and f4 ask again.
    HitStop(5);
    std::vector<int32_t> frames;
    for (const TFighterObject& p : F(0).Objects) {
        if (p.Live == 0 || p.Kind != 16) continue;
        frames.push_back(p.Frame);
        EXPECT_EQ(p.RunsInFreeze, 0);
        EXPECT_EQ(p.Y - spark.Y, 2 * 1024);  // slot 0: straight down the circle's cosine axis
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 0}));
}

// The blank's 20 frames run inside a 60-frame stop; the stage stays hidden through every frame of it.
TEST_F(ObelObjectsFreeze, TheStageBlankHidesTheStageToTheEndOfALongerStop) {
    static std::vector<uint8_t> hidden;
    hidden.clear();
    freeze::AfterFrame = [](int32_t) { hidden.push_back(FighterRecords[0].HideStage); };
    F(0).HideStage = 0;
    TFighterObject& blank = FirstFrameOf(39);
    EXPECT_EQ(F(0).HideStage, 1);
    HitStop(60);
    EXPECT_EQ(blank.Live, 0);
    ASSERT_EQ(hidden.size(), 60u);
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), 1), 60);
}

}  // namespace

}  // namespace obel_objects_freeze_test
