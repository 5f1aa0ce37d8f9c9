// Qor's supers: each pays once, on its own frame, with its flash; the recall turns every remnant of his
// hits into the homing chain, live or not, while it runs; the air super hangs and dashes once; the summons
// ask for their figures and run on through the rush and its landing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_supers_test {

namespace {

using namespace attack_probe;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;
using qor_test::CallOnce;

class QorSupers : public QorVersusThessa {};

// Puts side 0 in the air, still, well above the floor.
void Airborne() {
    Own().Posture = psAir;
    Own().Y = 12000;
    Own().VelocityX = 0;
    Own().VelocityY = 0;
}

// Each super pays once, on its frame: nothing before, the cost and its flash level on it, nothing after.
// The summons start no palette flash.
TEST_F(QorSupers, EachPaysOnceOnItsFrame) {
    struct Case {
        int32_t Action;
        int32_t Frame;
        int32_t Cost;
        int32_t Flash;
        bool Palette;
        bool Air;
    };
    const Case cases[] = {
        {qrSuper, 2, 10000, 2, true, false},        {qrCloneSuper, 0, 10000, 2, true, false},
        {qrAirSuper, 3, 10000, 2, true, true},      {qrFirstSuperChain, 4, 10000, 2, false, false},
        {qrFigureSuper, 4, 10000, 2, false, false}, {qrTopSuperStart, 14, 20000, 3, true, false},
        {qrHiddenMove, 4, 20000, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        PlaceOpponent(kFar);
        Own().PowerGauge = 32000;
        if (c.Air) Airborne();
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Frame; ++f) {
            CallOnce();
            EXPECT_EQ(Own().SuperFlashLevel, 0) << f;
        }
        EXPECT_EQ(Own().PowerGauge, 32000);
        EXPECT_EQ(Own().PaletteFlashFrames, 0);
        CallOnce();
        EXPECT_EQ(Own().PowerGauge, 32000 - c.Cost);
        EXPECT_EQ(Own().SuperFlashLevel, c.Flash);
        EXPECT_EQ(Own().PaletteFlashFrames, c.Palette ? 12 : 0);
        for (int32_t f = c.Frame + 1; f < 16 && Own().Action == c.Action; ++f) CallOnce();
        EXPECT_EQ(Own().PowerGauge, 32000 - c.Cost);
    }
}

// The objects each asks for, by the frame that asks: the clone at once, the air super's flyer with its
// dash, the far figure 250 pixels ahead facing back, the near one 16 behind, a puff at each rise of the
// top super, and one fan shot on each of the hidden move's last fifteen frames.
TEST_F(QorSupers, TheObjectsEachAsksFor) {
    std::vector<SpawnCall> fans;
    for (int32_t f = 15; f < 30; ++f) fans.push_back({f, 36, 0, 0});
    struct Case {
        int32_t Action;
        int32_t Calls;
        std::vector<SpawnCall> Want;
    };
    const Case cases[] = {
        {qrCloneSuper, 20, {{0, 5, 0, 0}}},
        {qrAirSuper, 60, {{5, 23, 800, -1600}}},
        {qrFirstSuperChain, 20, {{4, 30, 25000, 0, true}}},
        {qrFigureSuper, 24, {{4, qkFigure, -1600, 0}}},
        {qrTopSuperStart, 16, {{0, 21, 0, 0}, {14, 21, 0, 0}}},
        {qrHiddenMove, 30, fans},
        {qrSuper, 80, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        Own().PowerGauge = 32000;
        EXPECT_EQ(SpawnRequestsOf(QorDef(), c.Action, c.Calls), c.Want);
    }
}

// From frame 9, every slot of a remnant or item kind, live or not, becomes the homing chain's first kind
// at frame 0 with nothing else touched; other kinds stay. A remnant that turns up later goes on its next
// frame. The stance re-arms its weak knockdown on every eighth frame from 16.
TEST_F(QorSupers, TheRecallTurnsEveryRemnantHome) {
    const int32_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    for (int32_t i = 0; i < 13; ++i) {
        TFighterObject& o = Own().Objects[i];
        o.Kind = kinds[i];
        o.Frame = 40 + i;
        o.Live = static_cast<uint8_t>(i % 2);
        o.X = 1000 * i;
    }
    PlaceOpponent(kFar);
    Own().PowerGauge = 10000;
    Enter(0, qrSuper);
    for (int32_t f = 0; f < 9; ++f) CallOnce();
    EXPECT_EQ(Own().Objects[2].Kind, 3);
    CallOnce();
    for (int32_t i = 0; i < 13; ++i) {
        SCOPED_TRACE(kinds[i]);
        const TFighterObject& o = Own().Objects[i];
        const bool recalled = kinds[i] == 3 || kinds[i] == 4 || (kinds[i] >= 6 && kinds[i] <= 10);
        EXPECT_EQ(o.Kind, recalled ? 11 : kinds[i]);
        EXPECT_EQ(o.Frame, recalled ? 0 : 40 + i);
        EXPECT_EQ(o.Live, i % 2);
        EXPECT_EQ(o.X, 1000 * i);
    }
    std::vector<int32_t> armed;
    for (int32_t f = 10; f < 80; ++f) {
        if (f == 30) Own().Objects[40].Kind = 3;
        Own().AttackOff = 1;
        CallOnce();
        if (f == 30) {
            EXPECT_EQ(Own().Objects[40].Kind, 11);
        }
        if (Own().AttackOff == 0) armed.push_back(f);
    }
    EXPECT_EQ(armed, (std::vector<int32_t>{16, 24, 32, 40, 48, 56, 64, 72}));
    EXPECT_EQ(Own().Action, actStand);
}

// A kind that only counts its frames, to see an object run where the real one will.
int32_t gKindFrames = 0;
void CountingKind(int32_t, int32_t) { ++gKindFrames; }

// In whole frames against thessa: qor hangs where he was through the wind-up, pays under its flash, dashes
// into her once with the 24-frame stop and the full-screen picture at the contact, which runs through the
// stop, then slows down in the air and drifts back into the air pose.
TEST_F(QorSupers, TheAirSuperHangsAndDashesOnce) {
    SetSandboxFreezes(true);
    fighter_test::FrameTags tags;
    Own().ObjectKindHandlers[22] = CountingKind;
    gKindFrames = 0;
    SwitchGuardOff();
    ArmAllCells();
    Own().PowerGauge = 10000;
    Airborne();
    Own().Y = 19000;  // low enough that the dash reaches her standing
    PlaceOpponent(kClose + 2000);
    Enter(0, qrAirSuper);
    const int32_t y = Own().Y;
    for (int32_t f = 0; f < 5; ++f) {
        StepSandboxFrame();
        EXPECT_EQ(Own().Y, y) << f;
    }
    const int32_t stamina = Opp().Stamina;
    int32_t hits = 0;
    for (int32_t i = 0; i < 80 && Own().Action == qrAirSuper; ++i) {
        const int32_t before = Opp().Stamina;
        StepSandboxFrame();
        if (Opp().Stamina < before) ++hits;
        EXPECT_EQ(Own().Y, y);
    }
    EXPECT_EQ(hits, 1);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_EQ(tags.Count(TFrameTag::HitStop), 16 + 24);  // the level-2 flash's stop, then the contact's
    EXPECT_GE(gKindFrames, 24);
    EXPECT_EQ(Own().Action, actAirForward);
}

// Its slowing down after the dash: both speeds x 0.9 a frame, truncated toward zero.
TEST_F(QorSupers, TheAirSuperDampsBothSpeedsAfterTheDash) {
    Own().PowerGauge = 10000;
    Airborne();
    PlaceOpponent(kFar);
    Enter(0, qrAirSuper, 20);
    Own().VelocityX = -1999;
    Own().VelocityY = 1001;
    CallOnce();
    EXPECT_EQ(Own().VelocityX, -1799);
    EXPECT_EQ(Own().VelocityY, 900);
    EXPECT_EQ(Own().NoGravity, 1);
    EXPECT_EQ(Own().AttackOff, 1);
}

// The rush re-arms its strike on six frames, the first heavier than the rest, and shows its cells.
TEST_F(QorSupers, TheRushStrikesSixTimes) {
    PlaceOpponent(kFar);
    Enter(0, qrFirstSuperChain + 1);
    std::vector<int32_t> armed;
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 52; ++f) {
        Own().AttackOff = 1;
        CallOnce();
        cells.push_back(Own().Cell);
        if (Own().AttackOff != 0) continue;
        armed.push_back(f);
        EXPECT_EQ(Own().Damage, f == 11 ? 7000 : 2000) << f;
        EXPECT_EQ(Own().Attack.VsStanding, f <= 15 ? hrHeavyLong : hrKnockdown) << f;
    }
    EXPECT_EQ(armed, (std::vector<int32_t>{11, 15, 25, 35, 42, 46}));
    // A cell a frame after the wait, then the fall's two cells two frames each.
    const std::vector<int32_t> want = {143, 143, 143, 143, 143, 143, 143, 143, 144, 145, 146, 147, 148,
                                       149, 150, 151, 152, 153, 154, 155, 156, 70,  71,  72,  73,  74,
                                       75,  76,  77,  78,  79,  157, 158, 159, 160, 161, 162, 163, 164,
                                       203, 204, 205, 206, 207, 208, 209, 166, 167, 168, 168, 169, 169};
    EXPECT_EQ(cells, want);
}

// In whole frames: the far summon hands over to its rush, which leaps, dives, lands in its own landing and
// stands; the near one stands after 24 frames.
TEST_F(QorSupers, TheSummonsRunOnToTheirEnds) {
    struct Case {
        int32_t Action;
        std::vector<int32_t> Path;
    };
    const Case cases[] = {
        {qrFirstSuperChain, {qrFirstSuperChain, qrFirstSuperChain + 1, qrFirstSuperChain + 2, actStand}},
        {qrFigureSuper, {qrFigureSuper, actStand}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Action);
        Fresh();
        PlaceOpponent(kFar);
        Own().PowerGauge = 10000;
        Enter(0, c.Action);
        std::vector<int32_t> path{c.Action};
        bool airborne = false;
        for (int32_t i = 0; i < 300 && Own().Action != actStand; ++i) {
            StepSandboxFrame();
            airborne = airborne || Own().Posture == psAir;
            if (Own().Action != path.back()) path.push_back(Own().Action);
        }
        EXPECT_EQ(path, c.Path);
        EXPECT_EQ(airborne, c.Action == qrFirstSuperChain);
    }
}

// The failed landing lowers the life ceiling by 10000, and any result under 10000 becomes the mark: from
// 100000 the ninth leaves 10000, the tenth and every later one the mark. It takes 12000 life with no floor
// and all the stamina.
TEST_F(QorSupers, TheFailedLandingLowersTheCeilingToTheMark) {
    std::vector<int32_t> ceilings;
    Own().LifeMax = 100000;
    for (int32_t i = 0; i < 11; ++i) {
        Enter(0, qrTopSuperLanding);
        CallOnce();
        ceilings.push_back(Own().LifeMax);
    }
    EXPECT_EQ(ceilings, (std::vector<int32_t>{90000, 80000, 70000, 60000, 50000, 40000, 30000, 20000, 10000,
                                              kQorHiddenMoveMark, kQorHiddenMoveMark}));
    struct Case {
        int32_t Before;
        int32_t After;
    };
    for (const Case& c :
         {Case{449, kQorHiddenMoveMark}, Case{19999, kQorHiddenMoveMark}, Case{20000, 10000}}) {
        Own().LifeMax = c.Before;
        Own().Life = 5000;
        Own().Stamina = 3000;
        Enter(0, qrTopSuperLanding);
        CallOnce();
        EXPECT_EQ(Own().LifeMax, c.After) << c.Before;
        EXPECT_EQ(Own().Life, -7000);
        EXPECT_EQ(Own().Stamina, 0);
    }
}

// Hidden and untouchable on its two rising frames only, with no shadow; the dive puts him on the opponent's
// X, two short of it on the side he faces it from, however far apart they were.
TEST_F(QorSupers, TheTopSuperRisesHiddenAndDropsOntoTheOpponent) {
    Own().PowerGauge = 20000;
    PlaceOpponent(kFar);
    Enter(0, qrTopSuperStart);
    for (int32_t f = 0; f < 16; ++f) {
        CallOnce();
        EXPECT_EQ(Own().HurtOff, f == 0 || f == 14 ? 1 : 0) << f;
        EXPECT_EQ(Own().Cell, 0) << f;
        EXPECT_EQ(Own().CellSheet, 1) << f;
        EXPECT_EQ(Own().NoShadow, 1) << f;
        EXPECT_EQ(Own().HitArmor, 1) << f;
    }
    EXPECT_EQ(Own().NextAction, qrTopSuperStart + 1);
    struct Case {
        int32_t OwnX;
        uint8_t FacingRight;
        int32_t OppX;
        int32_t Want;
    };
    for (const Case& c :
         {Case{2000, 1, 60000, 59998}, Case{60000, 0, 3000, 3002}, Case{30000, 1, 30000, 29998}}) {
        Own().X = c.OwnX;
        Own().FacingRight = c.FacingRight;
        Opp().X = c.OppX;
        Enter(0, qrTopSuperStart + 1);
        CallOnce();
        EXPECT_EQ(Own().X, c.Want) << c.OwnX;
    }
}

// The dive's contact plays the plain scene, or the counter scene while the opponent's attack is on.
TEST_F(QorSupers, TheDiveScenesFollowTheOpponentsAttack) {
    for (const uint8_t off : {uint8_t{1}, uint8_t{0}}) {
        Enter(0, qrTopSuperStart + 1, 9);
        Opp().AttackOff = off;
        CallOnce();
        EXPECT_EQ(Own().HitSpawnKind, off != 0 ? 24 : 27);
        EXPECT_EQ(Own().GuardSpawnKind, off != 0 ? 24 : 27);
        EXPECT_EQ(Own().AttackOff, 0);
        EXPECT_EQ(Own().NoDamage, 1);
    }
}

// As a player takes it, on his generated cells: both light buttons held, down twice. The rise runs into the
// super freeze (1 + 20 frames); the dive's touch hurts nothing, stops the fight 30 frames while the scene
// runs, and the strike that follows needs no contact: 40000 off her life, then he falls back and lands.
TEST_F(QorSupers, TheTopSuperConnectsInPlay) {
    SetSandboxFreezes(true);
    SwitchGuardOff();
    Own().ObjectKindHandlers[24] = CountingKind;
    gKindFrames = 0;
    Own().PowerGauge = 20000;
    PlaceOpponent(kFar);
    for (const uint32_t pad : {uint32_t{padkDown}, 0u, uint32_t{padkDown} | padkLP | padkLK}) {
        SetSandboxPad(0, pad);
        StepSandboxFrame();
    }
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, qrTopSuperStart);
    fighter_test::FrameTags tags;
    for (int32_t i = 0; i < 40 && Own().Action == qrTopSuperStart; ++i) StepSandboxFrame();
    EXPECT_EQ(tags.Count(TFrameTag::SuperFreeze), 21);
    StepSandboxFrame();
    ASSERT_EQ(Own().Action, qrTopSuperStart + 1);
    EXPECT_EQ(Own().X, Opp().X - 2);
    tags.Clear();
    const int32_t life = Opp().Life;
    for (int32_t i = 0; i < 120 && Own().Action == qrTopSuperStart + 1; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, qrTopSuperStart + 2);
    EXPECT_EQ(tags.Count(TFrameTag::HitStop), 30);
    EXPECT_GE(gKindFrames, 30);
    EXPECT_EQ(Opp().Life, life);
    std::vector<int32_t> path{qrTopSuperStart + 2};
    for (int32_t i = 0; i < 120 && Own().Action != actStand; ++i) {
        StepSandboxFrame();
        if (Own().Action != path.back()) path.push_back(Own().Action);
    }
    EXPECT_LE(Opp().Life, life - 30000);
    EXPECT_EQ(path, (std::vector<int32_t>{qrTopSuperStart + 2, actAirBack, actLand, actStand}));
}

