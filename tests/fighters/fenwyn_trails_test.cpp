// Fenwyn's trail shots one handler call at a time: the trail's segments, colours and styles by kind and
// frame, the launch and aim of each shot (by slot, by facing, toward the opponent), their arming and
// damage, the landing burst, and the trail turret's picture by sector and its shots.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/objects.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace fenwyn_trails_test {

namespace {

using object_test::ArmedFrames;
using object_test::Call;
using object_test::LifeOf;
using object_test::Put;

TFighterRecord& Own() { return FighterRecords[0]; }
TFighterRecord& Opp() { return FighterRecords[1]; }

int32_t Cos(int32_t a, int32_t v) { return FixedCos(static_cast<int16_t>(a & 1023)) * v / 1024; }
int32_t Sin(int32_t a, int32_t v) { return FixedSin(static_cast<int16_t>(a & 1023)) * v / 1024; }

class FenwynTrails : public FenwynSandbox {
protected:
    void SetUp() override {
        FenwynSandbox::SetUp();
        InitMathTables();
        Opp().X = 50000;
        Opp().Y = 20400;
        Own().FacingRight = 1;
    }
};

// The trail after three calls with the object moved 100 right between them: segments 0 and 1 the newest
// step, segment 2 the step before, the rest collapsed on the spawn point; colours and style by kind.
TEST_F(FenwynTrails, TrailStepsWithColoursAndStyle) {
    const struct {
        int32_t kind, n;
        uint8_t style;
        std::vector<uint8_t> a, b;
    } cases[] = {
        {fwkLobbedTrail, 8, lsDotted2, {16, 17, 18, 19, 20, 21, 22, 23}, {18, 19, 20, 21, 22, 23, 24, 25}},
        {fwkAimedTrail, 5, lsLine3, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
        {fwkTrailTurret, 5, lsDotted, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
        {fwkFixedTrail, 5, lsDotted2, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
        {fwkHomingTrail, 5, lsDotted2, {16, 18, 20, 21, 22}, {21, 22, 23, 24, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        // A stale trail of an earlier occupant.
        for (TPoint& p : o.LineFrom) p = TPoint{1, 2};
        for (TPoint& p : o.LineTo) p = TPoint{3, 4};
        for (int32_t step = 0; step < 3; ++step) {
            o.X = 30000 + 100 * step;
            o.Y = 15000;
            Call(6);
        }
        EXPECT_EQ(o.CustomVisual, 1);
        EXPECT_EQ(o.BlendFlags, kFenwynBlendAdd);
        EXPECT_EQ(o.LineCount, c.n);
        EXPECT_EQ(o.LineStyle, c.style);
        for (int32_t i = 0; i < c.n; ++i) {
            EXPECT_EQ(o.LineColorA[i], c.a[i]) << i;
            EXPECT_EQ(o.LineColorB[i], c.b[i]) << i;
        }
        const int32_t from[] = {30200, 30200, 30100};
        const int32_t to[] = {30100, 30100, 30000};
        for (int32_t i = 0; i < c.n; ++i) {
            EXPECT_EQ(o.LineFrom[i].X, i < 3 ? from[i] : 30000) << i;
            EXPECT_EQ(o.LineTo[i].X, i < 3 ? to[i] : 30000) << i;
            EXPECT_EQ(o.LineFrom[i].Y, 15000) << i;
            EXPECT_EQ(o.LineTo[i].Y, 15000) << i;
        }
        EXPECT_EQ(o.Cell, c.kind == fwkTrailTurret ? o.Cell : 0);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.KeepOwnerHitFlag, 1);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.LowGaugeGain, c.kind == fwkTrailTurret ? 0 : 1);
    }
}

// The lobbed shot's launch angle comes from its slot: 200 + (10 x slot) mod 48.
TEST_F(FenwynTrails, LobbedShotLaunchesBySlot) {
    const struct {
        int32_t index, angle;
    } cases[] = {{0, 200}, {24, 200}, {1, 210}, {5, 202}, {4, 240}, {63, 206}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TFighterObject& o = Put(c.index, fwkLobbedTrail);
        Call(c.index);
        EXPECT_EQ(o.ImpulseX, Cos(c.angle, 1600));
        EXPECT_EQ(o.VelocityY, Sin(c.angle, 1600));
        EXPECT_GT(o.VelocityY, 0);
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.KindOnLanding, fwkTrailBurst);
    }
}

// One contact per 48-frame window, a launcher only on f0-1, damage falling by 20 a frame (0 at f230 and
// below after), guard damage rising by one every 4 frames.
TEST_F(FenwynTrails, LobbedShotArmingAndDamage) {
    EXPECT_EQ(ArmedFrames(fwkLobbedTrail, 240), (std::vector<int32_t>{0, 48, 96, 144, 192}));
    EXPECT_EQ(LifeOf(fwkLobbedTrail, 300), 240);
    const struct {
        int32_t f, airborne, damage, guard, push;
    } cases[] = {{0, hrLaunch, 4600, 110, 1},     {1, hrLaunch, 4580, 110, 1},
                 {2, hrKnockdown, 4560, 110, 1},  {11, hrKnockdown, 4380, 112, 1},
                 {12, hrKnockdown, 4360, 113, 2}, {230, hrKnockdown, 0, 167, 2},
                 {239, hrKnockdown, -180, 169, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        TFighterObject& o = Put(5, fwkLobbedTrail, c.f);
        o.ImpulseX = 0;
        Call(5);
        EXPECT_EQ(o.Attack.VsAirborne, c.airborne);
        EXPECT_EQ(o.Attack.CounterVsAirborne, c.airborne);
        EXPECT_EQ(o.Attack.VsStanding, hrHeavy);
        EXPECT_EQ(o.Attack.AttackClass, acAir);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, 42);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.PushStrength, c.push);
        EXPECT_EQ(o.AttackLevel, 3);
        EXPECT_EQ(o.HitStopFrames, 2);
        // Only f0 launches.
        if (c.f > 0) {
            EXPECT_EQ(o.ImpulseX, 0);
        }
    }
}

// The aimed shot: a velocity fixed at f0 from her facing (45 degrees down and forward) and a weaker part
// toward 8 pixels above the opponent; facing left, the base angle is 640 wherever the opponent is.
TEST_F(FenwynTrails, AimedShotAimsOnceByFacing) {
    const struct {
        uint8_t facing;
        int32_t oppX, oppY, base;
    } cases[] = {
        {1, 50000, 20400, 896}, {0, 50000, 20400, 640}, {0, 10000, 10000, 640}, {1, 30000, 15800, 896}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.facing) << " " << c.oppX << "," << c.oppY);
        Own().FacingRight = c.facing;
        Opp().X = c.oppX;
        Opp().Y = c.oppY;
        TFighterObject& o = Put(7, fwkAimedTrail);
        o.Facing = 0;
        Call(7);
        const int32_t a = FixedAngle(static_cast<int16_t>((c.oppX - 30000) / 64),
                                     static_cast<int16_t>((c.oppY - 800 - 15000) / 64));
        EXPECT_EQ(o.Work1, Cos(a, 540) + Cos(c.base, 1400));
        EXPECT_EQ(o.Work2, Sin(c.base, 1400) - Sin(a, 540));
        EXPECT_EQ(o.SpeedX, o.Work1);
        EXPECT_EQ(o.VelocityY, o.Work2);
        EXPECT_EQ(o.Facing, 1);
        EXPECT_EQ(o.Posture, 2);
        // Later calls keep the velocity wherever the opponent goes.
        const int32_t w1 = o.Work1, w2 = o.Work2;
        Opp().X = 0;
        Call(7);
        EXPECT_EQ(o.SpeedX, w1);
        EXPECT_EQ(o.VelocityY, w2);
    }
    EXPECT_EQ(ArmedFrames(fwkAimedTrail, 80), std::vector<int32_t>{0});
    EXPECT_EQ(LifeOf(fwkAimedTrail, 200), 80);
}

