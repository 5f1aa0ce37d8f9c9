// Objects' contacts, on the test fighter loaded from its data files: fighter 0's shots (effect-sheet
// cell with an attack and a hurt box) against fighter 1's shots and against fighter 1, standing at pixel
// 130 facing left.
#include "engine/object_hits.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/battle_globals.h"
#include "engine/fighter_loading.h"
#include "engine/hit_boxes.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/fighter_setups.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/files.h"
#include "render/devices.h"
#include "tests/engine/hit_scene.h"
#include "tests/support/fighter_kit.h"
#include "tests/support/neutral_pair.h"
#include "tests/support/test_fighter_files.h"
#include "tools/testfighter/test_fighter.h"

namespace {

namespace fs = std::filesystem;

// Fighters start in this action at frame 5, so a target still in it after a hit was not moved to a
// hit or guard action.
constexpr int32_t kShotOwnAction = 1290;  // not a state that guards by itself

// Each test gets both test fighters loaded from their data files. Table tests call Fresh per case
// to start again from the same figures and empty object slots.
class ObjectHits : public TestFighterFilesTest {
protected:
    void SetUp() override {
        TestFighterFilesTest::SetUp();
        // Skips loading when the base setup already failed fatally.
        if (HasFatalFailure()) return;
        Fresh();
    }
    // Both fighters loaded anew, plain figures, no objects; for each case of a table.
    void Fresh() {
        TNeutralFigures figures;
        figures.Action = kShotOwnAction;
        figures.ActionFrame = 5;
        figures.X[0] = 60 * 100;
        figures.X[1] = 130 * 100;
        figures.Y = kGroundY * 100;
        figures.Cell = kBodyCell;
        ASSERT_TRUE(NeutralPair(LoadTestSide, figures));
    }
    // A live shot of slot at pixel (x, y) facing the other side, its attack on with code.
    static TFighterObject& Shot(int32_t slot, int32_t index, int32_t x, int32_t y, uint8_t code) {
        TFighterObject& o = FighterRecords[slot].Objects[index];
        o = TFighterObject{};
        o.Live = 1;
        o.X = x * 100;
        o.Y = y * 100;
        o.Facing = slot == 0 ? 1 : 0;
        o.Cell = kTestShotCell;
        o.Sheet = 1;
        o.AttackOff = code == hrNone ? 1 : 0;
        o.HurtOff = 0;
        o.PushOff = 1;
        o.Attack = Attack(acHigh, code);
        o.Damage = 1000;
        o.HitStrength = 20;
        o.GuardDamage = 100;
        o.PushStrength = 3;
        return o;
    }
    // fighter 0's shot over fighter 1's upper body
    static TFighterObject& ShotOnBody(int32_t index, uint8_t code) { return Shot(0, index, 130, 150, code); }
    // Must run after the shots and fighters are set and before any resolve call. It turns record
    // positions into pixels by dividing by 100, rebuilds both sides' boxes, and rebuilds the
    // threat flags, which decide whether a standing target guards.
    static void Boxes() {
        for (int32_t s = 0; s < 2; ++s) {
            FighterPixelPos[s] = TPoint{FighterRecords[s].X / 100, FighterRecords[s].Y / 100};
            UpdateHitBoxes(s);
            // The round loop's threat flag: a live object of the opponent has its attack on.
            ProjectileThreat[s] = 0;
            for (const TFighterObject& o : FighterRecords[1 - s].Objects) {
                if (o.Live != 0 && o.AttackOff == 0) ProjectileThreat[s] = 1;
            }
        }
    }