// Missing (she cannot be struck), he lands in the failed landing: the shake, the cost, the crouch.
TEST_F(QorSupers, AMissedDiveLandsBadly) {
    Own().PowerGauge = 20000;
    Own().LifeMax = 100000;
    Own().Life = 100000;
    PlaceOpponent(kFar);
    Enter(0, qrTopSuperStart);
    for (int32_t i = 0; i < 200 && Own().Action != qrTopSuperLanding; ++i) {
        Opp().InvulnerableTime = 2;
        StepSandboxFrame();
    }
    ASSERT_EQ(Own().Action, qrTopSuperLanding);
    std::vector<int32_t> shake;
    for (int32_t i = 0; i < 30 && Own().Action == qrTopSuperLanding; ++i) {
        StepSandboxFrame();
        shake.push_back(ShakeY);
    }
    EXPECT_EQ(shake, (std::vector<int32_t>{-3, -2, -1, 0, 1, 2, -3, -2, -1, 0, 1, 2,
                                           -3, -2, -1, 0, 1, 2, -3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(Own().Action, actCrouch);
    EXPECT_EQ(Own().LifeMax, 90000);
    EXPECT_EQ(Own().Life, 88000);
}

// The hidden move is there only at the mark exactly: at any other ceiling the same input is the top super.
// Once it runs the ceiling is 449, and his body never strikes through it: only the fan it throws hurts.
TEST_F(QorSupers, TheHiddenMoveNeedsTheMarkExactly) {
    struct Case {
        int32_t LifeMax;
        int32_t Want;
    };
    for (const Case& c :
         {Case{kQorHiddenMoveMark - 1, qrTopSuperStart}, Case{kQorHiddenMoveMark, qrHiddenMove},
          Case{kQorHiddenMoveMark + 1, qrTopSuperStart}, Case{449, qrTopSuperStart}}) {
        SCOPED_TRACE(c.LifeMax);
        Fresh();
        SwitchGuardOff();
        ArmAllCells();
        Own().PowerGauge = 20000;
        Own().LifeMax = c.LifeMax;
        PlaceOpponent(kClose);
        for (const uint32_t pad :
             {uint32_t{padkDown}, 0u, uint32_t{padkDown} | padkLP | padkLK | padkHP | padkHK}) {
            SetSandboxPad(0, pad);
            StepSandboxFrame();
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(Own().Action, c.Want);
        if (c.Want != qrHiddenMove) continue;
        EXPECT_EQ(Own().LifeMax, 449);
        const int32_t stamina = Opp().Stamina;
        int32_t fanHits = 0;
        for (int32_t i = 0; i < 40 && Own().Action == qrHiddenMove; ++i) {
            PlaceOpponent(kClose);
            const int32_t before = Opp().Stamina;
            StepSandboxFrame();
            EXPECT_EQ(Own().AttackOff, 1);
            if (Opp().Stamina < before) {
                ++fanHits;
                EXPECT_GE(i, 15) << "a hit before the first fan";
            }
        }
        EXPECT_GT(fanHits, 0);
        EXPECT_LT(Opp().Stamina, stamina);
        EXPECT_EQ(Own().Action, actStand);
    }
}

// As a player takes the summons: the half circle back and a kick. The near one is refused while a kind-33
// figure lives, not once it has become the walking kind 34; the far one does not care.
TEST_F(QorSupers, TheNearSummonWaitsForTheFigureToLeave) {
    struct Case {
        const char* What;
        uint32_t Kick;
        int32_t LiveKind;
        bool Taken;
    };
    const Case cases[] = {
        {"near, nothing live", padkLK, 0, true},
        {"near, figure live", padkLK, qkFigure, false},
        {"near, figure walking", padkLK, qkFigure + 1, true},
        {"far, figure live", padkHK, qkFigure, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Fresh();
        PlaceOpponent(kFar);
        Own().PowerGauge = 10000;
        const int32_t want = c.Kick == padkLK ? qrFigureSuper : qrFirstSuperChain;
        const uint32_t forward = ForwardBit(0);
        const uint32_t back = BackBit(0);
        for (const uint32_t pad : {uint32_t{padkDown}, forward, uint32_t{padkDown}, back}) {
            SetSandboxPad(0, pad);
            StepSandboxFrame();
        }
        // Read before the object pass of the same frame, so the stand-in kind is still there.
        TFighterObject& o = Own().Objects[5];
        o.Kind = c.LiveKind;
        o.Live = c.LiveKind != 0 ? 1 : 0;
        SetSandboxPad(0, back | c.Kick);
        StepSandboxFrame();
        SetSandboxPad(0, 0);
        EXPECT_EQ(Own().Action == want, c.Taken) << Own().Action;
    }
}

}  // namespace

}  // namespace qor_supers_test
