// Qev's standing, crouching and air normals against thessa: chains and restarts by frame, cancels that
// depend on contact, single contacts under the real hit resolution, rewritten attack bytes and the air
// normals' landings. A small fixture gives every cell of his sheet a reach box.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/qev/qev.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/attack_probe.h"
#include "tests/fighters/qev_sandbox.h"

namespace qev_normals_test {

namespace {

using fighter_test::Enter;
using fighter_test::HandlerOf;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward for it.
constexpr uint32_t kFwd = padkRight;

using attack_probe::ArmAllCells;
using attack_probe::CloseGroups;
using attack_probe::k37;
using attack_probe::k47;
using attack_probe::k57;
using attack_probe::kClose;
using attack_probe::kFar;
using attack_probe::Open;
using attack_probe::OpenNow;
using attack_probe::Outcome;
using attack_probe::PlaceOpponent;
using attack_probe::RunWithPress;
using attack_probe::SwitchGuardOff;

using attack_probe::ChainCase;

// Fixture for Qev's normals. It adds one helper that runs chain cases from the sandbox's Fresh
// state.
class QevNormals : public QevSandbox {
protected:
    // Passes Fresh as the reset for each case, along with the optional setup step, to
    // attack_probe::ExpectChains. Without a prepare step no contact is set up, so only the cancels
    // that open without contact can show.
    static void ExpectChains(std::initializer_list<ChainCase> cases, void (*prepare)() = nullptr) {
        attack_probe::ExpectChains(cases, Fresh, prepare);
    }
};

// Each case gives: name, starting action, held directions, pressed button, press frame (-1 for no
// press), and the expected {frame, action}. For example, the jab with LP on 5 is expected to be
// taken on 8. The same press on 16 restarts the jab on that same frame.
TEST_F(QevNormals, GroundChainsRestartsAndEndsWithoutContact) {
    // No prepare step is passed here, so every case runs without contact.
    ExpectChains({
        // The jab: a press is seen through the press frame + window.
        {"jab: nothing ends at 16", qevStandLP, 0, 0, -1, {16, actStand}},
        {"jab: LP on 5 is seen on 8 within 4 and restarts", qevStandLP, 0, padkLP, 5, {8, qevStandLP}},
        {"jab: LP on 16 restarts", qevStandLP, 0, padkLP, 16, {16, qevStandLP}},
        {"jab: LP with down on 5 gives 1290", qevStandLP, padkDown, padkLP, 5, {5, qevCrouchLP}},
        {"jab: LP with down on 9 gives 1290", qevStandLP, padkDown, padkLP, 9, {9, qevCrouchLP}},
        {"jab: LP with down and forward on 5 gives 1290",
         qevStandLP,
         padkDown | kFwd,
         padkLP,
         5,
         {5, qevCrouchLP}},
        {"jab: LP with down and forward on 10 gives 1285",
         qevStandLP,
         padkDown | kFwd,
         padkLP,
         10,
         {10, qevForwardLP}},
        {"jab: LK on 6", qevStandLP, 0, padkLK, 6, {6, qevStandLK}},
        {"jab: LK with down on 6 is seen on 8", qevStandLP, padkDown, padkLK, 6, {8, qevCrouchLK}},
        {"jab: HP on 6 is seen on 8", qevStandLP, 0, padkHP, 6, {8, qevCloseHP}},
        {"jab: HP on 5 waits for the window of 8 on 12", qevStandLP, 0, padkHP, 5, {12, qevCloseHP}},
        // Standing light kick.
        {"light kick: nothing ends at 14", qevStandLK, 0, 0, -1, {14, actStand}},
        {"light kick: HK on 7 without contact is seen on 9", qevStandLK, 0, padkHK, 7, {9, qevFarHK}},
        {"light kick: HK on 6 without contact is lost", qevStandLK, 0, padkHK, 6, {14, actStand}},
        {"light kick: LP on 13", qevStandLK, 0, padkLP, 13, {13, qevStandLP}},
        {"light kick: LK on 14", qevStandLK, 0, padkLK, 14, {14, qevStandLK}},
        {"light kick: LP with down and forward on 10 is seen on 13",
         qevStandLK,
         padkDown | kFwd,
         padkLP,
         10,
         {13, qevForwardLP}},
        // Heavy kick under both numbers.
        {"heavy kick: nothing ends at 33", qevFarHK, 0, 0, -1, {33, actStand}},
        {"heavy kick as 1295: nothing ends at 33", qevCloseHK, 0, 0, -1, {33, actStand}},
        // Near heavy punch: the HK chain needs contact on 12-16, not from 17.
        {"near heavy punch: HK on 12 without contact is lost", qevCloseHP, 0, padkHK, 12, {25, actStand}},
        {"near heavy punch: HK on 17", qevCloseHP, 0, padkHK, 17, {17, qevFarHK}},
        {"near heavy punch: HK on 23", qevCloseHP, 0, padkHK, 23, {23, qevFarHK}},
        {"far heavy punch: nothing ends at 31", qevFarHP, 0, 0, -1, {31, actStand}},
        // Forward light punch: its chains need contact until its own off frame.
        {"forward punch: HP on 7 without contact is lost", qevForwardLP, 0, padkHP, 7, {16, actStand}},
        {"forward punch: HP on 10", qevForwardLP, 0, padkHP, 10, {10, qevFarHP}},
        {"forward punch: HK with down on 10 is refused", qevForwardLP, padkDown, padkHK, 10, {16, actStand}},
        // Crouching normals, down held.
        {"crouching jab: nothing ends at 14", qevCrouchLP, padkDown, 0, -1, {14, actCrouch}},
        {"crouching jab: LP on 5", qevCrouchLP, padkDown, padkLP, 5, {5, qevCrouchLP}},
        {"crouching jab: LP standing up on 9", qevCrouchLP, 0, padkLP, 9, {9, qevStandLP}},
        {"crouching jab: HP on 6", qevCrouchLP, padkDown, padkHP, 6, {6, qevCrouchHP}},
        {"crouching jab: LK on 6 is seen on 8", qevCrouchLP, padkDown, padkLK, 6, {8, qevCrouchLK}},
        {"crouching kick: nothing ends at 16", qevCrouchLK, padkDown, 0, -1, {16, actCrouch}},
        {"crouching kick: LK on 2 is seen on 5 within 4", qevCrouchLK, padkDown, padkLK, 2, {5, qevCrouchLK}},
        {"crouching kick: LK on 12 restarts", qevCrouchLK, padkDown, padkLK, 12, {12, qevCrouchLK}},
        {"crouching kick: LK on 13 opens nothing", qevCrouchLK, padkDown, padkLK, 13, {16, actCrouch}},
        {"crouching kick: HK on 6 without contact is lost",
         qevCrouchLK,
         padkDown,
         padkHK,
         6,
         {16, actCrouch}},
        {"crouching kick: HK on 8 is seen on 9", qevCrouchLK, padkDown, padkHK, 8, {9, qevCrouchHK}},
        {"crouching kick: LP on 10", qevCrouchLK, padkDown, padkLP, 10, {10, qevCrouchLP}},
        {"crouching heavy punch: nothing ends at 32", qevCrouchHP, padkDown, 0, -1, {32, actCrouch}},
        {"crouching heavy kick: nothing ends at 29", qevCrouchHK, padkDown, 0, -1, {29, actCrouch}},
    });
}

// Thessa just ahead with her guard off: a live attack connects on its first active frame.
void CloseAndUnguarded() {
    // The reach boxes go on first, so that the placement and guard settings below have a live
    // attack to meet.
    ArmAllCells();
    // kClose puts thessa within reach of the first active frame, as opposed to kFar in the whiff
    // cases.
    PlaceOpponent(kClose);
    // With the guard off, the contact is a hit rather than a guard.
    SwitchGuardOff();
}

// These are the contact-gated cases from the test above, replayed with a real hit. The light
// kick's HK on 7 was taken only on 9 without contact; here it is taken on 7. The near heavy
// punch's HK on 12 was lost; here it is taken on 12.
TEST_F(QevNormals, ChainsThatWaitForContactOpenAfterARealHit) {
    // CloseAndUnguarded runs as the prepare step of each case.
    ExpectChains(
        {
            {"light kick: HK on 7 after a hit", qevStandLK, 0, padkHK, 7, {7, qevFarHK}},
            {"near heavy punch: HK on 12 after a hit", qevCloseHP, 0, padkHK, 12, {12, qevFarHK}},
            {"forward punch: HP on 7 after a hit", qevForwardLP, 0, padkHP, 7, {7, qevFarHP}},
            {"forward punch: HK on 6 after a hit", qevForwardLP, 0, padkHK, 6, {6, qevFarHK}},
            {"crouching kick: HK on 6 after a hit", qevCrouchLK, padkDown, padkHK, 6, {6, qevCrouchHK}},
        },
        CloseAndUnguarded);
}

// Prepares the air chains: side 0 is airborne, 60000 above the floor, with no vertical speed and
// jump kind 0.
void HighInTheAir() {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
    // Jump kind 0 is the normal jump; the landing test below shows it gives the short landing.
    Own().JumpKind = 0;
}

// The cases that end in a trailing number (4 or 6) are exactly those named "after contact". The
// others run without contact.
TEST_F(QevNormals, AirChainsRepeatFreelyAndFollowUpAfterContact) {
    // Air jab LK on 5 is lost without contact and the move ends in actAirForward at 12. With the
    // trailing value it is taken on 5.
    ExpectChains(
        {
            {"air jab: LP on 5 repeats", qevAirLP, 0, padkLP, 5, {5, qevAirLP}},
            {"air jab: LP on 11 repeats", qevAirLP, 0, padkLP, 11, {11, qevAirLP}},
            {"air jab: LK on 5 without contact is lost", qevAirLP, 0, padkLK, 5, {12, actAirForward}},
            {"air jab: LK on 5 after contact", qevAirLP, 0, padkLK, 5, {5, qevAirLK}, 4},
            {"air jab: HP on 9 after contact", qevAirLP, 0, padkHP, 9, {9, qevAirHP}, 4},
            {"air jab: HP on 10 without contact", qevAirLP, 0, padkHP, 10, {10, qevAirHP}},
            {"air kick: HK on 7 after contact", qevAirLK, 0, padkHK, 7, {7, qevAirHK}, 6},
            {"air kick: HK on 7 without contact is lost", qevAirLK, 0, padkHK, 7, {19, actAirForward}},
        },
        HighInTheAir);
}

// A contact on the jab's active frame (hit or guarded) opens groups 3-7 to the reader without contact and
// narrows the other rows to 4-7; a whiff keeps the live rows and opens nothing without contact.
TEST_F(QevNormals, ContactChangesTheCancelsOfTheFollowingFrames) {
    // The rows of an Open are compared field by field. This triple is what the light cases expect
    // once contact happens.
    const Open light{k37, k47, k47};
    // Same rows with no contact. The first row stays closed.
    const Open lightLive{0, k37, k37};
    // Each case gives: name, action, hold, two frame numbers, the placement, a flag that is true
    // for the hit and whiff cases and false for the guarded ones, the expected contact kind, and
    // the two Open triples. Whiffs use kFar and expect cmNone.
    attack_probe::ExpectContactCancels(
        Fresh,
        {
            {"jab hit", qevStandLP, 0, 4, 7, kClose, true, cmHit, light, lightLive},
            {"jab guarded", qevStandLP, 0, 4, 7, kClose, false, cmGuarded, light, lightLive},
            {"jab whiff", qevStandLP, 0, 4, 7, kFar, true, cmNone, light, lightLive},
            {"forward punch hit", qevForwardLP, 0, 5, 9, kClose, true, cmHit, light, lightLive},
            {"forward punch whiff", qevForwardLP, 0, 5, 9, kFar, true, cmNone, light, lightLive},
            {"light kick hit", qevStandLK, 0, 6, 8, kClose, true, cmHit, {k37, k47, k47}, {0, k47, k47}},
            {"near heavy punch guarded",
             qevCloseHP,
             0,
             7,
             11,
             kClose,
             false,
             cmGuarded,
             {k37, k37, k37},
             {0, k37, k37}},
            {"crouching jab guarded",
             qevCrouchLP,
             padkDown,
             4,
             7,
             kClose,
             false,
             cmGuarded,
             {k37, k37, k37},
             {0, k37, k37}},
            {"crouching heavy punch hit",
             qevCrouchHP,
             padkDown,
             9,
             12,
             kClose,
             true,
             cmHit,
             {k37, k37, k37},
             {0, k37, k37}},
        });
}

// With thessa kept in reach on every frame and her guard off, each arming connects exactly once: the
// rewritten attack bytes of the heavy kick and the crouching heavy punch do not arm again.
TEST_F(QevNormals, EachArmingConnectsOnce) {
    // One row per normal: the action, the directions held while it runs, and the number of
    // contacts expected.
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Hits;
    };
    // Every entry expects exactly one contact, including both heavy kick numbers.
    const Case cases[] = {
        {qevStandLP, 0, 1},         {qevStandLK, 0, 1},         {qevFarHK, 0, 1},
        {qevCloseHK, 0, 1},         {qevCloseHP, 0, 1},         {qevFarHP, 0, 1},
        {qevForwardLP, 0, 1},       {qevCrouchLP, padkDown, 1}, {qevCrouchLK, padkDown, 1},
        {qevCrouchHP, padkDown, 1}, {qevCrouchHK, padkDown, 1},
    };
    for (const Case& c : cases) {
        // Resets the sandbox before each case, so a contact or record left by the previous action
        // cannot count toward this one.
        Fresh();
        // Streams the action number, so a failure names the move.
        EXPECT_EQ(attack_probe::HitsWhileInReach(c.Action, c.Hold), c.Hits) << c.Action;
    }
}

// One handler call a frame from frame 0, the attack untouched by any contact unless `offFrom` says so.
struct FrameState {
    // Fields snapshotted after each handler call.
    int32_t Cell;
    // 1 once the attack is switched off, whether by the handler or by offFrom.
    uint8_t AttackOff;
    // The full attack bytes, so the tests can read the per-posture counter codes.
    TAttackBytes Attack;
    int32_t Damage;
    uint8_t UnguardableStand;
    // Cancel rows open after this call, as OpenNow reports them.
    Open Cancels;
};
// Runs `frames` calls from frame 0 of `action` on side 0. With offFrom left at -1 the switch never
// fires, because f starts at 0.
std::vector<FrameState> PlayByCalls(int32_t action, int32_t frames, int32_t offFrom = -1) {
    std::vector<FrameState> out;
    Enter(0, action);
    // Clearing the attack bytes means every code read back was written by this run's handler
    // calls.
    Own().Attack = TAttackBytes{};
    for (int32_t f = 0; f < frames; ++f) {
        // Sets the off flag before that frame's call, as a contact on the previous frame would.
        if (f == offFrom) Own().AttackOff = 1;
        // Each iteration is one handler call, not a full sandbox frame.
        qev_test::CallOnce();
        out.push_back(
            {Own().Cell, Own().AttackOff, Own().Attack, Own().Damage, Own().UnguardableStand, OpenNow()});
    }
    return out;
}

// Both heavy kick numbers run 34 calls, switched off from frame 12. They must match frame by frame
// in cell, off flag, standing counter code and cancels.
TEST_F(QevNormals, HeavyKickUnderBothNumbersDropsItsCounterCodeWithoutArmingAgain) {
    const std::vector<FrameState> hk = PlayByCalls(qevFarHK, 34, 12);
    const std::vector<FrameState> close = PlayByCalls(qevCloseHK, 34, 12);
    ASSERT_EQ(hk.size(), close.size());
    for (size_t f = 0; f < hk.size(); ++f) {
        EXPECT_EQ(hk[f].Cell, close[f].Cell) << f;
        EXPECT_EQ(hk[f].AttackOff, close[f].AttackOff) << f;
        EXPECT_EQ(hk[f].Attack.CounterVsStanding, close[f].Attack.CounterVsStanding) << f;
        EXPECT_EQ(hk[f].Cancels, close[f].Cancels) << f;
    }
    // This checks the second run (qevCloseHK): after 34 calls it is back to standing, matching its
    // end at 33 in the chain test.
    EXPECT_EQ(Own().Action, actStand);
    // Before the switch-off, frames 9 to 11 carry the knockdown code against a standing opponent.
    for (int32_t f = 9; f <= 11; ++f) EXPECT_EQ(hk[f].Attack.CounterVsStanding, hrKnockdown) << f;
    // Switched off by a contact on frame 11: the later codes change, the attack stays off.
    for (int32_t f = 14; f <= 17; ++f) {
        EXPECT_EQ(hk[f].Attack.CounterVsStanding, hrHeavy) << f;
        EXPECT_EQ(hk[f].Attack.CounterVsAirborne, hrKnockdown) << f;
        EXPECT_EQ(hk[f].AttackOff, 1) << f;
        // The damage on these frames is checked only for the far number.
        EXPECT_EQ(hk[f].Damage, 8800) << f;
    }
}

// Runs 33 calls, switched off from frame 11. Frame 9 is still live with the trip code against
// crouching. Frames 13 to 16 are off, carry heavy codes, and cannot be guarded standing.
TEST_F(QevNormals, CrouchingHeavyPunchTripsOnlyEarlyAndItsLastLiveFramesStayOff) {
    const std::vector<FrameState> hp = PlayByCalls(qevCrouchHP, 33, 11);
    EXPECT_EQ(hp[9].Attack.CounterVsCrouching, hrTrip);
    EXPECT_EQ(hp[9].AttackOff, 0);
    for (int32_t f = 13; f <= 16; ++f) {
        EXPECT_EQ(hp[f].Attack.CounterVsCrouching, hrHeavy) << f;
        EXPECT_EQ(hp[f].Attack.VsAirborne, hrHeavy) << f;
        EXPECT_EQ(hp[f].AttackOff, 1) << f;
        EXPECT_EQ(hp[f].UnguardableStand, 1) << f;
    }
    // Frame 17 can be guarded standing again.
    EXPECT_EQ(hp[17].UnguardableStand, 0);
    // After 33 calls the move has ended crouching, matching its end at 32.
    EXPECT_EQ(Own().Action, actCrouch);
}

// The crouching heavy kick's frame 15 is still live without contact, but guardable standing and closed.
TEST_F(QevNormals, CrouchingHeavyKickLastLiveFrameIsGuardableAndClosed) {
    // Runs without contact. Frame 14 is unguardable standing with rows 2 and 3 open. Frame 15
    // stays live but is guardable, with every row closed.
    const std::vector<FrameState> hk = PlayByCalls(qevCrouchHK, 30);
    EXPECT_EQ(hk[14].AttackOff, 0);
    EXPECT_EQ(hk[14].UnguardableStand, 1);
    EXPECT_EQ(hk[14].Cancels, (Open{0, k37, k37}));
    EXPECT_EQ(hk[15].AttackOff, 0);
    EXPECT_EQ(hk[15].UnguardableStand, 0);
    // HitsLying is read once, from the record after all 30 calls.
    EXPECT_EQ(Own().HitsLying, 0);
    EXPECT_EQ(hk[15].Cancels, (Open{0, 0, 0}));
    // The attack turns off on its own on frame 16.
    EXPECT_EQ(hk[16].AttackOff, 1);
}

// Compares a run without contact against one switched off from frame 14. Frames 10 to 12 are
// checked only on the live run.
TEST_F(QevNormals, FarHeavyPunchClosesEverythingBeforeItsBlowAndOpensOnlyLateGroups) {
    const std::vector<FrameState> live = PlayByCalls(qevFarHP, 32);
    const std::vector<FrameState> hit = PlayByCalls(qevFarHP, 32, 14);
    for (int32_t f = 10; f <= 12; ++f) EXPECT_EQ(live[f].Cancels, (Open{0, 0, 0})) << f;
    for (int32_t f = 14; f <= 16; ++f) {
        // Without contact, only the second and third rows open, and only to groups 5 to 7.
        EXPECT_EQ(live[f].Cancels, (Open{0, k57, k57})) << f;
        // With the switch-off, the first row opens to the same groups.
        EXPECT_EQ(hit[f].Cancels, (Open{k57, k57, k57})) << f;
    }
    // A third run checks, call by call, that the guard damage percent and the clash flag stay set
    // on each of the 32 frames.
    Enter(0, qevFarHP);
    for (int32_t f = 0; f < 32; ++f) {
        qev_test::CallOnce();
        EXPECT_EQ(Own().GuardDamagePercent, 300) << f;
        EXPECT_EQ(Own().ClashFirst, 1) << f;
    }
}

TEST_F(QevNormals, EveryOwnNumberWithoutAMoveRunsTheJabAndEndsStanding) {
    // Numbers owned by Qev that have no move of their own. Each should behave as the jab.
    for (const int32_t action : {1291, 1304, 1315, 1320, 1323, 1357, 2560}) {
        Fresh();
        Enter(0, action);
        // One full sandbox frame. The action number is kept, and the jab's first cell is shown.
        StepSandboxFrame();
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().Cell, 16);
        // After sixteen more frames the fighter stands on action frame 17, matching the jab ending
        // at 16 in the chain test.
        StepSandboxFrames(16);  // frames 1-16
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 17) << action;
    }
}

