// Thessa's object kinds against a second thessa in the sandbox: the shots' speeds, detonation and ends,
// the blasts against a knocked-down opponent, the orb's snare or blast, the spinning strikes, the sparks
// that fly by their slot, the default kind, and objects far off the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/input_history.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "tests/fighters/object_calls.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_objects_test {

namespace {

TFighterRecord& Own() { return FighterRecords[0]; }
TFighterRecord& Opp() { return FighterRecords[1]; }

class ThessaObjects : public ThessaSandbox {
protected:
    void SetUp() override {
        ThessaSandbox::SetUp();
        InitMathTables();
    }
    // A live object of the kind in the slot, at frame f, facing the opponent (to the right).
    static TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
        return fighter_test::PutObject(index, kind, f, Own().X + 2000);
    }
    // One handler call as the object pass makes it.
    static void Call(int32_t index) { fighter_test::CallObject(index); }
    static int32_t CountLive(int32_t kind) {
        int32_t n = 0;
        for (const TFighterObject& o : Own().Objects) n += o.Live != 0 && o.Kind == kind;
        return n;
    }
};

// The returning shot slows by 32 a frame, stops at 32 and flies back ever faster; its damage falls the
// same way; it shows no cell from 90 and asks to become the vanishing shot on its last frame.
TEST_F(ThessaObjects, ReturningShotTurnsBackAndVanishesAtItsEnd) {
    const struct {
        int32_t f, speed, damage, cell, next;
    } cases[] = {
        {0, 1024, 6400, 11, -1},  {1, 992, 6368, 12, -1},   {31, 32, 5408, 14, -1},
        {32, 0, 5376, 11, -1},    {33, -32, 5344, 12, -1},  {89, -1824, 3552, 12, -1},
        {90, -1856, 3520, 0, -1}, {94, -1984, 3392, 0, -1}, {95, -2016, 3360, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        TFighterObject& o = Put(4, thkReturningShot, c.f);
        Call(4);
        EXPECT_EQ(o.SpeedX, c.speed);
        EXPECT_EQ(o.Damage, c.damage);
        EXPECT_EQ(o.Cell, c.cell);
        EXPECT_EQ(o.NextKind, c.next);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.StruckKinds[2], 3);
    }
}

// HP pressed in the last 2 frames detonates the shot only from the call with f 9 on; by itself it
// detonates at 70.
TEST_F(ThessaObjects, DetonatingShotIgnoresAnEarlyHP) {
    const struct {
        int32_t f;
        bool hp;
        int32_t next;
    } cases[] = {
        {0, true, -1},   {8, true, -1},   {9, true, 5},   {40, true, 5},
        {40, false, -1}, {68, false, -1}, {69, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "f " << c.f << " hp " << c.hp);
        std::memset(Own().InputHistory, 0, sizeof(Own().InputHistory));
        if (c.hp) InjectInputHistory(0, {inpNeutral, inpHP});
        TFighterObject& o = Put(4, thkDetonatingShot, c.f);
        Call(4);
        EXPECT_EQ(o.NextKind, c.next);
        EXPECT_EQ(o.SpeedX, 240);
    }
}

// The explosion and the orb blast knock an airborne opponent lying in the knockdown down again instead
// of launching it; the other codes stay.
TEST_F(ThessaObjects, BlastsUseTheKnockdownCodeAgainstAKnockedDownOpponent) {
    const struct {
        int32_t kind, opponentAction;
        uint8_t airborne, standing;
    } cases[] = {
        {thkShotExplosion, actStand, 60, 60},
        {thkShotExplosion, actKnockdown, 40, 60},
        {thkOrbBlast, actStand, 70, 70},
        {thkOrbBlast, actKnockdown, 40, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " against " << c.opponentAction);
        Opp().Action = c.opponentAction;
        TFighterObject& o = Put(4, c.kind, 3);
        Call(4);
        EXPECT_EQ(o.Attack.AttackClass, acMid);
        EXPECT_EQ(o.Attack.VsAirborne, c.airborne);
        EXPECT_EQ(o.Attack.VsStanding, c.standing);
        EXPECT_EQ(o.Attack.CounterVsAirborne, c.standing);
    }
}

// The explosion strikes from its frame 1 to 7 and the orb blast from 1 to 21.
TEST_F(ThessaObjects, BlastAttackWindows) {
    for (int32_t kind : {int32_t{thkShotExplosion}, int32_t{thkOrbBlast}}) {
        SCOPED_TRACE(kind);
        const int32_t last = kind == thkShotExplosion ? 7 : 21;
        TFighterObject& o = Put(4, kind);
        for (int32_t f = 0; f < last + 3; ++f) {
            Call(4);
            EXPECT_EQ(o.AttackOff, f >= 1 && f <= last ? 0 : 1) << f;
        }
    }
}

