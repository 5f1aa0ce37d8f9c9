// Qor's ground normals against thessa: chains, restarts and ends by frame and by distance, the far jab's
// late restart past its start-up, cancels that open after a contact under the real hit resolution, one
// contact per arming, the two-strike punch's two kinds of strike, and the second strikes that follow a
// guarded shoulder charge or low strike.
#include <gtest/gtest.h>

#include <cstdint>

#include "fighters/qor/qor.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/move_runs.h"
#include "tests/fighters/qor_sandbox.h"

namespace qor_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward for it.
constexpr uint32_t kFwd = padkRight;
constexpr int32_t kNear = 2399;  // the near jab's reach is below 2400
constexpr int32_t kAway = 2400;

class QorNormals : public QorVersusThessa {};

void OpponentFar() { PlaceOpponent(kFar); }

// No attack box reaches thessa here. A press on frame f is seen on frames f to f+2 (f+4 for the
// four-entry windows); a restart shows as the same action at its start again.
TEST_F(QorNormals, ChainsRestartsAndEnds) {
    ExpectChains(
        {
            // Far jab: LP restarts it, late windows of four entries.
            {"far jab: nothing ends at 12", qrFarLP, 0, 0, -1, {12, actStand}},
            {"far jab: LP on 4 is gone by 7", qrFarLP, 0, padkLP, 4, {12, actStand}},
            {"far jab: LP on 7 restarts", qrFarLP, 0, padkLP, 7, {7, qrFarLP}},
            {"far jab: LP with down on 8", qrFarLP, padkDown, padkLP, 8, {8, qrCrouchLP}},
            {"far jab: HP on 9", qrFarLP, 0, padkHP, 9, {9, qrNearHP}},
            {"far jab: LK on 8 is taken at 10", qrFarLP, 0, padkLK, 8, {10, qrStandLK}},
            {"far jab: LK with down on 12", qrFarLP, padkDown, padkLK, 12, {12, qrCrouchLK}},
            {"far jab: HP on 12", qrFarLP, 0, padkHP, 12, {12, qrNearHP}},
            {"far jab: LP on 11 restarts", qrFarLP, 0, padkLP, 11, {11, qrFarLP}},
            // Near jab: a light punch picks the jab by distance alone.
            {"near jab: nothing ends at 12", qrStandLP, 0, 0, -1, {12, actStand}},
            {"near jab: LP on 5 near", qrStandLP, 0, padkLP, 5, {5, qrStandLP}, -1, kNear},
            {"near jab: LP on 5 away", qrStandLP, 0, padkLP, 5, {5, qrFarLP}, -1, kAway},
            {"near jab: LP behind, near", qrStandLP, 0, padkLP, 8, {8, qrStandLP}, -1, -kNear},
            {"near jab: LP with down on 6", qrStandLP, padkDown, padkLP, 6, {6, qrCrouchLP}},
            {"near jab: LK on 4 is gone by 7", qrStandLP, 0, padkLK, 4, {12, actStand}},
            {"near jab: LK on 8", qrStandLP, 0, padkLK, 8, {8, qrStandLK}},
            {"near jab: LK with down on 9", qrStandLP, padkDown, padkLK, 9, {9, qrCrouchLK}},
            {"near jab: HP on 11", qrStandLP, 0, padkHP, 11, {11, qrNearHP}},
            // Light kick.
            {"light kick: nothing ends at 13", qrStandLK, 0, 0, -1, {13, actStand}},
            {"light kick: LK on 9 again", qrStandLK, 0, padkLK, 9, {9, qrStandLK}},
            {"light kick: HK on 10", qrStandLK, 0, padkHK, 10, {10, qrNearHK}},
            {"light kick: LK with down on 11", qrStandLK, padkDown, padkLK, 11, {11, qrCrouchLK}},
            {"light kick: LP on 9 is taken at 11", qrStandLK, 0, padkLP, 9, {11, qrFarLP}},
            {"light kick: LP on 12 near", qrStandLK, 0, padkLP, 12, {12, qrStandLP}, -1, kNear},
            // Heavy and command normals only end.
            {"near heavy punch: nothing ends at 23", qrNearHP, 0, 0, -1, {23, actStand}},
            {"far heavy punch: nothing ends at 36", qrFarHP, 0, 0, -1, {36, actStand}},
            {"near heavy kick: nothing ends at 27", qrNearHK, 0, 0, -1, {27, actStand}},
            {"far heavy kick: nothing ends at 30", qrFarHK, 0, 0, -1, {30, actStand}},
            {"shoulder charge: nothing ends at 19", qrForwardLP, kFwd, 0, -1, {19, actStand}},
            {"two-strike punch: nothing ends at 41", qrForwardHP, 0, 0, -1, {41, actStand}},
            {"low strike: nothing ends crouching at 33", qrDownForwardHP, padkDown, 0, -1, {33, actCrouch}},
            {"looping strike: three cycles, ends at 35", qrLoopingStrike, 0, 0, -1, {35, actStand}},
            // Crouching normals.
            {"crouching jab: nothing ends at 14", qrCrouchLP, padkDown, 0, -1, {14, actCrouch}},
            {"crouching jab: LP on 5 again", qrCrouchLP, padkDown, padkLP, 5, {5, qrCrouchLP}},
            {"crouching jab: HP on 8", qrCrouchLP, padkDown, padkHP, 8, {8, qrCrouchHP}},
            {"crouching jab: LP standing on 12", qrCrouchLP, 0, padkLP, 12, {12, qrFarLP}},
            {"crouching jab: LK on 10 is taken at 12", qrCrouchLP, padkDown, padkLK, 10, {12, qrCrouchLK}},
            {"crouching kick: nothing ends at 12", qrCrouchLK, padkDown, 0, -1, {12, actCrouch}},
            {"crouching kick: LK on 5 restarts", qrCrouchLK, padkDown, padkLK, 5, {5, qrCrouchLK}},
            {"crouching kick: LK standing on 5 does not", qrCrouchLK, 0, padkLK, 5, {12, actCrouch}},
            {"crouching kick: LP on 8", qrCrouchLK, padkDown, padkLP, 8, {8, qrCrouchLP}},
            {"crouching kick: HP on 9 is taken at 10", qrCrouchLK, padkDown, padkHP, 9, {10, qrCrouchHP}},
            {"crouching kick: HK on 12", qrCrouchLK, padkDown, padkHK, 12, {12, qrCrouchHK}},
            {"rising punch: nothing ends at 35", qrCrouchHP, padkDown, 0, -1, {35, actCrouch}},
            {"sweep: nothing ends at 28", qrCrouchHK, padkDown, 0, -1, {28, actCrouch}},
            {"crouching strike: nothing ends at 17", qrCrouchUnused, padkDown, 0, -1, {17, actCrouch}},
            {"crouching strike: LP down-forward on 15 restarts",
             qrCrouchUnused,
             padkDown | kFwd,
             padkLP,
             15,
             {15, qrCrouchUnused}},
            {"crouching strike: LP with down alone on 15",
             qrCrouchUnused,
             padkDown,
             padkLP,
             15,
             {17, actCrouch}},
            {"crouching strike: HK on 14", qrCrouchUnused, padkDown, padkHK, 14, {14, qrCrouchHK}},
        },
        Fresh, OpponentFar);
}

