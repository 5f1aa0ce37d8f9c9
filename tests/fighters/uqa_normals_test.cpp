// uqa's normals against thessa: chains and restarts by frame, cancels that depend on contact, the heavy
// kick's one hit of armour and the forward punch's guarded bonus under the real hit resolution, the
// frame tables of cells and attack switching, the air normals' landings and the dive.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "fighters/uqa/moves.h"
#include "fighters/uqa/uqa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/uqa_pair_sandbox.h"

namespace uqa_normals_test {

namespace {

using attack_probe::ArmAllCells;
using attack_probe::CloseGroups;
using attack_probe::k37;
using attack_probe::k47;
using attack_probe::kClose;
using attack_probe::kFar;
using attack_probe::Open;
using attack_probe::OpenNow;
using attack_probe::Outcome;
using attack_probe::PlaceOpponent;
using attack_probe::RunWithPress;
using attack_probe::SwitchGuardOff;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward for it.
constexpr uint32_t kFwd = padkRight;
constexpr uint32_t kBack = padkLeft;

using attack_probe::ChainCase;

class UqaNormals : public UqaPairSandbox {
protected:
    static void ExpectChains(std::initializer_list<ChainCase> cases, void (*prepare)() = nullptr) {
        attack_probe::ExpectChains(cases, Fresh, prepare);
    }
};

TEST_F(UqaNormals, GroundChainsRestartsAndEnds) {
    ExpectChains({
        {"jab: nothing ends at 16", uqaStandLP, 0, 0, -1, {15, actStand}},
        {"jab: LP on 9 restarts", uqaStandLP, 0, padkLP, 9, {9, uqaStandLP}},
        {"jab: LP with down on 9 gives 1290, not the restart",
         uqaStandLP,
         padkDown,
         padkLP,
         9,
         {9, uqaCrouchLP}},
        {"jab: LP and HP on 9 give 1283", uqaStandLP, 0, padkLP | padkHP, 9, {9, uqaStandHP}},
        {"jab: LP on 5 is too early for the chain", uqaStandLP, 0, padkLP, 5, {15, actStand}},
        {"jab: LK on 13", uqaStandLP, 0, padkLK, 13, {13, uqaStandLK}},
        {"jab: LK with down on 13", uqaStandLP, padkDown, padkLK, 13, {13, uqaCrouchLK}},
        {"light kick: nothing ends at 16", uqaStandLK, 0, 0, -1, {15, actStand}},
        {"light kick: a whiffed one chains HK on 8", uqaStandLK, 0, padkHK, 8, {8, uqaStandHK}},
        {"light kick: HK on 9", uqaStandLK, 0, padkHK, 9, {9, uqaStandHK}},
        {"light kick: LK on 11", uqaStandLK, 0, padkLK, 11, {11, uqaStandLK}},
        {"light kick: LP on 14", uqaStandLK, 0, padkLP, 14, {14, uqaStandLP}},
        {"heavy kick: nothing ends at 26", uqaStandHK, 0, 0, -1, {25, actStand}},
        {"heavy punch: nothing ends at 26", uqaStandHP, 0, 0, -1, {25, actStand}},
        {"forward heavy punch: nothing ends at 34", uqaForwardHP, 0, 0, -1, {33, actStand}},
        {"forward heavy kick: nothing ends at 29", uqaForwardHK, 0, 0, -1, {28, actStand}},
        {"crouching jab: nothing ends at 14", uqaCrouchLP, padkDown, 0, -1, {13, actCrouch}},
        {"crouching jab: LP on 5", uqaCrouchLP, padkDown, padkLP, 5, {5, uqaCrouchLP}},
        {"crouching jab: HP on 6", uqaCrouchLP, padkDown, padkHP, 6, {6, uqaCrouchHP}},
        {"crouching jab: LP forward on 9", uqaCrouchLP, padkDown | kFwd, padkLP, 9, {9, uqaCrouchLPForward}},
        {"crouching jab: LP standing on 10", uqaCrouchLP, 0, padkLP, 10, {10, uqaStandLP}},
        {"crouching forward punch: nothing ends at 18", uqaCrouchLPForward, padkDown, 0, -1, {17, actCrouch}},
        {"crouching forward punch: HK on 15", uqaCrouchLPForward, padkDown, padkHK, 15, {15, uqaSweep}},
        {"crouching kick: nothing ends at 25", uqaCrouchLK, padkDown, 0, -1, {24, actCrouch}},
        {"crouching kick: LK on 7 restarts", uqaCrouchLK, padkDown, padkLK, 7, {7, uqaCrouchLK}},
        {"crouching kick: LP on 10", uqaCrouchLK, padkDown, padkLP, 10, {10, uqaCrouchLP}},
        {"crouching kick: HP on 19", uqaCrouchLK, padkDown, padkHP, 19, {19, uqaCrouchHP}},
        {"crouching heavy punch: nothing ends at 35", uqaCrouchHP, padkDown, 0, -1, {34, actCrouch}},
        {"sweep: nothing ends at 27", uqaSweep, padkDown, 0, -1, {26, actCrouch}},
    });
}

void HighInTheAir() {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
    Own().JumpKind = 0;
}

TEST_F(UqaNormals, AirChainsAndEnds) {
    ExpectChains(
        {
            {"air jab: HP on 8", uqaAirLP, 0, padkHP, 8, {8, uqaAirHP}},
            {"air jab: HP on 4 is too early", uqaAirLP, 0, padkHP, 4, {10, actAirForward}},
            {"air heavy punch: nothing ends at 25", uqaAirHP, 0, 0, -1, {24, actAirForward}},
            {"air light kick: nothing ends at 32", uqaAirLK, 0, 0, -1, {31, actAirForward}},
            {"air heavy kick: nothing ends at 26", uqaAirHK, 0, 0, -1, {25, actAirForward}},
            {"neutral-jump heavy kick: nothing ends at 27", uqaAirHKNeutral, 0, 0, -1, {26, actAirForward}},
        },
        HighInTheAir);
}

// The light kick's live frames: a contact on its first opens groups 3-7 to the reader without contact; a
// miss keeps only the base guard and hit rows 4-7. The jab and the crouching jab likewise.
TEST_F(UqaNormals, ContactChangesTheCancelsOfTheFollowingFrames) {
    attack_probe::ExpectContactCancels(
        Fresh,
        {
            {"light kick hit", uqaStandLK, 0, 5, 9, kClose, true, cmHit, {k37, k47, k47}, {0, k47, k47}},
            {"heavy punch guarded",
             uqaStandHP,
             0,
             7,
             9,
             kClose,
             false,
             cmGuarded,
             {k37, k37, k37},
             {0, k37, k37}},
            {"light kick whiff", uqaStandLK, 0, 5, 9, kFar, true, cmNone, {k37, k47, k47}, {0, k47, k47}},
            {"jab hit", uqaStandLP, 0, 4, 7, kClose, true, cmHit, {k37, k47, k47}, {0, k37, k37}},
            {"jab whiff", uqaStandLP, 0, 4, 7, kFar, true, cmNone, {k37, k47, k47}, {0, k37, k37}},
            {"crouching jab guarded",
             uqaCrouchLP,
             padkDown,
             4,
             7,
             kClose,
             false,
             cmGuarded,
             {k37, k37, k37},
             {0, k37, k37}},
        });
}

// One handler call a frame from frame 0; the attack switched off before the call of offFrom as a contact
// would.
struct FrameState {
    int32_t Cell;
    uint8_t AttackOff;
    TAttackBytes Attack;
    int32_t Damage;
    uint8_t Class;
};
std::vector<FrameState> PlayByCalls(int32_t action, int32_t frames, int32_t offFrom = -1) {
    std::vector<FrameState> out;
    Enter(0, action);
    Own().Attack = TAttackBytes{};
    for (int32_t f = 0; f < frames && Own().Action == action; ++f) {
        if (f == offFrom) Own().AttackOff = 1;
        fighter_test::CallCurrent(UqaDef());
        out.push_back({Own().Cell, Own().AttackOff, Own().Attack, Own().Damage, Own().Attack.AttackClass});
    }
    return out;
}

// Cells and attack switching by frame band, never switched off by a contact: live frames are those from
// the first active frame to the last before the attack goes off again.
TEST_F(UqaNormals, CellsAndLiveFramesByBand) {
    struct Band {
        int32_t First;
        int32_t Last;
        int32_t Cell;
        bool Live;
    };
    struct Case {
        int32_t Action;
        std::vector<Band> Bands;
    };
    const Case cases[] = {
        {uqaStandLP, {{0, 3, 12, false}, {4, 7, 13, true}, {8, 11, 14, false}, {12, 15, 12, false}}},
        {uqaStandLK, {{0, 4, 109, false}, {5, 9, 110, true}, {10, 12, 288, false}, {13, 15, 109, false}}},
        {uqaStandHK,
         {{0, 3, 289, false},
          {4, 9, 290, false},
          {10, 10, 291, false},
          {11, 16, 292, true},
          {17, 19, 293, false},
          {20, 22, 294, false},
          {23, 25, 295, false}}},
        {uqaStandHP,
         {{0, 3, 52, false},
          {4, 6, 53, false},
          {7, 9, 54, true},
          {10, 12, 55, true},
          {13, 19, 56, false},
          {20, 25, 212, false}}},
        {uqaForwardHP,
         {{0, 21, -1, false},
          {22, 24, 106, true},
          {25, 27, 107, true},
          {28, 30, 108, false},
          {31, 33, 11, false}}},
        {uqaCrouchLP, {{0, 3, 62, false}, {4, 7, 63, true}, {8, 11, 64, true}, {12, 13, 62, false}}},
        {uqaCrouchLPForward, {{0, 5, 89, false}, {6, 9, 90, true}, {10, 13, 91, true}, {14, 17, 92, false}}},
        {uqaCrouchLK,
         {{0, 4, 57, false},
          {5, 8, 58, true},
          {9, 12, 59, false},
          {13, 16, 57, false},
          {17, 20, 60, true},
          {21, 24, 61, false}}},
        {uqaCrouchHP,
         {{0, 6, 92, false}, {7, 10, 93, true}, {17, 20, 95, true}, {21, 28, 96, true}, {29, 34, 92, false}}},
        {uqaSweep, {{3, 7, 81, false}, {8, 12, 82, true}, {13, 16, 83, true}, {17, 20, 84, false}}},
        {uqaForwardHK, {{0, 6, 118, false}, {7, 10, 119, true}, {11, 19, 120, true}, {20, 24, 119, false}}},
        {uqaAirHP,
         {{0, 5, 167, false},
          {6, 9, 168, true},
          {10, 13, 169, true},
          {14, 17, 170, true},
          {18, 24, 170, false}}},
        {uqaAirLK, {{0, 4, 164, false}, {5, 30, 163, true}, {31, 31, 164, false}}},
        {uqaAirHK, {{0, 7, 231, false}, {8, 11, 232, true}, {12, 15, 233, true}, {16, 25, 234, false}}},
        {uqaAirHKNeutral,
         {{0, 6, 164, false}, {7, 10, 165, true}, {11, 14, 166, true}, {15, 26, 164, false}}},
    };
    for (const Case& c : cases) {
        Fresh();
        HighInTheAir();  // the ground moves do not look at the height
        const std::vector<FrameState> got = PlayByCalls(c.Action, 40);
        for (const Band& b : c.Bands) {
            for (int32_t f = b.First; f <= b.Last; ++f) {
                ASSERT_LT(f, static_cast<int32_t>(got.size())) << c.Action;
                if (b.Cell >= 0) {
                    EXPECT_EQ(got[f].Cell, b.Cell) << c.Action << " frame " << f;
                }
                EXPECT_EQ(got[f].AttackOff, b.Live ? 0 : 1) << c.Action << " frame " << f;
            }
        }
    }
}

// With thessa kept in reach on every frame and her guard off, each arming connects exactly once: the
// codes the forward kick rewrites inside one hit do not arm it again.
TEST_F(UqaNormals, EachArmingConnectsOnce) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Hits;
    };
    const Case cases[] = {
        {uqaStandLP, 0, 1},         {uqaStandLK, 0, 1},         {uqaStandHK, 0, 1},
        {uqaStandHP, 0, 1},         {uqaForwardHP, 0, 1},       {uqaForwardHK, 0, 2},
        {uqaCrouchLP, padkDown, 1}, {uqaCrouchLK, padkDown, 2}, {uqaCrouchHP, padkDown, 2},
        {uqaSweep, padkDown, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(attack_probe::HitsWhileInReach(c.Action, c.Hold), c.Hits) << c.Action;
    }
}

TEST_F(UqaNormals, ForwardKickRewritesItsCodesWithoutArmingAgain) {
    const std::vector<FrameState> k = PlayByCalls(uqaForwardHK, 29, 8);
    EXPECT_EQ(k[7].Attack.VsStanding, hrHeavyLong);
    EXPECT_EQ(k[7].AttackOff, 0);
    for (int32_t f = 8; f <= 10; ++f) {
        EXPECT_EQ(k[f].Attack.VsStanding, hrHeavy) << f;
        EXPECT_EQ(k[f].Class, acMid) << f;
        EXPECT_EQ(k[f].AttackOff, 1) << f;  // the contact before frame 8 keeps it off
    }
    EXPECT_EQ(k[11].Class, acHigh);
    EXPECT_EQ(k[11].AttackOff, 0);
    EXPECT_EQ(k[11].Attack.CounterVsCrouching, hrHeavy);
    for (int32_t f = 13; f <= 19; ++f) EXPECT_EQ(k[f].Attack.CounterVsCrouching, hrKnockdown) << f;
}

// Without a contact the first hit of the crouching heavy punch stays on from 7 to 28; the second on 17
// makes it mid.
TEST_F(UqaNormals, CrouchingHeavyPunchStaysOnUntilContact) {
    const std::vector<FrameState> whiff = PlayByCalls(uqaCrouchHP, 35);
    for (int32_t f = 7; f <= 28; ++f) EXPECT_EQ(whiff[f].AttackOff, 0) << f;
    EXPECT_EQ(whiff[16].Class, acHigh);
    EXPECT_EQ(whiff[17].Class, acMid);
    EXPECT_EQ(whiff[17].Damage, 4200);
    // A first hit on 9 leaves it off until the second arms it.
    const std::vector<FrameState> hit = PlayByCalls(uqaCrouchHP, 35, 9);
    for (int32_t f = 9; f <= 16; ++f) EXPECT_EQ(hit[f].AttackOff, 1) << f;
    EXPECT_EQ(hit[17].AttackOff, 0);
}

// Flags of single frames: the sweep's frame 9 states nothing; the heavy kick catches the airborne only on
// 11; the forward heavy punch's guarded bonus is on 22 alone.
TEST_F(UqaNormals, FlagsOfSingleFrames) {
    struct Flags {
        uint8_t Stand, Air, Crouch;
        int32_t Bonus, GuardPercent;
        Open Cancels;
    };
    auto play = [](int32_t action, int32_t frames) {
        std::vector<Flags> out;
        Enter(0, action);
        for (int32_t f = 0; f < frames; ++f) {
            fighter_test::CallCurrent(UqaDef());
            const TFighterRecord& r = Own();
            out.push_back({r.UnguardableStand, r.UnguardableAir, r.UnguardableCrouch, r.GuardedDamageBonus,
                           r.GuardDamagePercent, OpenNow()});
        }
        return out;
    };
    const std::vector<Flags> sweep = play(uqaSweep, 17);
    EXPECT_EQ(sweep[8].Stand, 1);
    EXPECT_EQ(sweep[9].Stand, 0);
    EXPECT_EQ(sweep[9].Cancels, (Open{0, 0, 0}));
    EXPECT_EQ(sweep[10].Stand, 1);
    EXPECT_EQ(sweep[10].Cancels, (Open{0, k37, k37}));
    const std::vector<Flags> kick = play(uqaStandHK, 13);
    EXPECT_EQ(kick[11].Air, 1);
    EXPECT_EQ(kick[12].Air, 0);
    EXPECT_EQ(kick[12].GuardPercent, 155);
    const std::vector<Flags> punch = play(uqaForwardHP, 26);
    EXPECT_EQ(punch[21].Bonus, 0);
    EXPECT_EQ(punch[22].Bonus, 3000);
    EXPECT_EQ(punch[22].GuardPercent, 420);
    EXPECT_EQ(punch[22].Crouch, 1);
    EXPECT_EQ(punch[23].Bonus, 0);
    EXPECT_EQ(punch[23].GuardPercent, 350);
    EXPECT_EQ(punch[25].GuardPercent, 280);
    EXPECT_EQ(punch[0].Cancels, (Open{0, 0, 0}));
}

// The forward heavy punch guarded on frame 22 takes 3000 more off both of thessa's figures than the
// same guard a frame later would without the bonus.
TEST_F(UqaNormals, ForwardHeavyPunchGuardedOnItsFirstFrameAddsTheBonus) {
    struct Loss {
        int32_t Life;
        int32_t Stamina;
    };
    auto guardedAt = [](int32_t frame) {
        Fresh();
        ArmAllCells();
        PlaceOpponent(kFar);
        SetSandboxPad(1, padkRight);  // thessa faces left: right is back for her
        Enter(0, uqaForwardHP, 0);
        CloseGroups();
        while (Own().ActionFrame < frame) StepSandboxFrame();
        PlaceOpponent(kClose);
        const int32_t life = Opp().Life;
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();
        EXPECT_EQ(Own().CancelMode, cmGuarded) << frame;
        return Loss{life - Opp().Life, stamina - Opp().Stamina};
    };
    const Loss first = guardedAt(22);
    const Loss later = guardedAt(23);
    // The same damage halves on a guard at level 0; only the bonus tells the two apart.
    EXPECT_EQ(first.Stamina - later.Stamina, 3000);
    EXPECT_GE(first.Life - later.Life, 3000);
}

// The heavy kick's armour: a light hit while it winds up leaves it at its frame with the damage taken,
// and uses the armour up; the next hit is taken in full.
TEST_F(UqaNormals, HeavyKickArmourTakesOneLightHit) {
    SwitchGuardOff();
    ArmAllCells(1);
    PlaceOpponent(kClose);
    Enter(1, thsStandLP);
    StepSandboxFrame();
    Enter(0, uqaStandHK);
    const int32_t stamina = Own().Stamina;
    int32_t frameAtHit = -1;
    for (int32_t i = 0; i < 8 && frameAtHit < 0; ++i) {
        StepSandboxFrame();
        if (Opp().CancelMode != cmNone) frameAtHit = Own().ActionFrame;
    }
    ASSERT_GE(frameAtHit, 1);
    ASSERT_LE(frameAtHit, 9);
    EXPECT_EQ(Opp().CancelMode, cmHit);
    EXPECT_EQ(Own().Action, uqaStandHK);
    EXPECT_EQ(Own().HitArmor, 0);
    EXPECT_LT(Own().Stamina, stamina);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, uqaStandHK);
    EXPECT_EQ(Own().ActionFrame, frameAtHit + 1);

