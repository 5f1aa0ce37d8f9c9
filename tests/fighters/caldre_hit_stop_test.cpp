// Caldre's hit-stops through the real hit resolution with the freezes played: each move that gives its own
// length stops the fight that long on its contact, whatever length the record still holds from an earlier
// move; and played in turn, a move with a short stop does not leave its length to the next one.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/frame_observer.h"
#include "fighters/caldre/caldre.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/move_runs.h"

namespace caldre_hit_stop_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::FrameTags;
using fighter_test::Opp;
using fighter_test::Own;

// A length no move of hers gives: what an earlier move left in the record.
constexpr int32_t kStaleLength = 13;

class CaldreHitStop : public CaldreVersusThessa {
protected:
    void SetUp() override {
        CaldreVersusThessa::SetUp();
        SetSandboxFreezes(true);
    }
    void TearDown() override {
        SetSandboxFreezes(false);
        CaldreVersusThessa::TearDown();
    }
    // Thessa close ahead, unguarding, every cell of caldre's armed; the gauge full enough for any move.
    static void Ready() {
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kClose);
        Own().PowerGauge = 30000;
    }
    // One whole frame with the freezes played: the hit-stop frames it ran, or -1 when nothing connected.
    static int32_t StopOfFrame() {
        FrameTags tags;
        StepSandboxFrame();
        if (Own().CancelMode == cmNone) return -1;
        return tags.Count(TFrameTag::HitStop);
    }
};

TEST_F(CaldreHitStop, EachMoveStopsTheFightForItsOwnLength) {
    // Each case enters the move at ArmedFrom (the contact frame unless said), thessa kept out of reach
    // until the contact frame: a grab armed earlier is still live when she steps in. Airborne: caldre is
    // 30 pixels up, as a dive is when it strikes.
    const struct {
        const char* What;
        int32_t Action;
        int32_t ContactFrame;
        int32_t Stop;
        int32_t ArmedFrom = -1;
        bool Airborne = false;
    } cases[] = {
        {"single quake", cldQuakeFirst, 26, 36},
        {"rapid quake, first hit", cldQuakeSecond, 24, 2},
        {"rapid quake, knock-down hit", cldQuakeSecond, 36, 2},
        {"burst quake", cldQuakeThird, 26, 36},
        {"lunging throw's strike", cldThrowSecond, 0, 4},
        {"seize pummel, first", cldSeizeHold, 4, 30},
        {"seize pummel, second", cldSeizeHold, 16, 24},
        {"seize pummel, third", cldSeizeHold, 28, 30},
        {"seize release", cldSeizeFinish, 4, 60},
        {"air rush", cldAirRush, 4, 4},
        {"air heavy rush", cldAirHeavyRush, 12, 4},
        {"air gauge rush", cldAirGaugeRush, 8, 4},
        {"rush flurry", cldRushFlurry, 0, 2},
        {"rush finisher", cldRushFinisher, 0, 20},
        {"dragging grab, its throw", cldFirstGrabSuper, 6, 1},
        {"dragging grab, override 0 on 7-10", cldFirstGrabSuper, 8, 0, 6},
        {"dragging grab, late throw", cldFirstGrabSuper, 12, 1, 6},
        {"drag, an automatic hit", cldDrag, 0, 0},
        {"drag, a later one", cldDrag, 10, 0},
        {"drag lift", cldDragLift, 4, 8},
        {"drag finish, held", cldDragFinish, 8, 2},
        {"drag finish, the blow-away", cldDragFinish, 56, 30},
        {"command grab on its first live frame", cldCommandGrab, 17, 8},
        {"command grab, 18-20", cldCommandGrab, 18, 1, 17},
        {"command grab, 21-24", cldCommandGrab, 22, 0, 17},
        {"command grab, 25-28", cldCommandGrab, 26, 1, 17},
        {"command grab slam", cldCommandSlam, 29, 30},
        {"dash heavy kick", cldDashHK, 12, 4},
        {"straight dive", cldStraightDive, 8, 4, -1, true},
        {"dive landing", cldDiveLanding, 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Ready();
        Own().HitStopFrames = kStaleLength;
        Enter(0, c.Action, c.ArmedFrom >= 0 ? c.ArmedFrom : c.ContactFrame);
        CloseGroups();
        if (c.Airborne) {
            Own().Posture = psAir;
            Own().Y = kFloorY - 3000;
        }
        while (Own().Action == c.Action && Own().ActionFrame < c.ContactFrame) {
            PlaceOpponent(kFar);
            StepSandboxFrame();
        }
        ASSERT_EQ(Own().Action, c.Action);
        ASSERT_EQ(Own().ActionFrame, c.ContactFrame);
        PlaceOpponent(kClose);
        EXPECT_EQ(StopOfFrame(), c.Stop);
    }
}

// Played as a player plays them: the dash heavy kick's 4-frame stops, then the single quake from its first
// frame. The quake's hit stops the fight 36 frames; its flash on frame 18 is a stop of its own, 16 frames.
TEST_F(CaldreHitStop, AQuakeAfterADashKickStillStopsThirtySix) {
    Ready();
    Enter(0, cldDashHK);
    CloseGroups();
    std::vector<int32_t> kickStops;
    for (int32_t i = 0; i < 40 && Own().Action == cldDashHK; ++i) {
        PlaceOpponent(kClose);
        const int32_t stop = StopOfFrame();
        if (stop >= 0) kickStops.push_back(stop);
    }
    ASSERT_FALSE(kickStops.empty());
    for (int32_t stop : kickStops) EXPECT_EQ(stop, 4);
    ASSERT_EQ(Own().HitStopFrames, 4);

    // Both back on their feet, apart, then the quake.
    for (int32_t i = 0; i < 240 && (Own().Action != actStand || Opp().Action != actStand); ++i) {
        StepSandboxFrame();
    }
    ASSERT_EQ(Own().Action, actStand);
    ASSERT_EQ(Opp().Action, actStand);
    PlaceOpponent(kClose);
    Enter(0, cldQuakeFirst);
    CloseGroups();
    std::vector<std::pair<int32_t, int32_t>> stops;  // (frame of the call, hit-stop frames)
    for (int32_t i = 0; i < 50 && Own().Action == cldQuakeFirst; ++i) {
        const int32_t frame = Own().ActionFrame;
        PlaceOpponent(kClose);
        FrameTags tags;
        StepSandboxFrame();
        if (tags.Count(TFrameTag::HitStop) > 0) stops.emplace_back(frame, tags.Count(TFrameTag::HitStop));
    }
    const std::vector<std::pair<int32_t, int32_t>> expected = {{18, 16}, {26, 36}};
    EXPECT_EQ(stops, expected);
}

}  // namespace

}  // namespace caldre_hit_stop_test
