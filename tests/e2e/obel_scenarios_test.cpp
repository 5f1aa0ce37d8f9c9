// Obel against thessa through the engine's own round loop, from the build's generated data: the top
// super's hit hiding the stage through the whole of its long stop, and the light air super's chain
// bouncing off the floor line.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/kit/helpers.h"
#include "fighters/obel/obel.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/e2e/round_scenario.h"
#include "tests/support/battle_fixture.h"

namespace {

using namespace round_scenario;

using ObelRound = RoundScenarioOf<kObelId, kThessaId>;

// The top super's blow raises the stage blank (kind 39): from the frame it appears the stage is hidden
// through every frame of the blow's hit-stop, though the blank's own 20 frames end inside it; the next
// round frame shows the stage again.
TEST_F(ObelRound, TopSupersHitHidesTheStageToTheEndOfItsStop) {
    Start(27000, 30000, 32000);
    const int32_t life = P2().Life;
    int32_t stopRound = -1;   // the round frame whose hit opened the stop
    bool blankEnded = false;  // seen live, then gone, while the stop went on
    int32_t hiddenStopFrames = 0;
    int32_t shownStopFrames = 0;
    int32_t shownAfter = -1;  // HideStage at the end of the next round frame
    Play(160, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag == TFrameTag::Round && frame == 30) kit::Go(0, oblTopSuper);
        const bool live = CountLive(39) > 0;
        if (tag == TFrameTag::HitStop && (stopRound < 0 ? live : frame == stopRound)) {
            stopRound = frame;
            (P1().HideStage == 1 ? hiddenStopFrames : shownStopFrames) += 1;
            blankEnded = blankEnded || !live;
        }
        if (tag == TFrameTag::Round && stopRound >= 0 && frame == stopRound + 1) shownAfter = P1().HideStage;
    });
    ASSERT_GE(stopRound, 0) << "the blow raised no stage blank";
    EXPECT_LT(P2().Life, life);
    EXPECT_GE(hiddenStopFrames, 60);
    EXPECT_EQ(shownStopFrames, 0);
    EXPECT_TRUE(blankEnded);
    EXPECT_EQ(shownAfter, 0);
}

// In a jump the light air super throws its chain (kind 17) down and forward; link after link it falls a
// step a frame until one lies below the floor line: that link turns into the rising chain (18) and leaves
// an impact (19) where it turned, and the rising links climb on from there.
TEST_F(ObelRound, LightAirSupersChainBouncesOffTheFloor) {
    Start(20000, 52000, 32000);
    std::vector<TFighterObject> downs;  // each falling link on its first frame seen
    std::vector<TFighterObject> ups;
    std::vector<TFighterObject> impacts;
    bool entered = false;
    Play(120, {{30, padUp}, {32, 0}}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 40) kit::Go(0, oblAirSuperLP);
        entered = entered || P1().Action == oblAirSuperLP;
        for (const TFighterObject& o : P1().Objects) {
            if (o.Live == 0 || o.Frame != 1) continue;
            if (o.Kind == 17) downs.push_back(o);
            if (o.Kind == 18) ups.push_back(o);
            if (o.Kind == 19) impacts.push_back(o);
        }
    });
    ASSERT_TRUE(entered);
    ASSERT_GE(downs.size(), 2u);
    ASSERT_FALSE(ups.empty());
    ASSERT_FALSE(impacts.empty());
    // The falling links step 1200 on and 1200 down; the last of them lies below the floor line.
    for (size_t i = 1; i < downs.size(); ++i) {
        EXPECT_EQ(downs[i].X - downs[i - 1].X, 1200) << i;
        EXPECT_EQ(downs[i].Y - downs[i - 1].Y, 1200) << i;
    }
    EXPECT_GT(downs.back().Y, kFloorY);
    EXPECT_LE(downs[downs.size() - 2].Y, kFloorY);
    // It turned where the impact stands; the rising links climb a step on and up from there.
    EXPECT_EQ(impacts.front().X, downs.back().X);
    EXPECT_EQ(impacts.front().Y, downs.back().Y);
    EXPECT_EQ(ups.front().X, downs.back().X);
    EXPECT_EQ(ups.front().Y, downs.back().Y);
    ASSERT_GE(ups.size(), 3u);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(ups[i].X - ups[i - 1].X, 1200) << i;
        EXPECT_EQ(ups[i].Y - ups[i - 1].Y, -1200) << i;
    }
}

}  // namespace
