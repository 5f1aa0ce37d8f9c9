// wesla's jump-ins at a standing thessa through the engine's own round loop, from the build's generated
// data, played as a player plays them: up and forward held until she leaves the floor, a button pressed on
// the way down. Her jump rises high and comes down steeply; from 103 px on she comes down in front of
// thessa and her air buttons meet the head. From nearer her feet come down onto thessa's body at or past
// thessa's anchor, and the push between the bodies carries her over to the far side: nothing meets, and
// the reach table says why.
#include <gtest/gtest.h>

#include <string>

#include "fighters/thessa/thessa.h"
#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/e2e/round_scenario.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_jumparc.h"

namespace wesla_jumpins_test {
namespace {

using namespace round_scenario;
constexpr int32_t kJumpFrame = 10;  // round frame she presses up and forward
constexpr int32_t kLeft = 20000;    // her place, 1/100 px
// Frames after leaving the floor at which each air button, pressed, meets the head from 103 px.
constexpr int32_t kLatePress = 37;

// What a jump came to: whether thessa was struck before wesla landed, and on which side of her wesla
// landed.
struct TJumpSeen {
    bool Struck = false;
    int32_t StruckBy = 0;
    int32_t LandedAt = -1;
    bool LandedBehind = false;
};

class WeslaJumpIn : public RoundScenarioOf<kWeslaId, kThessaId> {
protected:
    static TJumpSeen PlayJump(int32_t distance, uint16_t button, int32_t pressAfter) {
        Start(kLeft, kLeft + distance * 100, 0);
        SwitchGuardOff();
        const int32_t life = P2().Life + P2().Stamina;
        TJumpSeen seen;
        int32_t leftFloorAt = -1;
        Play(120, {}, [&](int32_t frame) {
            const bool airborne = P1().Posture >= psAir;
            if (leftFloorAt < 0 && airborne) leftFloorAt = frame;
            if (leftFloorAt >= 0 && !airborne && seen.LandedAt < 0) {
                seen.LandedAt = frame;
                seen.LandedBehind = P1().X > P2().X;
            }
            if (!seen.Struck && seen.LandedAt < 0 && P2().Life + P2().Stamina < life) {
                seen.Struck = true;
                seen.StruckBy = P1().Action;
            }
            uint16_t pad = leftFloorAt < 0 && frame + 1 >= kJumpFrame ? padUp | padRight : 0;
            const int32_t inAir = leftFloorAt < 0 ? -1 : frame - leftFloorAt;
            if (button != 0 && inAir >= pressAfter && inAir < pressAfter + 2) pad |= button;
            SetPad(0, pad);
        });
        return seen;
    }
};

// A plain jump: from 100-102 px she lands on thessa's far side, from 103 px on in front of her.
TEST_F(WeslaJumpIn, FromNearerThan103PxSheIsCarriedOverToTheFarSide) {
    const struct {
        int32_t Distance;
        bool Behind;
    } cases[] = {{100, true}, {101, true}, {102, true}, {103, false}, {104, false}, {110, false}};
    for (const auto& c : cases) {
        const TJumpSeen seen = PlayJump(c.Distance, 0, 0);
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
        const TJumpSeen met = PlayJump(103, b.Button, kLatePress);
        EXPECT_TRUE(met.Struck);
        EXPECT_EQ(met.StruckBy, b.Action);
        EXPECT_FALSE(met.LandedBehind);
        for (const int32_t distance : {101, 102}) {
            const TJumpSeen over = PlayJump(distance, b.Button, kLatePress);
            EXPECT_FALSE(over.Struck) << distance << " px";
            EXPECT_TRUE(over.LandedBehind) << distance << " px";
        }
    }
}

class WeslaJumpArc : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(reach::OpenArena(&error)) << error;
        ASSERT_TRUE(reach::LoadPair(kWeslaId, kThessaId, &error)) << error;
    }

    match_test::DataFolder folder_;
};

// The reach table's reasons, from her jump's arc: from 100 px she is over thessa's anchor with her feet
// above the head; from 101 and 102 px her feet come down onto thessa's body 1.62 and 0.62 px past the
// anchor, where the push carries her over; from 103 px she comes down in front.
TEST_F(WeslaJumpArc, TheArcSaysWhichDistancesThePushCarriesHerOverFrom) {
    reach::TTry jump;
    jump.Distance = 260;
    jump.Entry.JumpIn = true;
    jump.Trace = true;
    const reach::TShown thessa = reach::OpponentAtRest(reach::TStance::Standing, jump.Distance);
    const reach::TJumpArc arc = reach::ArcOf(reach::Try(jump), thessa.Boxes);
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
