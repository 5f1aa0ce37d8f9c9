// What a player sees of a fighter left alone: every fighter, played against herself through the battle
// harness from the build's data with no buttons held, breathes in her stance on both sides of the screen.
// Her drawn body keeps its width over two idle seconds: no stance cell throws a punch, spreads the arms or
// raises a knee.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/match_harness.h"
#include "fighters/roster.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace {

// Round frames well after the round-start poses, while both sides stand idle: 120 of them.
constexpr int64_t kFirstIdle = 300;
constexpr int64_t kLastIdle = 419;
// A breath moves a hand or a foot a pixel or two; a strike moves it a dozen.
constexpr int32_t kBreathPixels = 6;

struct TSpan {
    int32_t Left = 1 << 30;
    int32_t Right = -1;
    int32_t Width() const { return Right < Left ? 0 : Right - Left + 1; }
};

// The columns a side's block of the palette covers (player 1: 1..31, player 2: 33..63).
TSpan SideSpan(const TRgbPicture& picture, int32_t side) {
    TSpan s;
    for (int32_t y = 0; y < picture.Height; ++y) {
        for (int32_t x = 0; x < picture.Width; ++x) {
            const uint8_t i = picture.Indices[static_cast<size_t>(y * picture.Width + x)];
            if (i > 32 * side && i < 32 * side + 32) {
                s.Left = std::min(s.Left, x);
                s.Right = std::max(s.Right, x);
            }
        }
    }
    return s;
}

class IdleStance : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

TEST_P(IdleStance, TheBodyKeepsItsWidth) {
    const int32_t fighter = GetParam();
    TBattleOptions o;
    o.Fighters[0] = fighter;
    o.Fighters[1] = fighter;
    o.ComputerSides = 0;
    const std::string script = folder_.Path() + "/idle.script";
    std::ofstream(script) << "0 none\n";
    o.Scripts[0] = script;
    o.Scripts[1] = script;
    o.Backend = TBackendChoice::Headless;
    o.FrameCap = kLastIdle + 2;
    std::vector<TRgbPicture> frames;
    const THarnessOutput r =
        RunHarnessKeepingRoundFrames(o, folder_.Path(), RegisterRoster, kFirstIdle, kLastIdle, &frames);
    ASSERT_EQ(r.Status, 0) << r.Err;
    ASSERT_EQ(frames.size(), static_cast<size_t>(kLastIdle - kFirstIdle + 1));
    for (int32_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "player 1, facing right" : "player 2, facing left");
        int32_t narrowest = 1 << 30;
        int32_t widest = 0;
        int64_t widestFrame = 0;
        for (size_t k = 0; k < frames.size(); ++k) {
            const int32_t width = SideSpan(frames[k], side).Width();
            ASSERT_GT(width, 10) << "round frame " << kFirstIdle + static_cast<int64_t>(k)
                                 << " shows no body";
            narrowest = std::min(narrowest, width);
            if (width > widest) {
                widest = width;
                widestFrame = kFirstIdle + static_cast<int64_t>(k);
            }
        }
        EXPECT_LE(widest - narrowest, kBreathPixels)
            << "from " << narrowest << " to " << widest << " pixels wide (round frame " << widestFrame << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, IdleStance, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "fighter" + std::to_string(info.param);
                         });

}  // namespace
