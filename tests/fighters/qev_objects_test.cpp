// Qev's object kinds, one handler call at a time as the object pass makes it: the shots' cells by speed,
// gravity drift and way back from beyond the stage, the rebounds, the bursts' children and ends, the
// sparks by slot, the default kind, the emitters' spirals, the shots by slot, the sweep's start and turn,
// the landed strike's leap and the rush.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qev/objects.h"
#include "fighters/qev/qev.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_objects_test {

namespace {

TFighterRecord& Own() { return FighterRecords[0]; }

class QevObjects : public QevSandbox {
protected:
    void SetUp() override {
        QevSandbox::SetUp();
        InitMathTables();
    }
    // A live object of the kind in the slot at frame f, facing right, its slot's gravity that of a launch.
    static TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
        TFighterObject& o = fighter_test::PutObject(index, kind, f, 30000);
        o.Gravity = 24.0;
        return o;
    }
    // One handler call as the object pass makes it.
    static void Call(int32_t index) { fighter_test::CallObject(index); }
    // The children the object asks for on each call from frame 0 until it ends or `calls` run out.
    static std::vector<int32_t> ChildrenOf(int32_t kind, int32_t calls, int32_t index = 5) {
        TFighterObject& o = Put(index, kind);
        std::vector<int32_t> kinds;
        for (int32_t i = 0; i < calls && o.Live != 0; ++i) {
            Call(index);
            kinds.push_back(o.ChildKind);
        }
        return kinds;
    }
};

// A shot shows its arc by its vertical speed; past +-10000 the engine's own cell stays.
TEST_F(QevObjects, ShotCellFollowsItsVerticalSpeed) {
    const struct {
        int32_t speed, light, heavy;
    } cases[] = {
        {10001, 0, 0},      {10000, 189, 196}, {271, 189, 196},  {270, 190, 197},  {191, 190, 197},
        {190, 191, 198},    {101, 191, 198},   {100, 192, 199},  {0, 192, 199},    {-100, 192, 199},
        {-101, 193, 200},   {-190, 193, 200},  {-191, 194, 201}, {-270, 194, 201}, {-271, 195, 202},
        {-10000, 195, 202}, {-10001, 0, 0},
    };
    for (const auto& c : cases) {
        for (const int32_t kind : {2, 3, 15, 18, 23}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " speed " << c.speed);
            TFighterObject& o = Put(4, kind, 3);
            o.VelocityY = c.speed;
            Call(4);
            EXPECT_EQ(o.Cell, kind == 2 || kind == 15 ? c.light : c.heavy);
            EXPECT_EQ(o.AttackOff, 0);
            EXPECT_EQ(o.HurtOff, 0);
            EXPECT_EQ(o.Sheet, 0);
            EXPECT_EQ(o.NoGravity, 0);
        }
    }
}

// The shots' launch, follow-ups and gravity drift; the rebounds keep their shot's follow-ups, turn round
// on their first frame and leave gravity alone.
TEST_F(QevObjects, ShotsAndReboundsLaunchDriftAndFollowUp) {
    const struct {
        int32_t kind, impulse, speed, follow, landing, damage, strength, level;
        long double drift;
        int32_t facing;  // after the first call
    } cases[] = {
        {2, 480, 470, 4, 31, 6320, 80, 1, -0.1L, 1},   {3, 100, 1120, 5, 32, 6320, 80, 1, 0.5L, 1},
        {17, 480, 560, 19, 34, 4320, 50, 2, -0.4L, 1}, {18, 256, 800, 20, 35, 4320, 50, 2, -0.4L, 1},
        {15, 320, 288, 4, 31, 6320, 80, 1, 0.0L, 0},   {16, 288, 224, 5, 32, 6320, 80, 1, 0.0L, 0},
        {22, 288, 200, 19, 34, 4320, 75, 2, 0.0L, 0},  {23, 260, 200, 20, 35, 4320, 75, 2, 0.0L, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.MomentumX = 700;
        Call(6);
        EXPECT_EQ(o.ImpulseX, c.impulse);
        EXPECT_EQ(o.VelocityY, c.speed);
        EXPECT_EQ(o.Posture, 3);
        // A thrown shot starts from a standstill; a rebound keeps the run it had.
        EXPECT_EQ(o.MomentumX, c.facing == 1 ? 0 : 700);
        EXPECT_EQ(o.Facing, c.facing);
        EXPECT_EQ(o.KindAfterHit, c.follow);
        EXPECT_EQ(o.KindAfterGuarded, c.follow);
        EXPECT_EQ(o.StruckKinds[0], c.follow);
        EXPECT_EQ(o.StruckKinds[2], c.follow);
        EXPECT_EQ(o.KindOnLanding, c.landing);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.GuardDamage, 140);
        EXPECT_EQ(o.Gravity, static_cast<double>(24.0L + c.drift));
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.Live, 1);
        // A later call neither launches nor turns again.
        o.ImpulseX = 0;
        Call(6);
        EXPECT_EQ(o.ImpulseX, 0);
        EXPECT_EQ(o.Facing, c.facing);
        EXPECT_EQ(o.Gravity, static_cast<double>(
                                 static_cast<long double>(static_cast<double>(24.0L + c.drift)) + c.drift));
    }
}

