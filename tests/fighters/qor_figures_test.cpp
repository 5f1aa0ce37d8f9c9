// Qor's mirrored clone, his summoned figures and his fans: one handler call at a time as the object pass
// makes it, stepped frames where the engine's kind changes and slot order decide, and a hit-stop where the
// figures' own kind rewrite carries the appearance's freeze flag into the next form.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/freezes.h"
#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/kinds_freeze_world.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_figures_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using object_test::ArmedFrames;
using object_test::AttackOf;
using object_test::Call;
using object_test::LifeOf;
using object_test::Put;
using object_test::Range;

class QorFigures : public QorSandbox {
protected:
    void SetUp() override {
        QorSandbox::SetUp();
        InitMathTables();
        ClearObjects();
    }
    static void ClearObjects() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : FighterRecords[s].Objects) o.Live = 0;
        }
    }
    // The kinds an object passes through, stepped until it ends: each kind with its number of frames.
    static std::vector<std::pair<int32_t, int32_t>> KindRuns(TFighterObject& o, int32_t frames) {
        std::vector<std::pair<int32_t, int32_t>> runs;
        for (int32_t f = 0; f < frames && o.Live != 0; ++f) {
            const int32_t kind = o.Kind;
            StepSandboxFrame();
            if (runs.empty() || runs.back().first != kind) runs.emplace_back(kind, 0);
            ++runs.back().second;
        }
        return runs;
    }
};

// ---- The clone ----------------------------------------------------------------------------------------

// One call copies qor's moment, mirrored across the opponent: his cell, sheet, posture, height, attack bytes,
// half his damage, his spawn requests (the child only from its second frame on), the facing turned round.
// Qor himself counts as level 3 with afterimages while it lives.
TEST_F(QorFigures, TheCloneCopiesQorMirroredAcrossTheOpponent) {
    const struct {
        int32_t frame, ownX, oppX, facingRight, damage;
        int32_t x, facing, childKind, halfDamage;
    } cases[] = {
        {0, 26000, 30000, 1, 4101, 34000, 0, 0, 2050},
        {1, 26000, 30000, 1, 4101, 34000, 0, 15, 2050},
        {7, 40000, 31000, 0, -901, 22000, 1, 15, -450},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        TFighterRecord& own = Own();
        own.X = c.ownX;
        Opp().X = c.oppX;
        own.FacingRight = static_cast<uint8_t>(c.facingRight);
        own.Y = 17300;
        own.Posture = 2;
        own.Cell = 211;
        own.CellSheet = 1;
        own.Damage = c.damage;
        own.HitStrength = 45;
        own.HitsLying = 1;
        own.AttackOff = 0;
        own.AutoHit = 1;
        own.SpawnKind = 15;
        own.SpawnOffsetX = 1400;
        own.SpawnOffsetY = -600;
        own.SpawnFlip = 1;
        own.HitSpawnKind = 1;
        own.GuardSpawnKind = 2;
        own.Attack = TAttackBytes{acAir, 10, 11, 12, 13, 14, 15};
        own.AttackLevel = 0;
        own.Afterimages = 0;
        TFighterObject& o = Put(6, 5, c.frame);
        o.KindAfterHit = 9;  // what the slot held
        o.StruckKinds[1] = 4;
        Call(6);
        EXPECT_EQ(o.X, c.x);
        EXPECT_EQ(o.Y, 17300);
        EXPECT_EQ(o.Facing, c.facing);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.Cell, 211);
        EXPECT_EQ(o.Sheet, 1);
        EXPECT_EQ(o.Damage, c.halfDamage);
        EXPECT_EQ(o.HitStrength, 45);
        EXPECT_EQ(o.HitsDowned, 1);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.HitsWithoutContact, 1);
        EXPECT_EQ(AttackOf(o), (std::array<uint8_t, 7>{10, 11, 12, 13, 14, 15, acAir}));
        EXPECT_EQ(o.ChildKind, c.childKind);
        EXPECT_EQ(o.ChildOffsetX, 1400);
        EXPECT_EQ(o.ChildOffsetY, -600);
        EXPECT_EQ(o.ChildFlip, 1);
        EXPECT_EQ(o.SpawnKindOnHit, 1);
        EXPECT_EQ(o.SpawnKindOnGuard, 2);
        EXPECT_EQ(o.KindAfterHit, 0);
        EXPECT_EQ(o.StruckKinds[1], 0);
        EXPECT_EQ(o.GuardDamage, 30);
        EXPECT_EQ(o.AttackLevel, 3);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.PushOff, 1);
        EXPECT_EQ(o.CustomHitStop, 1);
        EXPECT_EQ(o.HitStopFrames, 0);
        EXPECT_EQ(own.AttackLevel, 3);
        EXPECT_EQ(own.Afterimages, 1);
        EXPECT_EQ(o.Frame, c.frame + 1);
    }
}