// LP on 7-9 takes the far jab back to frame 0, on 10-12 to frame 3, one frame before its strike; the
// unlisted numbers play it under their own number.
TEST_F(QorNormals, FarJabRestartsAtFrame0OrFrame3) {
    struct Case {
        int32_t Action;
        int32_t PressAt;
        int32_t Restarted;
    };
    for (const Case c : {Case{qrFarLP, 7, 0}, Case{qrFarLP, 9, 0}, Case{qrFarLP, 10, 3}, Case{qrFarLP, 12, 3},
                         Case{1289, 10, 3}, Case{2000, 8, 0}}) {
        Fresh();
        OpponentFar();
        const Outcome got = RunWithPress(c.Action, 0, padkLP, c.PressAt);
        EXPECT_EQ(got.Frame, c.PressAt) << c.Action << " " << c.PressAt;
        EXPECT_EQ(got.Action, c.Action) << c.Action << " " << c.PressAt;
        EXPECT_EQ(Own().ActionFrame, c.Restarted) << c.Action << " " << c.PressAt;
        SetSandboxPad(0, 0);
        if (c.Restarted == 3) {
            StepSandboxFrame();
            EXPECT_EQ(Own().AttackOff, 1) << "frame 3 is still start-up";
            StepSandboxFrame();
            EXPECT_EQ(Own().AttackOff, 0) << "the strike comes out on the next frame";
        }
    }
}

