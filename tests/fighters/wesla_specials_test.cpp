// Wesla's special moves against thessa: where each one passes on and ends in whole frames, the frames
// and weights of its strikes, what it throws, the hovers that hold her height, the heavy rising strike as
// the answer to a guard with HK alone, the air double strike turning into its hop when guarded late, and the
// sweep that a standing guard does not stop.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/versus_thessa.h"

namespace wesla_specials_test {

namespace {

using namespace attack_runs;
using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

using WeslaVersusThessa = VersusThessaOf<WeslaDef, SetupWesla>;

constexpr int32_t kHigh = 20000;  // hundredths of a pixel above the floor

class WeslaSpecials : public WeslaVersusThessa {
protected:
    static void LiftOwn(int32_t height) {
        Own().Posture = psAir;
        Own().Y = kFloorY - height;
        Own().VelocityY = 0;
        Own().VelocityX = 0;
        Own().FallAccel = Own().GravityStart;  // as a take-off leaves it
    }
    // Whole frames from frame 0 of the action, opponent far away: each action that followed, with the
    // number of frames stepped when it was first seen.
    static std::vector<std::pair<int32_t, int32_t>> Course(int32_t action, bool inAir, int32_t frames) {
        Fresh();
        PlaceOpponent(kFar);
        if (inAir) LiftOwn(kHigh);
        Enter(0, action);
        CloseGroups();
        std::vector<std::pair<int32_t, int32_t>> seen;
        int32_t last = action;
        for (int32_t i = 1; i <= frames; ++i) {
            StepSandboxFrame();
            if (Own().Action != last) {
                last = Own().Action;
                seen.emplace_back(i, last);
            }
        }
        return seen;
    }
    // The frames whose handler call switched the attack on, with the damage then written; handler calls
    // only, so nothing moves or lands.
    static std::vector<std::pair<int32_t, int32_t>> Strikes(int32_t action, int32_t calls) {
        Fresh();
        Enter(0, action);
        Own().AttackOff = 1;
        std::vector<std::pair<int32_t, int32_t>> strikes;
        for (int32_t i = 0; i < calls && Own().Action == action; ++i) {
            const int32_t frame = Own().ActionFrame;
            const uint8_t before = Own().AttackOff;
            CallOnce(Own().ActionHandlers[action]);
            if (before != 0 && Own().AttackOff == 0) strikes.emplace_back(frame, Own().Damage);
            // As a connecting hit would: the next strike must switch it on anew.
            Own().AttackOff = 1;
        }
        return strikes;
    }
};

TEST_F(WeslaSpecials, EachMovePassesOnAndEndsOnItsFrame) {
    using Seen = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        const char* What;
        int32_t Action;
        bool InAir;
        int32_t Frames;
        Seen Expected;
    };
    const Case cases[] = {
        {"light-kick flurry", wsLKFlurry, false, 60, {{48, actStand}}},
        {"heavy-kick flurry and its recovery",
         wsHKFlurry,
         false,
         40,
         {{18, wsFlurryRecovery}, {26, actStand}}},
        {"heavy string, 83 frames in all",
         wsHeavies,
         false,
         100,
         {{13, wsHeavySweep}, {29, wsHeavyFinisher}, {71, actStand}}},
        {"light projectile", wsShotLP, false, 50, {{36, actStand}}},
        {"heavy projectile", wsShotHP, false, 50, {{40, actStand}}},
        // The hovers and the level flight hold her up for 76 frames; then she falls.
        {"hover flurry", wsAirBackHK, true, 80, {{20, wsAirFlurry}, {64, wsHoverOut}, {76, actAirForward}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Course(c.Action, c.InAir, c.Frames), c.Expected);
    }
}

TEST_F(WeslaSpecials, StrikesComeOnTheirFramesWithTheirWeights) {
    using Hits = std::vector<std::pair<int32_t, int32_t>>;
    Hits lkFlurry;
    for (int32_t round = 0; round < 3; ++round) {
        for (auto [f, damage] : Hits{{2, 4000}, {6, 1500}, {10, 3000}, {14, 1500}})
            lkFlurry.emplace_back(round * 16 + f, damage);
    }
    Hits hkFlurry;
    for (int32_t round = 0; round < 3; ++round) {
        for (auto [f, damage] : Hits{{1, 4000}, {3, 2000}, {5, 4000}})
            hkFlurry.emplace_back(round * 6 + f, damage);
    }
    Hits airDouble;
    Hits airFlurry;
    for (int32_t round = 0; round < 4; ++round) {
        for (int32_t f : {1, 7}) {
            airDouble.emplace_back(round * 11 + f, 3000);
            airFlurry.emplace_back(round * 11 + f, 3200);
        }
    }
    const struct {
        const char* What;
        int32_t Action;
        int32_t Calls;
        Hits Expected;
    } cases[] = {
        {"light-kick flurry: twelve kicks", wsLKFlurry, 60, lkFlurry},
        {"heavy-kick flurry: nine kicks", wsHKFlurry, 30, hkFlurry},
        // The light rising strike's first hit is written but never switched on.
        {"light rising strike: the launch alone", wsLowRush, 60, {{4, 10000}}},
        {"heavy rising strike: a first hit, then the launch", wsHighRush, 60, {{8, 7000}, {10, 6000}}},
        {"light lunge", wsForwardLK, 60, {{9, 7500}}},
        {"heavy lunge", wsForwardHK, 60, {{9, 14000}}},
        {"string opener", wsHeavies, 20, {{2, 4500}}},
        {"string sweep", wsHeavySweep, 20, {{6, 4500}}},
        {"string finisher", wsHeavyFinisher, 50, {{8, 8000}}},
        {"air double strike: eight", wsAirBackLK, 50, airDouble},
        {"air flurry: eight", wsAirFlurry, 50, airFlurry},
        {"hover and hops never strike", wsAirBackHK, 30, {}},
        {"rebound hop", wsAirRebound, 40, {}},
        {"rebound hop of the dive", wsDiveRebound, 40, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(Strikes(c.Action, c.Calls), c.Expected);
    }
}

TEST_F(WeslaSpecials, ObjectsAreAskedForOnTheirFrames) {
    const struct {
        int32_t Action;
        std::vector<SpawnCall> Expected;
    } cases[] = {
        {wsLowRush, {{4, 1, 0, 0}}},
        {wsHighRush, {{10, 1, 0, 0}}},
        {wsShotLP, {{14, wskRisingShot, 2000, -800}}},
        {wsShotHP, {{22, wskSinkingShot, 2000, -800}}},
        {wsForwardHK, {}},
        {wsAirBackLK, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        EXPECT_EQ(SpawnRequestsOf(WeslaDef(), c.Action, 60), c.Expected);
    }
}

// The groups a frame leaves open, by the handler's call of that frame: the specials' none {} guard {5}
// hit {5-7}, widened where the wind-up lets the gauge moves in or the dive's hop lets the air moves in.
TEST_F(WeslaSpecials, OpenGroupsByFrame) {
    constexpr uint32_t k5 = 0x20u;
    const Open special{0, k5, k57};
    const struct {
        const char* What;
        int32_t Action;
        int32_t Frame;
        Open Expected;
    } cases[] = {
        {"light projectile, wind-up", wsShotLP, 3, {k57, k5, k57}},
        {"light projectile, after the wind-up", wsShotLP, 4, special},
        {"heavy projectile, wind-up", wsShotHP, 0, {k57, k5, k57}},
        {"flurry recovery", wsFlurryRecovery, 3, {k67, k5, k57}},
        {"string opener, wind-up", wsHeavies, 1, {k57, 0, 0}},
        {"string opener, strike", wsHeavies, 2, {0, k57, k57}},
        {"sweep, wind-up", wsHeavySweep, 2, {k57, 0, 0}},
        {"sweep, strike", wsHeavySweep, 6, {0, 0, 0}},
        {"finisher", wsHeavyFinisher, 8, {0, 0, 0}},
        {"dive's hop at 12", wsDiveRebound, 12, special},
        {"dive's hop at 13", wsDiveRebound, 13, {k17, k5, k57}},
        {"dive's hop late", wsDiveRebound, 40, {k17, k5, k57}},
        {"rebound hop at 13", wsAirRebound, 13, special},
        {"air double strike", wsAirBackLK, 20, special},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Fresh();
        Enter(0, c.Action, c.Frame);
        CallOnce(Own().ActionHandlers[c.Action]);
        EXPECT_EQ(OpenNow(), c.Expected);
    }
}

// The hover flurry holds her height through its 76 frames, then she falls.
TEST_F(WeslaSpecials, TheHoverFlurryHoldsHerHeight) {
    Fresh();
    PlaceOpponent(kFar);
    LiftOwn(kHigh);
    Own().VelocityY = -400;
    Enter(0, wsAirBackHK);
    CloseGroups();
    const int32_t y = Own().Y;
    for (int32_t i = 0; i < 76; ++i) {
        StepSandboxFrame();
        ASSERT_EQ(Own().Y, y) << "frame " << i << " of action " << Own().Action;
    }
    EXPECT_EQ(Own().Action, actAirForward);
    StepSandboxFrames(3);
    EXPECT_GT(Own().Y, y);
}

// The lunges hover nine frames wherever they start, then leap; in the air the fall stops for those frames.
TEST_F(WeslaSpecials, LungesHoverNineFramesThenLeap) {
    for (int32_t action : {wsForwardLK, wsForwardHK}) {
        for (int32_t height : {0, kHigh}) {
            SCOPED_TRACE(::testing::Message() << action << " from height " << height);
            Fresh();
            PlaceOpponent(kFar);
            if (height > 0) {
                LiftOwn(height);
                Own().VelocityY = -500;  // falling fast when the lunge starts
            }
            Enter(0, action);
            CloseGroups();
            const int32_t y = Own().Y;
            for (int32_t i = 0; i < 9; ++i) {
                StepSandboxFrame();
                ASSERT_EQ(Own().Action, action);
                EXPECT_EQ(Own().Y, y) << "frame " << i;
            }
            StepSandboxFrame();
            EXPECT_LT(Own().Y, y);  // the leap goes up
            for (int32_t i = 0; i < 120 && Own().Action == action; ++i) StepSandboxFrame();
            EXPECT_EQ(Own().Action, actLand);
        }
    }
}

// The air double strike halves the speed it starts with (toward zero) and slows the fall each frame.
TEST_F(WeslaSpecials, TheAirDoubleStrikeSlowsTheFall) {
    for (auto [before, after] : {std::pair{-601, -300}, {601, 300}, {-1, 0}}) {
        Fresh();
        LiftOwn(kHigh);
        Enter(0, wsAirBackLK);
        Own().VelocityY = before;
        Own().FallAccel = 5.0;
        CallOnce(Own().ActionHandlers[wsAirBackLK]);
        EXPECT_EQ(Own().VelocityY, after) << before;
        CallOnce(Own().ActionHandlers[wsAirBackLK]);
        EXPECT_EQ(Own().VelocityY, after) << "only the first frame halves";
        EXPECT_DOUBLE_EQ(Own().FallAccel, 5.0 - 0.3 - 0.3);
    }
}

// A guard reaction answered with HK alone, the stuns started by thessa's jabs through the real hit
// resolution. The contact shuts her groups, so the heavy kick pressed on a stun's first frame never reaches
// her reader as a normal (her reader runs before the stun's own first call). A stun written into her record
// by hand after her stand has run would keep the stand's open groups, which no contact leaves, and her heavy
// kick would take that frame. The answer needs more points than one guarded jab gives: the first jab's stun
// keeps running; on the third the back step's number runs the heavy rising strike, untouchable on 1-7,
// launched at 10, ended by the landing.
class WeslaGuardAnswer : public WeslaSpecials {
protected:
    // Thessa jabs from close by, again each time she stands, until a jab starts wesla's guard stun with
    // at least `points` already counted; false when none did within 120 frames.
    static bool JabUntilStunWith(int32_t points) {
        for (int32_t i = 0; i < 120; ++i) {
            if (Opp().Action < thsFirstOwn) {
                PlaceOpponent(kClose);
                Enter(1, thsStandLP);
            }
            StepSandboxFrame();
            if (Opp().CancelMode == cmGuarded && Own().Action == actGuardStandLight &&
                Own().ActionFrame == 0 && Own().GuardStunPoints >= points)
                return true;
        }
        return false;
    }
    // The stun's first frame with HK alone pressed.
    static void AnswerWithHeavyKick() {
        SetSandboxPad(0, padkHK);
        StepSandboxFrame();
        SetSandboxPad(0, 0);
    }
};

TEST_F(WeslaGuardAnswer, OneGuardedJabIsTooFewPointsAndTheHeavyKickIsNoNormal) {
    ArmAllCells(1);
    ASSERT_EQ(fighter_test::OpenNow(0).None, 0xFFu);  // her stand left every group open
    ASSERT_TRUE(JabUntilStunWith(0));
    AnswerWithHeavyKick();
    EXPECT_EQ(Own().Action, actGuardStandLight);
    EXPECT_EQ(Own().ActionFrame, 1);
    EXPECT_EQ(Own().GuardResponseCost, 0);
}

TEST_F(WeslaGuardAnswer, HeavyKickAloneInGuardStunRisesInsteadOfStepping) {
    ArmAllCells(1);
    ASSERT_TRUE(JabUntilStunWith(3));  // the third jab: 4 counted, 6 with this stun's points
    AnswerWithHeavyKick();
    ASSERT_EQ(Own().Action, actBackStep);
    EXPECT_EQ(Own().GuardResponseCost, 12);
    PlaceOpponent(kFar);  // out of reach: the strike whiffs and she lands
    std::vector<int32_t> hurtOff;
    bool launched = false;
    for (int32_t i = 0; i < 120 && Own().Action == actBackStep; ++i) {
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        if (Own().HurtOff != 0) hurtOff.push_back(frame);
        launched = launched || Own().Posture >= psAir;
    }
    EXPECT_EQ(hurtOff, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(launched);
    EXPECT_EQ(Own().Action, actLand);
}

// Contact through the real hit resolution against thessa holding back: the opener and the finisher are
// guarded, the sweep between them is not.
TEST_F(WeslaSpecials, TheSweepGoesThroughAStandingGuard) {
    const struct {
        int32_t Action;
        uint8_t Expected;
    } cases[] = {
        {wsHeavies, cmGuarded},
        {wsHeavySweep, cmHit},
        {wsHeavyFinisher, cmGuarded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        ArmAllCells();
        PlaceOpponent(kClose);
        SetSandboxPad(1, BackBit(1));
        Enter(0, c.Action);
        CloseGroups();
        for (int32_t i = 0; i < 30 && Own().CancelMode == cmNone && Own().Action == c.Action; ++i)
            StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, c.Expected);
        SetSandboxPad(1, 0);
    }
}

// Guarded before its frame 19 the air double strike goes on; guarded from 19 on it turns into the hop at
// once.
TEST_F(WeslaSpecials, TheAirDoubleStrikeReboundsWhenGuardedLate) {
    const struct {
        int32_t EnterAt;
        int32_t Expected;
    } cases[] = {
        {17, wsAirBackLK},   // the strike of frame 18
        {22, wsAirRebound},  // the strike of frame 23
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.EnterAt);
        Fresh();
        fighter_test::ArmAllCells(0, TBox{0, -70, 40, 60});
        PlaceOpponent(kClose);
        LiftOwn(3000);
        SetSandboxPad(1, BackBit(1));
        Enter(0, wsAirBackLK, c.EnterAt);
        for (int32_t i = 0; i < 4 && Own().CancelMode == cmNone; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, cmGuarded);
        EXPECT_EQ(Own().Action, c.Expected);
        SetSandboxPad(1, 0);
    }
}

}  // namespace

}  // namespace wesla_specials_test
