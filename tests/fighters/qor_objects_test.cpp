// Qor's hit remnants and his item gauge, one handler call at a time as the object pass makes it, and
// stepped frames where the engine's kind change and child spawns decide what follows: the flashes, the
// bursts halfway to the opponent, the sparks and items they throw, the items lying or caught, and the
// recall's remnants, homing trails and absorbed remnants.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/object_frame.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "platform/sound.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_objects_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using object_test::ArmedFrames;
using object_test::Call;
using object_test::Put;
using object_test::Range;

constexpr int32_t kUnset = 99;  // a value no kind writes

std::array<uint8_t, 7> AttackOf(const TFighterObject& o) {
    const TAttackBytes& a = o.Attack;
    return {a.VsStanding,         a.VsCrouching,       a.VsAirborne, a.CounterVsStanding,
            a.CounterVsCrouching, a.CounterVsAirborne, a.AttackClass};
}

// The float split of a launch, truncated toward zero.
int32_t CosSplit(int32_t a, int32_t s) {
    return static_cast<int32_t>(std::trunc(FixedCos(static_cast<int16_t>(a)) / 1024.0 * s));
}
int32_t SinSplit(int32_t a, int32_t s) {
    return static_cast<int32_t>(std::trunc(FixedSin(static_cast<int16_t>(a)) / 1024.0 * s));
}

// Calls from frame 0 until the object ends or asks for another kind: the cell of each call.
std::vector<int32_t> CellsOverLife(int32_t kind, int32_t index = 6) {
    TFighterObject& o = Put(index, kind);
    std::vector<int32_t> cells;
    while (o.Live != 0 && o.NextKind < 0 && cells.size() < 300) {
        Call(index);
        cells.push_back(o.Cell);
    }
    return cells;
}

class QorObjects : public QorSandbox {
protected:
    void SetUp() override {
        QorSandbox::SetUp();
        InitMathTables();
        for (TFighterObject& o : Own().Objects) o.Live = 0;
    }
};

// What each kind writes on its first call, against values no kind writes (or the engine's per-frame
// defaults where it sets one): posture, gravity, level,
// boxes, freeze flags, damage switch, landing kind, blending, cell and sheet.
TEST_F(QorObjects, EachKindWritesItsFieldsOnItsFirstFrame) {
    const struct {
        int32_t kind, posture, noGravity, level, attackOff, runsInFreeze, childInFreeze, noDamage, onLanding,
            blend, cell;
    } cases[] = {
        {1, 2, 1, 0, 1, 1, 1, 0, kUnset, kUnset, 1},
        {2, 2, 1, 0, 1, 1, 1, 0, kUnset, kUnset, 20},
        {3, 2, 1, kUnset, 1, 0, 0, 1, 0, 0, 7},
        {6, 2, 1, kUnset, 1, 0, 0, 1, 0, 0, 7},
        {4, 3, 0, kUnset, 1, 0, 0, 1, 0, kUnset, 12},
        {7, 3, 0, kUnset, 1, 0, 0, 1, 0, kUnset, 25},
        {8, 3, 0, 0, 1, 0, 0, 1, 9, kUnset, 33},
        {9, 0, 0, kUnset, 1, 0, 0, 1, kUnset, 0, 37},
        {10, 2, 1, kUnset, 1, 0, 0, 1, kUnset, kUnset, 47},
        {11, 2, 1, 4, 1, 0, 0, 0, 0, kUnset, 53},
        {12, 2, 1, 4, 0, 0, 0, 0, kUnset, 2, 157},
        {13, 2, 1, 4, 1, 0, 0, 0, 0, kUnset, 61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.AttackLevel = o.BlendFlags = kUnset;
        o.KindOnLanding = kUnset;
        o.RunsInFreeze = o.ChildRunsInFreeze = o.NoDamage = 1;  // the engine's defaults clear these
        o.Sheet = 0;
        o.AttackOff = 0;
        o.HurtOff = o.PushOff = 0;
        Call(6);
        EXPECT_EQ(o.Posture, c.posture);
        EXPECT_EQ(o.NoGravity, c.noGravity);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.AttackOff, c.attackOff);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.RunsInFreeze, c.runsInFreeze);
        EXPECT_EQ(o.ChildRunsInFreeze, c.childInFreeze);
        EXPECT_EQ(o.NoDamage, c.noDamage);
        EXPECT_EQ(o.KindOnLanding, c.onLanding);
        EXPECT_EQ(o.BlendFlags, c.blend);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Frame, 1);
    }
}