// A contact on the active frame (hit or guarded) opens the wider set on the live frames that follow; a
// whiff keeps the narrower one. The far heavy punch opens only group 7, the far heavy kick nothing.
TEST_F(QorNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open a37{0, k37, k37};
    const Open c37{k37, k37, k37};
    const Open a47{0, k47, k47};
    const Open c47{k47, k47, k47};
    const Open only7{0, 0x80u, 0x80u};
    ExpectContactCancels(
        Fresh,
        {
            {"far jab hit", qrFarLP, 0, 4, 6, kClose, true, cmHit, c37, a37},
            {"far jab guarded", qrFarLP, 0, 4, 6, kClose, false, cmGuarded, c37, a37},
            {"far jab whiff", qrFarLP, 0, 4, 6, kFar, true, cmNone, c37, a37},
            {"near jab hit", qrStandLP, 0, 4, 6, kClose, true, cmHit, c37, a37},
            {"light kick hit", qrStandLK, 0, 5, 7, kClose, true, cmHit, c37, a37},
            {"near heavy punch hit", qrNearHP, 0, 8, 11, kClose, true, cmHit, c37, a37},
            {"far heavy punch hit", qrFarHP, 0, 10, 13, kClose, true, cmHit, only7, only7},
            {"far heavy punch whiff", qrFarHP, 0, 10, 13, kFar, true, cmNone, only7, only7},
            {"far heavy kick hit", qrFarHK, 0, 7, 10, kClose, true, cmHit, Open{}, Open{}},
            {"shoulder charge hit", qrForwardLP, 0, 5, 8, kClose, true, cmHit, Open{k37, k47, k47}, a47},
            {"shoulder charge whiff", qrForwardLP, 0, 5, 8, kFar, true, cmNone, Open{k37, k47, k47}, a47},
            {"crouching jab hit", qrCrouchLP, padkDown, 4, 7, kClose, true, cmHit, c37, a37},
            {"crouching jab whiff", qrCrouchLP, padkDown, 4, 7, kFar, true, cmNone, c37, a37},
            {"rising punch hit", qrCrouchHP, padkDown, 12, 15, kClose, true, cmHit, c47, a47},
            {"sweep hit", qrCrouchHK, padkDown, 9, 12, kClose, true, cmHit, c47, a47},
            {"sweep whiff", qrCrouchHK, padkDown, 9, 12, kFar, true, cmNone, c47, a47},
        });
}

// Thessa kept in reach with her guard off: each arming connects once; the sweep, switched on once, hits
// once however long it stays out; the two-strike punch and the looping strike connect per strike.
TEST_F(QorNormals, EachArmingConnectsOnce) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Hits;
    };
    const Case cases[] = {
        {qrFarLP, 0, 1},
        {qrStandLK, 0, 1},
        {qrNearHP, 0, 1},
        {qrFarHP, 0, 1},
        {qrNearHK, 0, 1},
        {qrFarHK, 0, 1},
        {qrForwardHP, 0, 2},
        {qrCrouchLP, padkDown, 1},
        {qrCrouchHP, padkDown, 1},
        {qrCrouchHK, padkDown, 1},
        {qrDownForwardHP, padkDown, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(c.Action, c.Hold), c.Hits) << c.Action;
    }
}

// Thessa steps into reach on the given frame (out of reach before), guard off: what her life loses.
int32_t LifeLostFromContactAt(int32_t action, uint32_t hold, int32_t frame) {
    ArmAllCells();
    SwitchGuardOff();
    SetSandboxPad(0, hold);
    Enter(0, action);
    CloseGroups();
    const int32_t life = Opp().Life;
    for (int32_t i = 0; i < 50 && Own().Action == action; ++i) {
        PlaceOpponent(Own().ActionFrame >= frame ? kClose : kFar);
        const int32_t before = Opp().Life;
        StepSandboxFrame();
        if (Opp().Life < before) break;
    }
    SetSandboxPad(0, 0);
    return life - Opp().Life;
}

