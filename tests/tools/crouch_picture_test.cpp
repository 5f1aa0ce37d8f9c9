// The crouch is the low guard and the pose that ducks: drawn, every fighter's crouch, crouching guard and
// the crouching strikes' wind-ups stand about two thirds of her standing height, accents included.
#include <gtest/gtest.h>

#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/cell_roles.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure.h"

namespace crouch_picture_test {
namespace {

using assetkit::TPhase;
using assetkit::TPose;
using assetkit::TPoseSpec;

// Rows from the highest drawn pixel down to the floor the figure stands on.
int32_t DrawnHeight(const assetkit::TFighterArt& art, const TPoseSpec& pose) {
    constexpr int32_t kSize = 160;
    constexpr int32_t kFloor = 140;
    assetkit::TCanvas c(kSize, kSize);
    const TBox reach = assetkit::ReachBox(art.Build);
    assetkit::DrawFigure(c, art.Build, art.Accent, pose, kSize / 2, kFloor, 0, &reach);
    for (int32_t y = 0; y < kSize; ++y) {
        for (int32_t x = 0; x < kSize; ++x) {
            if (c.At(x, y) != 0) return kFloor - y;
        }
    }
    return 0;
}

struct TCrouchCase {
    TPoseSpec Pose;
    int32_t MostPercent;  // of the standing height
};

TEST(CrouchPicture, ACrouchIsAboutTwoThirdsOfTheStance) {
    // The crouch and its guard about two thirds, give or take an accent that sticks up; the crouching
    // strikes start from it, the fist drawn back or the knee gathered a little higher.
    const TCrouchCase cases[] = {
        {{.Pose = TPose::Crouch}, 72},
        {{.Pose = TPose::GuardCrouch}, 72},
        {{.Pose = TPose::CrouchPunch, .Amount = 1, .Phase = TPhase::WindUp}, 75},
        {{.Pose = TPose::CrouchKick, .Amount = 3, .Phase = TPhase::WindUp}, 75},
    };
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        const int32_t standing = DrawnHeight(art, TPoseSpec{});
        ASSERT_GT(standing, 40) << art.Title;
        for (const TCrouchCase& c : cases) {
            const int32_t crouching = DrawnHeight(art, c.Pose);
            const std::string what = std::string(art.Title) + " " + assetkit::PoseName(c.Pose.Pose) + ": " +
                                     std::to_string(crouching) + " of " + std::to_string(standing);
            EXPECT_LE(crouching * 100, standing * c.MostPercent) << what;
            EXPECT_GE(crouching * 100, standing * 50) << what;
        }
    }
}

}  // namespace
}  // namespace crouch_picture_test
