// Wyx's normals against thessa: chains and restarts by frame and by distance, cancels that depend on
// contact under the real hit resolution, the two-hit heavy kick, the unguardable frames, the air attacks
// that stay live until contact or landing, and the dive kick that keeps what was live when it began.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "fighters/wyx/wyx.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/wyx_sandbox.h"

namespace wyx_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

// Side 0 faces right at the start, so right is forward and left is back for it.
constexpr uint32_t kFwd = padkRight;
constexpr uint32_t kBack = padkLeft;

constexpr int32_t kClose = 3000;  // inside the reach box, and near for the near light punch
constexpr int32_t kFar = 20000;

class WyxNormals : public WyxVersusThessa {
protected:
    static void ExpectChains(std::initializer_list<ChainCase> cases) {
        for (const ChainCase& c : cases) {
            Fresh();
            PlaceOpponent(kFar);
            ExpectChain(c);
        }
    }
};

// No attack box reaches thessa here: contact only where a case switches the attack off as a hit would.
TEST_F(WyxNormals, ChainsRestartsAndEnds) {
    ExpectChains({
        {"far jab: nothing ends at 14", wyxFarLP, 0, 0, -1, {14, actStand}},
        {"far jab: LP on 5 restarts", wyxFarLP, 0, padkLP, 5, {5, wyxFarLP}},
        {"far jab: LP on 14 restarts", wyxFarLP, 0, padkLP, 14, {14, wyxFarLP}},
        {"far jab: LP with down on 6 before contact restarts", wyxFarLP, padkDown, padkLP, 6, {6, wyxFarLP}},
        {"far jab: LP with down on 6 after contact", wyxFarLP, padkDown, padkLP, 6, {6, wyxCrouchLP}, 4},
        {"far jab: LP with down on 9", wyxFarLP, padkDown, padkLP, 9, {9, wyxCrouchLP}},
        {"far jab: LK on 7 is seen on 8", wyxFarLP, 0, padkLK, 7, {8, wyxStandLK}},
        {"far jab: LK on 13", wyxFarLP, 0, padkLK, 13, {13, wyxStandLK}},
        // Near light punch: itself or the far one by the distance at the press; back keeps it near.
        {"near jab: nothing ends at 14", wyxNearLP, 0, 0, -1, {14, actStand}},
        {"near jab: LP on 5 near", wyxNearLP, 0, padkLP, 5, {5, wyxNearLP}, -1, kClose},
        {"near jab: LP on 5 far", wyxNearLP, 0, padkLP, 5, {5, wyxFarLP}},
        {"near jab: LP with back on 5 far", wyxNearLP, kBack, padkLP, 5, {5, wyxNearLP}},
        {"near jab: LP with down on 6", wyxNearLP, padkDown, padkLP, 6, {6, wyxCrouchLP}},
        {"near jab: LP on 12 far", wyxNearLP, 0, padkLP, 12, {12, wyxFarLP}},
        {"near jab: LK on 10", wyxNearLP, 0, padkLK, 10, {10, wyxStandLK}},
        {"near jab: HP on 8 far", wyxNearLP, 0, padkHP, 8, {8, wyxCloseHP}},
        {"near jab: HP on 12 near", wyxNearLP, 0, padkHP, 12, {12, wyxCloseHP}, -1, kClose},
        {"near jab: HP on 4 is gone by 7", wyxNearLP, 0, padkHP, 4, {14, actStand}},
        // Standing light kick.
        {"light kick: nothing ends at 16", wyxStandLK, 0, 0, -1, {16, actStand}},
        {"light kick: LK on 8", wyxStandLK, 0, padkLK, 8, {8, wyxStandLK}},
        {"light kick: LK with down on 15", wyxStandLK, padkDown, padkLK, 15, {15, wyxCrouchLK}},
        // Heavy attacks chain into nothing.
        {"heavy kick: nothing ends at 31", wyxStandHK, 0, 0, -1, {31, actStand}},
        {"heavy kick: LP on 10 changes nothing", wyxStandHK, 0, padkLP, 10, {31, actStand}},
        {"near heavy punch: nothing ends at 26", wyxCloseHP, 0, 0, -1, {26, actStand}},
        {"far heavy punch: nothing ends at 31", wyxFarHP, 0, 0, -1, {31, actStand}},
        // Crouching normals, down held unless the case says otherwise.
        {"crouching jab: nothing ends at 15", wyxCrouchLP, padkDown, 0, -1, {15, actCrouch}},
        {"crouching jab: LP on 6", wyxCrouchLP, padkDown, padkLP, 6, {6, wyxCrouchLP}},
        {"crouching jab: LP standing on 9 before contact is lost",
         wyxCrouchLP,
         0,
         padkLP,
         9,
         {15, actCrouch}},
        {"crouching jab: LP standing on 9 after contact", wyxCrouchLP, 0, padkLP, 9, {9, wyxFarLP}, 4},
        {"crouching jab: LP standing on 12", wyxCrouchLP, 0, padkLP, 12, {12, wyxFarLP}},
        {"crouching jab: LK on 9", wyxCrouchLP, padkDown, padkLK, 9, {9, wyxCrouchLK}},
        {"crouching kick: nothing ends at 15", wyxCrouchLK, padkDown, 0, -1, {15, actCrouch}},
        {"crouching kick: LK on 9 restarts", wyxCrouchLK, padkDown, padkLK, 9, {9, wyxCrouchLK}},
        {"crouching kick: LK on 5 is gone by 8", wyxCrouchLK, padkDown, padkLK, 5, {15, actCrouch}},
        {"spare crouching normal: HK on 11", wyxCrouchSpare, padkDown, padkHK, 11, {11, wyxSweep}},
        {"spare crouching normal: LP with forward on 15 restarts",
         wyxCrouchSpare,
         padkDown | kFwd,
         padkLP,
         15,
         {15, wyxCrouchSpare}},
        {"spare crouching normal: nothing ends at 17", wyxCrouchSpare, padkDown, 0, -1, {17, actCrouch}},
        {"crouching heavy punch: nothing ends at 26", wyxCrouchHP, padkDown, 0, -1, {26, actCrouch}},
        {"sweep: nothing ends at 27", wyxSweep, padkDown, 0, -1, {27, actCrouch}},
    });
}

