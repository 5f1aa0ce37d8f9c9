// Qor's air-special shots and their bursts, one handler call at a time as the object pass makes it, and
// stepped frames where the engine's landing decides what follows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "platform/sound.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_shots_test {

namespace {

using fighter_test::Own;
using object_test::ArmedFrames;
using object_test::AttackOf;
using object_test::Call;
using object_test::LifeOf;
using object_test::Put;

class QorShots : public QorSandbox {
protected:
    void SetUp() override {
        QorSandbox::SetUp();
        InitMathTables();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
    }
};

// What each shot writes on its first call in slots 5 and 6 (spread 120 and 16 for the gauge shots), over
// stale values its slot held: speeds, level, hit values, its own hit-stop, the kinds it turns into.
TEST_F(QorShots, EachShotWritesItsSpeedsAndHitValuesOnItsFirstFrame) {
    const struct {
        int32_t kind, index, velocity, speed, cell, level, damage, strength, guard, customStop, stopFrames,
            onLanding, onGuarded, lowGain;
    } cases[] = {
        {14, 5, -600, 600, 69, 1, 8000, 20, 150, 0, 77, 16, 18, 0},
        {14, 6, -600, 600, 69, 1, 8000, 20, 150, 0, 77, 16, 18, 0},
        {15, 6, -300, 900, 73, 1, 8000, 20, 150, 0, 77, 17, 18, 0},
        {19, 5, -736, 464, 69, 2, 4100, 25, 98, 1, 0, 16, 18, 1},
        {19, 6, -840, 360, 69, 2, 4100, 25, 98, 1, 0, 16, 18, 1},
        {29, 6, -840, 360, 69, 2, 4100, 25, 110, 1, 20, 16, 18, 1},
        {20, 6, -540, 660, 73, 2, 4100, 25, 98, 0, 77, 18, 17, 1},
        {20, 0, -556, 644, 73, 2, 4100, 25, 98, 0, 77, 18, 17, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.index);
        TFighterObject& o = Put(c.index, c.kind);
        o.HitStopFrames = 77;  // what the slot last held; a shot without its own stop leaves it
        o.KindOnLanding = 55;
        o.Sheet = 0;
        o.NoGravity = 1;
        o.BlendFlags = 4;
        o.RunsInFreeze = 1;
        Call(c.index);
        EXPECT_EQ(o.VelocityY, c.velocity);
        EXPECT_EQ(o.SpeedX, c.speed);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.BlendFlags, 0);
        EXPECT_EQ(o.RunsInFreeze, 0);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.CustomHitStop, c.customStop);
        EXPECT_EQ(o.HitStopFrames, c.stopFrames);
        EXPECT_EQ(o.HitsDowned, 1);
        EXPECT_EQ(o.UnblockableCrouching, 1);
        EXPECT_EQ(o.UnblockableStanding, 0);
        EXPECT_EQ(o.KindOnLanding, c.onLanding);
        EXPECT_EQ(o.KindAfterGuarded, c.onGuarded);
        EXPECT_EQ(o.KindAfterHit, 0);
        EXPECT_EQ(o.LowGaugeGain, c.lowGain);
        EXPECT_EQ(AttackOf(o),
                  (std::array<uint8_t, 7>{hrLight, hrLight, hrLight, hrLight, hrLight, hrLight, acAir}));
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.Live, 1);
    }
}

// Over a whole life: armed on the first frame only, 240 calls, the four cells cycling, and the speeds
// restated on every frame whatever the motion step left.
TEST_F(QorShots, ShotsArmOnceLive240FramesAndRestateTheirSpeeds) {
    const struct {
        int32_t kind, cell, velocity, speed;
    } cases[] = {{14, 69, -600, 600},
                 {15, 73, -300, 900},
                 {19, 69, -736, 464},
                 {20, 73, -436, 764},
                 {29, 69, -736, 464}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(ArmedFrames(c.kind, 300), std::vector<int32_t>{0});
        EXPECT_EQ(LifeOf(c.kind, 300), 240);
        TFighterObject& o = Put(5, c.kind);
        std::vector<int32_t> cells;
        for (int32_t f = 0; f < 240; ++f) {
            o.VelocityY = -5;
            o.AttackOff = 1;
            Call(5);
            cells.push_back(o.Cell);
            EXPECT_EQ(o.VelocityY, c.velocity) << "frame " << f;
            EXPECT_EQ(o.SpeedX, c.speed) << "frame " << f;
            EXPECT_EQ(o.AttackOff, f == 0 ? 0 : 1) << "frame " << f;  // after the first, never re-armed
            if (o.Live == 0) break;
        }
        ASSERT_EQ(cells.size(), 240u);
        for (size_t f = 0; f < cells.size(); ++f) EXPECT_EQ(cells[f], c.cell + static_cast<int32_t>(f % 4));
        EXPECT_EQ(o.Live, 0);
    }
}

