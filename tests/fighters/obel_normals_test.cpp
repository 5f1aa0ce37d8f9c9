// Obel's normals against thessa: chains, restarts and ends by frame and by distance, the alternating
// jabs, the repeating near kick, the held heavy kick follow-up, cancels that open after a contact under
// the real hit resolution, one contact per arming, the damage of the two-hit kicks by contact frame, and
// the air attacks' ends, landings and slower fall.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "fighters/obel/obel.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/obel_sandbox.h"

namespace obel_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::ChainOutcome;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward for it.
constexpr uint32_t kFwd = padkRight;
constexpr int32_t kNear = 2000;  // within the near light kick's reach

class ObelNormals : public ObelVersusThessa {};

void OpponentFar() { PlaceOpponent(kFar); }

// No attack box reaches thessa here: contact only where a case switches the attack off as a hit would.
// A press on frame f is seen on frames f to f+2 (f+4 for the four-entry windows).
TEST_F(ObelNormals, ChainsRestartsAndEnds) {
    ExpectChains(
        {
            // The jabs alternate: LP with down on their live frames, LP alone from 8 on.
            {"jab: nothing ends at 15", oblJab, 0, 0, -1, {15, actStand}},
            {"jab: LP on 5 gives nothing", oblJab, 0, padkLP, 5, {15, actStand}},
            {"jab: LP with down on 5", oblJab, padkDown, padkLP, 5, {5, oblJab2}},
            {"jab: LP on 8", oblJab, 0, padkLP, 8, {8, oblJab2}},
            {"jab: LP on 13", oblJab, 0, padkLP, 13, {13, oblJab2}},
            {"jab: LP with down on 9", oblJab, padkDown, padkLP, 9, {9, oblCrouchLP}},
            {"jab: LK on 9 far", oblJab, 0, padkLK, 9, {9, oblFarLK}},
            {"jab: LK on 9 near", oblJab, 0, padkLK, 9, {9, oblNearLK}, -1, kNear},
            {"jab: HP on 14", oblJab, 0, padkHP, 14, {14, oblNearHP}},
            {"jab: HP on 11 is gone by 14", oblJab, 0, padkHP, 11, {15, actStand}},
            {"jab: LK with down on 9 stands", oblJab, padkDown, padkLK, 9, {9, oblFarLK}},
            {"second jab: nothing ends at 15", oblJab2, 0, 0, -1, {15, actStand}},
            {"second jab: LP with down on 6", oblJab2, padkDown, padkLP, 6, {6, oblJab}},
            {"second jab: LP on 8", oblJab2, 0, padkLP, 8, {8, oblJab}},
            {"second jab: LK with down on 10", oblJab2, padkDown, padkLK, 10, {10, oblCrouchLK}},
            {"second jab: HP on 12 is seen on 14", oblJab2, 0, padkHP, 12, {14, oblNearHP}},
            // Forward punch: HK on its live frames only after contact.
            {"forward punch: nothing ends at 16", oblForwardLP, 0, 0, -1, {16, actStand}},
            {"forward punch: HK on 7 before contact is lost", oblForwardLP, 0, padkHK, 7, {16, actStand}},
            {"forward punch: HK on 7 after contact", oblForwardLP, 0, padkHK, 7, {7, oblFarHK}, 5},
            {"forward punch: HP on 13", oblForwardLP, 0, padkHP, 13, {13, oblFarHP}},
            {"forward punch: HP on 10 is gone by 13", oblForwardLP, 0, padkHP, 10, {16, actStand}},
            // Far light kick.
            {"far kick: nothing ends at 16", oblFarLK, 0, 0, -1, {16, actStand}},
            {"far kick: LK on 8 far", oblFarLK, 0, padkLK, 8, {8, oblFarLK}},
            {"far kick: LK on 8 near", oblFarLK, 0, padkLK, 8, {8, oblNearLK}, -1, kNear},
            {"far kick: LK with down on 14", oblFarLK, padkDown, padkLK, 14, {14, oblCrouchLK}},
            {"far kick: LP with forward on 13", oblFarLK, kFwd, padkLP, 13, {13, oblForwardLP}},
            {"far kick: LP on 13", oblFarLK, 0, padkLP, 13, {13, oblJab}},
            {"far kick: HK on 15", oblFarLK, 0, padkHK, 15, {15, oblFarHK}},
            // Near light kick: repeats itself near, turns into the far kick away.
            {"near kick: nothing ends at 13", oblNearLK, 0, 0, -1, {13, actStand}},
            {"near kick: LK on 5 near repeats", oblNearLK, 0, padkLK, 5, {5, oblNearLK}, -1, kNear},
            {"near kick: LK on 5 far", oblNearLK, 0, padkLK, 5, {5, oblFarLK}},
            {"near kick: LK with down on 9", oblNearLK, padkDown, padkLK, 9, {9, oblCrouchLK}},
            {"near kick: HK on 8", oblNearLK, 0, padkHK, 8, {8, oblNearHK}},
            {"near kick: LP on 11", oblNearLK, 0, padkLP, 11, {11, oblJab}},
            // Heavy attacks.
            {"near heavy punch: nothing ends at 24", oblNearHP, 0, 0, -1, {24, actStand}},
            {"near heavy punch: HK on 14", oblNearHP, 0, padkHK, 14, {14, oblFarHK}},
            {"near heavy punch: HK on 10 is gone by 14", oblNearHP, 0, padkHK, 10, {24, actStand}},
            {"far heavy punch: nothing ends at 29", oblFarHP, 0, 0, -1, {29, actStand}},
            {"far heavy kick: nothing ends at 33", oblFarHK, 0, 0, -1, {33, actStand}},
            {"far heavy kick: HK held from 0 goes on at 23", oblFarHK, padkHK, 0, -1, {23, oblFarHKHeld}},
            {"near heavy kick: nothing ends at 49", oblNearHK, 0, 0, -1, {49, actStand}},
            {"held follow-up: nothing ends at 49", oblFarHKHeld, 0, 0, -1, {49, actStand}},
            // Crouching normals, down held.
            {"crouching jab: nothing ends at 15", oblCrouchLP, padkDown, 0, -1, {15, actCrouch}},
            {"crouching jab: LP on 6", oblCrouchLP, padkDown, padkLP, 6, {6, oblCrouchLP}},
            {"crouching jab: LP standing on 9", oblCrouchLP, 0, padkLP, 9, {9, oblJab}},
            {"crouching jab: LK on 9 before contact is lost",
             oblCrouchLP,
             padkDown,
             padkLK,
             9,
             {15, actCrouch}},
            {"crouching jab: LK on 9 after contact", oblCrouchLP, padkDown, padkLK, 9, {9, oblCrouchLK}, 4},
            {"crouching jab: HP on 6 after contact is seen on 10",
             oblCrouchLP,
             padkDown,
             padkHP,
             6,
             {10, oblCrouchHP},
             4},
            {"crouching jab: HP on 9 before contact is gone by 12",
             oblCrouchLP,
             padkDown,
             padkHP,
             9,
             {15, actCrouch}},
            {"crouching jab: HP on 10 before contact", oblCrouchLP, padkDown, padkHP, 10, {12, oblCrouchHP}},
            {"crouching kick: nothing ends at 17", oblCrouchLK, padkDown, 0, -1, {17, actCrouch}},
            {"crouching kick: LK on 9 restarts", oblCrouchLK, padkDown, padkLK, 9, {9, oblCrouchLK}},
            {"crouching kick: LK on 15 restarts", oblCrouchLK, padkDown, padkLK, 15, {15, oblCrouchLK}},
            {"crouching kick: LK on 6 is gone by 9", oblCrouchLK, padkDown, padkLK, 6, {17, actCrouch}},
            {"crouching kick: HP on 9 is seen on 11", oblCrouchLK, padkDown, padkHP, 9, {11, oblCrouchHP}},
            {"crouching kick: HK on 11 is seen on 12", oblCrouchLK, padkDown, padkHK, 11, {12, oblCrouchHK}},
            {"crouching heavy punch: nothing ends at 28", oblCrouchHP, padkDown, 0, -1, {28, actCrouch}},
            {"sweep: nothing ends at 28", oblCrouchHK, padkDown, 0, -1, {28, actCrouch}},
            {"down-forward punch: nothing ends at 21", oblCrouchForwardLP, padkDown, 0, -1, {21, actCrouch}},
            {"down-forward punch: LP on 15 restarts",
             oblCrouchForwardLP,
             padkDown | kFwd,
             padkLP,
             15,
             {15, oblCrouchForwardLP}},
            {"down-forward punch: HP on 19", oblCrouchForwardLP, padkDown, padkHP, 19, {19, oblCrouchHP}},
        },
        Fresh, OpponentFar);
}

