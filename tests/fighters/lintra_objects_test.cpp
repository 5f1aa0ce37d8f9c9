// Lintra's shots, one handler call at a time as the object pass makes it and in stepped frames where the
// engine's gravity step, a landing, a contact or the trail's start decide: the streak shots' launch, bend,
// trail and single hit; the spray shots launched by their slot and their drifting sparks; the thrown and
// flying shots by their table, their fall on the slot's old gravity, their landings and their debris.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace lintra_objects_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
constexpr auto Codes = fighter_test::ReactionCodes;
using object_test::Call;
using object_test::Put;

bool operator==(const TPoint& a, const TPoint& b) { return a.X == b.X && a.Y == b.Y; }

void ClearObjects() {
    for (TFighterRecord& r : FighterRecords) {
        for (TFighterObject& o : r.Objects) o.Live = 0;
    }
}

// The sandbox's cells have no attack boxes: one round the anchor on every effect cell of the side.
void ArmEffectCells(int32_t slot) {
    for (TCellBoxes& b : FighterRecords[slot].CellBoxes[1])
        b.AttackBox1 = b.AttackBox2 = TBox{-10, -10, 10, 10};
}

class LintraObjects : public LintraSandbox {
protected:
    void SetUp() override {
        LintraSandbox::SetUp();
        InitMathTables();
        ClearObjects();
    }
};

// The streak shots: what they write, the launch of their first frame, their clip and attack from frame 0,
// the bend of the slot's gravity on every call (frame 0 included), and their life.
TEST_F(LintraObjects, StreakShotsLaunchArmedAndBendTheirSlotsGravity) {
    const struct {
        int32_t kind, velocityY, impulseX;
        double bend;
    } cases[] = {{1, 200, 1600, 0.0}, {2, -160, 1100, -0.2}, {3, 800, 720, 1.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(4, c.kind);
        o.Gravity = 5.0;
        o.ImpulseX = 0;
        Call(4);
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.ImpulseX, c.impulseX);
        EXPECT_EQ(o.Gravity, 5.0 + c.bend);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.AttackLevel, 1);
        EXPECT_EQ(o.Attack.AttackClass, acAir);
        EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{30, 30, 41, 30, 30, 41}));
        EXPECT_EQ(o.Damage, 5500);
        EXPECT_EQ(o.HitStrength, 100);
        EXPECT_EQ(o.GuardDamage, 38);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.HitStopFrames, 2);
        EXPECT_EQ(o.LowGaugeGain, 1);
        EXPECT_EQ(o.KeepOwnerHitFlag, 1);
        EXPECT_EQ(o.HitsDowned, 1);
        EXPECT_EQ(o.StruckKinds[0] | o.StruckKinds[1] | o.StruckKinds[2], 0);
        EXPECT_EQ(o.KindOnLanding, 0);
        EXPECT_EQ(o.ChildKind, 0);
        // Drawn as three lines only, cell 0 of the effect sheet behind them.
        EXPECT_EQ(o.CustomVisual, 1);
        EXPECT_EQ(o.LineStyle, lsLine2);
        EXPECT_EQ(o.LineCount, 3);
        EXPECT_EQ(o.BlendFlags, 2);
        EXPECT_EQ(o.DrawAfterimages, 0);
        EXPECT_EQ((std::array<uint8_t, 3>{o.LineColorA[0], o.LineColorA[1], o.LineColorA[2]}),
                  (std::array<uint8_t, 3>{7, 8, 9}));
        EXPECT_EQ((std::array<uint8_t, 3>{o.LineColorB[0], o.LineColorB[1], o.LineColorB[2]}),
                  (std::array<uint8_t, 3>{8, 9, 9}));
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Cell, 0);

        // Later calls: airborne, no new launch or attack, the bend again.
        Put(4, c.kind, 7);
        o.Gravity = 10.0;
        o.ImpulseX = 0;
        Call(4);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.ImpulseX, 0);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.Gravity, 10.0 + c.bend);

        EXPECT_EQ(object_test::ArmedFrames(c.kind, 70), (std::vector<int32_t>{0}));
        EXPECT_EQ(object_test::LifeOf(c.kind, 100), 60);
    }
}

