// caldre's jump-ins at a standing thessa through the engine's own round loop, from the build's generated
// data, played as a player plays them. Up let go as she leaves the floor, she hops, and her light kick comes
// down on the head from the distances a player jumps in from. Up and forward held, up slows her fall: she
// glides over thessa from all of them and lands behind her, and her light kick meets the head only from
// farther out; the reach table names the slowed fall.
#include <gtest/gtest.h>

#include "fighters/caldre/caldre.h"
#include "fighters/thessa/thessa.h"
#include "tests/e2e/jump_in_scenario.h"

namespace caldre_jumpins_test {
namespace {

using namespace round_scenario;
using jump_in_scenario::TJumpInSeen;
using reach::TJump;

using CaldreJumpIn = JumpInScenarioOf<kCaldreId, kThessaId>;

TEST_F(CaldreJumpIn, HoldingUpCarriesHerOverTheHeadFromWhereHerHopMeetsIt) {
    const struct {
        const char* Name;
        int32_t Distance;
        TJump Jump;
        int32_t PressAfter;  // frames after she leaves the floor
        bool Struck;
    } cases[] = {
        {"hop from 120 px, pressed 11 frames up", 120, TJump::Hop, 11, true},
        {"hop from 120 px, pressed 20 frames up", 120, TJump::Hop, 20, true},
        {"held from 120 px, pressed 11 frames up", 120, TJump::Held, 11, false},
        {"held from 120 px, pressed at the top", 120, TJump::Held, 24, false},
        {"held from 120 px, pressed 40 frames up", 120, TJump::Held, 40, false},
        {"held from 150 px, pressed at the top", 150, TJump::Held, 24, false},
        {"held from 190 px, pressed at the top", 190, TJump::Held, 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TJumpInSeen seen = PlayJumpIn(c.Distance, kLK, c.PressAfter, c.Jump);
        if (!c.Struck) {
            EXPECT_LT(seen.StruckAt, 0);
            ASSERT_GE(seen.LandedAt, 0);
            EXPECT_TRUE(seen.LandedBehind);
            continue;
        }
        ASSERT_GE(seen.StruckAt, 0);
        EXPECT_TRUE(seen.StruckInTheAir);
        EXPECT_EQ(seen.StruckBy, cldAirLK);
    }
}

using CaldreJumpArc = JumpArcOf<kCaldreId, kThessaId>;

// The reach table's reason: on her held jump her fall lasts several times her rise, and from each distance
// a player jumps in from she passes over the head with her feet above it.
TEST_F(CaldreJumpArc, HerHeldJumpIsASlowedFallOverTheHead) {
    const reach::TJumpArc hop = MeasuredArc(TJump::Hop);
    const reach::TJumpArc held = MeasuredArc(TJump::Held);
    EXPECT_FALSE(reach::SlowedFall(hop));
    EXPECT_TRUE(reach::SlowedFall(held));
    EXPECT_GT(held.Count, 100);
    for (const int32_t distance : {100, 125, 150}) {
        EXPECT_NE(reach::ReasonAt(hop, distance).Why, reach::TArcWhy::PassesOver) << distance;
        const reach::TArcReason why = reach::ReasonAt(held, distance);
        EXPECT_EQ(why.Why, reach::TArcWhy::PassesOver) << distance;
        EXPECT_GE(why.Pixels, 40) << distance;
    }
    EXPECT_TRUE(reach::PassesOverTheBand(held));
}

}  // namespace
}  // namespace caldre_jumpins_test