// The near kick repeats on LK only within 2399 of the opponent; at 2400 it becomes the far kick. The
// opponent is put back before every frame, so no push between them changes the distance.
TEST_F(ObelNormals, NearKickRepeatsWithin2399) {
    struct Case {
        int32_t Distance;
        ChainOutcome Expected;
    };
    for (const Case c :
         {Case{2399, {6, oblNearLK}}, Case{-2399, {6, oblNearLK}}, Case{2400, {6, oblFarLK}}}) {
        Fresh();
        Enter(0, oblNearLK);
        CloseGroups();
        ChainOutcome got{-1, 0};
        for (int32_t i = 0; i < 20; ++i) {
            const int32_t before = Own().ActionFrame;
            PlaceOpponent(c.Distance);
            SetSandboxPad(0, before == 6 ? padkLK : 0);
            StepSandboxFrame();
            if (Own().Action != oblNearLK || Own().ActionFrame != before + 1) {
                got = {before, Own().Action};
                break;
            }
        }
        EXPECT_EQ(got.Frame, c.Expected.Frame) << c.Distance;
        EXPECT_EQ(got.Action, c.Expected.Action) << c.Distance;
        // Repeated, it goes on from frame 3.
        if (c.Expected.Action == oblNearLK) {
            EXPECT_EQ(Own().ActionFrame, 3) << c.Distance;
        }
        SetSandboxPad(0, 0);
    }
}