    ScopedTestFighter fighter_;
};

// Two armed shots 10 pixels apart clash. Each turns into the StruckKinds entry picked by the
// other's attack class: a's acLow gives b entry 2 (22), and b's acAir gives a entry 1 (11). Both
// get result 1 with their attacks off. A's spawn request is ignored, so slot 0 stays free.
TEST_F(ObjectHits, ProjectilesClashAndTurnIntoTheirStruckKinds) {
    TFighterObject& a = Shot(0, 2, 100, 100, hrLight);
    TFighterObject& b = Shot(1, 5, 110, 100, hrLight);
    a.Kind = 10;
    b.Kind = 20;
    a.Attack.AttackClass = acLow;  // b turns into its entry 2
    b.Attack.AttackClass = acAir;  // a turns into its entry 1
    a.StruckKinds[1] = 11;
    b.StruckKinds[2] = 22;
    a.SpawnKindOnHit = 7;  // a clash is no hit: nothing spawns
    Boxes();
    ResolveObjectClash(2, 5);
    EXPECT_GT(BoxHitResult[2], 0);
    EXPECT_EQ(a.HitResult, 1);
    EXPECT_EQ(b.HitResult, 1);
    EXPECT_EQ(a.AttackOff, 1);
    EXPECT_EQ(b.AttackOff, 1);
    EXPECT_GE(FindEffect(fxClash), 0);
    EXPECT_EQ(a.Kind, 11);
    EXPECT_EQ(b.Kind, 22);
    EXPECT_EQ(a.Frame, 0);
    EXPECT_EQ(a.HitThisFrame, 1);
    EXPECT_EQ(b.HitThisFrame, 1);
    EXPECT_EQ(FighterRecords[0].Objects[0].Live, 0);
}

// The armed shot strikes the unarmed one: a gets result 2 and its KindAfterHit, b gets 0 and its
// StruckKinds[0]. The requested kind 200 is clamped to 127 and lands in slot 2, the next free one.
// The request is then cleared.
TEST_F(ObjectHits, ProjectileStrikesAnUnarmedOne) {
    TFighterObject& a = Shot(0, 0, 100, 100, hrLight);
    TFighterObject& b = Shot(1, 0, 110, 100, hrNone);
    a.SpawnKindOnHit = 200;
    a.KindAfterHit = 30;
    a.ChildRunsInFreeze = 1;
    b.StruckKinds[0] = 40;
    FighterRecords[0].Objects[1].Live = 1;  // the spawn takes the next free slot
    Boxes();
    ResolveObjectClash(0, 0);
    EXPECT_EQ(BoxHitResult[0], 1);
    EXPECT_EQ(a.HitResult, 2);
    EXPECT_EQ(b.HitResult, 0);
    EXPECT_EQ(b.Kind, 40);
    EXPECT_EQ(a.Kind, 30);
    EXPECT_EQ(a.AttackOff, 1);
    const TFighterObject& child = FighterRecords[0].Objects[2];
    EXPECT_EQ(child.Live, 1);
    EXPECT_EQ(child.Kind, 127);
    EXPECT_EQ(child.X, 100 * 100);  // the striker's place, not the contact point
    EXPECT_EQ(child.Facing, 1);
    EXPECT_EQ(child.RunsInFreeze, 1);
    EXPECT_EQ(a.SpawnKindOnHit, 0);

    // Without MultiHit, latching switches the attack off and keeps the hit mark.
    LatchObjectHits(0);
    EXPECT_EQ(a.HitThisFrame, 1);
}

// Both shots were marked as hit this frame; only the one without MultiHit has its attack switched
// off.
TEST_F(ObjectHits, LatchSparesMultiHit) {
    TFighterObject& a = Shot(0, 0, 100, 100, hrLight);
    TFighterObject& m = Shot(0, 1, 100, 100, hrLight);
    a.HitThisFrame = 1;
    m.HitThisFrame = 1;
    m.MultiHit = 1;
    LatchObjectHits(0);
    EXPECT_EQ(a.AttackOff, 1);
    EXPECT_EQ(m.AttackOff, 0);
}

// Fighter 1 is in an action that does not guard, so the light shot lands fully. The figures come
// from the shot's Damage 1000, HitStrength 20 and PushStrength 3: stamina falls by the whole
// damage, the push points at the owner's scratch value, and owner 0's hit stop is 8. The owner's
// own stamina is untouched.
TEST_F(ObjectHits, PlainHitFigures) {
    TFighterObject& o = ShotOnBody(0, hrLight);
    TFighterRecord& t = FighterRecords[1];
    TFighterRecord& a = FighterRecords[0];
    Boxes();
    ResolveObjectHits(0, 1, 0);
    EXPECT_EQ(o.HitResult, 2);
    EXPECT_EQ(o.HitThisFrame, 1);
    EXPECT_EQ(t.Action, 180);
    EXPECT_EQ(t.ActionFrame, -1);  // the contact takes a frame back
    EXPECT_EQ(t.Cell, CommonCell(0));
    EXPECT_EQ(a.ComboHits, 1);
    EXPECT_EQ(ObjectHitStop[0], 8);
    EXPECT_GE(FindEffect(fxHitLight), 0);
    EXPECT_EQ(t.Stamina, 100000 - 1000);
    EXPECT_EQ(t.Life, 100000 - 200);
    EXPECT_EQ(RoundTime, 1040);
    EXPECT_EQ(t.Rage, 16 + 62);
    EXPECT_EQ(a.PowerGauge, 2000 + 99);
    EXPECT_EQ(a.PowerGaugeMax, 30000 + 7 + 7);
    EXPECT_EQ(t.PowerGauge, 2000 + 17 + 6);
    EXPECT_EQ(t.PowerGaugeMax, 30000 + 1 + 3);
    EXPECT_EQ(a.Stamina, 100000) << "no stamina cost for the owner";
    EXPECT_EQ(t.PushVelocityRef, &a.PushScratch);
    EXPECT_EQ(t.ReceivedPushStrength, 3);
    EXPECT_EQ(t.LastHitLevel, 0);
}

// Standing in actStand with a threat on, the target guards. Stamina and life losses depend on the
// posture before the guard: 337 and 40 from standing, 433 and 43 from the air. The guard gauge
// falls by 1920 either way.
TEST_F(ObjectHits, GuardedHitDividesByThePreviousPosture) {
    const struct {
        uint8_t prev;
        int32_t damage, life;
    } cases[] = {{psStand, 337, 40}, {psAir, 433, 43}};
    for (const auto& c : cases) {
        Fresh();
        TFighterObject& o = ShotOnBody(0, hrLight);
        TFighterRecord& t = FighterRecords[1];
        t.Action = actStand;  // guards against the threat
        t.PrevPosture = c.prev;
        Boxes();
        ResolveObjectHits(0, 1, 0);
        EXPECT_EQ(o.HitResult, 1);
        EXPECT_EQ(t.Action, 90);
        EXPECT_EQ(t.Cell, CommonCell(48));
        EXPECT_EQ(t.Stamina, 100000 - c.damage) << int(c.prev);
        EXPECT_EQ(t.Life, 100000 - c.life) << int(c.prev);
        EXPECT_EQ(t.GuardGauge, 9000 - 1920);
        const int32_t spark = FindEffect(fxGuard);
        ASSERT_GE(spark, 0);
        EXPECT_EQ(EffectSlots[spark].Side, 1);
        EXPECT_EQ(EffectSlots[spark].Variant, 0);
    }
}

// Guarding does not cap the loss: a huge damage still drops life below zero, while the result
// stays 1, a guarded hit.
TEST_F(ObjectHits, GuardedHitCanEndTheRound) {
    TFighterObject& o = ShotOnBody(0, hrLight);
    o.Damage = 1000000;
    o.HitStrength = 100;
    TFighterRecord& t = FighterRecords[1];
    t.Action = actStand;
    t.Life = 5000;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    EXPECT_EQ(FighterRecords[0].Objects[0].HitResult, 1);
    EXPECT_LT(t.Life, 0);
}

// The guard state is set, yet this code lands as a full hit: no guard spark, a severe hit effect,
// and a hit stop of 24.
TEST_F(ObjectHits, FastBlowAwayCannotBeGuarded) {
    TFighterObject& o = ShotOnBody(0, hrBlowAwayFast);
    TFighterRecord& t = FighterRecords[1];
    t.Action = actStand;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    EXPECT_NE(t.GuardState, gsNone);
    EXPECT_EQ(t.Action, 445);
    EXPECT_EQ(o.HitResult, 2);
    EXPECT_GE(FindEffect(fxHitSevere), 0);
    EXPECT_EQ(FindEffect(fxGuard), -1);
    EXPECT_EQ(ObjectHitStop[0], 24);
}

// The shot at pixel (20, 20) is nowhere near fighter 1, but HitsWithoutContact lets it hit anyway.
TEST_F(ObjectHits, HitsWithoutContactHitsAnywhere) {
    TFighterObject& o = Shot(0, 0, 20, 20, hrMedium);
    o.HitsWithoutContact = 1;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    EXPECT_EQ(o.HitResult, 2);
    EXPECT_EQ(FighterRecords[1].Action, 190);
}

// A no-flinch hit leaves the target's action as it was and takes its frame back from 5 to 4. With
// MultiHit the latch keeps the attack on, and the owner gets no hit stop.
TEST_F(ObjectHits, NoFlinchMultiHitPinsTheFrame) {
    TFighterObject& o = ShotOnBody(0, hrNoFlinch);
    o.MultiHit = 1;
    TFighterRecord& t = FighterRecords[1];
    Boxes();
    ResolveObjectHits(0, 1, 0);
    EXPECT_EQ(t.Action, kShotOwnAction);
    EXPECT_EQ(t.ActionFrame, 4);
    LatchObjectHits(0);
    EXPECT_EQ(o.AttackOff, 0);
    EXPECT_EQ(ObjectHitStop[0], 0);
}

// The third argument picks the object slot. The two multi-hit shots of owner 0 add their stops, 8
// for light and 16 for heavy; side 1's stop stays 0.
TEST_F(ObjectHits, HitStopsOfOneOwnerAddUp) {
    ShotOnBody(0, hrLight).MultiHit = 1;
    ShotOnBody(1, hrHeavy).MultiHit = 1;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    ResolveObjectHits(0, 1, 1);
    EXPECT_EQ(ObjectHitStop[0], 8 + 16);
    EXPECT_EQ(ObjectHitStop[1], 0);
}

// Against a target in action 371, a plain light shot misses. Any one of KeepOwnerHitFlag,
// HitsWithoutContact or RealMode is enough to make it hit.
TEST_F(ObjectHits, WeakGroundedShotPassesOverAKnockedDownFighter) {
    const struct {
        bool keep, anywhere, real, hits;
    } cases[] = {{false, false, false, false},
                 {true, false, false, true},
                 {false, true, false, true},
                 {false, false, true, true}};
    for (const auto& c : cases) {
        Fresh();
        TFighterObject& o = ShotOnBody(0, hrLight);
        o.KeepOwnerHitFlag = c.keep ? 1 : 0;
        o.HitsWithoutContact = c.anywhere ? 1 : 0;
        RealMode = c.real ? 1 : 0;
        FighterRecords[1].Action = 371;
        Boxes();
        ResolveObjectHits(0, 1, 0);
        EXPECT_EQ(o.HitResult == 2, c.hits) << c.keep << c.anywhere << c.real;
    }
}

// With NoClash the target's own attack box makes no clash with the shot. The shot lands as a
// counter hit, which adds 8 to the light hit's stop of 8.
TEST_F(ObjectHits, FighterWithNoClashTakesTheHit) {
    TFighterObject& o = ShotOnBody(0, hrLight);
    TFighterRecord& t = FighterRecords[1];
    t.Cell = kTestAttackCell;  // its attack box reaches back over the shot? no: the shot sits on its body
    t.AttackOff = 0;
    t.NoClash = 1;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    EXPECT_EQ(BoxHitResult[2], 0);
    EXPECT_EQ(o.HitResult, 2);
    EXPECT_EQ(t.CounterHitTaken, 1);
    EXPECT_EQ(ObjectHitStop[0], 8 + 8);
}

// Unguarded at level 1, the armor is spent and the action kept at frame 5 with a 12-frame flash.
// At level 2 the armor is still spent, but the target goes to action 200. A guarded hit leaves the
// armor alone. Stamina falls in every case.
TEST_F(ObjectHits, OneHitArmorOnlyForUnguardedHits) {
    const struct {
        bool guarded;
        uint8_t level;
        bool used, kept;
    } cases[] = {{false, 1, true, true}, {false, 2, true, false}, {true, 0, false, false}};
    for (const auto& c : cases) {
        Fresh();
        TFighterObject& o = ShotOnBody(0, hrHeavy);
        o.AttackLevel = c.level;
        TFighterRecord& t = FighterRecords[1];
        t.Action = c.guarded ? actStand : kShotOwnAction;
        t.HitArmor = 1;
        Boxes();
        ResolveObjectHits(0, 1, 0);
        EXPECT_EQ(t.HitArmor, c.used ? 0 : 1);
        if (c.kept) {
            EXPECT_EQ(t.Action, kShotOwnAction);
            EXPECT_EQ(t.ActionFrame, 5);
            EXPECT_EQ(t.PaletteFlashFrames, 12);
        } else if (!c.guarded) {
            EXPECT_EQ(t.Action, 200);
        }
        EXPECT_LT(t.Stamina, 100000);
    }
}

// The child lands in slot 1 and keeps kind 12. Its PushStrength is the fresh slot's 1, not the
// parent's 3, and it faces the owner's way. In the second half a guarded hit uses the guard spawn
// and guard kind. The slot's leftover facing is reset, and the change to kind 15 clears
// KindAfterHit.
TEST_F(ObjectHits, SpawnsAndKindChanges) {
    TFighterObject& o = ShotOnBody(0, hrLight);
    o.SpawnKindOnHit = 12;
    o.KindAfterHit = 13;
    o.ChildRunsInFreeze = 1;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    const TFighterObject& child = FighterRecords[0].Objects[1];
    EXPECT_EQ(child.Live, 1);
    EXPECT_EQ(child.Kind, 12);
    EXPECT_EQ(child.Facing, 1);
    EXPECT_EQ(child.PushStrength, 1);  // the slot was set up afresh
    EXPECT_EQ(child.RunsInFreeze, 1);
    EXPECT_EQ(o.Kind, 13);
    EXPECT_EQ(o.AttackOff, 1);

    Fresh();
    TFighterObject& g = ShotOnBody(0, hrLight);
    g.SpawnKindOnGuard = 14;
    g.KindAfterGuarded = 15;
    g.KindAfterHit = 16;
    FighterRecords[0].Objects[1].Facing = 0;  // left over from an earlier use
    FighterRecords[1].Action = actStand;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    EXPECT_EQ(g.HitResult, 1);
    EXPECT_EQ(FighterRecords[0].Objects[1].Kind, 14);
    EXPECT_EQ(FighterRecords[0].Objects[1].Facing, 1);
    EXPECT_EQ(g.Kind, 15);
    EXPECT_EQ(g.KindAfterHit, 0) << "the slot was set up afresh for its new kind";
}

// Every other slot is filled with an unarmed shot far away, so the spawn has nowhere to go. The
// request stays, no slot changes kind, and the hit's figures and stop still apply as in
// PlainHitFigures.
TEST_F(ObjectHits, FullSlotsChangeNothingElse) {
    TFighterObject& o = ShotOnBody(0, hrLight);
    o.SpawnKindOnHit = 12;
    for (int32_t n = 1; n < kObjectSlots; ++n) Shot(0, n, 20, 20, hrNone).Kind = 3;
    for (TEffectSlot& e : EffectSlots) e.State = 0;
    Boxes();
    ResolveObjectHits(0, 1, 0);
    for (int32_t n = 1; n < kObjectSlots; ++n) EXPECT_EQ(FighterRecords[0].Objects[n].Kind, 3);
    EXPECT_EQ(o.SpawnKindOnHit, 12) << "the request stays";
    EXPECT_EQ(FighterRecords[1].Action, 180);
    EXPECT_EQ(FighterRecords[1].Stamina, 100000 - 1000);
    EXPECT_EQ(ObjectHitStop[0], 8);
}

// The owner is passed as the target, and its attack cell's box covers its own object's hurt box.
// The object's attack misses the owner: no result, no change to the owner's action or stamina, and
// no hit stop.
TEST_F(ObjectHits, OwnFightersStrikeOnItsObjectIsNoHitOfTheObject) {
    // The owner's attack box covers its own object's hurt box; the object's attack misses the owner.
    TFighterObject& o = Shot(0, 0, 95, 150, hrLight);
    o.HitsOwner = 1;
    TFighterRecord& f = FighterRecords[0];
    f.Cell = kTestAttackCell;
    f.AttackOff = 0;
    Boxes();
    ResolveObjectHits(0, 0, 0);
    EXPECT_EQ(o.HitResult, 0);
    EXPECT_EQ(f.Action, kShotOwnAction);
    EXPECT_EQ(f.Stamina, 100000);
    EXPECT_EQ(ObjectHitStop[0], 0);
}

}  // namespace
