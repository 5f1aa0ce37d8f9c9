// Qor's air attacks against thessa under the real hit resolution: how each lands and runs out, the air
// dive's braking and straight drop and the landing it picks by frame, the light kick held out until it
// lands, the cancels a connected kick opens, the flashes an unguarded hit asks for, and the landing strike.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_air_attacks_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

class QorAirAttacks : public QorVersusThessa {};

// Side 0 held just above the floor, not moving up or down, so a stepped frame never lands it.
void Aloft(int32_t jumpKind = 0) {
    Own().Posture = psAir;
    Own().Y = kFloorY - 2000;
    Own().VelocityY = 0;
    Own().JumpKind = static_cast<uint8_t>(jumpKind);
}

// Every air normal lands into the landing, or the long one after a hop or an air special; out of frames it
// hands the fall on with the counter it reached. The dive and its landing strike end their own way.
TEST_F(QorAirAttacks, LandingsAndEnds) {
    struct Case {
        int32_t Action;
        int32_t Total;
        int32_t Then;
    };
    for (const Case c : {Case{qrAirLP, 12, actAirForward}, Case{qrAirHP, 36, actAirForward},
                         Case{qrAirLK, 900, actAirForward}, Case{qrAirHK, 31, actAirForward},
                         Case{qrAirUnused, 12, actAirForward}}) {
        for (const int32_t jumpKind : {0, 1, 2}) {
            Fresh();
            Enter(0, c.Action);
            Aloft(jumpKind);
            qor_test::CallOnce();
            EXPECT_EQ(Own().LandingAction, jumpKind == 0 ? actLand : actLandLong)
                << c.Action << " " << jumpKind;
            EXPECT_EQ(Own().Posture, psAir) << c.Action;
        }
    }
    for (const Case c : {Case{qrAirLP, 12, actAirForward}, Case{qrAirHP, 36, actAirForward},
                         Case{qrAirLK, 900, actAirForward}, Case{qrAirHK, 31, actAirForward},
                         Case{qrAirUnused, 12, actAirForward}, Case{qrAirDive, 120, actAirAfterAttack},
                         Case{qrDiveLanding, 25, actCrouch}}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Total; ++f) {
            ASSERT_EQ(Own().Action, c.Action) << c.Action << " frame " << f;
            qor_test::CallOnce();
        }
        EXPECT_EQ(Own().Action, c.Then) << c.Action;
        EXPECT_EQ(Own().ActionFrame, c.Total) << c.Action;
    }
}

// Each braking frame keeps 0.6 of both velocities in extended precision, truncated: 400 gives 240 and -800
// gives -480, where a double factor would give 239 and -479. From frame 10 it drops at 960 a frame, set
// anew until frame 23 and left to gravity after.
TEST_F(QorAirAttacks, TheDiveBrakesThenDropsStraightDown) {
    struct Case {
        int32_t X;
        int32_t Y;
        int32_t BrakedX;
        int32_t BrakedY;
    };
    for (const Case c : {Case{400, -800, 240, -480}, Case{-400, 800, -240, 480}, Case{1001, 7, 600, 4}}) {
        Fresh();
        Enter(0, qrAirDive);
        Own().VelocityX = c.X;
        Own().VelocityY = c.Y;
        qor_test::CallOnce();
        EXPECT_EQ(Own().VelocityX, c.BrakedX) << c.X;
        EXPECT_EQ(Own().VelocityY, c.BrakedY) << c.Y;
    }
    Fresh();
    Enter(0, qrAirDive);
    Own().VelocityX = 10000;
    Own().VelocityY = 10000;
    std::vector<int32_t> xs;
    for (int32_t f = 0; f < 10; ++f) {
        qor_test::CallOnce();
        xs.push_back(Own().VelocityX);
        EXPECT_EQ(Own().AttackOff, 1) << f;
    }
    EXPECT_EQ(xs, (std::vector<int32_t>{6000, 3600, 2160, 1296, 777, 466, 279, 167, 100, 60}));
    EXPECT_EQ(Own().VelocityY, 60);
    for (int32_t f = 10; f < 30; ++f) {
        Own().VelocityX = 55;
        Own().VelocityY = 77;
        qor_test::CallOnce();
        const bool dropping = f <= 23;
        EXPECT_EQ(Own().VelocityX, dropping ? 0 : 55) << f;
        EXPECT_EQ(Own().VelocityY, dropping ? -960 : 77) << f;
        if (f == 10) {
            EXPECT_EQ(Own().AttackOff, 0);
            EXPECT_EQ(Own().Attack.AttackClass, acAir);
            EXPECT_EQ(Own().Attack.VsAirborne, hrSlam);
        }
    }
}

