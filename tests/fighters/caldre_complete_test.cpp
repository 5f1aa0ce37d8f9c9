// Caldre is whole: loading id 2 leaves no entry of her record on a stand-in or a slot-reset default where
// she has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/caldre/objects.h"
#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fighter_sandbox.h"

namespace caldre_complete_test {

namespace {

class CaldreComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("caldre-thessa", fighter_test::PairFilesOf(CaldreDef(), ThessaDef())));
        RegisterRoster();
    }
};

TEST_F(CaldreComplete, EveryEntryHerIdInstallsIsARealOne) {
    const kit::FighterDef& def = CaldreDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kCaldreOwnActions));
    // Object kinds: 1-36 her tables, each its own routine; 0 and 37-127 the fade effect of kind 1.
    EXPECT_EQ(def.DefaultKind.Def, &kCaldreFade);
    ExpectEveryEntryTheFightersOwn(def, cdkLastKind - cdkFirstKind + 1);
    // The numbers without a move and every number above her range run the default own entry.
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t a = cldLastOwn + 1; a <= actLastAction; ++a) {
        EXPECT_EQ(r.ActionHandlers[a], def.DefaultOwn.Run) << "own action " << a;
    }
}

}  // namespace

}  // namespace caldre_complete_test
