// A throw's pictures follow the held opponent: the thrower lifts it from low in front, carries it high,
// overhead or over her shoulder, tosses it on the frame she strikes it or lets it fly, and follows it
// through. The poses show each, and a throw's cells are chosen from where its frames put the opponent.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fighters/roster.h"
#include "tools/assets/cell_census.h"
#include "tools/assets/cell_roles.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure_joints.h"

namespace throw_pictures_test {
namespace {

using assetkit::TCensus;
using assetkit::TCensusCall;
using assetkit::TJoints;
using assetkit::TPhase;
using assetkit::TPose;
using assetkit::TPoseSpec;

struct TThrowCase {
    const char* What;
    TPhase Phase;
    int16_t Turn;
    std::function<bool(const TJoints&, const TJoints& standing, double h)> Shows;
};

bool BothHands(const TJoints& j, const std::function<bool(assetkit::TPoint2)>& where) {
    return where(j.HandFront) && where(j.HandBack);
}

const TThrowCase kThrowCases[] = {
    {"the lift: hands low in front, knees bent", TPhase::WindUp, 0,
     [](const TJoints& j, const TJoints& standing, double h) {
         return BothHands(j, [&](auto p) { return p.X > j.Neck.X && p.Y < j.Neck.Y; }) &&
                j.Hip.Y < standing.Hip.Y - 0.05 * h;
     }},
    {"carried overhead: hands above the head", TPhase::Hold, 90,
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.Y > j.HeadCentre.Y + 0.05 * h; });
     }},
    {"over the shoulder: hands behind and high, leaning back", TPhase::Hold, 135,
     [](const TJoints& j, const TJoints&, double) {
         return BothHands(j, [&](auto p) { return p.X < j.Neck.X && p.Y > j.Neck.Y; }) && j.Neck.X < j.Hip.X;
     }},
    {"the toss: arms flung out ahead and down, pitched forward", TPhase::Strike, 0,
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.X > j.Neck.X + 0.15 * h && p.Y < j.Neck.Y; }) &&
                j.Neck.X > j.Hip.X + 0.1 * h;
     }},
    {"tossed behind: arms flung back", TPhase::Strike, 180,
     [](const TJoints& j, const TJoints&, double) {
         return BothHands(j, [&](auto p) { return p.X < j.Hip.X; }) && j.Neck.X < j.Hip.X;
     }},
};

TEST(ThrowPictures, TheThrowerLiftsCarriesAndTosses) {
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        const TBox reach = assetkit::ReachBox(art.Build);
        const TJoints standing = assetkit::MoveJoints(art.Build, TPoseSpec{.Pose = TPose::Walk}, 0, reach);
        for (const TThrowCase& c : kThrowCases) {
            const TPoseSpec pose{.Pose = TPose::Throw, .Turn = c.Turn, .Amount = 2, .Phase = c.Phase};
            const TJoints j = assetkit::MoveJoints(art.Build, pose, 0, reach);
            EXPECT_TRUE(c.Shows(j, standing, art.Build.Height)) << art.Title << ": " << c.What;
        }
    }
}

TCensusCall Held(int32_t frame, int32_t cell, int32_t forward, int32_t up, bool holding = true) {
    TCensusCall c;
    c.Action = 1310;
    c.Frame = frame;
    c.Cell = cell;
    c.Holding = holding;
    c.HeldForward = forward * 100;
    c.HeldUp = up * 100;
    return c;
}

std::string Describe(const TPoseSpec& p) {
    return std::string(assetkit::PoseName(p.Pose)) + "/" + assetkit::PhaseName(p.Phase) + "/" +
           std::to_string(p.Turn);
}

// The rule on a small census: where the held opponent's anchor is on each frame (pixels ahead of hers and
// above) picks the picture; the frame with the attack on tosses, even in a cell shown lifting before; the
// frames after follow the opponent's side; a cell only the rows show holding is left to the played frames.
TEST(ThrowPictures, WhereTheOpponentIsCarriedPicksThePicture) {
    TCensus census;
    census.Calls = {Held(0, 300, 24, 3),        Held(1, 305, 20, 6),        Held(2, 301, 4, 40),
                    Held(3, 302, -12, 40),      Held(4, 303, -20, -4),      Held(5, 304, 30, 30),
                    Held(6, 305, 14, 0, false), Held(7, 306, 12, 2, false), Held(8, 307, -16, 8, false),
                    Held(0, 308, 0, 0)};
    census.Calls[6].AttackOn = true;
    census.Calls[9].FromDefinition = true;
    const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
    EXPECT_EQ(Describe(p[300]), "Throw/WindUp/0");    // low in front: lifted
    EXPECT_EQ(Describe(p[301]), "Throw/Hold/90");     // over her head
    EXPECT_EQ(Describe(p[302]), "Throw/Hold/135");    // high behind: over the shoulder
    EXPECT_EQ(Describe(p[303]), "Throw/Hold/180");    // low behind
    EXPECT_EQ(Describe(p[304]), "Throw/Hold/45");     // high in front
    EXPECT_EQ(Describe(p[305]), "Throw/Strike/0");    // lifted on frame 1, tossed on frame 6
    EXPECT_EQ(Describe(p[306]), "Throw/Recovery/0");  // let go ahead of her
    EXPECT_EQ(Describe(p[307]), "Throw/Recovery/180");
    EXPECT_EQ(Describe(p[308]), "Stand/Hold/0");
}

// Qor's throw, as his census plays it: he lifts the opponent before he tosses it, in cells of its own.
TEST(ThrowPictures, QorLiftsThenTosses) {
    const kit::FighterDef& def = *FindFighterDef("qor");
    const assetkit::TFighterArt& art = assetkit::FighterArts()[static_cast<size_t>(def.CharacterId)];
    const TCensus census = assetkit::TakeCensus(def, art);
    const assetkit::TCellPictures& pictures = assetkit::OwnCellPictures(art);
    int32_t lift = -1, toss = -1;
    for (const TCensusCall& c : census.Calls) {
        if (c.Action != 1310 || c.Sheet != 0 || c.FromDefinition) continue;
        const TPoseSpec& p = pictures[static_cast<size_t>(c.Cell)];
        if (p.Pose != TPose::Throw) continue;
        if (p.Phase == TPhase::WindUp && lift < 0) lift = c.Frame;
        if (p.Phase == TPhase::Strike && toss < 0) toss = c.Frame;
    }
    ASSERT_GE(lift, 0);
    ASSERT_GE(toss, 0);
    EXPECT_LT(lift, toss);
}

}  // namespace
}  // namespace throw_pictures_test