// A landing before the dive's frame 12 goes to the stand, from 12 on into the landing strike, which hits a
// lying opponent at once.
TEST_F(QorAirAttacks, TheDiveLandsIntoItsStrikeOnlyAfterFrame11) {
    for (const int32_t frame : {0, 9, 11, 12, 13, 40}) {
        Fresh();
        Enter(0, qrAirDive, frame);
        CloseGroups();
        Own().Posture = psAir;
        Own().Y = kFloorY - 100;
        Own().VelocityY = -960;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, frame >= 12 ? qrDiveLanding : actStand) << frame;
    }
}

// Thessa lying in reach with her guard off: what hits her.
int32_t HitsOnALyingOpponent(int32_t action, bool aloft) {
    ArmAllCells();
    for (TCellBoxes& boxes : Opp().CellBoxes[0]) boxes.HurtBox1 = TBox{-60, -120, 60, 0};
    SwitchGuardOff();
    Enter(0, action);
    CloseGroups();
    int32_t hits = 0;
    for (int32_t i = 0; i < 20 && Own().Action == action; ++i) {
        if (aloft) Aloft();
        PlaceOpponent(kClose);
        Enter(1, 440, 1);
        const int32_t life = Opp().Life;
        StepSandboxFrame();
        if (Opp().Life < life) ++hits;
    }
    return hits;
}

TEST_F(QorAirAttacks, TheKickAndTheSlamsHitALyingOpponent) {
    struct Case {
        int32_t Action;
        bool Aloft;
        int32_t Hits;
    };
    for (const Case c : {Case{qrAirLK, true, 1}, Case{qrAirHK, true, 1}, Case{qrDiveLanding, false, 1},
                         Case{qrAirLP, true, 0}}) {
        Fresh();
        EXPECT_EQ(HitsOnALyingOpponent(c.Action, c.Aloft), c.Hits) << c.Action;
    }
}