// The gauge shots deal 3000 while a clone (kind 5) lives, tested every frame: a shot in flight turns weak
// when the clone appears and strong again on its first frame after the clone ends. The plain shots keep 8000.
TEST_F(QorShots, GaugeShotsAreWeakerWhileACloneLives) {
    const struct {
        int32_t kind, strong, weak;
    } cases[] = {{19, 4100, 3000}, {20, 4100, 3000}, {29, 4100, 3000}, {14, 8000, 8000}, {15, 8000, 8000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& clone = fighter_test::PutObject(40, 5, 0, 20000);
        clone.Live = 0;
        TFighterObject& o = Put(6, c.kind);
        std::vector<int32_t> damage;
        for (int32_t f = 0; f < 6; ++f) {
            clone.Live = f >= 2 && f <= 3 ? 1 : 0;
            Call(6);
            damage.push_back(o.Damage);
        }
        EXPECT_EQ(damage, (std::vector<int32_t>{c.strong, c.strong, c.weak, c.weak, c.strong, c.strong}));
        clone.Live = 0;
    }
}

// The bursts: cells over their lives, lengths, their clip on the first frame only, boxes off and no attack.
TEST_F(QorShots, BurstsPlayTheirCellsAndClipAndLiveTheirTime) {
    const struct {
        int32_t kind, life, clip;
        std::vector<int32_t> cells;
    } cases[] = {
        {16, 48, 9, {77, 77, 77, 78, 78, 78, 79, 79, 79, 80, 80, 80, 77, 77, 77, 78,
                     78, 78, 79, 79, 79, 80, 80, 80, 77, 77, 77, 78, 78, 78, 79, 79,
                     79, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81, 81}},
        {17, 48, 9, {82, 82, 82, 83, 83, 83, 84, 84, 84, 85, 85, 85, 82, 82, 82, 83,
                     83, 83, 84, 84, 84, 85, 85, 85, 82, 82, 82, 83, 83, 83, 84, 84,
                     84, 86, 86, 86, 86, 86, 86, 86, 86, 86, 86, 86, 86, 86, 86, 86}},
        {18, 66, 10, {87, 87, 88, 88, 89, 89, 90, 90, 91, 91, 92, 92, 93, 93, 94, 94, 87,
                      87, 88, 88, 89, 89, 90, 90, 91, 91, 92, 92, 93, 93, 94, 94, 87, 87,
                      88, 88, 89, 89, 90, 90, 91, 91, 92, 92, 93, 93, 94, 94, 87, 87, 88,
                      88, 89, 89, 90, 90, 91, 91, 92, 92, 93, 93, 94, 94, 87, 87}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(5, c.kind);
        o.AttackOff = 0;
        o.HurtOff = 0;
        o.PushOff = 0;
        std::vector<int32_t> cells;
        std::vector<int32_t> clipFrames;
        for (int32_t f = 0; f < 100 && o.Live != 0; ++f) {
            plat::ClearSoundLog();
            Call(5);
            cells.push_back(o.Cell);
            if (qor_test::ClipPlays(c.clip) > 0) clipFrames.push_back(f);
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(o.HurtOff, 1);
            EXPECT_EQ(o.PushOff, 1);
            EXPECT_EQ(o.AttackLevel, 0);
            EXPECT_EQ(o.Sheet, 1);
        }
        EXPECT_EQ(static_cast<int32_t>(cells.size()), c.life);
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(clipFrames, std::vector<int32_t>{0});
    }
}

// The floor bursts sit still on the floor; the bouncing burst is launched on its first frame only, up and
// sideways by its slot, and keeps no landing kind its slot held.
TEST_F(QorShots, FloorBurstsSitStillAndTheBouncingBurstLaunchesBySlot) {
    for (int32_t kind : {16, 17}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(5, kind);
        o.VelocityY = 300;
        Call(5);
        EXPECT_EQ(o.Posture, 0);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.VelocityY, 0);
        EXPECT_EQ(o.SpeedX, 0);
    }
    const struct {
        int32_t index, velocity, impulse;
    } cases[] = {{0, 400, -320}, {5, 560, -160}, {9, 688, -272}, {12, 464, -176}, {63, 496, -224}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TFighterObject& o = Put(c.index, 18);
        o.KindOnLanding = 16;
        o.ImpulseX = 0;
        o.NoGravity = 1;
        Call(c.index);
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.VelocityY, c.velocity);
        EXPECT_EQ(o.ImpulseX, c.impulse);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.KindOnLanding, 0);
        o.Posture = 2;
        o.VelocityY = -200;
        o.ImpulseX = 0;
        Call(c.index);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.VelocityY, -200);
        EXPECT_EQ(o.ImpulseX, 0);
    }
}