TEST_F(QevNormals, AirNormalsLandShortAfterANormalJumpAndLongOtherwise) {
    // The action, the jump kind it was launched from, and the landing action expected.
    struct Case {
        int32_t Action;
        int32_t JumpKind;
        int32_t Landing;
    };
    const Case cases[] = {
        {qevAirLP, 0, actLand},     {qevAirLP, 1, actLandLong}, {qevAirLP, 2, actLandLong},
        {qevAirHP, 1, actLandLong}, {qevAirLK, 0, actLand},     {qevAirHK, 1, actLandLong},
    };
    for (const Case& c : cases) {
        Fresh();
        Enter(0, c.Action);
        // Starts 800 above the floor with vertical speed -200, so the landing comes within the
        // loop's 12 frames.
        Own().Posture = psAir;
        Own().Y = kFloorY - 800;
        Own().VelocityY = -200;
        Own().JumpKind = c.JumpKind;
        int32_t frame = -1;
        // Stops as soon as the action changes. `frame` then holds the action frame of the step
        // that landed.
        for (int32_t i = 0; i < 12 && Own().Action == c.Action; ++i) {
            frame = Own().ActionFrame;
            StepSandboxFrame();
        }
        EXPECT_EQ(Own().Action, c.Landing) << c.Action << " " << c.JumpKind;
        EXPECT_EQ(Own().AttackOff, 1) << c.Action;
        // A landing frame below 10 shows the attack had not ended on its own before touching down.
        EXPECT_LT(frame, 10) << c.Action << " " << c.JumpKind;  // landed mid-attack
    }
}

}  // namespace

}  // namespace qev_normals_test
