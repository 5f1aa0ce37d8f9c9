// Wesla's object kinds, one handler call at a time as the object pass makes it, and stepped frames where the
// engine's motion, contacts and kind changes decide what follows: the spark, the burst, the two shots and
// their blast, the pillars that hold the opponent's combo scaling, the explosion and the blackout.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/wesla_sandbox.h"

namespace wesla_objects_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using object_test::ArmedFrames;
using object_test::AttackOf;
using object_test::Call;
using object_test::Put;
using object_test::Range;

constexpr std::array<uint8_t, 7> Six(uint8_t code, uint8_t cls) {
    return {code, code, code, code, code, code, cls};
}

class WeslaObjects : public WeslaSandbox {
protected:
    void SetUp() override {
        WeslaSandbox::SetUp();
        InitMathTables();
        ClearObjects();
    }
    static void ClearObjects() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : FighterRecords[s].Objects) o.Live = 0;
        }
    }
    // Every effect cell of both sides strikes and can be struck round its anchor.
    static void ArmEffectCells() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TCellBoxes& b : FighterRecords[s].CellBoxes[1]) {
                b.AttackBox1 = b.AttackBox2 = TBox{-20, -20, 20, 20};
                b.HurtBox1 = b.HurtBox2 = TBox{-20, -20, 20, 20};
            }
        }
    }
    // Stepped until the object ends or changes kind (at most `frames`), the opponent kept under it: the
    // frames on which the opponent lost life.
    static std::vector<int32_t> HitFrames(TFighterObject& o, int32_t frames) {
        const int32_t kind = o.Kind;
        std::vector<int32_t> hits;
        int32_t life = Opp().Life;
        for (int32_t f = 0; f < frames && o.Live != 0 && o.Kind == kind; ++f) {
            Opp().X = o.X;
            StepSandboxFrame();
            if (Opp().Life < life) hits.push_back(f);
            life = Opp().Life;
        }
        return hits;
    }
};

