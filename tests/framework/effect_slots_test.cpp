/*
 * Tests the fixed array of effect slots. SpawnEffect claims the first slot whose State is -1, and
 * it writes only position, kind, layer, age and state. It refuses when every slot is taken, and it
 * also refuses kinds and layers outside the accepted range. The two forms of FreeEffectSlots reset
 * different sets of fields.
 */
#include "framework/effect_slots.h"

#include <gtest/gtest.h>

#include "platform/reset.h"

namespace {

TEST(EffectSlots, FreshSlotsAreFreeAndZero) {
    for (const TEffectSlot& e : EffectSlots) {
        EXPECT_EQ(e.State, -1);
        // The OR of the fields is zero only when every one of them is zero.
        EXPECT_EQ(e.X | e.Y | e.Age | e.Kind | e.Behind | e.Side | e.Variant, 0);
    }
}

TEST(SpawnEffect, TakesTheFirstFreeSlotAndKeepsUnwrittenFields) {
    // Marking slot 0 in use forces the spawn to skip past it to slot 1.
    EffectSlots[0].State = 0;  // in use
    EffectSlots[1].Side = 1;   // leftovers of an earlier effect
    EffectSlots[1].Variant = 3;
    EffectSlots[1].Age = 99;
    const int32_t s = SpawnEffect(150, 200, fxHitHeavy, 1);
    ASSERT_EQ(s, 1);
    const TEffectSlot& e = EffectSlots[1];
    EXPECT_EQ(e.X, 150);
    EXPECT_EQ(e.Y, 200);
    EXPECT_EQ(e.Kind, fxHitHeavy);
    EXPECT_EQ(e.Behind, 1);
    // Age is reset by the spawn even though the old slot held 99.
    EXPECT_EQ(e.Age, 0);
    EXPECT_EQ(e.State, 0);
    // SpawnEffect does not write Side or Variant, so the leftovers set above survive.
    EXPECT_EQ(e.Side, 1);
    EXPECT_EQ(e.Variant, 3);
    EXPECT_EQ(SpawnEffect(0, 0, fxDust, 0), 2);
}

TEST(SpawnEffect, FullArrayDropsTheEffect) {
    for (int32_t i = 0; i < kEffectSlots; ++i) ASSERT_EQ(SpawnEffect(i, i, fxHitLight, 0), i);
    EXPECT_EQ(SpawnEffect(5, 5, fxGuard, 0), -1);
    // Slot 31 was filled by the loop with X 31, so a refused spawn left it as it was.
    EXPECT_EQ(EffectSlots[31].X, 31);  // the last spawn did not overwrite anything
    // Freeing slot 17 makes it the first free slot, so the next spawn lands there.
    EffectSlots[17].State = -1;
    EXPECT_EQ(SpawnEffect(5, 5, fxGuard, 0), 17);
}

// A kind or layer the passes never run would hold its slot until the next free-all.
TEST(SpawnEffect, RefusesKindsAndLayersThatNeverRun) {
    struct Case {
        int32_t kind;
        int32_t behind;
        bool taken;
    };
    // Kinds 0, 26 and -1 are refused, and only layers 0 and 1 are accepted.
    const Case cases[] = {{0, 0, false},       {26, 0, false},          {-1, 1, false},
                          {fxTrade, 2, false}, {fxHitLight, -1, false}, {fxHitLight, 0, true},
                          {fxTrade, 1, true}};
    for (const Case& c : cases) {
        // Each case starts from reset slots so that a taken spawn would land in slot 0.
        plat::ResetAllState();
        const int32_t s = SpawnEffect(1, 2, c.kind, c.behind);
        EXPECT_EQ(s >= 0, c.taken) << "kind " << c.kind << " behind " << c.behind;
        if (!c.taken) {
            EXPECT_EQ(EffectSlots[0].State, -1);
        }
    }
}

TEST(FreeEffectSlots, GameStartFormClearsPositionKindAndLayer) {
    // Fills every slot with nonzero values so that each reset field shows up.
    for (TEffectSlot& e : EffectSlots) e = TEffectSlot{7, 8, 9, fxKo, 1, 0, 1, 2};
    FreeEffectSlots(effGameStart);
    for (const TEffectSlot& e : EffectSlots) {
        EXPECT_EQ(e.State, -1);
        EXPECT_EQ(e.X | e.Y | e.Age | e.Kind | e.Behind, 0);
        EXPECT_EQ(e.Side, 1);
        EXPECT_EQ(e.Variant, 2);
    }
}

TEST(FreeEffectSlots, MatchStartFormSetsAgeLayerAndStateOnly) {
    // Behind starts at 0 here so the test can see the match-start form set it to 1.
    for (TEffectSlot& e : EffectSlots) e = TEffectSlot{7, 8, 9, fxKo, 0, 0, 1, 2};
    FreeEffectSlots(effMatchStart);
    for (const TEffectSlot& e : EffectSlots) {
        EXPECT_EQ(e.State, -1);
        EXPECT_EQ(e.Age, 0);
        EXPECT_EQ(e.Behind, 1);
        EXPECT_EQ(e.X, 7);
        EXPECT_EQ(e.Y, 8);
        EXPECT_EQ(e.Kind, fxKo);
        EXPECT_EQ(e.Side, 1);
        EXPECT_EQ(e.Variant, 2);
    }
}

}  // namespace
