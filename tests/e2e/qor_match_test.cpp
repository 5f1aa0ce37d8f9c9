// Qor against thessa through the battle harness, in-process: a whole computer match to a result, the same
// bytes on a second run and with frame skip.
#include <gtest/gtest.h>

#include "engine/match_harness.h"
#include "fighters/qor/qor.h"
#include "fighters/roster.h"
#include "fighters/thessa/thessa.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace {

class QorMatch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

TEST_F(QorMatch, ComputerMatchAgainstThessaEndsInAResultTheSameEveryTime) {
    TBattleOptions o;
    o.Fighters[0] = kQorId;
    o.Fighters[1] = kThessaId;
    o.ComputerSides = 3;
    o.Backend = TBackendChoice::Headless;
    ExpectMatchResultTheSameEveryTime(o, folder_.Path(), RegisterRoster);
}

}  // namespace
