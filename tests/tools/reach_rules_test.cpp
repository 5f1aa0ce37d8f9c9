// The reach table's rules on reach tables made up for the purpose: each rule holds on a table that keeps it
// and fails on one that misses it by a pixel, and says so with the numbers.
#include "tools/reach/reach_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighters/qor/qor.h"
#include "fighters/thessa/thessa.h"

namespace reach_rules_test {
namespace {

using namespace reach;

TSeen Contact() {
    TSeen s;
    s.Contact = TContact::Hit;
    return s;
}

// A reach connecting from every distance of `nearest` to `farthest`, but the hole's.
TReach Spans(int32_t nearest, int32_t farthest, TRange hole = {}, TMissCause why = TMissCause::Missed) {
    TReach r;
    for (int32_t d = nearest; d <= farthest; ++d) {
        const bool inHole = d >= hole.From && d <= hole.To;
        Note(r, d, inHole ? TSeen{} : Contact(), why);
    }
    return r;
}

TPictureMeasure Picture(int32_t gap, int32_t meet = 40, int32_t top = 57) {
    TPictureMeasure m;
    m.Drawn = true;
    m.Gap = gap;
    m.MeetHeight = meet;
    m.OpponentTop = top;
    return m;
}

TMove Move(const char* name, int32_t action) {
    TMove m;
    m.Name = name;
    m.Action = action;
    return m;
}

// A heavy normal connecting alike facing either way.
TMove Heavy(const char* name, int32_t action, TReach standing, TReach crouching) {
    TMove m = Move(name, action);
    m.ButtonNormal = true;
    m.Heavy = true;
    m.Standing = {standing, standing};
    m.Crouching = {crouching, crouching};
    m.CrouchingFarthest = {Picture(0), Picture(0)};
    return m;
}

// qor with every check of rule 2 met (the other rules have nothing to check).
TFighterReach Table() {
    TFighterReach r;
    r.Fighter = kQorId;
    r.Name = "qor";
    r.Against = kThessaId;
    r.Range = 76;
    for (const char* input : {"HP", "HK", "d+HK"}) {
        TAtRange at;
        at.Input = input;
        for (auto& sides : at.Connects) sides = {true, true};
        r.AtRange.push_back(at);
    }
    r.NormalsAtRange.fill(true);
    return r;
}

std::vector<TVerdict> Of(const TFighterReach& r, TRule rule) {
    std::vector<TVerdict> found;
    for (const TVerdict& v : CheckRules(r)) {
        if (v.Rule == rule) found.push_back(v);
    }
    return found;
}

// The one verdict of the rule on the move.
TVerdict One(const TFighterReach& r, TRule rule, const std::string& move) {
    std::vector<TVerdict> found;
    for (const TVerdict& v : Of(r, rule)) {
        if (v.Move == move) found.push_back(v);
    }
    EXPECT_EQ(found.size(), 1u) << RuleName(rule) << " " << move;
    return found.empty() ? TVerdict{} : found.front();
}

const char* Word(TState s) { return s == TState::Holds ? "holds" : s == TState::Fails ? "fails" : "exempt"; }

// A table with thessa's heavy punch split at 56 px: near 1283, far 1286.
TFighterReach SplitTable(TReach nearStanding, TReach farStanding) {
    TFighterReach r = Table();
    TButtonMap hp;
    hp.Input = kButtonInputs[1];
    hp.Actions = {1283, 1286};
    hp.Splits = {TSplit{56, 1283, 1286}};
    r.Buttons = {hp};
    r.Moves = {Heavy("HP near", 1283, nearStanding, nearStanding),
               Heavy("HP far", 1286, farStanding, farStanding)};
    return r;
}

TEST(ReachRules, TheFarVersionReachesTenPixelsPastTheSplitAndTheNearOneUpToIt) {
    const struct {
        TReach Near, Far;
        TState NearState, FarState;
    } cases[] = {
        {Spans(10, 55), Spans(10, 66), TState::Holds, TState::Holds},
        {Spans(10, 54), Spans(10, 65), TState::Fails, TState::Fails},
        {Spans(10, 55, {30, 32}), Spans(10, 66, {60, 62}), TState::Fails, TState::Fails},  // holes
        {Spans(10, 70), Spans(57, 70), TState::Holds, TState::Fails},  // the far one starts past the split
        {TReach{}, TReach{}, TState::Fails, TState::Fails},
    };
    for (const auto& c : cases) {
        const TFighterReach r = SplitTable(c.Near, c.Far);
        EXPECT_EQ(Word(One(r, TRule::NearFar, "HP near").State), Word(c.NearState))
            << One(r, TRule::NearFar, "HP near").Detail;
        EXPECT_EQ(Word(One(r, TRule::NearFar, "HP far").State), Word(c.FarState))
            << One(r, TRule::NearFar, "HP far").Detail;
    }
    EXPECT_NE(
        One(SplitTable(Spans(10, 55), Spans(10, 65)), TRule::NearFar, "HP far").Detail.find("needs 56-66"),
        std::string::npos);
}

TEST(ReachRules, AHeavyKeepsItsReachFacingEitherWay) {
    TFighterReach r = SplitTable(Spans(10, 55), Spans(10, 66));
    r.Moves[1].Standing[1] = Spans(10, 60);  // facing left it falls short
    EXPECT_EQ(One(r, TRule::NearFar, "HP far").State, TState::Fails);
}

TEST(ReachRules, AtTheComputerPlayersDistanceTheHeaviesReachEveryoneAndSixNormalsThessa) {
    TFighterReach r = Table();
    for (const TVerdict& v : Of(r, TRule::Range))
        EXPECT_EQ(v.State, TState::Holds) << v.Move << ": " << v.Detail;

    r.AtRange[1].Connects[3][1] = false;  // the heavy kick misses qev facing left
    r.NormalsAtRange[0] = r.NormalsAtRange[2] = false;
    EXPECT_EQ(One(r, TRule::Range, "HK@range").State, TState::Fails);
    EXPECT_NE(One(r, TRule::Range, "HK@range").Detail.find("qev(L)"), std::string::npos);
    EXPECT_EQ(One(r, TRule::Range, "HP@range").State, TState::Holds);
    EXPECT_EQ(One(r, TRule::Range, "normals@range").State, TState::Holds);  // six of eight
    r.NormalsAtRange[4] = false;
    EXPECT_EQ(One(r, TRule::Range, "normals@range").State, TState::Fails);

    r.Fighter = kThessaId;  // she keeps farther out than any normal on purpose
    for (const TVerdict& v : Of(r, TRule::Range)) EXPECT_EQ(v.State, TState::Exempt) << v.Move;
}

TEST(ReachRules, AnOverheadMeetsACrouchWhereverItIsUsed) {
    const struct {
        int32_t UsedFrom;
        TReach Standing, Crouching;
        TState State;
    } cases[] = {
        {38, Spans(10, 66), Spans(30, 66), TState::Holds},  // from where the reader picks it on
        {38, Spans(10, 66), Spans(39, 66), TState::Fails},  // not at the split
        {38, Spans(10, 66), Spans(10, 65), TState::Fails},  // not as far as it reaches
        {38, Spans(10, 66), TReach{}, TState::Fails},       // passes over every crouch
        {-1, Spans(20, 50), Spans(20, 50), TState::Holds},  // used wherever it reaches
        {-1, Spans(20, 50), Spans(21, 50), TState::Fails},
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TMove m = Heavy("HP far", 1286, c.Standing, c.Crouching);
        m.Overhead = true;
        m.OverheadCrouching = m.Crouching;
        m.OverheadGuarded = m.Crouching;
        m.UsedFrom = c.UsedFrom;
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Overhead, "HP far");
        EXPECT_EQ(Word(v.State), Word(c.State)) << v.Detail;
    }
}

// A hole where the overhead is used: where nothing but her pictures explains it the rule fails and names
// it; where the move's own motion makes it, the rule names the cause and the move is exempt.
TEST(ReachRules, AnOverheadsHoleFailsUnlessTheMovesOwnMotionMakesIt) {
    const struct {
        TMissCause Why;
        int32_t UsedFrom;
        TState State;
        const char* Says;
    } cases[] = {
        {TMissCause::Missed, -1, TState::Fails, "misses 40-42"},
        {TMissCause::PushedOut, -1, TState::Exempt, "40-42: the pushback of a guarded first blow"},
        {TMissCause::AttackEnded, -1, TState::Exempt, "40-42: a guarded first contact ends the attack"},
        {TMissCause::LeapedOver, -1, TState::Exempt, "40-42: a leap over her before the blow comes on"},
        {TMissCause::StraightDown, -1, TState::Exempt, "40-42: a dive straight down"},
        {TMissCause::Missed, 43, TState::Holds, "needs 43-66"},  // nearer than it is used
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TMove m = Heavy("1325", 1325, Spans(10, 66), Spans(10, 66));
        m.ButtonNormal = false;
        m.Overhead = true;
        m.UsedFrom = c.UsedFrom;
        m.OverheadCrouching = {Spans(10, 66, {40, 42}, c.Why), Spans(10, 66)};
        m.OverheadGuarded = {Spans(10, 66), Spans(10, 66)};
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Overhead, "1325");
        EXPECT_EQ(Word(v.State), Word(c.State)) << v.Detail;
        EXPECT_NE(v.Detail.find(c.Says), std::string::npos) << v.Detail;
    }
    // Her first contact meets the crouch all the way (a guardable opening blow): the judged blow decides.
    TFighterReach r = Table();
    TMove m = Heavy("1325", 1325, Spans(10, 66), Spans(10, 66));
    m.Overhead = true;
    m.OverheadCrouching = {Spans(10, 50), Spans(10, 50)};
    m.OverheadGuarded = m.OverheadCrouching;
    r.Moves = {m};
    EXPECT_NE(One(r, TRule::Overhead, "1325").Detail.find("misses 51-66"), std::string::npos);
}

