// Calls into a windowed backend run as foreign code, each for exactly its own duration; a headless
// backend is called as it is.
#include "platform/foreign_code.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/pump.h"

namespace {

// Each recording entry appends the foreign-code depth it sees while it runs; every case clears
// this list and then requires each recorded depth to equal its expected value.
std::vector<int> DepthsSeen;

plat::detail::Backend Recording(bool headless) {
    // Starting from a copy of the headless backend keeps every entry not replaced below working,
    // and only the clock, pump and message box entries record.
    plat::detail::Backend b = plat::detail::kHeadlessBackend;
    b.name = "recording";
    b.headless = headless;
    b.nowMs = [] {
        DepthsSeen.push_back(plat::ForeignCodeDepth());
        return uint64_t{5};
    };
    b.pollEvents = [] { DepthsSeen.push_back(plat::ForeignCodeDepth()); };
    b.messageBox = [](const std::string&, const std::string&, plat::BoxIcon) {
        DepthsSeen.push_back(plat::ForeignCodeDepth());
    };
    return b;
}

TEST(ForeignCode, ScopesNestAndEnd) {
    EXPECT_EQ(plat::ForeignCodeDepth(), 0);
    {
        const plat::ForeignCodeScope outer;
        const plat::ForeignCodeScope inner;
        EXPECT_EQ(plat::ForeignCodeDepth(), 2);
    }
    EXPECT_EQ(plat::ForeignCodeDepth(), 0);
}

TEST(ForeignCode, WindowedBackendEntriesRunAsForeignCode) {
    struct Case {
        bool Headless;
        int Depth;
    };
    // A windowed backend must see depth 1 inside each entry, which means one scope per call and
    // none nested; a headless backend must see 0.
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        const plat::detail::Backend backend = Recording(c.Headless);
        plat::detail::SetActiveBackend(&backend);
        DepthsSeen.clear();
        EXPECT_EQ(plat::NowMs(), 5u);
        plat::PumpMessages();
        plat::ShowMessageBox("caption", "text", plat::BoxIcon::None);
        // Both values are read before the headless backend is restored. The restore happens inside
        // the iteration because the active backend points at the local backend, which is destroyed
        // when the iteration ends.
        const char* name = plat::detail::ActiveBackend().name;
        const bool headless = plat::detail::ActiveBackend().headless;
        plat::detail::SetActiveBackend(&plat::detail::kHeadlessBackend);

        EXPECT_STREQ(name, "recording");
        EXPECT_EQ(headless, c.Headless);
        ASSERT_GE(DepthsSeen.size(), 3u) << c.Headless;
        for (int depth : DepthsSeen) EXPECT_EQ(depth, c.Depth) << c.Headless;
        EXPECT_EQ(plat::ForeignCodeDepth(), 0);
    }
}

}  // namespace
