// What a player sees on pressing a button: every fighter, played through the battle harness from the
// build's data, shows a body plainly different from her idle one a few frames after light punch, heavy
// punch, light kick or heavy kick, and the four buttons show four different bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace {

// Script frames count every frame of every loop; by frame 400 the round is under way and both sides
// stand idle. The kept round frames run from before the press to past every normal's strike.
constexpr const char* kBeforePress = "0 none\n400 ";
constexpr const char* kAfterPress = "\n404 none\n";
constexpr int64_t kFirstKept = 396;
constexpr int64_t kLastKept = 432;
// A body that changed plainly, not an edge or a breath: a fist or a foot some ten pixels out.
constexpr int32_t kPlainChange = 120;

std::string PressScript(const char* button) { return std::string(kBeforePress) + button + kAfterPress; }

std::vector<TRgbPicture> RoundFrames(int32_t fighter, const std::string& script, const std::string& data) {
    return PlayerOneRoundFrames(fighter, script, data, RegisterRoster, kFirstKept, kLastKept);
}

// Pixels where either picture shows player 1's block (1..31) and the two differ.
int32_t PlayerOneChange(const TRgbPicture& a, const TRgbPicture& b) {
    int32_t n = 0;
    for (size_t i = 0; i < a.Indices.size() && i < b.Indices.size(); ++i) {
        const bool mine = (a.Indices[i] > 0 && a.Indices[i] < 32) || (b.Indices[i] > 0 && b.Indices[i] < 32);
        n += mine && a.Indices[i] != b.Indices[i];
    }
    return n;
}

class NormalsLook : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

TEST_P(NormalsLook, EachButtonShowsItsOwnBody) {
    const int32_t fighter = GetParam();
    const std::vector<TRgbPicture> idle = RoundFrames(fighter, "0 none\n", folder_.Path());
    ASSERT_EQ(idle.size(), static_cast<size_t>(kLastKept - kFirstKept + 1));
    const std::array<const char*, 4> buttons = {"b1", "b2", "b3", "b4"};
    const std::array<const char*, 4> names = {"light punch", "heavy punch", "light kick", "heavy kick"};
    std::array<TRgbPicture, 4> peaks;
    for (size_t b = 0; b < buttons.size(); ++b) {
        const std::vector<TRgbPicture> pressed =
            RoundFrames(fighter, PressScript(buttons[b]), folder_.Path());
        ASSERT_EQ(pressed.size(), idle.size());
        int32_t most = 0;
        for (size_t k = 0; k < pressed.size(); ++k) {
            const int32_t change = PlayerOneChange(pressed[k], idle[k]);
            if (change > most) {
                most = change;
                peaks[b] = pressed[k];
            }
        }
        EXPECT_GE(most, kPlainChange) << names[b] << ": the body hardly changes";
    }
    for (size_t a = 0; a < peaks.size(); ++a) {
        for (size_t b = a + 1; b < peaks.size(); ++b) {
            EXPECT_GE(PlayerOneChange(peaks[a], peaks[b]), kPlainChange)
                << names[a] << " and " << names[b] << " look alike";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Roster, NormalsLook, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "fighter" + std::to_string(info.param);
                         });

}  // namespace
