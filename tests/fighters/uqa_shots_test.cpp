// uqa's shots one handler call at a time as the object pass makes it (the volley lattice's chains and
// shrinking, the heavy shot's speed and trail, the air volleys' arming, the ground burst, the arm strike,
// the clone, the thrown objects, the flurry and the spark), and a volley shot striking thessa through the
// round's own contact step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/object_frame.h"
#include "fighters/uqa/objects.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/math_tables.h"
#include "framework/object_slots.h"
#include "framework/record.h"
#include "tests/fighters/uqa_objects.h"
#include "tests/fighters/uqa_pair_sandbox.h"
#include "tests/fighters/uqa_sandbox.h"

namespace uqa_shots_test {

namespace {

using fighter_test::Opp;
using fighter_test::Own;
using uqa_test::ArmedFrames;
using uqa_test::Call;
using uqa_test::Put;

class UqaShots : public UqaSandbox {
protected:
    void SetUp() override {
        UqaSandbox::SetUp();
        InitMathTables();
    }
};

// Every contact steps a shot one kind down its chain and every life end shrinks it one size; each new kind
// starts over at its own damage and speed.
TEST_F(UqaShots, LatticeStepsOnContactAndShrinksAtLifeEnd) {
    const struct {
        const char* What;
        std::vector<int32_t> Kinds;
        bool ByContact;
    } paths[] = {
        {"largest by contact", {6, 14, 17, 19, 20, 10}, true},
        {"second by contact", {5, 13, 16, 18, 10}, true},
        {"middle by contact", {4, 12, 15, 10}, true},
        {"fourth by contact", {3, 11, 10}, true},
        {"smallest by contact", {2, 10}, true},
        {"heavy shot by contact", {7, 8, 9, 10}, true},
        {"sizes by life end", {6, 5, 4, 3, 2, 10}, false},
        {"hit largest by life end", {14, 13, 12, 15, 10}, false},
        {"hit twice by life end", {17, 16, 15}, false},
        {"hit thrice by life end", {19, 18, 10}, false},
        {"heavy shot by life end", {7, 8, 9, 10}, false},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.What);
        for (size_t i = 0; i + 1 < p.Kinds.size(); ++i) {
            TFighterObject& o = Put(3, p.Kinds[i]);
            Call(3);
            int32_t calls = 1;
            if (p.ByContact) {
                EXPECT_EQ(o.KindAfterHit, p.Kinds[i + 1]) << p.Kinds[i];
                EXPECT_EQ(o.KindAfterGuarded, p.Kinds[i + 1]) << p.Kinds[i];
                // An enemy object's strike steps the chain as a hit does, whatever its class.
                for (const int32_t k : o.StruckKinds) EXPECT_EQ(k, p.Kinds[i + 1]) << p.Kinds[i];
                EXPECT_EQ(o.SpawnKindOnHit, uqkHitSpark);
                EXPECT_EQ(o.SpawnKindOnGuard, uqkHitSpark);
            } else {
                while (o.NextKind < 0 && calls < 200) {
                    Call(3);
                    ++calls;
                }
                EXPECT_EQ(o.NextKind, p.Kinds[i + 1]) << p.Kinds[i];
            }
        }
    }
    // Damage restarts at each kind's own figure and falls by 32 a frame; 20 hits flat.
    const struct {
        int32_t Kind, Frame, Damage, Speed, Code;
    } frames[] = {
        {6, 0, 2680, 400, hrHeavy},      {6, 10, 2360, 390, hrHeavy},      {14, 0, 2680, 400, hrHeavy},
        {20, 0, 6000, 400, hrKnockdown}, {20, 11, 6000, 389, hrKnockdown}, {2, 59, 4512, 181, hrMedium},
        {8, 5, 6240, 410, hrHeavy},      {9, 15, 2720, 390, hrKnockdown},
    };
    for (const auto& c : frames) {
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " frame " << c.Frame);
        TFighterObject& o = Put(3, c.Kind, c.Frame);
        Call(3);
        EXPECT_EQ(o.Damage, c.Damage);
        EXPECT_EQ(o.SpeedX, c.Speed);
        EXPECT_EQ(o.Attack.VsAirborne, c.Code);
        EXPECT_EQ(o.Attack.AttackClass, acMid);
        EXPECT_EQ(o.AttackOff, 0);
        EXPECT_EQ(o.HurtOff, 0);
        EXPECT_EQ(o.FlashTargetOnHit, 1);
        EXPECT_EQ(o.HitFlashRed, 160);
        EXPECT_EQ(o.HitFlashGreen, 56);
        EXPECT_EQ(o.HitFlashBlue, -8);
    }
    // Kind 12 at its life end becomes 15, not 11.
    TFighterObject& twelve = Put(3, 12, 19);
    Call(3);
    EXPECT_EQ(twelve.NextKind, 15);
}

