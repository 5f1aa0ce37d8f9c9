// uqa's jump-ins at a standing thessa through the engine's own round loop, from the build's generated
// data, played as a player plays them: up and forward held until she leaves the floor, a kick pressed on
// the way down. Her jump rises high and carries her far: her kicks stamp down onto the head as she comes
// down on it. From nearer than that her jump carries her over the head, which the reach table says.
#include <gtest/gtest.h>

#include <string>

#include "fighters/thessa/thessa.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/e2e/round_scenario.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_jumparc.h"

namespace uqa_jumpins_test {
namespace {

using namespace round_scenario;
constexpr int32_t kJumpFrame = 10;  // round frame she presses up and forward
constexpr int32_t kLeft = 20000;    // her place, 1/100 px

struct TJumpInCase {
    const char* Name;
    int32_t Distance;  // pixels between them as she jumps
    uint16_t Button;
    int32_t PressAfter;  // frames after she leaves the floor
    int32_t Action;      // what the button starts in the air
};

// What a jump-in came to: the round frame thessa was struck and what uqa was doing then, and the frame
// uqa landed again.
struct TJumpInSeen {
    int32_t StruckAt = -1;
    int32_t StruckBy = 0;
    bool StruckInTheAir = false;
    int32_t LandedAt = -1;
};

class UqaJumpIn : public RoundScenarioOf<kUqaId, kThessaId> {
protected:
    static TJumpInSeen PlayJumpIn(const TJumpInCase& c) {
        Start(kLeft, kLeft + c.Distance * 100, 0);
        SwitchGuardOff();
        const int32_t life = P2().Life + P2().Stamina;
        TJumpInSeen seen;
        int32_t leftFloorAt = -1;
        Play(120, {}, [&](int32_t frame) {
            const bool airborne = P1().Posture >= psAir;
            if (leftFloorAt < 0 && airborne) leftFloorAt = frame;
            if (leftFloorAt >= 0 && !airborne && seen.LandedAt < 0) seen.LandedAt = frame;
            if (seen.StruckAt < 0 && P2().Life + P2().Stamina < life) {
                seen.StruckAt = frame;
                seen.StruckBy = P1().Action;
                seen.StruckInTheAir = airborne;
            }
            // The pad of the next frame: up and forward until she is off the floor, then the button for two
            // frames at the moment.
            uint16_t pad = leftFloorAt < 0 && frame + 1 >= kJumpFrame ? padUp | padRight : 0;
            const int32_t inAir = leftFloorAt < 0 ? -1 : frame - leftFloorAt;
            if (inAir >= c.PressAfter && inAir < c.PressAfter + 2) pad |= c.Button;
            SetPad(0, pad);
        });
        return seen;
    }
};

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
        const TJumpInSeen seen = PlayJumpIn(c);
        ASSERT_GE(seen.StruckAt, 0) << "her jump carried her over thessa";
        EXPECT_TRUE(seen.StruckInTheAir);
        EXPECT_EQ(seen.StruckBy, c.Action);
        EXPECT_TRUE(seen.LandedAt < 0 || seen.StruckAt < seen.LandedAt);
    }
}

class UqaJumpArc : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(reach::OpenArena(&error)) << error;
        ASSERT_TRUE(reach::LoadPair(kUqaId, kThessaId, &error)) << error;
    }

    match_test::DataFolder folder_;
};

// Nearer than that, the reach table's reason: her jump carries her feet over the head well above it, and
// they come down to its top only once she is past thessa.
TEST_F(UqaJumpArc, FromNearerHerJumpCarriesHerOverTheHead) {
    reach::TTry jump;
    jump.Distance = 260;
    jump.Entry.JumpIn = true;
    jump.Trace = true;
    const reach::TShown thessa = reach::OpponentAtRest(reach::TStance::Standing, jump.Distance);
    const reach::TJumpArc arc = reach::ArcOf(reach::Try(jump), thessa.Boxes);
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
