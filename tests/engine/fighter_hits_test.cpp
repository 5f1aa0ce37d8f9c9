// The contact between the two fighters, on the test fighter loaded from its data files: fighter 0 stands
// at pixel 100 facing right, fighter 1 at pixel 130 (or further) facing left, each in its attack cell or a
// common cell, and the resolver runs on the boxes of this frame.
#include "engine/fighter_hits.h"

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

// Runs ResolveFighterHits end to end on the loaded test fighter. It checks the reaction chosen,
// the attacker's CancelMode, sparks, hit stop, follow-up actions, spawned objects and pushing. The
// fixture reloads both fighters with NeutralPair, and Swing arms one fighter's attack cell with
// the given reaction bytes. Resolve follows the round loop's order for one frame: pixel positions,
// then hit boxes, then the resolver. Positions are stored in hundredths of a pixel. Table tests
// call Fresh before every row, because each case writes the shared records and effect slots.
constexpr int32_t kNear = 130;   // fighter 1's pixel X when the attacks reach
constexpr int32_t kApart = 170;  // the attack boxes meet, no attack reaches a body

// Counts the effect slots in use (State 0); used to show that a contact spawned nothing.
int32_t BusyEffects() {
    int32_t busy = 0;
    for (const TEffectSlot& e : EffectSlots) busy += e.State == 0 ? 1 : 0;
    return busy;
}

class FighterHits : public TestFighterFilesTest {
protected:
    void SetUp() override {
        TestFighterFilesTest::SetUp();
        // Stops after a fatal failure in the base setup, so Fresh never runs without the test
        // fighter's data files.
        if (HasFatalFailure()) return;
        Fresh();
    }
    // Both fighters loaded anew and the scene's state back to the start; for each case of a table.
    void Fresh() {
        TNeutralFigures figures;
        figures.Action = actStand;
        figures.ActionFrame = 3;
        figures.X[0] = 100 * 100;
        figures.X[1] = kNear * 100;
        figures.Y = kGroundY * 100;
        figures.Cell = kBodyCell;
        // Both fighters start standing at frame 3 of actStand in the body cell on the ground, at
        // pixels 100 and kNear.
        ASSERT_TRUE(NeutralPair(LoadTestSide, figures));
    }

    // Changes only position and facing; actions, cells and attacks stay as they are.
    static void Place(int32_t x1) {
        FighterRecords[0].X = 100 * 100;
        FighterRecords[1].X = x1 * 100;
        for (int32_t s = 0; s < 2; ++s) {
            FighterRecords[s].Y = kGroundY * 100;
            FighterRecords[s].FacingRight = s == 0 ? 1 : 0;
        }
    }
    // Fighter s swings its attack cell with these bytes.
    static TFighterRecord& Swing(int32_t s, const TAttackBytes& attack, uint8_t level = 0) {
        TFighterRecord& r = FighterRecords[s];
        r.Cell = kTestAttackCell;
        // AttackOff 0 arms the attack, and the resolver sets it back to 1 once the attack is
        // spent, as several tests check.
        r.AttackOff = 0;
        r.Attack = attack;
        r.AttackLevel = level;
        r.Damage = 1000;
        r.HitStrength = 20;
        return r;
    }
    // The round loop's part: pixel positions and boxes of this frame, then the resolver.
    static void Resolve() {
        for (int32_t s = 0; s < 2; ++s) {
            FighterPixelPos[s] = TPoint{FighterRecords[s].X / 100, FighterRecords[s].Y / 100};
            // Pixel positions come first because this frame's boxes are built from them. The
            // resolver then works on those boxes without rebuilding them.
            UpdateHitBoxes(s);
        }
        ResolveFighterHits();
    }

    ScopedTestFighter fighter_;
};

