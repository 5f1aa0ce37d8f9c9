// Qev is whole: loading id 3 leaves no entry of his record on a stand-in or a slot-reset default where he
// has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/fighter_loading.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/qev/objects.h"
#include "fighters/qev/qev.h"
#include "fighters/roster.h"
#include "framework/common_actions.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "tests/fighters/qev_sandbox.h"

namespace {

class QevComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("qev-thessa", qev_test::PairFiles()));
        RegisterRoster();
    }
};

bool SafeDefault(TActionHandler h) { return h == DoNothing || h == DoReturnToStand || h == nullptr; }

TEST_F(QevComplete, EveryEntryHisIdInstallsIsARealOne) {
    constexpr int32_t kSpare = 2;
    InstallSafeHandlers(kSpare);
    InstallDefaultActions(kSpare);
    const TFighterRecord& common = FighterRecords[kSpare];

    const kit::FighterDef& def = QevDef();
    ASSERT_TRUE(LoadFighter(0, kQevId));
    const TFighterRecord& r = FighterRecords[0];
    ASSERT_EQ(r.CharacterId, kQevId);

    for (int32_t i = 0; i < kit::kOverrideCount; ++i) {
        const int32_t a = kit::OverrideAction(i);
        EXPECT_NE(r.ActionHandlers[a], common.ActionHandlers[a]) << "override " << a;
    }
    for (int32_t a = 0; a < actOwnBase; ++a) {
        if (a == actHeld) continue;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[a])) << "common action " << a;
    }

    // His own moves: each the routine his table names, none a default.
    for (const kit::OwnAction& own : def.OwnActions) {
        EXPECT_EQ(r.ActionHandlers[own.Action], own.Handler.Run) << "own action " << own.Action;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[own.Action])) << "own action " << own.Action;
    }
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kQevOwnActions));

    // Object kinds: 2-36 their own tables, each its own routine; 0, 1 and 37-127 the default kind, which
    // is neither the slot reset's nor a null.
    std::set<TObjectHandler> kinds;
    for (const kit::KindEntry& k : def.Kinds) {
        EXPECT_EQ(r.ObjectKindHandlers[k.Kind], k.Handler.Run) << "kind " << k.Kind;
        ASSERT_NE(k.Handler.Def, nullptr) << "kind " << k.Kind;
        EXPECT_NE(k.Handler.Def, &kQevDefaultKind) << "kind " << k.Kind;
        kinds.insert(k.Handler.Run);
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(qvkLastKind - qvkFirstKind + 1));
    EXPECT_EQ(def.DefaultKind.Def, &kQevDefaultKind);
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        EXPECT_NE(r.ObjectKindHandlers[k], DoFreeObject) << "kind " << k;
        EXPECT_NE(r.ObjectKindHandlers[k], nullptr) << "kind " << k;
        if (k < qvkFirstKind || k > qvkLastKind) {
            EXPECT_EQ(r.ObjectKindHandlers[k], def.DefaultKind.Run) << "kind " << k;
        }
    }

    for (const TActionHandler h : {r.CpuThink, r.GaugeHook, r.GroundReader, r.CrouchReader, r.AirReader}) {
        EXPECT_FALSE(SafeDefault(h));
    }
}

}  // namespace
