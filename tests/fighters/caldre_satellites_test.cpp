// Caldre's satellites and the aimed shot they become: their lives with and without contacts, the gauge
// that shows what is left, vanishing when she is hit, firing on the heavy buttons, their mirrored swing,
// and the aim of the shot.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/object_frame.h"
#include "fighters/caldre/caldre.h"
#include "fighters/caldre/caldre_units.h"
#include "fighters/caldre/objects.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/caldre_sandbox.h"

namespace caldre_satellites_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class CaldreSatellites : public CaldreVersusThessa {
protected:
    void SetUp() override {
        CaldreVersusThessa::SetUp();
        InitMathTables();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
        Own().Action = actStand;
    }
    // A satellite as a spawn leaves it: frame 0, its attack off, facing right.
    static TFighterObject& Put(int32_t index, int32_t kind) {
        TFighterObject& o = Own().Objects[index];
        o.Live = 1;
        o.Kind = kind;
        o.Frame = 0;
        o.X = Own().X;
        o.Y = Own().Y;
        o.Facing = 1;
        o.Direction = 1;
        o.AttackOff = o.HurtOff = o.PushOff = 1;
        o.Work1 = 12345;  // whatever the slot's last life left
        return o;
    }
    static void Call(int32_t index) {
        ApplyObjectDefaults();
        TFighterObject& o = Own().Objects[index];
        Own().ObjectKindHandlers[o.Kind](0, index);
    }
    // Calls until the satellite asks for another kind; `contactAfter` switches its attack off after that
    // frame's call, as a contact does.
    static int32_t CallsUntilNextKind(int32_t index, int32_t contactAfter = -1) {
        TFighterObject& o = Own().Objects[index];
        for (int32_t calls = 1; calls <= 1000; ++calls) {
            const int32_t f = o.Frame;
            Call(index);
            if (f == contactAfter) o.AttackOff = 1;
            if (o.NextKind != -1) return calls;
        }
        return -1;
    }
};

// Untouched, the first runs 301 calls and the second 296 (five unarmed frames at the start); a contact
// costs the frames until the next re-arming.
TEST_F(CaldreSatellites, LiveThreeHundredFramesLessTheirDisarmedOnes) {
    const struct {
        int32_t kind, contactAfter, calls;
    } cases[] = {
        {20, -1, 301}, {21, -1, 296}, {20, 40, 282}, {20, 59, 301}, {21, 40, 272}, {21, 64, 296},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " contact after " << c.contactAfter);
        TFighterObject& o = Put(4, c.kind);
        EXPECT_EQ(CallsUntilNextKind(4, c.contactAfter), c.calls);
        EXPECT_EQ(o.NextKind, cdkVanishBurst);
    }
}

// The gauge shows the larger remaining time of the live satellites, 300 - F - Work1, and hides when none
// lives.
TEST_F(CaldreSatellites, GaugeShowsTheLongestRemainingTime) {
    TFighterObject& first = Put(4, 20);
    for (int32_t i = 0; i < 10; ++i) Call(4);
    TFighterObject& second = Put(6, 21);
    for (int32_t i = 0; i < 8; ++i) Call(6);
    EXPECT_EQ(second.Work1, 5);
    CaldreGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 1);
    EXPECT_EQ(Own().ExtraGaugeValue, 290);  // the first: 300 - 10 - 0; the second 300 - 8 - 5
    first.AttackOff = 1;
    for (int32_t i = 0; i < 10; ++i) Call(4);  // disarmed until frame 30
    CaldreGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeValue, 287);  // the second now
    first.Live = second.Live = 0;
    CaldreGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
}

// Hit (her actions 180 to 442), both satellites vanish in the next frame and the gauge goes.
TEST_F(CaldreSatellites, VanishWhenSheIsHit) {
    for (const int32_t action : {179, 180, 300, 442, 443}) {
        SCOPED_TRACE(action);
        const bool hit = action >= 180 && action <= 442;
        TFighterObject& first = Put(4, 20);
        TFighterObject& second = Put(5, 21);
        Own().Action = action;
        Call(4);  // each call restores every object's per-frame values first: look before the next
        EXPECT_EQ(first.NextKind, hit ? cdkVanishBurst : -1);
        Call(5);
        EXPECT_EQ(second.NextKind, hit ? cdkVanishBurst : -1);
    }
    Own().Action = actStand;
    Put(4, 20);
    Put(5, 21);
    StepSandboxFrames(3);
    CaldreGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 1);
    Enter(0, actHitStandHeavy);
    StepSandboxFrames(2);
    EXPECT_EQ(Own().Objects[4].Kind, cdkVanishBurst);
    EXPECT_EQ(Own().Objects[5].Kind, cdkVanishBurst);
    CaldreGaugeHook(0);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
}