// The heavy shot slows by 32 a frame to 50 from frame 34 and drops a trail puff 4 px ahead every 8 frames.
TEST_F(UqaShots, HeavyShotSlowsToFiftyAndLeavesATrail) {
    TFighterObject& o = Put(6, 7);
    std::vector<int32_t> puffs;
    for (int32_t f = 0; f < 90; ++f) {
        Call(6);
        EXPECT_EQ(o.SpeedX, std::max(1120 - 32 * f, 50)) << f;
        EXPECT_EQ(o.GuardDamage, 280) << f;
        EXPECT_EQ(o.AttackLevel, 2) << f;
        if (o.ChildKind != 0) {
            EXPECT_EQ(o.ChildKind, 37) << f;
            EXPECT_EQ(o.ChildOffsetX, 400) << f;
            EXPECT_EQ(o.ChildOffsetY, 0) << f;
            puffs.push_back(f);
        }
        EXPECT_EQ(o.NextKind, f == 89 ? 8 : -1) << f;
    }
    EXPECT_EQ(puffs, (std::vector<int32_t>{0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88}));
    // Its puff drifts on for 16 frames and never strikes.
    TFighterObject& puff = Put(7, 37);
    Call(7);
    EXPECT_EQ(puff.SpeedX, 160);
    EXPECT_EQ(puff.AttackOff, 1);
    EXPECT_EQ(puff.Cell, 65);
}

