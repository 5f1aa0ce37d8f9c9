// Caldre's supers against thessa: the gauge charge's length and gain, what each super takes and on which
// frame, the objects they ask for, the drag's wall test, the quakes' screen shake, and under the real hit
// resolution with the freezes played: a quake guarded crouching but not standing, and the dragging grab
// holding its catch through the drag, lift and finish.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace caldre_supers_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;

class CaldreSupers : public CaldreVersusThessa {
protected:
    static void FarApart() {
        Fresh();
        PlaceOpponent(kFar);
    }
};

// Started at 9990 with HP and HK held, the charge runs frames 0-20 and adds 18 on each; with the gauge
// low it runs until a button comes up, the gain of that frame included.
TEST_F(CaldreSupers, TheGaugeChargeRunsTwentyOneFramesAtLeast) {
    struct Case {
        int32_t Start;
        int32_t ReleaseOn;  // HK released from this frame; -1: never
        int32_t EndsOn;
    };
    for (const Case c : {Case{9990, -1, 20}, Case{0, 30, 30}, Case{0, 5, 20}}) {
        FarApart();
        Enter(0, cldGaugeCharge);
        Own().PowerGauge = c.Start;
        int32_t endsOn = -1;
        for (int32_t f = 0; f < 60 && endsOn < 0; ++f) {
            Own().HoldHP = 5;
            Own().HoldHK = c.ReleaseOn >= 0 && f >= c.ReleaseOn ? 0 : 5;
            caldre_test::CallOnce();
            if (Own().NextAction == actStand) endsOn = f;
        }
        EXPECT_EQ(endsOn, c.EndsOn) << c.Start;
        EXPECT_EQ(Own().PowerGauge, c.Start + 18 * (c.EndsOn + 1)) << c.Start;
        EXPECT_EQ(Own().Cell, 12 + (c.EndsOn / 2) % 8) << c.Start;
    }
}

// Each pays on its frame with its level and flash; nothing before.
TEST_F(CaldreSupers, SupersPayOnTheirFrames) {
    struct Pay {
        int32_t Frame;
        int32_t Cost;
        int32_t Level;
        bool Flash;
    };
    struct Case {
        int32_t Action;
        std::vector<Pay> Pays;
    };
    const Case cases[] = {
        {cldSatellites, {{18, 10000, 2, true}}},
        {cldFirstGrabSuper, {{3, 20000, 3, true}}},
        {cldQuakeSecond, {{16, 10000, 2, true}}},
        {cldQuakeFirst, {{18, 5000, 2, true}, {26, 5000, 0, false}}},
        {cldQuakeThird, {{18, 0, 3, true}, {26, 20000, 0, false}}},
    };
    for (const Case& c : cases) {
        FarApart();
        Enter(0, c.Action);
        int32_t gauge = 30000;
        Own().PowerGauge = gauge;
        for (int32_t f = 0; f <= c.Pays.back().Frame; ++f) {
            Own().PaletteFlashFrames = 0;
            caldre_test::CallOnce();
            const Pay* pay = nullptr;
            for (const Pay& p : c.Pays) {
                if (p.Frame == f) pay = &p;
            }
            if (pay == nullptr) {
                ASSERT_EQ(Own().PowerGauge, gauge) << c.Action << " frame " << f;
                continue;
            }
            gauge -= pay->Cost;
            EXPECT_EQ(Own().PowerGauge, gauge) << c.Action << " frame " << f;
            EXPECT_EQ(Own().SuperFlashLevel, pay->Level) << c.Action << " frame " << f;
            EXPECT_EQ(Own().PaletteFlashFrames > 0, pay->Flash) << c.Action << " frame " << f;
        }
    }
}

TEST_F(CaldreSupers, ObjectsComeOnTheirFrames) {
    FarApart();
    EXPECT_EQ(fighter_test::SpawnRequestsOf(CaldreDef(), cldSatellites, 30),
              (std::vector<SpawnCall>{{19, 20, 0, 0, false}, {21, 21, 0, 0, false}}));
    FarApart();
    EXPECT_EQ(fighter_test::SpawnRequestsOf(CaldreDef(), cldQuakeThird, 70),
              (std::vector<SpawnCall>{{26, 33, 0, 0, false}}));
    FarApart();
    EXPECT_EQ(
        fighter_test::SpawnRequestsOf(CaldreDef(), cldDragLift, 16),
        (std::vector<SpawnCall>{
            {0, 3, 0, 400, false}, {4, 4, 0, 400, false}, {8, 5, 0, 400, false}, {12, 6, 0, 400, false}}));
    // The drag: kinds 3 to 10 on the even frames, 3 again on 16.
    FarApart();
    std::vector<SpawnCall> expected;
    for (int32_t f = 0; f <= 16; f += 2) expected.push_back({f, 3 + (f / 2) % 8, -200, 2000, false});
    EXPECT_EQ(fighter_test::SpawnRequestsOf(CaldreDef(), cldDrag, 17), expected);
}

