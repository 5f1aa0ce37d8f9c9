// Qev is whole: loading id 3 leaves no entry of his record on a stand-in or a slot-reset default where he
// has a move, an override, an object kind or a controller routine.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/kit/fighter_def.h"
#include "fighters/qev/objects.h"
#include "fighters/qev/qev.h"
#include "fighters/roster.h"
#include "framework/record.h"
#include "tests/fighters/complete_check.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_complete_test {

namespace {

class QevComplete : public FighterSandbox {
protected:
    void SetUp() override {
        FighterSandbox::SetUp();
        UseFolder(SharedSandboxFolder("qev-thessa", qev_test::PairFiles()));
        RegisterRoster();
    }
};

TEST_F(QevComplete, EveryEntryHisIdInstallsIsARealOne) {
    const kit::FighterDef& def = QevDef();
    EXPECT_EQ(def.OwnActions.size(), static_cast<size_t>(kQevOwnActions));
    // Object kinds: 2-36 their own tables, none the default kind; 0, 1 and 37-127 the default kind.
    for (const kit::KindEntry& k : def.Kinds) EXPECT_NE(k.Handler.Def, &kQevDefaultKind) << "kind " << k.Kind;
    EXPECT_EQ(def.DefaultKind.Def, &kQevDefaultKind);
    ExpectEveryEntryTheFightersOwn(def, qvkLastKind - qvkFirstKind + 1);
}

}  // namespace

}  // namespace qev_complete_test
