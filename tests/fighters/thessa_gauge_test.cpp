// Thessa's gauge specials against a second thessa in the sandbox: what each costs and when, moves cut
// short before they pay, the rush combo's counter jump and looping glitter, strikes switched on again
// frame after frame, damage changed under a live strike, and the three-stage rush played through the
// round loop's next actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/gauge.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/frame_steps.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_gauge_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::HandlerOf;
using fighter_test::Opp;
using fighter_test::Own;

class ThessaGauge : public ThessaSandbox {
protected:
    void SetUp() override {
        ThessaSandbox::SetUp();
        Fresh();
    }
};

constexpr int32_t kNever = -1;

TEST_F(ThessaGauge, EachMovePaysOnceWithItsFlashOnItsFrame) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t PayFrame;    // the frame whose call takes 8000, or kNever
        int32_t FlashFrame;  // the frame whose call starts the flash colours, or kNever
    };
    const Case cases[] = {
        {"rising rush", thsDownDownEx, 0, 0},        {"gauge leap", thsQuarterBackKickEx, 0, 0},
        {"air dive", thsAirQuarterBackEx, 0, 0},     {"blast line", thsBlastEx, 3, 3},
        {"charge blow", thsHalfCircleEx, 12, 12},    {"rush, first", thsChainFirst, 0, 0},
        {"rush, second", thsChainSecond, kNever, 0}, {"rush, third", thsChainThird, kNever, kNever},
    };
    for (const Case& c : cases) {
        Fresh();
        const TActionHandler handler = HandlerOf(ThessaDef(), c.Action);
        ASSERT_NE(handler, nullptr) << c.What;
        Enter(0, c.Action);
        Own().PowerGauge = 20000;
        int32_t paid = kNever;
        int32_t flashed = kNever;
        for (int32_t f = 0; f < 30 && Own().Action == c.Action; ++f) {
            const int32_t before = Own().PowerGauge;
            Own().PaletteFlashFrames = 0;
            CallOnce(handler);
            if (Own().PowerGauge != before) {
                EXPECT_EQ(paid, kNever) << c.What << " pays again on frame " << f;
                EXPECT_EQ(before - Own().PowerGauge, kThessaExCost) << c.What;
                paid = f;
            }
            if (Own().PaletteFlashFrames == 12) {
                EXPECT_EQ(flashed, kNever) << c.What << " flashes again on frame " << f;
                flashed = f;
            }
            // The flash level goes with the payment.
            EXPECT_EQ(Own().SuperFlashLevel, f == c.PayFrame ? 1 : 0) << c.What << " frame " << f;
        }
        EXPECT_EQ(paid, c.PayFrame) << c.What;
        EXPECT_EQ(flashed, c.FlashFrame) << c.What;
    }
}

// A gauge lower than the cost (left there by a test or another routine) goes below zero, never wraps.
TEST_F(ThessaGauge, PaymentSaturatesAtTheBottom) {
    for (const int32_t gauge : {3000, INT32_MIN + 100}) {
        Enter(0, thsDownDownEx);
        Own().PowerGauge = gauge;
        CallOnce(HandlerOf(ThessaDef(), thsDownDownEx));
        EXPECT_EQ(Own().PowerGauge, gauge == 3000 ? -5000 : INT32_MIN) << gauge;
    }
}

// Real contact: the opponent's jab reaches 40 pixels ahead at body height on its striking cell.
void ArmOpponentJab() { Opp().CellBoxes[0][8].AttackBox1 = TBox{0, -70, 40, -10}; }

// Struck before the paying frame, the move costs nothing; the defender's own gauge gain stays.
TEST_F(ThessaGauge, CutShortBeforeItsPayingFrameCostsNothing) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t JabLead;  // frames the opponent's jab starts earlier
    };
    const Case cases[] = {
        {"blast line struck on frame 1", thsBlastEx, 3},
        {"charge blow struck on frame 4", thsHalfCircleEx, 0},
        {"charge blow struck on frame 0", thsHalfCircleEx, 4},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmOpponentJab();
        Opp().X = Own().X + 3000;
        Own().PowerGauge = 9000;
        Enter(1, thsStandLP);
        StepSandboxFrames(c.JabLead);
        Enter(0, c.Action);
        int32_t lowest = Own().PowerGauge;
        bool struck = false;
        for (int32_t i = 0; i < 20; ++i) {
            StepSandboxFrame();
            if (Own().PowerGauge < lowest) lowest = Own().PowerGauge;
            if (Own().Action != c.Action) {
                struck = true;
                break;
            }
        }
        EXPECT_TRUE(struck) << c.What;
        EXPECT_GE(lowest, 9000) << c.What;
    }
}

