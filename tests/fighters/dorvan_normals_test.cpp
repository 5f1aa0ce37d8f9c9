// Dorvan's standing, crouching and air normals against thessa: chains and restarts by frame, cancels that
// depend on contact, contacts under the real hit resolution (the heavy punch turning into its
// follow-through, the air heavy punch's two hits), the jab behind every unlisted number and the air
// normals' landings. A small fixture gives every cell of his sheet a reach box.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "fighters/dorvan/dorvan.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/dorvan_sandbox.h"

namespace dorvan_normals_test {

namespace {

using fighter_test::CloseGroups;
using fighter_test::Enter;
using fighter_test::OpenGroups;
using fighter_test::OpenNow;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward for it.
constexpr uint32_t kFwd = padkRight;

// The opponent dx ahead of side 0: inside the reach box, or well out of it.
constexpr int32_t kClose = 3000;
constexpr int32_t kFar = 20000;
void PlaceOpponent(int32_t dx) { Opp().X = Own().X + dx; }

// 40 pixels ahead at body height; the tall one also reaches the ground from 60 pixels up.
constexpr TBox kReach{0, -70, 40, -10};
constexpr TBox kTallReach{0, -70, 40, 80};
void ArmAllCells() { fighter_test::ArmAllCells(0, kReach); }

void SwitchGuardOff() {
    TrainingMode = 1;
    GuardDisabled = 1;
}

constexpr uint32_t k47 = 0xF0u;
constexpr uint32_t k37 = 0xF8u;

class DorvanNormals : public DorvanVsThessa {
protected:
    // Each case from a fresh pair (no taps left over), before its run `prepare` if given.
    static void ExpectChains(std::initializer_list<fighter_test::ChainCase> cases,
                             void (*prepare)() = nullptr) {
        fighter_test::ExpectChains(
            cases, [] { Fresh(); }, prepare);
    }
};

TEST_F(DorvanNormals, StandingChainsRestartsAndEnds) {
    ExpectChains({
        // The jab: LP within 2 restarts on 5-11; on 12-14 within 4, down gives 1290 and LK 1285.
        {"jab: nothing ends at 15", dvnStandLP, 0, 0, -1, {14, actStand}},
        {"jab: LP on 3 is seen on 5 and restarts", dvnStandLP, 0, padkLP, 3, {5, dvnStandLP}},
        {"jab: LP on 2 is too old by 5", dvnStandLP, 0, padkLP, 2, {14, actStand}},
        {"jab: LP with down on 6 restarts", dvnStandLP, padkDown, padkLP, 6, {6, dvnStandLP}},
        {"jab: LP with down on 11 restarts", dvnStandLP, padkDown, padkLP, 11, {11, dvnStandLP}},
        {"jab: LP on 12 restarts", dvnStandLP, 0, padkLP, 12, {12, dvnStandLP}},
        {"jab: LP with down on 12 gives 1290", dvnStandLP, padkDown, padkLP, 12, {12, dvnCrouchLP}},
        {"jab: LK on 8 is seen on 12 within 4", dvnStandLP, 0, padkLK, 8, {12, dvnFarLK}},
        {"jab: LK on 7 is too old by 12", dvnStandLP, 0, padkLK, 7, {14, actStand}},
        {"jab: LK on 14", dvnStandLP, 0, padkLK, 14, {14, dvnFarLK}},
        // Both light kicks repeat on LK and go low with down held.
        {"near kick: nothing ends at 14", dvnNearLK, 0, 0, -1, {13, actStand}},
        {"near kick: LK on 9 is seen on 11", dvnNearLK, 0, padkLK, 9, {11, dvnNearLK}},
        {"near kick: LK on 8 is too old by 11", dvnNearLK, 0, padkLK, 8, {13, actStand}},
        {"near kick: LK with down on 13", dvnNearLK, padkDown, padkLK, 13, {13, dvnCrouchLK}},
        {"far kick: nothing ends at 18", dvnFarLK, 0, 0, -1, {17, actStand}},
        {"far kick: LK on 17", dvnFarLK, 0, padkLK, 17, {17, dvnFarLK}},
        {"far kick: LK with down on 9 is seen on 11", dvnFarLK, padkDown, padkLK, 9, {11, dvnCrouchLK}},
        // The near heavy kick's low chain waits for contact, on 11-14 only.
        {"near heavy kick: nothing ends at 28", dvnNearHK, 0, 0, -1, {27, actStand}},
        {"near heavy kick: LK with down on 12 without contact",
         dvnNearHK,
         padkDown,
         padkLK,
         12,
         {27, actStand}},
        {"near heavy kick: LK with down on 12 after contact",
         dvnNearHK,
         padkDown,
         padkLK,
         12,
         {12, dvnCrouchLK},
         7},
        {"near heavy kick: LK with down on 15 after contact",
         dvnNearHK,
         padkDown,
         padkLK,
         15,
         {27, actStand},
         7},
        {"near heavy kick: LK alone on 12 after contact", dvnNearHK, 0, padkLK, 12, {27, actStand}, 7},
        {"far heavy kick: nothing ends at 33", dvnFarHK, 0, 0, -1, {32, actStand}},
        {"heavy punch: nothing ends at 32", dvnStandHP, 0, 0, -1, {31, actStand}},
        {"follow-through: ends at 22", dvnStandHPFollowUp, 0, 0, -1, {21, actStand}},
        {"forward punch: nothing ends at 21", dvnForwardLP, 0, 0, -1, {20, actStand}},
    });
}

TEST_F(DorvanNormals, CrouchingChainsRestartsAndEnds) {
    ExpectChains({
        // Crouching jab: only its own repeat while live; then LP stands up into the jab unless down is held.
        {"crouching jab: nothing ends at 20", dvnCrouchLP, padkDown, 0, -1, {19, actCrouch}},
        {"crouching jab: LP with down on 6", dvnCrouchLP, padkDown, padkLP, 6, {6, dvnCrouchLP}},
        {"crouching jab: LP alone on 6 is seen on 8 as the jab", dvnCrouchLP, 0, padkLP, 6, {8, dvnStandLP}},
        {"crouching jab: LP alone on 19", dvnCrouchLP, 0, padkLP, 19, {19, dvnStandLP}},
        {"crouching jab: LP with down on 17", dvnCrouchLP, padkDown, padkLP, 17, {17, dvnCrouchLP}},
        {"crouching jab: LK with down on 6 is seen on 8", dvnCrouchLP, padkDown, padkLK, 6, {8, dvnCrouchLK}},
        {"crouching jab: LK with down on 5 is lost", dvnCrouchLP, padkDown, padkLK, 5, {19, actCrouch}},
        {"crouching jab: LK alone on 9 is refused", dvnCrouchLP, 0, padkLK, 9, {19, actCrouch}},
        // The spare crouching punch keeps its number and leads into the heavy kick.
        {"spare punch: nothing ends at 20", dvnCrouchSpare, padkDown, 0, -1, {19, actCrouch}},
        {"spare punch: HK with down on 11", dvnCrouchSpare, padkDown, padkHK, 11, {11, dvnCrouchHK}},
        {"spare punch: HK with down on 17", dvnCrouchSpare, padkDown, padkHK, 17, {17, dvnCrouchHK}},
        {"spare punch: LP with down and forward on 15 restarts",
         dvnCrouchSpare,
         padkDown | kFwd,
         padkLP,
         15,
         {15, dvnCrouchSpare}},
        {"spare punch: LP with down on 15 is refused", dvnCrouchSpare, padkDown, padkLP, 15, {19, actCrouch}},
        // Crouching kick: restarts on LK with down from frame 7.
        {"crouching kick: nothing ends at 13", dvnCrouchLK, padkDown, 0, -1, {12, actCrouch}},
        {"crouching kick: LK on 5 is seen on 7", dvnCrouchLK, padkDown, padkLK, 5, {7, dvnCrouchLK}},
        {"crouching kick: LK on 4 is too old by 7", dvnCrouchLK, padkDown, padkLK, 4, {12, actCrouch}},
        {"crouching kick: LK on 12 restarts", dvnCrouchLK, padkDown, padkLK, 12, {12, dvnCrouchLK}},
        {"crouching kick: LK standing on 8 is refused", dvnCrouchLK, 0, padkLK, 8, {12, actCrouch}},
        {"crouching heavy punch: nothing ends at 36", dvnCrouchHP, padkDown, 0, -1, {35, actCrouch}},
        {"crouching heavy kick: nothing ends at 35", dvnCrouchHK, padkDown, 0, -1, {34, actCrouch}},
    });
}

// Contact on the active frame, hit or guarded, opens groups 4-7 (3-7 for the crouching heavy punch) in
// every row for the rest of the live frames; a whiff keeps only the guard and hit rows open.
TEST_F(DorvanNormals, ContactOpensTheLiveFramesInEveryRow) {
    struct Case {
        const char* What;
        int32_t Action;
        uint32_t Hold;
        int32_t ActiveFrame;
        int32_t LastLive;
        int32_t Distance;
        bool GuardOff;
        int32_t Mode;
        uint32_t Groups = k47;
        OpenGroups After{};  // the frame after the live span
    };
    const Case cases[] = {
        {"jab hit", dvnStandLP, 0, 4, 7, kClose, true, cmHit},
        {"jab guarded", dvnStandLP, 0, 4, 7, kClose, false, cmGuarded},
        {"jab whiff", dvnStandLP, 0, 4, 7, kFar, true, cmNone},
        {"near kick hit", dvnNearLK, 0, 5, 7, kClose, true, cmHit},
        {"near kick whiff", dvnNearLK, 0, 5, 7, kFar, true, cmNone},
        {"far kick guarded", dvnFarLK, 0, 5, 7, kClose, false, cmGuarded},
        {"far kick whiff", dvnFarLK, 0, 5, 7, kFar, true, cmNone},
        {"forward punch hit", dvnForwardLP, 0, 5, 8, kClose, true, cmHit},
        {"forward punch whiff", dvnForwardLP, 0, 5, 8, kFar, true, cmNone},
        {"crouching jab guarded", dvnCrouchLP, padkDown, 4, 7, kClose, false, cmGuarded},
        {"crouching jab whiff", dvnCrouchLP, padkDown, 4, 7, kFar, true, cmNone},
        {"crouching kick hit", dvnCrouchLK, padkDown, 4, 6, kClose, true, cmHit},
        {"crouching kick whiff", dvnCrouchLK, padkDown, 4, 6, kFar, true, cmNone},
        {"crouching heavy kick hit", dvnCrouchHK, padkDown, 10, 13, kClose, true, cmHit},
        {"crouching heavy kick whiff", dvnCrouchHK, padkDown, 10, 13, kFar, true, cmNone},
        {"crouching heavy punch hit", dvnCrouchHP, padkDown, 12, 15, kClose, true, cmHit, k37, {0, k37, k37}},
        {"crouching heavy punch whiff",
         dvnCrouchHP,
         padkDown,
         12,
         15,
         kFar,
         true,
         cmNone,
         k37,
         {0, k37, k37}},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        if (c.GuardOff) SwitchGuardOff();
        SetSandboxPad(0, c.Hold);
        Enter(0, c.Action);
        CloseGroups(0);
        for (int32_t f = 0; f <= c.ActiveFrame; ++f) {
            PlaceOpponent(c.Distance);  // the steps of some moves must not carry him past her
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().CancelMode, c.Mode) << c.What;
        const bool contact = c.Mode != cmNone;
        EXPECT_EQ(Own().AttackOff, contact ? 1 : 0) << c.What;
        for (int32_t f = c.ActiveFrame + 1; f <= c.LastLive; ++f) {
            StepSandboxFrame();
            ASSERT_EQ(Own().Action, c.Action) << c.What;
            const OpenGroups want =
                contact ? OpenGroups{c.Groups, c.Groups, c.Groups} : OpenGroups{0, c.Groups, c.Groups};
            EXPECT_EQ(OpenNow(0), want) << c.What << " frame " << f;
        }
        // Contact or not, the first frame after the live span opens no row without contact.
        StepSandboxFrame();
        EXPECT_EQ(OpenNow(0), c.After) << c.What;
        SetSandboxPad(0, 0);
    }
}

// The heavy punch hit or guarded turns into its follow-through on the next frame; whiffed, it runs its 32
// frames.
TEST_F(DorvanNormals, HeavyPunchTurnsIntoItsFollowThroughOnContact) {
    struct Case {
        const char* What;
        int32_t Distance;
        bool GuardOff;
        int32_t Mode;
    };
    const Case cases[] = {
        {"hit", kClose, true, cmHit}, {"guarded", kClose, false, cmGuarded}, {"whiff", kFar, true, cmNone}};
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        if (c.GuardOff) SwitchGuardOff();
        Enter(0, dvnStandHP);
        CloseGroups(0);
        for (int32_t f = 0; f <= 6; ++f) {
            PlaceOpponent(c.Distance);
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().CancelMode, c.Mode) << c.What;
        if (c.Mode == cmNone) {
            EXPECT_EQ(Own().Action, dvnStandHP) << c.What;
            StepSandboxFrames(24);  // frames 7-30
            EXPECT_EQ(Own().Action, dvnStandHP) << c.What;
            StepSandboxFrame();
            EXPECT_EQ(Own().Action, actStand) << c.What;
            continue;
        }
        ASSERT_EQ(Own().Action, dvnStandHPFollowUp) << c.What;
        EXPECT_EQ(Own().ActionFrame, 0) << c.What;
        StepSandboxFrame();
        EXPECT_EQ(Own().Cell, 37) << c.What;
        EXPECT_EQ(Own().UnguardableCrouch, 1) << c.What;
        EXPECT_EQ(OpenNow(0), (OpenGroups{0, 0xC0u, 0xC0u})) << c.What;
        StepSandboxFrames(20);  // frames 1-20
        EXPECT_EQ(Own().Action, dvnStandHPFollowUp) << c.What;
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, actStand) << c.What;
    }
}