// A strike that has connected turns the opponent round on each of its frames; two connected strikes in
// one pass cancel each other's turn; a strike on its first frame or still looking for contact does not.
TEST_F(ThessaObjects, SpinningStrikesTurnTheOpponentAfterContact) {
    Opp().FacingRight = 0;
    Put(4, thkSpinningStrike, 0);
    Call(4);
    EXPECT_EQ(Own().Objects[4].AttackOff, 0);
    Call(4);
    EXPECT_EQ(Opp().FacingRight, 0);

    Own().Objects[4].AttackOff = 1;  // latched by the contact
    Call(4);
    EXPECT_EQ(Opp().FacingRight, 1);
    Call(4);
    EXPECT_EQ(Opp().FacingRight, 0);

    TFighterObject& second = Put(5, thkSpinningStrike, 6);
    second.AttackOff = 1;
    ApplyObjectDefaults();
    Own().ObjectKindHandlers[thkSpinningStrike](0, 4);
    Own().ObjectKindHandlers[thkSpinningStrike](0, 5);
    EXPECT_EQ(Opp().FacingRight, 0);
}

// Sparks take their speeds from their own slot index.
TEST_F(ThessaObjects, SparksFlyByTheirSlotIndex) {
    const struct {
        int32_t kind, index, speedX, velocityY;
    } cases[] = {
        {thkGlitter, 63, -1024, -1560}, {thkGlitter, 0, -16, -48}, {thkEmber, 63, -402, -820},
        {thkEmber, 1, -30, -76},        {thkSpark, 8, 255, 0},     {thkSpark, 24, -255, 0},
        {thkSpark, 0, 0, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " slot " << c.index);
        TFighterObject& o = Put(c.index, c.kind, 5);
        Call(c.index);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.KindOnLanding, 0);
    }
}

// Kinds past 33 run the hit spark: sparks and glitter around it, 24 frames, nothing to hit.
TEST_F(ThessaObjects, UnlistedKindsRunTheHitSpark) {
    for (int32_t kind : {34, 80, 127}) {
        SCOPED_TRACE(kind);
        for (TFighterObject& o : Own().Objects) o.Live = 0;
        TFighterObject& o = Put(10, kind);
        int32_t sparks = 0;
        for (int32_t frame = 0; frame < 24; ++frame) {
            ASSERT_EQ(o.Live, 1) << frame;
            StepSandboxFrame();
            if (o.Live != 0) {
                EXPECT_EQ(o.Cell, 19 + frame / 2) << frame;
            }
            sparks = std::max(sparks, CountLive(thkSpark));
            EXPECT_EQ(o.AttackOff, 1);
        }
        EXPECT_EQ(o.Live, 0);
        EXPECT_GT(sparks, 0);
    }
}

// The lobbed orb opens into the snare next to the opponent; one that lands first becomes the orb blast
// and no snare follows.
TEST_F(ThessaObjects, OrbOpensNearTheOpponentOrBlastsOnLanding) {
    // Next to the opponent: the snare on the next frame.
    TFighterObject& near = Put(4, thkLobbedOrb);
    near.X = Opp().X - 1000;
    near.Y = Opp().Y - 1000;
    Own().VelocityX = 300;
    Call(4);
    EXPECT_EQ(near.NextKind, thkSnare);
    EXPECT_EQ(Own().VelocityX, 0);

    // Far away: thrown up and forward, it falls and lands.
    Opp().X = 60000;
    TFighterObject& far = Put(6, thkLobbedOrb);
    far.X = Own().X;
    far.Y = 20400;
    far.Posture = 0;
    bool snare = false;
    int32_t frames = 0;
    for (; frames < 96 && far.Kind == thkLobbedOrb; ++frames) {
        StepSandboxFrame();
        Opp().X = 60000;
        snare = snare || CountLive(thkSnare) > 0;
    }
    EXPECT_EQ(far.Kind, thkOrbBlast);
    EXPECT_LT(frames, 96);
    EXPECT_FALSE(snare);
}