    Enter(1, thsStandLP);
    PlaceOpponent(kClose);
    StepSandboxFrames(5);
    EXPECT_EQ(Opp().CancelMode, cmHit);
    EXPECT_EQ(Own().Action, actHitStandLight);
}

TEST_F(UqaNormals, HeavyKickArmourIsGoneFromFrameTen) {
    Enter(0, uqaStandHK);
    for (int32_t f = 0; f <= 11; ++f) {
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().HitArmor, f < 10 ? 1 : 0) << f;
    }
}

TEST_F(UqaNormals, DefaultOwnNumbersPlayTheJabAsItsOwnNumber) {
    for (const int32_t action : {1285, 1377, 2560}) {
        Fresh();
        Enter(0, action);
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, uqaStandLP) << action;
        EXPECT_EQ(Own().Cell, 12) << action;
        StepSandboxFrames(15);
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 16) << action;
    }
}

TEST_F(UqaNormals, AirNormalsLandShortAfterANormalJumpAndLongAfterAHop) {
    struct Case {
        int32_t Action;
        int32_t JumpKind;
        int32_t Landing;
    };
    const Case cases[] = {
        {uqaAirLP, 0, actLand},     {uqaAirLP, 1, actLandLong},     {uqaAirLP, 2, actLandLong},
        {uqaAirHP, 1, actLandLong}, {uqaAirLK, 0, actLand},         {uqaAirHK, 1, actLandLong},
        {uqaAirDownHP, 0, actLand}, {uqaAirDownHP, 2, actLandLong},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(0, c.Action);
        Own().Posture = psAir;
        Own().Y = kFloorY - 800;
        Own().VelocityY = -200;
        Own().JumpKind = c.JumpKind;
        for (int32_t i = 0; i < 12 && Own().Action == c.Action; ++i) StepSandboxFrame();
        EXPECT_EQ(Own().Action, c.Landing) << c.Action << " " << c.JumpKind;
    }
}

