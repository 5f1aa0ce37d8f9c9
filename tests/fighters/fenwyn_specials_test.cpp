// Fenwyn's special moves: the object requests of the throws, spins and hovers; the cancel windows of the
// throws, the rushes and the rising spins by contact; the gauge versions' payment; the rush's armour and
// invulnerability; the spin that restarts on a landing in its first frames; the hovers' drift, hang and
// landings under the real round loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace fenwyn_specials_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::OpenGroups;
using fighter_test::OpenNow;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

class FenwynSpecials : public FenwynVersusThessa {};

constexpr uint32_t kEx = 0xE0;       // groups 5-7
constexpr uint32_t kSuper = 0xC0;    // groups 6-7
constexpr uint32_t kSpecial = 0xF0;  // groups 4-7

// The groups open after each handler call from frame 0, the attack switched off after the call of
// `contactAt` as a connecting hit does.
std::vector<OpenGroups> OpenByFrame(int32_t action, int32_t calls, int32_t contactAt = -1) {
    Enter(0, action);
    std::vector<OpenGroups> out;
    for (int32_t f = 0; f < calls; ++f) {
        fenwyn_test::CallOnce();
        if (f == contactAt) Own().AttackOff = 1;
        out.push_back(OpenNow(0));
    }
    return out;
}

TEST_F(FenwynSpecials, ObjectRequestsComeOnTheirFrames) {
    const struct {
        int32_t Action;
        int32_t Calls;
        std::vector<SpawnCall> Expected;
    } cases[] = {
        {fwnQuarterForwardLP, 54, {{18, 2, 2400, -1600}}},
        {fwnQuarterForwardHP, 54, {{18, 3, 2400, -1600}}},
        {fwnQuarterForwardEx, 24, {{6, 17, 2400, -1600}}},
        {fwnDownDownLP, 57, {{6, 40, 0, -3200, true}, {9, 40, 0, -3200}, {12, 40, 0, -3200, true}}},
        {fwnDownDownHP,
         63,
         {{10, 40, 0, 0, true},
          {11, 40, 0, 0},
          {12, 40, 0, 0, true},
          {13, 40, 0, 0},
          {15, 40, 0, 0},
          {16, 40, 0, 0},
          {21, 40, 0, 0, true},
          {22, 40, 0, 0, true},
          {27, 40, 0, 0},
          {28, 40, 0, 0},
          {33, 65, 0, 0, true},
          {34, 65, 0, 0}}},
        {fwnDownDownEx,
         55,
         {{6, 41, 0, -1600},
          {12, 41, 0, -1600, true},
          {13, 41, 0, -1600, true},
          {18, 41, 0, -1600},
          {19, 41, 0, -1600},
          {24, 41, 0, -1600, true},
          {25, 66, 0, -1600}}},
        {fwnAirQuarterBackLP, 35, {{7, 45, 0, 0}, {13, 45, 0, 0, true}}},
        {fwnAirQuarterBackHP, 55, {{12, 45, 0, 0}, {18, 45, 0, 0, true}, {24, 45, 0, 0}}},
        {fwnAirQuarterBackEx,
         56,
         {{8, 46, 0, 0}, {14, 46, 0, 0, true}, {20, 46, 0, 0}, {26, 46, 0, 0, true}}},
        {fwnSpareA, 33, {}},
        {fwnSpareB, 38, {}},
        {fwnSpareC, 22, {}},
        {fwnSpareD, 20, {}},
    };
    for (const auto& c : cases) {
        Fresh();
        Own().PowerGauge = 30000;
        EXPECT_EQ(SpawnRequestsOf(FenwynDef(), c.Action, c.Calls), c.Expected) << c.Action;
    }
}

// The light throw opens the gauge moves on its first frames, then only on contact, and the supers
// alone without contact as the projectile leaves.
TEST_F(FenwynSpecials, ThrowCancelsByFrame) {
    const auto open = OpenByFrame(fwnQuarterForwardLP, 20);
    for (int32_t f = 0; f <= 6; ++f) EXPECT_EQ(open[f], (OpenGroups{kEx, 0, 0})) << f;
    for (int32_t f = 7; f <= 17; ++f) EXPECT_EQ(open[f], (OpenGroups{0, kEx, kEx})) << f;
    EXPECT_EQ(open[18], (OpenGroups{kSuper, kEx, kEx}));
    EXPECT_EQ(open[19], (OpenGroups{0, kEx, kEx}));
}

