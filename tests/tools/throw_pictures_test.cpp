// A throw's pictures follow the held opponent: the thrower lifts it from low in front, carries it high,
// overhead or over her shoulder (or swings it round overhead), tosses it on the frame she strikes it or
// lets it fly, and follows it through. The poses show each, and a throw's cells are chosen from where its
// frames put the opponent. A button's normal punch whose cells a throw shows swings both fists through
// its blow, so the same pictures lift and toss in the throw.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "framework/constants.h"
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
    TPoseSpec Pose;
    std::function<bool(const TJoints&, const TJoints& standing, double h)> Shows;
};

constexpr TPoseSpec Throwing(TPhase phase, int16_t turn) {
    return TPoseSpec{.Pose = TPose::Throw, .Turn = turn, .Amount = 2, .Phase = phase};
}
constexpr TPoseSpec Swung(TPose punch, int16_t turn, TPhase phase) {
    return TPoseSpec{.Pose = punch, .Turn = turn, .Amount = 3, .Phase = phase};
}

bool BothHands(const TJoints& j, const std::function<bool(assetkit::TPoint2)>& where) {
    return where(j.HandFront) && where(j.HandBack);
}

const TThrowCase kThrowCases[] = {
    {"the lift: hands low in front, knees bent", Throwing(TPhase::WindUp, 0),
     [](const TJoints& j, const TJoints& standing, double h) {
         return BothHands(j, [&](auto p) { return p.X > j.Neck.X && p.Y < j.Neck.Y; }) &&
                j.Hip.Y < standing.Hip.Y - 0.05 * h;
     }},
    {"carried overhead: hands above the head", Throwing(TPhase::Hold, 90),
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.Y > j.HeadCentre.Y + 0.05 * h; });
     }},
    {"over the shoulder: hands behind and high, leaning back", Throwing(TPhase::Hold, 135),
     [](const TJoints& j, const TJoints&, double) {
         return BothHands(j, [&](auto p) { return p.X < j.Neck.X && p.Y > j.Neck.Y; }) && j.Neck.X < j.Hip.X;
     }},
    {"the toss: arms flung out ahead and down, pitched forward", Throwing(TPhase::Strike, 0),
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.X > j.Neck.X + 0.15 * h && p.Y < j.Neck.Y; }) &&
                j.Neck.X > j.Hip.X + 0.1 * h;
     }},
    {"tossed behind: arms flung back", Throwing(TPhase::Strike, 180),
     [](const TJoints& j, const TJoints&, double) {
         return BothHands(j, [&](auto p) { return p.X < j.Hip.X; }) && j.Neck.X < j.Hip.X;
     }},
    {"a blow driven up, wound up: hands low in front, knees bent",
     Swung(TPose::StandPunch, 90, TPhase::WindUp),
     [](const TJoints& j, const TJoints& standing, double h) {
         return BothHands(j, [&](auto p) { return p.X > j.Neck.X && p.Y < j.Neck.Y; }) &&
                j.Hip.Y < standing.Hip.Y - 0.05 * h;
     }},
    {"a blow driven up, struck: both fists out in front", Swung(TPose::StandPunch, 90, TPhase::Strike),
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.X > j.Neck.X + 0.15 * h; }) &&
                std::abs(j.HandFront.Y - j.HandBack.Y) < 0.15 * h;
     }},
    {"a blow driven up, followed through: hands over the head",
     Swung(TPose::StandPunch, 90, TPhase::Recovery),
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.Y > j.HeadCentre.Y + 0.05 * h; });
     }},
    {"a blow brought down, wound up: hands over the head", Swung(TPose::AirPunch, -90, TPhase::WindUp),
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.Y > j.HeadCentre.Y + 0.05 * h; });
     }},
    {"a blow brought down, followed through: hands flung low in front, pitched forward",
     Swung(TPose::AirPunch, -90, TPhase::Recovery),
     [](const TJoints& j, const TJoints&, double h) {
         return BothHands(j, [&](auto p) { return p.X > j.Neck.X + 0.15 * h && p.Y < j.Neck.Y; }) &&
                j.Neck.X > j.Hip.X;
     }},
};