TEST_F(UqaNormals, AirHeavyPunchPushesHarderWhileFast) {
    for (const auto& [vx, push] :
         {std::pair{280, 1}, std::pair{281, 2}, std::pair{-281, 2}, std::pair{-280, 1}}) {
        Enter(0, uqaAirHP, 3);
        Own().VelocityX = vx;
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().PushStrength, push) << vx;
    }
}

// The dive halves her sideways speed, falls faster on every frame, steers with the stick and strikes from
// frame 9 until it lands.
TEST_F(UqaNormals, AirDiveFallsFasterAndStrikesUntilItLands) {
    Enter(0, uqaAirDownHP);
    Own().Posture = psAir;
    Own().Y = kFloorY - 40000;
    Own().VelocityY = 0;
    Own().VelocityX = 301;
    Own().FallAccel = 0;
    fighter_test::CallCurrent(UqaDef());
    EXPECT_EQ(Own().VelocityX, 150);
    EXPECT_DOUBLE_EQ(Own().FallAccel, 1.4);
    EXPECT_EQ(Own().ImpulseX, 0);

    Fresh();
    Enter(0, uqaAirDownHP);
    Own().Posture = psAir;
    Own().Y = kFloorY - 40000;
    Own().VelocityY = 0;
    Own().JumpKind = 0;
    SetSandboxPad(0, kFwd);
    double accel = Own().FallAccel;
    int32_t y = Own().Y;
    bool liveSinceNine = true;
    int32_t frames = 0;
    while (Own().Action == uqaAirDownHP && frames < 200) {
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        ++frames;
        if (Own().Action != uqaAirDownHP) break;
        EXPECT_GT(Own().FallAccel, accel) << frame;
        accel = Own().FallAccel;
        if (frame >= 9) liveSinceNine = liveSinceNine && Own().AttackOff == 0;
        if (frame >= 10) {
            EXPECT_GT(Own().Y, y) << frame;
        }
        y = Own().Y;
    }
    EXPECT_TRUE(liveSinceNine);
    EXPECT_EQ(Own().Action, actLand);
    EXPECT_LT(frames, 200);
    SetSandboxPad(0, 0);
    // Steering: forward adds 6, back takes 6 before the frame's motion.
    for (const auto& [pad, impulse] : {std::pair{kFwd, 6}, std::pair{kBack, -6}}) {
        Fresh();
        Enter(0, uqaAirDownHP, 12);
        HighInTheAir();
        SetSandboxPad(0, pad);
        StepSandboxFrame();  // the hold counters come in
        Own().ImpulseX = 0;
        fighter_test::CallCurrent(UqaDef());
        EXPECT_EQ(Own().ImpulseX, impulse);
        SetSandboxPad(0, 0);
    }
}