// An overhead is made to beat a crouching guard: a hole against the guard where a plain crouch is met
// fails like any other, unless the leap past a guard that does not turn round makes it.
TEST(ReachRules, AnOverheadMeetsACrouchingGuardWhereverItIsUsed) {
    const struct {
        const char* Name;
        TReach Guarded;
        TState State;
        const char* Says;
    } cases[] = {
        {"met as the crouch is", Spans(10, 66), TState::Holds, "guard 10-66 needs 10-66"},
        {"a hole only her pictures explain", Spans(10, 66, {48, 57}), TState::Fails, "guard misses 48-57"},
        {"a hole the guard's facing makes", Spans(10, 66, {48, 57}, TMissCause::GuardUnturned),
         TState::Exempt, "guard 48-57: a leap past her guard, which does not turn round"},
        {"never met", TReach{}, TState::Fails, "guard misses 10-66"},
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TMove m = Move("1334", 1334);
        m.Overhead = true;
        m.Standing = {Spans(10, 66), TReach{}};
        m.OverheadCrouching = {Spans(10, 66), TReach{}};
        m.OverheadGuarded = {c.Guarded, TReach{}};
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Overhead, "1334");
        EXPECT_EQ(Word(v.State), Word(c.State)) << c.Name << ": " << v.Detail;
        EXPECT_NE(v.Detail.find(c.Says), std::string::npos) << c.Name << ": " << v.Detail;
    }
}

