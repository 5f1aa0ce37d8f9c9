// Thessa is whole: every id that loads her (0 and 11-15) leaves no entry of her record on a stand-in or a
// slot-reset default where she has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/common_actions.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_complete_test {

namespace {

class ThessaComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("thessa", ThessaSandboxFiles()));
        RegisterRoster();
    }
};

bool SafeDefault(TActionHandler h) { return h == DoNothing || h == DoReturnToStand || h == nullptr; }

TEST_F(ThessaComplete, EveryEntryHerIdsInstallIsARealOne) {
    // The common table as the loader installs it before any fighter's setup, in a slot no fight uses.
    constexpr int32_t kSpare = 2;
    InstallSafeHandlers(kSpare);
    InstallDefaultActions(kSpare);
    const TFighterRecord& common = FighterRecords[kSpare];

    const kit::FighterDef& def = ThessaDef();
    for (const int32_t id : {0, 11, 12, 13, 14, 15}) {
        ASSERT_TRUE(LoadFighter(0, id)) << id;
        const TFighterRecord& r = FighterRecords[0];
        ASSERT_EQ(r.CharacterId, kThessaId) << id;

        // The common actions: hers where she overrides, the common handlers elsewhere; none left on a
        // do-nothing default (the held state 360 is never dispatched).
        std::set<int32_t> overridden;
        for (int32_t i = 0; i < kit::kOverrideCount; ++i) {
            const int32_t a = kit::OverrideAction(i);
            overridden.insert(a);
            EXPECT_NE(r.ActionHandlers[a], common.ActionHandlers[a]) << id << ": override " << a;
        }
        for (int32_t a = 0; a < actOwnBase; ++a) {
            if (a == actHeld) continue;
            EXPECT_FALSE(SafeDefault(r.ActionHandlers[a])) << id << ": common action " << a;
        }

        // Her own moves: each the routine her table names for it, none the jab that serves numbers
        // without a move, none a default.
        const TActionHandler jab = r.ActionHandlers[thsStandLP];
        for (int32_t a = thsFirstOwn; a <= thsLastOwn; ++a) {
            const kit::Routine* routine = kit::FindOwnAction(def, a);
            ASSERT_NE(routine, nullptr) << id << ": own action " << a;
            EXPECT_EQ(r.ActionHandlers[a], routine->Run) << id << ": own action " << a;
            EXPECT_FALSE(SafeDefault(r.ActionHandlers[a])) << id << ": own action " << a;
            if (a != thsStandLP) {
                EXPECT_NE(r.ActionHandlers[a], jab) << id << ": own action " << a;
            }
        }

        // Object kinds: 1-33 their own entries, every other kind the kind-1 handler, none freeing its
        // object at once.
        std::set<TObjectHandler> kinds;
        for (const kit::KindEntry& k : def.Kinds) {
            EXPECT_EQ(r.ObjectKindHandlers[k.Kind], k.Handler.Run) << id << ": kind " << k.Kind;
            kinds.insert(k.Handler.Run);
        }
        EXPECT_EQ(def.Kinds.size(), static_cast<size_t>(thkLastKind));
        EXPECT_GE(kinds.size(), static_cast<size_t>(thkLastKind - 1));  // 31 and 33 share one
        for (int32_t k = 0; k < kObjectKinds; ++k) {
            EXPECT_NE(r.ObjectKindHandlers[k], DoFreeObject) << id << ": kind " << k;
            EXPECT_NE(r.ObjectKindHandlers[k], nullptr) << id << ": kind " << k;
            if (k == 0 || k > thkLastKind) {
                EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[thkHitSpark]) << id << ": kind " << k;
            }
        }

        // Controller routines.
        for (const TActionHandler h :
             {r.CpuThink, r.GaugeHook, r.GroundReader, r.CrouchReader, r.AirReader}) {
            EXPECT_FALSE(SafeDefault(h)) << id;
        }
    }
}

}  // namespace

}  // namespace thessa_complete_test
