// Test entry: every test starts from program-start state.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/reset.h"

namespace {

class FreshStateListener : public ::testing::EmptyTestEventListener {
    // All state is reset as each test starts, so no test sees what an earlier test left behind.
    void OnTestStart(const ::testing::TestInfo&) override { plat::ResetAllState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // The headless backend is chosen once, before any test runs.
    plat::UseHeadlessBackendForTests();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateListener);
    return RUN_ALL_TESTS();
}