// With thessa kept in reach on every frame and her guard off, each arming connects exactly once; the near
// heavy kick's rewritten codes do not arm it again.
TEST_F(DorvanNormals, EachArmingConnectsOnce) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
    };
    const Case cases[] = {
        {dvnStandLP, 0},         {dvnNearLK, 0},          {dvnFarLK, 0},           {dvnFarHK, 0},
        {dvnNearHK, 0},          {dvnForwardLP, 0},       {dvnCrouchLP, padkDown}, {dvnCrouchSpare, padkDown},
        {dvnCrouchLK, padkDown}, {dvnCrouchHP, padkDown}, {dvnCrouchHK, padkDown},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        SetSandboxPad(0, c.Hold);
        Enter(0, c.Action);
        CloseGroups(0);
        int32_t hits = 0;
        for (int32_t i = 0; i < 40 && Own().Action == c.Action; ++i) {
            PlaceOpponent(kClose);
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Opp().Stamina < stamina) ++hits;
        }
        EXPECT_EQ(hits, 1) << c.Action;
        SetSandboxPad(0, 0);
    }
}

// The crouching heavy kick trips a standing thessa with her guard on: it cannot be guarded standing, and
// she goes down short.
TEST_F(DorvanNormals, CrouchingHeavyKickTripsAStandingOpponentWithHerGuardOn) {
    ArmAllCells();
    SetSandboxPad(0, padkDown);
    Enter(0, dvnCrouchHK);
    CloseGroups(0);
    for (int32_t f = 0; f <= 10; ++f) {
        PlaceOpponent(kClose);
        StepSandboxFrame();
    }
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_EQ(Opp().Action, actKnockdownShort);
}