using Request = fighter_test::SpawnCall;

// Every object request of the handler's calls while the action lasts, frames as seen by the calls.
std::vector<Request> RequestsOf(int32_t action, int32_t calls) {
    return fighter_test::SpawnRequestsOf(ThessaDef(), action, calls);
}

constexpr int32_t kG = thkGlitter;

TEST_F(ThessaGauge, EachMoveAsksForItsObjectsOnTheirFrames) {
    // The rush combo's glitter runs by frame mod 20 for as long as the move lasts, but frames whose row
    // asks for a rising effect (27, 28) lose it.
    const std::vector<Request> risingRush = {
        {0, kG, 3200, -800},    {2, kG, 3000, -1400}, {3, 27, 800, 0},       {4, kG, 2800, -2000},
        {6, 28, 800, 0},        {8, kG, 0, -2800},    {10, kG, -800, -2400}, {12, kG, -1600, -2400},
        {16, kG, -1600, -2000}, {20, kG, 3200, -800}, {22, kG, 3000, -1400}, {32, 27, 800, 0},
        {36, 28, 800, 0},       {40, kG, 3200, -800}, {42, kG, 3000, -1400}, {44, kG, 2800, -2000},
        {46, kG, 2400, -2400},  {48, kG, 0, -2800},   {50, kG, -800, -2400}, {52, kG, -1600, -2400},
        {56, kG, -1600, -2000}, {60, kG, 3200, -800}, {62, 28, 800, 0},      {64, kG, 2800, -2000},
        {66, kG, 2400, -2400},  {68, kG, 0, -2800},   {70, kG, -800, -2400},
    };
    // The rush stages glitter on frames 0-16 only.
    const std::vector<Request> rushStage = {
        {0, kG, 3200, -800},    {2, kG, 3000, -1400},   {3, 27, 800, 0},   {4, kG, 2800, -2000},
        {6, kG, 2400, -2400},   {7, 28, 800, 0},        {8, kG, 0, -2800}, {10, kG, -800, -2400},
        {12, kG, -1600, -2400}, {16, kG, -1600, -2000},
    };
    std::vector<Request> rushThird = rushStage;
    rushThird.push_back({22, 27, 800, 0});
    rushThird.push_back({26, 28, 800, 0});
    rushThird.push_back({52, 28, 800, 0});
    struct Case {
        int32_t Action;
        int32_t Calls;
        std::vector<Request> Expected;
    };
    const Case cases[] = {
        {thsDownDownEx, 63, risingRush},
        {thsChainFirst, 18, rushStage},
        {thsChainSecond, 18, rushStage},
        {thsChainThird, 80, rushThird},
        {thsQuarterBackKickEx, 60, {{10, 26, 900, -1000}}},
        {thsBlastEx, 40, {{9, thkBlastEmitter, 4800, 3200}}},
        {thsHalfCircleEx, 40, {}},
        {thsAirQuarterBackEx, 60, {}},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(RequestsOf(c.Action, c.Calls), c.Expected) << c.Action;
    }
}

// Played through the round loop, the rush combo's counter jumps from 23 to 32 and never takes 24-31;
// the second part ends in the air and the move finishes on landing.
TEST_F(ThessaGauge, RisingRushSkipsItsCounterAndLands) {
    Enter(0, thsDownDownEx);
    std::vector<int32_t> frames;
    bool airborne = false;
    for (int32_t i = 0; i < 200 && Own().Action == thsDownDownEx; ++i) {
        frames.push_back(Own().ActionFrame);
        StepSandboxFrame();
        airborne = airborne || Own().Posture >= psAir;
    }
    ASSERT_GT(frames.size(), 40u);
    for (size_t i = 0; i < 24; ++i) EXPECT_EQ(frames[i], static_cast<int32_t>(i));
    EXPECT_EQ(frames[24], 32);
    for (const int32_t f : frames) EXPECT_TRUE(f < 24 || f > 31) << f;
    EXPECT_TRUE(airborne);
    EXPECT_EQ(Own().Action, actLand);
    EXPECT_EQ(Own().Posture, psStand);
}

