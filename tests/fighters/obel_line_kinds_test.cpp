// Obel's line-drawn kinds one handler call at a time, as the object pass makes it: the homing lightning
// (33) and its sprite twin (36), the wire figure (34, 35) and the power-up's lightning (38). Their duties,
// lives and arming; colour ramps that climb to 22 and stop there; line counts running out below 1; the
// steering, the jolts and the trails; what 38 does to its owner; and the power-up spawning 38 in stepped
// frames, its owner's armour renewed whatever he does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "fighters/kit/lightning.h"
#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/sound_banks.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "render/data_files.h"
#include "tests/fighters/obel_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace obel_line_kinds_test {

namespace {

using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using object_test::AttackOf;
using object_test::Call;
using object_test::Put;

using Colours = std::array<uint8_t, 16>;

Colours ColoursA(const TFighterObject& o) {
    Colours c{};
    for (size_t i = 0; i < c.size(); ++i) c[i] = o.LineColorA[i];
    return c;
}
Colours ColoursB(const TFighterObject& o) {
    Colours c{};
    for (size_t i = 0; i < c.size(); ++i) c[i] = o.LineColorB[i];
    return c;
}

// A point as a comparable pair.
std::pair<int32_t, int32_t> P(const TPoint& p) { return {p.X, p.Y}; }

class ObelLineKinds : public ObelSandbox {
protected:
    void SetUp() override {
        ObelSandbox::SetUp();
        InitMathTables();
        Fresh();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
    }
    // The kind's object in slot 5 called once at frame f.
    static TFighterObject& CallAt(int32_t kind, int32_t f, int32_t index = 5) {
        TFighterObject& o = Put(index, kind, f);
        Call(index);
        return o;
    }
};

// What each kind writes on its first call.
TEST_F(ObelLineKinds, EachKindWritesItsDutiesOnItsFirstFrame) {
    const struct {
        int32_t kind, level, attackOff, runsInFreeze, cell, visual, blend, style, lines, turn;
    } cases[] = {
        {33, 2, 0, 1, 157, 1, 2, lsLightning2, 14, 0}, {34, 2, 1, 0, 108, 1, 2, lsLightning3, 13, 0},
        {35, 2, 1, 0, 108, 1, 2, lsLightning3, 13, 0}, {36, 3, 0, 0, 31, 0, 0, lsLightning2, 14, 1},
        {38, 3, 1, 0, 157, 1, 2, lsLightning, 14, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(5, c.kind);
        o.HurtOff = o.PushOff = 0;
        o.NoGravity = 0;
        o.Sheet = 7;
        o.Facing = 0;
        o.BlendFlags = 0;  // as the round loop clears it earlier in the frame
        Call(5);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.AttackOff, c.attackOff);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.RunsInFreeze, c.runsInFreeze);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.CustomVisual, c.visual);
        EXPECT_EQ(o.BlendFlags, c.blend);
        EXPECT_EQ(o.LineStyle, c.style);
        EXPECT_EQ(o.LineCount, c.lines);
        EXPECT_EQ(o.TurnRequest, c.turn);
        EXPECT_EQ(o.Facing, c.kind == 38 ? 1 : 0);  // only 38 turns to face right
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.Live, 1);
    }
}

