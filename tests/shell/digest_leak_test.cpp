// A run with --digest builds the digest's word plans on its first frame, inside the leak count's window;
// the plans live as long as the program, so they must take nothing from the heap, or every such run would
// end with the leak box.
#include <gtest/gtest.h>

#include "engine/state_digest.h"
#include "framework/record.h"
#include "platform/reset.h"
#include "shell/leak_counter.h"

namespace {

TEST(DigestLeak, TheFirstDigestsOfARunLeaveNoBlockBehind) {
    if (!LeakCounterRoutesNew()) GTEST_SKIP() << "this build counts no operator new";
    plat::ResetAllState();
    // A live object, so the object plan is built too.
    FighterRecords[0].Objects[0].Live = 1;
    InstallLeakCounter();
    const uint64_t first = StateDigest();
    const uint64_t again = StateDigest();
    const int32_t left = LeakCount.load();
    RemoveLeakCounter();
    plat::ResetAllState();
    EXPECT_EQ(first, again);
    EXPECT_EQ(left, 0);
}

}  // namespace