// The attack each striking or strike-shaped kind writes on every frame (a guard damage or kind it leaves
// keeps the engine's per-frame value).
TEST_F(QorObjects, TheItemAndTheRecallWriteTheirAttacks) {
    const struct {
        int32_t kind, damage, strength, guard, afterHit, hitStop, noClash;
        std::array<uint8_t, 7> attack;
    } cases[] = {
        {8, 0, 0, 100, 10, 0, 1, {120, 120, 120, 120, 120, 120, acMid}},
        {11, 0, 0, 10, 0, 0, 0, {120, 120, 120, 120, 120, 120, acAir}},
        {12, 3600, 40, 10, 0, 4, 0, {30, 30, 30, 30, 30, 30, acAir}},
        {13, 0, 0, 10, 0, 0, 0, {120, 120, 120, 120, 120, 120, acAir}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int32_t f : {0, 5}) {
            TFighterObject& o = Put(6, c.kind, f);
            o.CustomHitStop = o.NoClash = 0;
            Call(6);
            EXPECT_EQ(AttackOf(o), c.attack);
            EXPECT_EQ(o.Damage, c.damage);
            EXPECT_EQ(o.HitStrength, c.strength);
            EXPECT_EQ(o.GuardDamage, c.guard);
            EXPECT_EQ(o.KindAfterHit, c.afterHit);
            EXPECT_EQ(o.KindAfterGuarded, c.afterHit);
            EXPECT_EQ(o.CustomHitStop, c.hitStop != 0 ? 1 : 0);
            if (c.hitStop != 0) {
                EXPECT_EQ(o.HitStopFrames, c.hitStop);
            }
            EXPECT_EQ(o.NoClash, c.noClash);
        }
    }
}

// Cells over each kind's life, its length and its end: freed, or another kind asked for.
TEST_F(QorObjects, CellsLengthsAndEndsOverEachKindsLife) {
    const struct {
        int32_t kind;
        std::vector<int32_t> firstCells;  // the first calls' cells, up to 16
        size_t length;
        int32_t next;  // the kind asked for at the end, -1 freed
    } cases[] = {
        {1, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}, 12, 3},
        {2, {20, 20, 21, 21, 22, 22, 23, 23, 24, 24}, 10, 6},
        {3, {7, 7, 7, 7, 8, 8, 8, 8, 9, 9, 9, 9, 10, 10, 10, 10}, 20, -1},
        {6, {7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10, 11, 11, 11}, 15, -1},
        {4, {12, 12, 12, 12, 13, 13, 13, 13, 14, 14, 14, 14, 15, 15, 15, 15}, 32, -1},
        {7, {25, 25, 25, 25, 26, 26, 26, 26, 27, 27, 27, 27, 28, 28, 28, 28}, 32, -1},
        {8, {33, 33, 34, 34, 35, 35, 36, 36, 33, 33, 34, 34, 35, 35, 36, 36}, 128, -1},
        {9, {37, 37, 37, 37, 38, 38, 38, 38, 39, 39, 39, 39, 40, 40, 40, 40}, 32, -1},
        {10, {47, 47, 47, 48, 48, 48, 49, 49, 49, 50, 50, 50, 51, 51, 51, 52}, 18, -1},
        {11, {53, 54, 55, 56, 57, 58, 59, 60, 53, 54, 55, 56, 57, 58, 59, 60}, 16, 12},
        {12, {157, 157, 157, 158, 158, 158, 159, 159, 159, 160, 160, 160, 157, 157, 157, 158}, 36, 13},
        {13, {61, 61, 62, 62, 63, 63, 64, 64, 65, 65, 66, 66, 67, 67, 68, 68}, 16, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::vector<int32_t> cells = CellsOverLife(c.kind);
        ASSERT_EQ(cells.size(), c.length);
        const std::vector<int32_t> first(
            cells.begin(), cells.begin() + static_cast<ptrdiff_t>(std::min<size_t>(16, cells.size())));
        EXPECT_EQ(first, c.firstCells);
        const TFighterObject& o = Own().Objects[6];
        if (c.next < 0) {
            EXPECT_EQ(o.Live, 0);
        } else {
            EXPECT_EQ(o.Live, 1);
            EXPECT_EQ(o.NextKind, c.next);
        }
    }
    // The last cells of the longer kinds' ends.
    EXPECT_EQ(CellsOverLife(10).back(), 52);
    EXPECT_EQ(CellsOverLife(3).back(), 11);
    EXPECT_EQ(CellsOverLife(4).back(), 19);
    EXPECT_EQ(CellsOverLife(9).back(), 44);
}

