// uqa is whole: loading id 1 leaves no entry of her record on a stand-in or a slot-reset default where she
// has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/common_actions.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace {

class UqaComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("uqa-thessa", fighter_test::PairFilesOf(UqaDef(), ThessaDef())));
        RegisterRoster();
    }
};

bool SafeDefault(TActionHandler h) { return h == DoNothing || h == DoReturnToStand || h == nullptr; }

TEST_F(UqaComplete, EveryEntryHerIdInstallsIsARealOne) {
    constexpr int32_t kSpare = 2;
    InstallSafeHandlers(kSpare);
    InstallDefaultActions(kSpare);
    const TFighterRecord& common = FighterRecords[kSpare];

    const kit::FighterDef& def = UqaDef();
    ASSERT_TRUE(LoadFighter(0, kUqaId));
    const TFighterRecord& r = FighterRecords[0];
    ASSERT_EQ(r.CharacterId, kUqaId);

    for (int32_t i = 0; i < kit::kOverrideCount; ++i) {
        const int32_t a = kit::OverrideAction(i);
        EXPECT_NE(r.ActionHandlers[a], common.ActionHandlers[a]) << "override " << a;
    }
    for (int32_t a = 0; a < actOwnBase; ++a) {
        if (a == actHeld) continue;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[a])) << "common action " << a;
    }

    // Her 96 own moves: each the routine her table names, none a default.
    for (const kit::OwnAction& own : def.OwnActions) {
        EXPECT_EQ(r.ActionHandlers[own.Action], own.Handler.Run) << "own action " << own.Action;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[own.Action])) << "own action " << own.Action;
    }
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kUqaOwnActions));

    // Object kinds: 1-95 their own tables, each its own routine; 0 and 96-127 kind 1's default effect,
    // which is neither the slot reset's nor a null.
    std::set<TObjectHandler> kinds;
    for (const kit::KindEntry& k : def.Kinds) {
        EXPECT_EQ(r.ObjectKindHandlers[k.Kind], k.Handler.Run) << "kind " << k.Kind;
        ASSERT_NE(k.Handler.Def, nullptr) << "kind " << k.Kind;
        kinds.insert(k.Handler.Run);
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(uqkLastKind - uqkFirstKind + 1));
    EXPECT_EQ(def.DefaultKind.Def, &kUqaDefaultEffect);
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        EXPECT_NE(r.ObjectKindHandlers[k], DoFreeObject) << "kind " << k;
        EXPECT_NE(r.ObjectKindHandlers[k], nullptr) << "kind " << k;
        if (k < uqkFirstKind || k > uqkLastKind) {
            EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[1]) << "kind " << k;
        }
    }

    for (const TActionHandler h : {r.CpuThink, r.GaugeHook, r.GroundReader, r.CrouchReader, r.AirReader}) {
        EXPECT_FALSE(SafeDefault(h));
    }
}

}  // namespace
