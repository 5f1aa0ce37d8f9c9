// Wyx is whole: loading id 6 leaves no entry of her record on a stand-in or a slot-reset default where
// she has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "fighters/wyx/objects.h"
#include "fighters/wyx/wyx.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fighter_sandbox.h"

namespace wyx_complete_test {

namespace {

class WyxComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("wyx-thessa", fighter_test::PairFilesOf(WyxDef(), ThessaDef())));
        RegisterRoster();
    }
};

TEST_F(WyxComplete, EveryEntryHerIdInstallsIsARealOne) {
    const kit::FighterDef& def = WyxDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kWyxOwnActions));
    // Kinds 1-11 her own tables; 0 and 12-127 run kind 1's, the decoration.
    EXPECT_EQ(def.DefaultKind.Def, &kWyxDecoration);
    ExpectEveryEntryTheFightersOwn(def, wykLastKind - wykFirstKind + 1);
    EXPECT_EQ(FighterRecords[0].ObjectKindHandlers[1], def.DefaultKind.Run);
}

}  // namespace

}  // namespace wyx_complete_test
