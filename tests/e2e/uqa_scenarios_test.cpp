// uqa against thessa through the engine's own round loop, from the build's generated data: a ring shot
// planting markers on thessa and the marker super cashing them in into homing shots; the rain striking
// both fighters, the drops that fall on her only where one is drawn on her; the bombs of her light-punch
// super landing, smouldering and exploding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "fighters/kit/helpers.h"
#include "fighters/thessa/thessa.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/picture_meeting.h"
#include "tests/e2e/round_scenario.h"

namespace {

using namespace round_scenario;
using UqaRound = RoundScenarioOf<kUqaId, kThessaId>;

// Her light ring shot touches thessa and locks on, planting markers that ride her; on frame 2 of the
// marker super every live marker turns into a scatter object in the same frame, and 24 frames later
// the scatter objects chase thessa as homing shots.
TEST_F(UqaRound, RingShotPlantsMarkersThatTheMarkerSuperCashesIn) {
    Start(26000, 34000, 32000);
    std::set<int32_t> kinds;
    int32_t markersBefore = 0;
    int32_t cashFrame = -1;
    int32_t scatterAtCash = 0;
    int32_t markersAtCash = -1;
    bool markersOnThessa = true;
    Play(200, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        for (const TFighterObject& o : P1().Objects) {
            if (o.Live == 0) continue;
            kinds.insert(o.Kind);
            if (o.Kind == uqkMarker && o.Frame > 0) {
                markersOnThessa = markersOnThessa && o.X == P2().X && o.Y == P2().Y - 1200;
            }
        }
        if (frame == 10) kit::Go(0, uqaMarkLP);
        if (frame == 80) {
            markersBefore = CountLive(uqkMarker);
            kit::Go(0, uqaAirTopSuper);
        }
        if (cashFrame < 0 && P1().Action == uqaAirTopSuper && P1().ActionFrame == 2) {
            cashFrame = frame;
            markersAtCash = CountLive(uqkMarker);
            scatterAtCash = CountLive(uqkScatter);
        }
    });
    EXPECT_TRUE(kinds.count(70));
    EXPECT_TRUE(kinds.count(71));
    EXPECT_GE(markersBefore, 1);
    EXPECT_TRUE(markersOnThessa);
    ASSERT_GE(cashFrame, 0);
    EXPECT_EQ(markersAtCash, 0);
    EXPECT_GE(scatterAtCash, markersBefore);
    EXPECT_TRUE(kinds.count(uqkScatter));
    EXPECT_TRUE(kinds.count(uqkHomingShot));
}

// The rain drops on both of them: the drops that strike her hurt her, the others hurt thessa.
TEST_F(UqaRound, RainStrikesBothFighters) {
    Start(30000, 33000, 32000);
    SwitchGuardOff();
    const int32_t own = P1().Stamina + P1().Life;
    const int32_t opp = P2().Stamina + P2().Life;
    // Training refills both after each combo: the lowest each fell to tells the hits.
    int32_t ownLowest = own;
    int32_t oppLowest = opp;
    bool rained = false;
    Play(200, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, uqaRunFollowUp);
        rained = rained || CountLive(55) > 0;
        ownLowest = std::min(ownLowest, P1().Stamina + P1().Life);
        oppLowest = std::min(oppLowest, P2().Stamina + P2().Life);
    });
    EXPECT_TRUE(rained);
    EXPECT_LT(ownLowest, own);
    EXPECT_LT(oppLowest, opp);
}

// Her run, struck home with heavy punch and heavy kick held, flies her back under her rain; she lets go as
// it strikes, and the drops meant for her fall round her. Each drop that strikes her is drawn on her as
// the hit is tested: the drop's picture reaches her hurt boxes (measured on her own picture), or comes
// within the clear pixel round it, never the empty corners of a square round the drop.
TEST_F(UqaRound, RainStrikesHerOnlyWhereADropIsDrawnOnHer) {
    using namespace picture_meeting;
    Start(20000, 40000, 32000);
    const std::vector<TPadStep> run = {{4, padRight}, {6, 0}, {8, padRight | kHK | kHP}};
    bool followedUp = false;
    TMask hurt;
    TPicture drops[kObjectSlots];
    int32_t strikes = 0;
    PlaySteps(240, run, [&](int32_t step, int32_t frame) {
        if (step == kStepObjectClashes) {
            hurt = HurtMask(0, TPoint{P1().X / 100, P1().Y / 100});
            for (int32_t i = 0; i < kObjectSlots; ++i) {
                const TFighterObject& o = P1().Objects[i];
                drops[i] = o.Live != 0 && o.Kind == uqkRainOnHer ? ObjectPicture(0, i) : TPicture{};
            }
        }
        if (step == kStepObjectHits) {
            for (int32_t i = 0; i < kObjectSlots; ++i) {
                if (drops[i].empty() || P1().Objects[i].HitResult == 0) continue;
                ++strikes;
                EXPECT_LE(Meet(PictureMask(drops[i], hurt.Centre), hurt).Gap, 1.0)
                    << "round frame " << frame << ", drop " << i;
            }
        }
        if (step == kRoundStepCount && !followedUp && P1().Action == uqaRunFollowUp) {
            followedUp = true;
            SetPad(0, 0);
        }
    });
    EXPECT_TRUE(followedUp);
    EXPECT_GT(strikes, 0);
}

// The bombs of her light-punch super fly clear of thessa, land, smoulder 48 frames and explode.
TEST_F(UqaRound, BombsLandSmoulderAndExplode) {
    Start(8000, 60000, 32000);
    std::set<int32_t> kinds;
    int32_t firstSmoulder = -1;
    int32_t firstExplosion = -1;
    Play(260, {}, [&](TFrameTag tag, int32_t frame) {
        if (tag != TFrameTag::Round) return;
        if (frame == 10) kit::Go(0, uqaSuperLP);
        for (const TFighterObject& o : P1().Objects) {
            if (o.Live != 0) kinds.insert(o.Kind);
        }
        if (firstSmoulder < 0 && CountLive(49) > 0) firstSmoulder = frame;
        if (firstExplosion < 0 && CountLive(67) > 0) firstExplosion = frame;
    });
    EXPECT_TRUE(kinds.count(43) || kinds.count(44) || kinds.count(45));
    ASSERT_GE(firstSmoulder, 0);
    ASSERT_GE(firstExplosion, 0);
    EXPECT_EQ(firstExplosion - firstSmoulder, 48);
}

}  // namespace