// Each gauge version takes 8000 on its paying frame and flashes at level 1; exactly 8000 empties it.
TEST_F(FenwynSpecials, GaugeVersionsPayOnTheirFrame) {
    const struct {
        int32_t Action;
        int32_t PayFrame;
        bool Air;
    } cases[] = {
        {fwnQuarterForwardEx, 3, false},
        {fwnQuarterBackEx, 8, false},
        {fwnDownDownEx, 4, false},
        {fwnAirQuarterBackEx, 6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Enter(0, c.Action);
        Own().PowerGauge = 8000;
        for (int32_t f = 0; f < c.PayFrame; ++f) {
            if (c.Air) Own().Posture = psAir;
            fenwyn_test::CallOnce();
            EXPECT_EQ(Own().PowerGauge, 8000) << f;
            EXPECT_EQ(Own().SuperFlashLevel, 0) << f;
        }
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().PowerGauge, 0);
        EXPECT_EQ(Own().SuperFlashLevel, 1);
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().PowerGauge, 0);
    }
}

// After a hit the heavy rush opens the specials, the light one only the gauge moves; the gauge rush the
// supers alone.
TEST_F(FenwynSpecials, RushesOpenByStrength) {
    const struct {
        int32_t Action;
        int32_t Blow;
        uint32_t Guard;
        uint32_t Hit;
    } cases[] = {
        {fwnQuarterBackLP, 24, kEx, kEx},
        {fwnQuarterBackHP, 32, kEx, kSpecial},
        {fwnQuarterBackEx, 24, kSuper, kSuper},
    };
    for (const auto& c : cases) {
        Fresh();
        Own().PowerGauge = 30000;
        const auto open = OpenByFrame(c.Action, c.Blow + 2, c.Blow);
        EXPECT_EQ(open[0], (OpenGroups{kEx, 0, 0})) << c.Action;
        EXPECT_EQ(open[c.Blow + 1], (OpenGroups{0, c.Guard, c.Hit})) << c.Action;
    }
}

// The gauge rush cannot be hit until its blow; the heavy rush wears its armour from frame 4 to 35.
TEST_F(FenwynSpecials, RushInvulnerabilityAndArmour) {
    Own().PowerGauge = 30000;
    Enter(0, fwnQuarterBackEx);
    for (int32_t f = 0; f < 44; ++f) {
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().HurtOff, f < 24 ? 1 : 0) << f;
    }
    Fresh();
    Enter(0, fwnQuarterBackHP);
    for (int32_t f = 0; f < 52; ++f) {
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().HitArmor, f >= 4 && f < 36 ? 1 : 0) << f;
    }
}

// Against thessa: the rush's blow lands once and knocks her away.
TEST_F(FenwynSpecials, RushBlowConnectsOnce) {
    ArmAllCells();
    SwitchGuardOff();
    Enter(0, fwnQuarterBackLP);
    int32_t hits = 0;
    for (int32_t i = 0; i < 44 && Own().Action == fwnQuarterBackLP; ++i) {
        PlaceOpponent(kClose);
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();
        if (Opp().Stamina < stamina) ++hits;
    }
    EXPECT_EQ(hits, 1);
}

// The light spin's window: while the attack is live the base set; once it has connected every contact
// mode opens the gauge moves up to frame 25.
TEST_F(FenwynSpecials, RisingSpinWindowOpensOnceTheAttackIsOff) {
    const OpenGroups base{0, kEx, kEx};
    const OpenGroups open{kEx, kEx, kEx};
    auto whiff = OpenByFrame(fwnDownDownLP, 30);
    EXPECT_EQ(whiff[5], base);
    for (int32_t f = 6; f <= 25; ++f) EXPECT_EQ(whiff[f], base) << f;
    EXPECT_EQ(whiff[26], base);
    Fresh();
    auto hit = OpenByFrame(fwnDownDownLP, 30, 8);
    for (int32_t f = 6; f <= 8; ++f) EXPECT_EQ(hit[f], base) << f;
    for (int32_t f = 9; f <= 25; ++f) EXPECT_EQ(hit[f], open) << f;
    EXPECT_EQ(hit[26], base);
}

// The heavy spin: its flourish before the jump and its jump frame are open; the frame that switches a
// whiffed attack off keeps the base set, the ones after it open.
TEST_F(FenwynSpecials, HeavySpinWindowAroundItsJump) {
    const OpenGroups base{0, kEx, kEx};
    const OpenGroups open{kEx, kEx, kEx};
    auto whiff = OpenByFrame(fwnDownDownHP, 63);
    EXPECT_EQ(whiff[9], (OpenGroups{kEx, 0, 0}));
    for (int32_t f = 10; f <= 14; ++f) EXPECT_EQ(whiff[f], open) << f;
    EXPECT_EQ(whiff[15], base);
    EXPECT_EQ(whiff[35], base);
    EXPECT_EQ(whiff[36], open);
    EXPECT_EQ(whiff[38], base);
    EXPECT_EQ(whiff[60], (OpenGroups{0x02 | kEx, kEx, kEx}));
    EXPECT_EQ(whiff[62], (OpenGroups{0xFA, 0, 0}));
    Fresh();
    auto hit = OpenByFrame(fwnDownDownHP, 36, 20);
    EXPECT_EQ(hit[35], open);
}