// Kind 1's routine serves every kind without one of its own: 0 and 37..127.
TEST_F(QorObjects, TheFlashServesEveryKindWithoutARoutine) {
    for (int32_t kind : {0, 37, 64, 127}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(Own().ObjectKindHandlers[kind], Own().ObjectKindHandlers[1]);
    }
    EXPECT_EQ(CellsOverLife(127), CellsOverLife(1));
    EXPECT_EQ(Own().Objects[6].NextKind, 3);
}

// The bursts throw on their frames: kind 3 a spark every 6 frames from 0 and an item every 6 from 3,
// kind 6 a rising spark every 4; each from its own position. No other kind asks for a child.
TEST_F(QorObjects, BurstsThrowSparksAndItemsOnTheirFrames) {
    const std::vector<int32_t> burst = {4, 0, 0, 8, 0, 0, 4, 0, 0, 8, 0, 0, 4, 0, 0, 8, 0, 0, 4, 0};
    const std::vector<int32_t> small = {7, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0};
    EXPECT_EQ(object_test::ChildrenOf(3, 40), burst);
    EXPECT_EQ(object_test::ChildrenOf(6, 40), small);
    EXPECT_EQ(Own().Objects[5].ChildOffsetX, 0);
    EXPECT_EQ(Own().Objects[5].ChildOffsetY, 0);
    for (int32_t kind : {1, 2, 4, 7, 8, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(kind);
        const std::vector<int32_t> children = object_test::ChildrenOf(kind, 140);
        EXPECT_TRUE(std::all_of(children.begin(), children.end(), [](int32_t k) { return k == 0; }));
    }
}

// On its first frame a burst jumps to the point between itself and the opponent, 16 pixels higher,
// halves taken toward zero; later frames leave it where it is.
TEST_F(QorObjects, BurstsJumpHalfwayToTheOpponentOnTheirFirstFrame) {
    const struct {
        int32_t x, y, oppX, oppY, wantX, wantY;
    } cases[] = {
        {30000, 15000, 50000, 22000, 40000, 16900},
        {50000, 22000, 30000, 15000, 40000, 16900},
        {-301, -3001, 0, 0, -150, -3100},  // toward zero, not down
        {301, 3001, 0, 0, 150, -100},
        {2000000000, 0, 2000000000, 0, 2000000000, -1600},  // no overflow in the sum
    };
    for (int32_t kind : {3, 6}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << kind << " from " << c.x << "," << c.y);
            TFighterObject& o = Put(6, kind);
            o.X = c.x;
            o.Y = c.y;
            Opp().X = c.oppX;
            Opp().Y = c.oppY;
            Call(6);
            EXPECT_EQ(o.X, c.wantX);
            EXPECT_EQ(o.Y, c.wantY);
            Opp().X = c.oppX + 10000;
            Call(6);
            EXPECT_EQ(o.X, c.wantX);
            EXPECT_EQ(o.Y, c.wantY);
        }
    }
}

// Sparks and items leave on their first frame at the angle and speed their slot picks, in the float
// split truncated toward zero; later frames leave their motion and posture to the engine.
TEST_F(QorObjects, ThrownPiecesLeaveAtTheirSlotsAngleAndSpeed) {
    const struct {
        int32_t kind, index, angle, speed;
    } cases[] = {
        {4, 0, 322, 800},  {4, 1, 370, 896},  {4, 2, 354, 992},  {4, 3, 338, 1088},  {4, 4, 322, 864},
        {7, 0, 204, 800},  {7, 1, 252, 896},  {7, 3, 220, 1088}, {7, 63, 284, 1088}, {8, 0, 272, 960},
        {8, 1, 320, 1008}, {8, 2, 304, 1056}, {8, 7, 288, 976},  {8, 63, 288, 1104},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " in slot " << c.index);
        TFighterObject& o = Put(c.index, c.kind);
        o.ImpulseX = kUnset;
        Call(c.index);
        EXPECT_EQ(o.ImpulseX, CosSplit(c.angle, c.speed));
        EXPECT_EQ(o.VelocityY, SinSplit(c.angle, c.speed));
        EXPECT_EQ(o.Posture, 3);
        o.ImpulseX = 0;
        o.VelocityY = -50;
        o.Posture = 2;
        Call(c.index);
        EXPECT_EQ(o.ImpulseX, 0);
        EXPECT_EQ(o.VelocityY, -50);
        EXPECT_EQ(o.Posture, 2);
    }
    // Sparks fly up and back from their facing; items up, a little back.
    for (int32_t kind : {4, 8}) {
        TFighterObject& o = Put(9, kind);
        Call(9);
        EXPECT_GT(o.VelocityY, 0) << kind;
        EXPECT_LT(o.ImpulseX, 0) << kind;
    }
}