// HK pressed on frame p and held: the follow-up starts at the first of 23-26 at which HK has been held
// for more than two frames, or never, and the kick ends at 33.
TEST_F(ObelNormals, HeldHeavyKickGoesOnAtTheFirstFrameHeldLongEnough) {
    struct Case {
        int32_t PressAt;
        ChainOutcome Expected;
    };
    for (const Case c :
         {Case{10, {23, oblFarHKHeld}}, Case{21, {23, oblFarHKHeld}}, Case{22, {24, oblFarHKHeld}},
          Case{24, {26, oblFarHKHeld}}, Case{25, {33, actStand}}}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, oblFarHK);
        CloseGroups();
        ChainOutcome got{-1, 0};
        for (int32_t i = 0; i < 40; ++i) {
            const int32_t before = Own().ActionFrame;
            SetSandboxPad(0, before >= c.PressAt ? padkHK : 0);
            StepSandboxFrame();
            if (Own().Action != oblFarHK) {
                got = {before, Own().Action};
                break;
            }
        }
        EXPECT_EQ(got.Frame, c.Expected.Frame) << c.PressAt;
        EXPECT_EQ(got.Action, c.Expected.Action) << c.PressAt;
        SetSandboxPad(0, 0);
    }
}

// An own number the setup leaves unlisted plays the jab under its own number and ends like it.
TEST_F(ObelNormals, EveryOwnNumberWithoutAMoveRunsTheJab) {
    for (const int32_t action : {oblNoMove, 1357, 2560}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, action);
        StepSandboxFrames(5);
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().Cell, 17) << action;
        StepSandboxFrames(11);  // frames 5-15
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_GE(Own().ActionFrame, 16) << action;
    }
}

// A contact on the active frame (hit or guarded) opens the wider set on the live frames that follow;
// a whiff keeps the live set.
TEST_F(ObelNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open live4{0, k47, k47};
    const Open all4{k47, k47, k47};
    ExpectContactCancels(
        Fresh,
        {
            {"jab hit", oblJab, 0, 4, 7, kClose, true, cmHit, all4, live4},
            {"jab guarded", oblJab, 0, 4, 7, kClose, false, cmGuarded, all4, live4},
            {"jab whiff", oblJab, 0, 4, 7, kFar, true, cmNone, all4, live4},
            {"far heavy punch hit", oblFarHP, 0, 10, 13, kClose, true, cmHit, all4, live4},
            {"near heavy punch hit", oblNearHP, 0, 4, 8, kClose, true, cmHit, {k37, k37, k37}, {0, k37, k37}},
            {"crouching jab hit", oblCrouchLP, padkDown, 4, 7, kClose, true, cmHit, Open{k47, 0, 0}, live4},
            {"crouching jab whiff", oblCrouchLP, padkDown, 4, 7, kFar, true, cmNone, Open{k47, 0, 0}, live4},
            {"near kick hit", oblNearLK, 0, 4, 7, kClose, true, cmHit, all4, Open{0, k37, k57}},
        });
}

// Thessa kept in reach with her guard off: each arming connects once, the two-hit kicks twice.
TEST_F(ObelNormals, EachArmingConnectsOnce) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Hits;
    };
    const Case cases[] = {
        {oblJab, 0, 1},
        {oblNearHP, 0, 1},
        {oblFarHP, 0, 1},
        {oblFarHK, 0, 1},
        {oblNearHK, 0, 2},
        {oblFarHKHeld, 0, 2},
        {oblCrouchLP, padkDown, 1},
        {oblCrouchHP, padkDown, 1},
        {oblCrouchLK, padkDown, 1},
        {oblCrouchForwardLP, padkDown, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(c.Action, c.Hold), c.Hits) << c.Action;
    }
}

