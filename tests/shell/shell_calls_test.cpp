// The call table: the engine's real routines by default, and a test's stand-ins gone after a reset.
#include "shell/shell_calls.h"

#include <gtest/gtest.h>

#include "engine/fighter_loading.h"
#include "engine/match.h"
#include "engine/match_ladder.h"
#include "engine/match_screens.h"
#include "platform/reset.h"

namespace {

TMatchResult FakeMatch(int32_t) { return mrDraw; }
void FakeScreen() {}

TEST(ShellCalls, EngineRoutinesByDefaultAndBackAfterAReset) {
    EXPECT_EQ(ShellCalls.LoadFighter, &LoadFighter);
    EXPECT_EQ(ShellCalls.RunArcadeLadder, &RunArcadeLadder);
    EXPECT_EQ(ShellCalls.RunMatch, &RunMatch);
    EXPECT_EQ(ShellCalls.RunWinScreen, &RunWinScreen);
    ShellCalls.RunMatch = FakeMatch;
    ShellCalls.RunVersusSelect = FakeScreen;
    plat::ResetAllState();
    EXPECT_EQ(ShellCalls.RunMatch, &RunMatch);
    EXPECT_EQ(ShellCalls.RunVersusSelect, kDefaultShellCalls.RunVersusSelect);
    EXPECT_NE(ShellCalls.RunVersusSelect, &FakeScreen);
}

}  // namespace