// An item strikes only while it falls faster than 160 a frame, tested against qor on even frames and
// the opponent on odd ones.
TEST_F(QorObjects, TheItemStrikesOnlyWhileFallingFastAndAlternatesItsTarget) {
    const struct {
        int32_t frame, velocityY, attackOff, hitsOwner;
    } cases[] = {
        {1, -161, 0, 0}, {2, -161, 0, 1}, {2, -160, 1, 1}, {3, -160, 1, 0},
        {4, -900, 0, 1}, {5, -900, 0, 0}, {6, 0, 1, 1},    {7, 300, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "f" << c.frame << " at " << c.velocityY);
        TFighterObject& o = Put(6, 8, c.frame);
        o.VelocityY = c.velocityY;
        o.AttackOff = 0;
        o.HitsOwner = 7;
        Call(6);
        EXPECT_EQ(o.AttackOff, c.attackOff);
        EXPECT_EQ(o.HitsOwner, c.hitsOwner);
    }
    // A fresh launch rises, so it is never armed on its first frame.
    EXPECT_EQ(ArmedFrames(8, 1), std::vector<int32_t>{});
}

// Caught items add 6 a frame (108 in all) with no cap; absorbed remnants add 3 and then cap at 2048,
// which also brings back what caught items pushed past it.
TEST_F(QorObjects, CaughtItemsFeedTheGaugeAndAbsorbedRemnantsCapIt) {
    const struct {
        int32_t kind, start, calls, want;
    } cases[] = {
        {10, 0, 18, 108},     {10, 2000, 18, 2108}, {10, 0, 1, 6},      {13, 0, 16, 48},
        {13, 2040, 16, 2048}, {13, 2108, 1, 2048},  {13, -100, 1, -97},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " from " << c.start);
        Own().WorkVars[kQorItemVar] = c.start;
        TFighterObject& o = Put(6, c.kind);
        for (int32_t i = 0; i < c.calls; ++i) Call(6);
        EXPECT_EQ(Own().WorkVars[kQorItemVar], c.want);
        EXPECT_EQ(o.Live, c.calls < 16 ? 1 : 0);
    }
    // Items caught (both sides' records untouched but qor's gauge), nothing else in the chain feeds it.
    for (int32_t kind : {1, 3, 8, 9, 11, 12}) {
        Own().WorkVars[kQorItemVar] = 500;
        object_test::LifeOf(kind, 140);
        EXPECT_EQ(Own().WorkVars[kQorItemVar], 500) << kind;
    }
}

// Homing trails and absorbed remnants take rage from the opponent: 8 and 6 a frame, qor's held at
// 10000, the opponent's at 0.
TEST_F(QorObjects, TheRecallTakesRageFromTheOpponent) {
    const struct {
        int32_t kind, own, opp, wantOwn, wantOpp;
    } cases[] = {
        {12, 0, 100, 8, 92},  {12, 9995, 5, 10000, 0}, {12, 10000, 0, 10000, 0},
        {13, 50, 50, 56, 44}, {13, 9996, 3, 10000, 0}, {11, 50, 50, 50, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " at " << c.own << "/" << c.opp);
        Own().Rage = c.own;
        Opp().Rage = c.opp;
        Put(6, c.kind);
        Call(6);
        EXPECT_EQ(Own().Rage, c.wantOwn);
        EXPECT_EQ(Opp().Rage, c.wantOpp);
    }
}

