// Caldre's throws, seize chain and round-start pose against thessa under the real hit resolution: the
// throw holds and launches, the lunging throw strikes its catch away, the seize takes an attacking
// opponent on its first live frame only and pummels it three times while it stays held, and the pose
// stands 57 frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace caldre_throws_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class CaldreThrows : public CaldreVersusThessa {};

// What a run of side 0 from a move's frame 0 showed, frame by frame.
struct MoveRun {
    std::vector<int32_t> Actions;     // side 0's actions in the order they came
    std::vector<int32_t> OppActions;  // side 1's
    int32_t Hits = 0;                 // frames on which side 1 lost life
};

void Note(std::vector<int32_t>& seen, int32_t action) {
    if (seen.empty() || seen.back() != action) seen.push_back(action);
}

// Side 0 runs the move with side 1 close in front, up to `frames` frames or until it stands again.
MoveRun RunClose(int32_t action, int32_t frames) {
    ArmAllCells();
    PlaceOpponent(kClose);
    Enter(0, action);
    CloseGroups();
    MoveRun run;
    for (int32_t i = 0; i < frames; ++i) {
        const int32_t life = Opp().Life;
        StepSandboxFrame();
        Note(run.Actions, Own().Action);
        Note(run.OppActions, Opp().Action);
        if (Opp().Life < life) ++run.Hits;
        if (Own().Action == actStand) break;
    }
    return run;
}

TEST_F(CaldreThrows, TheThrowHoldsThenLaunches) {
    ArmAllCells();
    PlaceOpponent(kClose);
    Enter(0, cldThrow);
    CloseGroups();
    std::vector<int32_t> heldCells;
    MoveRun run;
    for (int32_t i = 0; i < 45 && Own().Action != actStand; ++i) {
        const bool holding = Own().Action == cldThrowHold && Own().ActionFrame <= 5;
        StepSandboxFrame();
        Note(run.Actions, Own().Action);
        Note(run.OppActions, Opp().Action);
        if (holding) {
            EXPECT_EQ(Opp().Action, actHeld);
            heldCells.push_back(Own().HeldCell);
        }
    }
    EXPECT_EQ(run.Actions, (std::vector<int32_t>{cldThrow, cldThrowHold, actStand}));
    ASSERT_GE(run.OppActions.size(), 2u);
    EXPECT_EQ(run.OppActions[1], actHeld);
    EXPECT_EQ(run.OppActions[2], actLaunch);
    EXPECT_LT(Opp().Life, 100000);
    ASSERT_EQ(heldCells.size(), 6u);
    for (const int32_t c : heldCells) EXPECT_EQ(c, Opp().CommonCells.At(5));
    // The throw finds nobody in the air.
    Fresh();
    ArmAllCells();
    PlaceOpponent(kClose);
    EXPECT_FALSE(GrabsAnAirborneOpponent(cldThrow));
}

TEST_F(CaldreThrows, TheLungingThrowStrikesItsCatchAway) {
    const MoveRun run = RunClose(cldThrowSecondStart, 45);
    EXPECT_EQ(run.Actions, (std::vector<int32_t>{cldThrowSecondStart, cldThrowSecond, actStand}));
    EXPECT_GE(run.Hits, 1);
    EXPECT_NE(Opp().Action, actHeld);
}

// Side 1 stands or hangs in the air, its own attack on or off, every frame; it has no reach of its own.
int32_t gOppPosture = psStand;
int32_t gOppAttackOff = 1;
void Pose(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    r.Posture = static_cast<uint8_t>(gOppPosture);
    r.AttackOff = static_cast<uint8_t>(gOppAttackOff);
    r.Attack = TAttackBytes{};
    if (gOppPosture == psAir) {
        r.Y = kFloorY - 3000;
        r.VelocityY = 0;
    }
}
constexpr int32_t kPoseAction = 1999;