// The aura stays on its owner and keeps anything from pushing her.
TEST_F(ThessaObjects, AuraFollowsItsOwner) {
    TFighterObject& o = Put(4, thkFinishingAura, 7);
    Own().X = 31234;
    Own().Y = 18000;
    Own().PushOff = 0;
    Call(4);
    EXPECT_EQ(o.X, 31234);
    EXPECT_EQ(o.Y, 18000);
    EXPECT_EQ(Own().PushOff, 1);
    EXPECT_EQ(o.DrawBehind, 1);
    EXPECT_EQ(o.Cell, 71);
}

// A diving shot lets its owner's hit sparks run in freezes and turns into a hit spark below the floor.
TEST_F(ThessaObjects, DivingShotsEndBelowTheFloor) {
    const struct {
        int32_t kind, speedX, velocityY, y, next;
    } cases[] = {
        {7, 480, 480, 20000, -1}, {8, 520, 400, 20400, -1},  {10, 400, 520, 20401, 1},
        {12, 720, 240, 30000, 1}, {13, 240, 720, 10000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Own().SpawnRunsInFreeze = 0;
        TFighterObject& o = Put(4, c.kind, 3);
        o.Y = c.y;
        Call(4);
        EXPECT_EQ(o.SpeedX, c.speedX);
        EXPECT_EQ(o.VelocityY, c.velocityY);
        EXPECT_EQ(o.NextKind, c.next);
        EXPECT_EQ(Own().SpawnRunsInFreeze, 1);
        EXPECT_EQ(o.KindAfterHit, 1);
        EXPECT_EQ(o.SpawnKindOnHit, 1);
    }
}

// Shots, sparks and blasts far off the stage keep to the arrays' bounds and end.
TEST_F(ThessaObjects, ObjectsFarOffStageStayInBounds) {
    const struct {
        int32_t kind, x, y;
    } cases[] = {
        {7, -500000, 19000},
        {13, 900000, 5000},
        {thkGlitter, 2000000, -1000000},
        {6, -2000000, 20400},
        {thkBlastEmitter, 70000, 20400},
        {thkLobbedOrb, -90000, 20000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (TFighterObject& o : Own().Objects) o.Live = 0;
        TFighterObject& o = Put(4, c.kind);
        o.X = c.x;
        o.Y = c.y;
        StepSandboxFrames(200);
        for (const TFighterObject& left : Own().Objects) EXPECT_EQ(left.Live, 0);
    }
}

// The sandbox's cells have no attack boxes: give every effect cell of both sides one round its centre.
void ArmEffectCells() {
    for (int32_t s = 0; s < 2; ++s) {
        for (TCellBoxes& b : FighterRecords[s].CellBoxes[1]) {
            b.AttackBox1 = b.AttackBox2 = TBox{-10, -10, 10, 10};
            b.HurtBox1 = b.HurtBox2 = TBox{-10, -10, 10, 10};
        }
    }
}

// A shot that hits the opponent vanishes; the opponent takes the hit.
TEST_F(ThessaObjects, ShotThatHitsTheOpponentVanishes) {
    ArmEffectCells();
    for (int32_t kind : {int32_t{thkReturningShot}, int32_t{thkDetonatingShot}}) {
        SCOPED_TRACE(kind);
        LoadSandboxFighters(kThessaId, kThessaId);
        ArmEffectCells();
        const int32_t life = Opp().Life;
        TFighterObject& o = Put(4, kind);
        o.X = Opp().X - 2500;
        o.Y = Opp().Y - 3000;
        for (int32_t frame = 0; frame < 12 && o.Kind == kind; ++frame) StepSandboxFrame();
        EXPECT_EQ(o.Kind, thkShotVanishing);
        EXPECT_LT(Opp().Life, life);
        EXPECT_NE(Opp().Action, actStand);
    }
}

// Struck by an enemy object, the returning shot vanishes and the other shot explodes.
TEST_F(ThessaObjects, ShotStruckByAnEnemyObjectTurnsIntoItsStruckKind) {
    ArmEffectCells();
    const struct {
        int32_t kind, becomes;
    } cases[] = {{thkReturningShot, thkShotVanishing}, {thkDetonatingShot, thkShotExplosion}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : FighterRecords[s].Objects) o.Live = 0;
        }
        TFighterObject& shot = Put(4, c.kind);
        shot.X = 32000;
        shot.Y = 10000;
        TFighterObject& blast = Opp().Objects[0];
        blast = shot;
        blast.Kind = thkGroundBlast;
        blast.Facing = 0;
        StepSandboxFrame();
        EXPECT_EQ(shot.Kind, c.becomes);
        EXPECT_EQ(blast.Kind, thkGroundBlast);
    }
}

}  // namespace

}  // namespace thessa_objects_test