// A trail heals 16 life and 24 stamina a frame, past the maximum: the engine caps them, not the trail.
TEST_F(QorObjects, AHomingTrailHealsWithoutACap) {
    Own().Life = Own().LifeMax;
    const int32_t stamina = Own().Stamina;
    TFighterObject& o = Put(6, 12);
    int32_t calls = 0;
    while (o.NextKind < 0 && calls < 100) {
        Call(6);
        ++calls;
    }
    EXPECT_EQ(calls, 36);
    EXPECT_EQ(Own().Life, Own().LifeMax + 576);
    EXPECT_EQ(Own().Stamina, stamina + 864);
    // Armed on its first frame only: it hits at most once on its way home.
    EXPECT_EQ(ArmedFrames(12, 36), Range(0, 0));
}

// The trail aims at 108 pixels above qor's feet in steps of 4 pixels rounded half to even, a step of 0
// taken as 1, at 3.2 pixels a frame and 0.4 faster every frame, in screen directions.
TEST_F(QorObjects, AHomingTrailAimsAboveQorInRoundedSteps) {
    const auto speedsAt = [](int32_t dx, int32_t dy, int32_t f) {
        TFighterObject& o = Put(6, 12, f);
        o.X = Own().X - dx;
        o.Y = Own().Y - 10800 - dy;
        o.Facing = 0;
        o.TurnRequest = 1;
        Call(6);
        EXPECT_EQ(o.Facing, 1);
        EXPECT_EQ(o.TurnRequest, 0);
        return std::array<int32_t, 2>{o.SpeedX, o.VelocityY};
    };
    // At the point itself both steps are 1: down and forward at 45 degrees.
    const std::array<int32_t, 2> onTarget = speedsAt(0, 0, 0);
    const int32_t diagonal = CosSplit(FixedAngle(1, 1), 320);
    EXPECT_EQ(onTarget, (std::array<int32_t, 2>{diagonal, SinSplit(FixedAngle(1, 1), 320)}));
    EXPECT_EQ(onTarget[0], onTarget[1]);
    EXPECT_GT(onTarget[0], 0);
    // Halves to even: 0.5 -> 0 (then 1), 1.5 -> 2, 2.5 -> 2, 3.5 -> 4.
    EXPECT_EQ(speedsAt(200, 200, 0), onTarget);
    EXPECT_EQ(speedsAt(1000, 0, 0), speedsAt(600, 0, 0));
    EXPECT_NE(speedsAt(1400, 0, 0), speedsAt(1000, 0, 0));
    EXPECT_EQ(speedsAt(-1000, 0, 0), speedsAt(-600, 0, 0));
    // Far off in one direction: nearly all of the speed that way, a step of 1 in the other.
    const struct {
        int32_t dx, dy, f, speed;
        int32_t signX, signY;
    } far[] = {
        {40000, 0, 0, 320, 1, 1}, {-40000, 0, 0, 320, -1, 1}, {0, -40000, 0, 320, 1, -1},
        {0, 40000, 0, 320, 1, 1}, {40000, 0, 10, 720, 1, 1},  {-40000, 0, 35, 1720, -1, 1},
    };
    for (const auto& c : far) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy << " f" << c.f);
        const std::array<int32_t, 2> v = speedsAt(c.dx, c.dy, c.f);
        EXPECT_NEAR(std::hypot(v[0], v[1]), c.speed, 3.0);
        EXPECT_EQ(v[0] > 0 ? 1 : -1, c.signX);
        EXPECT_EQ(v[1] > 0 ? 1 : -1, c.signY);
        const int32_t major = std::abs(c.dx) > std::abs(c.dy) ? std::abs(v[0]) : std::abs(v[1]);
        EXPECT_GE(major, c.speed - 3);
    }
}

