// Caldre's shots and effects, against thessa in the sandbox: the spark chains bouncing to their end, the
// sparks the bursts and eruptions spray on her third frames, the eruptions' single strike, the charge-ups
// turning into orbs, the orbs' ends, the diving shot from far off the stage, the fade effect of unlisted
// kinds and a full object table.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/object_frame.h"
#include "fighters/caldre/caldre.h"
#include "fighters/caldre/objects.h"
#include "fighters/thessa/thessa.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/object_calls.h"

namespace caldre_objects_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;

class CaldreObjects : public CaldreVersusThessa {
protected:
    void SetUp() override {
        CaldreVersusThessa::SetUp();
        InitMathTables();
        ClearObjects();
    }
    static void ClearObjects() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TFighterObject& o : FighterRecords[s].Objects) o.Live = 0;
        }
    }
    // A live object of the kind in the slot at frame f, facing right, in the air above her.
    static TFighterObject& Put(int32_t index, int32_t kind, int32_t f = 0) {
        TFighterObject& o = fighter_test::PutObject(index, kind, f, Own().X + 2000);
        o.Y = Own().Y - 3000;
        return o;
    }
    static void Call(int32_t index) { fighter_test::CallObject(index); }
    // The sandbox's effect cells have no boxes: give every effect cell of both sides one round its centre.
    static void ArmEffectCells() {
        for (int32_t s = 0; s < 2; ++s) {
            for (TCellBoxes& b : FighterRecords[s].CellBoxes[1]) {
                b.AttackBox1 = b.AttackBox2 = TBox{-20, -20, 20, 20};
                b.HurtBox1 = b.HurtBox2 = TBox{-20, -20, 20, 20};
            }
        }
    }
    static int32_t CountLive() {
        int32_t n = 0;
        for (const TFighterObject& o : Own().Objects) n += o.Live != 0;
        return n;
    }
};

// Thrown from below her feet, as her dive landing throws them, each spark comes down through the floor
// line as the next spark of its chain, and the last of each chain is removed; every landing closes her
// cancel windows.
TEST_F(CaldreObjects, SparksLandAsTheNextOfTheirChain) {
    const struct {
        int32_t kind, next;
    } cases[] = {{3, 4}, {4, 5}, {5, 6}, {6, 0}, {7, 8}, {8, 9}, {9, 10}, {10, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ClearObjects();
        TFighterObject& o = Put(9, c.kind);
        o.Y = Own().Y + 3600;
        Own().CancelOnNone[0] = 1;
        int32_t frames = 0;
        while (o.Live != 0 && o.Kind == c.kind && frames < 40) {
            StepSandboxFrame();
            ++frames;
            if (o.Kind == c.kind) Own().CancelOnNone[0] = 1;
        }
        EXPECT_LT(frames, 32) << "it lands within its life";
        EXPECT_EQ(Own().CancelOnNone[0], 0);
        if (c.next == 0) {
            EXPECT_EQ(o.Kind, 0);
            StepSandboxFrame();
            EXPECT_EQ(o.Live, 0) << "the round loop removes kind 0";
        } else {
            EXPECT_EQ(o.Kind, c.next);
            EXPECT_EQ(o.Live, 1);
            EXPECT_EQ(o.Frame, 0);
        }
    }
}

// The bursts, eruptions and vanish burst ask for a spark only while her action counter is a multiple of
// 3: the spark by their own frame, at their own height above them.
TEST_F(CaldreObjects, SpraySparksOnHerThirdFrames) {
    const struct {
        int32_t kind, dy;
    } kinds[] = {{2, 400}, {36, 400}, {11, 1600}, {12, 1600}, {32, 1600}, {17, 0}};
    const struct {
        int32_t actionFrame, f, child;
    } cases[] = {{0, 0, 3}, {3, 3, 4}, {6, 7, 5}, {9, 23, 10}, {12, 24, 3}, {1, 3, 0}, {5, 9, 0}};
    for (const auto& k : kinds) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << k.kind << " action frame " << c.actionFrame << " f " << c.f);
            TFighterObject& o = Put(7, k.kind, c.f);
            Own().ActionFrame = c.actionFrame;
            Call(7);
            EXPECT_EQ(o.ChildKind, c.child);
            if (c.child != 0) {
                EXPECT_EQ(o.ChildOffsetX, 0);
                EXPECT_EQ(o.ChildOffsetY, k.dy);
            }
        }
    }
}