// A shot comes back as its rebound from the call that finds it beyond the stage edge it flies at;
// exactly on the edge is not beyond. Rebounds never turn back again.
TEST_F(QevObjects, ShotBeyondTheStageBecomesItsRebound) {
    const struct {
        int32_t kind, facing, x, next;
    } cases[] = {
        {2, 1, 64000, -1},  {2, 1, 64001, 15},  {3, 1, 64001, 16},  {17, 1, 64001, 22},
        {18, 1, 64001, 23}, {2, 0, 0, -1},      {2, 0, -1, 15},     {2, 1, -5000, -1},
        {2, 0, 70000, -1},  {15, 1, 90000, -1}, {15, 0, -9000, -1}, {22, 1, 90000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " facing " << c.facing << " x " << c.x);
        TFighterObject& o = Put(4, c.kind, 5);
        o.Facing = static_cast<uint8_t>(c.facing);
        o.X = c.x;
        Call(4);
        EXPECT_EQ(o.NextKind, c.next);
    }
}

// Bursts: the flash on frame 0, one spark a frame on 1-5, a landing burst's rising effect on 8 or 15, and
// nothing else; all end after 18 frames, without attacking.
TEST_F(QevObjects, BurstsPutOutFlashSparksAndRisingEffect) {
    const struct {
        int32_t kind, flash, spark, rising, risingAt, cell0;
    } cases[] = {
        {4, 8, 6, 0, -1, 242},  {5, 8, 7, 0, -1, 248},  {19, 21, 6, 0, -1, 242},  {20, 21, 7, 0, -1, 248},
        {31, 8, 6, 33, 8, 242}, {32, 8, 7, 33, 8, 248}, {34, 21, 6, 36, 15, 242}, {35, 21, 7, 36, 15, 248},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::vector<int32_t> expected(18, 0);
        expected[0] = c.flash;
        for (int32_t f = 1; f <= 5; ++f) expected[static_cast<size_t>(f)] = c.spark;
        if (c.risingAt >= 0) expected[static_cast<size_t>(c.risingAt)] = c.rising;
        EXPECT_EQ(ChildrenOf(c.kind, 30), expected);
        const TFighterObject& o = Own().Objects[5];
        EXPECT_EQ(o.Live, 0);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.HurtOff, 0);
        // The children come out 8 px above it; the cell cycles by three frames through six pictures.
        TFighterObject& again = Put(5, c.kind, 0);
        Call(5);
        EXPECT_EQ(again.ChildOffsetX, 0);
        EXPECT_EQ(again.ChildOffsetY, -800);
        EXPECT_EQ(again.Cell, c.cell0);
        Put(5, c.kind, 20);
        Call(5);
        EXPECT_EQ(again.Cell, c.cell0 + 0);  // (20 div 3) mod 6 = 0
        Put(5, c.kind, 17);
        Call(5);
        EXPECT_EQ(again.Cell, c.cell0 + 5);
    }
}

