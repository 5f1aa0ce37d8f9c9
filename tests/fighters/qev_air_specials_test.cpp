// Qev's air specials called frame by frame: the spiral flight's centre, its first point worked out from
// the sine tables and its mirror, its untouchable start; the spins' re-arming and the bounce only the
// hanging and sinking spins ask for; the hanging spin's stillness; the dive's one payment and fixed speed;
// the landing bounce that strikes at once; and the ends into the tumble.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/qev_moves_play.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_air_specials_test {

namespace {

using fighter_test::Enter;
using fighter_test::Own;
using qev_test::Ending;
using qev_test::Payment;

constexpr int32_t kSpinHang = qevAirSpecialLPForward;  // 1337
constexpr int32_t kSpinSink = qevAirSpecialHPForward;  // 1338
constexpr int32_t kSpiral = qevAirSpecialEx;           // 1339
constexpr int32_t kTumble = 1340;
constexpr int32_t kSpinHop = qevAirSpecialLKBack;   // 1345
constexpr int32_t kSpinDive = qevAirSpecialHKBack;  // 1346
constexpr int32_t kDive = qevAirSpecialKickEx;      // 1347
constexpr int32_t kDiveBounce = 1348;

class QevAirSpecials : public QevSandbox {
protected:
    void SetUp() override {
        QevSandbox::SetUp();
        Own().PowerGauge = 40000;
        Own().Y = -12000;
        Own().Posture = psAir;
    }
};

// Placed by hand from the tables: at f6 the radius is 56 and the angles 856 and 168.
TEST_F(QevAirSpecials, SpiralStartsFromItsCentreAndMirrorsFacingLeft) {
    for (const uint8_t facing : {uint8_t{1}, uint8_t{0}}) {
        Own().FacingRight = facing;
        Own().X = 50000;
        Own().Y = -12000;
        int32_t centreX = 0;
        int32_t centreY = 0;
        qev_test::PlayCalls(
            kSpiral, 0, 7, [](int32_t) {},
            [&](int32_t f) {
                if (f == 5) {
                    centreX = Own().X;
                    centreY = Own().Y;
                    EXPECT_EQ(Own().WorkVars[1], centreX);
                    EXPECT_EQ(Own().WorkVars[2], centreY);
                }
            });
        const int32_t dx = FixedSin(856) * 56 / 96;
        const int32_t dy = FixedCos(168) * 56 / 96;
        EXPECT_EQ(Own().X, centreX + (facing != 0 ? dx : -dx)) << int{facing};
        EXPECT_EQ(Own().Y, centreY + dy) << int{facing};
    }
}

// Untouchable on its first ten frames; the first hit comes at f8, then every fourth frame.
TEST_F(QevAirSpecials, SpiralIsUntouchableUntilItsTenthFrame) {
    std::vector<int32_t> untouchable;
    qev_test::PlayCalls(
        kSpiral, 0, 20, [](int32_t) {},
        [&](int32_t f) {
            if (Own().HurtOff != 0) untouchable.push_back(f);
        });
    EXPECT_EQ(untouchable, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    const std::vector<int32_t> armed = qev_test::ArmingFrames(kSpiral, 25);
    EXPECT_EQ(armed, (std::vector<int32_t>{8, 12, 16, 20, 24}));
    EXPECT_EQ(Own().GuardedDamageBonus, 300);
}

TEST_F(QevAirSpecials, SpinsArmFromTheirFirstHitEveryThirdFrame) {
    struct Case {
        int32_t Action;
        std::vector<int32_t> Armed;
    };
    const Case cases[] = {{kSpinHang, {9, 12, 15, 18}},
                          {kSpinSink, {9, 12, 15, 18}},
                          {kSpinHop, {12, 15, 18}},
                          {kSpinDive, {15, 18}},
                          {kDive, {9, 12, 15, 18}}};
    for (const Case& c : cases) EXPECT_EQ(qev_test::ArmingFrames(c.Action, 20), c.Armed) << c.Action;
}

// Only the hanging and sinking spins bounce off a guard, and only from their 26th frame.
TEST_F(QevAirSpecials, OnlyTheForwardSpinsBounceWhenGuarded) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t OnGuard;
    };
    const Case cases[] = {{kSpinHang, 24, 0}, {kSpinHang, 25, 1332}, {kSpinSink, 25, 1332},
                          {kSpinHop, 30, 0},  {kSpinDive, 30, 0},    {kSpinDive, 60, 0}};
    for (const Case& c : cases) {
        Enter(0, c.Action, c.Frame);
        qev_test::CallOnce();
        EXPECT_EQ(Own().ActionOnGuard, c.OnGuard) << c.Action << " f" << c.Frame;
    }
}

