// A table-driven action inside the engine's super freeze: it runs while it keeps asking for it.
#include <gtest/gtest.h>

#include "engine/freezes.h"
#include "fighters/kit/kit.h"
#include "tests/engine/freeze_fixture.h"

namespace kit_freeze_test {

namespace {

using namespace kit;

// The handler slot the test fills with each table under test.
constexpr int32_t kOwnAction = 1330;

// Frames 0-4 keep asking to run during the freeze, and frame 5 withdraws the request.
constexpr ActionRow kAskingRows[] = {
    {.At = Frames(0, 4), .Cell = freeze::kCell, .Extras = {{F::RunDuringFreeze, 1}}},
    {.At = FramesFrom(5), .Extras = {{F::RunDuringFreeze, 0}}},
};
constexpr ActionDef kStopsAsking{.Name = "stops asking", .Rows = kAskingRows};
constexpr ActionDef kAlwaysAsks{.Name = "always asks", .Every = {{F::RunDuringFreeze, 1}}};

class KitFreezeTest : public FreezeWorld {};

TEST_F(KitFreezeTest, TableActionRunsInEachFreezeFrameWhileItAsks) {
    // The first table runs six times: five asking frames plus the frame-5 call that withdraws. The
    // always-asking table runs 20 times, so that count is set by the freeze itself.
    const struct {
        const char* what;
        TActionHandler handler;
        int32_t framesRun;
    } cases[] = {
        {"asks on frames 0-4, then stops", DefHandler<kStopsAsking>, 6},
        {"asks on every call", DefHandler<kAlwaysAsks>, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TFighterRecord& f = F(0);
        f.Action = kOwnAction;
        f.ActionFrame = 0;
        f.ActionHandlers[kOwnAction] = c.handler;
        f.RunDuringFreeze = 1;  // asked for in the frame that started the freeze
        // The other fighter never asks, so its counter must stay at 0 throughout.
        F(1).RunDuringFreeze = 0;
        F(1).ActionFrame = 0;
        SuperFreeze(160, 120);
        EXPECT_EQ(f.ActionFrame, c.framesRun);
        EXPECT_EQ(f.Action, kOwnAction);
        EXPECT_EQ(F(1).ActionFrame, 0);
    }
}

}  // namespace

}  // namespace kit_freeze_test