// The two shots' hits: their values, the strength of 33 growing with its age, and one hit each, armed on
// f0 and kept on until contact or the end of the arming (f40 for 33, f60 for 36).
TEST_F(ObelLineKinds, TheShotsHitOnceUntilContactOrTheirArmingEnds) {
    const struct {
        int32_t kind, strength0, strength1, lastArmed;
        std::array<uint8_t, 7> attack;
    } cases[] = {
        {33, 28, 29, 40, {10, 10, 10, 10, 10, 10, acHigh}},
        {36, 50, 50, 60, {40, 40, 40, 40, 40, 40, acHigh}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = CallAt(c.kind, 0);
        EXPECT_EQ(o.Damage, 1600);
        EXPECT_EQ(o.GuardDamage, 66);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.HitStopFrames, 3);
        EXPECT_EQ(o.HitStrength, c.strength0);
        EXPECT_EQ(AttackOf(o), c.attack);
        EXPECT_EQ(o.FlashTargetOnHit, 0);
        EXPECT_EQ(o.SpawnKindOnHit, 0);
        Call(5);
        EXPECT_EQ(o.HitStrength, c.strength1);
        EXPECT_EQ(o.RunsInFreeze, 0);  // 33 runs in freezes only on its first frame
        // Armed from f0 on without contact ...
        while (o.Frame <= c.lastArmed) {
            Call(5);
            ASSERT_EQ(o.AttackOff, 0) << o.Frame;
        }
        Call(5);
        EXPECT_EQ(o.AttackOff, 1);
        // ... and never re-armed after a contact.
        EXPECT_EQ(object_test::ArmedFrames(c.kind, 100), std::vector<int32_t>{0});
    }
}

TEST_F(ObelLineKinds, EachLivesItsFramesAndNeverChangesKind) {
    const struct { int32_t kind, life; } cases[] = {{33, 52}, {34, 90}, {35, 90}, {36, 80}, {38, 280}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(object_test::LifeOf(c.kind, 400), c.life);
        TFighterObject& o = Put(5, c.kind);
        for (int32_t f = 0; f < c.life; ++f) {
            Call(5);
            ASSERT_EQ(o.NextKind, -1) << f;
            ASSERT_EQ(o.ChildKind, 0) << f;
        }
    }
}

constexpr Colours kRampA = {17, 17, 17, 18, 18, 19, 19, 20, 20, 21, 21, 21, 21, 22, 22, 22};
constexpr Colours kRampB = {19, 19, 19, 20, 20, 21, 21, 22, 22, 22, 22, 22, 22, 22, 22, 22};
constexpr Colours kAllTop = {22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22};

// The wire figure's voice: clip 1 as it appears, clip 2 at f30, nothing else over its life.
TEST_F(ObelLineKinds, WireFigurePlaysItsTwoClips) {
    const auto plays = [](int32_t clip) {
        const plat::SoundBuffer buffer = SoundBanks[1][clip];
        int32_t n = 0;
        for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
            const plat::SoundCall& call = plat::SoundLogEntry(i);
            n += buffer && call.buffer == buffer && call.op == plat::SoundOp::Play ? 1 : 0;
        }
        return n;
    };
    std::vector<int32_t> first, second;
    TFighterObject& o = Put(5, 34);
    for (int32_t f = 0; f < 90; ++f) {
        plat::ClearSoundLog();
        Call(5);
        if (plays(1) > 0) first.push_back(f);
        if (plays(2) > 0) second.push_back(f);
    }
    EXPECT_EQ(o.Live, 0);
    EXPECT_EQ(first, std::vector<int32_t>{0});
    EXPECT_EQ(second, std::vector<int32_t>{30});
}

