// Qev's dash attacks and his sliding attack against thessa: how often each connects under the real hit
// resolution, the flags written frame by frame, and the hop of the dash light kick (its lighter gravity,
// its take-off and both of its ends). A small fixture gives every cell of his sheet a reach box.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_dash_attacks_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

constexpr int32_t kClose = 3000;
constexpr int32_t kFar = 20000;

void ArmAllCells() {
    const TBox reach{0, -70, 40, -10};
    for (TCellBoxes& b : Own().CellBoxes[0]) b.AttackBox1 = reach;
}

bool AnyGroupOpen() {
    for (int32_t g = 0; g < cgCount; ++g) {
        if (Own().CancelOnNone[g] != 0 || Own().CancelOnGuard[g] != 0 || Own().CancelOnHit[g] != 0)
            return true;
    }
    return false;
}

class QevDashAttacks : public QevSandbox {};

// Thessa kept in reach with her guard off on every frame (or kept out of reach): the number of hits, the
// frames on which the attack was live after the call, whether any group opened, and the action that
// followed.
struct Played {
    int32_t Hits = 0;
    std::vector<int32_t> LiveFrames;
    bool Opened = false;
    int32_t After = 0;
};
Played PlayAgainstThessa(int32_t action, int32_t from, int32_t dx) {
    Played p;
    ArmAllCells();
    TrainingMode = 1;
    GuardDisabled = 1;
    Enter(0, action, from);
    Own().AttackOff = 1;
    for (int32_t i = 0; i < 80 && Own().Action == action; ++i) {
        Opp().X = Own().X + dx;
        const int32_t frame = Own().ActionFrame;
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();
        if (Opp().Stamina < stamina) ++p.Hits;
        if (Own().AttackOff == 0) p.LiveFrames.push_back(frame);
        if (Own().Action == action && AnyGroupOpen()) p.Opened = true;
    }
    p.After = Own().Action;
    return p;
}

std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> v;
    for (int32_t f = first; f <= last; ++f) v.push_back(f);
    return v;
}

TEST_F(QevDashAttacks, SlideFromTheDashStrikesFromTenAtMostOnceAndOpensNothing) {
    const Played hit = PlayAgainstThessa(qevCrouchSpecial, 9, kClose);
    EXPECT_EQ(hit.Hits, 1);
    EXPECT_EQ(hit.LiveFrames, std::vector<int32_t>{});  // the contact on frame 10 switched it off for good
    EXPECT_FALSE(hit.Opened);
    EXPECT_EQ(hit.After, actCrouch);

    Fresh();
    const Played whiff = PlayAgainstThessa(qevCrouchSpecial, 9, kFar);
    EXPECT_EQ(whiff.Hits, 0);
    EXPECT_EQ(whiff.LiveFrames, Range(10, 43));
    EXPECT_FALSE(whiff.Opened);
    EXPECT_EQ(whiff.After, actCrouch);
}

TEST_F(QevDashAttacks, EachArmingConnectsOnceAndTheHeavyPunchArmsTwice) {
    struct Case {
        int32_t Action;
        int32_t Hits;
        std::vector<int32_t> LiveWhiffing;
    };
    const Case cases[] = {
        {qevDashLP, 1, Range(6, 10)},
        {qevDashHP, 2, Range(13, 20)},
        {qevDashHK, 1, Range(12, 15)},
        {qevCrouchSpecial, 1, Range(10, 43)},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(PlayAgainstThessa(c.Action, 0, kClose).Hits, c.Hits) << c.Action;
        Fresh();
        const Played whiff = PlayAgainstThessa(c.Action, 0, kFar);
        EXPECT_EQ(whiff.LiveFrames, c.LiveWhiffing) << c.Action;
        EXPECT_EQ(whiff.After, c.Action == qevCrouchSpecial ? actCrouch : actStand) << c.Action;
    }
}

// The heavy punch's second arming on frame 17 comes whatever AttackOff holds, and only it.
TEST_F(QevDashAttacks, HeavyPunchSecondArmingAfterAFirstContact) {
    for (const int32_t contactAt : {13, 14, 16}) {
        Enter(0, qevDashHP);
        std::vector<int32_t> live;
        for (int32_t f = 0; f <= 20; ++f) {
            qev_test::CallOnce();
            if (Own().AttackOff == 0) live.push_back(f);
            if (f == contactAt) Own().AttackOff = 1;  // as a connecting hit leaves it
        }
        std::vector<int32_t> expected = Range(13, contactAt);
        for (int32_t f : Range(17, 20)) expected.push_back(f);
        EXPECT_EQ(live, expected) << contactAt;
        EXPECT_EQ(Own().Damage, 6000) << contactAt;
    }
}