TEST_F(FighterHits, WorkedContactEndToEnd) {
    TFighterRecord& a = Swing(0, Attack(acHigh, hrLight), 1);
    TFighterRecord& d = FighterRecords[1];
    // With damage 4800, strength 30 and the defender's last level 1, the figures match the damage
    // tests' worked contact, reached here through the boxes.
    a.Damage = 4800;
    a.HitStrength = 30;
    d.LastHitLevel = 1;
    Resolve();

    EXPECT_EQ(a.CancelMode, cmHit);
    EXPECT_EQ(FighterHitPair[0], 1);
    EXPECT_EQ(d.Stamina, 100000 - 4800);
    EXPECT_EQ(d.Life, 100000 - 1440);
    EXPECT_EQ(RoundTime, 1000 + 80);
    // 1960 is 4800 / 3 + 1440 / 4.
    EXPECT_EQ(a.Stamina, 100000 - 1960);
    EXPECT_EQ(d.Rage, 403);
    EXPECT_EQ(a.PowerGauge, 2000 + 483);
    EXPECT_EQ(a.PowerGaugeMax, 30000 + 70);
    EXPECT_EQ(d.PowerGauge, 2000 + 91);
    EXPECT_EQ(d.PowerGaugeMax, 30000 + 13);
    // A light hit gives hit stop 8, on the attacker's side only.
    EXPECT_EQ(FighterHitStop[0], 8);
    EXPECT_EQ(FighterHitStop[1], 0);
    EXPECT_EQ(a.ComboHits, 1);
    const int32_t spark = FindEffect(fxHitLight);
    ASSERT_GE(spark, 0);
    // Attack box 110..140 meets the mirrored upper hurt box 118..142 over -60..-40.
    EXPECT_EQ(EffectSlots[spark].X, 129);
    EXPECT_EQ(EffectSlots[spark].Y, kGroundY - 50);
    EXPECT_EQ(a.AttackOff, 1);
    // This is the same reaction that ReactionChoiceTable's first row expects for a light hit on a
    // standing defender.
    EXPECT_EQ(d.Action, 180);
    EXPECT_EQ(d.ActionFrame, 0);
    EXPECT_EQ(d.Cell, CommonCell(0));
    EXPECT_EQ(d.CellSheet, 0);
    EXPECT_EQ(d.LastHitLevel, 1);
}

// One row: the reaction code, the defender's posture and guard, the attack class and the
// attacker's posture, then the expected defender action, mode, spark and cell.
struct ChoiceCase {
    uint8_t code;
    uint8_t defenderPosture;
    uint8_t guard;
    uint8_t attackClass;
    uint8_t attackerPosture;
    int32_t action;
    int32_t mode;
    int32_t spark;  // the guard spark when mode is cmGuarded
    int32_t cell;   // CommonCells entry shown, or -1 for the cell kept
};