// One heavy button pressed in her last entries while she holds the other fires the satellite; the
// firing wins over her being hit, and the end of its life wins over both.
TEST_F(CaldreSatellites, FireOnOneHeavyButtonWhileTheOtherIsHeld) {
    const struct {
        const char* what;
        int32_t entry, press, holdHP, holdHK, action, frame, next;
    } cases[] = {
        {"HP pressed, HK held", 0, inpHP, 0, 4, actStand, 10, cdkAimedShot},
        {"HK pressed, HP held", 1, inpHK, 3, 0, actStand, 10, cdkAimedShot},
        {"HP pressed two entries back", 2, inpHP, 0, 4, actStand, 10, cdkAimedShot},
        {"HP pressed too long ago", 3, inpHP, 0, 4, actStand, 10, -1},
        {"HP pressed, nothing held", 0, inpHP, 0, 0, actStand, 10, -1},
        {"HP pressed, HP held", 0, inpHP, 5, 0, actStand, 10, -1},
        {"fired while hit", 0, inpHP, 0, 4, actHitStandHeavy, 10, cdkAimedShot},
        {"fired on its last frame", 0, inpHP, 0, 4, actStand, 300, cdkVanishBurst},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t& e : Own().InputHistory) e = inpNeutral;
        Own().InputHistory[c.entry] = c.press;
        Own().HoldHP = c.holdHP;
        Own().HoldHK = c.holdHK;
        Own().Action = c.action;
        TFighterObject& o = Put(4, 20);
        o.Frame = c.frame;
        o.Work1 = 0;
        Call(4);
        EXPECT_EQ(o.NextKind, c.next);
    }
}

// The pair swings along the two diagonals through her, mirror images about her line: the same distance
// ahead of (or behind) her, one above as far as the other is below; one passes behind the fighters while
// the other passes in front, and they swap every 24 frames. Facing left mirrors the swing.
TEST_F(CaldreSatellites, SwingAsMirrorImagesAboutHer) {
    for (const int32_t facing : {1, 0}) {
        for (const int32_t f : {0, 5, 23, 24, 40, 47, 48, 150, 299}) {
            SCOPED_TRACE(testing::Message() << "facing " << facing << " f " << f);
            TFighterObject& first = Put(4, 20);
            TFighterObject& second = Put(5, 21);
            first.Frame = second.Frame = f;
            first.Facing = second.Facing = static_cast<uint8_t>(facing);
            Call(4);
            const uint8_t firstBehind = first.DrawBehind;
            Call(5);
            EXPECT_NEAR(first.X, second.X, 10);
            EXPECT_NEAR(first.Y - Own().Y, Own().Y - second.Y, 10);
            EXPECT_EQ(firstBehind, f % 48 >= 24 ? 1 : 0);
            EXPECT_NE(firstBehind, second.DrawBehind);
            // The reach grows with the frame: r / 96 of the sine, about 21 px at the start.
            const int32_t r = f + 200;
            const int64_t s = FixedSin(static_cast<int16_t>((24 * f) & 1023));
            EXPECT_EQ(Own().Y - first.Y, s * r / 96);
        }
    }
    // Ahead of her when facing right, behind her when facing left, on the same frame.
    TFighterObject& right = Put(4, 21);
    right.Frame = 10;
    Call(4);
    const int32_t aheadRight = right.X - Own().X;
    TFighterObject& left = Put(4, 21);
    left.Frame = 10;
    left.Facing = 0;
    Call(4);
    EXPECT_GT(aheadRight, 0);
    EXPECT_EQ(left.X - Own().X, -aheadRight);
}

// The aimed shot takes its speeds on its first frame from where the opponent stands: level with it,
// forward at 864 a frame; straight above it, nearly 1600 forward and a steep climb. It strikes from its
// first frame, turns to face the opponent, keeps its speeds and vanishes after 120 frames.
TEST_F(CaldreSatellites, AimedShotFliesAtTheOpponent) {
    const struct {
        const char* what;
        int32_t dx, dy, speedX, velocityY;
    } cases[] = {
        {"level, far ahead", 100000, 0, 864, 6},
        {"level, close", 100, 0, 864, 1346},
        {"straight above", 0, -20000, 1599, -1346},
        {"below and ahead", 20000, 20000, 1219, 1035},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TFighterObject& o = Put(8, cdkAimedShot);
        Opp().X = o.X + c.dx;
        Opp().Y = o.Y + c.dy;
        Call(8);
        EXPECT_EQ(o.Work1, c.speedX);
        EXPECT_EQ(o.Work2, c.velocityY);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.TurnRequest, 1);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(Own().Afterimages, 1);
        Opp().X += 50000;  // the aim is taken once
        int32_t calls = 1;
        while (o.NextKind == -1 && calls < 500) {
            Call(8);
            ++calls;
            EXPECT_EQ(o.SpeedX, c.speedX);
            EXPECT_EQ(o.TurnRequest, 0);
        }
        EXPECT_EQ(calls, 120);
        EXPECT_EQ(o.NextKind, cdkVanishBurst);
    }
}

}  // namespace

}  // namespace caldre_satellites_test