// What each kind writes on its first call, given a slot whose motion and hit-stop hold a stale value
// (damage 0: a kind that never strikes, whose attack values are not looked at).
TEST_F(WeslaObjects, EachKindWritesItsValuesOnItsFirstFrame) {
    constexpr int32_t kKept = 77;  // a motion value the kind leaves alone
    const struct {
        int32_t kind, level, attackOff, hurtOff, pushOff, posture, sheet, noClash, damage, strength, guard,
            customStop, stopFrames, downed, next, landing, runsInFreeze, impulse, momentum, velocity;
        std::array<uint8_t, 7> attack;
    } cases[] = {
        {1, 0, 1, 1, 1, 2, 1, 0, 0, 0, 100, 0, kKept, 0, 0, 0, 0, 0, kKept, kKept, Six(0, 0)},
        {2, 2, 0, 1, 1, 0, 1, 0, 500, 50, 60, 1, 1, 1, 0, 0, 0, 0, kKept, kKept, Six(40, acMid)},
        {3, 1,     0,  0,   0,     2,  1,
         0, 16000, 25, 120, 1,     4,  1,
         5, 5,     0,  400, kKept, 40, {30, 30, 40, 30, 30, 40, acHigh}},
        {6, 1,     0,  0,   0,     2, 1,
         0, 16000, 25, 120, 1,     4, 1,
         5, 5,     0,  144, kKept, 0, {30, 30, 40, 30, 30, 40, acHigh}},
        {5, 1, 1, 1, 1, 2, 1, 0, 0, 0, 100, 0, kKept, 0, 0, 0, 0, 0, 0, 0, Six(0, 0)},
        {4, 2, 0, 1, 1, 0, 1, 1, 10000, 100, 300, 1, 30, 1, 0, 0, 0, 0, kKept, kKept, Six(hrLaunch, acMid)},
        {7, 2,    0,   1,   1,     0,     1,
         1, 4600, 100, 150, 1,     0,     1,
         0, 0,    0,   0,   kKept, kKept, Six(hrBlowAwayStick, acMid)},
        {9, 3, 0, 1, 1, 0, 1, 1, 10000, 100, 300, 1, 30, 1, 0, 0, 0, 0, kKept, kKept, Six(hrLaunch, acMid)},
        {8, 3, 1, 0, 0, 2, 0, 0, 50000, 50, 920, 0, kKept, 1, 0, 0, 0, 0, 0, 0, Six(70, acHigh)},
        {10, 4, 1, 1, 1, 2, 1, 0, 0, 0, 100, 0, kKept, 0, 0, 0, 1, 0, 0, 0, Six(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        o.MomentumX = o.VelocityY = kKept;
        o.HitStopFrames = kKept;
        o.ImpulseX = 0;
        o.Attack = TAttackBytes{};
        o.Posture = 1;
        Call(6);
        EXPECT_EQ(o.AttackLevel, c.level);
        EXPECT_EQ(o.AttackOff, c.attackOff);
        EXPECT_EQ(o.HurtOff, c.hurtOff);
        EXPECT_EQ(o.PushOff, c.pushOff);
        EXPECT_EQ(o.Posture, c.posture);
        EXPECT_EQ(o.NoGravity, 1);
        EXPECT_EQ(o.Sheet, c.sheet);
        EXPECT_EQ(o.NoClash, c.noClash);
        if (c.damage != 0) {
            EXPECT_EQ(o.Damage, c.damage);
            EXPECT_EQ(o.HitStrength, c.strength);
            EXPECT_EQ(AttackOf(o), c.attack);
        }
        EXPECT_EQ(o.GuardDamage, c.guard);
        EXPECT_EQ(o.CustomHitStop, c.customStop);
        EXPECT_EQ(o.HitStopFrames, c.stopFrames);
        EXPECT_EQ(o.HitsDowned, c.downed);
        EXPECT_EQ(o.KindAfterHit, c.next);
        EXPECT_EQ(o.KindAfterGuarded, c.next);
        for (int32_t k : o.StruckKinds) EXPECT_EQ(k, c.next);
        EXPECT_EQ(o.KindOnLanding, c.landing);
        EXPECT_EQ(o.RunsInFreeze, c.runsInFreeze);
        EXPECT_EQ(o.ImpulseX, c.impulse);
        EXPECT_EQ(o.MomentumX, c.momentum);
        EXPECT_EQ(o.VelocityY, c.velocity);
        EXPECT_EQ(o.SpawnKindOnHit, 0);
        EXPECT_EQ(o.Frame, 1);
    }
}

// Cells over each kind's life, the frames the attack is switched on (a contact having switched it off
// before each call), and how it ends: gone after its life, or the shots asking for the blast.
TEST_F(WeslaObjects, CellsArmingAndEndsOverEachKindsLife) {
    auto halves = [](int32_t first, int32_t last, int32_t each) {
        std::vector<int32_t> v;
        for (int32_t c = first; c <= last; ++c) v.insert(v.end(), static_cast<size_t>(each), c);
        return v;
    };
    std::vector<int32_t> shotCells;
    for (int32_t f = 0; f < 80; ++f) shotCells.push_back(21 + (f / 2) % 8);
    std::vector<int32_t> sinkingCells;
    for (int32_t f = 0; f < 112; ++f) sinkingCells.push_back(21 + (f / 2) % 8);
    const struct {
        int32_t kind;
        std::vector<int32_t> cells;
        std::vector<int32_t> armed;
        int32_t next;  // 0: it ends with its life
    } cases[] = {
        {1, Range(1, 8), {}, 0},          {2, halves(9, 20, 2), Range(0, 22, 2), 0},
        {3, shotCells, {0}, 5},           {6, sinkingCells, {0}, 5},
        {5, halves(29, 34, 2), {}, 0},    {4, halves(9, 20, 3), {0}, 0},
        {7, Range(9, 20), {0}, 0},        {9, halves(9, 20, 3), {0}, 0},
        {8, halves(107, 110, 4), {4}, 0}, {10, Range(35, 47), {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TFighterObject& o = Put(6, c.kind);
        std::vector<int32_t> cells;
        while (o.Live != 0 && o.NextKind < 0 && cells.size() < 200) {
            Call(6);
            cells.push_back(o.Cell);
        }
        EXPECT_EQ(cells, c.cells);
        EXPECT_EQ(o.Live, c.next == 0 ? 0 : 1);
        EXPECT_EQ(o.NextKind, c.next == 0 ? -1 : c.next);
        EXPECT_EQ(ArmedFrames(c.kind, 200), c.armed);
    }
    // A shot whose blast has not come yet asks again on every later call.
    for (int32_t f : {80, 81, 200}) {
        TFighterObject& late = Put(6, 3, f);
        Call(6);
        EXPECT_EQ(late.NextKind, 5) << f;
        EXPECT_EQ(late.Live, 1) << f;
    }
}

// Stepped: the explosion's attack comes on at its frame 4 and stays on to its end without contact; the
// pillars and the burst keep what their first frame switched on.
TEST_F(WeslaObjects, TheExplosionIsLiveFromItsFourthFrameToItsEnd) {
    TFighterObject& o = Put(6, 8);
    o.X = Opp().X - 40000;  // nothing within reach
    std::vector<int32_t> live;
    for (int32_t f = 0; f < 16; ++f) {
        StepSandboxFrame();
        if (o.AttackOff == 0) live.push_back(f);
    }
    EXPECT_EQ(live, Range(4, 15));
    EXPECT_EQ(o.Live, 0);
}

// Stepped over the opponent: the burst strikes on each of its twelve even frames, a pillar once, the
// explosion once and not before its frame 4; the blast never strikes.
TEST_F(WeslaObjects, EachStrikingKindHitsAsOftenAsItIsArmed) {
    const struct {
        int32_t kind;
        std::vector<int32_t> hits;
    } cases[] = {
        {2, Range(0, 22, 2)}, {4, {0}}, {7, {0}}, {9, {0}}, {8, {4}}, {5, {}}, {1, {}}, {10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Fresh();
        ClearObjects();
        ArmEffectCells();
        for (TCellBoxes& b : Own().CellBoxes[0]) b.AttackBox1 = b.AttackBox2 = TBox{-20, -20, 20, 20};
        TFighterObject& o = Put(6, c.kind);
        o.X = Opp().X;
        o.Y = Opp().Y - 1000;
        EXPECT_EQ(HitFrames(o, 60), c.hits);
    }
}

// Stepped: a shot flies on the push of its frame 0 and moves by its VelocityY line alone: the rising shot
// sinks by 40, 30, 20, 10, 0 and then climbs ever faster, the sinking one sinks ever faster, below the floor
// line without landing. On their last frame the engine turns them into the blast before the height step,
// which the new kind starts at rest: X moves on all 80 (112) frames, Y on the first 79 (111), so the rising
// shot ends 276.5 pixels above its start (284 with the lost step) and the sinking one 61 below (62).
TEST_F(WeslaObjects, ShotsFlyTheirLinesAndStandAsTheBlast) {
    const struct {
        int32_t kind, push, life, dy;
        std::vector<int32_t> firstYs;
    } cases[] = {
        {3, 400, 80, -27650, {40, 70, 90, 100, 100, 90}},
        {6, 144, 112, 6105, {0, 1, 3, 6, 10, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearObjects();
        TFighterObject& o = Put(6, c.kind);
        // Facing away from both fighters, 8 pixels over the floor line, where her shots come out.
        o.X = Own().X - 3000;
        o.Facing = 0;
        o.Y = Own().Y - 800;
        const int32_t x0 = o.X;
        const int32_t y0 = o.Y;
        std::vector<int32_t> ys;
        for (int32_t f = 0; f < c.life; ++f) {
            StepSandboxFrame();
            if (ys.size() < c.firstYs.size()) ys.push_back(o.Y - y0);
            ASSERT_EQ(o.Kind, f + 1 < c.life ? c.kind : 5) << f;
        }
        EXPECT_EQ(o.Frame, 0);
        EXPECT_EQ(ys, c.firstYs);
        EXPECT_EQ(o.Y - y0, c.dy);
        EXPECT_EQ(o.X - x0, -c.push * c.life);
        const int32_t x = o.X;
        const int32_t y = o.Y;
        for (int32_t f = 0; f < 11; ++f) StepSandboxFrame();
        EXPECT_EQ(o.Live, 1);
        EXPECT_EQ(o.X, x);
        EXPECT_EQ(o.Y, y);
        StepSandboxFrame();
        EXPECT_EQ(o.Live, 0);
    }
}

// Any contact turns a shot into the blast at once: a hit on the opponent, and a meeting with the
// opponent's own shot, where each strikes the other.
TEST_F(WeslaObjects, AnyContactTurnsAShotIntoTheBlast) {
    for (int32_t kind : {3, 6}) {
        SCOPED_TRACE(kind);
        Fresh();
        ClearObjects();
        ArmEffectCells();
        const int32_t life = Opp().Life;
        TFighterObject& hit = Put(6, kind);
        hit.X = Opp().X;
        hit.Y = Opp().Y - 1000;
        StepSandboxFrame();
        EXPECT_LT(Opp().Life, life);
        EXPECT_EQ(hit.Kind, 5);
        EXPECT_EQ(hit.Frame, 0);
        const int32_t after = Opp().Life;
        for (int32_t f = 0; f < 12; ++f) StepSandboxFrame();
        EXPECT_EQ(Opp().Life, after) << "the blast never strikes";
        EXPECT_EQ(hit.Live, 0);

        ClearObjects();
        TFighterObject& mine = Put(6, kind);
        mine.X = (Own().X + Opp().X) / 2;
        TFighterObject& theirs = Opp().Objects[2];
        theirs = mine;
        theirs.Kind = 3;
        theirs.Facing = 0;
        StepSandboxFrame();
        EXPECT_EQ(mine.Kind, 5);
        EXPECT_EQ(theirs.Kind, 5);
    }
}

// While any pillar stands the opponent's combo scaling is held at -8, two at once as well, whatever their
// hits do to it; the blackout and the shots leave it alone.
TEST_F(WeslaObjects, PillarsHoldTheOpponentsComboScaling) {
    for (int32_t kind : {4, 7, 9}) {
        TFighterObject& o = Put(6, kind);
        Opp().ComboScaling = 30;
        Own().ComboScaling = 30;
        Call(6);
        EXPECT_EQ(Opp().ComboScaling, -8) << kind;
        EXPECT_EQ(Own().ComboScaling, 30) << kind;
        o.Live = 0;
    }
    for (int32_t kind : {1, 2, 3, 8, 10}) {
        Put(6, kind);
        Opp().ComboScaling = 30;
        Call(6);
        EXPECT_EQ(Opp().ComboScaling, 30) << kind;
    }
    // Stepped: a short pillar and a pillar over the opponent; the short one ends first.
    ArmEffectCells();
    TFighterObject& shortPillar = Put(6, 7);
    TFighterObject& pillar = Put(7, 4);
    shortPillar.X = pillar.X = Opp().X;
    Opp().ComboScaling = 30;
    for (int32_t f = 0; f < 36; ++f) {
        StepSandboxFrame();
        EXPECT_EQ(Opp().ComboScaling, -8) << f;
        EXPECT_EQ(shortPillar.Live, f < 11 ? 1 : 0) << f;
    }
    EXPECT_EQ(pillar.Live, 0);
}

// The blackout draws both fighters as the first cell of their effect sheets, without shadow or trail, hides
// her stage and sits in the middle of the view; after its 13 frames their own handlers draw them again.
TEST_F(WeslaObjects, TheBlackoutDrawsBothFightersDarkForItsThirteenFrames) {
    CameraX = 5000;
    CameraY = -300;
    TFighterObject& o = Put(6, 10);
    for (int32_t f = 0; f < 13; ++f) {
        SCOPED_TRACE(f);
        StepSandboxFrame();
        for (const TFighterRecord* r : {&Own(), &Opp()}) {
            EXPECT_EQ(r->CellSheet, 1);
            EXPECT_EQ(r->BackCellSheet, 1);
            EXPECT_EQ(r->Cell, 0);
            EXPECT_EQ(r->BackCell, 0);
            EXPECT_EQ(r->NoShadow, 1);
            EXPECT_EQ(r->Afterimages, 0);
        }
        EXPECT_EQ(Own().HideStage, 1);
        EXPECT_EQ(Opp().HideStage, 0);
        EXPECT_EQ(o.X, CameraX + 16000);
        EXPECT_EQ(o.Y, CameraY + 12000);
    }
    EXPECT_EQ(o.Live, 0);
    StepSandboxFrame();
    for (const TFighterRecord* r : {&Own(), &Opp()}) {
        EXPECT_EQ(r->CellSheet, 0);
        EXPECT_NE(r->Cell, 0);
        EXPECT_EQ(r->NoShadow, 0);
    }
    EXPECT_EQ(Own().HideStage, 0);
}

}  // namespace

}  // namespace wesla_objects_test