TEST_F(CaldreThrows, TheSeizeTakesAnAttackerOnItsFirstLiveFrameOnly) {
    struct Case {
        const char* What;
        int32_t ReachFrame;
        int32_t Posture;
        int32_t AttackOff;
        bool Seized;
    };
    const Case cases[] = {
        {"standing attacker on 9", 9, psStand, 0, true},
        {"standing attacker on 10", 10, psStand, 0, false},
        {"airborne attacker on 12", 12, psAir, 0, false},
        {"standing attacker on 14", 14, psStand, 0, false},
        {"standing, not attacking, on 11", 11, psStand, 1, true},
        {"crouching attacker on 13", 13, psCrouch, 0, true},
        {"standing, not attacking, on 15", 15, psStand, 1, false},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        gOppPosture = c.Posture;
        gOppAttackOff = c.AttackOff;
        Opp().ActionHandlers[kPoseAction] = Pose;
        Enter(1, kPoseAction);
        Enter(0, cldSeize);
        Own().PowerGauge = 20000;
        CloseGroups();
        bool seized = false;
        for (int32_t i = 0; i < 30 && !seized; ++i) {
            PlaceOpponent(Own().ActionFrame == c.ReachFrame ? kClose : kFar);
            StepSandboxFrame();
            seized = Own().Action == cldSeizeHold;
        }
        EXPECT_EQ(seized, c.Seized) << c.What;
    }
}

// The whole chain: seized, pummelled three times while held, released by the knock-down blow.
TEST_F(CaldreThrows, TheSeizeChainPummelsThreeTimesThenKnocksDown) {
    ArmAllCells();
    PlaceOpponent(kClose);
    Enter(0, cldSeize);
    Own().PowerGauge = 20000;
    CloseGroups();
    MoveRun run;
    int32_t heldHits = 0;
    for (int32_t i = 0; i < 140 && Own().Action != actStand; ++i) {
        const int32_t life = Opp().Life;
        const bool pummelling = Own().Action == cldSeizeHold;
        StepSandboxFrame();
        Note(run.Actions, Own().Action);
        Note(run.OppActions, Opp().Action);
        if (pummelling && Opp().Life < life && Opp().Action == actHeld) ++heldHits;
    }
    EXPECT_EQ(run.Actions, (std::vector<int32_t>{cldSeize, cldSeizeHold, cldSeizeFinish, actStand}));
    EXPECT_EQ(heldHits, 3);
    ASSERT_GE(run.OppActions.size(), 3u);
    EXPECT_EQ(run.OppActions[1], actHeld);
    EXPECT_EQ(run.OppActions[2], actKnockdown);
}

// The seize flashes without a level on frame 9, the pummel sets a level without a flash on frame 1;
// 5000 each.
TEST_F(CaldreThrows, TheSeizeAndThePummelPayDifferently) {
    struct Case {
        int32_t Action;
        int32_t PaysOn;
        int32_t Level;
        bool Flash;
    };
    for (const Case c : {Case{cldSeize, 9, 0, true}, Case{cldSeizeHold, 1, 2, false}}) {
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        Own().PowerGauge = 20000;
        for (int32_t f = 0; f <= c.PaysOn; ++f) {
            Own().PaletteFlashFrames = 0;
            caldre_test::CallOnce();
            if (f < c.PaysOn) {
                ASSERT_EQ(Own().PowerGauge, 20000) << c.Action << " " << f;
            }
        }
        EXPECT_EQ(Own().PowerGauge, 15000) << c.Action;
        EXPECT_EQ(Own().SuperFlashLevel, c.Level) << c.Action;
        EXPECT_EQ(Own().PaletteFlashFrames > 0, c.Flash) << c.Action;
    }
}

TEST_F(CaldreThrows, TheRoundStartPoseStandsFiftySevenFrames) {
    PlaceOpponent(kFar);
    Enter(0, actRoundIntro);
    for (int32_t f = 0; f < 57; ++f) {
        ASSERT_EQ(Own().Action, actRoundIntro) << f;
        StepSandboxFrame();
        EXPECT_EQ(Own().Cell, 0) << f;
        EXPECT_EQ(Own().AttackOff, 1) << f;
        EXPECT_EQ(Own().LandingAction, actKnockedDown) << f;
    }
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace caldre_throws_test