// The last strikes are switched on again on every frame, so each frame can hit once more; around them
// a strike that connected stays off.
TEST_F(ThessaGauge, LastStrikesSwitchOnAgainEveryFrame) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        bool On;
        int32_t Damage;
        int32_t Strength;
    };
    const Case cases[] = {
        {thsDownDownEx, 61, false, 0, 0},    {thsDownDownEx, 62, true, 2800, 20},
        {thsDownDownEx, 63, true, 2800, 30}, {thsDownDownEx, 65, true, 2800, 30},
        {thsDownDownEx, 66, true, 2800, 25}, {thsDownDownEx, 69, true, 2800, 25},
        {thsDownDownEx, 70, false, 0, 0},    {thsChainThird, 51, false, 0, 0},
        {thsChainThird, 52, true, 2800, 20}, {thsChainThird, 53, true, 2800, 30},
        {thsChainThird, 55, true, 2800, 30}, {thsChainThird, 56, true, 2800, 25},
        {thsChainThird, 59, true, 2800, 25}, {thsChainThird, 60, false, 0, 0},
    };
    for (const Case& c : cases) {
        Enter(0, c.Action, c.Frame);
        Own().AttackOff = 1;  // the previous frame's strike connected
        Own().Damage = 0;
        Own().HitStrength = 0;
        CallOnce(HandlerOf(ThessaDef(), c.Action));
        EXPECT_EQ(Own().AttackOff, c.On ? 0 : 1) << c.Action << " frame " << c.Frame;
        EXPECT_EQ(Own().Damage, c.Damage) << c.Action << " frame " << c.Frame;
        EXPECT_EQ(Own().HitStrength, c.Strength) << c.Action << " frame " << c.Frame;
        const bool hitStop = c.On && c.Strength != 20;
        EXPECT_EQ(Own().HitStopOverride, hitStop ? 1 : 0) << c.Action << " frame " << c.Frame;
        if (hitStop) {
            EXPECT_EQ(Own().HitStopFrames, 2) << c.Action << " frame " << c.Frame;
        }
    }
}

// On their second rise both moves stop a backward drift but keep a forward one.
TEST_F(ThessaGauge, SecondRiseStopsOnlyABackwardDrift) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t Direction;
        int32_t VelocityX;
        int32_t Expected;
    };
    const Case cases[] = {
        {thsDownDownEx, 32, 1, -300, 0},    {thsDownDownEx, 35, -1, 300, 0},
        {thsDownDownEx, 33, 1, 300, 300},   {thsDownDownEx, 34, -1, -300, -300},
        {thsDownDownEx, 36, 1, -300, -300}, {thsDownDownEx, 22, 1, -300, -300},
        {thsChainThird, 23, 1, -500, 0},    {thsChainThird, 25, -1, 500, 0},
        {thsChainThird, 24, 1, 500, 500},   {thsChainThird, 22, 1, -500, -500},
        {thsChainThird, 26, -1, 500, 500},
    };
    for (const Case& c : cases) {
        Enter(0, c.Action, c.Frame);
        Own().Direction = c.Direction;
        Own().VelocityX = c.VelocityX;
        CallOnce(HandlerOf(ThessaDef(), c.Action));
        EXPECT_EQ(Own().VelocityX, c.Expected) << c.Action << " frame " << c.Frame << " dir " << c.Direction;
    }
}

// The charging strike's damage falls while it stays live, without switching it on again after contact;
// the guarded bonus comes with the strike's first frame; the histories clear on frame 28 only.
TEST_F(ThessaGauge, ChargeBlowChangesALiveStrikeAndForgetsInput) {
    struct Case {
        int32_t Frame;
        uint8_t OffBefore;
        uint8_t OffAfter;
        int32_t Damage;
        int32_t Strength;
        int32_t Bonus;
        int32_t HitStop;
    };
    const Case cases[] = {
        {15, 1, 1, 1, 1, 0, 0},       {16, 1, 0, 14000, 80, 4220, 28}, {17, 0, 0, 14000, 80, 0, 28},
        {17, 1, 1, 14000, 80, 0, 28}, {19, 0, 0, 13000, 70, 0, 0},     {21, 1, 1, 13000, 70, 0, 0},
        {22, 0, 0, 1, 1, 0, 0},       {25, 0, 1, 1, 1, 0, 0},
    };
    const TActionHandler blow = HandlerOf(ThessaDef(), thsHalfCircleEx);
    for (const Case& c : cases) {
        Enter(0, thsHalfCircleEx, c.Frame);
        Own().AttackOff = c.OffBefore;
        Own().Damage = 1;
        Own().HitStrength = 1;
        CallOnce(blow);
        EXPECT_EQ(Own().AttackOff, c.OffAfter) << c.Frame;
        EXPECT_EQ(Own().Damage, c.Damage) << c.Frame;
        EXPECT_EQ(Own().HitStrength, c.Strength) << c.Frame;
        EXPECT_EQ(Own().GuardedDamageBonus, c.Bonus) << c.Frame;
        EXPECT_EQ(Own().HitStopOverride, c.HitStop != 0 ? 1 : 0) << c.Frame;
        if (c.HitStop != 0) {
            EXPECT_EQ(Own().HitStopFrames, c.HitStop) << c.Frame;
        }
    }
    for (const int32_t frame : {27, 28}) {
        Enter(0, thsHalfCircleEx, frame);
        Own().InputHistory[0] = inpHP;
        Own().HoldLP = 5;
        CallOnce(blow);
        EXPECT_EQ(Own().InputHistory[0], frame == 28 ? 0 : inpHP) << frame;
        EXPECT_EQ(Own().HoldLP, frame == 28 ? 0 : 5) << frame;
    }
}