// The lightnings' colours climb after their fade starts, capped at 22, and their line count runs out:
// 54 - f for 33, 174 - f for 38, which is below 1 (nothing drawn) from f241 though 38 lives to f279.
TEST_F(ObelLineKinds, LightningColoursClimbToTwentyTwoAsTheLinesRunOut) {
    const struct {
        int32_t kind, f;
        Colours a, b;
        int32_t lines;
    } cases[] = {
        {33, 0, kRampA, kRampB, 14},
        {33, 40, kRampA, kRampB, 14},
        {33,
         41,
         {18, 18, 18, 19, 19, 20, 20, 21, 21, 22, 22, 22, 22, 22, 22, 22},
         {20, 20, 20, 21, 21, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22},
         13},
        {33, 43, {20, 20, 20, 21, 21, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22}, kAllTop, 11},
        {33, 51, kAllTop, kAllTop, 3},
        {38, 0, kRampA, kRampB, 14},
        {38, 240, kRampA, kRampB, 14},
        {38, 241, kAllTop, kAllTop, -67},
        {38, 279, kAllTop, kAllTop, -105},
        // 36 keeps 33's line fields, though it is drawn as its sprite.
        {36, 43, {20, 20, 20, 21, 21, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22}, kAllTop, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " f" << c.f);
        const TFighterObject& o = CallAt(c.kind, c.f);
        EXPECT_EQ(ColoursA(o), c.a);
        EXPECT_EQ(ColoursB(o), c.b);
        EXPECT_EQ(o.LineCount, c.lines);
    }
    // Past the fade 38 is inert as well as invisible, but lives on.
    const TFighterObject& late = CallAt(38, 250);
    EXPECT_EQ(late.AttackOff, 1);
    EXPECT_EQ(late.HurtOff, 1);
    EXPECT_EQ(late.Live, 1);
}

