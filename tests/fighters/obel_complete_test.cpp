// Obel is whole: loading id 4 leaves no entry of his record on a stand-in or a slot-reset default where
// he has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "fighters/kit/fighter_def.h"
#include "fighters/obel/obel.h"
#include "fighters/obel/objects.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fighter_sandbox.h"

namespace obel_complete_test {

namespace {

class ObelComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("obel-thessa", fighter_test::PairFilesOf(ObelDef(), ThessaDef())));
        RegisterRoster();
    }
};

// Kinds 1-39 run his own tables, the dive's flashes (24-31) one routine and the wire figure (34, 35)
// another; 0 and 40-127 the default kind. His jab also serves 1317 and every number past his range.
TEST_F(ObelComplete, EveryEntryHisIdInstallsIsARealOne) {
    const kit::FighterDef& def = ObelDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kObelOwnActions));
    EXPECT_EQ(def.DefaultKind.Def, &kObelDefaultKind);
    for (const kit::KindEntry& k : def.Kinds)
        EXPECT_NE(k.Handler.Def, &kObelDefaultKind) << "kind " << k.Kind;
    ExpectEveryEntryTheFightersOwn(def, obkLastKind - obkFirstKind + 1 - 7 - 1);
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t k = 25; k <= 31; ++k) EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[24]) << k;
    EXPECT_EQ(r.ObjectKindHandlers[34], r.ObjectKindHandlers[35]);
    for (int32_t a : {1317, oblLastOwn + 1, actLastAction}) {
        EXPECT_EQ(r.ActionHandlers[a], r.ActionHandlers[oblJab]) << "own action " << a;
    }
}

}  // namespace

}  // namespace obel_complete_test