// Whatever speed he had, the hanging spin holds him still without gravity for all its 32 frames.
TEST_F(QevAirSpecials, HangingSpinHoldsHimStill) {
    Own().VelocityX = 700;
    Own().VelocityY = -300;
    int32_t calls = 0;
    qev_test::PlayCalls(
        kSpinHang, 0, 40, [](int32_t) {},
        [&](int32_t f) {
            ++calls;
            EXPECT_EQ(Own().VelocityX, 0) << f;
            EXPECT_EQ(Own().VelocityY, 0) << f;
            EXPECT_EQ(Own().NoGravity, 1) << f;
            EXPECT_EQ(Own().JumpKind, 1) << f;
        });
    EXPECT_EQ(calls, 32);
}

TEST_F(QevAirSpecials, SinkingSpinCutsItsFallToAThird) {
    Own().VelocityY = -301;
    Enter(0, kSpinSink, 3);
    qev_test::CallOnce();
    EXPECT_EQ(Own().VelocityY, -100);
}

// The dive pays once while it hangs, then flies at 640 a frame whatever its earlier speed.
TEST_F(QevAirSpecials, DivePaysOnceThenFliesAtAFixedSpeed) {
    EXPECT_EQ(qev_test::PaymentsOf(kDive, 40), (std::vector<Payment>{{6, -8000, 1}}));
    EXPECT_EQ(qev_test::PaymentsOf(kSpiral, 40), (std::vector<Payment>{{0, -8000, 1}}));
    Own().VelocityX = -900;
    qev_test::PlayCalls(
        kDive, 0, 30, [](int32_t) {},
        [&](int32_t f) {
            if (f < 7) {
                EXPECT_EQ(Own().NoGravity, 1) << f;
                EXPECT_EQ(Own().VelocityY, 0) << f;
            } else {
                EXPECT_EQ(Own().VelocityX, 0) << f;
                EXPECT_EQ(Own().ImpulseX, 640) << f;
            }
        });
    Enter(0, kDive);
    qev_test::CallOnce();
    EXPECT_EQ(Own().LandingAction, kDiveBounce);
}

// The landing bounce strikes on its first frame and on every even one after.
TEST_F(QevAirSpecials, LandingBounceStrikesAtOnce) {
    EXPECT_EQ(qev_test::ArmingFrames(kDiveBounce, 9), (std::vector<int32_t>{0, 2, 4, 6, 8}));
    Own().VelocityX = 501;
    Enter(0, kDiveBounce);
    qev_test::CallOnce();
    EXPECT_EQ(Own().VelocityX, 250);
    EXPECT_EQ(Own().CancelOnHit[cgEx], 1);
    Enter(0, kDiveBounce, 20);
    qev_test::CallOnce();
    EXPECT_EQ(Own().CancelOnHit[cgEx], 0);
}

TEST_F(QevAirSpecials, EachEndsInTheTumbleThenTheFall) {
    struct Case {
        int32_t Action;
        Ending End;
    };
    const Case cases[] = {{kSpinHang, {31, kTumble}},    {kSpinSink, {41, kTumble}},
                          {kSpinHop, {999, kTumble}},    {kSpinDive, {999, kTumble}},
                          {kSpiral, {179, kTumble}},     {kDive, {999, kTumble}},
                          {kDiveBounce, {999, kTumble}}, {kTumble, {11, actAirNeutral}}};
    for (const Case& c : cases) {
        Own().PowerGauge = 40000;
        EXPECT_EQ(qev_test::EndOf(c.Action), c.End) << c.Action;
    }
    // The spiral lets go downward as it ends.
    Enter(0, kSpiral, 179);
    qev_test::CallOnce();
    EXPECT_EQ(Own().Posture, psAirLocked);
    EXPECT_EQ(Own().VelocityY, -100);
}

}  // namespace

}  // namespace qev_air_specials_test