// Stepped: each shot falls under the engine's gravity and turns into its burst where it lands; the floor
// bursts then stay on the floor until their end, and the bouncing burst ends where it comes down.
TEST_F(QorShots, ShotsLandIntoTheirBurstsAndTheBouncingBurstEndsOnLanding) {
    const struct { int32_t kind, landsAs; } cases[] = {{14, 16}, {15, 17}, {19, 16}, {29, 16}, {20, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (TFighterObject& x : Own().Objects) x.Live = 0;
        TFighterObject& o = Put(6, c.kind);
        o.X = fighter_test::Opp().X + 8000;  // flying away from both fighters
        o.Y = 10000;
        int32_t frames = 0;
        while (o.Kind == c.kind && o.Live != 0 && frames < 240) {
            StepSandboxFrame();
            ++frames;
        }
        ASSERT_EQ(o.Kind, c.landsAs);
        EXPECT_EQ(o.Live, 1);
        EXPECT_LT(frames, 100);
        if (c.landsAs == 18) {
            int32_t bounce = 0;
            while (o.Live != 0 && bounce < 100) {
                StepSandboxFrame();
                ++bounce;
            }
            EXPECT_GT(bounce, 2);
            EXPECT_LT(bounce, 66);  // it came down before its length ran out
        } else {
            const int32_t y = o.Y;
            StepSandboxFrames(47);
            EXPECT_EQ(o.Live, 1);
            EXPECT_EQ(o.Y, y);
            StepSandboxFrame();
            EXPECT_EQ(o.Live, 0);
        }
    }
}

// Stepped: a shot dropped onto the opponent. Guarded, it chips and turns into its guard burst at once;
// taken, it deals its damage once (the gauge shots about half the plain ones) and flies on unarmed as the
// same kind.
TEST_F(QorShots, AGuardedShotTurnsIntoItsBurstAndATakenOneFliesOnUnarmed) {
    const struct {
        int32_t kind;
        bool guarded;
        int32_t after, loss;  // the kind after the contact, the opponent's life lost
    } cases[] = {{14, true, 18, 555}, {15, true, 18, 555},   {19, true, 18, 379},  {29, true, 18, 379},
                 {20, true, 17, 379}, {14, false, 14, 1536}, {19, false, 19, 964}, {20, false, 20, 964}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.guarded ? " guarded" : " taken"));
        Fresh();
        InitMathTables();
        for (TFighterObject& x : Own().Objects) x.Live = 0;
        if (!c.guarded) attack_probe::SwitchGuardOff();
        const int32_t life = fighter_test::Opp().Life;
        TFighterObject& o = Put(6, c.kind);
        o.X = fighter_test::Opp().X - 1000;
        o.Y = fighter_test::Opp().Y - 6000;
        int32_t frames = 0;
        while (o.Kind == c.kind && (frames == 0 || o.AttackOff == 0) && frames < 60) {
            StepSandboxFrame();
            ++frames;
        }
        EXPECT_LT(frames, 60);
        EXPECT_EQ(o.Kind, c.after);
        EXPECT_EQ(o.Live, 1);
        EXPECT_EQ(life - fighter_test::Opp().Life, c.loss);
        if (!c.guarded) {
            const int32_t hurt = fighter_test::Opp().Life;
            StepSandboxFrames(3);
            EXPECT_EQ(o.Kind, c.kind);
            EXPECT_EQ(o.AttackOff, 1);
            EXPECT_EQ(fighter_test::Opp().Life, hurt);
        }
    }
}

}  // namespace

}  // namespace qor_shots_test
