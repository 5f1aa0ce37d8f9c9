// Why a judged blow did not land, told from a try's frames made up for each cause: a guarded first
// contact that ended the attack, a guarded first blow whose pushback put the opponent out of reach, a leap
// that carries her past the opponent before the blow comes on, a leap past a guard that does not turn
// round, a dive straight down, and a plain miss where her blow does not reach.
#include "tools/reach/reach_misses.h"

#include <gtest/gtest.h>

#include <vector>

namespace reach_misses_test {
namespace {

using namespace reach;

// Her attack box reaching 30 px ahead of where she started, the opponent's body from 35 px on, pushed
// there by `pushed` px: 5 px short, and met but for a push of more than that.
TMissFrame Judged(int32_t pushed, bool airborne = false, int32_t x = 0) {
    TMissFrame f;
    f.OpponentX = 46;
    f.Flagged = true;
    f.AttackOn = true;
    f.Airborne = airborne;
    f.X = x;
    f.Attack[0] = TBox{x + 10, -40, x + 30, -30};
    f.Hurt[0] = TBox{35, -57, 57, 0};
    f.Pushed = pushed;
    return f;
}

struct TStep {
    TMissFrame Frame;
    bool GuardedBefore;
};

TMissCause CauseOf(const std::vector<TStep>& steps, bool guardedFirst) {
    TMissWatch w;
    for (const TStep& s : steps) w.Frame(s.Frame, s.GuardedBefore);
    return w.Cause(guardedFirst);
}

TEST(ReachMisses, TellWhyTheJudgedBlowDidNotLand) {
    TMissFrame disarmed = Judged(0);
    disarmed.AttackOn = false;
    TMissFrame high = Judged(0);
    high.Attack[0] = TBox{20, -90, 40, -70};  // over her head
    const struct {
        const char* What;
        std::vector<TStep> Steps;
        bool GuardedFirst;
        TMissCause Cause;
    } cases[] = {
        {"its frames come with the attack a guarded contact ended",
         {{disarmed, true}},
         true,
         TMissCause::AttackEnded},
        {"no judged frame ever after a guarded contact", {}, true, TMissCause::AttackEnded},
        {"no judged frame and nothing guarded", {}, false, TMissCause::Missed},
        {"pushed 20 px, 5 px short", {{Judged(20), true}}, true, TMissCause::PushedOut},
        {"pushed 5 px, 5 px short: still short", {{Judged(5), true}}, true, TMissCause::Missed},
        {"pushed, but passing over her", {{TMissFrame{high}, true}}, true, TMissCause::Missed},
        {"pushed before any guarded contact", {{Judged(20), false}}, false, TMissCause::Missed},
        {"past her whenever it is on",
         {{Judged(0, true, 50), false}, {Judged(0, true, 60), false}},
         false,
         TMissCause::LeapedOver},
        {"in front of her once",
         {{Judged(0, true, 40), false}, {Judged(0, true, 60), false}},
         false,
         TMissCause::Missed},
        {"a dive straight down",
         {{Judged(0, true, 4), false}, {Judged(0, true, 4), false}},
         false,
         TMissCause::StraightDown},
        {"a dive that moves along",
         {{Judged(0, true, 4), false}, {Judged(0, true, 6), false}},
         false,
         TMissCause::Missed},
        {"a blow from the floor", {{Judged(0, false, 4), false}}, false, TMissCause::Missed},
    };
    for (const auto& c : cases) EXPECT_EQ(CauseOf(c.Steps, c.GuardedFirst), c.Cause) << c.What;
}

// Past a guarding opponent, a blow that comes down behind her meets only where her body would be had she
// turned round: her guard keeps her facing the way she faced.
TEST(ReachMisses, AGuardThatDoesNotTurnRoundMissesABlowFromBehind) {
    // She stands at 46 px with her body drawn toward where the attacker started (30-52; turned round,
    // 40-62); the attacker is past her at 56 px, her blow 10 px wide from `from` on.
    auto behind = [](bool guarding, bool unturned, int32_t from) {
        TMissFrame f = Judged(0, true, 56);
        f.Attack[0] = TBox{from, -40, from + 10, -30};
        f.Hurt[0] = TBox{30, -57, 52, 0};
        f.Guarding = guarding;
        f.Unturned = unturned;
        return std::vector<TStep>{{f, false}};
    };
    const struct {
        const char* What;
        std::vector<TStep> Steps;
        TMissCause Cause;
    } cases[] = {
        {"her guard facing away, the blow where her turned body would be", behind(true, true, 58),
         TMissCause::GuardUnturned},
        {"not guarding: she would have turned, the leap is the cause", behind(false, true, 58),
         TMissCause::LeapedOver},
        {"turned round, and still missed", behind(true, false, 58), TMissCause::LeapedOver},
        {"a blow too far on to meet even her turned body", behind(true, true, 62), TMissCause::LeapedOver},
    };
    for (const auto& c : cases) EXPECT_EQ(CauseOf(c.Steps, false), c.Cause) << c.What;
}

TEST(ReachMisses, OnlyTheMovesOwnMotionExcusesAHole) {
    EXPECT_TRUE(ByTheMovesMotion(TMissCause::PushedOut));
    EXPECT_TRUE(ByTheMovesMotion(TMissCause::AttackEnded));
    EXPECT_TRUE(ByTheMovesMotion(TMissCause::LeapedOver));
    EXPECT_TRUE(ByTheMovesMotion(TMissCause::StraightDown));
    EXPECT_TRUE(ByTheMovesMotion(TMissCause::GuardUnturned));
    EXPECT_FALSE(ByTheMovesMotion(TMissCause::Missed));
    EXPECT_FALSE(ByTheMovesMotion(TMissCause::None));
}

}  // namespace
}  // namespace reach_misses_test