TEST(ReachRules, ALowMeetsAStandingOpponentAtHerFeet) {
    for (const auto& [meet, state] : {std::pair{12, TState::Holds}, std::pair{13, TState::Fails}}) {
        TFighterReach r = Table();
        TMove m = Heavy("d+HK", 1294, Spans(10, 70), Spans(10, 70));
        m.Low = true;
        m.LowStanding = m.Standing;
        m.StandingNearest = {Picture(0, 0), Picture(0, 0)};
        m.StandingFarthest = {Picture(0, 0), Picture(0, meet)};
        r.Moves = {m};
        EXPECT_EQ(Word(One(r, TRule::Low, "d+HK").State), Word(state)) << meet;
    }
}

// A low blow meets her from every distance between the nearest and the farthest it meets her from; where
// her other blows reach farther than her low one, nothing more is asked of it.
TEST(ReachRules, ALowBlowHasNoHoleInItsReach) {
    const struct {
        TReach Low;
        TState State;
        const char* Says;
    } cases[] = {
        {Spans(10, 62), TState::Holds, "stand 10-62 needs 10-62"},
        {Spans(10, 62, {47, 50}), TState::Fails, "misses 47-50"},
        {Spans(10, 62, {47, 50}, TMissCause::PushedOut), TState::Exempt,
         "47-50: the pushback of a guarded first blow"},
        // It never lands: its first contact, guarded, ended the attack wherever the move meets her.
        {Spans(10, 76, {10, 76}, TMissCause::AttackEnded), TState::Exempt,
         "10-76: a guarded first contact ends the attack"},
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TMove m = Move("1338", 1338);
        m.Low = true;
        m.Standing[0] = Spans(10, 76);
        m.LowStanding[0] = c.Low;
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Low, "1338");
        EXPECT_EQ(Word(v.State), Word(c.State)) << v.Detail;
        EXPECT_NE(v.Detail.find(c.Says), std::string::npos) << v.Detail;
    }
}