// The air volleys: 21 and 26 armed on frame 0 only, 27 on 0 and 4, 28 on 0, 4, 8, 29 on 0, 4, 8, 12; the
// fresh shots armed on every frame and unguardable in the air; all climb forward at 45 degrees.
TEST_F(UqaShots, AirVolleysArmAsTheyAreSpent) {
    const struct {
        int32_t Kind;
        std::vector<int32_t> Armed;
        uint8_t Unguardable;
    } cases[] = {
        {21, {0}, 1},       {26, {0}, 0},           {27, {0, 4}, 0},
        {28, {0, 4, 8}, 0}, {29, {0, 4, 8, 12}, 0}, {22, {0, 1, 2, 3, 4, 5, 6, 7}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        EXPECT_EQ(ArmedFrames(c.Kind, 100), c.Armed);
        EXPECT_EQ(Own().Objects[4].Live, 0);  // each ends at its life end
        TFighterObject& o = Put(4, c.Kind, 2);
        Call(4);
        EXPECT_EQ(o.UnblockableAirborne, c.Unguardable);
        EXPECT_EQ(o.SpeedX, -o.VelocityY);
        EXPECT_EQ(o.Cell, 205);
    }
    // A contact turns 22 into its spent shot; 21 and the spent shots stay as they are.
    for (const int32_t kind : {21, 22, 23, 24, 25, 26, 29}) {
        TFighterObject& o = Put(4, kind);
        Call(4);
        const int32_t expected = kind >= 22 && kind <= 25 ? kind + 4 : 0;
        EXPECT_EQ(o.KindAfterHit, expected) << kind;
        EXPECT_EQ(o.StruckKinds[1], expected) << kind;
    }
    // Kinds nothing spawns still run: 31 turns into 33 after six frames, with its fixed cell.
    TFighterObject& o = Put(4, 31, 5);
    Call(4);
    EXPECT_EQ(o.NextKind, 33);
    EXPECT_EQ(o.Cell, 52);
}

// The ground burst lives only while its owner stays in the top shot, pushes back and forth by the frame,
// slams to frame 83 and knocks down from 84 with no push, armed on even frames below 90.
TEST_F(UqaShots, GroundBurstFollowsItsOwnersAction) {
    Own().Action = uqaGroundTopShot;
    const int32_t pushes[16] = {-1, -1, 0, 0, 1, 1, 0, 0, -2, -2, 0, 0, 2, 2, 0, 0};
    TFighterObject& o = Put(5, 36);
    for (int32_t f = 0; f < 106; ++f) {
        o.AttackOff = 1;
        Call(5);
        ASSERT_EQ(o.Live, f == 105 ? 0 : 1) << f;
        EXPECT_EQ(o.PushStrength, f < 84 ? pushes[f % 16] : 0) << f;
        EXPECT_EQ(o.Attack.VsStanding, f < 84 ? hrSlam : hrKnockdown) << f;
        EXPECT_EQ(o.AttackOff, f % 2 == 0 && f < 90 ? 0 : 1) << f;
        EXPECT_EQ(o.Damage, std::max(5200 - 26 * f, 800)) << f;
        EXPECT_EQ(o.ChildKind, f % 16 == 0 ? 82 : 0) << f;
        EXPECT_EQ(o.Posture, 1) << f;
    }
    // The first frame the owner is elsewhere ends it, whatever its own frame.
    TFighterObject& early = Put(5, 36, 3);
    Call(5);
    EXPECT_EQ(early.Live, 1);
    Own().Action = actStand;
    Call(5);
    EXPECT_EQ(early.Live, 0);
}

// The arm strike stands 28 px in front of her whichever way she faces and strikes once.
TEST_F(UqaShots, ArmStrikeFollowsHerTurn) {
    Own().X = 30000;
    Own().Y = 18000;
    Own().FacingRight = 1;
    EXPECT_EQ(ArmedFrames(38, 30), (std::vector<int32_t>{0}));
    TFighterObject& o = Put(4, 38, 3);
    Call(4);
    EXPECT_EQ(o.X, 32800);
    EXPECT_EQ(o.Y, 21600);
    EXPECT_EQ(o.Damage, 13600 - 360);
    Own().FacingRight = 0;
    Call(4);
    EXPECT_EQ(o.X, 27200);
}

// The clone stands mirrored across the opponent, faces the other way, copies her picture and attack at a
// quarter of her damage, and repeats her object requests.
TEST_F(UqaShots, MirrorCloneCopiesHerBeyondTheOpponent) {
    Own().X = 26000;
    Own().Y = 19000;
    Opp().X = 32000;
    Own().FacingRight = 1;
    Own().Posture = 2;
    Own().Cell = 77;
    Own().CellSheet = 0;
    Own().Damage = 3000;
    Own().AttackOff = 0;
    Own().HitsLying = 1;
    Own().Attack = TAttackBytes{acLow, hrHeavy, hrLight, hrKnockdown, hrTrip, hrSlam, hrLaunch};
    Own().SpawnKind = 59;
    Own().SpawnOffsetX = 1200;
    Own().SpawnOffsetY = -3000;
    TFighterObject& o = Put(8, 56);
    Call(8);
    EXPECT_EQ(o.X, 38000);
    EXPECT_EQ(o.Y, 19000);
    EXPECT_EQ(o.Facing, 0);
    EXPECT_EQ(o.Posture, 2);
    EXPECT_EQ(o.Cell, 77);
    EXPECT_EQ(o.Sheet, 0);
    EXPECT_EQ(o.Damage, 750);
    EXPECT_EQ(o.AttackOff, 0);
    EXPECT_EQ(o.HitsDowned, 1);
    EXPECT_EQ(o.Attack.AttackClass, acLow);
    EXPECT_EQ(o.Attack.CounterVsAirborne, hrLaunch);
    EXPECT_EQ(o.ChildKind, 59);
    EXPECT_EQ(o.ChildOffsetX, 1200);
    EXPECT_EQ(o.ChildOffsetY, -3000);
    EXPECT_EQ(o.HitStrength, 50);
    EXPECT_EQ(o.AttackLevel, 3);
}

// A thrown object strikes at most once and breaks up on anything; its break-up neither hits nor is hit.
TEST_F(UqaShots, ThrownObjectsStrikeOnceAndBreakUp) {
    for (const int32_t kind : {59, 60}) {
        SCOPED_TRACE(kind);
        const int32_t breakUp = kind + 2;
        EXPECT_EQ(ArmedFrames(kind, 100), (std::vector<int32_t>{0}));
        TFighterObject& o = Put(4, kind, 4);
        Call(4);
        EXPECT_EQ(o.KindAfterHit, breakUp);
        EXPECT_EQ(o.KindAfterGuarded, breakUp);
        EXPECT_EQ(o.StruckKinds[2], breakUp);
        EXPECT_EQ(o.KindOnLanding, breakUp);
        EXPECT_EQ(o.ChildKind, 42);
        EXPECT_EQ(o.NoGravity, 0);
        EXPECT_EQ(o.KeepOwnerHitFlag, 1);
        EXPECT_EQ(o.Attack.AttackClass, acHigh);
        TFighterObject& late = Put(4, kind, 99);
        Call(4);
        EXPECT_EQ(late.NextKind, breakUp);
        TFighterObject& b = Put(4, breakUp);
        for (int32_t f = 0; f < 16; ++f) {
            Call(4);
            EXPECT_EQ(b.AttackOff, 1);
            EXPECT_EQ(b.HurtOff, 1);
        }
        EXPECT_EQ(b.Live, 0);
    }
}

// The flurry strikes on even frames, knocking down on frames 0 mod 4 and late on 1 mod 4.
TEST_F(UqaShots, FlurryAlternatesItsReactions) {
    EXPECT_EQ(ArmedFrames(68, 30), (std::vector<int32_t>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22}));
    TFighterObject& o = Put(4, 68);
    const uint8_t expected[] = {hrKnockdown, hrKnockdownDelayed, hrKnockdownDelayed, hrKnockdownDelayed,
                                hrKnockdown};
    for (const uint8_t code : expected) {
        Call(4);
        EXPECT_EQ(o.Attack.VsStanding, code) << o.Frame;
    }
}