TEST_F(FighterHits, ReactionChoiceTable) {
    // Throws hit through a standing guard. hrNoFlinch keeps the defender in actStand with a dust
    // spark, guarded or not. Grabs, throws and hrNoFlinch leave the defender's cell unchanged.
    const ChoiceCase cases[] = {
        {hrLight, psStand, gsNone, acHigh, psStand, 180, cmHit, fxHitLight, 0},
        {hrLight, psCrouch, gsNone, acHigh, psStand, 240, cmHit, fxHitLight, 12},
        {hrLight, psAir, gsNone, acHigh, psAir, 271, cmHit, fxHitLight, 46},
        {hrLight, psAirLocked, gsNone, acHigh, psAirLocked, 270, cmHit, fxHitLight, 46},
        {hrMedium, psStand, gsNone, acLow, psStand, 220, cmHit, fxHitMedium, 9},
        {hrHeavy, psStand, gsNone, acMid, psStand, 230, cmHit, fxHitHeavy, 8},
        {hrMedium, psStand, gsStand, acHigh, psStand, 100, cmGuarded, fxGuard, 48},
        {hrMedium, psCrouch, gsCrouch, acLow, psStand, 130, cmGuarded, fxGuard, 54},
        {hrGuardBreak, psStand, gsStand, acMid, psStand, 111, cmGuarded, fxGuard, 51},
        {hrGuardBreak, psCrouch, gsCrouch, acMid, psStand, 140, cmGuarded, fxGuard, 54},
        {hrGuardBreak, psAir, gsAir, acMid, psStand, 172, cmGuarded, fxGuard, 57},
        {hrLaunch, psStand, gsNone, acHigh, psStand, 380, cmHit, fxHitSevere, 34},
        {hrTrip, psCrouch, gsNone, acLow, psStand, 371, cmHit, fxHitHeavy, 18},
        {hrGrab, psStand, gsNone, acHigh, psStand, 360, cmHit, fxThrow, -1},
        {hrThrow, psStand, gsStand, acHigh, psStand, 360, cmHit, fxThrow, -1},
        {hrNoFlinch, psStand, gsNone, acHigh, psStand, actStand, cmHit, fxDust, -1},
        {hrNoFlinch, psStand, gsStand, acHigh, psStand, actStand, cmHit, fxDust, -1},
    };
    for (const ChoiceCase& c : cases) {
        Fresh();
        TFighterRecord& a = Swing(0, Attack(c.attackClass, c.code));
        TFighterRecord& d = FighterRecords[1];
        a.Posture = c.attackerPosture;
        d.Posture = c.defenderPosture;
        d.GuardState = c.guard;
        d.Cell = kBodyCell + 1;  // marks a kept cell
        Resolve();
        const std::string what = "code " + std::to_string(c.code) + " posture " +
                                 std::to_string(c.defenderPosture) + " guard " + std::to_string(c.guard) +
                                 " class " + std::to_string(c.attackClass);
        EXPECT_EQ(d.Action, c.action) << what;
        EXPECT_EQ(a.CancelMode, c.mode) << what;
        EXPECT_GE(FindEffect(c.spark), 0) << what;
        EXPECT_EQ(d.Cell, c.cell < 0 ? kBodyCell + 1 : CommonCell(c.cell)) << what;
    }
}

TEST_F(FighterHits, CrouchingDefenderTakesTheStandingSeverity) {
    // A crouching defender takes the heavy code, the standing severity. The heavy spark with no
    // light spark, and a hit stop of 16 against the light 8, both follow from it.
    Swing(0, Attack(acHigh, hrHeavy, hrLight, hrLight, hrHeavy, hrLight, hrLight));
    FighterRecords[1].Posture = psCrouch;
    Resolve();
    EXPECT_EQ(FighterRecords[1].Action, 240);
    EXPECT_EQ(FighterRecords[0].ContactReaction, hrHeavy);
    EXPECT_GE(FindEffect(fxHitHeavy), 0);
    EXPECT_EQ(FindEffect(fxHitLight), -1);
    EXPECT_EQ(FighterHitStop[0], 16);
}

TEST_F(FighterHits, NoStandingReactionNeverConnectsEvenOnACounter) {
    Swing(0, Attack(acHigh, hrNone, hrLight, hrLight, hrHeavy, hrLight, hrLight));
    Place(kApart);  // fighter 1 attacks too, out of reach of fighter 0's body
    Swing(1, Attack(acHigh, hrNone)).NoClash = 1;
    FighterRecords[0].X = (kApart - 35) * 100;  // fighter 0's attack reaches fighter 1's body
    Resolve();
    // Fighter 0's attack is spent without connecting, and the counter does not bring in a reaction
    // for the hrNone standing code.
    EXPECT_EQ(FighterRecords[0].AttackOff, 1);
    EXPECT_EQ(FighterHitPair[0], 0);
    EXPECT_EQ(FighterRecords[1].Action, actStand);
    EXPECT_EQ(FighterRecords[0].CancelMode, cmNone);
}

TEST_F(FighterHits, GuardStunRestartsInItsLowForm) {
    // A low hrRestart against a defender already in guard stun 100 at frame 5.
    Swing(0, Attack(acLow, hrRestart));
    TFighterRecord& d = FighterRecords[1];
    d.Action = 100;
    d.ActionFrame = 5;
    d.GuardState = gsStand;
    Resolve();
    // The guard stun restarts as 101 from frame 0.
    EXPECT_EQ(d.Action, 101);
    EXPECT_EQ(d.ActionFrame, 0);
    EXPECT_EQ(FighterRecords[0].CancelMode, cmGuarded);
    const int32_t spark = FindEffect(fxGuard);
    ASSERT_GE(spark, 0);
    EXPECT_EQ(EffectSlots[spark].Variant, 0);  // stands in for fxHitLight
    EXPECT_EQ(EffectSlots[spark].Side, 1);
}