// A live strike met later deals what its later rows say: less for the far heavy punch and the low strike,
// and more for the sweep's last frames than for its middle ones.
TEST_F(QorNormals, LateContactDamage) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Early;
        int32_t Late;
        bool LateIsLess;
    };
    for (const Case c : {Case{qrFarHP, 0, 10, 12, true}, Case{qrDownForwardHP, padkDown, 18, 20, true},
                         Case{qrCrouchHK, padkDown, 14, 18, false}}) {
        Fresh();
        const int32_t early = LifeLostFromContactAt(c.Action, c.Hold, c.Early);
        Fresh();
        const int32_t late = LifeLostFromContactAt(c.Action, c.Hold, c.Late);
        ASSERT_GT(early, 0) << c.Action;
        ASSERT_GT(late, 0) << c.Action;
        if (c.LateIsLess) {
            EXPECT_LT(late, early) << c.Action;
        } else {
            EXPECT_GT(late, early) << c.Action;
        }
    }
}

// The two-strike punch: the first strike (12-17) is a high one without the flash or the short hit-stop and
// with triple guard damage on its first frame; the second (24) a middle one with both.
TEST_F(QorNormals, TwoStrikePunchStrikesTwoWays) {
    struct Case {
        int32_t Frame;
        uint8_t Class;
        int32_t Spark;
        uint8_t Stop;
        int32_t GuardPercent;
    };
    Enter(0, qrForwardHP);
    int32_t frame = 0;
    for (const Case c :
         {Case{11, acMid, 1, 1, 100}, Case{12, acHigh, 0, 0, 300}, Case{13, acHigh, 0, 0, 100},
          Case{16, acMid, 0, 0, 100}, Case{18, acMid, 1, 1, 100}, Case{24, acMid, 1, 1, 100}}) {
        while (frame <= c.Frame) {
            qor_test::CallOnce();
            ++frame;
        }
        EXPECT_EQ(Own().Attack.AttackClass, c.Class) << c.Frame;
        EXPECT_EQ(Own().HitSpawnKind, c.Spark) << c.Frame;
        EXPECT_EQ(Own().HitStopOverride, c.Stop) << c.Frame;
        EXPECT_EQ(Own().GuardDamagePercent, c.GuardPercent) << c.Frame;
    }
}

// Guarded low by thessa holding down-back, the shoulder charge and the low strike hand over to their
// second strikes. The light one strikes at once with its own blow; the heavy one swings again with the low
// strike's blow, and is guarded again.
TEST_F(QorNormals, GuardedCommandNormalsFollowUp) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Then;
        int32_t Damage;  // of the blow the second strike carries
    };
    for (const Case c : {Case{qrForwardLP, 0, qrSecondStrike, 3000},
                         Case{qrDownForwardHP, padkDown, qrSecondStrikeHeavy, 8900}}) {
        Fresh();
        ArmAllCells();
        SetSandboxPad(0, c.Hold);
        SetSandboxPad(1, BackBit(1) | padkDown);  // a crouching guard: the low strike beats a standing one
        Enter(0, c.Action);
        CloseGroups();
        bool guarded = false;
        for (int32_t i = 0; i < 40 && Own().Action == c.Action; ++i) {
            PlaceOpponent(kClose);
            StepSandboxFrame();
            guarded = guarded || Own().CancelMode == cmGuarded;
        }
        EXPECT_TRUE(guarded) << c.Action;
        ASSERT_EQ(Own().Action, c.Then) << c.Action;
        // Its first frame: live at once, with the blow it carries, and guarded again while she stays.
        PlaceOpponent(kClose);
        StepSandboxFrame();
        EXPECT_EQ(Own().Damage, c.Damage) << c.Action;
        EXPECT_EQ(Own().Attack.AttackClass, acMid) << c.Action;
        bool again = Own().CancelMode == cmGuarded && Own().AttackOff == 1;
        for (int32_t i = 0; i < 6 && !again; ++i) {
            PlaceOpponent(kClose);
            StepSandboxFrame();
            again = Own().CancelMode == cmGuarded && Own().AttackOff == 1;
        }
        SetSandboxPad(0, 0);
        SetSandboxPad(1, 0);
        EXPECT_TRUE(again) << c.Action;
        EXPECT_EQ(Own().Action, c.Then) << c.Action;
    }
}

}  // namespace

}  // namespace qor_normals_test