// 540 frames, then the vanishing figure: the engine's kind change on the 540th.
TEST_F(QorFigures, TheCloneLives540FramesThenVanishes) {
    TFighterObject& o = Put(6, 5, 538);
    Call(6);
    EXPECT_EQ(o.NextKind, -1);
    Call(6);
    EXPECT_EQ(o.NextKind, 32);
    EXPECT_EQ(o.Live, 1);
}

// Stepped through a jump of qor's: the clone takes his height and airborne posture every frame but never
// lands, so it is still the clone when he is back on the floor.
TEST_F(QorFigures, TheCloneFollowsQorThroughAJumpAndNeverLands) {
    TFighterObject& o = Put(6, 5, 0);
    fighter_test::Enter(0, actJumpUp);
    bool airborne = false;
    for (int32_t f = 0; f < 80; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(o.Kind, 5) << "frame " << f;
        ASSERT_EQ(o.Live, 1);
        EXPECT_EQ(o.Y, Own().Y) << "frame " << f;  // moved by nothing else after the copy
        if (o.Posture >= 2) airborne = true;
    }
    EXPECT_TRUE(airborne);
    EXPECT_LT(Own().Posture, 2);  // he has landed, the clone has not ended
    EXPECT_EQ(o.Frame, 80);
}

// Stepped: a kind-19 shot flying while the clone's last frames run. It deals 3000 while the clone lives and
// 4100 again on its first call after the clone has become the vanishing figure: the next frame for a shot
// in a lower slot, the clone's last frame for one in a higher slot (the kind change follows its handler).
TEST_F(QorFigures, AGaugeShotRegainsItsDamageOnceTheCloneHasEnded) {
    const struct {
        int32_t shotSlot;
        std::vector<int32_t> damage;
    } cases[] = {{2, {3000, 3000, 4100, 4100}}, {9, {3000, 4100, 4100, 4100}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shotSlot);
        ClearObjects();
        TFighterObject& clone = Put(5, 5, 538);
        TFighterObject& shot = Put(c.shotSlot, 19);
        shot.Y = 2000;
        shot.X = 5000;
        std::vector<int32_t> damage;
        for (int32_t f = 0; f < 4; ++f) {
            StepSandboxFrame();
            ASSERT_EQ(shot.Kind, 19);
            damage.push_back(shot.Damage);
        }
        EXPECT_EQ(damage, c.damage);
        EXPECT_EQ(clone.Kind, 32);
    }
}