// Sparks leave by their slot: slots 3 and 4 get different speeds and different rows of cells.
TEST_F(QevObjects, SparksScatterByTheirSlot) {
    for (const int32_t kind : {6, 7}) {
        const int32_t rise = kind == 6 ? 480 : 560;
        const int32_t row = kind == 6 ? 203 : 221;
        for (const int32_t index : {3, 4, 5}) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " slot " << index);
            TFighterObject& o = Put(index, kind);
            Call(index);
            const auto across = static_cast<int16_t>((222 * index) & 1023);
            const auto up = static_cast<int16_t>((68 * index) & 1023);
            EXPECT_EQ(o.ImpulseX, FixedSin(across) * (index + 10) / 48);
            EXPECT_EQ(o.VelocityY, FixedCos(up) * (index + 5) / 48 + rise);
            EXPECT_EQ(o.Posture, 3);
            EXPECT_EQ(o.Cell, row + 6 * (index % 3));
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(o.HurtOff, 1);
        }
        TFighterObject& a = Put(3, kind);
        Call(3);
        TFighterObject& b = Put(4, kind);
        Call(4);
        EXPECT_NE(a.ImpulseX, b.ImpulseX);
        EXPECT_NE(a.VelocityY, b.VelocityY);
        EXPECT_NE(a.Cell, b.Cell);
        // Ends after 60 frames.
        TFighterObject& late = Put(3, kind, 59);
        Call(3);
        EXPECT_EQ(late.Live, 0);
    }
}

// Flashes and rising effects strike from their first frame and stay put or rise, slowing.
TEST_F(QevObjects, FlashesAndRisingEffectsStrikeOnceAndEnd) {
    const struct {
        int32_t kind, level, damage, strength, downed, sheet, cell0, life;
    } cases[] = {
        {8, 1, 3680, 50, 0, 0, 254, 12},
        {21, 2, 1180, 50, 1, 0, 254, 12},
        {33, 1, 4000, 80, 0, 1, 30, 64},
        {36, 2, 2500, 80, 1, 1, 30, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(7, c.kind);
        Call(7);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.HitsDowned, c.downed);
        EXPECT_EQ(o.Sheet, c.sheet);
        EXPECT_EQ(o.Cell, c.cell0);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.Posture, 2);
        // After a contact the attack stays off.
        o.AttackOff = 1;
        Call(7);
        EXPECT_EQ(o.AttackOff, 1);
        if (c.kind >= 33) {
            EXPECT_EQ(o.VelocityY, -197);
        }
        TFighterObject& last = Put(7, c.kind, c.life - 1);
        Call(7);
        EXPECT_EQ(last.Live, 0);
        TFighterObject& before = Put(7, c.kind, c.life - 2);
        Call(7);
        EXPECT_EQ(before.Live, 1);
    }
}

// Kinds 0, 1 and 37 on free their object on the first call.
TEST_F(QevObjects, KindsWithoutAHandlerOfTheirOwnEndAtOnce) {
    for (const int32_t kind : {0, 1, 37, 64, 127}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(9, kind);
        o.AttackOff = 0;
        o.Cell = 77;
        Call(9);
        EXPECT_EQ(o.Live, 0);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.AttackLevel, 1);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Cell, 0);
        EXPECT_EQ(o.Frame, 1);
    }
}