// An eruption under thessa strikes her once, switches its attack off for good and is gone after its
// life; the great one lives longer; the pulling one pulls.
TEST_F(CaldreObjects, EruptionsStrikeOnceAndEnd) {
    const struct {
        int32_t kind, calls, offAt, push;
    } cases[] = {{11, 40, 22, 1}, {32, 40, 22, -1}, {12, 70, 38, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Fresh();
        ClearObjects();
        ArmEffectCells();
        TFighterObject& o = Put(3, c.kind);
        o.X = Opp().X;
        o.Y = Opp().Y;
        o.Posture = 0;
        int32_t hits = 0;
        int32_t calls = 0;
        int32_t life = Opp().Life;
        while (o.Live != 0 && calls < 200) {
            StepSandboxFrame();
            ++calls;
            hits += Opp().Life < life;
            life = Opp().Life;
            EXPECT_EQ(o.Kind, c.kind);
        }
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(o.PushStrength, c.push);
        // Nothing in reach: armed on frame 2, off again from its switch-off frame.
        TFighterObject& alone = Put(3, c.kind);
        for (int32_t f = 0; f < c.calls; ++f) {
            Call(3);
            EXPECT_EQ(alone.AttackOff, f >= 2 && f < c.offAt ? 0 : 1) << f;
        }
        EXPECT_EQ(alone.Live, 0);
    }
}

// The charge-ups hold still 32 frames and become their orbs; the orbs end as vanish bursts after their
// lives; the lobbed one ends on landing; the drifting one strikes again every eighth frame.
TEST_F(CaldreObjects, ChargeUpsBecomeOrbsThatEndAsVanishBursts) {
    const struct { int32_t charge, orb, orbCalls; } cases[] = {{13, 14, 180}, {18, 15, 260}, {19, 16, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charge);
        TFighterObject& o = Put(5, c.charge);
        const int32_t y = o.Y;
        for (int32_t i = 0; i < 32; ++i) {
            Call(5);
            EXPECT_EQ(o.NextKind, i < 31 ? -1 : c.orb) << i;
        }
        EXPECT_EQ(o.Y, y);
        EXPECT_EQ(o.AttackOff, 1);
        TFighterObject& orb = Put(5, c.orb);
        for (int32_t i = 0; i < c.orbCalls; ++i) {
            Call(5);
            EXPECT_EQ(orb.NextKind, i < c.orbCalls - 1 ? -1 : cdkVanishBurst) << i;
            if (c.orb == 16) {
                EXPECT_EQ(orb.AttackOff, i % 8 == 0 ? 0 : 1) << i;
                orb.AttackOff = 1;  // as a contact leaves it
            }
        }
        EXPECT_EQ(orb.NextKind, cdkVanishBurst);
    }
    // Lobbed from just above the floor, the orb lands long before its end and vanishes.
    TFighterObject& lob = Put(5, 14);
    lob.Y = Own().Y - 100;
    for (int32_t frame = 0; frame < 120 && lob.Kind == 14; ++frame) StepSandboxFrame();
    EXPECT_EQ(lob.Kind, cdkVanishBurst);
    EXPECT_EQ(lob.Live, 1);
}

// The sky strike's diving shot starts 420 pixels off the view and high up: it dives, lands as its impact,
// which ends after 12 frames; no ground height is read outside the table on the way.
TEST_F(CaldreObjects, DivingShotFromFarOffLandsAsItsImpact) {
    for (const int32_t dx : {-42000, 74000}) {
        SCOPED_TRACE(dx);
        ClearObjects();
        TFighterObject& o = Put(2, 30);
        o.X = CameraX + dx;
        o.Y = Own().Y - 20000;
        o.Facing = dx < 0 ? 1 : 0;
        int32_t frames = 0;
        while (o.Kind == 30 && o.Live != 0 && frames < 900) {
            StepSandboxFrame();
            ++frames;
        }
        ASSERT_EQ(o.Kind, 31);
        EXPECT_LT(frames, 60);
        for (int32_t i = 0; i < 12; ++i) {
            EXPECT_EQ(o.Live, 1) << i;
            StepSandboxFrame();
        }
        EXPECT_EQ(o.Live, 0);
    }
}

// Every kind without a handler of its own fades out over 32 frames without striking.
TEST_F(CaldreObjects, UnlistedKindsFadeOut) {
    for (const int32_t kind : {1, 37, 64, 127}) {
        SCOPED_TRACE(kind);
        TFighterObject& o = Put(6, kind);
        for (int32_t i = 0; i < 32; ++i) {
            EXPECT_EQ(o.Live, 1) << i;
            Call(6);
            EXPECT_EQ(o.Cell, 1 + i / 2);
            EXPECT_EQ(o.AttackOff, 1);
        }
        EXPECT_EQ(o.Live, 0);
    }
}

// With all 64 slots busy, the sparks the vanish bursts ask for are dropped; nothing else breaks.
TEST_F(CaldreObjects, AFullTableDropsTheSparks) {
    for (int32_t i = 0; i < kObjectSlots; ++i) Put(i, cdkVanishBurst);
    Own().ActionFrame = 0;
    StepSandboxFrame();
    EXPECT_EQ(CountLive(), kObjectSlots);
    for (const TFighterObject& o : Own().Objects) EXPECT_EQ(o.Kind, cdkVanishBurst);
    StepSandboxFrames(20);
    EXPECT_EQ(CountLive(), 0);
}

// A seed turns into its core when its time is up (an enemy object striking it does so at once: its
// struck kinds name the core).
TEST_F(CaldreObjects, SeedsTurnIntoTheirCore) {
    const struct { int32_t seed, core, calls; } cases[] = {{22, 23, 64}, {25, 26, 64}, {33, 34, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        TFighterObject& alone = Put(4, c.seed);
        for (int32_t i = 0; i < c.calls; ++i) {
            Call(4);
            EXPECT_EQ(alone.NextKind, i < c.calls - 1 ? -1 : c.core) << i;
            EXPECT_EQ(alone.StruckKinds[0], c.core);
            EXPECT_EQ(alone.HurtOff, 0);
        }
    }
}

// Cores keep where they are in her first two work values and hide the stage; the first two start the
// super flash on their first call. Their shards close on that point a sixteenth of the way a frame,
// circle it at a radius set by their slot, or fall steeply forward at speeds set by their slot.
TEST_F(CaldreObjects, CoresGuideTheirShards) {
    for (const int32_t core : {23, 26, 34}) {
        SCOPED_TRACE(core);
        TFighterObject& o = Put(2, core);
        o.X = 31000;
        o.Y = 9000;
        Own().SuperFlashLevel = 0;
        Own().HideStage = 0;
        Call(2);
        EXPECT_EQ(Own().WorkVars[0], 31000);
        EXPECT_EQ(Own().WorkVars[1], 9000);
        EXPECT_EQ(Own().HideStage, 1);
        EXPECT_EQ(Own().SuperFlashLevel, core == 34 ? 0 : 3);
        EXPECT_EQ(o.ChildKind, core + 1);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.PushStrength, -2);
    }
    Own().WorkVars[0] = 30000;
    Own().WorkVars[1] = 10000;
    TFighterObject& closing = Put(3, 24);
    closing.X = 30000 + 1600;
    closing.Y = 10000 - 3200;
    Call(3);
    EXPECT_EQ(closing.X, 30000 + 1500);
    EXPECT_EQ(closing.Y, 10000 - 3000);
    EXPECT_EQ(Own().Afterimages, 1);
    // The orbiting shard's radius grows with its slot: slot 0 circles at 4096 / 16 * sine, slot 9 wider.
    for (const int32_t slot : {0, 9}) {
        TFighterObject& orbit = Put(slot, 27, 8);
        Call(slot);
        const int64_t radius = ((slot % 4) + 1) * slot + 64;
        const int16_t a = static_cast<int16_t>((8 * (2 * slot + 32)) & 1023);
        EXPECT_EQ(orbit.X, 30000 - FixedSin(a) * radius / 16) << slot;
        EXPECT_EQ(orbit.Y, 10000 + FixedCos(a) * radius / 16) << slot;
    }
    for (const int32_t slot : {0, 5, 13}) {
        TFighterObject& falling = Put(slot, 35);
        Call(slot);
        EXPECT_EQ(falling.VelocityY, 1200 + 90 * (slot % 7)) << slot;
        EXPECT_EQ(falling.SpeedX, 400 + 160 * (slot % 4)) << slot;
    }
}

// Struck by an enemy object (here thessa's shot explosion on the ground, whose attack comes on in its second
// frame), a seed just above it turns into its core at once.
TEST_F(CaldreObjects, ASeedStruckByAnEnemyObjectBecomesItsCore) {
    ArmEffectCells();
    for (const int32_t seed : {22, 25, 33}) {
        SCOPED_TRACE(seed);
        ClearObjects();
        TFighterObject& o = Put(4, seed);
        o.X = 32000;
        o.Y = Opp().Y - 1000;
        TFighterObject& blast = Opp().Objects[0];
        blast = o;
        blast.Kind = thkShotExplosion;
        blast.Facing = 0;
        int32_t frames = 0;
        while (o.Kind == seed && frames < 4) {
            StepSandboxFrame();
            ++frames;
        }
        EXPECT_EQ(o.Kind, seed + 1);
        EXPECT_LT(frames, 4);
    }
}

}  // namespace

}  // namespace caldre_objects_test