// A string whose high opening lands first is a low only where its sweep meets her.
TEST(ReachRules, ALowIsJudgedByItsLowBlowAlone) {
    TFighterReach r = Table();
    TMove m = Heavy("1338", 1338, Spans(10, 76), Spans(10, 66));
    m.Low = true;
    r.Moves = {m};
    EXPECT_EQ(Word(One(r, TRule::Low, "1338").State), Word(TState::Fails));
}

TEST(ReachRules, AGrabCatchesWhereItIsUsed) {
    const struct {
        int32_t From, To;
        TReach Catches;
        TState State;
    } cases[] = {
        {16, 50, Spans(14, 50), TState::Holds},           {16, 50, Spans(17, 50), TState::Fails},
        {16, 50, Spans(14, 50, {30, 32}), TState::Fails}, {16, 50, Spans(16, 49), TState::Fails},
        {-1, -1, Spans(30, 40), TState::Holds},           {-1, -1, TReach{}, TState::Fails},
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TMove m = Move("1352", 1352);
        m.Grab = true;
        m.UsedFrom = c.From;
        m.UsedTo = c.To;
        m.UsedBy = "kept";
        m.Catches = c.Catches;
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Grab, "1352");
        EXPECT_EQ(Word(v.State), Word(c.State)) << v.Detail;
    }
}

TEST(ReachRules, ACountersAnswerConnectsAfterEveryBlowThatStartsIt) {
    const struct {
        TCounterTest Test;
        TState State;
    } cases[] = {
        {{5, 5, 36, true}, TState::Holds},
        {{5, 4, 36, true}, TState::Fails},
        {{0, 0, 0, true}, TState::Fails},  // no blow starts it
        {{0, 0, 0, false}, TState::Exempt},
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TMove m = Move("1338", 1338);
        m.CounterAction = 1339;
        m.Counter = c.Test;
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Counter, "1338");
        EXPECT_EQ(Word(v.State), Word(c.State)) << v.Detail;
    }
}

TEST(ReachRules, ANormalMeetsACrouchWhereverItMeetsAStandingOpponentUnlessItIsAnAntiAir) {
    const struct {
        TReach Standing, Crouching;
        bool AntiAir;
        TState State;
    } cases[] = {
        {Spans(10, 50), Spans(10, 50), false, TState::Holds},
        {Spans(10, 50), Spans(10, 49), false, TState::Fails},
        {Spans(10, 50), Spans(10, 50, {30, 32}), false, TState::Fails},
        {Spans(12, 50), Spans(13, 60), false, TState::Fails},
        {Spans(10, 50), TReach{}, false, TState::Fails},
        {Spans(10, 50), TReach{}, true, TState::Exempt},
        {TReach{}, TReach{}, false, TState::Holds},  // nothing to keep
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TMove m = Heavy("HK", 1282, c.Standing, c.Crouching);
        m.AntiAir = c.AntiAir;
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Crouch, "HK");
        EXPECT_EQ(Word(v.State), Word(c.State)) << v.Detail;
    }
}

