// Fenwyn is whole: loading id 5 leaves no entry of her record on a stand-in or a slot-reset default where
// she has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include "fighters/fenwyn/fenwyn.h"
#include "fighters/fenwyn/objects.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fenwyn_sandbox.h"

namespace fenwyn_complete_test {

namespace {

class FenwynComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("fenwyn-thessa", fighter_test::PairFilesOf(FenwynDef(), ThessaDef())));
        RegisterRoster();
    }
};

// Her 60 listed kinds run their own tables, 8 and 21 one routine between them; 0, 1, 6, 7, 23, 25, 27, 54
// and 68-127 the default kind.
TEST_F(FenwynComplete, EveryEntryHerIdInstallsIsARealOne) {
    const kit::FighterDef& def = FenwynDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kFenwynOwnActions));
    for (const kit::KindEntry& k : def.Kinds)
        EXPECT_NE(k.Handler.Def, &kFenwynObjectDefaultKind) << "kind " << k.Kind;
    EXPECT_EQ(def.DefaultKind.Def, &kFenwynObjectDefaultKind);
    ExpectEveryEntryTheFightersOwn(def, kFenwynKindCount - 1);
    const TFighterRecord& r = FighterRecords[0];
    EXPECT_EQ(r.ObjectKindHandlers[8], r.ObjectKindHandlers[21]);
}

}  // namespace

}  // namespace fenwyn_complete_test