TEST(ThrowPictures, TheThrowerLiftsCarriesAndTosses) {
    for (const assetkit::TFighterArt& art : assetkit::FighterArts()) {
        const TBox reach = assetkit::ReachBox(art.Build);
        const TJoints standing = assetkit::MoveJoints(art.Build, TPoseSpec{.Pose = TPose::Walk}, 0, reach);
        for (const TThrowCase& c : kThrowCases) {
            const TJoints j = assetkit::MoveJoints(art.Build, c.Pose, 0, reach);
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

TCensusCall InAction(TCensusCall c, int32_t action, bool attack = false) {
    c.Action = action;
    c.AttackOn = attack;
    return c;
}
TCensusCall Shown(int32_t action, int32_t frame, int32_t cell, bool attack = false) {
    return InAction(Held(frame, cell, 0, 0, false), action, attack);
}

// Swung round her: a cell shown while the held opponent goes from ahead of her to behind her and back
// holds it overhead, one picture for every frame of the swing; a cell that sees it pass over her once keeps
// what its first frame shows, and an opponent a few pixels behind her anchor is still over her.
TEST(ThrowPictures, SwingingTheOpponentRoundHoldsItOverhead) {
    TCensus census;
    census.Calls = {Held(0, 320, 20, 0),   Held(1, 321, 20, 0),  Held(2, 322, -4, 40),
                    Held(4, 320, -20, 30), Held(5, 321, -20, 0), Held(8, 320, 20, 30)};
    const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
    EXPECT_EQ(Describe(p[320]), "Throw/Hold/90");
    EXPECT_EQ(Describe(p[321]), "Throw/WindUp/0");
    EXPECT_EQ(Describe(p[322]), "Throw/Hold/90");
}

// A button's normal punch whose cells a throw shows while it holds the opponent swings both fists through
// every cell of the blow: up where the throw lifts the opponent in the normal's wind-up cell, down from
// overhead where it carries it high there. The normal keeps its pose and phases; a kick a throw shares,
// and a normal no throw shows, keep their look.
TEST(ThrowPictures, ANormalPunchAThrowSharesSwingsBothFists) {
    TCensus census;
    census.Buttons[assetkit::csStandFar] = {1280, 1283, 1281, 1282};
    census.Buttons[assetkit::csAir] = {1297, 1298, 1299, 1300};
    census.Calls = {Shown(1283, 0, 100), Shown(1283, 3, 101, true),          Shown(1283, 6, 102),
                    Shown(1298, 0, 110), Shown(1298, 3, 111, true),          Shown(1298, 6, 112),
                    Shown(1282, 0, 120), Shown(1282, 3, 121, true),          Shown(1282, 6, 122),
                    Shown(1280, 0, 130), Shown(1280, 3, 131, true),          Held(0, 100, 10, 0),
                    Held(1, 121, 10, 0), InAction(Held(0, 110, 4, 40), 1320)};
    for (TCensusCall& c : census.Calls) {
        if (c.Action == 1298) c.Posture = psAir;
    }
    const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
    EXPECT_EQ(Describe(p[100]), "StandPunch/WindUp/90");
    EXPECT_EQ(Describe(p[101]), "StandPunch/Strike/90");
    EXPECT_EQ(Describe(p[102]), "StandPunch/Recovery/90");
    EXPECT_EQ(Describe(p[110]), "AirPunch/WindUp/-90");
    EXPECT_EQ(Describe(p[111]), "AirPunch/Strike/-90");
    EXPECT_EQ(Describe(p[112]), "AirPunch/Recovery/-90");
    EXPECT_EQ(Describe(p[121]), "StandKick/Strike/0");
    EXPECT_EQ(Describe(p[131]), "StandPunch/Strike/0");
}

// What a throw's picture does with the held opponent: lifts or carries it (a throw's hold, or a swung blow
// before it follows through), or tosses it (a throw's toss and follow-through, a swung blow's follow-through,
// a kick's strike, a blow driven down onto it).
bool Lifts(const TPoseSpec& p) {
    if (p.Pose == TPose::Throw) return p.Phase == TPhase::WindUp || p.Phase == TPhase::Hold;
    return p.Turn != 0 && assetkit::IsStrikePose(p.Pose) && p.Phase != TPhase::Recovery;
}
bool Tosses(const TPoseSpec& p) {
    if (p.Pose == TPose::Throw) return p.Phase == TPhase::Strike || p.Phase == TPhase::Recovery;
    if (assetkit::IsKickPose(p.Pose) || p.Pose == TPose::DivePunch) return p.Phase == TPhase::Strike;
    return p.Turn != 0 && p.Phase == TPhase::Recovery;
}

struct TRealThrow {
    const char* Fighter;
    std::vector<int32_t> Actions;  // the throw's actions after the grab, in the order they follow
};
const TRealThrow kRealThrows[] = {
    {"thessa", {1310, 1311}},  // carried up in a leap, slammed on landing
    {"qor", {1310}},
    {"fenwyn", {1310, 1311}},  // held under a flurry of blows, then launched
    {"lintra", {1310}},        // swung round, then kicked away
};

// Each of these throws as its census plays it, frame by frame: the thrower's pictures lift the opponent
// over most of the hold before they toss it, and a swing whose cells change every frame shows one picture.
TEST(ThrowPictures, TheThrowerLiftsBeforeSheTosses) {
    for (const TRealThrow& t : kRealThrows) {
        SCOPED_TRACE(t.Fighter);
        const kit::FighterDef& def = *FindFighterDef(t.Fighter);
        const assetkit::TFighterArt& art = assetkit::FighterArts()[static_cast<size_t>(def.CharacterId)];
        const TCensus census = assetkit::TakeCensus(def, art);
        const assetkit::TCellPictures& pictures = assetkit::OwnCellPictures(art);
        std::vector<const TCensusCall*> frames;
        for (int32_t action : t.Actions) {
            for (const TCensusCall& c : census.Calls) {
                if (c.Action == action && !c.FromDefinition && c.Sheet == 0) frames.push_back(&c);
            }
        }
        const auto picture = [&](const TCensusCall* c) { return pictures[static_cast<size_t>(c->Cell)]; };
        const auto toss =
            std::find_if(frames.begin(), frames.end(), [&](auto c) { return Tosses(picture(c)); });
        const auto lift =
            std::find_if(frames.begin(), frames.end(), [&](auto c) { return Lifts(picture(c)); });
        ASSERT_NE(toss, frames.end());
        ASSERT_NE(lift, frames.end());
        EXPECT_LT(lift, toss);
        int32_t held = 0, lifting = 0;
        for (auto c = frames.begin(); c != toss; ++c) {
            held += (*c)->Holding ? 1 : 0;
            lifting += (*c)->Holding && Lifts(picture(*c)) ? 1 : 0;
        }
        EXPECT_GE(lifting * 2, held) << lifting << " of " << held << " held frames lift";
        // A swing: a run of at least three frames each showing a cell neither neighbour shows.
        const auto alone = [&](size_t i) {
            return i > 0 && i + 1 < frames.size() && frames[i - 1]->Cell != frames[i]->Cell &&
                   frames[i + 1]->Cell != frames[i]->Cell;
        };
        for (size_t i = 0; i < frames.size();) {
            size_t end = i;
            std::set<std::string> shown;
            while (end < frames.size() && alone(end)) shown.insert(Describe(picture(frames[end++])));
            if (end - i >= 3) {
                EXPECT_EQ(shown.size(), 1u) << "the swing from frame " << frames[i]->Frame;
            }
            i = std::max(end, i + 1);
        }
    }
}

}  // namespace
}  // namespace throw_pictures_test