// Stepped through qor's gauge throw in the air: the clone throws every shot he throws, the same kind on the
// same frame, from the far side of the opponent and facing back at it; while it lives all of them are weak.
TEST_F(QorFigures, WhileTheCloneLivesEachShotIsThrownAgainFromTheFarSide) {
    TFighterObject& clone = Put(40, 5, 5);
    Own().PowerGauge = 12000;
    Own().Y = 8000;
    Own().Posture = psAir;
    Own().VelocityY = 0;
    fighter_test::Enter(0, qrAirSpecialGauge);
    std::vector<int32_t> near;
    std::vector<int32_t> far;
    for (int32_t f = 0; f < 20; ++f) {
        StepSandboxFrame();
        ASSERT_EQ(clone.Kind, 5);
        for (const TFighterObject& o : Own().Objects) {
            if (o.Live == 0 || o.Frame != 1 || (o.Kind != 19 && o.Kind != 29)) continue;
            EXPECT_EQ(o.Damage, 3000);
            if (o.Facing == 1 && o.X < Opp().X) near.push_back(o.Kind);
            if (o.Facing == 0 && o.X > Opp().X) far.push_back(o.Kind);
        }
    }
    const std::vector<int32_t> thrown = {19, 19, 19, 19, 19, 19, 19, 19, 19, 19, 29, 29};
    EXPECT_EQ(near, thrown);
    EXPECT_EQ(far, thrown);
}

// ---- The figures ----------------------------------------------------------------------------------------

