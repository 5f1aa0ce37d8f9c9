// Dorvan is whole: loading id 8 through the roster leaves no entry of his record on a stand-in or a
// slot-reset default where he has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstddef>

#include "fighters/dorvan/dorvan.h"
#include "fighters/dorvan/objects.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fighter_sandbox.h"

namespace dorvan_complete_test {

namespace {

class DorvanComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("dorvan-thessa", fighter_test::PairFilesOf(DorvanDef(), ThessaDef())));
        RegisterRoster();
    }
};

TEST_F(DorvanComplete, EveryEntryHisIdInstallsIsARealOne) {
    const kit::FighterDef& def = DorvanDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kDorvanOwnActions));
    // Kinds 1-26 his own tables; 0 and 27-127 his one-frame default.
    EXPECT_EQ(def.DefaultKind.Def, &kDorvanDefaultKind);
    ExpectEveryEntryTheFightersOwn(def, dvkLastKind - dvkFirstKind + 1);
}

}  // namespace

}  // namespace dorvan_complete_test
