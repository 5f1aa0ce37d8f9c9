/*
 * Builds the common handler table in spare slot 2 and loads the fighter into slot 0. It then
 * compares slot 0's action, object-kind and controller entries against three things: that table,
 * the fighter definition's own lists, and the do-nothing defaults. Each mismatched entry adds a
 * non-fatal gtest failure, so one run reports every bad entry. Only a failed load or a wrong
 * character id stops the check early.
 */
#include "tests/fighters/complete_check.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/fighter_loading.h"
#include "framework/common_actions.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"

namespace {

// True for the two default routines and for an empty entry; every check below that calls it
// expects false.
bool SafeDefault(TActionHandler h) { return h == DoNothing || h == DoReturnToStand || h == nullptr; }

}  // namespace

void ExpectEveryEntryTheFightersOwn(const kit::FighterDef& def, size_t distinctKindRoutines) {
    // The common table as the loader installs it before any fighter's setup, in a slot no fight uses.
    constexpr int32_t kSpare = 2;
    InstallSafeHandlers(kSpare);
    InstallDefaultActions(kSpare);
    const TFighterRecord& common = FighterRecords[kSpare];

    ASSERT_TRUE(LoadFighter(0, def.CharacterId));
    const TFighterRecord& r = FighterRecords[0];
    ASSERT_EQ(r.CharacterId, def.CharacterId);

    for (int32_t i = 0; i < kit::kOverrideCount; ++i) {
        const int32_t a = kit::OverrideAction(i);
        EXPECT_NE(r.ActionHandlers[a], common.ActionHandlers[a]) << "override " << a;
    }
    // Action numbers below actOwnBase are the common ones. actHeld is skipped, so it alone may
    // stay on a default.
    for (int32_t a = 0; a < actOwnBase; ++a) {
        if (a == actHeld) continue;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[a])) << "common action " << a;
    }

    for (const kit::OwnAction& own : def.OwnActions) {
        EXPECT_EQ(r.ActionHandlers[own.Action], own.Handler.Run) << "own action " << own.Action;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[own.Action])) << "own action " << own.Action;
    }

    // Routines go into a set so that kinds sharing one routine count once. For example, three
    // listed kinds on two routines give a set of size 2, which is what distinctKindRoutines must
    // then be.
    std::set<TObjectHandler> kinds;
    std::set<int32_t> listed;
    for (const kit::KindEntry& k : def.Kinds) {
        EXPECT_EQ(r.ObjectKindHandlers[k.Kind], k.Handler.Run) << "kind " << k.Kind;
        EXPECT_NE(k.Handler.Def, nullptr) << "kind " << k.Kind;
        kinds.insert(k.Handler.Run);
        listed.insert(k.Kind);
    }
    EXPECT_EQ(kinds.size(), distinctKindRoutines);
    // Every kind slot must be set and must not free its object. Slots missing from the
    // definition's list must hold its default kind routine.
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        EXPECT_NE(r.ObjectKindHandlers[k], DoFreeObject) << "kind " << k;
        EXPECT_NE(r.ObjectKindHandlers[k], nullptr) << "kind " << k;
        if (listed.count(k) == 0) {
            EXPECT_EQ(r.ObjectKindHandlers[k], def.DefaultKind.Run) << "kind " << k;
        }
    }

    // The five controller routines must not be left on a default or null.
    for (const TActionHandler h : {r.CpuThink, r.GaugeHook, r.GroundReader, r.CrouchReader, r.AirReader}) {
        EXPECT_FALSE(SafeDefault(h));
    }
}