// Emitter 9 asks for 14 shots on a widening circle, emitter 12 for 18 on its ellipse; both strike on every
// fifth frame.
TEST_F(QevObjects, EmittersSprayTheirShotsAlongTheSpiral) {
    const struct { int32_t kind, child, count, life; } cases[] = {{9, 10, 14, 54}, {12, 13, 18, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(2, c.kind);
        int32_t children = 0;
        std::vector<int32_t> armed;
        int32_t calls = 0;
        while (o.Live != 0 && calls < 100) {
            const int32_t f = o.Frame;
            o.AttackOff = 1;
            Call(2);
            ++calls;
            if (o.ChildKind == c.child) {
                ++children;
                if (c.kind == 9) {
                    const int32_t r = 4 * f + 24;
                    const auto a = static_cast<int16_t>((1024 - 30 * f) & 1023);
                    EXPECT_EQ(o.ChildOffsetX, r * FixedSin(a) / 96) << f;
                    EXPECT_EQ(o.ChildOffsetY, r * FixedCos(a) / 96) << f;
                } else {
                    EXPECT_EQ(o.ChildOffsetX,
                              10 * f * FixedSin(static_cast<int16_t>((1024 + 24 * f) & 1023)) / 96)
                        << f;
                    EXPECT_EQ(o.ChildOffsetY,
                              10 * f * FixedCos(static_cast<int16_t>((1024 - 24 * f) & 1023)) / 96)
                        << f;
                }
            } else {
                EXPECT_EQ(o.ChildKind, 0) << f;
            }
            if (o.AttackOff == 0) armed.push_back(f);
            EXPECT_EQ(o.UnblockableCrouching, f < 12 ? 1 : 0) << f;
        }
        EXPECT_EQ(calls, c.life);
        EXPECT_EQ(children, c.count);
        std::vector<int32_t> fifths;
        for (int32_t f = 0; f < c.life; f += 5) fifths.push_back(f);
        EXPECT_EQ(armed, fifths);
    }
    // The drift emitter's shots leave on a path that is no circle: the sine runs forward, the cosine back.
    TFighterObject& o = Put(2, 12, 4);
    Call(2);
    EXPECT_EQ(o.SpeedX, 120);
}

// Spiral shots fly by their slot (slots 2 and 10 alike), drift shots drift by theirs; both wear down
// their guard damage and scatter (kind 11) when an enemy object strikes them.
TEST_F(QevObjects, ShotsFlyBySlotAndScatterWhenStruck) {
    const struct {
        int32_t kind, index, f, speedX, velocityY, guard;
    } cases[] = {
        {10, 2, 0, 648, 0, 68},   {10, 10, 0, 648, 0, 68}, {10, 3, 0, 712, 0, 68},
        {10, 2, 9, 648, 0, 66},   {13, 1, 0, 820, 0, 48},  {13, 1, 1, 820, -32, 48},
        {13, 5, 1, 820, -32, 48}, {13, 7, 5, 820, 32, 46}, {13, 4, 43, 820, -64, 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.index << " frame " << c.f);
        TFighterObject& o = Put(c.index, c.kind, c.f);
        Call(c.index);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.StruckKinds[1], 11);
        EXPECT_EQ(o.Live, c.f == 43 ? 0 : 1);
    }
    // Armed on frame 2 (10) or 1 (13).
    for (const int32_t kind : {10, 13}) {
        TFighterObject& o = Put(2, kind);
        std::vector<int32_t> armed;
        for (int32_t i = 0; i < 6; ++i) {
            o.AttackOff = 1;
            Call(2);
            if (o.AttackOff == 0) armed.push_back(i);
        }
        EXPECT_EQ(armed, (std::vector<int32_t>{kind == 10 ? 2 : 1})) << kind;
    }
    // The scattered shot leaves by its slot, strikes on frames 2 and 3 and ends on landing or at 82.
    TFighterObject& s = Put(3, 11);
    Call(3);
    EXPECT_EQ(s.ImpulseX, 64 * 3 - 240);
    EXPECT_EQ(s.VelocityY, 96 * 3 + 360);
    EXPECT_EQ(s.KindOnLanding, 0);
}

// The sweep starts 96 px behind the view on the side it comes from, wherever its owner stands; it turns
// into the return sweep on its 14th frame or once past X 70000; the return sweep is spent (27) by a
// hit or a guard, and the spent one never attacks.
TEST_F(QevObjects, SweepStartsBehindTheViewTurnsAndIsSpent) {
    CameraX = 0;
    Own().X = 3000;  // at the left stage edge
    TFighterObject& right = Put(4, 24);
    Call(4);
    EXPECT_EQ(right.X, -9600);
    EXPECT_EQ(right.ImpulseX, 4800);
    CameraX = 20000;
    TFighterObject& left = Put(4, 24);
    left.Facing = 0;
    Call(4);
    EXPECT_EQ(left.X, 61600);

    const struct {
        int32_t f, facing, x, next;
    } turns[] = {
        {12, 1, 30000, -1}, {13, 1, 30000, 26}, {5, 1, 70000, -1}, {5, 1, 70001, 26},
        {5, 0, -6000, -1},  {5, 0, -6001, 26},  {5, 0, 80000, -1},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(testing::Message() << t.f << " " << t.facing << " " << t.x);
        TFighterObject& o = Put(4, 24, t.f);
        o.Facing = static_cast<uint8_t>(t.facing);
        o.X = t.x;
        Call(4);
        EXPECT_EQ(o.NextKind, t.next);
        EXPECT_EQ(o.AttackOff, 0);
    }

    TFighterObject& back = Put(4, 26);
    Call(4);
    EXPECT_EQ(back.TurnRequest, 2);
    EXPECT_EQ(back.ImpulseX, -5800);
    EXPECT_EQ(back.KindAfterHit, 27);
    EXPECT_EQ(back.KindAfterGuarded, 27);
    EXPECT_EQ(back.HitStopFrames, 30);
    EXPECT_EQ(back.Damage, 8000);
    EXPECT_EQ(back.HitStrength, 75);

    TFighterObject& spent = Put(4, 27);
    for (int32_t i = 0; i < 60; ++i) {
        Call(4);
        EXPECT_EQ(spent.AttackOff, 1) << i;
        EXPECT_EQ(spent.Cell, 5) << i;
    }
    EXPECT_EQ(spent.Live, 0);
    TFighterObject& waiting = Put(4, 25, 99);
    Call(4);
    EXPECT_EQ(waiting.NextKind, 26);
    EXPECT_EQ(waiting.AttackOff, 1);
}