TEST_F(FighterHits, LyingDefenderNeedsHitsLying) {
    for (const bool hitsLying : {false, true}) {
        Fresh();
        TFighterRecord& a = Swing(0, Attack(acHigh, hrHeavy));
        // Without HitsLying, the lying defender 440 is left untouched and the attack counts as no
        // contact.
        a.HitsLying = hitsLying ? 1 : 0;
        TFighterRecord& d = FighterRecords[1];
        d.Action = 440;
        d.ActionFrame = 6;
        Resolve();
        EXPECT_EQ(d.Action, hitsLying ? 441 : 440);
        EXPECT_EQ(d.ActionFrame, hitsLying ? 0 : 6);
        EXPECT_EQ(a.CancelMode, hitsLying ? cmHit : cmNone);
        if (hitsLying) {
            EXPECT_EQ(d.Cell, CommonCell(23));
        }
    }
}

TEST_F(FighterHits, TradeGivesBothReactionsAndNoFollowUp) {
    TFighterRecord& a = Swing(0, Attack(acHigh, hrLight));
    TFighterRecord& b = Swing(1, Attack(acHigh, hrMedium));
    a.ActionOnHit = 1300;
    // Both fighters have follow-ups, yet a trade runs neither of them; each fighter takes the
    // other's reaction instead.
    b.ActionOnHit = 1301;
    Resolve();
    EXPECT_EQ(a.CancelMode, cmHit);
    EXPECT_EQ(b.CancelMode, cmHit);
    EXPECT_EQ(a.Action, 190);  // counter hits both ways
    EXPECT_EQ(b.Action, 180);
    // Each side keeps the hit stop of its own attack (8 for light, 12 for medium), plus 8 more for
    // the trade.
    EXPECT_EQ(FighterHitStop[0], 8 + 8);
    EXPECT_EQ(FighterHitStop[1], 12 + 8);
    // As in the NoClash row of ClashFormsByFlags, entry 2 of BoxHitResult stays 0.
    EXPECT_EQ(BoxHitResult[2], 0);
}

TEST_F(FighterHits, FollowUpsOnHitAndGuard) {
    TFighterRecord& a = Swing(0, Attack(acHigh, hrLight));
    a.ActionOnHit = 1300;
    Resolve();
    // On a hit the attacker moves straight to ActionOnHit at frame 0.
    EXPECT_EQ(a.Action, 1300);
    EXPECT_EQ(a.ActionFrame, 0);

    Fresh();
    TFighterRecord& g = Swing(0, Attack(acHigh, hrLight));
    g.ActionOnHit = 1300;
    g.ActionOnGuard = 1302;
    FighterRecords[1].GuardState = gsStand;
    Resolve();
    // On a guarded contact, ActionOnGuard is taken instead of ActionOnHit.
    EXPECT_EQ(g.Action, 1302);
}

TEST_F(FighterHits, ThrowProtectionRemovesTheThrowButNotItsGuardBreak) {
    // Throw codes sit in four of the reaction slots and light codes in two.
    TFighterRecord& a = Swing(0, Attack(acHigh, hrThrow, hrThrow, hrLight, hrThrow, hrThrow, hrLight));
    TFighterRecord& d = FighterRecords[1];
    d.ThrowProtection = 1;
    d.GuardState = gsStand;
    Resolve();
    EXPECT_EQ(a.Attack.VsStanding, hrNone);
    EXPECT_EQ(a.Attack.CounterVsCrouching, hrNone);
    EXPECT_EQ(a.Attack.VsAirborne, hrLight);
    EXPECT_EQ(a.AttackOff, 1);
    EXPECT_EQ(FighterHitPair[0], 0);
    EXPECT_EQ(d.Action, actStand);
    // The protected defender's standing guard is cleared and the attacker is marked
    // UnguardableStand, so the guard break still happens without the throw.
    EXPECT_EQ(d.GuardState, gsNone);
    EXPECT_EQ(a.UnguardableStand, 1);
}