// In flight: the first frame's bend acts on the slot's old gravity and the launch overwrites it, so all
// three leave alike whatever the slot held; from the second frame the low shot's gravity grows less than
// the flat shot's and the lobbed shot's more.
TEST_F(LintraObjects, StreakShotsBendFromTheirSecondFrame) {
    std::array<double, 4> afterLaunch{};
    std::array<double, 4> afterSecond{};
    for (const double old : {0.0, 48.0}) {
        for (int32_t kind = 1; kind <= 3; ++kind) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " slot gravity " << old);
            ClearObjects();
            TFighterObject& o = Put(8, kind);
            o.Y = 8000;
            o.Gravity = old;
            StepSandboxFrame();
            afterLaunch[kind] = o.Gravity;
            EXPECT_EQ(o.Gravity, afterLaunch[1]);
            StepSandboxFrame();
            afterSecond[kind] = o.Gravity;
        }
        EXPECT_LT(afterSecond[2], afterSecond[1]);
        EXPECT_GT(afterSecond[3], afterSecond[1]);
    }
}

// The trail follows the positions each frame starts from: segments 0 and 1 join this frame's to last
// frame's, segment 2 last frame's to the one before; on the first frame all three sit on the spawn point.
TEST_F(LintraObjects, StreakTrailJoinsTheLastThreePositions) {
    for (const int32_t kind : {2, 4}) {
        SCOPED_TRACE(kind);
        ClearObjects();
        TFighterObject& o = Put(9, kind);
        o.Y = 6000;
        std::vector<TPoint> starts;
        for (int32_t f = 0; f < 12 && o.Live != 0; ++f) {
            starts.push_back(TPoint{o.X, o.Y});
            StepSandboxFrame();
            const size_t n = starts.size();
            const TPoint now = starts[n - 1];
            const TPoint last = starts[n >= 2 ? n - 2 : 0];
            const TPoint before = starts[n >= 3 ? n - 3 : 0];
            SCOPED_TRACE(f);
            EXPECT_TRUE(o.LineFrom[0] == now && o.LineFrom[1] == now);
            EXPECT_TRUE(o.LineTo[0] == last && o.LineTo[1] == last);
            EXPECT_TRUE(o.LineFrom[2] == last);
            EXPECT_TRUE(o.LineTo[2] == before);
            EXPECT_EQ(o.CustomVisual, 1);
        }
        EXPECT_FALSE(starts[1] == starts[2]) << "it moves";
    }
}

// A spray shot's launch comes from its own slot index and repeats every 28 slots.
TEST_F(LintraObjects, SprayShotsFlyBySlotIndex) {
    const struct {
        int32_t index, velocityY, impulseX;
    } cases[] = {
        {0, 100, 1700},  {1, 180, 1580},  {2, 260, 1460},  {3, 340, 1340},  {4, 100, 1220},  {5, 180, 1660},
        {13, 180, 1260}, {14, 260, 1700}, {27, 340, 1260}, {28, 100, 1700}, {63, 340, 1420},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TFighterObject& o = Put(c.index, 4);
        o.ImpulseX = 0;
        Call(c.index);
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.ImpulseX, c.impulseX);
        o.Live = 0;
    }
}

// What a spray shot writes: its attack, its cells by turns, its picture drawn once at its own position
// besides the lines, a spark 800 behind it on every frame; 40 frames.
TEST_F(LintraObjects, SprayShotDrawsItselfAndDropsASparkEveryFrame) {
    const struct { int32_t f, cell; } cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 1}, {39, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        TFighterObject& o = Put(6, 4, c.f);
        o.X = 31234;
        o.Y = 9876;
        Call(6);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.AttackLevel, 3);
        EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{30, 30, 51, 41, 30, 51}));
        EXPECT_EQ(o.Damage, 2000);
        EXPECT_EQ(o.GuardDamage, 38);
        EXPECT_EQ(o.BlendFlags, 0);
        EXPECT_EQ(o.CustomVisual, 1);
        EXPECT_EQ(o.LineCount, 3);
        EXPECT_EQ((std::array<uint8_t, 6>{o.LineColorA[0], o.LineColorB[0], o.LineColorA[1], o.LineColorB[1],
                                          o.LineColorA[2], o.LineColorB[2]}),
                  (std::array<uint8_t, 6>{19, 20, 21, 22, 23, 24}));
        EXPECT_EQ(o.DrawAfterimages, 1);
        EXPECT_EQ(o.AfterimageCount, 1);
        EXPECT_TRUE(o.Afterimages[0] == (TPoint{31234, 9876}));
        EXPECT_EQ(o.ChildKind, 17);
        EXPECT_EQ(o.ChildOffsetX, -800);
        EXPECT_EQ(o.ChildOffsetY, 0);
    }
    EXPECT_EQ(object_test::ArmedFrames(4, 50), (std::vector<int32_t>{0}));
    EXPECT_EQ(object_test::LifeOf(4, 100), 40);
}