// Thessa steps into reach on the given frame (out of reach before): what her life loses.
int32_t LifeLostFromContactAt(int32_t action, int32_t frame) {
    ArmAllCells();
    SwitchGuardOff();
    Enter(0, action);
    CloseGroups();
    const int32_t life = Opp().Life;
    for (int32_t i = 0; i < 50 && Own().Action == action; ++i) {
        PlaceOpponent(Own().ActionFrame >= frame ? kClose : kFar);
        const int32_t before = Opp().Life;
        StepSandboxFrame();
        if (Opp().Life < before) break;
    }
    return life - Opp().Life;
}

// The follow-up's second hit is strongest on its first frame; the near kick's is as strong on any.
TEST_F(ObelNormals, SecondHitDamageByContactFrame) {
    Fresh();
    const int32_t heldFirstFrame = LifeLostFromContactAt(oblFarHKHeld, 24);
    Fresh();
    const int32_t heldLater = LifeLostFromContactAt(oblFarHKHeld, 25);
    Fresh();
    const int32_t nearFirstFrame = LifeLostFromContactAt(oblNearHK, 24);
    Fresh();
    const int32_t nearLast = LifeLostFromContactAt(oblNearHK, 37);
    // 7200 against 6000, and 14200 on the near kick's first and last live frames.
    ASSERT_GT(heldLater, 0);
    EXPECT_GT(heldFirstFrame, heldLater * 11 / 10);
    EXPECT_GT(nearFirstFrame, heldLater * 2);
    EXPECT_GT(nearLast, heldLater * 2);
}

void HighInTheAir() {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
}

// Called a frame at a time high in the air: where each air attack ends and at which count.
TEST_F(ObelNormals, AirAttacksEndInTheirAirborneAction) {
    struct Case {
        int32_t Action;
        int32_t Length;
        int32_t Then;
    };
    const Case cases[] = {{oblAirLP, 13, actAirForward},
                          {oblAirHP, 24, actAirForward},
                          {oblAirLK, 600, actAirForward},
                          {oblAirHK, 33, actAirAfterAttack},
                          {oblAirBackHP, 53, actAirForward}};
    for (const Case& c : cases) {
        Fresh();
        Enter(0, c.Action);
        HighInTheAir();
        int32_t calls = 0;
        while (Own().Action == c.Action && calls < 700) {
            obel_test::CallOnce();
            ++calls;
            // The dive kick stays live from 5 on for as long as it lasts.
            if (c.Action == oblAirLK && calls > 5) {
                ASSERT_EQ(Own().AttackOff, 0) << calls;
            }
        }
        EXPECT_EQ(calls, c.Length) << c.Action;
        EXPECT_EQ(Own().Action, c.Then) << c.Action;
        EXPECT_EQ(Own().ActionFrame, c.Length) << c.Action;
    }
}

// Landing ends an air attack early: into the landing, or the long landing after a high jump.
TEST_F(ObelNormals, AirAttacksLandIntoTheLandingOfTheirJump) {
    for (const int32_t action : {oblAirLK, oblAirHK, oblAirBackHP}) {
        for (const uint8_t jumpKind : {uint8_t{0}, uint8_t{2}}) {
            Fresh();
            Enter(0, action);
            Own().Posture = psAir;
            Own().JumpKind = jumpKind;
            Own().Y = kFloorY - 3000;
            Own().VelocityY = 300;
            Own().FallAccel = 48.0;
            for (int32_t i = 0; i < 40 && Own().Action == action; ++i) StepSandboxFrame();
            EXPECT_EQ(Own().Action, jumpKind == 0 ? actLand : actLandLong) << action << " " << int{jumpKind};
        }
    }
}

// The back heavy punch takes 0.3 off the fall's acceleration on every call, so from the same height,
// speed and acceleration it has fallen less than the heavy punch after the same frames.
TEST_F(ObelNormals, AirBackHeavyPunchFallsSlower) {
    Enter(0, oblAirBackHP);
    HighInTheAir();
    Own().FallAccel = 24.0;
    double accel = 24.0;
    for (int32_t f = 0; f < 53; ++f) {
        obel_test::CallOnce();
        accel -= 0.3;
        EXPECT_DOUBLE_EQ(Own().FallAccel, accel) << f;
    }
    int32_t fallen[2] = {};
    const int32_t actions[2] = {oblAirBackHP, oblAirHP};
    for (int32_t i = 0; i < 2; ++i) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, actions[i]);
        HighInTheAir();
        Own().FallAccel = 24.0;
        const int32_t start = Own().Y;
        StepSandboxFrames(12);
        ASSERT_EQ(Own().Action, actions[i]);
        fallen[i] = Own().Y - start;
    }
    EXPECT_GT(fallen[1], 0);
    EXPECT_LT(fallen[0], fallen[1]);
}

}  // namespace

}  // namespace obel_normals_test
