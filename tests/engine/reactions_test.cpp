// The reaction data shared by fighter and object contacts: choice and swaps, sparks, hit-stops and first
// pictures, with the differences objects make.
#include "engine/reactions.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "platform/reset.h"

namespace {

// One row of the choice table: the inputs handed to the reaction choice and to ApplyReactionSwaps,
// plus the action expected once both have run.
struct ReactionChoiceCase {
    uint8_t code;
    uint8_t defenderPosture;
    uint8_t guard;
    uint8_t attackClass;
    uint8_t attackerPosture;
    // Stored in the defender's CheckedAction before the swaps run. The rows with 430, 390, 440 and
    // 400 use it to reach the downed and juggled paths.
    int32_t checkedAction;
    // Passed as ApplyReactionSwaps' fourth argument. With CheckedAction 440 and hrHeavy, false
    // gives 441 and true gives 200.
    bool keep;
    int32_t expected;
};

// The reaction a fighter's attack gives, after the swaps.
int32_t Choose(const ReactionChoiceCase& c, bool object) {
    // The defender starts on action 1, and that 1 is also the current action given to the choice.
    // Rows that expect 1 (hrRestart, hrNoFlinch, hrNone, 77) show codes whose choice hands back
    // the action it was given. ActionFrame 7 is nonzero, so a swap that restarts the reaction
    // would show up.
    TFighterRecord d{};
    d.Action = 1;
    d.ActionFrame = 7;
    d.Posture = c.defenderPosture;
    d.GuardState = c.guard;
    d.CheckedAction = c.checkedAction;
    // The chosen action is written into d.Action before the swaps, so the swaps act on the new
    // reaction and not on the starting 1.
    d.Action = object ? ObjectReactionAction(c.code, c.guard, c.defenderPosture, d.Action)
                      : ReactionAction(c.code, c.guard, c.defenderPosture, d.Action);
    // Attacker posture and attack class are used only here, which is why rows that differ only in
    // those fields can still differ. One psAir attacker turns 270 into 271, while a psAirLocked
    // attacker leaves 270.
    ApplyReactionSwaps(d, c.attackerPosture, c.attackClass, c.keep, object);
    return d.Action;
}

// Each row is checked on the fighter path (object false). The object differences are covered by
// the next test.
TEST(ReactionTable, ChoiceByCodePostureGuardClassAndAttacker) {
    const ReactionChoiceCase cases[] = {
        // code, defender posture, guard, class, attacker posture, previous action, keep, expected
        {hrLight, psStand, gsNone, acHigh, psStand, 1, false, 180},
        {hrLight, psCrouch, gsNone, acHigh, psStand, 1, false, 240},
        {hrLight, psAir, gsNone, acHigh, psStand, 1, false, 270},
        {hrLight, psAir, gsNone, acHigh, psAir, 1, false, 271},
        {hrLight, psAirLocked, gsNone, acHigh, psAirLocked, 1, false, 270},  // only posture 2 swaps
        {hrLight, psStand, gsNone, acMid, psStand, 1, false, 210},
        {hrMedium, psStand, gsNone, acLow, psStand, 1, false, 220},
        {hrMedium, psAir, gsNone, acHigh, psAir, 1, false, 281},
        {hrHeavy, psStand, gsNone, acMid, psStand, 1, false, 230},
        {hrHeavy, psAir, gsNone, acAir, psAir, 1, false, 291},
        {hrHeavyLong, psStand, gsNone, acLow, psStand, 1, false, 231},
        {hrHeavyLong, psAir, gsNone, acHigh, psStand, 1, false, 370},
        {hrLight, psStand, gsStand, acHigh, psStand, 1, false, 90},
        {hrLight, psStand, gsStand, acLow, psStand, 1, false, 91},
        {hrLight, psCrouch, gsCrouch, acLow, psStand, 1, false, 120},
        {hrMedium, psCrouch, gsCrouch, acHigh, psStand, 1, false, 130},
        {hrMedium, psAir, gsAir, acMid, psAir, 1, false, 160},
        {hrKnockdown, psStand, gsStand, acHigh, psStand, 1, false, 110},
        {hrKnockdown, psCrouch, gsCrouch, acHigh, psStand, 1, false, 140},
        {hrKnockdown, psAir, gsAir, acHigh, psStand, 1, false, 170},
        {hrGuardBreak, psStand, gsStand, acMid, psStand, 1, false, 111},
        {hrGuardBreak, psCrouch, gsCrouch, acMid, psStand, 1, false, 140},
        {hrGuardBreak, psAir, gsAir, acMid, psStand, 1, false, 172},
        {hrGuardBreak, psStand, gsNone, acMid, psStand, 1, false, 374},
        {hrKnockdownDelayed, psCrouch, gsNone, acHigh, psStand, 1, false, 373},
        {hrBlowAway, psStand, gsNone, acHigh, psStand, 1, false, 420},
        {hrBlowAwayStick, psAir, gsNone, acHigh, psStand, 1, false, 422},
        {hrBlowAwayFast, psStand, gsStand, acHigh, psStand, 1, false, 110},
        {hrLaunch, psStand, gsNone, acHigh, psStand, 1, false, 380},
        {hrLaunchHigh, psStand, gsNone, acHigh, psStand, 1, false, 421},
        {hrSlam, psStand, gsNone, acHigh, psStand, 1, false, 410},
        {hrGrab, psStand, gsNone, acHigh, psStand, 1, false, 360},
        {hrGrab, psStand, gsStand, acHigh, psStand, 1, false, 110},
        {hrThrow, psStand, gsStand, acHigh, psStand, 1, false, 360},
        {hrTrip, psCrouch, gsNone, acLow, psStand, 1, false, 371},
        {hrRestart, psStand, gsNone, acHigh, psStand, 1, false, 1},
        {hrNoFlinch, psStand, gsStand, acHigh, psStand, 1, false, 1},
        {hrNone, psStand, gsNone, acHigh, psStand, 1, false, 1},
        {77, psStand, gsNone, acHigh, psStand, 1, false, 1},  // a code no attack uses
        // Downed and juggled defenders.
        {hrLight, psStand, gsNone, acHigh, psStand, 430, false, 431},
        {hrLight, psStand, gsNone, acHigh, psStand, 390, false, 431},
        {hrHeavy, psStand, gsNone, acHigh, psStand, 440, false, 441},
        {hrHeavy, psStand, gsNone, acHigh, psStand, 440, true, 200},
        {hrLaunch, psAir, gsNone, acHigh, psStand, 400, false, 370},
        {hrLaunch, psAir, gsNone, acHigh, psStand, 400, true, 380},
        {hrLight, psAir, gsNone, acHigh, psStand, 400, false, 270},  // 270 is outside 380..421
    };
    // The failure message prints every input of the row, so a failing row can be found in the
    // table without counting entries.
    for (const ReactionChoiceCase& c : cases) {
        EXPECT_EQ(Choose(c, false), c.expected)
            << "code " << int(c.code) << " posture " << int(c.defenderPosture) << " guard " << int(c.guard)
            << " class " << int(c.attackClass) << " attacker " << int(c.attackerPosture) << " before "
            << c.checkedAction;
    }
}

// Against objects, hrBlowAwayFast gives 445 whether the defender guards standing or in the air;
// the fighter table gives 110 for the standing guard. A guarded hrLight still gives 90, as it does
// for fighters.
TEST(ReactionTable, ObjectsCannotGuardFastBlowAwayAndSwapBriefGuards) {
    EXPECT_EQ(Choose({hrBlowAwayFast, psStand, gsStand, acHigh, psStand, 1, false, 0}, true), 445);
    EXPECT_EQ(Choose({hrBlowAwayFast, psAir, gsAir, acHigh, psStand, 1, false, 0}, true), 445);
    EXPECT_EQ(Choose({hrLight, psStand, gsStand, acHigh, psStand, 1, false, 0}, true), 90);

    // Calling ApplyReactionSwaps directly on a record already at 92 tests the swap on its own.
    // With a low class the object flag turns 92 into 93; without it, 92 stays.
    TFighterRecord d{};
    d.Action = 92;
    ApplyReactionSwaps(d, psStand, acLow, false, true);
    EXPECT_EQ(d.Action, 93);
    d.Action = 92;
    ApplyReactionSwaps(d, psStand, acLow, false, false);
    EXPECT_EQ(d.Action, 92);
}

// With CheckedAction 442 and a chosen reaction of 200, the swap gives 441. It also sets
// ActionFrame back to 0, which is why the test starts it at 9.
TEST(ReactionTable, LyingDefenderRestartsItsHitReaction) {
    TFighterRecord d{};
    d.Posture = psStand;
    d.CheckedAction = 442;
    d.Action = 200;
    d.ActionFrame = 9;
    ApplyReactionSwaps(d, psStand, acHigh, false, false);
    EXPECT_EQ(d.Action, 441);
    EXPECT_EQ(d.ActionFrame, 0);
}

// The object hit-stop differs from the fighter one only for hrGrab and hrThrow (6 against 8). The
// codes 77 and 255 give 0 for spark and both stops, while hrNone and hrNoFlinch still give fxDust.
TEST(ReactionTable, SparkAndHitStopBySeverity) {
    const struct {
        int32_t code, spark, stop, objectStop;
    } cases[] = {
        {hrNone, fxDust, 0, 0},
        {hrRestart, fxHitLight, 2, 2},
        {hrLight, fxHitLight, 8, 8},
        {hrMedium, fxHitMedium, 12, 12},
        {hrHeavy, fxHitHeavy, 16, 16},
        {hrHeavyLong, fxHitHeavy, 20, 20},
        {hrKnockdown, fxHitHeavy, 18, 18},
        {hrGuardBreak, fxHitHeavy, 18, 18},
        {hrBlowAwayFast, fxHitSevere, 24, 24},
        {hrLaunch, fxHitSevere, 22, 22},
        {hrGrab, fxThrow, 8, 6},
        {hrThrow, fxThrow, 8, 6},
        {hrTrip, fxHitHeavy, 14, 14},
        {hrNoFlinch, fxDust, 0, 0},
        {77, 0, 0, 0},
        {255, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReactionSpark(c.code), c.spark) << c.code;
        EXPECT_EQ(ReactionHitStop(c.code), c.stop) << c.code;
        EXPECT_EQ(ObjectReactionHitStop(c.code), c.objectStop) << c.code;
    }
}

// Maps a spark kind to the variant of its guard spark. Both 0 and fxClash give 1, so an unknown
// kind lands on the same variant as fxThrow.
TEST(ReactionTable, GuardSparkVariants) {
    const struct {
        int32_t kind, variant;
    } cases[] = {{fxHitLight, 0},  {fxHitMedium, 1}, {fxHitHeavy, 2}, {fxThrow, 1},
                 {fxHitSevere, 3}, {fxDust, 2},      {0, 1},          {fxClash, 1}};
    for (const auto& c : cases) EXPECT_EQ(GuardSparkVariant(c.kind), c.variant) << c.kind;
}

// Both resets run first so every effect slot starts free. Code 77 has spark 0 (see the severity
// table), so unguarded it spawns nothing. Guarded, it spawns fxGuard with variant 1, which matches
// GuardSparkVariant(0) == 1. The last argument becomes Side.
TEST(ReactionTable, ContactSparkOfUnknownCode) {
    plat::ResetAllState();
    FreeEffectSlots(effGameStart);
    // A leftover Kind in a free slot shows that State, not Kind, tells whether the slot was taken:
    // State stays -1 after the unguarded call.
    EffectSlots[0].Kind = fxSuperFlash1;  // what a free slot may still hold
    SpawnContactSpark({10, 20}, 77, false, 1);
    EXPECT_EQ(EffectSlots[0].State, -1) << "an unknown code spawns no spark";
    SpawnContactSpark({10, 20}, 77, true, 1);
    EXPECT_EQ(EffectSlots[0].State, 0);
    EXPECT_EQ(EffectSlots[0].Kind, fxGuard);
    EXPECT_EQ(EffectSlots[0].Variant, 1);
    EXPECT_EQ(EffectSlots[0].Side, 1);
}

// Each action is mapped through both tables. The object table gives -1 where the fighter table has
// an entry only for 92, 93, 121 and 151. Actions with no entry, such as 360, 1, 0 and 1280, give
// -1 in both.
TEST(ReactionTable, FirstPictures) {
    const struct {
        int32_t action, entry, objectEntry;
    } cases[] = {
        {180, 0, 0},   {181, 0, 0},   {211, 2, 2},   {351, 4, 4},   {190, 5, 5},    {231, 8, 8},
        {220, 9, 9},   {241, 12, 12}, {352, 14, 14}, {250, 15, 15}, {374, 18, 18},  {422, 18, 18},
        {430, 22, 22}, {441, 23, 23}, {443, 24, 24}, {410, 29, 29}, {401, 31, 31},  {445, 34, 34},
        {272, 46, 46}, {291, 46, 46}, {175, 47, 47}, {110, 48, 48}, {171, 51, 51},  {92, 51, -1},
        {93, 51, -1},  {176, 53, 53}, {121, 54, -1}, {140, 54, 54}, {178, 56, 56},  {151, 57, -1},
        {172, 57, 57}, {360, -1, -1}, {1, -1, -1},   {0, -1, -1},   {1280, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstPictureEntry(c.action), c.entry) << c.action;
        EXPECT_EQ(ObjectFirstPictureEntry(c.action), c.objectEntry) << c.action;
    }
}

// High and mid classes share CounterOnStrike, low takes CounterOnLow, and class 3 and acAir take
// CounterOnAir. Class 9 gives 0 instead of any stored counter.
TEST(ReactionTable, CounterStanceByClass) {
    TFighterRecord d{};
    d.CounterOnStrike = 1300;
    d.CounterOnLow = 1301;
    d.CounterOnAir = 1302;
    const struct {
        uint8_t cls;
        int32_t action;
    } cases[] = {{acHigh, 1300}, {acMid, 1300}, {acLow, 1301}, {3, 1302}, {acAir, 1302}, {9, 0}};
    for (const auto& c : cases) EXPECT_EQ(CounterStanceAction(d, c.cls), c.action) << int(c.cls);
}

}  // namespace
