// Fenwyn is whole: loading id 5 leaves no entry of her record on a stand-in or a slot-reset default where
// she has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/fighter_loading.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/objects.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/common_actions.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/safe_handlers.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace {

class FenwynComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("fenwyn-thessa", fighter_test::PairFilesOf(FenwynDef(), ThessaDef())));
        RegisterRoster();
    }
};

bool SafeDefault(TActionHandler h) { return h == DoNothing || h == DoReturnToStand || h == nullptr; }

TEST_F(FenwynComplete, EveryEntryHerIdInstallsIsARealOne) {
    constexpr int32_t kSpare = 2;
    InstallSafeHandlers(kSpare);
    InstallDefaultActions(kSpare);
    const TFighterRecord& common = FighterRecords[kSpare];

    const kit::FighterDef& def = FenwynDef();
    ASSERT_TRUE(LoadFighter(0, kFenwynId));
    const TFighterRecord& r = FighterRecords[0];
    ASSERT_EQ(r.CharacterId, kFenwynId);

    for (int32_t i = 0; i < kit::kOverrideCount; ++i) {
        const int32_t a = kit::OverrideAction(i);
        EXPECT_NE(r.ActionHandlers[a], common.ActionHandlers[a]) << "override " << a;
    }
    for (int32_t a = 0; a < actOwnBase; ++a) {
        if (a == actHeld) continue;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[a])) << "common action " << a;
    }
    for (const kit::OwnAction& own : def.OwnActions) {
        EXPECT_EQ(r.ActionHandlers[own.Action], own.Handler.Run) << "own action " << own.Action;
        EXPECT_FALSE(SafeDefault(r.ActionHandlers[own.Action])) << "own action " << own.Action;
    }
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kFenwynOwnActions));

    // Her 60 listed kinds run their own tables (8 and 21 one routine); every other kind the default kind,
    // which is neither the slot reset's nor a null.
    std::set<TObjectHandler> kinds;
    for (const kit::KindEntry& k : def.Kinds) {
        EXPECT_EQ(r.ObjectKindHandlers[k.Kind], k.Handler.Run) << "kind " << k.Kind;
        ASSERT_NE(k.Handler.Def, nullptr) << "kind " << k.Kind;
        EXPECT_NE(k.Handler.Def, &kFenwynObjectDefaultKind) << "kind " << k.Kind;
        kinds.insert(k.Handler.Run);
    }
    EXPECT_EQ(def.Kinds.size(), static_cast<size_t>(kFenwynKindCount));
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kFenwynKindCount - 1));
    EXPECT_EQ(r.ObjectKindHandlers[8], r.ObjectKindHandlers[21]);
    EXPECT_EQ(def.DefaultKind.Def, &kFenwynObjectDefaultKind);
    for (int32_t k = 0; k < kObjectKinds; ++k) {
        EXPECT_NE(r.ObjectKindHandlers[k], DoFreeObject) << "kind " << k;
        EXPECT_NE(r.ObjectKindHandlers[k], nullptr) << "kind " << k;
    }
    for (const int32_t k : {0, 1, 6, 7, 23, 25, 27, 54, 68, 127}) {
        EXPECT_EQ(r.ObjectKindHandlers[k], def.DefaultKind.Run) << "kind " << k;
    }

    for (const TActionHandler h : {r.CpuThink, r.GaugeHook, r.GroundReader, r.CrouchReader, r.AirReader}) {
        EXPECT_FALSE(SafeDefault(h));
    }
}

}  // namespace
