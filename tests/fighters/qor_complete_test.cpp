// Qor is whole: loading id 7 through the roster leaves no entry of his record on a stand-in or a
// slot-reset default where he has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "fighters/kit/fighter_def.h"
#include "fighters/qor/objects.h"
#include "fighters/qor/qor.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/fighter_sandbox.h"

namespace qor_complete_test {

namespace {

class QorComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("qor-thessa", fighter_test::PairFilesOf(QorDef(), ThessaDef())));
        RegisterRoster();
    }
};

// Kinds 1-36 run his own tables; 0 and 37-127 run the flash of kind 1. His far jab also serves every
// unlisted number of his range and every number past it.
TEST_F(QorComplete, EveryEntryHisIdInstallsIsARealOne) {
    const kit::FighterDef& def = QorDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kQorOwnActions));
    EXPECT_EQ(def.DefaultKind.Def, &kQorFlash);
    ExpectEveryEntryTheFightersOwn(def, qkLastKind - qkFirstKind + 1);
    const TFighterRecord& r = FighterRecords[0];
    for (int32_t k : {0, qkLastKind + 1, 64, kObjectKinds - 1})
        EXPECT_EQ(r.ObjectKindHandlers[k], r.ObjectKindHandlers[1]) << "kind " << k;
    for (int32_t a : {kQorUnlisted[0], qrLastOwn + 1, actLastAction})
        EXPECT_EQ(r.ActionHandlers[a], r.ActionHandlers[qrFarLP]) << "own action " << a;
}

}  // namespace

}  // namespace qor_complete_test