// The wire figure's colours: 16 + i and 18 + i capped at 22, then from f81 climbing from their burst
// lists (segment 7 of the first list keeps its colour); segments 13-15 are never written.
TEST_F(ObelLineKinds, WireFigureColoursClimbFromItsBurstListsCappedAtTwentyTwo) {
    const struct {
        int32_t f;
        std::array<uint8_t, 13> a, b;
    } cases[] = {
        {0,
         {16, 17, 18, 19, 20, 21, 22, 22, 22, 22, 22, 22, 22},
         {18, 19, 20, 21, 22, 22, 22, 22, 22, 22, 22, 22, 22}},
        {80,
         {16, 17, 18, 19, 20, 21, 22, 22, 22, 22, 22, 22, 22},
         {18, 19, 20, 21, 22, 22, 22, 22, 22, 22, 22, 22, 22}},
        {81,
         {18, 18, 18, 19, 19, 20, 20, 22, 18, 18, 18, 19, 19},
         {20, 20, 20, 21, 21, 22, 22, 20, 20, 20, 21, 21, 22}},
        {82,
         {19, 19, 19, 20, 20, 21, 21, 22, 19, 19, 19, 20, 20},
         {21, 21, 21, 22, 22, 22, 22, 21, 21, 21, 22, 22, 22}},
        {89,
         {22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22},
         {22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22, 22}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        TFighterObject& o = Put(5, 34, c.f);
        for (int32_t i = 13; i < 16; ++i) o.LineColorA[i] = o.LineColorB[i] = 99;
        Call(5);
        for (size_t i = 0; i < 13; ++i) {
            EXPECT_EQ(o.LineColorA[i], c.a[i]) << i;
            EXPECT_EQ(o.LineColorB[i], c.b[i]) << i;
        }
        for (int32_t i = 13; i < 16; ++i) {
            EXPECT_EQ(o.LineColorA[i], 99);
            EXPECT_EQ(o.LineColorB[i], 99);
        }
        EXPECT_EQ(o.Cell, 108 + (c.f / 2) % 4);
        EXPECT_EQ(o.LineCount, 13);
    }
}

// The figure's eight corners, worked out by hand: at f0 a 600 square seen face-on (the far face mirrored
// through the middle), at f40 the full size 5000 turned by 3.2 radians, at f85 burst to 16760 and turned
// by 6.8. Its edges join the corners, its pictures sit on them, and a line runs down to 1.6 pixels above
// its fighter. It rises by f each frame.
TEST_F(ObelLineKinds, WireFigureCornersEdgesAndTheLineToItsFighter) {
    struct Corner {
        int32_t x, y;
    };
    const struct {
        int32_t f;
        Corner corners[8];
    } cases[] = {
        {0,
         {{600, 600},
          {-600, 600},
          {-600, -600},
          {600, -600},
          {-600, -600},
          {600, -600},
          {600, 600},
          {-600, 600}}},
        {40,
         {{-5283, 4399},
          {4699, 4982},
          {5283, -4982},
          {-4699, -5565},
          {5283, -4399},
          {-4699, -4982},
          {-5283, 4982},
          {4699, 5565}}},
        {85,
         {{22852, 13748},
          {-6289, 28148},
          {-22852, 2813},
          {6289, -11586},
          {-22852, -13748},
          {6289, -28148},
          {22852, -2813},
          {-6289, 11586}}},
    };
    constexpr int32_t kEdges[12][2] = {{0, 1}, {0, 3}, {2, 1}, {2, 3}, {4, 5}, {4, 7},
                                       {6, 5}, {6, 7}, {0, 6}, {3, 5}, {1, 7}, {2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        Own().X = 21000;
        Own().Y = 20400;
        TFighterObject& o = Put(5, 35, c.f);
        Call(5);
        const int32_t x = 30000;
        const int32_t y = 15000 - c.f;
        EXPECT_EQ(o.Y, y);
        EXPECT_EQ(o.DrawAfterimages, 1);
        EXPECT_EQ(o.AfterimageCount, 8);
        for (int32_t i = 0; i < 8; ++i) {
            EXPECT_EQ(o.Afterimages[i].X, x + c.corners[i].x) << i;
            EXPECT_EQ(o.Afterimages[i].Y, y + c.corners[i].y) << i;
        }
        for (int32_t e = 0; e < 12; ++e) {
            const Corner& from = c.corners[kEdges[e][0]];
            const Corner& to = c.corners[kEdges[e][1]];
            EXPECT_EQ(o.LineFrom[e].X, x + from.x) << e;
            EXPECT_EQ(o.LineFrom[e].Y, y + from.y) << e;
            EXPECT_EQ(o.LineTo[e].X, x + to.x) << e;
            EXPECT_EQ(o.LineTo[e].Y, y + to.y) << e;
        }
        EXPECT_EQ(o.LineFrom[12].X, x);
        EXPECT_EQ(o.LineFrom[12].Y, y);
        EXPECT_EQ(o.LineTo[12].X, 21000);
        EXPECT_EQ(o.LineTo[12].Y, 20400 - 160);
    }
}

// The shots steer by the opponent: deltas over 400 rounded half to even (1000 -> 2, 600 -> 2), zeros
// counted as 1, the cosine and sine of each delta over the rounded length times the factor (72 f - 320 for
// 33, backward for f < 5; 100 f - 360 for 36). The cosine is positive, so an opponent behind is not
// followed. Every third frame a jolt replaces the steering.
TEST_F(ObelLineKinds, TheShotsSteerByTheOpponentAndJoltEveryThirdFrame) {
    const struct {
        int32_t kind, dx, dy, f, speedX, velocityY;
    } cases[] = {
        {33, 1000, 600, 1, -194, -153},  // 2 and 2 over 3: cos(2/3) x -248, sin(2/3) x -248
        {33, 0, 0, 1, -133, -208},       // 1 and 1 over 1: cos(1) x -248, sin(1) x -248
        {33, 0, 0, 5, 21, 33},           // factor 40: forward now
        {33, -40000, 0, 10, 216, 3},     // -100 and 1 over 100: still forward, cos(-1) x 400
        {36, 1000, 600, 1, -204, -160},  // factor -260
        {36, -40000, 0, 10, 345, 6},     // factor 640
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.dx << "," << c.dy << " f" << c.f);
        Opp().X = 30000 + c.dx;
        Opp().Y = 15000 + c.dy;
        const TFighterObject& o = CallAt(c.kind, c.f);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.velocityY);
    }
    for (const auto& [kind, divisor] : {std::pair{33, 600}, std::pair{36, 500}}) {
        for (int32_t f : {0, 3, 6, 30}) {
            SCOPED_TRACE(testing::Message() << kind << " f" << f);
            const TFighterObject& o = CallAt(kind, f, 7);
            const kit::TJolt j = kit::Jolt(f, 7, 144, divisor);
            EXPECT_EQ(o.SpeedX, j.X);
            EXPECT_EQ(o.VelocityY, j.Y);
        }
    }
}

