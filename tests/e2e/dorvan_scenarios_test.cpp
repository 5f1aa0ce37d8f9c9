// Dorvan against thessa through the engine's own round loop, from the build's generated data: a strong
// shot guarded and one running out (different bursts), the air super's drop landing into six eruptions
// against a crouching opponent, and the top super from the landing grab to the slam with the stage hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "fighters/dorvan/dorvan.h"
#include "fighters/kit/helpers.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/e2e/round_scenario.h"
#include "tests/support/battle_fixture.h"

namespace {

using namespace round_scenario;

using DorvanRound = RoundScenarioOf<kDorvanId, kThessaId>;

// The strong shot (kind 5) guarded by thessa turns into its own burst (6); fired away from her, it runs
// its 40 frames and turns into burst 4.
TEST_F(DorvanRound, StrongShotGuardedAndRunningOutEndInDifferentBursts) {
    const struct {
        bool away;
        int32_t burst;
    } cases[] = {{false, 6}, {true, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.away ? "away" : "at her");
        Start(20000, 34000, 0);
        int32_t slot = -1;
        std::vector<int32_t> kinds;
        bool guarded = false;
        int32_t shotFrames = 0;
        SetPad(1, padRight);  // she faces left: back, guarding
        Play(140, {}, [&](TFrameTag tag, int32_t frame) {
            if (tag != TFrameTag::Round) return;
            if (frame == 30) {
                P1().FacingRight = c.away ? 0 : 1;
                kit::Go(0, dvnForwardShotEx);
            }
            // Her guard gauge stands empty in this match, so the guarded shot breaks her guard.
            guarded = guarded || (P2().Action >= actGuardStandLight && P2().Action <= actGuardAirHeavy) ||
                      P2().Action == actGuardCrushStand;
            if (slot < 0) slot = FindObject(5);
            if (slot < 0) return;
            const TFighterObject& o = P1().Objects[slot];
            if (o.Live == 0) return;
            if (kinds.empty() || kinds.back() != o.Kind) kinds.push_back(o.Kind);
            shotFrames += o.Kind == 5;
        });
        ASSERT_GE(slot, 0);
        EXPECT_EQ(kinds, (std::vector<int32_t>{5, c.burst}));
        // Seen as a shot after each of its first 39 runs when it runs out: the 40th turns it.
        if (c.away) {
            EXPECT_EQ(shotFrames, 39);
        } else {
            EXPECT_TRUE(guarded);
            EXPECT_LT(shotFrames, 39);
        }
    }
}

// Jumping, the air super throws the drop (kind 16) down and forward; it lands into the row (18), whose six
// eruptions (17) rise 0 to 125 px ahead of the landing point and strike thessa, crouching, at the harder
// strength.
TEST_F(DorvanRound, AirSuperDropLandsIntoSixEruptionsAgainstACrouchingOpponent) {
    Start(20000, 34000, 32000);
    SetPad(1, padDown);
    const int32_t life = P2().Life;
    int32_t drop = -1;
    bool landed = false;
    int32_t landedX = 0;
    std::vector<int32_t> ahead;
    std::vector<int32_t> damages;
    bool entered = false;
    Play(200, {{30, padUp}, {32, 0}}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 40) kit::Go(0, dvnAirSuper);
        entered = entered || P1().Action == dvnAirSuper;
        if (drop < 0) drop = FindObject(16);
        if (drop >= 0 && !landed && P1().Objects[drop].Kind == 18) {
            landed = true;
            landedX = P1().Objects[drop].X;
        }
        for (const TFighterObject& o : P1().Objects) {
            if (o.Live == 0 || o.Kind != 17 || o.Frame != 1) continue;
            ahead.push_back(o.X - landedX);
            damages.push_back(o.Damage);
        }
    });
    ASSERT_TRUE(entered);
    ASSERT_GE(drop, 0);
    ASSERT_TRUE(landed);
    EXPECT_EQ(ahead, (std::vector<int32_t>{0, 2500, 5000, 7500, 10000, 12500}));
    ASSERT_FALSE(damages.empty());
    EXPECT_EQ(damages.front(), 5000);
    EXPECT_LT(P2().Life, life);
}

// The top super leaps, lands on thessa and holds her with the grab effects (23, 24) behind and in front;
// the slam's hits put out the slam effects (21, 22), which run through the slam's hit-stops, draw dorvan
// in their own pictures and keep the stage hidden.
TEST_F(DorvanRound, TopSuperFromLandingGrabToSlamWithTheStageHidden) {
    Start(20000, 32000, 32000);
    std::vector<int32_t> order;  // kinds 21-24 in the order they first appear
    int32_t hitStopWithSlam = 0;
    bool hiddenThroughSlam = true;
    std::set<int32_t> slamCells;
    Play(260, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag == TFrameTag::Round && frame == 30) kit::Go(0, dvnTopSuperLP);
        for (int32_t kind : {21, 22, 23, 24}) {
            if (CountLive(kind) > 0 && std::find(order.begin(), order.end(), kind) == order.end()) {
                order.push_back(kind);
            }
        }
        if (CountLive(21) + CountLive(22) == 0) return;
        hiddenThroughSlam = hiddenThroughSlam && P1().HideStage == 1;
        slamCells.insert(P1().Cell);
        hitStopWithSlam += tag == TFrameTag::HitStop;
    });
    EXPECT_EQ(order, (std::vector<int32_t>{23, 24, 21, 22}));
    EXPECT_TRUE(hiddenThroughSlam);
    EXPECT_GT(hitStopWithSlam, 20);
    for (int32_t cell : slamCells) {
        EXPECT_TRUE(cell == 182 || cell == 183 || cell == 185 || cell == 186) << cell;
    }
    EXPECT_TRUE(slamCells.count(182) + slamCells.count(185) > 0);
}

}  // namespace
