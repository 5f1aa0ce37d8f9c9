// What a player sees on holding down: every fighter, played through the battle harness from the build's
// data, crouches to at most three quarters of the height she stands at, the low guard that ducks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "tests/e2e/harness_run.h"
#include "tests/engine/match_fixture.h"

namespace {

// Script frames count every frame of every loop; by frame 400 the round is under way and both sides stand
// idle. Down is held from then on; the kept round frames run from after the crouch has settled.
constexpr int64_t kFirstKept = 430;
constexpr int64_t kLastKept = 470;

std::vector<TRgbPicture> RoundFrames(int32_t fighter, const std::string& script, const std::string& data) {
    return PlayerOneRoundFrames(fighter, script, data, RegisterRoster, kFirstKept, kLastKept);
}

// Rows from player 1's highest pixel (palette block 1..31: her body and what she sends) to her lowest.
int32_t PlayerOneHeight(const TRgbPicture& p) {
    int32_t top = p.Height, bottom = -1;
    for (int32_t y = 0; y < p.Height; ++y) {
        for (int32_t x = 0; x < p.Width; ++x) {
            const uint8_t i = p.Indices[static_cast<size_t>(y * p.Width + x)];
            if (i == 0 || i >= 32) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return bottom < top ? 0 : bottom - top + 1;
}

class CrouchLook : public ::testing::TestWithParam<int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.Ok()) << folder_.Error(); }
    match_test::DataFolder folder_;
};

// The tallest she stands over the kept frames (breathing), against the tallest she crouches.
TEST_P(CrouchLook, HoldingDownCrouchesToThreeQuartersAtMost) {
    const int32_t fighter = GetParam();
    int32_t standing = 0;
    for (const TRgbPicture& p : RoundFrames(fighter, "0 none\n", folder_.Path()))
        standing = std::max(standing, PlayerOneHeight(p));
    int32_t crouching = 0;
    for (const TRgbPicture& p : RoundFrames(fighter, "0 none\n400 down\n", folder_.Path()))
        crouching = std::max(crouching, PlayerOneHeight(p));
    ASSERT_GT(standing, 40);
    EXPECT_LE(crouching * 4, standing * 3)
        << "standing " << standing << " px, crouching " << crouching << " px";
}

INSTANTIATE_TEST_SUITE_P(Roster, CrouchLook, ::testing::Range(0, 11),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return "fighter" + std::to_string(info.param);
                         });

}  // namespace