TEST_F(FighterHits, AutoHitThrowThatClashesHoldsNobody) {
    // At kApart the attack boxes meet but neither attack reaches a body, so only a clash can
    // happen.
    Place(kApart);
    TFighterRecord& a = Swing(0, Attack(acHigh, hrThrow));
    a.AutoHit = 1;
    Swing(1, Attack(acHigh, hrLight));
    Resolve();
    EXPECT_GT(BoxHitResult[2], 0);
    EXPECT_GE(FindEffect(fxTrade), 0);
    EXPECT_EQ(FighterRecords[1].Action, actStand);
    EXPECT_EQ(a.CancelMode, cmGuarded);
    EXPECT_EQ(FighterRecords[1].CancelMode, cmGuarded);
    // A throw that clashes is handled as a trading clash: both fighters end guarded, with a hit
    // stop of 2 each.
    EXPECT_EQ(FighterHitStop[0], 2);
    EXPECT_EQ(FighterHitStop[1], 2);
}

TEST_F(FighterHits, ClashFormsByFlags) {
    const struct {
        bool stops, first, noClash;
        int32_t spark, hitStop;
        bool attacksOff;
    } cases[] = {
        {false, false, false, fxTrade, 2, false},
        {true, false, false, fxClash, 12, true},
        {false, false, true, 0, 0, false},
    };
    // A plain clash trades, shows the trade spark, gives hit stop 2 and leaves both attacks armed.
    // ClashStopsAttacks shows the clash spark, gives hit stop 12 and disarms both attacks. NoClash
    // on fighter 0 alone prevents any clash and spawns no effect.
    for (const auto& c : cases) {
        Fresh();
        Place(kApart);
        TFighterRecord& a = Swing(0, Attack(acHigh, hrLight));
        Swing(1, Attack(acHigh, hrLight));
        a.ClashStopsAttacks = c.stops ? 1 : 0;
        a.NoClash = c.noClash ? 1 : 0;
        Resolve();
        if (c.spark == 0) {
            EXPECT_EQ(BoxHitResult[2], 0);
            EXPECT_EQ(BusyEffects(), 0);
        } else {
            EXPECT_GT(BoxHitResult[2], 0);
            EXPECT_GE(FindEffect(c.spark), 0);
            EXPECT_EQ(FighterHitPair[0], 1);
            // Fighter 1 ends cmGuarded in both clash forms.
            EXPECT_EQ(FighterRecords[1].CancelMode, cmGuarded);
        }
        EXPECT_EQ(FighterHitStop[0], c.hitStop);
        EXPECT_EQ(FighterHitStop[1], c.hitStop);
        EXPECT_EQ(FighterRecords[0].AttackOff, c.attacksOff ? 1 : 0);
        EXPECT_EQ(FighterRecords[1].AttackOff, c.attacksOff ? 1 : 0);
    }
}

TEST_F(FighterHits, TradeSparkEveryOverlappingFrame) {
    Place(kApart);
    Swing(0, Attack(acHigh, hrLight));
    Swing(1, Attack(acHigh, hrLight));
    Resolve();
    // A second frame with both attacks still armed trades again, since a plain clash leaves the
    // attacks on.
    Resolve();
    int32_t trades = 0;
    for (const TEffectSlot& e : EffectSlots) trades += e.State == 0 && e.Kind == fxTrade ? 1 : 0;
    EXPECT_EQ(trades, 2);
}

TEST_F(FighterHits, ClashFirstMeansNoTrade) {
    TFighterRecord& a = Swing(0, Attack(acHigh, hrLight));
    Swing(1, Attack(acHigh, hrLight));
    // At kNear the attacks could reach the bodies, but with ClashFirst the clash is counted and
    // neither fighter leaves actStand.
    a.ClashFirst = 1;
    Resolve();
    EXPECT_GT(BoxHitResult[2], 0);
    EXPECT_EQ(FighterRecords[0].Action, actStand);
    EXPECT_EQ(FighterRecords[1].Action, actStand);
}

