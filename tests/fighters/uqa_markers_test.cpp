// uqa's ring shots, lock-on rings and markers, bombs and rain: one handler call at a time for what the
// frame decides, and through the round's own steps for contacts, landings and the marker count.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "tests/fighters/uqa_objects.h"
#include "tests/fighters/uqa_pair_sandbox.h"
#include "tests/fighters/uqa_sandbox.h"

namespace uqa_markers_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using uqa_test::ArmedFrames;
using uqa_test::Call;
using uqa_test::Put;

int32_t LiveOf(int32_t slot, int32_t kind) {
    int32_t n = 0;
    for (const TFighterObject& o : FighterRecords[slot].Objects) n += o.Live != 0 && o.Kind == kind;
    return n;
}

class UqaMarkers : public UqaSandbox {
protected:
    void SetUp() override {
        UqaSandbox::SetUp();
        InitMathTables();
    }
};

// A marker rides 12 px above the opponent, shows a shrinking ring on its first 16 frames only, and turns
// into a scatter object on frame 2 of her marker super or frame 16 of her kick cash-in.
TEST_F(UqaMarkers, MarkerRidesTheOpponentUntilCashedIn) {
    Opp().X = 41000;
    Opp().Y = 17000;
    for (const int32_t f : {0, 15, 16, 500}) {
        TFighterObject& o = Put(9, uqkMarker, f);
        o.X = 100;
        o.Y = 200;
        Call(9);
        EXPECT_EQ(o.X, 41000) << f;
        EXPECT_EQ(o.Y, 15800) << f;
        EXPECT_EQ(o.Facing, 1) << f;
        EXPECT_EQ(o.AttackOff, 1) << f;
        EXPECT_EQ(o.HurtOff, 1) << f;
        EXPECT_EQ(o.CustomVisual, f < 16 ? 1 : 0) << f;
        EXPECT_EQ(o.Cell, 224 + (f / 3) % 8) << f;
        EXPECT_EQ(o.NextKind, -1) << f;
        if (f == 0) {
            // The ring is drawn where the marker stood on entry: the contact point.
            EXPECT_EQ(o.LineFrom[0].X, 100);
            EXPECT_EQ(o.LineFrom[0].Y, 200 + 3072);
            EXPECT_EQ(o.LineCount, 6);
        }
    }
    TFighterObject& last = Put(9, uqkMarker, 1439);
    Call(9);
    EXPECT_EQ(last.Live, 0);

    const struct {
        int32_t Action, Frame, Next;
    } cashIns[] = {
        {uqaAirTopSuper, 2, uqkScatter}, {uqaAirTopSuper, 1, -1}, {uqaAirTopSuper, 3, -1},
        {uqaMarkHK, 16, uqkSlowScatter}, {uqaMarkHK, 2, -1},      {uqaMarkEx, 16, -1},
    };
    for (const auto& c : cashIns) {
        SCOPED_TRACE(testing::Message() << c.Action << " frame " << c.Frame);
        Own().Action = c.Action;
        Own().ActionFrame = c.Frame;
        TFighterObject& o = Put(9, uqkMarker, 40);
        Call(9);
        EXPECT_EQ(o.NextKind, c.Next);
    }
}

// Ring shots fly, strike on every frame without damage and turn into their lock-on ring at a touch;
// the spiral ring circles her from above, its radius growing from 2986 to 13056.
TEST_F(UqaMarkers, RingShotsFlyAndLockOn) {
    const struct {
        int32_t Kind, F, SpeedX, VelocityY, OnContact, Life;
    } cases[] = {
        {70, 5, 395, 75, 71, 60}, {72, 5, 275, 275, 71, 60}, {78, 5, 0, 0, 71, 180},
        {74, 5, 0, 0, 75, 60},    {79, 5, 0, 0, 76, 240},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        TFighterObject& o = Put(3, c.Kind, c.F);
        Call(3);
        EXPECT_EQ(o.SpeedX, c.SpeedX);
        EXPECT_EQ(o.VelocityY, c.VelocityY);
        EXPECT_EQ(o.KindAfterHit, c.OnContact);
        EXPECT_EQ(o.KindAfterGuarded, c.OnContact);
        EXPECT_EQ(o.StruckKinds[0], -1);
        EXPECT_EQ(o.NoDamage, c.Kind == 79 ? 0 : 1);
        EXPECT_EQ(o.Damage, 0);
        EXPECT_EQ(o.Attack.VsStanding, hrNoFlinch);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.CustomVisual, 1);
        EXPECT_EQ(o.Cell, 210);
        TFighterObject& end = Put(3, c.Kind, c.Life - 1);
        Call(3);
        EXPECT_EQ(end.Live, 0);
    }
    Own().X = 30000;
    Own().Y = 20400;
    TFighterObject& spiral = Put(3, 74);
    Call(3);
    EXPECT_EQ(spiral.X, 30000);
    EXPECT_EQ(spiral.Y, 20400 - 2986);
    TFighterObject& wide = Put(3, 74, 59);
    Call(3);
    const int32_t r = 280 + 16 * 59;
    EXPECT_EQ(wide.X, 30000 - FixedSin(static_cast<int16_t>((1024 - 48 * 59) & 1023)) * r / 96);
    EXPECT_EQ(wide.Y, 20400 - FixedCos(static_cast<int16_t>((48 * 59) & 1023)) * r / 96);
    EXPECT_EQ(r * 1024 / 96, 13056);
}