// The landing strikes: the strike is on from the landing with a spark ahead, crouched until she rises,
// turning round on the way up and standing at the end.
TEST_F(UqaNormals, LandingStrikesRiseTurnAndStand) {
    struct Case {
        int32_t Action;
        int32_t TurnAt;
        int32_t Total;
        int32_t Damage;
        int32_t Bonus;
    };
    const Case cases[] = {
        {uqaDiveStrikeLanding, 16, 28, 8000, 1000},
        {uqaHeavyDiveStrikeLanding, 18, 30, 9000, 1500},
        {uqaKickExLandingStrike, 18, 30, 7000, 1000},
    };
    for (const Case& c : cases) {
        Fresh();
        const std::vector<fighter_test::SpawnCall> spark = {{0, uqkSpark, 4000, 2000}};
        EXPECT_EQ(fighter_test::SpawnRequestsOf(UqaDef(), c.Action, 40), spark) << c.Action;
        Enter(0, c.Action);
        for (int32_t f = 0; f < c.Total; ++f) {
            fighter_test::CallCurrent(UqaDef());
            const TFighterRecord& r = Own();
            if (f == 0) {
                EXPECT_EQ(r.AttackOff, 0) << c.Action;
                EXPECT_EQ(r.Damage, c.Damage) << c.Action;
                EXPECT_EQ(r.AttackLevel, 1) << c.Action;
            }
            EXPECT_EQ(r.AttackOff, f < 8 ? 0 : 1) << c.Action << " " << f;
            EXPECT_EQ(r.GuardedDamageBonus, c.Bonus) << c.Action;
            EXPECT_EQ(r.Posture, f < c.TurnAt + 4 ? psCrouch : psStand) << c.Action << " " << f;
            const int32_t turn = f == c.TurnAt ? 2 : f == c.Total - 1 ? 1 : 0;
            EXPECT_EQ(r.TurnRequest, turn) << c.Action << " " << f;
        }
        EXPECT_EQ(Own().Action, actStand) << c.Action;
    }
}

}  // namespace

}  // namespace uqa_normals_test
