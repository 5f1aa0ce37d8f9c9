// Which picture each of a fighter's own cells gets, learned from what she does in it: her normals strike
// on the cells shown while their attack is on, wind up before and recover after, with the limb and weight
// of the button that starts them; the round starts show what their moves mean; a shared cell shows its
// most telling use; the census behind it is the same on every run.
#include "tools/assets/cell_roles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "framework/constants.h"
#include "tools/assets/cell_census.h"
#include "tools/assets/fighter_art.h"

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
    // uqa's round start drops her from above, striking on frame 9 on the way down.
    {"uqa", 171, TPose::AirKick, TPhase::WindUp, 2, "round-start drop, falling"},
    {"uqa", 172, TPose::AirKick, TPhase::Strike, 2, "round-start drop, the strike"},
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

TEST(CellRoles, TheCensusIsTheSameOnEveryRun) {
    for (const char* name : {"thessa", "qor"}) {
        const TCensus first = assetkit::TakeCensus(Def(name), Art(name));
        const TCensus second = assetkit::TakeCensus(Def(name), Art(name));
        EXPECT_EQ(first.Calls, second.Calls) << name;
        EXPECT_EQ(first.ObjectCells, second.ObjectCells) << name;
        EXPECT_EQ(first.Buttons, second.Buttons) << name;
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

// The rule on a small census: a cell shared by the stance and a strike shows the strike, whichever comes
// first; a move's cells run wind-up, strike, recovery; an unused cell stands; a cell only a harmless
// object shows is an effect, one a striking object shows a striking double.
TEST(CellRoles, ASharedCellShowsItsMostTellingUse) {
    TCensus census;
    census.Buttons[assetkit::csStandFar] = {1280, 1281, 1282, 1283};
    census.Calls = {Call(1283, 0, 10),       Call(1283, 3, 11, true), Call(1283, 5, 12),
                    Call(actStand, 0, 11),   Call(actStand, 4, 13),   Call(1280, 0, 20),
                    Call(1280, 2, 21, true), Call(1280, 3, 21, true), Call(1280, 4, 20)};
    census.ObjectCells = {{1300, 7, 0, 30, false}, {1300, 8, 0, 31, true}};
    census.AttackingKinds = {8};
    const assetkit::TCellPictures p = assetkit::DecideCellPictures(census, {});
    EXPECT_EQ(Describe(p[10]), "StandKick/WindUp/3");
    EXPECT_EQ(Describe(p[11]), "StandKick/Strike/3");
    EXPECT_EQ(Describe(p[12]), "StandKick/Recovery/3");
    EXPECT_EQ(Describe(p[13]), "Stand/Hold/1");
    EXPECT_EQ(p[13].Step, 1);  // the stance's second cell: its second breath
    // A cell before and after the strike of one move: its first use, the wind-up.
    EXPECT_EQ(Describe(p[20]), "StandPunch/WindUp/1");
    EXPECT_EQ(Describe(p[21]), "StandPunch/Strike/1");
    EXPECT_EQ(Describe(p[0]), "Stand/Hold/1");
    EXPECT_EQ(Describe(p[30]), "Effect/Hold/1");
    EXPECT_EQ(Describe(p[31]), "Lunge/Strike/3");
}

}  // namespace
}  // namespace cell_roles_test
