// Lintra is whole: loading id 9 through the roster leaves no entry of her record on a stand-in or a
// slot-reset default where she has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstddef>

#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fighter_sandbox.h"

namespace lintra_complete_test {

namespace {

class LintraComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("lintra-thessa", fighter_test::PairFilesOf(LintraDef(), ThessaDef())));
        RegisterRoster();
    }
};

TEST_F(LintraComplete, EveryEntryHerIdInstallsIsARealOne) {
    const kit::FighterDef& def = LintraDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kLintraOwnActions));
    // Kinds 1-19 her own tables; 0 and 20-127 her two-frame default.
    EXPECT_EQ(def.DefaultKind.Def, &kLintraDefaultKind);
    ExpectEveryEntryTheFightersOwn(def, lnkLastKind - lnkFirstKind + 1);
}

}  // namespace

}  // namespace lintra_complete_test