// The fixed-direction shot: angle 256 x (slot mod 4) + 8 x slot; slot 2 starts at 528.
TEST_F(FenwynTrails, FixedShotBySlot) {
    for (const auto& [index, angle] :
         {std::pair{0, 0}, std::pair{2, 528}, std::pair{5, 296}, std::pair{63, 1272}}) {
        SCOPED_TRACE(index);
        TFighterObject& o = Put(index, fwkFixedTrail);
        Call(index);
        EXPECT_EQ(o.Work1, Cos(angle, 300));
        EXPECT_EQ(o.Work2, Sin(angle, 300));
        EXPECT_EQ(o.SpeedX, o.Work1);
        EXPECT_EQ(o.VelocityY, o.Work2);
        EXPECT_EQ(o.TurnRequest, 1);
        EXPECT_EQ(o.AttackLevel, 4);
        EXPECT_EQ(o.KindOnLanding, fwkTrailBurst);
        Call(index);
        EXPECT_EQ(o.TurnRequest, 0);
        EXPECT_EQ(o.SpeedX, Cos(angle, 300));
    }
    EXPECT_LT(Own().Objects[2].Work1, 0);
    EXPECT_EQ(ArmedFrames(fwkFixedTrail, 45), std::vector<int32_t>{0});
    EXPECT_EQ(LifeOf(fwkFixedTrail, 100), 45);
}