// Cells the heavy spin shows in its flourish and its fall.
TEST_F(FenwynSpecials, HeavySpinCells) {
    Enter(0, fwnDownDownHP);
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 63; ++f) {
        fenwyn_test::CallOnce();
        cells.push_back(Own().Cell);
    }
    EXPECT_EQ((std::vector<int32_t>(cells.begin() + 10, cells.begin() + 14)),
              (std::vector<int32_t>{137, 138, 139, 140}));
    for (int32_t f = 46; f < 63; ++f) EXPECT_EQ(cells[f], 92) << f;
}

// A light spin entered in the air that lands in its first frames starts again at frame 0 on the ground;
// after the jump it lands into the landing.
TEST_F(FenwynSpecials, SpinLandingInItsFirstFramesRestarts) {
    PlaceOpponent(kFar);
    Enter(0, fwnDownDownLP);
    Own().Posture = psAir;
    Own().Y = kFloorY - 300;
    Own().VelocityY = -400;
    int32_t landedAt = -1;
    for (int32_t i = 0; i < 5 && landedAt < 0; ++i) {
        StepSandboxFrame();
        if (Own().Y == kFloorY) landedAt = i;
    }
    ASSERT_GE(landedAt, 0);
    EXPECT_EQ(Own().Action, fwnDownDownLP);
    EXPECT_LE(Own().ActionFrame, 1);
    // From the ground the whole spin plays out: up, down, into the landing.
    int32_t i = 0;
    for (; i < 80 && Own().Action == fwnDownDownLP; ++i) StepSandboxFrame();
    EXPECT_TRUE(Own().Action == actLand || Own().Action == actAirForward) << Own().Action;
}

// The gauge spin halves the speed it carries into the jump, toward zero.
TEST_F(FenwynSpecials, GaugeSpinHalvesItsSpeed) {
    for (const auto& [before, after] : {std::pair{-7, -3}, std::pair{7, 3}, std::pair{600, 300}}) {
        Fresh();
        Own().PowerGauge = 30000;
        Enter(0, fwnDownDownEx);
        Own().ActionFrame = 5;
        Own().VelocityX = before;
        fenwyn_test::CallOnce();
        EXPECT_EQ(Own().VelocityX, after) << before;
        EXPECT_EQ(Own().UnguardableAir, 1);
    }
}

// The light hover drifts back before its lunge; the heavy one hangs still; both hang without gravity.
TEST_F(FenwynSpecials, HoversDriftAndHang) {
    PlaceOpponent(kFar);
    Own().Posture = psAir;
    Own().Y = kFloorY - 20000;
    Own().VelocityY = 0;
    Enter(0, fwnAirQuarterBackLP);
    const int32_t x0 = Own().X;
    StepSandboxFrames(6);
    EXPECT_LT(Own().X, x0);  // facing right: back is left
    EXPECT_EQ(Own().Y, kFloorY - 20000);
    const int32_t x6 = Own().X;
    StepSandboxFrames(4);
    EXPECT_GT(Own().X, x6);

    Fresh();
    PlaceOpponent(kFar);
    Own().Posture = psAir;
    Own().Y = kFloorY - 20000;
    Own().VelocityY = 0;
    Enter(0, fwnAirQuarterBackHP);
    const int32_t hx = Own().X;
    StepSandboxFrames(11);
    EXPECT_EQ(Own().X, hx);
    EXPECT_EQ(Own().Y, kFloorY - 20000);
}

// Landings: the light and gauge hovers into the landing, the heavy one stands.
TEST_F(FenwynSpecials, HoverLandings) {
    const struct {
        int32_t Action;
        int32_t Landing;
    } cases[] = {
        {fwnAirQuarterBackLP, actLand},
        {fwnAirQuarterBackHP, actStand},
        {fwnAirQuarterBackEx, actLand},
    };
    for (const auto& c : cases) {
        Fresh();
        Own().PowerGauge = 30000;
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        Own().Posture = psAir;
        Own().Y = kFloorY - 200;
        Own().VelocityY = -600;
        Own().ActionFrame = c.Action == fwnAirQuarterBackHP ? 50 : 31;
        StepSandboxFrames(3);
        EXPECT_EQ(Own().Action, c.Landing) << c.Action;
    }
}

}  // namespace

}  // namespace fenwyn_specials_test