// Flags a frame writes, by frame, from handler calls alone.
struct Flags {
    uint8_t HurtOff;
    uint8_t ClashFirst;
    uint8_t ClashStopsAttacks;
    uint8_t HitsKnockedDown;
    int32_t GuardDamagePercent;
    int32_t PushStrength;
};
std::vector<Flags> FlagsByFrame(int32_t action, int32_t frames) {
    std::vector<Flags> out;
    Enter(0, action);
    for (int32_t f = 0; f < frames; ++f) {
        qev_test::CallOnce();
        const TFighterRecord& r = Own();
        out.push_back({r.HurtOff, r.ClashFirst, r.ClashStopsAttacks, r.HitsKnockedDown, r.GuardDamagePercent,
                       r.PushStrength});
    }
    return out;
}

TEST_F(QevDashAttacks, FlagsHoldOnlyOnTheirFrames) {
    const std::vector<Flags> hk = FlagsByFrame(qevDashHK, 38);
    for (int32_t f = 0; f < 38; ++f) {
        EXPECT_EQ(hk[f].HurtOff, f == 12 ? 1 : 0) << f;
        EXPECT_EQ(hk[f].PushStrength, 3) << f;
        EXPECT_EQ(hk[f].GuardDamagePercent, f == 12 ? 240 : f >= 13 && f <= 15 ? 160 : 100) << f;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().LandingAction, actLandLong);

    const std::vector<Flags> hp = FlagsByFrame(qevDashHP, 33);
    for (int32_t f = 0; f < 33; ++f) {
        const bool first = f >= 13 && f <= 16;
        EXPECT_EQ(hp[f].ClashFirst, first ? 1 : 0) << f;
        EXPECT_EQ(hp[f].ClashStopsAttacks, first ? 1 : 0) << f;
        EXPECT_EQ(hp[f].HitsKnockedDown, f >= 13 && f <= 20 ? 1 : 0) << f;
        EXPECT_EQ(hp[f].GuardDamagePercent, f == 13 ? 120 : f == 17 ? 180 : 100) << f;
        EXPECT_EQ(hp[f].PushStrength, 2) << f;
    }

    const std::vector<Flags> lp = FlagsByFrame(qevDashLP, 22);
    for (int32_t f = 0; f < 22; ++f) {
        EXPECT_EQ(lp[f].GuardDamagePercent, 200) << f;
        EXPECT_EQ(lp[f].PushStrength, 2) << f;
        EXPECT_EQ(lp[f].HitsKnockedDown, 1) << f;
    }
}

// Lighter gravity on every call, ground frames included; at frame 8 half the run's speed toward zero, the
// hop's impulse and rise, the leaving-the-floor posture.
TEST_F(QevDashAttacks, LightKickHopLightensGravityAndHalvesTheRunTowardZero) {
    for (const int32_t run : {7, -7, 600}) {
        Enter(0, qevDashLK);
        Own().FallAccel = 2.0;
        Own().VelocityX = run;
        double expected = 2.0;
        for (int32_t f = 0; f <= 8; ++f) {
            qev_test::CallOnce();
            expected = static_cast<double>(static_cast<long double>(expected) - 0.3L);
            EXPECT_EQ(Own().FallAccel, expected) << f;
            if (f < 8) {
                EXPECT_EQ(Own().Posture, psStand) << f;
                EXPECT_EQ(Own().VelocityX, run) << f;
            }
        }
        EXPECT_EQ(Own().VelocityX, run / 2) << run;
        EXPECT_EQ(Own().ImpulseX, 270);
        EXPECT_EQ(Own().VelocityY, 410);
        EXPECT_EQ(Own().Posture, psAirLocked);
    }
}

TEST_F(QevDashAttacks, LightKickHopEndsInTheAirKickOrLandsStanding) {
    Enter(0, qevDashLK, 19);
    qev_test::CallOnce();
    EXPECT_EQ(Own().NextAction, qevAirLK);

    // Falling onto the floor at frame 12: no landing action of its own, so the stand.
    Fresh();
    Enter(0, qevDashLK, 12);
    Own().Posture = psAir;
    Own().Y = kFloorY - 800;
    Own().VelocityY = -200;
    int32_t frame = -1;
    for (int32_t i = 0; i < 8 && Own().Action == qevDashLK; ++i) {
        frame = Own().ActionFrame;
        StepSandboxFrame();
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_LT(frame, 19);

    // Played from the ground: the hop takes off at frame 8 and hands over to the air kick at 19.
    Fresh();
    Enter(0, qevDashLK);
    for (int32_t i = 0; i < 20 && Own().Action == qevDashLK; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, qevAirLK);
    EXPECT_EQ(Own().ActionFrame, 0);
    EXPECT_EQ(Own().Posture, psAir);
}

}  // namespace

}  // namespace qev_dash_attacks_test