// The spark keeps to the air whatever posture its slot held last, and runs during hit-stop.
TEST_F(UqaShots, SparkStaysWhereItIsPut) {
    for (const uint8_t posture : {0, 1, 3}) {
        TFighterObject& o = Put(4, 93);
        o.Posture = posture;
        Call(4);
        EXPECT_EQ(o.Posture, 2);
        EXPECT_EQ(o.RunsInFreeze, 1);
        EXPECT_EQ(o.Cell, 268);
    }
}

class UqaShotsVsThessa : public UqaPairSandbox {};

// A volley shot on thessa strikes through the round's contact step: she is hurt, the shot takes the next
// kind of its chain from frame 0 and a spark comes at the contact point.
TEST_F(UqaShotsVsThessa, ShotOnThessaStepsItsChainAndLeavesASpark) {
    for (TCellBoxes& b : Own().CellBoxes[1]) b.AttackBox1 = TBox{-10, -10, 10, 10};
    const int32_t life = Opp().Life;
    TFighterObject& o = Put(0, 6);
    o.X = Opp().X - 2000;
    o.Y = Opp().Y - 4000;
    StepSandboxFrame();
    EXPECT_LT(Opp().Life, life);
    EXPECT_EQ(o.Kind, 14);
    EXPECT_EQ(o.Frame, 0);
    int32_t sparks = 0;
    for (const TFighterObject& s : Own().Objects) sparks += s.Live != 0 && s.Kind == uqkHitSpark;
    EXPECT_EQ(sparks, 1);
}

}  // namespace

}  // namespace uqa_shots_test