// The falling strike lands into 29, which waits, leaps on frame 12 striking, and runs on.
TEST_F(QevObjects, LandedStrikeLeapsOnItsTwelfthFrame) {
    TFighterObject& fall = Put(4, 28);
    Call(4);
    EXPECT_EQ(fall.KindOnLanding, 29);
    EXPECT_EQ(fall.AttackOff, 0);
    EXPECT_EQ(fall.ImpulseX, 2400);
    EXPECT_EQ(fall.VelocityY, -2200);
    EXPECT_EQ(fall.NoGravity, 0);

    const struct {
        int32_t f, cell, speedX, posture, attackOff;
    } cases[] = {
        {0, 10, 0, 0, 1},     {3, 10, 0, 0, 1},     {4, 11, 0, 2, 1},     {8, 12, 0, 2, 1},
        {12, 13, 3400, 3, 0}, {13, 13, 3000, 2, 1}, {40, 13, 3000, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        TFighterObject& o = Put(4, 29, c.f);
        Call(4);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.Posture, c.posture);
        EXPECT_EQ(o.AttackOff, c.attackOff);
        EXPECT_EQ(o.KindOnLanding, 0);
    }
    TFighterObject& o = Put(4, 29, 89);
    Call(4);
    EXPECT_EQ(o.Live, 0);
}

// The rush is live on every call, shoves with its push box for 18 frames and ends after 65 calls.
TEST_F(QevObjects, RushStrikesEveryCallAndEndsAfterSixtyFiveCalls) {
    CameraX = 10000;
    TFighterObject& o = Put(4, 30);
    int32_t calls = 0;
    while (o.Live != 0 && calls < 100) {
        const int32_t f = o.Frame;
        o.AttackOff = 1;
        Call(4);
        ++calls;
        EXPECT_EQ(o.AttackOff, 0) << f;
        EXPECT_EQ(o.PushOff, f < 18 ? 0 : 1) << f;
        EXPECT_EQ(o.Cell, f % 16 + 14) << f;
        EXPECT_EQ(o.Damage, 4000 + 540 * (f % 6)) << f;
        if (f == 0) {
            EXPECT_EQ(o.X, 400);
        }
    }
    EXPECT_EQ(calls, 65);
}

// The flash at his side runs in freezes and ends after 36 frames.
TEST_F(QevObjects, SuperFlashRunsInFreezesAndEnds) {
    TFighterObject& o = Put(4, 14);
    Call(4);
    EXPECT_EQ(o.RunsInFreeze, 1);
    EXPECT_EQ(o.AttackOff, 1);
    EXPECT_EQ(o.Cell, 290);
    EXPECT_EQ(o.Posture, 0);
    TFighterObject& last = Put(4, 14, 35);
    Call(4);
    EXPECT_EQ(last.Live, 0);
}

// The falling strike launches nothing: it falls under the gravity its slot's last occupant left, so two
// strikes from slots with different histories fall at different speeds; on the ground it becomes 29.
TEST_F(QevObjects, FallingStrikeFallsUnderItsSlotsOldGravity) {
    for (TFighterObject& o : Own().Objects) o.Live = 0;
    TFighterObject& light = Put(4, 28);
    TFighterObject& heavy = Put(5, 28);
    light.Y = heavy.Y = 2000;
    light.Gravity = 24.0;
    heavy.Gravity = 90.0;
    for (int32_t i = 0; i < 3; ++i) {
        ApplyObjectDefaults();
        RunObjects();
    }
    EXPECT_NE(light.Y, heavy.Y);
    EXPECT_EQ(light.Kind, 28);
    EXPECT_EQ(heavy.Kind, 28);
    for (int32_t i = 0; i < 200 && light.Kind == 28; ++i) {
        ApplyObjectDefaults();
        RunObjects();
    }
    EXPECT_EQ(light.Kind, 29);
    EXPECT_EQ(light.Live, 1);
}

}  // namespace

}  // namespace qev_objects_test
