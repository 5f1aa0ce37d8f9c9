// The pictures of a fighter's own moves: on a strike the striking limb reaches the cell's attack box and on
// the wind-up it is drawn back out of it; a heavy strike reaches further than a light one; every figure
// keeps its accent and stays inside its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/assets/canvas.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure_joints.h"
#include "tools/assets/own_pictures.h"

namespace figure_moves_test {
namespace {

using assetkit::TPhase;
using assetkit::TPoint2;
using assetkit::TPose;
using assetkit::TPoseSpec;

// The striking limb's end: the front foot of a kick, else the front hand.
TPoint2 LimbEnd(const assetkit::TJoints& j, TPose p) {
    return assetkit::IsKickPose(p) ? j.FootFront : j.HandFront;
}

// Within the box (anchor-relative, y down) give or take a pixel; a sweep only needs its span along the floor.
bool Reaches(TPoint2 end, const TBox& box, TPose p) {
    const bool across = end.X >= box.X1 - 1.0 && end.X <= box.X2 + 1.0;
    if (p == TPose::CrouchKick) return across;
    return across && -end.Y >= box.Y1 - 1.0 && -end.Y <= box.Y2 + 1.0;
}

std::string Name(const assetkit::TFighterArt& art, const TPoseSpec& p) {
    return std::string(art.Title) + " " + std::to_string(static_cast<int>(p.Pose)) + "/" +
           std::to_string(static_cast<int>(p.Phase)) + "/" + std::to_string(p.Amount);
}

TEST(FigureMoves, TheStrikeReachesTheAttackBoxAndTheWindUpDoesNot) {
    int32_t strikes = 0;
    int32_t windUps = 0;
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        for (const assetkit::TOwnPicture& picture : assetkit::OwnPictureSheet(art).Pictures) {
            const TPoseSpec& p = picture.Pose;
            if (!assetkit::IsStrikePose(p.Pose)) continue;
            const assetkit::TJoints j = assetkit::MoveJoints(art.Build, p, 0, picture.Strike);
            if (p.Phase == TPhase::Strike) {
                const TPoint2 end = LimbEnd(j, p.Pose);
                const TBox& box = picture.Strike;
                EXPECT_TRUE(Reaches(end, box, p.Pose))
                    << Name(art, p) << ": the limb ends at " << end.X << "," << -end.Y << ", the box is "
                    << box.X1 << "," << box.Y1 << " to " << box.X2 << "," << box.Y2;
                ++strikes;
            } else if (p.Phase == TPhase::WindUp) {
                EXPECT_FALSE(Reaches(LimbEnd(j, p.Pose), assetkit::ReachBox(art.Build), p.Pose))
                    << Name(art, p);
                ++windUps;
            }
        }
    }
    EXPECT_GT(strikes, 100);
    EXPECT_GT(windUps, 50);
}

TEST(FigureMoves, AHeavyStrikeReachesFurtherThanALightOne) {
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        const TBox reach = assetkit::ReachBox(art.Build);
        for (TPose pose : {TPose::StandPunch, TPose::StandKick, TPose::CrouchPunch, TPose::AirPunch}) {
            TPoseSpec light{.Pose = pose, .Amount = 1, .Phase = TPhase::Strike};
            TPoseSpec heavy{.Pose = pose, .Amount = 3, .Phase = TPhase::Strike};
            const TPoint2 a = LimbEnd(assetkit::MoveJoints(art.Build, light, 0, reach), pose);
            const TPoint2 b = LimbEnd(assetkit::MoveJoints(art.Build, heavy, 0, reach), pose);
            EXPECT_GE(b.X - a.X, 4.0) << Name(art, heavy);
        }
    }
}

// A blow driven down out of the air to her lowest is drawn as her lowest part: nothing of her hangs below
// the fist or the foot (a picture is lifted off its floor by whatever does, and the blow with it, so that
// it would pass over the crouch it is aimed at).
TEST(FigureMoves, ABlowDrivenToHerLowestIsHerLowestPart) {
    int32_t driven = 0;
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        for (const assetkit::TOwnPicture& picture : assetkit::OwnPictureSheet(art).Pictures) {
            const TPoseSpec& p = picture.Pose;
            const bool dive = p.Pose == TPose::DiveKick || p.Pose == TPose::DivePunch;
            if (!dive || p.Phase != TPhase::Strike || !assetkit::DrivenToHerLowest(art.Build, picture.Strike))
                continue;
            assetkit::TJoints j = assetkit::MoveJoints(art.Build, p, 0, picture.Strike);
            double lowest = 1e9;
            for (const TPoint2* point : assetkit::All(j)) lowest = std::min(lowest, point->Y);
            EXPECT_LE(LimbEnd(j, p.Pose).Y - lowest, art.Build.Limb + 1.0) << Name(art, p);
            ++driven;
        }
    }
    EXPECT_GT(driven, 10);
}

// Every picture of a fighter's own moves: inside its place, standing on its floor, with a clear
// border above and at the sides (nothing cut off), with her accent (what drawing her without it takes
// away) never mostly hidden by her arms.
TEST(FigureMoves, EveryPictureKeepsTheAccentAndStaysInside) {
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        auto draw = [&](const assetkit::TOwnPicture& p, assetkit::TAccent accent) {
            assetkit::TCanvas c(p.Rect.Width, assetkit::kOwnPictureHeight);
            assetkit::DrawFigure(c, art.Build, accent, p.Pose, p.AnchorX,
                                 assetkit::kOwnPictureHeight - assetkit::kFloorGap, p.Pose.Step, &p.Strike);
            return c;
        };
        auto accentPixels = [&](const assetkit::TOwnPicture& p) {
            const assetkit::TCanvas with = draw(p, art.Accent);
            const assetkit::TCanvas without = draw(p, assetkit::TAccent::None);
            int32_t n = 0;
            for (size_t i = 0; i < with.Pixels().size(); ++i) n += with.Pixels()[i] != without.Pixels()[i];
            return n;
        };
        const int32_t marks =
            accentPixels(assetkit::TOwnPicture{TPoseSpec{}, assetkit::ReachBox(art.Build),
                                               assetkit::kProvisionalRect, assetkit::kProvisionalAnchorX});
        ASSERT_GT(marks, 10) << art.Title;
        for (const assetkit::TOwnPicture& p : assetkit::OwnPictureSheet(art).Pictures) {
            if (!assetkit::IsMovePose(p.Pose.Pose)) continue;
            EXPECT_GE(accentPixels(p) * 4, marks) << Name(art, p.Pose);
            const assetkit::TCanvas c = draw(p, art.Accent);
            int32_t edge = 0;
            for (int32_t x = 0; x < c.Width(); ++x) edge += c.At(x, 0) != 0;
            for (int32_t y = 0; y < c.Height(); ++y)
                edge += (c.At(0, y) != 0) + (c.At(c.Width() - 1, y) != 0);
            EXPECT_EQ(edge, 0) << Name(art, p.Pose) << " is cut off by its picture's edge";
        }
    }
}

}  // namespace
}  // namespace figure_moves_test
