// Qev against thessa through the engine's own round loop, from the build's generated data: his shot
// flying off the stage and back, the maximum super's flash running inside the super freeze with the
// spiral emitter after it, and the sweep coming in from behind the view, turning and spending itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "fighters/kit/helpers.h"
#include "fighters/qev/qev.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/round_scenario.h"

namespace {

using namespace round_scenario;
using QevRound = RoundScenarioOf<kQevId, kThessaId>;

// Thrown right from the right edge, with the opponent behind him, the light shot leaves the stage:
// the call that finds it beyond X 64000 turns it into its rebound (kind 15) in the same slot, turned round,
// which flies back into the stage.
TEST_F(QevRound, ShotLeavingTheStageComesBackAsItsRebound) {
    // He walks right towards the stage edge first, the view following him.
    Start(46000, 40000, 0);
    int32_t slot = -1;
    std::vector<int32_t> kinds;
    int32_t lastShotX = 0;
    int32_t reboundFacing = -1;
    std::vector<int32_t> reboundXs;
    int32_t thrownFrom = 0;
    Play(150, {{0, padRight}, {30, 0}}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 39) {
            thrownFrom = P1().X;
            // Facing right (away from the opponent), straight into the throw.
            P1().FacingRight = 1;
            kit::Go(0, qevShotLP);
        }
        if (slot < 0) slot = FindObject(qvkShotLight);
        if (slot < 0) return;
        const TFighterObject& o = P1().Objects[slot];
        if (o.Live == 0) return;
        if (kinds.empty() || kinds.back() != o.Kind) kinds.push_back(o.Kind);
        if (o.Kind == qvkShotLight) lastShotX = o.X;
        // Its first call comes on the frame after the change of kind.
        if (o.Kind == 15 && o.Frame >= 1) {
            if (reboundFacing < 0) reboundFacing = o.Facing;
            reboundXs.push_back(o.X);
        }
    });
    ASSERT_GE(slot, 0);
    EXPECT_GT(thrownFrom, 50000);
    ASSERT_GE(kinds.size(), 2u);
    EXPECT_EQ(kinds[0], qvkShotLight);
    EXPECT_EQ(kinds[1], 15);
    EXPECT_GT(lastShotX, 64000);
    EXPECT_EQ(reboundFacing, 0);
    ASSERT_GE(reboundXs.size(), 3u);
    EXPECT_LT(reboundXs.back(), reboundXs.front());
}

// The light maximum super: its flash (kind 14) is put out on the frame that opens the super freeze, runs
// two steps in each freeze frame and is gone before the freeze ends; the spiral emitter (kind 9) comes on
// the round frame after, and its shots (kind 10) fly.
TEST_F(QevRound, MaxSuperFlashRunsInTheFreezeThenTheEmitterSprays) {
    Start(20000, 40000, 32000);
    const std::vector<TPadStep> pad = {
        {30, padDown}, {32, 0}, {34, static_cast<uint16_t>(padDown | kLP | kLK)}, {36, 0}};
    int32_t freezeFrames = 0;
    std::vector<bool> flashInFreeze;
    int32_t freezeRound = -1;  // the round frame the freeze opened in
    bool flashAtFreezeEnd = true;
    int32_t emitterFrom = -1;
    int32_t shotsSeen = 0;
    int32_t shotSlot = -1;
    std::vector<int32_t> shotXs;
    bool entered = false;
    Play(160, pad, [&](TFrameTag tag, int32_t frame) {
        entered = entered || P1().Action == qevMaxSuperLight;
        if (tag == TFrameTag::SuperFreeze) {
            ++freezeFrames;
            freezeRound = frame;
            flashInFreeze.push_back(CountLive(14) > 0);
            return;
        }
        if (tag != TFrameTag::Round) return;
        if (frame == freezeRound) flashAtFreezeEnd = CountLive(14) > 0;
        if (emitterFrom < 0 && CountLive(9) > 0) emitterFrom = frame;
        shotsSeen = std::max(shotsSeen, CountLive(10));
        if (shotSlot < 0) shotSlot = FindObject(10);
        if (shotSlot >= 0 && P1().Objects[shotSlot].Live != 0 && P1().Objects[shotSlot].Kind == 10) {
            shotXs.push_back(P1().Objects[shotSlot].X);
        }
    });
    ASSERT_TRUE(entered);
    EXPECT_EQ(freezeFrames, 21);
    // 36 frames at two a freeze frame, one taken on the opening frame: 18 freeze frames with the flash.
    ASSERT_EQ(flashInFreeze.size(), 21u);
    EXPECT_EQ(std::count(flashInFreeze.begin(), flashInFreeze.end(), true), 18);
    EXPECT_TRUE(flashInFreeze.front());
    EXPECT_FALSE(flashInFreeze.back());
    EXPECT_FALSE(flashAtFreezeEnd);
    EXPECT_EQ(emitterFrom, freezeRound + 1);
    EXPECT_GE(shotsSeen, 2);
    ASSERT_GE(shotXs.size(), 3u);
    EXPECT_GT(shotXs.back(), shotXs.front());
}

// The ground super on LK: the sweep (kind 24) appears 96 px left of the view, runs in, turns into the
// return sweep (26), and after its contact with the unguarded opponent is spent (27).
TEST_F(QevRound, SweepEntersFromBehindTheViewTurnsAndIsSpentOnContact) {
    Start(20000, 36000, 32000);
    TrainingMode = 1;
    GuardDisabled = 1;
    const int32_t stamina = P2().Stamina;
    // Down, back, down, back with LK (he faces right: back is left).
    const std::vector<TPadStep> pad = {{30, padDown},
                                       {32, padLeft},
                                       {34, padDown},
                                       {36, padLeft},
                                       {38, static_cast<uint16_t>(padLeft | kLK)},
                                       {40, 0}};
    int32_t slot = -1;
    std::vector<int32_t> kinds;
    int32_t firstX = 0;
    int32_t cameraAtStart = 0;
    bool ended = false;
    bool entered = false;
    Play(200, pad, [&](TFrameTag tag, int32_t) {
        if (tag != TFrameTag::Round) return;
        entered = entered || P1().Action == qevSuperLK;
        if (slot < 0) {
            slot = FindObject(24);
            if (slot < 0) return;
            firstX = P1().Objects[slot].X;
            cameraAtStart = CameraX;
        }
        if (ended) return;
        const TFighterObject& o = P1().Objects[slot];
        ended = o.Live == 0;
        if (!ended && (kinds.empty() || kinds.back() != o.Kind)) kinds.push_back(o.Kind);
    });
    TrainingMode = 0;
    GuardDisabled = 0;
    ASSERT_TRUE(entered);
    ASSERT_GE(slot, 0);
    // Placed at the view's left edge less 96 px, then one frame of its run.
    EXPECT_LT(firstX, cameraAtStart);
    EXPECT_GE(firstX, cameraAtStart - 9600);
    EXPECT_EQ(kinds, (std::vector<int32_t>{24, 26, 27}));
    EXPECT_LT(P2().Stamina, stamina);
}

}  // namespace