// The trail is drawn as a dotted tail of its last moves: segment k joins its positions k - 1 and k
// frames ago, twelve segments in colours 20 + k and 22 + k (at most 31); the points past twelve stay.
TEST_F(QorObjects, AHomingTrailDrawsADottedTailOfItsLastMoves) {
    TFighterObject& o = Put(6, 12);
    const auto at = [](int32_t n) { return TPoint{30000 + 100 * n * n, 15000 - 50 * n}; };
    constexpr int32_t kCalls = 15;
    for (int32_t n = 0; n < kCalls; ++n) {
        o.X = at(n).X;
        o.Y = at(n).Y;
        Call(6);
    }
    const int32_t now = kCalls - 1;
    for (int32_t k = 1; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(o.LineFrom[k].X, at(now - (k - 1)).X);
        EXPECT_EQ(o.LineFrom[k].Y, at(now - (k - 1)).Y);
        EXPECT_EQ(o.LineTo[k].X, at(now - k).X);
        EXPECT_EQ(o.LineTo[k].Y, at(now - k).Y);
        EXPECT_EQ(o.LineColorA[k], 20 + k);
        EXPECT_EQ(o.LineColorB[k], std::min(22 + k, 31));
    }
    EXPECT_EQ(o.LineFrom[0].X, o.LineFrom[1].X);
    EXPECT_EQ(o.LineTo[0].X, o.LineTo[1].X);
    for (int32_t k = 12; k < kObjectLinePoints; ++k) {
        EXPECT_EQ(o.LineFrom[k].X, at(0).X) << k;
        EXPECT_EQ(o.LineTo[k].X, at(0).X) << k;
    }
    EXPECT_EQ(o.CustomVisual, 1);
    EXPECT_EQ(o.BlendFlags, 2);
    EXPECT_EQ(o.LineStyle, lsDotted2);
    EXPECT_EQ(o.LineCount, 12);
}

// Clips on the first frame: the flashes 0 and 1, the lying item 2, the caught item 3; the others none.
TEST_F(QorObjects, FlashesAndItemsPlayTheirClipsOnTheirFirstFrame) {
    const struct {
        int32_t kind, clip;
    } cases[] = {{1, 0},  {2, 1},  {9, 2},   {10, 3},  {3, -1}, {4, -1},
                 {6, -1}, {8, -1}, {11, -1}, {12, -1}, {13, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Put(6, c.kind);
        for (int32_t f = 0; f < 6; ++f) {
            plat::ClearSoundLog();
            Call(6);
            for (int32_t clip = 0; clip < 4; ++clip) {
                EXPECT_EQ(qor_test::ClipPlays(clip), f == 0 && clip == c.clip ? 1 : 0)
                    << "f" << f << " clip " << clip;
            }
        }
    }
}

// Stepped in the round loop: a flash stays where the hit left it for 12 frames, turns into a burst that
// jumps halfway to the opponent, and the burst throws four sparks and three items over its 20 frames.
TEST_F(QorObjects, AFlashTurnsIntoABurstThatThrowsSparksAndItems) {
    TFighterObject& o = Put(20, 1);
    o.X = Own().X + 4000;
    o.Y = Own().Y - 6000;
    const int32_t x0 = o.X;
    const int32_t y0 = o.Y;
    StepSandboxFrames(12);
    EXPECT_EQ(o.X, x0);
    EXPECT_EQ(o.Y, y0);
    ASSERT_EQ(o.Kind, 3);
    ASSERT_EQ(o.Live, 1);
    std::array<int32_t, kObjectSlots> firstKind{};
    const int32_t midX = static_cast<int32_t>((int64_t{Opp().X} + x0) / 2);
    for (int32_t f = 0; f < 20; ++f) {
        StepSandboxFrame();
        if (f == 0) {
            EXPECT_EQ(o.X, midX);
        }
        for (int32_t k = 0; k < kObjectSlots; ++k) {
            const TFighterObject& c = Own().Objects[k];
            if (k != 20 && c.Live != 0 && firstKind[static_cast<size_t>(k)] == 0) {
                firstKind[static_cast<size_t>(k)] = c.Kind;
            }
        }
    }
    EXPECT_EQ(o.Live, 0);
    EXPECT_EQ(std::count(firstKind.begin(), firstKind.end(), 4), 4);
    EXPECT_EQ(std::count(firstKind.begin(), firstKind.end(), 8), 3);
}

// Stepped: a trail started far from qor flies home, overshoots and turns back, and is absorbed there.
TEST_F(QorObjects, AHomingTrailFliesHomeAndIsAbsorbedThere) {
    TFighterObject& o = Put(20, 12);
    o.X = Own().X + 24000;
    o.Y = Own().Y - 10800;
    int32_t nearest = INT32_MAX;
    for (int32_t f = 0; f < 36; ++f) {
        StepSandboxFrame();
        nearest = std::min(nearest, std::abs(o.X - Own().X));
    }
    EXPECT_EQ(o.Kind, 13);
    EXPECT_LE(nearest, 1800);
    EXPECT_LE(std::abs(o.X - Own().X), 1800);
    EXPECT_LE(std::abs(o.Y - (Own().Y - 10800)), 1800);
}

}  // namespace

}  // namespace qor_objects_test