TEST_F(FighterHits, WeakGroundedAttackPassesOverAKnockedDownFighter) {
    const struct {
        int32_t action, lastLevel, attackLevel;
        bool knocked, real, grab, hits;
    } cases[] = {
        {370, 0, 0, false, false, false, false}, {371, 1, 1, false, false, false, false},
        {380, 0, 0, false, false, false, false}, {371, 2, 0, false, false, false, true},
        {371, 0, 2, false, false, false, true},  {371, 0, 0, true, false, false, true},
        {371, 0, 0, false, true, false, true},   {371, 0, 0, false, false, true, true},
        {200, 0, 0, false, false, false, true},
    };
    // Defenders in 370, 371 or 380 let a weak grounded attack pass while both levels are below 2.
    // A level of 2 on either side, HitsKnockedDown, RealMode or an auto-hit grab makes it connect,
    // and action 200 is hit in any case.
    for (const auto& c : cases) {
        Fresh();
        TFighterRecord& a =
            Swing(0, Attack(acHigh, c.grab ? hrGrab : hrLight), static_cast<uint8_t>(c.attackLevel));
        a.HitsKnockedDown = c.knocked ? 1 : 0;
        a.AutoHit = c.grab ? 1 : 0;
        // RealMode is global, so every row writes it, not only the row that turns it on.
        RealMode = c.real ? 1 : 0;
        FighterRecords[1].Action = c.action;
        FighterRecords[1].LastHitLevel = c.lastLevel;
        Resolve();
        EXPECT_EQ(FighterRecords[0].CancelMode != cmNone, c.hits) << c.action << " " << c.lastLevel;
    }
}

TEST_F(FighterHits, BothHeldFallIntoHitReactions) {
    const struct {
        uint8_t posture;
        int32_t action;
    } cases[] = {{psStand, 180}, {psCrouch, 240}, {psAirLocked, 270}};
    for (const auto& c : cases) {
        Fresh();
        TFighterRecord& a = Swing(0, Attack(acHigh, hrGrab));
        TFighterRecord& b = Swing(1, Attack(acHigh, hrGrab));
        // These are two auto-hit grabs, with NoClash on fighter 0. Neither fighter holds the
        // other, and both drop into the hit reaction for their posture at frame 0.
        a.AutoHit = 1;
        b.AutoHit = 1;
        a.NoClash = 1;
        a.Posture = c.posture;
        b.Posture = c.posture;
        Resolve();
        EXPECT_EQ(a.Action, c.action);
        EXPECT_EQ(b.Action, c.action);
        EXPECT_EQ(a.ActionFrame, 0);
    }
}

TEST_F(FighterHits, OneHitArmor) {
    const struct {
        uint8_t level;
        bool guarded, keeps;
    } cases[] = {{1, false, true}, {2, false, false}, {0, true, true}};
    // A level 1 hit keeps the armored action, a level 2 hit breaks through to 200, and a guarded
    // level 0 hit also keeps the action.
    for (const auto& c : cases) {
        Fresh();
        SuppressPaletteChange = 1;
        TFighterRecord& a = Swing(0, Attack(acHigh, hrHeavy), c.level);
        TFighterRecord& d = FighterRecords[1];
        d.Action = 1290;
        d.ActionFrame = 7;
        d.HitArmor = 1;
        d.VelocityY = -800;
        d.PaletteFlashFrames = 0;
        d.GuardState = c.guarded ? gsStand : gsNone;
        Resolve();
        // The armor is used up in every row, the damage still lands, and VelocityY is untouched.
        EXPECT_EQ(d.HitArmor, 0);
        EXPECT_LT(d.Stamina, 100000) << "the damage stays";
        EXPECT_EQ(d.VelocityY, -800);
        if (c.keeps) {
            EXPECT_EQ(d.Action, 1290);
            EXPECT_EQ(d.ActionFrame, 7);
            // A kept action flashes grey for 12 frames even though SuppressPaletteChange is on.
            EXPECT_EQ(d.PaletteFlashFrames, 12);
            EXPECT_EQ(d.PaletteFlashRed, 80);
            EXPECT_EQ(d.PaletteFlashGreen, 80);
            EXPECT_EQ(d.PaletteFlashBlue, 80);
            EXPECT_EQ(d.PaletteFlashCycle, 1);
        } else {
            EXPECT_EQ(d.Action, 200);
            EXPECT_EQ(d.PaletteFlashFrames, 0);
        }
        EXPECT_NE(a.CancelMode, cmNone);
    }
}