// Held in the air level with thessa, the air heavy punch connects on both its live frames: 4000, then 3000.
TEST_F(DorvanNormals, AirHeavyPunchHitsTwice) {
    fighter_test::ArmAllCells(0, kTallReach);
    SwitchGuardOff();
    Enter(0, dvnAirHP);
    std::vector<int32_t> hitFrames;
    std::vector<int32_t> damages;
    for (int32_t i = 0; i < 30 && Own().Action == dvnAirHP; ++i) {
        Own().Posture = psAir;
        Own().Y = kFloorY - 6000;
        Own().VelocityY = 0;
        PlaceOpponent(kClose);
        const int32_t frame = Own().ActionFrame;
        const int32_t stamina = Opp().Stamina;
        StepSandboxFrame();
        if (Opp().Stamina < stamina) {
            hitFrames.push_back(frame);
            damages.push_back(Own().Damage);
        }
    }
    EXPECT_EQ(hitFrames, (std::vector<int32_t>{12, 16}));
    EXPECT_EQ(damages, (std::vector<int32_t>{4000, 3000}));
}

// The air light punch stays out from frame 7 until it touches or he lands; it lands short after a normal
// jump and long after a high one, like every air normal.
TEST_F(DorvanNormals, AirNormalsStayLiveUntilTheLandingThatMatchesTheJump) {
    struct Case {
        int32_t Action;
        int32_t JumpKind;
        int32_t Landing;
    };
    const Case cases[] = {
        {dvnAirLP, 0, actLand},     {dvnAirLP, 2, actLandLong}, {dvnAirLK, 0, actLand},
        {dvnAirHP, 1, actLandLong}, {dvnAirHK, 0, actLand},     {dvnAirHK, 2, actLandLong},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(0, c.Action);
        Own().Posture = psAir;
        Own().Y = kFloorY - 8000;
        Own().VelocityY = 0;
        Own().FallAccel = Own().GravityStart;
        Own().JumpKind = c.JumpKind;
        int32_t lastFrame = -1;
        for (int32_t i = 0; i < 200 && Own().Action == c.Action; ++i) {
            lastFrame = Own().ActionFrame;
            if (c.Action == dvnAirLP && lastFrame > 7) {
                EXPECT_EQ(Own().AttackOff, 0) << "frame " << lastFrame;
            }
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().Action, c.Landing) << c.Action << " " << c.JumpKind;
        if (c.Action == dvnAirLP) {
            EXPECT_GT(lastFrame, 10) << "the punch was out when he landed";
        }
    }
}

TEST_F(DorvanNormals, EveryOwnNumberWithoutAMoveRunsTheJabAndEndsStanding) {
    for (const int32_t action : {1287, 1295, 1311, 1353, 2000, 2560}) {
        Fresh();
        Enter(0, action);
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().Cell, 10);
        StepSandboxFrames(14);  // frames 1-14
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 15) << action;
    }
}

}  // namespace

}  // namespace dorvan_normals_test
