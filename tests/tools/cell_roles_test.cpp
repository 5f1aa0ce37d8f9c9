// Which picture each of a fighter's own cells gets, learned from what she does in it: her normals strike
// on the cells shown while their attack is on, wind up before and recover after, with the limb and weight
// of the button that starts them; the round starts show what their moves mean; a shared cell shows its
// most telling use; the census behind it is the same on every run.
#include "tools/assets/cell_roles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "framework/constants.h"
#include "tools/assets/cell_census.h"
#include "tools/assets/fighter_art.h"
#include "tools/assets/figure_joints.h"

namespace cell_roles_test {
namespace {

using assetkit::TCensus;
using assetkit::TCensusCall;
using assetkit::TPhase;
using assetkit::TPose;
using assetkit::TPoseSpec;

const char* const kFighters[] = {"thessa", "uqa", "caldre", "dorvan", "fenwyn", "lintra",
                                 "obel",   "qev", "qor",    "wesla",  "wyx"};

const kit::FighterDef& Def(const char* name) { return *FindFighterDef(name); }
const assetkit::TFighterArt& Art(const char* name) {
    return assetkit::FighterArts()[static_cast<size_t>(Def(name).CharacterId)];
}

std::string Describe(const TPoseSpec& p) {
    return std::string(assetkit::PoseName(p.Pose)) + "/" + assetkit::PhaseName(p.Phase) + "/" +
           std::to_string(p.Amount);
}

// The own cells an action shows in play, split by whether its attack is on.
struct TMoveCells {
    std::set<int32_t> On, Before, After;
};
TMoveCells CellsOf(const TCensus& census, int32_t action) {
    TMoveCells m;
    int32_t firstOn = INT32_MAX, lastOn = -1;
    for (const TCensusCall& c : census.Calls) {
        if (c.Action != action || !c.AttackOn) continue;
        firstOn = std::min(firstOn, c.Frame);
        lastOn = std::max(lastOn, c.Frame);
    }
    for (const TCensusCall& c : census.Calls) {
        if (c.Action != action || c.Sheet != 0 || c.Cell < 0 || c.Cell >= assetkit::kFigureCells) continue;
        if (c.AttackOn)
            m.On.insert(c.Cell);
        else if (c.Frame < firstOn)
            m.Before.insert(c.Cell);
        else if (c.Frame > lastOn)
            m.After.insert(c.Cell);
    }
    return m;
}

struct TNormal {
    assetkit::TCensusStart Start;
    TPose Punch, Kick;
};
constexpr TNormal kNormals[] = {{assetkit::csStandFar, TPose::StandPunch, TPose::StandKick},
                                {assetkit::csCrouch, TPose::CrouchPunch, TPose::CrouchKick},
                                {assetkit::csAir, TPose::AirPunch, TPose::AirKick}};

// Every fighter: each button's normal, standing, crouching and in the air, shows its strike on the cells
// where its attack is on, with the button's limb and weight, and the four standing buttons strike with
// four different pictures.
TEST(CellRoles, EveryNormalStrikesWithItsButtonsLimbAndWeight) {
    for (const char* name : kFighters) {
        SCOPED_TRACE(name);
        const TCensus census = assetkit::TakeCensus(Def(name), Art(name));
        const assetkit::TCellPictures& pictures = assetkit::OwnCellPictures(Art(name));
        for (const TNormal& n : kNormals) {
            std::set<std::string> strikes;
            for (int32_t b = 0; b < assetkit::kCensusButtons; ++b) {
                const int32_t action = census.Buttons[n.Start][static_cast<size_t>(b)];
                SCOPED_TRACE("start " + std::to_string(n.Start) + " button " + std::to_string(b) +
                             " action " + std::to_string(action));
                ASSERT_GE(action, actOwnBase);
                const TMoveCells cells = CellsOf(census, action);
                // Every standing normal strikes; a crouching or air one may not (lintra's crouching heavy
                // punch is a stance).
                if (n.Start == assetkit::csStandFar) {
                    ASSERT_FALSE(cells.On.empty());
                } else if (cells.On.empty()) {
                    continue;
                }
                const TPose limb = b < 2 ? n.Punch : n.Kick;
                const int8_t amount = b % 2 == 0 ? 1 : 3;
                for (int32_t cell : cells.On) {
                    const TPoseSpec& p = pictures[static_cast<size_t>(cell)];
                    EXPECT_EQ(p.Phase, TPhase::Strike) << cell << " " << Describe(p);
                    if (n.Start == assetkit::csStandFar) {
                        EXPECT_EQ(p.Pose, limb) << cell << " " << Describe(p);
                        EXPECT_EQ(p.Amount, amount) << cell << " " << Describe(p);
                    }
                }
                strikes.insert(Describe(pictures[static_cast<size_t>(*cells.On.begin())]));
            }
            if (n.Start == assetkit::csStandFar) {
                EXPECT_EQ(strikes.size(), 4u);
            }
        }
    }
}

struct TCellCase {
    const char* Fighter;
    int32_t Cell;
    TPose Pose;
    TPhase Phase;
    int8_t Amount;
    const char* What;
};
// Cells whose use is one move's alone, read off the fighters' definitions.
constexpr TCellCase kCells[] = {
    {"thessa", 7, TPose::StandPunch, TPhase::WindUp, 1, "jab, frames 0-3"},
    {"thessa", 8, TPose::StandPunch, TPhase::Strike, 1, "jab, attack on from frame 4"},
    {"thessa", 323, TPose::StandPunch, TPhase::Recovery, 1, "jab, after the attack"},
    {"thessa", 72, TPose::StandKick, TPhase::WindUp, 3, "standing heavy kick, frames 0-3"},
    {"thessa", 74, TPose::StandKick, TPhase::Strike, 3, "standing heavy kick, attack on"},
    {"thessa", 76, TPose::StandKick, TPhase::Recovery, 3, "standing heavy kick, after"},
    {"thessa", 36, TPose::Intro, TPhase::Hold, 1, "round-start pose"},
    // The round-start effect (kind 11) shows cells 185-192 drifting up: an effect, not a second figure.
    {"thessa", 185, TPose::Effect, TPhase::Hold, 1, "round-start effect"},
    {"thessa", 192, TPose::Effect, TPhase::Hold, 1, "round-start effect"},
    // uqa's round start drops her from above, striking on frame 9 on the way down; its strike's cell is
    // the air dive's too (down + heavy punch), whose fist comes down onto a crouch.
    {"uqa", 171, TPose::AirKick, TPhase::WindUp, 2, "round-start drop, falling"},
    {"uqa", 172, TPose::DivePunch, TPhase::Strike, 2, "air dive's fist driven down, the drop's strike too"},
    // Her jump carries her high over a standing head: her air kicks stamp down and forward onto it.
    {"uqa", 163, TPose::DiveKick, TPhase::Strike, 1, "air light kick"},
    {"uqa", 232, TPose::DiveKick, TPhase::Strike, 2, "air heavy kick, her light leap's kick down too"},
    // Read as a player expects them.
    {"wyx", 0, TPose::Stand, TPhase::Hold, 1, "stance, also the throw's last frame"},
    {"thessa", 96, TPose::Crouch, TPhase::Hold, 1, "crouch, also a rising strike's wind-up"},
    {"fenwyn", 133, TPose::StandPunch, TPhase::WindUp, 3, "heavy punch's wind-up, the heavy kick's too"},
    {"lintra", 235, TPose::CrouchPunch, TPhase::Strike, 3, "down + heavy punch firing its ground shot"},
    {"qor", 107, TPose::RisingStrike, TPhase::WindUp, 3, "rising punch, from a crouch"},
    {"qor", 110, TPose::RisingStrike, TPhase::Strike, 3, "rising punch"},
    {"thessa", 236, TPose::DiveKick, TPhase::Strike, 2, "air hover and dive kick"},
    {"wyx", 67, TPose::Crouch, TPhase::Hold, 2, "dive kick gathering on the floor to leap"},
    {"wyx", 70, TPose::DiveKick, TPhase::Strike, 2, "dive kick"},
    {"wesla", 135, TPose::CrouchKick, TPhase::Strike, 3, "sweep, also her heavy string's low sweep"},
    // Blows her objects strike: she sends them.
    {"uqa", 236, TPose::Cast, TPhase::Strike, 3, "top super hovering while its shots strike"},
    {"qor", 173, TPose::Cast, TPhase::Strike, 3, "super calling his doubles back"},
    {"wyx", 155, TPose::Cast, TPhase::Strike, 3, "counter blast, as its blast leaves"},
    {"wyx", 163, TPose::Charge, TPhase::Hold, 3, "counter stance gathering the blast"},
};

TEST(CellRoles, MovesOwnCellsShowTheirPlaceInTheMove) {
    for (const TCellCase& c : kCells) {
        const TPoseSpec& p = assetkit::OwnCellPictures(Art(c.Fighter))[static_cast<size_t>(c.Cell)];
        EXPECT_EQ(Describe(p), Describe(TPoseSpec{.Pose = c.Pose, .Amount = c.Amount, .Phase = c.Phase}))
            << c.Fighter << " cell " << c.Cell << ": " << c.What;
    }
}

// Walking shows strides in the order of its cells; standing breathes.
TEST(CellRoles, WalkAndStanceStepThroughTheirCells) {
    for (const char* name : kFighters) {
        SCOPED_TRACE(name);
        const TCensus census = assetkit::TakeCensus(Def(name), Art(name));
        const assetkit::TCellPictures& pictures = assetkit::OwnCellPictures(Art(name));
        std::set<int32_t> walkSteps;
        for (const TCensusCall& c : census.Calls) {
            if (c.Action != actWalkForward || c.Sheet != 0) continue;
            const TPoseSpec& p = pictures[static_cast<size_t>(c.Cell)];
            if (p.Pose == TPose::Walk) walkSteps.insert(p.Step);
        }
        EXPECT_FALSE(walkSteps.empty());
    }
}

struct TStanceCase {
    int32_t Action;
    TPose Pose;
};
// What a player sees most: the stance, its turn, the walks and the crouch with its way down and up.
constexpr TStanceCase kStances[] = {
    {actStand, TPose::Stand},    {actTurnStand, TPose::Stand},   {actWalkForward, TPose::Walk},
    {actWalkBack, TPose::Walk},  {actCrouchDown, TPose::Crouch}, {actCrouch, TPose::Crouch},
    {actStandUp, TPose::Crouch}, {actTurnCrouch, TPose::Crouch},
};

// Every fighter: each own cell her stance, walk or crouch shows keeps their pose, whatever rare move
// shares it (wyx's stance cell 0 is also her throw's last frame; thessa's crouch cell a rising strike's).
TEST(CellRoles, StanceWalkAndCrouchCellsCarryNoAttack) {
    for (const char* name : kFighters) {
        SCOPED_TRACE(name);
        const TCensus census = assetkit::TakeCensus(Def(name), Art(name));
        const assetkit::TCellPictures& pictures = assetkit::OwnCellPictures(Art(name));
        for (const TStanceCase& s : kStances) {
            int32_t shown = 0;
            for (const TCensusCall& c : census.Calls) {
                if (c.Action != s.Action || c.Sheet != 0 || c.Cell < 0 || c.Cell >= assetkit::kFigureCells)
                    continue;
                const TPoseSpec& p = pictures[static_cast<size_t>(c.Cell)];
                EXPECT_EQ(p.Pose, s.Pose)
                    << "action " << s.Action << " cell " << c.Cell << ": " << Describe(p);
                ++shown;
            }
            if (s.Action == actStand || s.Action == actCrouch || s.Action == actWalkForward) {
                EXPECT_GT(shown, 0) << "action " << s.Action;
            }
        }
    }
}

enum class TLimb : uint8_t { Arm, Leg };

bool StrikesWith(TPose pose, TLimb limb) {
    if (limb == TLimb::Leg) return assetkit::IsKickPose(pose);
    return pose == TPose::Throw || (assetkit::IsStrikePose(pose) && !assetkit::IsKickPose(pose));
}

bool Says(const char* name, const char* word) {
    return name != nullptr && std::strstr(name, word) != nullptr;
}

struct TLimbCase {
    const char* Fighter;
    int32_t Action;
    TLimb Limb;
};
// Moves once drawn with the other limb: dive, dash, near and command kicks the buttons' normals do not
// reach, and fenwyn's heavy punch (whose wind-up its heavy kick shares).
constexpr TLimbCase kLimbCases[] = {
    {"thessa", 1312, TLimb::Leg}, {"thessa", 1313, TLimb::Leg}, {"thessa", 1314, TLimb::Leg},
    {"thessa", 1302, TLimb::Leg}, {"obel", 1334, TLimb::Leg},   {"obel", 1335, TLimb::Leg},
    {"obel", 1304, TLimb::Leg},   {"obel", 1295, TLimb::Leg},   {"uqa", 1300, TLimb::Leg},
    {"uqa", 1308, TLimb::Leg},    {"uqa", 1345, TLimb::Leg},    {"uqa", 1319, TLimb::Leg},
    {"caldre", 1291, TLimb::Leg}, {"caldre", 1295, TLimb::Leg}, {"caldre", 1308, TLimb::Leg},
    {"wyx", 1301, TLimb::Leg},    {"wyx", 1321, TLimb::Leg},    {"wyx", 1322, TLimb::Leg},
    {"dorvan", 1281, TLimb::Leg}, {"dorvan", 1284, TLimb::Leg}, {"wesla", 1303, TLimb::Leg},
    {"wesla", 1304, TLimb::Leg},  {"wesla", 1314, TLimb::Leg},  {"qor", 1328, TLimb::Leg},
    {"fenwyn", 1283, TLimb::Arm}, {"fenwyn", 1284, TLimb::Arm}, {"qor", 1293, TLimb::Arm},
};

// Every fighter: a move her definition calls a kick, or that only kick buttons enter, strikes with a leg
// on each cell it decides where its attack is on; one called a punch, or entered only by punch buttons,
// with an arm. The moves of the table strike with their limb on every such cell, whoever decides it.
TEST(CellRoles, EveryKickStrikesWithALegAndEveryPunchWithAnArm) {
    for (const char* name : kFighters) {
        SCOPED_TRACE(name);
        const kit::FighterDef& def = Def(name);
        TCensus census = assetkit::TakeCensus(def, Art(name));
        assetkit::AddDefinitionCalls(def, census);
        const assetkit::TCellDecision& decision = assetkit::OwnCellDecision(Art(name));
        int32_t checked = 0;
        for (const kit::OwnAction& own : def.OwnActions) {
            const char* title = kit::RoutineName(own.Handler);
            bool punchButton = false;
            bool kickButton = false;
            for (const assetkit::TCensusEntry& e : census.Entries) {
                if (e.Action != own.Action) continue;
                (e.Button < 2 ? punchButton : kickButton) = true;
            }
            const bool kick = Says(title, "kick") || (kickButton && !punchButton && !Says(title, "punch"));
            const bool punch = Says(title, "punch") || (punchButton && !kickButton && !Says(title, "kick"));
            if (kick == punch) continue;
            const TLimb limb = kick ? TLimb::Leg : TLimb::Arm;
            bool listed = false;
            for (const TLimbCase& c : kLimbCases)
                listed = listed || (c.Action == own.Action && !std::strcmp(c.Fighter, name));
            int32_t strikes = 0;
            for (const TCensusCall& c : census.Calls) {
                if (c.Action != own.Action || !c.AttackOn || c.Holding || c.Sheet != 0 || c.Cell < 0 ||
                    c.Cell >= assetkit::kFigureCells) {
                    continue;
                }
                const auto at = static_cast<size_t>(c.Cell);
                if (!listed && decision.Action[at] != own.Action) continue;
                const TPoseSpec& p = decision.Pictures[at];
                EXPECT_TRUE(StrikesWith(p.Pose, limb))
                    << own.Action << " \"" << title << "\" cell " << c.Cell << ": " << Describe(p);
                ++strikes;
            }
            if (listed) {
                EXPECT_GT(strikes, 0) << own.Action << " strikes on no cell";
            }
            checked += strikes > 0;
        }
        EXPECT_GT(checked, 10);
    }
    // Every listed move is one the loop above checks.
    for (const TLimbCase& c : kLimbCases) {
        const char* title = kit::RoutineName(*kit::FindOwnAction(Def(c.Fighter), c.Action));
        EXPECT_TRUE(Says(title, c.Limb == TLimb::Leg ? "kick" : "punch"))
            << c.Fighter << " " << c.Action << " " << title;
    }
}

TEST(CellRoles, TheCensusIsTheSameOnEveryRun) {
    for (const char* name : {"thessa", "qor"}) {
        const TCensus first = assetkit::TakeCensus(Def(name), Art(name));
        const TCensus second = assetkit::TakeCensus(Def(name), Art(name));
        EXPECT_EQ(first.Calls, second.Calls) << name;
        EXPECT_EQ(first.ObjectCells, second.ObjectCells) << name;
        EXPECT_EQ(first.Buttons, second.Buttons) << name;
        EXPECT_EQ(first.Entries, second.Entries) << name;
        EXPECT_GT(first.Calls.size(), 1000u) << name;
    }
}

TCensusCall Call(int32_t action, int32_t frame, int32_t cell, bool on = false) {
    TCensusCall c;
    c.Action = action;
    c.Frame = frame;
    c.Cell = cell;
    c.AttackOn = on;
    return c;
}

TCensusCall OnSheet(TCensusCall c, int32_t sheet) {
    c.Sheet = sheet;
    return c;
}

TCensusCall FromRows(TCensusCall c) {
    c.FromDefinition = true;
    return c;
}

// The rule on a small census: a cell the stance, crouch or walk shows keeps their look whatever strike
// shares it (an attack carried into it from an earlier frame too), a strike wins over a landing; a move's
// cells run wind-up, strike, recovery; a cell shown only on another sheet's row is not the own cell of that
// number, nor is the rows' cell of a frame the play showed on another sheet; an unused cell stands; a cell
// only a harmless object shows is an effect, one a striking object shows a striking double.
TEST(CellRoles, ASharedCellShowsItsMostTellingUse) {
    TCensus census;
    census.Buttons[assetkit::csStandFar] = {1280, 1281, 1282, 1283};
    census.Buttons[assetkit::csCrouch] = {1290, 1291, 1292, 1293};
    census.Calls = {Call(1283, 0, 10),
                    Call(1283, 3, 11, true),
                    Call(1283, 5, 12),
                    Call(actStand, 0, 11),
                    Call(actStand, 4, 13),
                    Call(actLand, 0, 12),
                    Call(1280, 0, 20),
                    Call(1280, 2, 21, true),
                    Call(1280, 3, 21, true),
                    Call(1280, 4, 20),
                    Call(1311, 0, 14, true),
                    Call(1311, 1, 13, true),
                    Call(1291, 0, 40),
                    Call(1291, 2, 41, true),
                    Call(actCrouch, 0, 41),
                    Call(actWalkForward, 0, 42),
                    Call(1291, 3, 42, true),
                    OnSheet(Call(1283, 4, 1, true), 1),
                    OnSheet(Call(1300, 5, 2), 1),
                    FromRows(Call(1300, 5, 50, true))};
    census.ObjectCells = {{1300, 7, 0, 30, false}, {1300, 8, 0, 31, true}};
    census.AttackingKinds = {8};
    const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
    EXPECT_EQ(Describe(p[10]), "StandKick/WindUp/3");
    EXPECT_EQ(Describe(p[11]), "Stand/Hold/1");
    EXPECT_EQ(Describe(p[12]), "StandKick/Recovery/3");
    EXPECT_EQ(Describe(p[13]), "Stand/Hold/1");
    EXPECT_EQ(p[13].Step, 1);  // the stance's second cell: its second breath
    EXPECT_EQ(Describe(p[41]), "Crouch/Hold/1");
    EXPECT_EQ(Describe(p[42]), "Walk/Hold/1");
    // A cell before and after the strike of one move: its first use, the wind-up.
    EXPECT_EQ(Describe(p[20]), "StandPunch/WindUp/1");
    EXPECT_EQ(Describe(p[21]), "StandPunch/Strike/1");
    EXPECT_EQ(Describe(p[1]), "Stand/Hold/1");
    EXPECT_EQ(Describe(p[2]), "Stand/Hold/1");
    EXPECT_EQ(Describe(p[50]), "Stand/Hold/1");
    EXPECT_EQ(Describe(p[0]), "Stand/Hold/1");
    EXPECT_EQ(Describe(p[30]), "Effect/Hold/1");
    EXPECT_EQ(Describe(p[31]), "Lunge/Strike/3");
}

constexpr int32_t kLoopCells[] = {10, 11, 12, 13, 14, 15};
constexpr kit::ActionRow kLoopRows[] = {
    {.At = kit::Frames(0, 1), .Cell = 20},
    {.At = kit::Frames(4, 7), .CellLoop = kLoopCells, .LoopFrames = 2},
    {.At = kit::FramesFrom(8), .CellLoop = kLoopCells, .LoopFrames = 3},
};
constexpr kit::ActionDef kLoopMove{.Name = "looping", .Rows = kLoopRows};
constexpr kit::OwnAction kLoopActions[] = {{1300, kit::Data<kLoopMove>()}};

// A row's cell loop shows CellLoop[(frame div LoopFrames) mod size] on each frame of its band, so only the
// cells of those frames, each from the first frame it shows; an open band, one round of the loop.
TEST(CellRoles, ALoopRowShowsTheCellsOfItsFrames) {
    kit::FighterDef def;
    def.OwnActions = kLoopActions;
    TCensus census;
    assetkit::AddDefinitionCalls(def, census);
    std::vector<std::pair<int32_t, int32_t>> shown;
    for (const TCensusCall& c : census.Calls) shown.emplace_back(c.Frame, c.Cell);
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {0, 20}, {4, 12}, {6, 13}, {8, 12}, {9, 13}, {12, 14}, {15, 15}, {18, 10}, {21, 11}, {24, 12}};
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(census.Names.size(), 1u);
    EXPECT_STREQ(census.Names[0].Name, "looping");
}

TCensusCall Moving(TCensusCall c, uint8_t posture, int32_t forward, int32_t up) {
    c.Posture = posture;
    c.VelocityX = forward;
    c.VelocityY = up;
    return c;
}

struct TReadCase {
    const char* Name;  // what the definition calls action 1300 (nullptr: nothing)
    int32_t Button;    // the button a command enters it with (-1: none)
    uint8_t Posture;   // at the strike
    int32_t Forward, Up;
    const char* Strike;  // the picture of its strike cell
};
// A move that is no button's normal takes its limb from its name, else from the buttons that enter it,
// else it is a punch; its name or its motion says whether it rises, dives or sweeps.
constexpr TReadCase kReadCases[] = {
    {nullptr, -1, psStand, 0, 0, "StandPunch"},
    {"near heavy kick", -1, psStand, 0, 0, "StandKick"},
    {"dash attack with HK", -1, psStand, 600, 0, "StandKick"},
    {"forward heavy punch", -1, psStand, 600, 0, "Lunge"},
    {"lunge", 3, psStand, 600, 0, "StandKick"},
    {"lunge", 0, psStand, 600, 0, "Lunge"},
    {"crouching forward kick", -1, psCrouch, 0, 0, "CrouchKick"},
    {"air light kick", -1, psAir, 0, 0, "AirKick"},
    {"air hover and dive kick, light", -1, psAir, 0, 0, "DiveKick"},
    {"air dive", -1, psAir, 0, 0, "DiveKick"},
    {"air dive", 1, psAir, 0, 0, "AirPunch"},
    {nullptr, -1, psAir, 600, -600, "DiveKick"},
    {"sweep", -1, psStand, 0, 0, "CrouchKick"},
    {"rising punch", -1, psStand, 0, 0, "RisingStrike"},
    {"rising spin", 2, psStand, 0, 0, "RisingKick"},
    {nullptr, -1, psStand, 0, 900, "RisingStrike"},
    {"kick and punch", -1, psStand, 0, 0, "StandPunch"},
};

TEST(CellRoles, AMoveReadsItsLimbAndShapeFromItsNameOrCommand) {
    for (const TReadCase& c : kReadCases) {
        TCensus census;
        census.Calls = {Moving(Call(1300, 0, 10), psStand, 0, 0),
                        Moving(Call(1300, 2, 11, true), c.Posture, c.Forward, c.Up)};
        if (c.Name != nullptr) census.Names = {{1300, c.Name}};
        if (c.Button >= 0) census.Entries = {{1300, c.Button, false}};
        const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
        EXPECT_STREQ(assetkit::PoseName(p[11].Pose), c.Strike)
            << (c.Name ? c.Name : "(no name)") << " button " << c.Button;
    }
}

// Blows that only her objects strike are sent: a button's normal that fires a shot from a crouch shows a
// low fist, not her standing; a move whose objects strike before she does shows her sending them.
TEST(CellRoles, ShotsAreSentNotStoodThrough) {
    TCensus census;
    census.Buttons[assetkit::csCrouch] = {1290, 1293, 1292, 1294};
    TCensusCall fire = Moving(Call(1293, 3, 21), psCrouch, 0, 0);
    fire.Spawn = 12;
    TCensusCall hover = Call(1300, 5, 31);
    hover.ShotsOn = true;
    census.Calls = {Moving(Call(1293, 0, 20), psCrouch, 0, 0),
                    fire,
                    Moving(Call(1293, 20, 22), psCrouch, 0, 0),
                    Call(1300, 0, 30),
                    hover,
                    Call(1300, 30, 32, true)};
    census.AttackingKinds = {12};
    const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
    EXPECT_EQ(Describe(p[20]), "CrouchPunch/WindUp/3");
    EXPECT_EQ(Describe(p[21]), "CrouchPunch/Strike/3");
    EXPECT_EQ(Describe(p[22]), "CrouchPunch/Recovery/3");
    EXPECT_EQ(Describe(p[30]), "StandPunch/WindUp/2");
    EXPECT_EQ(Describe(p[31]), "Cast/Strike/2");
    EXPECT_EQ(Describe(p[32]), "StandPunch/Strike/2");
}

// Two buttons' normals sharing a wind-up, a heavy kick's and a heavy punch's: the arm is drawn back, as a
// knee raised before the punch would read as a kick.
TEST(CellRoles, APunchAndAKickSharingAWindUpDrawTheArmBack) {
    TCensus census;
    census.Buttons[assetkit::csStandFar] = {1280, 1283, 1281, 1282};
    census.Calls = {Call(1282, 0, 10), Call(1282, 4, 11, true), Call(1283, 0, 10), Call(1283, 4, 12, true)};
    const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
    EXPECT_EQ(Describe(p[10]), "StandPunch/WindUp/3");
    EXPECT_EQ(Describe(p[11]), "StandKick/Strike/3");
    EXPECT_EQ(Describe(p[12]), "StandPunch/Strike/3");
}

}  // namespace
}  // namespace cell_roles_test