TEST(ReachRules, ABlowOnACrouchLandsOnHerDrawnBody) {
    for (const auto& [gap, state] :
         {std::pair{kTouching, TState::Holds}, std::pair{kTouching + 1, TState::Fails}}) {
        TFighterReach r = Table();
        TMove m = Heavy("HP", 1283, Spans(10, 50), Spans(10, 60));
        m.CrouchingFarthest = {Picture(0), Picture(gap)};
        r.Moves = {m};
        const TVerdict v = One(r, TRule::Hug, "HP");
        EXPECT_EQ(Word(v.State), Word(state)) << v.Detail;
    }
    TFighterReach r = Table();
    r.Moves = {Heavy("HP", 1283, Spans(10, 50), TReach{})};
    EXPECT_TRUE(Of(r, TRule::Hug).empty());  // no crouch met, nothing landed
    r.Moves = {Heavy("d+HP", 1293, Spans(10, 200), Spans(10, 200))};
    r.Moves[0].CrouchingFarthest = {TPictureMeasure{}, TPictureMeasure{}};
    EXPECT_TRUE(Of(r, TRule::Hug).empty());  // met by one of her objects: no limb of hers landed
}

TEST(ReachRules, TheOpponentsBlowsOnHerOwnCrouchLandOnHerDrawnBody) {
    TFighterReach r = Table();
    r.OwnCrouch = {TCrouchStruck{"LP", Spans(10, 58), Picture(1)}, TCrouchStruck{"HP", TReach{}, Picture(9)},
                   TCrouchStruck{"HK", Spans(10, 66), Picture(kTouching)}};
    EXPECT_EQ(One(r, TRule::Hug, "her crouch").State, TState::Holds);  // the punch passing over lands nowhere
    r.OwnCrouch[2].Pictures = Picture(kTouching + 2);
    const TVerdict v = One(r, TRule::Hug, "her crouch");
    EXPECT_EQ(v.State, TState::Fails);
    EXPECT_NE(v.Detail.find("HK at 66 lands 5 px off"), std::string::npos) << v.Detail;
}

// A held jump that never connects is exempt only where her jump brings the blow down onto a standing body
// farther out than the two can stand apart.
TEST(ReachRules, AJumpInMeetsTheHeadOrBodyWithTheLimbTouching) {
    auto jump = [](int32_t contacts, bool good, int32_t worstGap, int32_t nearestReach = -1) {
        TJumpIn j;
        j.Name = "j+HK";
        j.Contacts = contacts;
        j.Good = good;
        j.Best = TJumpTry{90, 14, Picture(0, 50)};
        j.Farthest = TJumpTry{110, 16, Picture(worstGap, 45)};
        j.NearestReach = nearestReach;
        return j;
    };
    const struct {
        const char* Name;
        TJumpIn Jump;
        TState State;
        const char* Words;
    } cases[] = {
        {"touching", jump(4, true, kTouching), TState::Holds, "meets her from 90 px, 14 frames up"},
        {"one lands with the foot short of her", jump(4, true, kTouching + 2), TState::Fails,
         "from 110 px, 16 frames up it lands 5 px off her"},
        {"only her shins", jump(2, false, 0), TState::Fails, "best from 90 px"},
        {"no contact, nowhere near", jump(0, false, 0), TState::Fails, "no contact before landing"},
        {"no contact, though near enough", jump(0, false, 0, 276), TState::Fails,
         "no contact before landing"},
        {"no contact: only farther out than they stand", jump(0, false, 0, 277), TState::Exempt,
         "no contact before landing: her jump brings it down onto a standing body only from 277 px on, "
         "farther than the two can stand apart (276 px)"},
    };
    for (const auto& c : cases) {
        TFighterReach r = Table();
        TJumpReach held;
        held.Kind = TJump::Held;
        held.Apart = 276;
        held.JumpIns = {c.Jump};
        r.Jumps = {held};
        const TVerdict v = One(r, TRule::JumpIn, "j+HK held");
        EXPECT_EQ(Word(v.State), Word(c.State)) << c.Name << ": " << v.Detail;
        EXPECT_NE(v.Detail.find(c.Words), std::string::npos) << c.Name << ": " << v.Detail;
    }
    TPictureMeasure shins = Picture(0, 20);
    EXPECT_FALSE(TouchesBody(shins));
    EXPECT_TRUE(TouchesBody(Picture(0, 30)));
}

}  // namespace
}  // namespace reach_rules_test