// The homing shot aims every call and drifts with the base velocity in her WorkVars[1..2], read fresh.
TEST_F(FenwynTrails, HomingShotSteersAndDrifts) {
    Own().WorkVars[1] = 300;
    Own().WorkVars[2] = -150;
    TFighterObject& o = Put(9, fwkHomingTrail);
    for (const auto& [oppX, oppY] :
         {std::pair{50000, 20400}, std::pair{10000, 5000}, std::pair{30000, 15800}}) {
        Opp().X = oppX;
        Opp().Y = oppY;
        o.X = 30000;
        o.Y = 15000;
        Call(9);
        const int32_t a = FixedAngle(static_cast<int16_t>((oppX - 30000) / 64),
                                     static_cast<int16_t>((oppY - 800 - 15000) / 64));
        EXPECT_EQ(o.SpeedX, Cos(a, 420) + 300) << oppX;
        EXPECT_EQ(o.VelocityY, -150 - Sin(a, 420)) << oppX;
        EXPECT_EQ(o.Gravity, 0.0);
        EXPECT_EQ(o.Facing, 1);
        EXPECT_EQ(o.KindOnLanding, 0);
    }
    Own().WorkVars[1] = -1000;
    Call(9);
    EXPECT_LT(o.SpeedX, -500);
    EXPECT_EQ(ArmedFrames(fwkHomingTrail, 60), std::vector<int32_t>{0});
    EXPECT_EQ(LifeOf(fwkHomingTrail, 100), 60);
    TFighterObject& p = Put(9, fwkHomingTrail);
    Call(9);
    EXPECT_EQ(p.Posture, 2);
    EXPECT_EQ(p.Attack.VsStanding, hrLaunch);
    EXPECT_EQ(p.Damage, 2400);
}

// The landing burst: a sprite, one hit at f0, cells 157..160 over 32 frames.
TEST_F(FenwynTrails, LandingBurst) {
    EXPECT_EQ(ArmedFrames(fwkTrailBurst, 32), std::vector<int32_t>{0});
    EXPECT_EQ(LifeOf(fwkTrailBurst, 100), 32);
    for (const auto& [f, cell] :
         {std::pair{0, 157}, std::pair{7, 157}, std::pair{8, 158}, std::pair{31, 160}}) {
        TFighterObject& o = Put(4, fwkTrailBurst, f);
        o.CustomVisual = 1;
        Call(4);
        EXPECT_EQ(o.Cell, cell) << f;
        EXPECT_EQ(o.CustomVisual, 0);
        EXPECT_EQ(o.BlendFlags, kFenwynBlendAdd);
        EXPECT_EQ(o.Posture, 0);
        EXPECT_EQ(o.PushStrength, -1);
        EXPECT_EQ(o.KindOnLanding, fwkTrailBurst);
        EXPECT_EQ(o.Damage, 1400);
        EXPECT_EQ(o.HitStopFrames, 4);
    }
}

// The trail turret: its picture by the opponent's sector (a zero delta counts as 1), an aimed shot every
// 6 frames from its own position, never an attack, its picture drawn once beside its trail.
TEST_F(FenwynTrails, TrailTurretFacesAndFires) {
    const int32_t cells[16] = {141, 153, 152, 151, -1, 150, 149, 148, 147, 146, 145, 144, 143, 142, 141, 141};
    // Opponents round the turret, one per sector where one exists within 20 steps of 400.
    int32_t seen = 0;
    for (int32_t sector = 0; sector < 16; ++sector) {
        bool found = false;
        for (int32_t dx = -20; dx <= 20 && !found; ++dx) {
            for (int32_t dy = -20; dy <= 20 && !found; ++dy) {
                const int32_t sx = dx == 0 ? 1 : dx, sy = dy == 0 ? 1 : dy;
                if (FixedAngle(static_cast<int16_t>(sx), static_cast<int16_t>(sy)) * 16 / 1024 != sector)
                    continue;
                found = true;
                Opp().X = 30000 + 400 * dx;
                Opp().Y = 15000 + 400 + 400 * dy;
                TFighterObject& o = Put(3, fwkTrailTurret, 5);
                Call(3);
                EXPECT_EQ(o.Cell, cells[sector] < 0 ? 0 : cells[sector])
                    << sector << " at " << dx << "," << dy;
                ++seen;
            }
        }
    }
    EXPECT_GE(seen, 12);
    // Straight over it, a zero across counts as 1.
    Opp().X = 30000;
    Opp().Y = 15000 + 400 - 4000;
    TFighterObject& o = Put(3, fwkTrailTurret, 5);
    Call(3);
    const int32_t over = FixedAngle(1, -10) * 16 / 1024;
    EXPECT_EQ(o.Cell, cells[over]);
    // Its shots, its launch and its own picture.
    std::vector<int32_t> shots;
    TFighterObject& t = Put(3, fwkTrailTurret);
    for (int32_t f = 0; f < 240 && t.Live != 0; ++f) {
        Call(3);
        if (t.ChildKind != 0) shots.push_back(f);
        EXPECT_EQ(t.AttackOff, 1);
        EXPECT_EQ(t.ChildOffsetX, 0);
        EXPECT_EQ(t.DrawAfterimages, 1);
        EXPECT_EQ(t.AfterimageCount, 1);
        EXPECT_EQ(t.Afterimages[0].X, t.X);
        if (f == 0) {
            EXPECT_EQ(t.ImpulseX, 640);
            EXPECT_EQ(t.VelocityY, 1000);
            EXPECT_EQ(t.Posture, 3);
        }
    }
    EXPECT_EQ(shots.size(), 40u);
    EXPECT_EQ(shots.back(), 234);
    EXPECT_EQ(t.ChildKind, 0);
    EXPECT_EQ(LifeOf(fwkTrailTurret, 300), 240);
}

}  // namespace

}  // namespace fenwyn_trails_test
