// obel against thessa through the engine's own round loop, from the build's generated data: the power-up
// starts its lightning, whose time the gauge counts down from 280 only in frames the objects run (never
// in a stop), and a jab landing on obel in its first 120 frames meets his armour and leaves his action as
// it was, while the same jab later (after his own jab has ended the armour) puts him into a hit reaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/reactions.h"
#include "fighters/kit/helpers.h"
#include "fighters/obel/obel.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/e2e/round_scenario.h"

namespace {

using namespace round_scenario;
using ObelLightningRound = RoundScenarioOf<kObelId, kThessaId>;

struct TJab {
    int32_t At;              // the lightning's age (its Frame) when thessa starts the jab
    int32_t StartedAt = -1;  // round frame
    int32_t ActionBefore = -1;
    bool Reacted = false;  // in a hit reaction within 20 frames of the start
    int32_t LifeBefore = 0;
    int32_t LowestLife = 0;
};

TEST_F(ObelLightningRound, PowerUpLightningCountsDownAndArmoursAgainstAJab) {
    Start(30000, 33000, 32000);
    TrainingMode = 1;
    GuardDisabled = 1;
    int32_t firstSeen = -1;
    bool counted = true;  // at the end of every frame of the loop, stops included: 279 - its round frames
    int32_t stops = 0;
    int32_t endedAt = -1;
    int32_t gaugeAfterEnd = -1;
    // Between the jabs he jabs himself: the action change ends the armour the lightning left.
    constexpr int32_t kOwnJabAt = 130;
    TJab jabs[] = {{60}, {200}};
    Play(420, {}, [&](TFrameTag tag, int32_t frame) {
        const int32_t k = FindObject(obkPowerUp);
        const int32_t gauge = P1().ExtraGaugeValue;
        if (tag == TFrameTag::Round && frame == 10) kit::Go(0, oblPowerUp);
        if (k >= 0 && firstSeen < 0) firstSeen = frame;
        if (k >= 0) {
            counted = counted && gauge == 279 - (frame - firstSeen);
            stops += tag != TFrameTag::Round ? 1 : 0;
        }
        if (firstSeen >= 0 && k < 0 && endedAt < 0) {
            endedAt = frame;
            gaugeAfterEnd = gauge;
        }
        if (tag != TFrameTag::Round || k < 0) return;
        const int32_t age = P1().Objects[k].Frame;
        if (age == kOwnJabAt) kit::Go(0, oblJab);
        const int32_t life = P1().Stamina + P1().Life;
        for (TJab& j : jabs) {
            if (j.StartedAt >= 0 && frame <= j.StartedAt + 20) {
                j.LowestLife = std::min(j.LowestLife, life);
                j.Reacted = j.Reacted || (P1().Action >= 90 && P1().Action <= 450);
            }
            if (j.StartedAt >= 0 || age != j.At) continue;
            j.StartedAt = frame;
            j.ActionBefore = P1().Action;
            j.LifeBefore = j.LowestLife = life;
            kit::Go(1, thsStandLP);
        }
    });
    TrainingMode = 0;
    GuardDisabled = 0;
    ASSERT_GE(firstSeen, 0);
    EXPECT_TRUE(counted);
    EXPECT_GE(stops, 2) << "the power-up's and the jabs' stops";
    EXPECT_GE(endedAt, firstSeen + 279);
    EXPECT_EQ(gaugeAfterEnd, 0);
    EXPECT_EQ(P1().ExtraGaugeVisible, 0);
    // Within its first 120 frames the jab hurts him and leaves him standing ...
    EXPECT_LT(jabs[0].LowestLife, jabs[0].LifeBefore);
    EXPECT_EQ(jabs[0].ActionBefore, actStand);
    EXPECT_FALSE(jabs[0].Reacted);
    // ... later, the armour gone with his own jab, it knocks him into a reaction.
    EXPECT_LT(jabs[1].LowestLife, jabs[1].LifeBefore);
    EXPECT_EQ(jabs[1].ActionBefore, actStand);
    EXPECT_TRUE(jabs[1].Reacted);
}

// The line-drawn kinds made on his own floor-level anchor, from the generated data: whether their swings
// and steering carry them below the floor or not (the power-up's lightning dips some 60 px under it),
// none lands; each lives until its lifetime ends it. (The steered shot, 36, shares its picture with the
// shots that do land, and nothing makes it on the floor.)
TEST_F(ObelLightningRound, LineKindsMadeOnHisAnchorLiveTheirWholeLives) {
    const struct {
        int32_t Kind, Life;
    } cases[] = {{33, 52}, {34, 90}, {35, 90}, {obkPowerUp, obkPowerUpLife}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        Start(30000, 33000, 0);
        TrainingMode = 1;
        int32_t index = -1;
        int32_t oldest = -1;  // its Frame at the end of the last frame it lived as its own kind
        bool changed = false;
        int32_t deepest = 0;  // how far below the floor its anchor went, in pixels
        Play(c.Life + 40, {}, [&](TFrameTag tag, int32_t frame) {
            if (tag != TFrameTag::Round) return;
            if (frame == 10) index = SpawnHitObject(0, c.Kind, P1().X, P1().Y, P1().FacingRight, 0, true);
            if (index < 0) return;
            const TFighterObject& o = P1().Objects[index];
            if (o.Live == 0) return;
            if (o.Kind != c.Kind) changed = true;
            if (!changed) oldest = o.Frame;
            deepest = std::max(deepest, (o.Y - P1().Y) / 100);
        });
        TrainingMode = 0;
        ASSERT_GE(index, 0);
        EXPECT_FALSE(changed);
        EXPECT_EQ(oldest, c.Life - 1) << "below the floor by up to " << deepest << " px";
    }
}

}  // namespace
