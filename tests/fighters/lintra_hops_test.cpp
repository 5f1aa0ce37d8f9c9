// Lintra's hops and her hop strike: the handlers frame by frame, and the strike played through whole
// frames against her mirror with the round loop's freezes on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/frame_observer.h"
#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/lintra_sandbox.h"

namespace lintra_hops_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

std::vector<TFrameTag> Tags;

class LintraHops : public LintraSandbox {
protected:
    void TearDown() override {
        FrameObserver = nullptr;
        LintraSandbox::TearDown();
    }
    static TActionHandler Handler(int32_t action) { return Own().ActionHandlers[action]; }
};

TEST_F(LintraHops, HopsLaunchAtSevenAndPassThroughWhileStrikeInvulnerable) {
    const struct {
        int32_t Action, VelocityY, ImpulseX, Level, Landing, LastHurt;
    } hops[] = {
        {lnLongHop, 300, 560, 1, actStand, 16},
        {lnShortHop, 240, 480, 1, actStand, 16},
        {lnHopStrikeTakeOff, 400, 0, 4, lnHopStrike, 200},
    };
    for (const auto& h : hops) {
        SCOPED_TRACE(h.Action);
        Fresh();
        Enter(0, h.Action, 0);
        Own().VelocityX = 300;
        for (int32_t f = 0; f <= 210; ++f) {
            Own().CancelOnNone[cgMove] = 1;
            CallOnce(Handler(h.Action));
            EXPECT_EQ(Own().Action, h.Action) << f;
            EXPECT_EQ(Own().AttackLevel, h.Level) << f;
            EXPECT_EQ(Own().LandingAction, h.Landing) << f;
            EXPECT_EQ(Own().AttackOff, 1) << f;
            EXPECT_EQ(Own().HurtOff, f >= 4 && f <= h.LastHurt ? 1 : 0) << f;
            EXPECT_EQ(Own().PushOff, f >= 7 && f <= 200 ? 1 : 0) << f;
            EXPECT_EQ(Own().Afterimages, h.Action == lnHopStrikeTakeOff ? 1 : 0) << f;
            // Only the plain hops open the specials and supers on the ground.
            const bool open = f <= 3 && h.Action != lnHopStrikeTakeOff;
            EXPECT_EQ(Own().CancelOnNone[cgSpecial], open ? 1 : 0) << f;
            EXPECT_EQ(Own().CancelOnNone[cgMove], 0) << f;
            if (f <= 3) {
                EXPECT_EQ(Own().VelocityX, 0) << f;
            }
            if (f == 6) {
                EXPECT_EQ(Own().Posture, psStand);
            }
            if (f == 7) {
                EXPECT_EQ(Own().VelocityY, h.VelocityY);
                EXPECT_EQ(Own().ImpulseX, h.ImpulseX);
                EXPECT_EQ(Own().Posture, psAirLocked);
                EXPECT_EQ(Own().Cell, 246);
            }
            if (f == 21) {
                EXPECT_EQ(Own().Cell, 250);
            }
        }
    }
}

// Through whole frames: each hop lands into what it names.
TEST_F(LintraHops, HopsLandIntoTheStandAndTheTakeOffIntoTheStrike) {
    for (const auto& [hop, landing] : {std::pair{lnLongHop, actStand}, std::pair{lnShortHop, actStand},
                                       std::pair{lnHopStrikeTakeOff, lnHopStrike}}) {
        SCOPED_TRACE(hop);
        Fresh();
        const int32_t startX = Own().X;
        Enter(0, hop, 0);
        for (int32_t i = 0; i < 120 && Own().Action == hop; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().Action, landing);
        if (hop == lnHopStrikeTakeOff) {
            EXPECT_EQ(Own().X, startX);  // straight up
        } else {
            EXPECT_GT(Own().X, startX);
        }
    }
}