TEST_F(FighterHits, CounterStanceAndHitSpawn) {
    TFighterRecord& a = Swing(0, Attack(acLow, hrLight));
    a.HitSpawnKind = 300;  // clamped to the last kind
    a.SpawnRunsInFreeze = 1;
    TFighterRecord& d = FighterRecords[1];
    d.CounterOnLow = 1310;
    // Object slot 0 is already taken, so the spawn lands in slot 1.
    a.Objects[0].Live = 1;
    Resolve();
    EXPECT_EQ(d.Action, 1310);
    EXPECT_EQ(d.ActionFrame, 0);
    const TFighterObject& o = a.Objects[1];
    EXPECT_EQ(o.Live, 1);
    EXPECT_EQ(o.Kind, 127);
    // The object appears at the spark point 129, kGroundY - 50, in hundredths of a pixel. It faces
    // the same way as fighter 0, its attack is off, and the freeze flag is copied.
    EXPECT_EQ(o.X, 129 * 100);
    EXPECT_EQ(o.Y, (kGroundY - 50) * 100);
    EXPECT_EQ(o.Facing, 1);
    EXPECT_EQ(o.AttackOff, 1);
    EXPECT_EQ(o.RunsInFreeze, 1);
    // The spawn request is cleared once used.
    EXPECT_EQ(a.HitSpawnKind, 0);
}

TEST_F(FighterHits, GuardSpawnFacesLikeTheAttacker) {
    TFighterRecord& a = Swing(0, Attack(acHigh, hrLight));
    a.GuardSpawnKind = 9;
    a.Objects[0].Facing = 0;  // left over from the slot's earlier use
    FighterRecords[1].GuardState = gsStand;
    Resolve();
    EXPECT_EQ(a.Objects[0].Live, 1);
    EXPECT_EQ(a.Objects[0].Kind, 9);
    // Facing is rewritten to the attacker's 1.
    EXPECT_EQ(a.Objects[0].Facing, 1);
    EXPECT_EQ(a.GuardSpawnKind, 0);
}

TEST_F(FighterHits, FullSlotsChangeNothingElse) {
    TFighterRecord& a = Swing(0, Attack(acHigh, hrLight));
    a.HitSpawnKind = 9;
    // Every effect slot is in use and every object is live, so nothing can spawn.
    for (TEffectSlot& e : EffectSlots) e.State = 0;
    for (TFighterObject& o : a.Objects) o.Live = 1;
    for (TFighterObject& o : a.Objects) o.Kind = 4;
    Resolve();
    for (const TFighterObject& o : a.Objects) EXPECT_EQ(o.Kind, 4);
    // The reaction, the hit stop of 8 and the combo count still happen.
    EXPECT_EQ(FighterRecords[1].Action, 180);
    EXPECT_EQ(FighterHitStop[0], 8);
    EXPECT_EQ(a.ComboHits, 1);
}

TEST_F(FighterHits, PushMovesXOnlyAndBoxesStayWhereTheFrameFoundThem) {
    Place(115);  // push boxes 90..110 and 105..125 overlap by 5
    Swing(0, Attack(acHigh, hrLight));
    Resolve();
    // The fighters are pushed apart along X only.
    EXPECT_LT(FighterRecords[0].X, 100 * 100);
    EXPECT_GT(FighterRecords[1].X, 115 * 100);
    EXPECT_EQ(FighterRecords[0].Y, kGroundY * 100);
    EXPECT_EQ(FighterRecords[1].Y, kGroundY * 100);
    // FighterPixelPos keeps 100, the value computed before the resolver pushed.
    EXPECT_EQ(FighterPixelPos[0].X, 100);
    EXPECT_EQ(FighterRecords[1].Action, 180);
}

}  // namespace