// An own number the setup leaves unlisted plays the far jab under its own number.
TEST_F(WyxNormals, EveryOwnNumberWithoutAMoveRunsTheFarJab) {
    for (const int32_t action : {1284, 1285, 1349, 2560}) {
        Fresh();
        Enter(0, action);
        StepSandboxFrames(5);
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().Cell, 6) << action;
        StepSandboxFrames(10);  // frames 5-14
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 15) << action;
    }
}

// A contact on the active frame (hit or guarded) opens the later set on the live frames; a whiff keeps
// the live set.
TEST_F(WyxNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open c5{k37, k37, k37};
    const Open c4{0, k37, k37};
    const ContactCase cases[] = {
        {"far jab hit", wyxFarLP, 0, 4, 7, kClose, true, cmHit, c5, c4},
        {"far jab guarded", wyxFarLP, 0, 4, 7, kClose, false, cmGuarded, c5, c4},
        {"far jab whiff", wyxFarLP, 0, 4, 7, kFar, true, cmNone, c5, c4},
        {"near heavy punch hit", wyxCloseHP, 0, 7, 14, kClose, true, cmHit, c5, c4},
        {"crouching jab guarded", wyxCrouchLP, padkDown, 4, 7, kClose, false, cmGuarded, c5, c4},
        {"sweep hit", wyxSweep, padkDown, 8, 11, kClose, true, cmHit, {k47, k47, k47}, {0, k47, k47}},
        {"sweep whiff", wyxSweep, padkDown, 8, 11, kFar, true, cmNone, {k47, k47, k47}, {0, k47, k47}},
    };
    for (const ContactCase& c : cases) {
        Fresh();
        ExpectContactCancel(c);
    }
}

// Thessa kept in reach with her guard off: the heavy kick connects on frame 6 and again on frame 8; the
// light attacks once each.
TEST_F(WyxNormals, HeavyKickHitsTwiceAndTheOthersOnce) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        std::vector<int32_t> HitFrames;
    };
    const Case cases[] = {
        {wyxStandHK, 0, {6, 8}},      {wyxFarLP, 0, {4}},           {wyxStandLK, 0, {6}},
        {wyxCrouchLK, padkDown, {4}}, {wyxCrouchHP, padkDown, {6}},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        SetSandboxPad(0, c.Hold);
        Enter(0, c.Action);
        CloseGroups();
        std::vector<int32_t> hits;
        for (int32_t i = 0; i < 40 && Own().Action == c.Action; ++i) {
            PlaceOpponent(kClose);
            const int32_t frame = Own().ActionFrame;
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Opp().Stamina < stamina) hits.push_back(frame);
            if (c.Action == wyxStandHK && frame >= 6) {
                EXPECT_EQ(OpenNow(), (Open{0, 0, 0})) << "heavy kick frame " << frame;
            }
        }
        EXPECT_EQ(hits, c.HitFrames) << c.Action;
        SetSandboxPad(0, 0);
    }
}

// One handler call a frame from frame 0.
struct FrameState {
    int32_t Cell;
    uint8_t AttackOff;
    int32_t Damage;
    uint8_t UnguardableCrouch;
    uint8_t UnguardableAir;
    int32_t GuardedDamageBonus;
};
std::vector<FrameState> PlayByCalls(int32_t action, int32_t frames) {
    std::vector<FrameState> out;
    Enter(0, action);
    for (int32_t f = 0; f < frames && Own().Action == action; ++f) {
        wyx_test::CallOnce();
        out.push_back({Own().Cell, Own().AttackOff, Own().Damage, Own().UnguardableCrouch,
                       Own().UnguardableAir, Own().GuardedDamageBonus});
    }
    return out;
}