// Dropped from high up, the light kick is live from frame 5 until it lands, well past 30 frames.
TEST_F(QorAirAttacks, TheLightKickStaysOutUntilItLands) {
    PlaceOpponent(kFar);
    Enter(0, qrAirLK);
    CloseGroups();
    Own().Posture = psAir;
    Own().Y = kFloorY - 200000;
    Own().VelocityY = 0;
    Own().FallAccel = Own().GravityStart;
    std::vector<int32_t> off;
    int32_t frames = 0;
    while (Own().Action == qrAirLK && frames < 1000) {
        StepSandboxFrame();
        if (Own().Action == qrAirLK) off.push_back(Own().AttackOff);
        ++frames;
    }
    EXPECT_GT(frames, 40);
    EXPECT_EQ(Own().Action, actLand);
    ASSERT_GE(off.size(), 7u);
    EXPECT_EQ(std::vector<int32_t>(off.begin(), off.begin() + 7),
              (std::vector<int32_t>{1, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(off.back(), 0);
}

// Thessa steps into reach before the given frame (out of reach before), guard off or guarding; returns the
// contact mode and leaves side 0 in its action just after the contact.
int32_t ContactAt(int32_t action, int32_t frame, bool guarding) {
    ArmAllCells();
    if (!guarding) SwitchGuardOff();
    SetSandboxPad(1, guarding ? BackBit(1) : 0u);
    Enter(0, action);
    CloseGroups();
    for (int32_t i = 0; i < 60 && Own().Action == action && Own().CancelMode == cmNone; ++i) {
        Aloft();
        PlaceOpponent(Own().ActionFrame >= frame ? kClose : kFar);
        StepSandboxFrame();
    }
    SetSandboxPad(1, 0);
    PlaceOpponent(kFar);
    return Own().CancelMode;
}

// The light kick connected after frame 30 also opens groups 4-7 without contact; earlier, or live, it keeps
// the narrower set. The heavy kick connected opens group 2 for the dive on guard and hit.
TEST_F(QorAirAttacks, AConnectedKickOpensMore) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t Frame;
        bool Guarding;
        Open After;
    };
    const Open lk{0, k37, 0x02u | k37};
    const Open lkLate{k47, k37, 0x02u | k37};
    const Open hk{0, 0x04u | k57, 0x04u | k57};
    for (const Case& c :
         {Case{"light kick hit at 10", qrAirLK, 10, false, lk},
          Case{"light kick hit at 30", qrAirLK, 30, false, lkLate},
          Case{"light kick guarded at 40", qrAirLK, 40, true, lkLate},
          Case{"heavy kick hit", qrAirHK, 7, false, hk}, Case{"heavy kick guarded", qrAirHK, 7, true, hk}}) {
        Fresh();
        const int32_t mode = ContactAt(c.Action, c.Frame, c.Guarding);
        ASSERT_EQ(mode, c.Guarding ? cmGuarded : cmHit) << c.What;
        ASSERT_EQ(Own().Action, c.Action) << c.What;
        Aloft();
        StepSandboxFrame();
        Aloft();
        StepSandboxFrame();
        EXPECT_EQ(OpenNow(), c.After) << c.What;
    }
    // Never connected, the kick keeps the narrower set late on.
    Fresh();
    PlaceOpponent(kFar);
    Enter(0, qrAirLK);
    CloseGroups();
    for (int32_t f = 0; f < 40; ++f) {
        Aloft();
        StepSandboxFrame();
    }
    EXPECT_EQ(OpenNow(), lk);
}

// As a player takes it: the heavy kick connects, then down and heavy punch starts the dive.
TEST_F(QorAirAttacks, TheDiveFollowsAConnectedHeavyKick) {
    ASSERT_EQ(ContactAt(qrAirHK, 7, false), cmHit);
    Aloft();
    SetSandboxPad(0, padkDown | padkHP);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    EXPECT_EQ(Own().Action, qrAirDive);
}

// An unguarded hit asks for the move's flash kind; a guarded one asks for none.
TEST_F(QorAirAttacks, AnUnguardedHitAsksForItsFlash) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        bool Guarding;
        int32_t Kind;
    };
    for (const Case c : {Case{qrAirLP, 4, false, 2}, Case{qrAirHP, 15, false, 1}, Case{qrAirLP, 4, true, 0},
                         Case{qrAirDive, 10, false, 1}}) {
        Fresh();
        for (TFighterObject& o : Own().Objects) o.Kind = 0;
        ASSERT_NE(ContactAt(c.Action, c.Frame, c.Guarding), cmNone) << c.Action;
        int32_t kind = 0;
        for (const TFighterObject& o : Own().Objects) kind = o.Kind != 0 ? o.Kind : kind;
        EXPECT_EQ(kind, c.Kind) << c.Action << (c.Guarding ? " guarded" : "");
    }
}

// The heavy punch deals less the later it meets, and nothing from frame 19.
TEST_F(QorAirAttacks, TheHeavyPunchWeakensLate) {
    std::vector<int32_t> lost;
    for (const int32_t frame : {15, 16, 19}) {
        Fresh();
        const int32_t life = Opp().Life;
        ContactAt(qrAirHP, frame, false);
        lost.push_back(life - Opp().Life);
    }
    EXPECT_GT(lost[0], lost[1]);
    EXPECT_GT(lost[1], 0);
    EXPECT_EQ(lost[2], 0);
}

// The air strike nothing enters follows up with the light punch, or the heavy kick unless it came from a
// hop.
TEST_F(QorAirAttacks, TheUnusedAirStrikeChains) {
    struct Case {
        uint32_t Press;
        int32_t At;
        int32_t JumpKind;
        int32_t Then;
    };
    for (const Case c :
         {Case{padkLP, 6, 0, qrAirLP}, Case{padkHK, 9, 0, qrAirHK}, Case{padkHK, 9, 2, qrAirHK},
          Case{padkHK, 9, 1, actAirForward}, Case{padkLP, 3, 0, actAirForward}}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, qrAirUnused);
        CloseGroups();
        int32_t then = -1;
        for (int32_t i = 0; i < 20 && then < 0; ++i) {
            const int32_t f = Own().ActionFrame;
            Aloft(c.JumpKind);
            SetSandboxPad(0, f == c.At ? c.Press : 0u);
            StepSandboxFrame();
            if (Own().Action != qrAirUnused) then = Own().Action;
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(then, c.Then) << c.Press << " at " << c.At << " jump " << c.JumpKind;
    }
}

}  // namespace

}  // namespace qor_air_attacks_test
