// wesla's jump-ins at a standing thessa through the engine's own round loop, from the build's generated
// data, played as a player plays them: up and forward held until she leaves the floor, a button pressed on
// the way down. Her jump rises high and comes down steeply; from 103 px on she comes down in front of
// thessa and her air buttons meet the head. From nearer her feet come down onto thessa's body at or past
// thessa's anchor, and the push between the bodies carries her over to the far side: nothing meets, and
// the reach table says why.
#include <gtest/gtest.h>

#include "fighters/thessa/thessa.h"
#include "fighters/wesla/wesla.h"
#include "tests/e2e/jump_in_scenario.h"

namespace wesla_jumpins_test {
namespace {

using namespace round_scenario;
using jump_in_scenario::TJumpInSeen;
// Frames after leaving the floor at which each air button, pressed, meets the head from 103 px.
constexpr int32_t kLatePress = 37;

using WeslaJumpIn = JumpInScenarioOf<kWeslaId, kThessaId>;

// A plain jump: from 100-102 px she lands on thessa's far side, from 103 px on in front of her.
TEST_F(WeslaJumpIn, FromNearerThan103PxSheIsCarriedOverToTheFarSide) {
    const struct {
        int32_t Distance;
        bool Behind;
    } cases[] = {{100, true}, {101, true}, {102, true}, {103, false}, {104, false}, {110, false}};
    for (const auto& c : cases) {
        const TJumpInSeen seen = PlayJumpIn(c.Distance, 0, 0);
        ASSERT_GE(seen.LandedAt, 0) << c.Distance;
        EXPECT_EQ(seen.LandedBehind, c.Behind) << c.Distance << " px";
    }
}

// Each air button pressed late in the fall meets the head from 103 px before she lands; the same press
// from 101 or 102 px meets nothing, and she lands behind thessa.
TEST_F(WeslaJumpIn, HerAirButtonsMeetFrom103PxButNotFromNearer) {
    const struct {
        const char* Name;
        uint16_t Button;
        int32_t Action;
    } buttons[] = {{"LP", kLP, wsAirLP}, {"HP", kHP, wsAirHP}, {"LK", kLK, wsAirLK}, {"HK", kHK, wsAirHK}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.Name);
        const TJumpInSeen met = PlayJumpIn(103, b.Button, kLatePress);
        ASSERT_GE(met.StruckAt, 0);
        EXPECT_TRUE(met.StruckInTheAir);
        EXPECT_EQ(met.StruckBy, b.Action);
        EXPECT_FALSE(met.LandedBehind);
        for (const int32_t distance : {101, 102}) {
            const TJumpInSeen over = PlayJumpIn(distance, b.Button, kLatePress);
            EXPECT_LT(over.StruckAt, 0) << distance << " px";
            EXPECT_TRUE(over.LandedBehind) << distance << " px";
        }
    }
}

using WeslaJumpArc = JumpArcOf<kWeslaId, kThessaId>;

// The reach table's reasons, from her jump's arc: from 100 px she is over thessa's anchor with her feet
// above the head; from 101 and 102 px her feet come down onto thessa's body 1.62 and 0.62 px past the
// anchor, where the push carries her over; from 103 px she comes down in front.
TEST_F(WeslaJumpArc, TheArcSaysWhichDistancesThePushCarriesHerOverFrom) {
    const reach::TJumpArc arc = MeasuredArc();
    const struct {
        int32_t Distance;
        reach::TArcWhy Why;
        int32_t Pixels;
    } cases[] = {{100, reach::TArcWhy::PassesOver, 4},
                 {101, reach::TArcWhy::PushedOver, 162},
                 {102, reach::TArcWhy::PushedOver, 62},
                 {103, reach::TArcWhy::Allows, 0}};
    for (const auto& c : cases) {
        const reach::TArcReason why = reach::ReasonAt(arc, c.Distance);
        EXPECT_EQ(why.Why, c.Why) << c.Distance;
        EXPECT_EQ(why.Pixels, c.Pixels) << c.Distance;
    }
    // The bodies meet on the frame her feet come down to the head's top.
    EXPECT_EQ(reach::BodiesMeetFrame(arc, 102), reach::DownToHeadFrame(arc));
}

}  // namespace
}  // namespace wesla_jumpins_test