// 38 is pulled toward its owner at 34 f along the table angle of the rounded deltas (zeros counted as 1,
// so never the angle of (0, 0)), facing right; only on odd frames: on even ones, f0 included, the jolt
// replaces the pull.
TEST_F(ObelLineKinds, PowerUpLightningHomesOnItsOwnerOnOddFramesOnly) {
    const struct {
        int32_t dx, dy, f, speedX, velocityY;
    } cases[] = {
        {40000, 40000, 1, 24, 24},      // angle 128: 724 / 1024 x 34 = 24.04
        {40000, 40000, 3, 72, 72},      // 72.1
        {-40000, -40000, 1, -24, -24},  // angle 640, toward zero
        {0, 0, 1, 24, 24},              // on its owner: (1, 1), angle 128
        {100, -100, 3, 72, 72},         // 0.25 and -0.25 round to zeros: (1, 1) again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " f" << c.f);
        Own().X = 30000 + c.dx;
        Own().Y = 15000 + c.dy;
        TFighterObject& o = Put(5, 38, c.f);
        o.Facing = 0;
        Call(5);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.Facing, 1);
    }
    Own().X = 70000;
    Own().Y = 55000;
    for (int32_t f : {0, 2, 120, 278}) {
        SCOPED_TRACE(f);
        const TFighterObject& o = CallAt(38, f, 9);
        const kit::TJolt j = kit::Jolt(f, 9, 144, 600);
        EXPECT_EQ(o.SpeedX, j.X);
        EXPECT_EQ(o.VelocityY, j.Y);
    }
}