// A spark drifts by its own slot index, never strikes, and is gone after 24 frames.
TEST_F(LintraObjects, SparksDriftBySlotIndex) {
    const struct {
        int32_t index, speedX, velocityY;
    } cases[] = {{0, 160, -140}, {1, 64, 52},   {2, -32, -16}, {3, 92, -84},
                 {7, 148, -96},  {28, 112, 36}, {63, 52, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ClearObjects();
        TFighterObject& o = Put(c.index, 17);
        o.Y = 9000;
        const int32_t x = o.X;
        StepSandboxFrames(5);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.X, x + 5 * c.speedX);
        EXPECT_EQ(o.Y, 9000 + 5 * c.velocityY);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.Live, 1);
    }
    const struct { int32_t f, cell; } cells[] = {{0, 5}, {2, 5}, {3, 6}, {21, 12}, {23, 12}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.f);
        TFighterObject& o = Put(5, 17, c.f);
        o.AttackOff = 0;
        o.DrawAfterimages = 1;
        Call(5);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.DrawAfterimages, 0);
        EXPECT_EQ(o.AttackLevel, 3);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{30, 30, 41, 30, 30, 41}));
    }
    EXPECT_EQ(object_test::LifeOf(17, 100), 24);
}

// The thrown and flying shots by their table: speeds written every frame, her own sheet's cells by turns,
// unguardable crouching, their attack from frame 0 only, what a landing and an enemy object make of them.
TEST_F(LintraObjects, ThrownAndFlyingShotsByTheirTable) {
    const struct {
        int32_t kind, level, noGravity, velocityY, speedX;
        uint8_t code;
        int32_t damage, landing, struck, cell, life;
    } cases[] = {
        {5, 1, 0, -300, 600, 20, 3200, 7, 10, 201, 240},  {6, 1, 0, -600, 300, 20, 3200, 8, 11, 205, 240},
        {13, 3, 0, -100, 200, 41, 3200, 15, 0, 201, 240}, {14, 3, 0, -200, 100, 41, 3200, 16, 0, 205, 240},
        {12, 1, 1, 0, 900, 30, 5200, 8, 11, 242, 240},    {9, 1, 0, 1000, 500, 41, 5600, 0, 0, 209, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (const int32_t f : {0, 1, 2, 77}) {
            SCOPED_TRACE(f);
            TFighterObject& o = Put(7, c.kind, f);
            o.KindOnLanding = 99;
            Call(7);
            EXPECT_EQ(o.AttackLevel, c.level);
            EXPECT_EQ(o.NoGravity, c.noGravity);
            EXPECT_EQ(o.VelocityY, c.velocityY);
            EXPECT_EQ(o.SpeedX, c.speedX);
            EXPECT_EQ(o.Attack.AttackClass, acAir);
            EXPECT_EQ(Codes(o), (std::array<uint8_t, 6>{c.code, c.code, c.code, c.code, c.code, c.code}));
            EXPECT_EQ(o.Damage, c.damage);
            EXPECT_EQ(o.HitStrength, 90);
            EXPECT_EQ(o.GuardDamage, 120);
            EXPECT_EQ(o.KindOnLanding, c.landing);
            for (const int32_t k : o.StruckKinds) EXPECT_EQ(k, c.struck);
            EXPECT_EQ(o.Sheet, 0);
            EXPECT_EQ(o.Cell, c.cell + f % 2);
            EXPECT_EQ(o.UnblockableCrouching, 1);
            EXPECT_EQ(o.HitsDowned, 1);
            EXPECT_EQ(o.HurtOff, 0);
            EXPECT_EQ(o.PushOff, 1);
            EXPECT_EQ(o.Posture, 2);
            EXPECT_EQ(o.AttackOff, f == 0 ? 0 : 1);
            EXPECT_EQ(o.CustomVisual, 0);
        }
        EXPECT_EQ(object_test::LifeOf(c.kind, 300), c.life);
    }
}

// Thrown down from the air, a projectile falls on whatever gravity its slot last held (a fresh slot's 0
// keeps the fall even, a used one's grows), the same path on every run, and turns into its floor kind where
// it reaches the floor.
TEST_F(LintraObjects, ThrownProjectilesFallOnTheSlotsGravityAndLandAsFloorKinds) {
    const struct { int32_t kind, floorKind; } cases[] = {{5, 7}, {6, 8}, {13, 15}, {14, 16}};
    auto fall = [](int32_t kind, double gravity) {
        ClearObjects();
        TFighterObject& o = Put(11, kind);
        o.Y = 14000;
        o.Gravity = gravity;
        std::vector<int32_t> path;
        for (int32_t f = 0; f < 240 && o.Kind == kind; ++f) {
            StepSandboxFrame();
            path.push_back(o.Y);
        }
        path.push_back(o.Kind);
        return path;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::vector<int32_t> fresh = fall(c.kind, 0.0);
        const std::vector<int32_t> used = fall(c.kind, 48.0);
        EXPECT_EQ(fresh, fall(c.kind, 0.0));
        EXPECT_EQ(used, fall(c.kind, 48.0));
        EXPECT_NE(fresh, used);
        ASSERT_GE(fresh.size(), 5u);
        ASSERT_GE(used.size(), 5u);
        // Y by frame, then the kind: the last two Y entries may be the landing's.
        const size_t fy = fresh.size() - 3;
        const size_t uy = used.size() - 3;
        EXPECT_EQ(fresh[1] - fresh[0], fresh[fy] - fresh[fy - 1]) << "no gravity in a fresh slot";
        EXPECT_GT(used[1] - used[0], fresh[1] - fresh[0]) << "the used slot's gravity pulls it down faster";
        EXPECT_GT(used[uy] - used[uy - 1], used[1] - used[0]) << "and that gravity keeps growing";
        EXPECT_EQ(fresh.back(), c.floorKind);
        EXPECT_EQ(used.back(), c.floorKind);
    }
}

// The ground shot flies level at its spawn height, 900 forward a frame, all its 240 frames.
TEST_F(LintraObjects, GroundShotKeepsItsHeight) {
    TFighterObject& o = Put(12, 12);
    o.Y = 17200;
    o.Gravity = 30.0;
    int32_t frames = 0;
    while (o.Live != 0 && frames < 300) {
        const int32_t x = o.X;
        StepSandboxFrame();
        ++frames;
        ASSERT_EQ(o.Y, 17200) << frames;
        if (o.Live != 0) {
            ASSERT_EQ(o.X - x, 900) << frames;
        }
    }
    EXPECT_EQ(frames, 240);
}

// Struck by an enemy object, the air specials' projectiles and the ground shot turn into debris; the air
// super's projectiles and the rising shot stay what they are.
TEST_F(LintraObjects, EnemyObjectsStrikeSomeShotsIntoDebris) {
    const struct {
        int32_t kind, becomes;
    } cases[] = {{5, 10}, {6, 11}, {12, 11}, {13, 13}, {14, 14}, {9, 9}};
    ArmEffectCells(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearObjects();
        TFighterObject& shot = Put(3, c.kind, 5);
        shot.X = 32000;
        shot.Y = 10000;
        TFighterObject& striker = Opp().Objects[0];
        striker = shot;
        striker.Kind = 1;  // her flat streak shot, armed from its frame 0
        striker.Frame = 0;
        striker.X = shot.X + 1000;
        striker.Facing = 0;
        striker.Direction = -1;
        StepSandboxFrame();
        EXPECT_EQ(striker.AttackOff, 1) << "the striker connected";
        EXPECT_EQ(shot.Kind, c.becomes);
    }
}

class LintraObjectsVsThessa : public LintraVersusThessa {
protected:
    void SetUp() override {
        LintraVersusThessa::SetUp();
        InitMathTables();
        ClearObjects();
        ArmEffectCells(0);
    }
};

// A streak shot that hits takes thessa's life once and flies on, drawing its trail from where each frame
// starts, until the floor or its 60th frame.
TEST_F(LintraObjectsVsThessa, StreakShotHitsOnceAndFliesOn) {
    TFighterObject& o = Put(2, 1);
    o.X = Opp().X - 2500;
    o.Y = Opp().Y - 5000;
    int32_t life = Opp().Life;
    int32_t hits = 0;
    int32_t hitAt = -1;
    int32_t framesAfter = 0;
    for (int32_t f = 0; f < 70 && o.Live != 0 && o.Kind == 1; ++f) {
        const TPoint start{o.X, o.Y};
        StepSandboxFrame();
        if (Opp().Life != life) {
            life = Opp().Life;
            ++hits;
            if (hitAt < 0) hitAt = f;
        }
        if (hitAt >= 0 && f > hitAt && o.Live != 0 && o.Kind == 1) {
            ++framesAfter;
            EXPECT_EQ(o.AttackOff, 1) << f;
            EXPECT_EQ(o.CustomVisual, 1) << f;
            EXPECT_TRUE(o.LineFrom[0] == start) << f;
        }
    }
    ASSERT_GE(hitAt, 0) << "the shot never hit";
    EXPECT_EQ(hits, 1);
    EXPECT_GT(framesAfter, 3) << "it flew on after the hit";
    // Gone at its 60th frame, or turned into kind 0 (removed next) where it reached the floor.
    EXPECT_TRUE(o.Live == 0 ? o.Frame == 60 : o.Kind == 0) << o.Frame;
}

}  // namespace

}  // namespace lintra_objects_test