// Stepped from the appearance to the end: 30 for 8 frames, the rush for 48, the vanishing for 16; 33 for 8,
// the glide for 20, the striker for 220, the vanishing for 16. Placed far from the opponent, facing away.
TEST_F(QorFigures, TheFiguresRunTheirFormsForTheirLengths) {
    const struct {
        int32_t first;
        std::vector<std::pair<int32_t, int32_t>> runs;
    } cases[] = {{30, {{30, 8}, {31, 48}, {32, 16}}}, {33, {{33, 8}, {34, 20}, {35, 220}, {32, 16}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ClearObjects();
        TFighterObject& o = Put(6, c.first);
        o.X = 2000;
        o.Y = 20400;
        o.Facing = 0;
        EXPECT_EQ(KindRuns(o, 400), c.runs);
        EXPECT_EQ(o.Live, 0);
    }
}

// The appearances rewrite their own kind: the next form starts at frame 0 of its own with what the
// appearance left, the slot's push strength and momentum among it, where the engine's kind change would
// have cleared them. The glide writes no push strength, so it keeps the stale one to its end; the rush and
// the striker, reached through the engine's kind change or writing their own, do not.
TEST_F(QorFigures, TheNextFormKeepsWhatTheAppearanceLeft) {
    const struct {
        int32_t first, next;
        std::vector<int32_t> push;  // over the four frames after the hand-over
    } cases[] = {{30, 31, {9, -6, -6, -6}}, {33, 34, {9, 9, 9, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ClearObjects();
        TFighterObject& o = Put(6, c.first, 7);
        o.X = 2000;
        o.Y = 20400;
        o.Posture = 0;
        o.PushStrength = 9;
        o.MomentumX = 1000;
        StepSandboxFrame();
        EXPECT_EQ(o.Kind, c.next);
        EXPECT_EQ(o.Frame, 0);
        EXPECT_EQ(o.NextKind, -1);
        EXPECT_EQ(o.MomentumX, 850);  // only the floor's friction took from it
        EXPECT_EQ(o.AttackOff, 1);
        EXPECT_EQ(o.PushOff, 1);
        std::vector<int32_t> push{o.PushStrength};
        for (int32_t f = 0; f < 3; ++f) {
            StepSandboxFrame();
            push.push_back(o.PushStrength);
        }
        EXPECT_EQ(push, c.push);
        EXPECT_EQ(o.PushOff, 1);  // never armed yet: its push box stays off
    }
}

// The appearance runs through a hit-stop and hands over inside it; the next form, still carrying the
// appearance's freeze flag, runs once more in the stop, writes its own flag off and waits there.
class QorFiguresFreeze : public KindsFreezeWorldOf<QorDef> {};

TEST_F(QorFiguresFreeze, TheNextFormRunsOneFrameInTheStopOnTheAppearancesFlag) {
    for (const auto& [first, next] : {std::pair{30, 31}, std::pair{33, 34}}) {
        SCOPED_TRACE(first);
        TFighterObject& o = FirstFrameOf(first);
        ASSERT_EQ(o.Frame, 1);
        EXPECT_EQ(o.RunsInFreeze, 1);
        const int32_t x = o.X;
        HitStop(12);
        EXPECT_EQ(o.Kind, next);
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.RunsInFreeze, 0);
        EXPECT_EQ(x - o.X, next == 31 ? -480 : -580);  // its first step forward, facing right
    }
}

// The clone, the other forms and the fans wait through a stop.
TEST_F(QorFiguresFreeze, TheOtherFormsAndTheFansWaitInAStop) {
    for (int32_t kind : {5, 28, 31, 32, 34, 35, 36}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = FirstFrameOf(kind);
        ASSERT_EQ(o.Frame, 1);
        HitStop(5);
        EXPECT_EQ(o.Frame, 1);
        EXPECT_EQ(o.Kind, kind);
    }
}

// Cells by frame from each form's table, the figures on the fighter sheet blended.
TEST_F(QorFigures, EachFormShowsItsCells) {
    const struct {
        int32_t kind;
        std::vector<int32_t> cells;
    } cases[] = {
        {30, {320, 321, 322, 323, 323, 322, 321, 320}},
        {33, {320, 321, 322, 323, 323, 322, 321, 320}},
        {32, {320, 320, 321, 321, 322, 322, 323, 323, 323, 323, 322, 322, 321, 321, 320, 320}},
        {31, {324, 324, 324, 324, 324, 324, 325, 325, 325, 326, 326, 326, 327, 327, 327, 328,
              328, 328, 329, 329, 329, 330, 330, 330, 330, 330, 330, 331, 331, 331, 324, 324,
              324, 324, 324, 324, 325, 325, 325, 326, 326, 326, 327, 327, 327, 328, 328, 328}},
        {34, {324, 324, 324, 324, 324, 324, 325, 325, 325, 326,
              326, 326, 327, 327, 327, 328, 328, 328, 329, 329}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        std::vector<int32_t> cells;
        for (size_t f = 0; f < c.cells.size(); ++f) {
            Call(6);
            cells.push_back(o.Cell);
            EXPECT_EQ(o.Sheet, 0);
            EXPECT_EQ(o.BlendFlags, 4);
            EXPECT_EQ(o.HitsOwner, 0);
            EXPECT_EQ(o.AttackLevel, 1);
        }
        EXPECT_EQ(cells, c.cells);
    }
    TFighterObject& o = Put(6, 35);
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 220; ++f) {
        Call(6);
        if (f % 8 == 0) cells.push_back(o.Cell);
    }
    EXPECT_EQ(cells,
              (std::vector<int32_t>{332, 333, 334, 335, 336, 337, 338, 335, 334, 332, 333, 334, 335, 336,
                                    337, 338, 335, 334, 332, 333, 334, 335, 336, 337, 338, 335, 334, 332}));
}

// Where each form stands and how it moves: the appearances and the vanishing still, the rush faster and the
// glide slower every frame toward the facing, the striker turned round once and sliding 50 a frame.
TEST_F(QorFigures, TheRushAndTheGlideMoveByTheirFramesTowardTheirFacing) {
    const struct {
        int32_t kind, facing, frames, moved;
    } cases[] = {{31, 1, 48, 32064}, {31, 0, 48, -32064}, {34, 1, 20, 10080}, {34, 0, 20, -10080},
                 {30, 1, 8, 0},      {33, 0, 8, 0},       {32, 1, 16, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " facing " << c.facing);
        TFighterObject& o = Put(6, c.kind);
        o.Facing = static_cast<uint8_t>(c.facing);
        const int32_t x = o.X;
        for (int32_t f = 0; f < c.frames; ++f) {
            o.VelocityY = 77;
            Call(6);
            EXPECT_EQ(o.SpeedX, 0);
            EXPECT_EQ(o.VelocityY, 0);
            EXPECT_EQ(o.Posture, c.kind == 32 ? 2 : 0);
            EXPECT_EQ(o.NoGravity, c.kind == 32 ? 1 : 0);
        }
        EXPECT_EQ(o.X - x, c.moved);
        EXPECT_EQ(o.Facing, c.facing);
    }
    TFighterObject& o = Put(6, 35);
    std::vector<int32_t> facing;
    for (int32_t f = 0; f < 3; ++f) {
        Call(6);
        facing.push_back(o.Facing);
        EXPECT_EQ(o.SpeedX, 50);
        EXPECT_EQ(o.Posture, 0);
        EXPECT_EQ(o.NoGravity, 1);
    }
    EXPECT_EQ(facing, (std::vector<int32_t>{0, 0, 0}));
}

// The rush is armed on its frame 11 and stays armed until it connects, its push box on while armed; the
// striker re-arms every 20 frames; the appearances, the glide and the vanishing never arm.
TEST_F(QorFigures, TheRushStrikesOnceAndTheStrikerEvery20Frames) {
    EXPECT_EQ(ArmedFrames(31, 48), std::vector<int32_t>{11});
    EXPECT_EQ(ArmedFrames(35, 220), Range(0, 200, 20));
    for (const auto& [kind, life] :
         {std::pair{30, 8}, std::pair{32, 16}, std::pair{33, 8}, std::pair{34, 20}})
        EXPECT_EQ(ArmedFrames(kind, life), std::vector<int32_t>{}) << kind;

    TFighterObject& o = Put(6, 31);
    std::vector<int32_t> pushOn;
    for (int32_t f = 0; f < 20; ++f) {
        if (f == 16) o.AttackOff = 1;  // it connected on frame 15
        Call(6);
        if (o.PushOff == 0) pushOn.push_back(f);
        EXPECT_EQ(o.AttackOff, f >= 11 && f < 16 ? 0 : 1) << f;
    }
    EXPECT_EQ(pushOn, Range(12, 15));
}

// The hit values, and the push strength by what the opponent was last frame: on the ground or in the air.
TEST_F(QorFigures, TheStrikingFiguresHitValuesAndPushByTheOpponentsPosture) {
    const struct {
        int32_t kind, prevPosture, push, damage, strength, guard, customStop, stopFrames;
        uint8_t reaction;
    } cases[] = {
        {31, 0, -6, 8000, 30, 200, 0, 77, hrHeavyLong}, {31, 1, -6, 8000, 30, 200, 0, 77, hrHeavyLong},
        {31, 2, -2, 8000, 30, 200, 0, 77, hrHeavyLong}, {31, 3, -2, 8000, 30, 200, 0, 77, hrHeavyLong},
        {35, 1, -2, 2000, 33, 50, 1, 6, hrHeavy},       {35, 2, -1, 2000, 33, 50, 1, 6, hrHeavy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " posture " << c.prevPosture);
        Opp().PrevPosture = static_cast<uint8_t>(c.prevPosture);
        TFighterObject& o = Put(6, c.kind);
        o.HitStopFrames = 77;
        Call(6);
        EXPECT_EQ(o.PushStrength, c.push);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.HitStrength, c.strength);
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.CustomHitStop, c.customStop);
        EXPECT_EQ(o.HitStopFrames, c.stopFrames);
        EXPECT_EQ(o.HitsDowned, 0);
        EXPECT_EQ(o.UnblockableCrouching, 0);
        EXPECT_EQ(o.HurtOff, 1);
        EXPECT_EQ(o.RunsInFreeze, 0);
        EXPECT_EQ(o.KindAfterHit, 0);
        EXPECT_EQ(AttackOf(o), (std::array<uint8_t, 7>{c.reaction, c.reaction, c.reaction, c.reaction,
                                                       c.reaction, c.reaction, acHigh}));
    }
    // The appearances: in freezes with their children, level 1; the rush's one hits a downed opponent.
    for (const auto& [kind, downed] : {std::pair{30, 1}, std::pair{33, 0}}) {
        TFighterObject& o = Put(6, kind);
        Call(6);
        EXPECT_EQ(o.RunsInFreeze, 1);
        EXPECT_EQ(o.ChildRunsInFreeze, 1);
        EXPECT_EQ(o.HitsDowned, downed);
        EXPECT_EQ(o.KindOnLanding, 0);
    }
}

// ---- The fans -------------------------------------------------------------------------------------------

// The burst fan re-arms on even frames, the fan shots every fourth; both stay armed until they connect.
// Lengths, cells, guard damage over the frames and the values they share.
TEST_F(QorFigures, TheFansReArmAndLiveTheirLengths) {
    EXPECT_EQ(ArmedFrames(28, 16), Range(0, 14, 2));
    EXPECT_EQ(ArmedFrames(36, 32), Range(0, 28, 4));
    EXPECT_EQ(LifeOf(28, 100), 16);
    EXPECT_EQ(LifeOf(36, 100), 32);
    const struct {
        int32_t kind, life, damage, strength, level, div;
        uint8_t reaction;
    } cases[] = {{28, 16, 1800, 95, 2, 2, hrKnockdown}, {36, 32, 1400, 100, 4, 4, hrKnockdownDelayed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.PushStrength = 5;
        o.MomentumX = 300;
        std::vector<int32_t> guard;
        for (int32_t f = 0; f < c.life; ++f) {
            o.AttackOff = 0;  // armed and not yet connected: nothing switches it off
            Call(6);
            guard.push_back(o.GuardDamage);
            EXPECT_EQ(o.AttackOff, 0);
            EXPECT_EQ(o.Cell, 118 + f / c.div);
            EXPECT_EQ(o.Sheet, 1);
            EXPECT_EQ(o.BlendFlags, 2);
            EXPECT_EQ(o.NoClash, 1);
            EXPECT_EQ(o.PushStrength, 0);
            EXPECT_EQ(o.CustomHitStop, 1);
            EXPECT_EQ(o.HitStopFrames, 1);
            EXPECT_EQ(o.SpawnKindOnHit, 1);
            EXPECT_EQ(o.Posture, 2);
            EXPECT_EQ(o.NoGravity, 1);
            EXPECT_EQ(o.MomentumX, 0);
            EXPECT_EQ(o.Damage, c.damage);
            EXPECT_EQ(o.HitStrength, c.strength);
            EXPECT_EQ(o.AttackLevel, c.level);
            EXPECT_EQ(AttackOf(o), (std::array<uint8_t, 7>{c.reaction, c.reaction, c.reaction, c.reaction,
                                                           c.reaction, c.reaction, acAir}));
        }
        EXPECT_EQ(o.Live, 0);
        std::vector<int32_t> want(static_cast<size_t>(c.life), 33);
        if (c.kind == 28) {
            want.assign(16, 900);
            for (size_t f = 0; f < 8; ++f) want[f] = 200;
        }
        EXPECT_EQ(guard, want);
    }
}

// Each fan shot takes its speeds from its slot, so fifteen shots in consecutive slots spread out.
TEST_F(QorFigures, FanShotsTakeTheirSpeedsFromTheirSlots) {
    const struct {
        int32_t index, velocity, speed;
    } cases[] = {{0, 60, 340}, {1, -20, 500}, {5, -340, 1140}, {9, 60, 860}, {10, -20, 1020}, {63, 60, 1220}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        TFighterObject& o = Put(c.index, 36, 5);
        Call(c.index);
        EXPECT_EQ(o.VelocityY, c.velocity);
        EXPECT_EQ(o.SpeedX, c.speed);
    }
}

// Stepped: a burst fan on the opponent strikes, knocks down and leaves a hit flash where it struck.
TEST_F(QorFigures, AFanHitLeavesAFlash) {
    attack_probe::SwitchGuardOff();
    const int32_t life = Opp().Life;
    TFighterObject& o = Put(6, 28);
    o.X = Opp().X;
    o.Y = Opp().Y - 6000;
    StepSandboxFrame();
    EXPECT_LT(Opp().Life, life);
    EXPECT_EQ(o.AttackOff, 1);
    int32_t flashes = 0;
    for (const TFighterObject& x : Own().Objects) {
        if (x.Live != 0 && x.Kind == 1) ++flashes;
    }
    EXPECT_EQ(flashes, 1);
}

}  // namespace

}  // namespace qor_figures_test