TEST_F(WyxNormals, UnguardableFramesAndTheHeavyKicksGuardedBonus) {
    const std::vector<FrameState> farHP = PlayByCalls(wyxFarHP, 32);
    ASSERT_EQ(farHP.size(), 32u);
    for (int32_t f = 0; f < 32; ++f) EXPECT_EQ(farHP[f].UnguardableCrouch, 1) << f;
    const std::vector<FrameState> closeHP = PlayByCalls(wyxCloseHP, 27);
    for (int32_t f = 0; f < 27; ++f) EXPECT_EQ(closeHP[f].UnguardableAir, f == 7 ? 1 : 0) << f;
    const std::vector<FrameState> hk = PlayByCalls(wyxStandHK, 32);
    for (int32_t f = 0; f < 32; ++f) {
        EXPECT_EQ(hk[f].GuardedDamageBonus, f == 6 ? 2000 : f == 8 ? 1000 : 0) << f;
    }
    EXPECT_EQ(hk[8].Damage, 13000);
}

// Thessa crouching with back held guards the near heavy punch but not the overhead.
TEST_F(WyxNormals, OverheadCannotBeGuardedCrouching) {
    struct Case {
        int32_t Action;
        int32_t Mode;
    };
    for (const Case c : {Case{wyxFarHP, cmHit}, Case{wyxCloseHP, cmGuarded}}) {
        Fresh();
        ArmAllCells();
        SetSandboxPad(1, padkDown | BackBit(1));
        StepSandboxFrame();
        Enter(0, c.Action);
        CloseGroups();
        for (int32_t i = 0; i < 12 && Own().CancelMode == cmNone; ++i) {
            PlaceOpponent(kClose);
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().CancelMode, c.Mode) << c.Action;
        EXPECT_EQ(Opp().Posture, psCrouch) << c.Action;
        SetSandboxPad(1, 0);
    }
}

void HighInTheAir() {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
}

TEST_F(WyxNormals, AirAttacksStayLiveUntilContactOrLanding) {
    struct Case {
        int32_t Action;
        int32_t FirstLive;
        int32_t LastLive;            // -1: live to the last frame played
        std::vector<int32_t> Cells;  // frames 4 to 9
    };
    const Case cases[] = {
        {wyxAirLP, 5, 23, {131, 133, 132, 132, 132, 133}},
        {wyxAirLKNeutral, 4, -1, {139, 139, 138, 138, 138, 139}},
        {wyxAirLK, 4, -1, {177, 177, 176, 176, 176, 177}},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(0, c.Action);
        HighInTheAir();
        std::vector<int32_t> cells;
        for (int32_t f = 0; f < 60 && Own().Action == c.Action; ++f) {
            Own().Y = kFloorY - 60000;
            wyx_test::CallOnce();
            const bool live = f >= c.FirstLive && (c.LastLive < 0 || f <= c.LastLive);
            EXPECT_EQ(Own().AttackOff, live ? 0 : 1) << c.Action << " frame " << f;
            EXPECT_EQ(Own().HitsLying, 1) << c.Action;
            if (f >= 4 && f <= 9) cells.push_back(Own().Cell);
        }
        EXPECT_EQ(cells, c.Cells) << c.Action;
    }
    // Stepped from low in the air, the kick is still live when she lands into the short landing.
    Fresh();
    Enter(0, wyxAirLK);
    Own().Posture = psAir;
    Own().Y = kFloorY - 3000;
    Own().VelocityY = 300;
    Own().FallAccel = 48.0;
    StepSandboxFrames(5);
    ASSERT_EQ(Own().Action, wyxAirLK);
    EXPECT_EQ(Own().AttackOff, 0);
    for (int32_t i = 0; i < 40 && Own().Action == wyxAirLK; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actLand);
}

// Entered from the air heavy punch while its attack is live, the dive kick keeps that attack until its
// own on frame 20; it hangs on 16-19 and dives from 20.
TEST_F(WyxNormals, DiveKickKeepsTheLiveAttackUntilItsOwn) {
    Enter(0, wyxAirHP);
    HighInTheAir();
    for (int32_t f = 0; f < 8; ++f) wyx_test::CallOnce();
    ASSERT_EQ(Own().AttackOff, 0);
    ASSERT_EQ(Own().Damage, 11500);
    Enter(0, wyxDiveKick);
    const int32_t start = Own().Y;
    StepSandboxFrame();
    EXPECT_LT(Own().Y, start);  // a hop upward
    StepSandboxFrames(15);      // frames 1-15
    ASSERT_EQ(Own().Action, wyxDiveKick);
    const int32_t y = Own().Y;
    for (int32_t f = 16; f <= 19; ++f) {
        StepSandboxFrame();
        EXPECT_EQ(Own().AttackOff, 0) << f;
        EXPECT_EQ(Own().Damage, 11500) << f;
        EXPECT_EQ(Own().Y, y) << f;
        EXPECT_EQ(Own().Cell, 69) << f;
    }
    StepSandboxFrame();
    EXPECT_EQ(Own().Damage, 8000);
    EXPECT_EQ(Own().AttackOff, 0);
    EXPECT_GT(Own().Y, y);
    EXPECT_GT(Own().VelocityX, 0);
    for (int32_t i = 0; i < 200 && Own().Action == wyxDiveKick; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actLandLong);
}

}  // namespace

}  // namespace wyx_normals_test
