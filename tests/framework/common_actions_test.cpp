/*
 * Checks how the shared reaction handlers are installed into a fighter's ActionHandlers and how
 * they behave. Installing gives each CommonActionTable row's number its own handler and every
 * other common number below actOwnBase DoHitStandLight, while the fighter's own numbers from
 * actOwnBase to actLastAction stay untouched. The handler tests use slot 0 as defender and slot 1
 * as attacker. They drive DoHitStandLight, the corner-push helpers that write through the
 * defender's PushStrengthRef and PushVelocityRef, BeginReactionFrame and the table-driven
 * RunStandingReaction. Every handler must leave AttackOff at 1, even with extreme record values.
 */
#include "framework/common_actions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

#include "framework/escape_jump.h"
#include "framework/fighter_placement.h"
#include "framework/guard_stuns.h"
#include "framework/lying_states.h"
#include "framework/reaction_core.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "framework/shared_state.h"
#include "framework/stand_reactions.h"
#include "platform/reset.h"
#include "tests/framework/reaction_sides.h"

namespace {

// Does nothing; an own entry still holding it after installation was not touched.
void Sentinel(int32_t) {}

TEST(CommonActionsInstall, EveryCommonNumberPlaysTheLightStandingReactionAndOwnEntriesStay) {
    for (int32_t slot : {0, 1}) {
        TFighterRecord& r = FighterRecords[slot];
        for (int32_t a = actOwnBase; a <= actLastAction; ++a) r.ActionHandlers[a] = Sentinel;
        InstallDefaultActions(slot);
        // 1279 is the last common number, since the own range starts at 1280.
        for (int32_t a : {0, 1, 89, 180, 360, 500, 1279}) {
            EXPECT_EQ(r.ActionHandlers[a], DoHitStandLight) << a;
        }
        for (int32_t a : {1280, 1500, 2560}) EXPECT_EQ(r.ActionHandlers[a], Sentinel) << a;
    }
}

TEST(CommonActionsInstall, DefaultsAloneFillOnlyTheCommonRange) {
    TFighterRecord& r = FighterRecords[2];
    InstallCommonActionDefaults(2);
    for (int32_t a = 0; a < actOwnBase; ++a) ASSERT_EQ(r.ActionHandlers[a], DoHitStandLight) << a;
    // The entry at actOwnBase is expected to hold DoReturnToStand rather than the light reaction,
    // so the fill stops at actOwnBase - 1.
    EXPECT_EQ(r.ActionHandlers[actOwnBase], DoReturnToStand);
    // Slot 3 keeps DoNothing at a common number, so the defaults touch only the slot named.
    EXPECT_EQ(FighterRecords[3].ActionHandlers[1], DoNothing) << "another slot";
}

TEST(CommonActionsInstall, TableRowsAreCommonNumbersWithHandlers) {
    // The table must be non-empty, and each row must name a common number below actOwnBase with a
    // non-null handler.
    ASSERT_GE(CommonActionTableSize(), 1);
    for (int32_t i = 0; i < CommonActionTableSize(); ++i) {
        const TCommonActionRow& row = CommonActionTable()[i];
        EXPECT_GE(row.Action, 0);
        EXPECT_LT(row.Action, actOwnBase);
        EXPECT_NE(row.Handler, nullptr);
        EXPECT_NE(row.Action, actHeld) << "the held state has no handler of its own";
    }
    // After a full install each row's handler sits at its number, so the default fill does not
    // overwrite the rows.
    InstallDefaultActions(0);
    for (int32_t i = 0; i < CommonActionTableSize(); ++i) {
        EXPECT_EQ(Defender0().ActionHandlers[CommonActionTable()[i].Action], CommonActionTable()[i].Handler);
    }
}

// Every number with a handler of its own: hit, guard, guard-crush, knockdown, floor and lying states and
// the escape jump.
const std::set<int32_t>& OwnHandlerNumbers() {
    // A function-local static, built once and shared by the tests below.
    static const std::set<int32_t> numbers = {
        90,  91,  92,  93,  100, 101, 110, 111, 120, 121, 130, 140, 141, 142, 143, 144, 145, 146, 147, 148,
        149, 150, 151, 160, 170, 171, 172, 175, 176, 178, 180, 181, 190, 200, 201, 210, 211, 220, 230, 231,
        240, 241, 250, 260, 261, 270, 271, 272, 280, 281, 290, 291, 351, 352, 353, 370, 371, 373, 374, 380,
        390, 400, 401, 402, 410, 420, 421, 422, 430, 431, 440, 441, 442, 443, 445, 446, 591,
    };
    return numbers;
}

// The full table: 77 numbers, 76 distinct handlers (440 and 442 share one); every other common number,
// the held state 360 among them, plays the light standing reaction; own entries stay as they were.
TEST(CommonActions, InstallFillsTheWholeTable) {
    ASSERT_EQ(OwnHandlerNumbers().size(), 77u);
    EXPECT_EQ(CommonActionTableSize(), 77);
    TFighterRecord& r = FighterRecords[1];
    for (int32_t a = actOwnBase; a <= actLastAction; ++a) r.ActionHandlers[a] = Sentinel;
    InstallDefaultActions(1);
    std::set<TActionHandler> distinct;
    for (int32_t a = 0; a < actOwnBase; ++a) {
        const bool own = OwnHandlerNumbers().count(a) != 0;
        if (own) distinct.insert(r.ActionHandlers[a]);
        // actHitStandLight is itself an own number whose handler is the light reaction, so it is
        // left out of the not-equal check.
        if (own && a != actHitStandLight) {
            EXPECT_NE(r.ActionHandlers[a], DoHitStandLight) << a;
        } else if (!own) {
            ASSERT_EQ(r.ActionHandlers[a], DoHitStandLight) << a;
        }
    }
    EXPECT_EQ(distinct.size(), 76u);
    EXPECT_EQ(r.ActionHandlers[kLyingDownAction], DoLyingDown);
    EXPECT_EQ(r.ActionHandlers[kLyingUntouchableAction], DoLyingDown);
    EXPECT_EQ(r.ActionHandlers[actHeld], DoHitStandLight);
    EXPECT_EQ(r.ActionHandlers[actGuardAirBrief], DoGuardAirBrief);
    EXPECT_EQ(r.ActionHandlers[kEscapeJumpAction], DoEscapeJump);
    for (int32_t a = actOwnBase; a <= actLastAction; ++a) ASSERT_EQ(r.ActionHandlers[a], Sentinel) << a;
    // Each table row must name one of the listed numbers.
    for (int32_t i = 0; i < CommonActionTableSize(); ++i) {
        EXPECT_EQ(OwnHandlerNumbers().count(CommonActionTable()[i].Action), 1u)
            << CommonActionTable()[i].Action;
    }
}

// Each installed handler, called once from frame 0, keeps its own number, except those that hand over
// at once (151 becomes 150) or never write one (guard releases, lying, the escape jump), and shuts the
// attack off.
TEST(CommonActions, EachNumberRunsAHandlerThatKeepsIt) {
    for (int32_t a : OwnHandlerNumbers()) {
        plat::ResetAllState();
        InstallDefaultActions(0);
        TFighterRecord& r = FighterRecords[0];
        // Entry n holds 40 + n, so any cell shown tells which entry it came from.
        for (int32_t n = 0; n < kCommonCellCount; ++n) r.CommonCells.Entries[n] = 40 + n;
        r.X = 30000;
        r.Direction = 1;
        r.FacingRight = 1;
        FighterRecords[1].X = 36000;
        // Down is held only for numbers 120 to 149; every other number runs with it released.
        r.HoldDown = a >= 120 && a < 150 ? 1 : 0;
        r.HoldBack = 5;
        r.Action = a;
        r.ActionFrame = 0;
        r.AttackOff = 0;
        r.ActionHandlers[a](0);
        // Handlers that never write a number still pass, because Action already holds a before the
        // call.
        const int32_t expected = a == actGuardAirBrief ? actGuardAirLight : a;
        EXPECT_EQ(r.Action, expected) << a;
        EXPECT_EQ(r.AttackOff, 1) << a;
    }
}

// Record values may hold anything fighter code wrote: every installed handler copes with extreme
// counters, speeds, positions and gauges without stepping outside its tables (the sanitizer build checks
// the arithmetic), and cells outside CommonCells read as 0.
TEST(CommonActions, HandlersCopeWithExtremeRecordValues) {
    constexpr int32_t kMin = INT32_MIN;
    constexpr int32_t kMax = INT32_MAX;
    for (int32_t a : OwnHandlerNumbers()) {
        // The counters cover values below zero, values far past any count, and both extremes.
        for (int32_t frame : {kMin, -7, -1, 639, 6401, kMax}) {
            for (int32_t extreme : {kMin, kMax}) {
                plat::ResetAllState();
                InstallDefaultActions(0);
                TFighterRecord& r = FighterRecords[0];
                TFighterRecord& opp = FighterRecords[1];
                // Both push references point into live records, so the corner push has somewhere
                // to read and write.
                r.PushStrengthRef = &r.ReceivedPushStrength;
                r.PushVelocityRef = &opp.VelocityX;
                r.ReceivedPushStrength = extreme;
                r.X = extreme;
                r.Y = extreme;
                r.VelocityX = extreme;
                r.VelocityY = extreme;
                r.Direction = extreme;
                r.GuardGauge = extreme;
                r.GuardStunPoints = extreme;
                r.ComboScaling = extreme;
                r.Life = extreme;
                r.ImpactDamage = extreme;
                r.HoldDown = extreme;
                r.HoldBack = extreme;
                // 255 is the largest value the byte can hold.
                r.LastHitLevel = 255;
                r.CommonCells.Entries[18] = extreme;
                opp.Direction = extreme;
                opp.ComboHits = extreme;
                opp.ComboDamage = extreme;
                opp.ComboStaminaDamage = extreme;
                // CameraX is shared state, so it is pushed to the extreme as well.
                CameraX = extreme;
                r.Action = a;
                r.ActionFrame = frame;
                r.ActionHandlers[a](0);
                EXPECT_EQ(r.AttackOff, 1) << a << " frame " << frame;
            }
        }
    }
}

// A defender standing mid-stage facing right, the attacker to its right; CommonCells entry n := 40 + n.
class CommonActionsHitStandLight : public ::testing::Test {
protected:
    // With the attacker's PushStrength 3 and the defender's Direction 1, the frame-0 push is -(1 *
    // 3 * 120) = -360.
    void SetUp() override {
        for (int32_t n = 0; n < kCommonCellCount; ++n) Defender0().CommonCells.Entries[n] = 40 + n;
        Defender0().X = 30000;
        Defender0().FacingRight = 1;
        Defender0().Direction = 1;
        Attacker1().X = 36000;
        Attacker1().FacingRight = 0;
        Attacker1().Direction = -1;
        Attacker1().PushStrength = 3;
        // The defender reads the attacker's strength and writes the attacker's velocity through
        // these references.
        Defender0().PushStrengthRef = &Attacker1().PushStrength;
        Defender0().PushVelocityRef = &Attacker1().VelocityX;
    }
};

// An unassigned common number turns into 180 on its first call and plays out from the counter it came
// with: entry 0 for frames 0-3, entry 1 for 4-11, entry 0 for 12-15; on frame 15 it returns to standing
// with the counter back at 0.
TEST_F(CommonActionsHitStandLight, StrayNumberPlaysTheWholeReaction) {
    Defender0().Action = 500;
    Defender0().ActionFrame = 0;
    for (int32_t frame = 0; frame < 16; ++frame) {
        // Asserting the counter before each call shows that every call advances it by exactly one.
        ASSERT_EQ(Defender0().ActionFrame, frame);
        // This flag is reopened before each call, so the expectation below shows that every frame
        // shuts the cancel groups again.
        Defender0().CancelOnHit[cgSpecial] = 1;
        Defender0().AttackOff = 0;
        DoHitStandLight(0);
        const int32_t entry = (frame >= 4 && frame <= 11) ? 1 : 0;
        EXPECT_EQ(Defender0().Cell, 40 + entry) << frame;
        // ThrowProtection is set to 7 on every frame, not only on the first.
        EXPECT_EQ(Defender0().ThrowProtection, 7) << frame;
        EXPECT_EQ(Defender0().AttackOff, 1) << frame;
        EXPECT_EQ(Defender0().CancelOnHit[cgSpecial], 0) << frame;
        // On frame 15, the last one, the action has already become standing; that is checked after
        // the loop.
        if (frame < 15) {
            EXPECT_EQ(Defender0().Action, actHitStandLight) << frame;
        }
    }
    EXPECT_EQ(Defender0().Action, actStand);
    EXPECT_EQ(Defender0().ActionFrame, 0);
}

TEST_F(CommonActionsHitStandLight, StrayNumberContinuesFromTheCounterItCameWith) {
    Defender0().Action = 777;
    // Counter 6 falls in frames 4-11, so entry 1 gives cell 41 and the counter moves to 7.
    Defender0().ActionFrame = 6;
    Defender0().VelocityX = 55;
    DoHitStandLight(0);
    EXPECT_EQ(Defender0().Action, actHitStandLight);
    EXPECT_EQ(Defender0().ActionFrame, 7);
    EXPECT_EQ(Defender0().Cell, 41);
    EXPECT_EQ(Defender0().VelocityX, 55) << "only frame 0 pushes";
}

// A counter entered past the count would never come round again: it ends on its first call, keeping
// the cell it showed.
TEST_F(CommonActionsHitStandLight, CounterPastTheCountEndsAtOnce) {
    // 15 is the last real frame and still shows entry 0, cell 40; 16 and 40 end without drawing,
    // so cell 7 stays.
    for (int32_t frame : {15, 16, 40}) {
        Defender0().Action = actHitStandLight;
        Defender0().ActionFrame = frame;
        Defender0().Cell = 7;
        DoHitStandLight(0);
        EXPECT_EQ(Defender0().Action, actStand) << frame;
        EXPECT_EQ(Defender0().ActionFrame, 0) << frame;
        EXPECT_EQ(Defender0().Cell, frame == 15 ? 40 : 7) << frame;
    }
}

TEST_F(CommonActionsHitStandLight, FirstFrameStandsAGroundedFighterOnItsCell) {
    Defender0().SpriteRects[0][40].FootHeight = 12;
    Defender0().SpriteRects[1][40].FootHeight = 99;
    Defender0().CellSheet = 1;
    Defender0().Y = 5;
    DoHitStandLight(0);
    // 20400 - 12 * 100: the foot height comes from sheet 0's rect for cell 40, not from sheet 1's
    // 99, even though CellSheet is 1.
    EXPECT_EQ(Defender0().Y, 20400 - 1200);

    Defender0().Y = 5;
    Defender0().Posture = psAir;
    Defender0().ActionFrame = 0;
    DoHitStandLight(0);
    EXPECT_EQ(Defender0().Y, 5) << "an airborne defender is not put on the floor";
}

// Frame 0 pushes the defender by -(Direction * s * 120) and turns it toward the attacker, unless the
// attacker is airborne and faces another way than the defender.
TEST_F(CommonActionsHitStandLight, FirstFramePushAndFacing) {
    struct Case {
        const char* what;
        int32_t s;
        uint8_t defenderFacingRight;
        int32_t defenderDirection;
        int32_t attackerX;
        uint8_t attackerPosture;
        uint8_t attackerFacingRight;
        int32_t direction;
        int32_t velocity;
    };
    // Traced: s 3 facing right gives -360, and s -2 gives +240. Turning to Direction -1 flips the
    // push to +360. In the crouching case a left-facing defender turns to Direction 1 with s 1,
    // giving -120.
    const Case cases[] = {
        {"pushed away", 3, 1, 1, 36000, psStand, 0, 1, -360},
        {"negative s pulls", -2, 1, 1, 36000, psStand, 0, 1, 240},
        {"turned toward an attacker behind", 3, 1, 1, 20000, psStand, 1, -1, 360},
        {"airborne attacker, same facing: turned", 3, 1, 1, 20000, psAir, 1, -1, 360},
        {"airborne attacker, other facing: kept", 3, 1, 1, 20000, psAirLocked, 0, 1, -360},
        {"grounded attacker, other facing: turned", 1, 0, -1, 36000, psCrouch, 1, 1, -120},
    };
    for (const Case& c : cases) {
        Defender0().Action = actHitStandLight;
        Defender0().ActionFrame = 0;
        Defender0().FacingRight = c.defenderFacingRight;
        Defender0().Direction = c.defenderDirection;
        Attacker1().X = c.attackerX;
        Attacker1().Posture = c.attackerPosture;
        Attacker1().FacingRight = c.attackerFacingRight;
        Attacker1().PushStrength = c.s;
        Attacker1().VelocityX = 0;
        DoHitStandLight(0);
        EXPECT_EQ(Defender0().Direction, c.direction) << c.what;
        EXPECT_EQ(Defender0().FacingRight, c.defenderFacingRight) << c.what << ": only Direction turns";
        EXPECT_EQ(Defender0().VelocityX, c.velocity) << c.what;
        // At X 30000 the defender is far from either edge, so the attacker's velocity stays 0.
        EXPECT_EQ(Attacker1().VelocityX, 0) << c.what << ": mid-stage, no corner push";
    }
}

// At the edge (strictly beyond 2250 or 61750) the attacker's velocity is driven back by
// -(attacker Direction) * |s| * 120, halved and truncated when the attacker is airborne; the attacker's
// NoPushback blocks only this corner push.
TEST_F(CommonActionsHitStandLight, CornerPushDrivesTheAttacker) {
    struct Case {
        const char* what;
        int32_t x;
        int32_t s;
        int32_t attackerDirection;
        uint8_t attackerPosture;
        uint8_t noPushback;
        int32_t attackerVelocity;  // 77: untouched
    };
    // Traced: the left corner with attacker Direction -1 gives +3 * 120 = 360. An airborne
    // attacker halves -360 to -180. s 1 airborne gives -120 / 2 = -60. s -2 is taken as |s| and
    // gives -240.
    const Case cases[] = {
        {"left edge exactly", 2250, 3, 1, psStand, 0, 77},
        {"right edge exactly", 61750, 3, -1, psStand, 0, 77},
        {"left corner", 2249, 3, -1, psStand, 0, 360},
        {"right corner", 61751, 3, 1, psStand, 0, -360},
        {"airborne attacker halves", 61751, 3, 1, psAir, 0, -180},
        {"launching attacker halves", 2249, 3, -1, psAirLocked, 0, 180},
        {"airborne attacker, s 1", 61751, 1, 1, psAir, 0, -60},
        {"negative s still drives back", 61751, -2, 1, psStand, 0, -240},
        {"no pushback", 61751, 3, 1, psStand, 1, 77},
    };
    for (const Case& c : cases) {
        Defender0().Action = actHitStandLight;
        Defender0().ActionFrame = 0;
        Defender0().X = c.x;
        // The attacker stands 100 units behind the way it faces, so it faces the defender.
        Attacker1().X = c.x + 100 * c.attackerDirection * -1;
        Attacker1().Direction = c.attackerDirection;
        Attacker1().Posture = c.attackerPosture;
        Attacker1().NoPushback = c.noPushback;
        Attacker1().PushStrength = c.s;
        Attacker1().VelocityX = 77;
        DoHitStandLight(0);
        EXPECT_EQ(Attacker1().VelocityX, c.attackerVelocity) << c.what;
        // The defender's own push uses its signed Direction and the signed s, unlike the corner
        // push.
        const int32_t own = -(Defender0().Direction * c.s * 120);
        EXPECT_EQ(Defender0().VelocityX, own) << c.what << ": the defender's own push stays";
    }
}

TEST(CommonActionsCornerPush, FactorsOfTheRuleApply) {
    TFighterRecord& d = FighterRecords[0];
    TFighterRecord& a = FighterRecords[1];
    d.X = 4449;
    d.ReceivedPushStrength = 3;
    d.PushStrengthRef = &d.ReceivedPushStrength;
    d.PushVelocityRef = &a.VelocityX;
    a.Direction = -1;
    a.Posture = psAir;
    // 4449 lies inside the wide low limit and 4450 outside it; with Direction -1 the push is +3 *
    // 144 = 432 before the airborne factor.
    ApplyCornerPush(0, TCornerRule{kCornerLowLimitWide, 144, 0.75});
    EXPECT_EQ(a.VelocityX, 324);  // 432 * 0.75
    a.VelocityX = 5;
    d.X = 4450;
    ApplyCornerPush(0, TCornerRule{kCornerLowLimitWide, 144, 0.75});
    EXPECT_EQ(a.VelocityX, 5);
    // -7 * 0.5 truncates toward zero.
    d.ReceivedPushStrength = 1;
    a.Direction = 1;
    d.X = 100;
    // The attacker is still airborne from above, so strength 1 times 7 with Direction 1 gives -7
    // before the 0.5 factor.
    ApplyCornerPush(0, TCornerRule{kCornerLowLimit, 7, 0.5});
    EXPECT_EQ(a.VelocityX, -3);
}

// An object's victim pushes the owner's scratch value instead of any velocity.
TEST(CommonActionsCornerPush, PushesWhateverTheReferencePointsAt) {
    TFighterRecord& d = FighterRecords[1];
    TFighterRecord& owner = FighterRecords[0];
    d.X = 62000;
    d.ReceivedPushStrength = 2;
    d.PushStrengthRef = &d.ReceivedPushStrength;
    d.PushVelocityRef = &owner.PushScratch;
    owner.Direction = 1;
    // Owner Direction 1 and strength 2 times 120 give -240, written to PushScratch through
    // PushVelocityRef while VelocityX stays 0.
    ApplyReactionPush(1, 120, TCornerRule{kCornerLowLimit, 120, 0.5});
    EXPECT_EQ(owner.PushScratch, -240);
    EXPECT_EQ(owner.VelocityX, 0);
}

TEST(CommonActionsReactionFrame, BeginShutsEveryGroupAndWritesTheAction) {
    TFighterRecord& r = FighterRecords[1];
    for (int32_t g = 0; g < cgCount; ++g) {
        r.CancelOnNone[g] = 1;
        r.CancelOnGuard[g] = 1;
        r.CancelOnHit[g] = 1;
    }
    r.AttackOff = 0;
    r.Action = 1300;
    // 181 is written whatever Action held before, here an own number.
    BeginReactionFrame(1, 181);
    for (int32_t g = 0; g < cgCount; ++g) {
        EXPECT_EQ(r.CancelOnNone[g] | r.CancelOnGuard[g] | r.CancelOnHit[g], 0) << g;
    }
    EXPECT_EQ(r.AttackOff, 1);
    EXPECT_EQ(r.Action, 181);
}

TEST(CommonActionsStandingTable, RepeatingRowWrapsWithoutLeaving) {
    // The expectations read this row as four repeating frames, a frame-0 push of 64 per unit of
    // strength, entry 0 for frames 0-1 and entry 1 for frames 2-3.
    const TStandingReaction loop{181, 4, true, 64, 120, 7, 2, {{1, 0}, {3, 1}}};
    TFighterRecord& r = FighterRecords[0];
    r.CommonCells.Entries[0] = 3;
    r.CommonCells.Entries[1] = 4;
    r.PushStrength = 1;
    r.Direction = 1;
    FighterRecords[1].X = 40000;
    r.X = 30000;
    // Nine calls run the counter 0, 1, 2, 3, 0 and onward, across two full wraps.
    for (int32_t i = 0; i < 9; ++i) {
        // Cleared on each call, so only frame 0's push, -(1 * 1 * 64), shows.
        r.VelocityX = 0;
        const int32_t frame = r.ActionFrame;
        RunStandingReaction(0, loop);
        EXPECT_EQ(r.Action, 181) << i;
        EXPECT_EQ(r.Cell, frame < 2 ? 3 : 4) << i;
        EXPECT_EQ(r.VelocityX, frame == 0 ? -64 : 0) << i;
        EXPECT_EQ(r.ActionFrame, (frame + 1) % 4) << i;
    }
}

TEST(CommonActionsStandingTable, LightReactionIsFoundByItsNumber) {
    const TStandingReaction* row = FindStandingReaction(actHitStandLight);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Frames, 16);
    // 500 has no row in the standing table.
    EXPECT_EQ(FindStandingReaction(500), nullptr);
}

}  // namespace