// Without contact the charge is cancellable only into the supers; from the strike on, guarded or hit
// contact opens groups 5-7.
TEST_F(ThessaGauge, CancelWindows) {
    auto open = [](const uint8_t* row) {
        uint32_t m = 0;
        for (int32_t g = 0; g < cgCount; ++g) m |= row[g] != 0 ? 1u << g : 0u;
        return m;
    };
    struct Case {
        int32_t Action;
        int32_t Frame;
        uint32_t None;
        uint32_t Contact;  // both the guarded and the hit row
    };
    constexpr uint32_t k567 = 0xE0u;
    constexpr uint32_t k67 = 0xC0u;
    const Case cases[] = {
        {thsHalfCircleEx, 0, k67, 0},
        {thsHalfCircleEx, 11, k67, 0},
        {thsHalfCircleEx, 12, 0, k567},
        {thsHalfCircleEx, 30, 0, k567},
        {thsBlastEx, 15, 0, 0},
        {thsBlastEx, 16, k567, 0},
        {thsBlastEx, 27, k567, 0},
        {thsDownDownEx, 3, 0, k567},
        {thsDownDownEx, 15, 0, 0},
        {thsDownDownEx, 63, 0, k567},
        {thsDownDownEx, 66, 0, 0},
        {thsChainFirst, 4, 0, k567},
        {thsChainFirst, 7, 0, 0},
        {thsQuarterBackKickEx, 5, 0, 0},
        {thsQuarterBackKickEx, 19, 0, k567},
        {thsAirQuarterBackEx, 3, 0, 0},
        {thsAirQuarterBackEx, 40, 0, k567},
    };
    for (const Case& c : cases) {
        Enter(0, c.Action, c.Frame);
        CallOnce(HandlerOf(ThessaDef(), c.Action));
        EXPECT_EQ(open(Own().CancelOnNone), c.None) << c.Action << " frame " << c.Frame;
        EXPECT_EQ(open(Own().CancelOnGuard), c.Contact) << c.Action << " frame " << c.Frame;
        EXPECT_EQ(open(Own().CancelOnHit), c.Contact) << c.Action << " frame " << c.Frame;
    }
}

// The gauge leap adds its guarded bonus on every frame; the guard damage is 50 percent until the rows
// raise it, falling as the dive goes on.
TEST_F(ThessaGauge, GaugeLeapGuardFigures) {
    struct Case {
        int32_t Frame;
        int32_t Percent;
    };
    const Case cases[] = {{0, 50},   {5, 50},   {6, 250},  {9, 220},  {10, 180},
                          {13, 160}, {14, 140}, {18, 120}, {19, 110}, {400, 110}};
    for (const Case& c : cases) {
        Enter(0, thsQuarterBackKickEx, c.Frame);
        CallOnce(HandlerOf(ThessaDef(), thsQuarterBackKickEx));
        EXPECT_EQ(Own().GuardDamagePercent, c.Percent) << c.Frame;
        EXPECT_EQ(Own().GuardedDamageBonus, 1400) << c.Frame;
        EXPECT_EQ(Own().ClashFirst, 1) << c.Frame;
    }
}

