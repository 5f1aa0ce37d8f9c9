// uqa's jump-ins at a standing thessa through the engine's own round loop, from the build's generated
// data, played as a player plays them: up and forward held until she leaves the floor, a kick pressed on
// the way down. Her jump rises high and carries her far: her kicks stamp down onto the head as she comes
// down on it. From nearer than that her jump carries her over the head, which the reach table says.
#include <gtest/gtest.h>

#include "fighters/thessa/thessa.h"
#include "fighters/uqa/uqa.h"
#include "tests/e2e/jump_in_scenario.h"

namespace uqa_jumpins_test {
namespace {

using namespace round_scenario;

struct TJumpInCase {
    const char* Name;
    int32_t Distance;  // pixels between them as she jumps
    uint16_t Button;
    int32_t PressAfter;  // frames after she leaves the floor
    int32_t Action;      // what the button starts in the air
};

using UqaJumpIn = JumpInScenarioOf<kUqaId, kThessaId>;

// From 120 to 150 px, the far part of the distances a player jumps in from, her heavy kick and her light
// kick come down on thessa's head before she lands: pressed late for the heavy one, early for the light one
// that stays out all the way down.
TEST_F(UqaJumpIn, HerKicksComeDownOnAStandingHead) {
    const TJumpInCase cases[] = {
        {"heavy kick from 150 px", 150, kHK, 26, uqaAirHK},
        {"heavy kick from 140 px", 140, kHK, 26, uqaAirHK},
        {"heavy kick from 125 px", 125, kHK, 24, uqaAirHK},
        {"light kick from 150 px", 150, kLK, 14, uqaAirLK},
        {"light kick from 120 px", 120, kLK, 14, uqaAirLK},
    };
    for (const TJumpInCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const jump_in_scenario::TJumpInSeen seen = PlayJumpIn(c.Distance, c.Button, c.PressAfter);
        ASSERT_GE(seen.StruckAt, 0) << "her jump carried her over thessa";
        EXPECT_TRUE(seen.StruckInTheAir);
        EXPECT_EQ(seen.StruckBy, c.Action);
        EXPECT_TRUE(seen.LandedAt < 0 || seen.StruckAt < seen.LandedAt);
    }
}

using UqaJumpArc = JumpArcOf<kUqaId, kThessaId>;

// Nearer than that, the reach table's reason: her jump carries her feet over the head well above it, and
// they come down to its top only once she is past thessa.
TEST_F(UqaJumpArc, FromNearerHerJumpCarriesHerOverTheHead) {
    const reach::TJumpArc arc = MeasuredArc();
    for (const int32_t distance : {100, 110, 115}) {
        const reach::TArcReason why = reach::ReasonAt(arc, distance);
        EXPECT_EQ(why.Why, reach::TArcWhy::PassesOver) << distance;
        EXPECT_GE(why.Pixels, 30) << distance;
    }
    const int32_t down = reach::DownToHeadFrame(arc);
    ASSERT_GE(down, 0);
    EXPECT_GE(arc.Points[static_cast<size_t>(down)].On, 115 + arc.Half);
}

}  // namespace
}  // namespace uqa_jumpins_test
