// uqa is whole: loading id 1 leaves no entry of her record on a stand-in or a slot-reset default where she
// has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/kit/fighter_def.h"
#include "fighters/roster.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_complete_test {

namespace {

class UqaComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("uqa-thessa", fighter_test::PairFilesOf(UqaDef(), ThessaDef())));
        RegisterRoster();
    }
};

// Her 96 own moves; kinds 1-95 each its own table; 0 and 96-127 kind 1's default effect.
TEST_F(UqaComplete, EveryEntryHerIdInstallsIsARealOne) {
    const kit::FighterDef& def = UqaDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kUqaOwnActions));
    EXPECT_EQ(def.DefaultKind.Def, &kUqaDefaultEffect);
    ExpectEveryEntryTheFightersOwn(def, uqkLastKind - uqkFirstKind + 1);
    EXPECT_EQ(FighterRecords[0].ObjectKindHandlers[0], FighterRecords[0].ObjectKindHandlers[1]);
}

}  // namespace

}  // namespace uqa_complete_test