// The air dive keeps its horizontal speed on frame 0 and holds still on frames 1-3, then dives.
TEST_F(ThessaGauge, AirDiveHoldsThenDives) {
    Enter(0, thsAirQuarterBackEx);
    Own().Posture = psAir;
    Own().Y = kFloorY - 6000;
    Own().VelocityX = 300;
    Own().VelocityY = 400;
    const int32_t x = Own().X;
    StepSandboxFrame();
    EXPECT_GT(Own().X, x);
    EXPECT_EQ(Own().Y, kFloorY - 6000);
    const int32_t held = Own().X;
    for (int32_t f = 1; f <= 3; ++f) {
        StepSandboxFrame();
        EXPECT_EQ(Own().X, held) << f;
        EXPECT_EQ(Own().Y, kFloorY - 6000) << f;
    }
    StepSandboxFrame();
    EXPECT_GT(Own().Y, kFloorY - 6000);
    EXPECT_EQ(Own().AttackOff, 0);
    for (int32_t i = 0; i < 100 && Own().Action == thsAirQuarterBackEx; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actLand);
}

// The three stages follow one another through the round loop's next action at 18, paying once; the
// third ends on landing in the short landing.
TEST_F(ThessaGauge, RushStagesChainAndLandShort) {
    Enter(0, thsChainFirst);
    Own().PowerGauge = 20000;
    std::vector<int32_t> firstFrames;
    std::vector<int32_t> secondFrames;
    std::vector<int32_t> strikes;  // damage after each striking frame, in order
    std::vector<int32_t> drops;    // the steps that lowered the gauge
    bool airborne = false;
    for (int32_t i = 0; i < 200; ++i) {
        const int32_t action = Own().Action;
        if (action != thsChainFirst && action != thsChainSecond && action != thsChainThird) break;
        const int32_t frame = Own().ActionFrame;
        if (action == thsChainFirst) firstFrames.push_back(frame);
        if (action == thsChainSecond) secondFrames.push_back(frame);
        const int32_t gauge = Own().PowerGauge;
        StepSandboxFrame();
        if (Own().PowerGauge < gauge) drops.push_back(i);
        const bool striking =
            frame == 3 || frame == 7 || (action == thsChainThird && (frame == 22 || frame == 26));
        if (striking) strikes.push_back(Own().Damage);
        airborne = airborne || Own().Posture >= psAir;
    }
    std::vector<int32_t> stage(18);
    for (int32_t f = 0; f < 18; ++f) stage[static_cast<size_t>(f)] = f;
    EXPECT_EQ(firstFrames, stage);
    EXPECT_EQ(secondFrames, stage);
    EXPECT_EQ(drops, std::vector<int32_t>{0});
    const std::vector<int32_t> expected = {5000, 2000, 2000, 2000, 6800, 5600, 4800, 2800};
    EXPECT_EQ(strikes, expected);
    EXPECT_TRUE(airborne);
    EXPECT_EQ(Own().Action, thsShortLanding);
}

// Where the grounded gauge moves hand over when nothing interrupts them, and a move entered at its
// count or past it hands over at once; the leaving moves' fallbacks run on the handler alone.
TEST_F(ThessaGauge, EndsAndFallbacks) {
    struct Case {
        int32_t Action;
        int32_t EnterFrame;
        int32_t EndFrame;
        int32_t Then;
        int32_t Next;  // NextAction after the last call
    };
    const Case cases[] = {
        {thsBlastEx, 0, 28, actStand, -1},
        {thsHalfCircleEx, 0, 33, actStand, -1},
        {thsBlastEx, 40, 41, actStand, -1},
        {thsDownDownEx, 9990, 10000, actStand, -1},
        {thsQuarterBackKickEx, 9990, 10000, actStand, -1},
        {thsAirQuarterBackEx, 990, 1000, actAirForward, -1},
        {thsChainFirst, 0, 18, thsChainFirst, thsChainSecond},
        {thsChainSecond, 30, 31, thsChainSecond, thsChainThird},
        {thsChainThird, 99990, 100000, thsChainThird, thsChainThird},
    };
    for (const Case& c : cases) {
        const TActionHandler handler = HandlerOf(ThessaDef(), c.Action);
        Enter(0, c.Action, c.EnterFrame);
        for (int32_t i = 0; i < 100 && Own().Action == c.Action; ++i) {
            CallOnce(handler);
            if (Own().NextAction != -1) break;
        }
        EXPECT_EQ(Own().ActionFrame, c.EndFrame) << c.Action << " from " << c.EnterFrame;
        EXPECT_EQ(Own().Action, c.Then) << c.Action << " from " << c.EnterFrame;
        EXPECT_EQ(Own().NextAction, c.Next) << c.Action << " from " << c.EnterFrame;
    }
}

}  // namespace

}  // namespace thessa_gauge_test