TEST_F(LintraHops, TheStrikePaysAtSixAndAttacksOnEvenFrames) {
    for (int32_t gauge : {30000, 20000, 500}) {
        SCOPED_TRACE(gauge);
        Fresh();
        Enter(0, lnHopStrike, 0);
        Own().PowerGauge = gauge;
        Own().AttackOff = 1;
        for (int32_t f = 0; f <= 98; ++f) {
            // A launch that connected is off until the next even frame.
            Own().AttackOff = 1;
            CallOnce(Handler(lnHopStrike));
            EXPECT_EQ(Own().Posture, psCrouch) << f;
            EXPECT_EQ(Own().AttackLevel, 4) << f;
            EXPECT_EQ(Own().PowerGauge, f < 6 ? gauge : gauge - 20000) << f;
            EXPECT_EQ(Own().SuperFlashLevel, f == 6 ? 3 : 0) << f;
            EXPECT_EQ(Own().HurtOff, f == 6 ? 1 : 0) << f;
            const bool striking = f >= 12 && f <= 62;
            EXPECT_EQ(Own().AttackOff, striking && f % 2 == 0 ? 0 : 1) << f;
            EXPECT_EQ(Own().HitStopOverride, striking ? 1 : 0) << f;
            EXPECT_EQ(Own().AutoHit, striking ? 1 : 0) << f;
            if (striking) {
                EXPECT_EQ(Own().HitStopFrames, 6) << f;
                EXPECT_EQ(Own().Attack.VsStanding, 60) << f;
                EXPECT_EQ(Own().Attack.VsCrouching, 0) << f;
                EXPECT_EQ(Own().Attack.CounterVsAirborne, 60) << f;
                EXPECT_EQ(Own().Attack.AttackClass, acLow) << f;
                EXPECT_EQ(Own().Damage, 3800) << f;
                EXPECT_EQ(Own().ComboCost, 4) << f;
                EXPECT_EQ(Own().GuardDamagePercent, 80) << f;
                EXPECT_EQ(Own().HitsKnockedDown + Own().NoClash + Own().NoPushback, 3) << f;
            }
        }
        EXPECT_EQ(Own().Action, actStand);
        EXPECT_EQ(Own().ActionFrame, 0);
    }
    // Live at 62 and never switched off by the strike itself: it stays live through 63-98.
    Enter(0, lnHopStrike, 62);
    CallOnce(Handler(lnHopStrike));
    for (int32_t f = 63; f <= 98; ++f) CallOnce(Handler(lnHopStrike));
    EXPECT_EQ(Own().AttackOff, 0);
}

// Sparks 18 and 19 by turns on 12-62, on a shrinking circle round a point 128 pixels above her.
TEST_F(LintraHops, SparksCircleAboveHerByTurns) {
    InitMathTables();
    const std::vector<fighter_test::SpawnCall> got =
        fighter_test::SpawnRequestsOf(LintraDef(), lnHopStrike, 99);
    ASSERT_EQ(got.size(), 51u);
    double previous = 0.0;
    for (const fighter_test::SpawnCall& s : got) {
        SCOPED_TRACE(s.Frame);
        EXPECT_GE(s.Frame, 12);
        EXPECT_LE(s.Frame, 62);
        EXPECT_EQ(s.Kind, 18 + s.Frame % 2);
        const double radius = std::hypot(s.X, s.Y + 12800.0);
        EXPECT_NEAR(radius, (16 - s.Frame % 8) * 1024.0, 60.0);
        // The angle steps by 144 of 1024 a frame.
        const double angle = std::atan2(s.X, s.Y + 12800.0);
        if (s.Frame > 12) {
            const double step = std::remainder(angle - previous, 2 * M_PI);
            EXPECT_NEAR(step, 144.0 / 1024.0 * 2 * M_PI, 0.02);
        }
        previous = angle;
    }
    EXPECT_EQ(got.front().Frame, 12);
}

// Through whole frames with the freezes on, against her mirror standing in range: the super freeze from
// frame 6, then launches that connect at most every second frame, each followed by a 6-frame hit-stop.
TEST_F(LintraHops, TheStrikeFreezesThenLaunchesAtMostEverySecondFrame) {
    Tags.clear();
    FrameObserver = [](TFrameTag tag) { Tags.push_back(tag); };
    SetSandboxFreezes(true);
    Opp().X = Own().X + 6000;
    Own().PowerGauge = 20000;
    Enter(0, lnHopStrike, 0);
    std::vector<int32_t> hitFrames;
    int32_t life = Opp().Life;
    for (int32_t i = 0; i < 600 && Own().Action == lnHopStrike; ++i) {
        const int32_t f = Own().ActionFrame;
        const int32_t gauge = Own().PowerGauge;
        StepSandboxFrame();
        // Paid in full at frame 6 (the round's own small gain aside), before any launch adds its gain.
        if (f == 6) {
            EXPECT_NEAR(gauge - Own().PowerGauge, 20000, 50);
        }
        if (Opp().Life < life) hitFrames.push_back(f);
        life = Opp().Life;
    }
    EXPECT_EQ(Own().Action, actStand);
    int32_t freeze = 0;
    int32_t stops = 0;
    for (TFrameTag t : Tags) {
        freeze += t == TFrameTag::SuperFreeze;
        stops += t == TFrameTag::HitStop;
    }
    EXPECT_GT(freeze, 0);
    ASSERT_FALSE(hitFrames.empty());
    EXPECT_GE(hitFrames.front(), 12);
    EXPECT_EQ(stops, static_cast<int32_t>(hitFrames.size()) * 6);
    for (size_t i = 1; i < hitFrames.size(); ++i) EXPECT_GE(hitFrames[i] - hitFrames[i - 1], 2);
}

}  // namespace

}  // namespace lintra_hops_test