// From frame 1 the drag asks for the lift at the wall she faces; frame 0 never does.
TEST_F(CaldreSupers, TheDragStopsAtTheWallItFaces) {
    struct Case {
        int32_t X;
        bool FacingRight;
        int32_t LiftOn;  // -1: not within 10 frames
    };
    for (const Case c :
         {Case{62000, true, 1}, Case{2000, false, 1}, Case{62000, false, -1}, Case{30000, true, -1}}) {
        FarApart();
        Enter(0, cldDrag);
        int32_t liftOn = -1;
        for (int32_t f = 0; f < 10 && liftOn < 0; ++f) {
            Own().X = c.X;
            Own().FacingRight = c.FacingRight ? 1 : 0;
            caldre_test::CallOnce();
            if (Own().NextAction == cldDragLift) liftOn = f;
        }
        EXPECT_EQ(liftOn, c.LiftOn) << c.X << " " << c.FacingRight;
    }
}

TEST_F(CaldreSupers, QuakesShakeTheScreenOnTheirFramesOnly) {
    auto shakes = [](int32_t action, bool vertical) {
        FarApart();
        Enter(0, action);
        Own().PowerGauge = 30000;
        std::vector<int32_t> seen;
        for (int32_t f = 0; f < 48; ++f) {
            ShakeX = 0;
            ShakeY = 0;
            caldre_test::CallOnce();
            const int32_t s = vertical ? ShakeY : ShakeX;
            if (s != 0 || (vertical ? ShakeX : ShakeY) != 0) seen.push_back(f * 100 + s);
        }
        return seen;
    };
    // frame * 100 + shake, frames with no shake left out
    const std::vector<int32_t> rapid = shakes(cldQuakeSecond, false);
    const int32_t rapidX[] = {-5, -4, -3, 0, 1, 2, 3, -1, 0, 1, 2, -2, -1, 0, 1};
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < 15; ++i) {
        if (rapidX[i] != 0) expected.push_back((25 + i) * 100 + rapidX[i]);
    }
    EXPECT_EQ(rapid, expected);
    const std::vector<int32_t> single = shakes(cldQuakeFirst, true);
    const int32_t singleY[] = {-3, -2, -1, 2, 3, -4, -3, 1, 2, -3, -2, 0, 1, -2, -1};
    expected.clear();
    for (int32_t i = 0; i < 15; ++i) {
        if (singleY[i] != 0) expected.push_back((27 + i) * 100 + singleY[i]);
    }
    EXPECT_EQ(single, expected);
    EXPECT_TRUE(shakes(cldQuakeThird, false).empty());
}

// With the freezes played, the burst quake's one hit finds a standing thessa who holds back unguarded and
// a crouching one guarding.
TEST_F(CaldreSupers, AQuakeIsGuardedCrouchingNotStanding) {
    struct Case {
        const char* What;
        bool Crouch;
        int32_t Mode;
    };
    for (const Case c : {Case{"standing", false, cmHit}, Case{"crouching", true, cmGuarded}}) {
        Fresh();
        SetSandboxFreezes(true);
        ArmAllCells();
        PlaceOpponent(kClose);
        SetSandboxPad(1, BackBit(1) | (c.Crouch ? padkDown : 0u));
        StepSandboxFrames(3);
        Enter(0, cldQuakeThird);
        Own().PowerGauge = 30000;
        CloseGroups();
        int32_t mode = cmNone;
        for (int32_t i = 0; i < 120 && Own().Action == cldQuakeThird && mode == cmNone; ++i) {
            PlaceOpponent(kClose);
            StepSandboxFrame();
            mode = Own().CancelMode;
        }
        SetSandboxPad(1, 0);
        SetSandboxFreezes(false);
        EXPECT_EQ(mode, c.Mode) << c.What;
    }
}

// With the freezes played: seized, dragged to the wall, lifted and finished, the catch held throughout and
// blown away at the end.
TEST_F(CaldreSupers, TheDraggingGrabHoldsItsCatchToTheFinish) {
    SetSandboxFreezes(true);
    ArmAllCells();
    PlaceOpponent(kClose);
    Enter(0, cldFirstGrabSuper);
    Own().PowerGauge = 30000;
    CloseGroups();
    std::vector<int32_t> actions;
    bool heldThroughout = true;
    for (int32_t i = 0; i < 400 && Own().Action != actStand && Own().Action != actAirBack; ++i) {
        const int32_t before = Own().Action;
        StepSandboxFrame();
        if (actions.empty() || actions.back() != Own().Action) actions.push_back(Own().Action);
        if ((before == cldDrag || before == cldDragLift) && Opp().Action != actHeld) heldThroughout = false;
    }
    SetSandboxFreezes(false);
    ASSERT_GE(actions.size(), 4u);
    EXPECT_EQ(std::vector<int32_t>(actions.begin(), actions.begin() + 4),
              (std::vector<int32_t>{cldFirstGrabSuper, cldDrag, cldDragLift, cldDragFinish}));
    EXPECT_EQ(actions.back(), actAirBack);
    EXPECT_EQ(Opp().Action, actBlowAway);
    EXPECT_TRUE(heldThroughout);
    EXPECT_LT(Opp().Life, 100000);
}

}  // namespace

}  // namespace caldre_supers_test