// Lock-on rings strike on every tenth frame (75: every even frame), plant a marker at each touch and
// never change kind; 75 halves its distance to the opponent each frame.
TEST_F(UqaMarkers, LockOnRingsArmAndClose) {
    EXPECT_EQ(ArmedFrames(71, 40), (std::vector<int32_t>{0, 10, 20}));
    EXPECT_EQ(ArmedFrames(73, 40), (std::vector<int32_t>{0, 10, 20}));
    EXPECT_EQ(ArmedFrames(75, 40), (std::vector<int32_t>{0, 2, 4, 6, 8, 10, 12, 14, 16}));
    Opp().X = 40000;
    Opp().Y = 20000;
    TFighterObject& o = Put(3, 75);
    o.X = 30000;
    o.Y = 10000;
    Call(3);
    EXPECT_EQ(o.X, 35000);
    EXPECT_EQ(o.Y, 15000);
    EXPECT_EQ(o.SpawnKindOnHit, uqkMarker);
    EXPECT_EQ(o.SpawnKindOnGuard, uqkMarker);
    EXPECT_EQ(o.KindAfterHit, -1);
    EXPECT_EQ(o.StruckKinds[2], -1);
    // The ring shrinks by 8 a frame from 240 and turns 24 steps a frame: at frame 10 its size is 160.
    TFighterObject& shrunk = Put(3, 71, 10);
    Call(3);
    EXPECT_EQ(shrunk.LineFrom[0].X - shrunk.X, FixedSin(240) * 160 / 80);
    EXPECT_EQ(shrunk.LineFrom[0].Y - shrunk.Y, FixedCos(240) * 160 / 80);
    EXPECT_EQ(shrunk.LineTo[6].Y - shrunk.Y, FixedCos(240 + 170 * 7 - 1024) * 160 / 80);
    EXPECT_EQ(shrunk.LineColorA[3], 16 + (10 / 3) % 5);
}

// Bombs launch on their first frame and break into their debris at any touch; debris lands into a
// smoulder, which explodes after 48 frames; the explosion strikes once at most, from frame 7 to 17.
TEST_F(UqaMarkers, BombsBreakSmoulderAndExplode) {
    const struct {
        int32_t Kind, ImpulseX, VelocityY, Damage, Strength, Debris;
    } bombs[] = {
        {43, 200, 940, 3000, 20, 46}, {44, 120, 700, 3600, 30, 47}, {45, 380, 256, 4000, 35, 48},
        {50, 360, 900, 3200, 35, 47}, {51, 500, 360, 4400, 30, 48},
    };
    for (const auto& b : bombs) {
        SCOPED_TRACE(b.Kind);
        TFighterObject& o = Put(3, b.Kind);
        Call(3);
        EXPECT_EQ(o.ImpulseX, b.ImpulseX);
        EXPECT_EQ(o.VelocityY, b.VelocityY);
        EXPECT_EQ(o.Posture, 3);
        EXPECT_EQ(o.Damage, b.Damage);
        EXPECT_EQ(o.HitStrength, b.Strength);
        EXPECT_EQ(o.KindAfterHit, b.Debris);
        EXPECT_EQ(o.KindAfterGuarded, b.Debris);
        EXPECT_EQ(o.StruckKinds[1], b.Debris);
        EXPECT_EQ(o.KindOnLanding, 49);
        EXPECT_EQ(o.Attack.VsCrouching, hrHeavy);
        EXPECT_EQ(o.Attack.VsAirborne, hrKnockdown);
    }
    for (const int32_t debris : {46, 47, 48}) {
        TFighterObject& o = Put(3, debris, 4);
        Call(3);
        EXPECT_EQ(o.KindOnLanding, 49) << debris;
        EXPECT_EQ(o.AttackOff, 1) << debris;
        EXPECT_EQ(o.Cell, 95) << debris;
    }
    TFighterObject& smoulder = Put(3, 49, 47);
    Call(3);
    EXPECT_EQ(smoulder.NextKind, 67);
    EXPECT_EQ(smoulder.Cell, 95);
    // Without a touch the explosion stays armed from 7 to 17.
    TFighterObject& boom = Put(3, 67);
    for (int32_t f = 0; f < 30; ++f) {
        Call(3);
        EXPECT_EQ(boom.AttackOff, f >= 7 && f < 18 ? 0 : 1) << f;
    }
    EXPECT_EQ(boom.Live, 0);
    EXPECT_EQ(ArmedFrames(67, 40), (std::vector<int32_t>{7}));
}