// While 38 lives its owner's attacks are at least level 3 and cost the victim's combo scaling -1, an
// airborne opponent cannot guard him while he is on the ground; for its first 30 frames neither fighter is
// protected from throws, for its first 120 he has one-hit armour.
TEST_F(ObelLineKinds, PowerUpLightningStrengthensItsOwner) {
    const struct {
        int32_t f;
        uint8_t posture, levelBefore, level, unguardableAir;
        int32_t throwProtection;
        uint8_t armour;
    } cases[] = {
        {0, psStand, 0, 3, 1, 0, 1},    {29, psCrouch, 2, 3, 1, 0, 1}, {30, psStand, 5, 5, 1, 7, 1},
        {119, psAir, 1, 3, 0, 7, 1},    {120, psStand, 3, 3, 1, 7, 0}, {279, psAirLocked, 4, 4, 0, 7, 0},
        {250, psCrouch, 0, 3, 1, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        Own().Posture = c.posture;
        Own().AttackLevel = c.levelBefore;
        Own().ComboCost = 60;
        Own().UnguardableAir = 0;
        Own().HitArmor = 0;
        Own().ThrowProtection = Opp().ThrowProtection = 7;
        CallAt(38, c.f);
        EXPECT_EQ(Own().AttackLevel, c.level);
        EXPECT_EQ(Own().ComboCost, -1);
        EXPECT_EQ(Own().UnguardableAir, c.unguardableAir);
        EXPECT_EQ(Own().ThrowProtection, c.throwProtection);
        EXPECT_EQ(Opp().ThrowProtection, c.throwProtection);
        EXPECT_EQ(Own().HitArmor, c.armour);
        EXPECT_EQ(Opp().HitArmor, 0);
    }
}

// The trail: collapsed onto the object when it starts, then segment i >= 1 joins its positions i - 1
// and i frames ago (segment 0 repeats segment 1). 38 steps it every frame, 33 only to f40.
TEST_F(ObelLineKinds, TheLightningsTrailTheirPath) {
    for (int32_t kind : {33, 38}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(5, kind);
        for (int32_t i = 0; i < 16; ++i) o.LineFrom[i] = o.LineTo[i] = TPoint{-1, -1};
        const auto at = [](int32_t k) {
            return TPoint{30000 + 100 * (k > 0 ? k : 0), 15000 - 50 * (k > 0 ? k : 0)};
        };
        for (int32_t k = 0; k < 5; ++k) {
            o.X = at(k).X;
            o.Y = at(k).Y;
            Call(5);
        }
        EXPECT_EQ(P(o.LineFrom[0]), P(at(4)));
        EXPECT_EQ(P(o.LineTo[0]), P(at(3)));
        for (int32_t i = 1; i < 16; ++i) {
            EXPECT_EQ(P(o.LineFrom[i]), P(at(4 - i + 1))) << i;
            EXPECT_EQ(P(o.LineTo[i]), P(at(4 - i))) << i;
        }
    }
    const struct {
        int32_t kind, f;
        bool steps;
    } cases[] = {{33, 40, true}, {33, 41, false}, {33, 51, false}, {38, 250, true}, {38, 279, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " f" << c.f);
        TFighterObject& o = Put(5, c.kind, c.f);
        for (int32_t i = 0; i < 16; ++i) o.LineFrom[i] = o.LineTo[i] = TPoint{i, i};
        Call(5);
        EXPECT_EQ(P(o.LineFrom[0]), c.steps ? P(TPoint{30000, 15000}) : P(TPoint{0, 0}));
        EXPECT_EQ(P(o.LineFrom[15]), c.steps ? P(TPoint{14, 14}) : P(TPoint{15, 15}));
    }
}

// In stepped frames: the power-up spawns 38 on its owner; the gauge shows 280 - f of it on every frame;
// the owner's armour holds for its first 120 frames though he leaves the power-up for standing; the
// lightning swings back and forth across him, below the floor too, and still lives its whole time; it is
// freed after its 280th frame and the gauge hides. His effect cells are the build's generated ones, whose
// feet the engine's landing test reads.
TEST_F(ObelLineKinds, ThePowerUpsLightningInSteppedFrames) {
    plat::SetDataFolder(std::filesystem::absolute("data").string());
    ASSERT_NO_THROW(LoadSpriteRectsAndBoxes(0, 1, ObelDef().Names.EffectData));
    Enter(0, oblPowerUp);
    const TFighterObject* lightning = nullptr;
    for (int32_t n = 0; n < 60 && lightning == nullptr; ++n) {
        StepSandboxFrame();
        for (const TFighterObject& o : Own().Objects) {
            if (o.Live != 0 && o.Kind == obkPowerUp) lightning = &o;
        }
    }
    ASSERT_NE(lightning, nullptr);
    EXPECT_EQ(lightning->Frame, 1);
    EXPECT_EQ(Own().ExtraGaugeValue, 279);
    int32_t crossings = 0;
    bool right = lightning->X > Own().X;
    bool leftThePowerUp = false;
    while (lightning->Live != 0) {
        StepSandboxFrame();
        if (lightning->Live == 0) break;
        const int32_t f = lightning->Frame;  // after its call this frame
        ASSERT_EQ(Own().ExtraGaugeValue, 280 - f) << f;
        if (Own().Action != oblPowerUp) leftThePowerUp = true;
        if (f <= 120) {
            ASSERT_EQ(Own().HitArmor, 1) << f;
        }
        if (f <= 30) {
            ASSERT_EQ(Opp().ThrowProtection, 0) << f;
        }
        ASSERT_EQ(Own().ComboCost, -1) << f;
        if ((lightning->X > Own().X) != right) {
            ++crossings;
            right = !right;
        }
    }
    EXPECT_TRUE(leftThePowerUp);
    EXPECT_GE(crossings, 2);
    EXPECT_EQ(lightning->Frame, 280);
    EXPECT_EQ(Own().ExtraGaugeVisible, 0);
}

}  // namespace

}  // namespace obel_line_kinds_test