// The rain drops one object a frame for 56 frames, alternately on her and on the opponent, from the same
// places every match; a held direction steers later drops harder.
TEST_F(UqaMarkers, RainDropsTheSameEveryMatchAndIsSteered) {
    Own().X = 26000;
    TFighterObject& o = Put(2, 55);
    std::vector<int32_t> kinds;
    for (int32_t f = 0; f < 56; ++f) {
        Call(2);
        const int32_t r = RandomTableValue(static_cast<int16_t>(f));
        kinds.push_back(o.ChildKind);
        EXPECT_EQ(o.ChildOffsetX, (48 - r % 96) * 120) << f;
        EXPECT_EQ(o.ChildOffsetY, -22000 - r) << f;
        EXPECT_EQ(o.X, 26000) << f;
        EXPECT_EQ(o.AttackOff, 1) << f;
    }
    EXPECT_EQ(o.Live, 0);
    for (size_t f = 0; f < kinds.size(); ++f) EXPECT_EQ(kinds[f], f % 2 == 0 ? 52 : 53) << f;

    const struct {
        int32_t Back, Forward, ImpulseX;
    } steers[] = {{0, 0, 0}, {10, 0, -40}, {30, 0, -120}, {0, 7, 28}, {10, 7, 28}};
    for (const auto& s : steers) {
        Own().HoldBack = s.Back;
        Own().HoldForward = s.Forward;
        TFighterObject& drop = Put(4, 53);
        Call(4);
        EXPECT_EQ(drop.ImpulseX, s.ImpulseX) << s.Back << " " << s.Forward;
        EXPECT_EQ(drop.VelocityY, -480);
        EXPECT_EQ(drop.Posture, 3);
        EXPECT_EQ(drop.AttackOff, 0);
        EXPECT_EQ(drop.KindOnLanding, 54);
    }
}

class UqaMarkersVsThessa : public UqaPairSandbox {
protected:
    void SetUp() override {
        UqaPairSandbox::SetUp();
        InitMathTables();
        for (TCellBoxes& b : Own().CellBoxes[1]) b.AttackBox1 = TBox{-10, -10, 10, 10};
    }
};

// With 16 markers on thessa her marker moves are refused, yet a ring shot that touches thessa locks on
// and plants three more (frames 0, 10 and 20 of the lock-on ring), each riding her.
TEST_F(UqaMarkersVsThessa, LockOnRingPlantsMarkersPastTheLimit) {
    for (int32_t i = 40; i < 56; ++i) Put(i, uqkMarker, 100);
    ASSERT_EQ(LiveOf(0, uqkMarker), 16);
    EXPECT_FALSE(ObjectKindBelowLimit(0, uqkMarker));
    const int32_t life = Opp().Life;
    TFighterObject& ring = Put(0, 70);
    ring.X = Opp().X - 1500;
    ring.Y = Opp().Y - 4000;
    StepSandboxFrame();
    EXPECT_EQ(ring.Kind, 71);
    StepSandboxFrames(30);
    EXPECT_EQ(LiveOf(0, uqkMarker), 19);
    EXPECT_EQ(LiveOf(0, 71), 0);
    EXPECT_EQ(Opp().Life, life);
    for (const TFighterObject& m : Own().Objects) {
        if (m.Live == 0 || m.Kind != uqkMarker) continue;
        EXPECT_EQ(m.X, Opp().X);
        EXPECT_EQ(m.Y, Opp().Y - 1200);
    }
}

// A drop of 52 strikes her, not thessa, for a base of 2500.
TEST_F(UqaMarkersVsThessa, RainOnHerStrikesHer) {
    const int32_t own = Own().Life;
    const int32_t opp = Opp().Life;
    TFighterObject& drop = Put(0, uqkRainOnHer);
    drop.X = Own().X;
    drop.Y = Own().Y - 4000;
    StepSandboxFrame();
    EXPECT_LT(Own().Life, own);
    EXPECT_EQ(Opp().Life, opp);
    TFighterObject& other = Put(1, uqkRainOnOpponent);
    other.X = Own().X;
    other.Y = Own().Y - 4000;
    const int32_t before = Own().Life;
    StepSandboxFrame();
    EXPECT_EQ(Own().Life, before);
}

// A bomb falling clear of both fighters lands, smoulders for 48 frames and explodes.
TEST_F(UqaMarkersVsThessa, LandedBombSmouldersThenExplodes) {
    TFighterObject& bomb = Put(0, 45);
    bomb.X = 15000;
    bomb.Y = 18000;
    bomb.Facing = 0;
    std::vector<int32_t> kinds{45};
    for (int32_t i = 0; i < 200 && bomb.Live != 0; ++i) {
        StepSandboxFrame();
        if (bomb.Kind != kinds.back()) kinds.push_back(bomb.Kind);
    }
    EXPECT_EQ(kinds, (std::vector<int32_t>{45, 49, 67}));
    EXPECT_EQ(bomb.Live, 0);
}

}  // namespace

}  // namespace uqa_markers_test
