// Caldre's normals against thessa: chains and restarts by frame, cancels that depend on contact under the
// real hit resolution, the far heavy punch's one-hit armour and second hit, the far heavy kick's guarded
// bonus, the air normals' chains and landings, and the standing light punch as the handler of every own
// number without a move.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/caldre/caldre.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/caldre_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace caldre_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward for it.
constexpr uint32_t kFwd = padkRight;

class CaldreNormals : public CaldreVersusThessa {
protected:
    static void FarApart() {
        Fresh();
        PlaceOpponent(kFar);
    }
};

// Nothing reaches thessa here: contact only where a case switches the attack off as a hit would.
TEST_F(CaldreNormals, ChainsRestartsAndEnds) {
    ExpectChains(
        {
            // Standing light punch: chains on 8-16 only; a press is found up to two entries back.
            {"jab: nothing ends at 16", cldStandLP, 0, 0, -1, {16, actStand}},
            {"jab: LP on 8 restarts", cldStandLP, 0, padkLP, 8, {8, cldStandLP}},
            {"jab: LP on 6 is seen on 8", cldStandLP, 0, padkLP, 6, {8, cldStandLP}},
            {"jab: LP on 5 is gone by 8", cldStandLP, 0, padkLP, 5, {16, actStand}},
            {"jab: LP and LK on 9, the kick wins", cldStandLP, 0, padkLP | padkLK, 9, {9, cldStandLK}},
            {"jab: LP with down on 10", cldStandLP, padkDown, padkLP, 10, {10, cldCrouchLP}},
            {"jab: LK with down on 12", cldStandLP, padkDown, padkLK, 12, {12, cldCrouchLK}},
            {"jab: LK with down on 9", cldStandLP, padkDown, padkLK, 9, {9, cldCrouchLK}},
            {"jab: HP on 14", cldStandLP, 0, padkHP, 14, {14, cldNearHP}},
            {"jab: HP with down on 9 changes nothing", cldStandLP, padkDown, padkHP, 9, {16, actStand}},
            // Standing light kick.
            {"light kick: nothing ends at 16", cldStandLK, 0, 0, -1, {16, actStand}},
            {"light kick: LK on 10", cldStandLK, 0, padkLK, 10, {10, cldStandLK}},
            {"light kick: LK with down on 11", cldStandLK, padkDown, padkLK, 11, {11, cldCrouchLK}},
            {"light kick: HK on 12", cldStandLK, 0, padkHK, 12, {12, cldFarHK}},
            {"light kick: HK on 14 changes nothing", cldStandLK, 0, padkHK, 14, {16, actStand}},
            {"light kick: LK on 15", cldStandLK, 0, padkLK, 15, {15, cldStandLK}},
            // Crouching light punch, down held unless the case says otherwise; chains with or without
            // contact.
            {"crouching jab: nothing ends at 13", cldCrouchLP, padkDown, 0, -1, {13, actCrouch}},
            {"crouching jab: LP on 5", cldCrouchLP, padkDown, padkLP, 5, {5, cldCrouchLP}},
            {"crouching jab: LP on 5 after contact", cldCrouchLP, padkDown, padkLP, 5, {5, cldCrouchLP}, 4},
            {"crouching jab: HP on 6", cldCrouchLP, padkDown, padkHP, 6, {6, cldCrouchHP}},
            {"crouching jab: HP on 7 after contact", cldCrouchLP, padkDown, padkHP, 7, {7, cldCrouchHP}, 4},
            {"crouching jab: LP standing on 5 is lost", cldCrouchLP, 0, padkLP, 5, {13, actCrouch}},
            {"crouching jab: LP standing on 9", cldCrouchLP, 0, padkLP, 9, {9, cldStandLP}},
            {"crouching jab: LK on 9", cldCrouchLP, padkDown, padkLK, 9, {9, cldCrouchLK}},
            {"crouching jab: LK forward on 10",
             cldCrouchLP,
             padkDown | kFwd,
             padkLK,
             10,
             {10, cldCrouchForwardLK}},
            {"crouching jab: HP on 9", cldCrouchLP, padkDown, padkHP, 9, {9, cldCrouchHP}},
            // Crouching forward kick.
            {"forward kick: nothing ends at 21", cldCrouchForwardLK, padkDown | kFwd, 0, -1, {21, actCrouch}},
            {"forward kick: LK on 18 restarts",
             cldCrouchForwardLK,
             padkDown | kFwd,
             padkLK,
             18,
             {18, cldCrouchForwardLK}},
            {"forward kick: LK on 16 is seen on 18",
             cldCrouchForwardLK,
             padkDown | kFwd,
             padkLK,
             16,
             {18, cldCrouchForwardLK}},
            {"forward kick: LK without forward on 19",
             cldCrouchForwardLK,
             padkDown,
             padkLK,
             19,
             {21, actCrouch}},
            {"forward kick: HK on 20", cldCrouchForwardLK, padkDown, padkHK, 20, {20, cldCrouchHK}},
            // Crouching light kick.
            {"crouching kick: nothing ends at 16", cldCrouchLK, padkDown, 0, -1, {16, actCrouch}},
            {"crouching kick: LK on 6 restarts", cldCrouchLK, padkDown, padkLK, 6, {6, cldCrouchLK}},
            {"crouching kick: LK forward on 7, the forward kick wins",
             cldCrouchLK,
             padkDown | kFwd,
             padkLK,
             7,
             {7, cldCrouchForwardLK}},
            {"crouching kick: LP on 10", cldCrouchLK, padkDown, padkLP, 10, {10, cldCrouchLP}},
            {"crouching kick: HP on 8", cldCrouchLK, padkDown, padkHP, 8, {8, cldCrouchHP}},
            {"crouching kick: LK on 13 changes nothing", cldCrouchLK, padkDown, padkLK, 13, {16, actCrouch}},
            // The heavy attacks chain into nothing.
            {"far heavy kick: nothing ends at 29", cldFarHK, 0, 0, -1, {29, actStand}},
            {"far heavy kick: LP on 12 changes nothing", cldFarHK, 0, padkLP, 12, {29, actStand}},
            {"near heavy punch: nothing ends at 23", cldNearHP, 0, 0, -1, {23, actStand}},
            {"far heavy punch: nothing ends at 32", cldFarHP, 0, 0, -1, {32, actStand}},
            {"near heavy kick: nothing ends at 24", cldNearHK, 0, 0, -1, {24, actStand}},
            {"crouching heavy punch: nothing ends at 32", cldCrouchHP, padkDown, 0, -1, {32, actCrouch}},
            {"crouching heavy kick: nothing ends at 47", cldCrouchHK, padkDown, 0, -1, {47, actCrouch}},
        },
        FarApart);
}

// A contact on the first live frame (hit or guarded) opens the later set on the live frames that follow;
// a whiff keeps the live set.
TEST_F(CaldreNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open jabAfter{k37, k47, k47};
    const Open jabLive{0, k37, k37};
    const Open all3{k37, k37, k37};
    const Open crouchHPAfter{k37, k47, k47};
    const Open crouchHPLive{0, k37, k37};
    ExpectContactCancels(
        Fresh, {
                   {"jab hit", cldStandLP, 0, 4, 7, kClose, true, cmHit, jabAfter, jabLive},
                   {"jab guarded", cldStandLP, 0, 4, 7, kClose, false, cmGuarded, jabAfter, jabLive},
                   {"jab whiff", cldStandLP, 0, 4, 7, kFar, true, cmNone, jabAfter, jabLive},
                   {"light kick hit", cldStandLK, 0, 6, 9, kClose, true, cmHit, jabAfter, Open{0, k47, k47}},
                   {"near heavy punch hit", cldNearHP, 0, 7, 9, kClose, true, cmHit, all3, jabLive},
                   {"crouching jab hit", cldCrouchLP, padkDown, 4, 7, kClose, true, cmHit, all3, jabLive},
                   {"crouching heavy punch hit", cldCrouchHP, padkDown, 10, 13, kClose, true, cmHit,
                    crouchHPAfter, crouchHPLive},
                   {"far heavy punch hit", cldFarHP, 0, 10, 13, kClose, true, cmHit, Open{k47, k47, k47},
                    Open{0, k57, k57}},
               });
}

// A whiffed jab stays live to frame 7 and switches off on 8.
TEST_F(CaldreNormals, AWhiffedJabStaysLiveToFrameSeven) {
    PlaceOpponent(kFar);
    Enter(0, cldStandLP);
    std::vector<int32_t> off;
    for (int32_t f = 0; f < 10; ++f) {
        caldre_test::CallOnce();
        off.push_back(Own().AttackOff);
    }
    EXPECT_EQ(off, (std::vector<int32_t>{1, 1, 1, 1, 0, 0, 0, 0, 1, 1}));
}

// After 17 frames the stand takes over from the counter the jab left: its first cell is (17 div 12) mod 8.
TEST_F(CaldreNormals, TheStandCarriesOnFromTheJabsCount) {
    PlaceOpponent(kFar);
    Enter(0, cldStandLP);
    CloseGroups();
    StepSandboxFrames(17);
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().ActionFrame, 17);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().Cell, 1);
    EXPECT_EQ(Own().ActionFrame, 18);
}

// An own number without a move of its own plays the jab under that number, counts as its own use and
// ends in the stand; a restarted jab counts again while a combo runs.
TEST_F(CaldreNormals, OwnNumbersWithoutAMovePlayTheJabUnderTheirNumber) {
    for (const int32_t action : {1301, 1316, 1349, 2000}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, action);
        CloseGroups();
        StepSandboxFrames(5);
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().Cell, 9) << action;
        EXPECT_EQ(Own().AttackOff, 0) << action;
        EXPECT_EQ(Own().OwnActionUses[action - actOwnBase], 1) << action;
        StepSandboxFrames(12);
        EXPECT_EQ(Own().Action, actStand) << action;
        EXPECT_EQ(Own().ActionFrame, 17) << action;
    }

    Fresh();
    PlaceOpponent(kFar);
    Enter(0, cldStandLP);
    CloseGroups();
    std::vector<int32_t> uses;
    for (int32_t i = 0; i < 14; ++i) {
        Own().ComboHits = 1;
        SetSandboxPad(0, Own().ActionFrame == 8 ? padkLP : 0);
        StepSandboxFrame();
        uses.push_back(Own().OwnActionUses[0]);
    }
    // frames 0-8, then 0-4 again
    EXPECT_EQ(uses, (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_EQ(Own().Action, cldStandLP);
    EXPECT_EQ(Own().ActionFrame, 5);
}

// A restart is a new start: frame 0's turn request again.
TEST_F(CaldreNormals, ARestartedJabAsksToTurnAgain) {
    PlaceOpponent(kFar);
    Enter(0, cldStandLP);
    Own().ActionFrame = 8;
    CloseGroups();
    SetSandboxPad(0, padkLP);
    StepSandboxFrame();
    SetSandboxPad(0, 0);
    ASSERT_EQ(Own().Action, cldStandLP);
    ASSERT_EQ(Own().ActionFrame, 0);
    caldre_test::CallOnce();
    EXPECT_EQ(Own().TurnRequest, 1);
    EXPECT_EQ(Own().Cell, 8);
}

// Thessa's jab (live on its frame 4) lands on caldre during the call of the far heavy punch's frame f.
void ThessaJabsOn(int32_t f) {
    while (Own().ActionFrame < f) {
        PlaceOpponent(kFar);
        StepSandboxFrame();
    }
    ArmAllCells(1);
    PlaceOpponent(kClose);
    Enter(1, thsStandLP, 4);
    StepSandboxFrame();
}

// The wind-up shrugs off one light hit and keeps its frame; the armour is used up by it (frames 2-5 arm
// it anew each frame), holds on to frame 9 when unused, and frame 10 drops it.
TEST_F(CaldreNormals, TheFarHeavyPunchShrugsOffOneLightHit) {
    struct Case {
        const char* What;
        std::vector<int32_t> HitFrames;
        std::vector<bool> Kept;  // still in the punch after each hit
    };
    const Case cases[] = {
        {"hit on 3", {3}, {true}},
        {"hit on 1, before the armour", {1}, {false}},
        {"hit on 3, then 7: frames 4 and 5 armed it again", {3, 7}, {true, true}},
        {"hit on 5, then 7", {5, 7}, {true, false}},
        {"unused until 8", {8}, {true}},
        {"hit on 11, after frame 10 dropped it", {11}, {false}},
    };
    for (const Case& c : cases) {
        Fresh();
        SwitchGuardOff();
        Enter(0, cldFarHP);
        CloseGroups();
        for (size_t i = 0; i < c.HitFrames.size(); ++i) {
            const int32_t stamina = Own().Stamina;
            ThessaJabsOn(c.HitFrames[i]);
            EXPECT_LT(Own().Stamina, stamina) << c.What << " hit " << i;
            EXPECT_EQ(Own().Action == cldFarHP, c.Kept[i])
                << c.What << " hit " << i << " action " << Own().Action;
            EXPECT_EQ(Own().HitArmor, 0) << c.What;
            if (c.Kept[i]) {
                EXPECT_EQ(Own().ActionFrame, c.HitFrames[i] + 1) << c.What;
            }
        }
    }
}

// The second hit re-arms on 17; against an airborne defender that frame breaks the guard, later frames
// give the medium reaction.
TEST_F(CaldreNormals, TheFarHeavyPunchsSecondHitBreaksAnAirGuardOnItsFirstFrameOnly) {
    PlaceOpponent(kFar);
    Enter(0, cldFarHP);
    std::vector<int32_t> airCodes;
    std::vector<int32_t> off;
    for (int32_t f = 0; f < 25; ++f) {
        caldre_test::CallOnce();
        if (f >= 16) {
            airCodes.push_back(Own().Attack.VsAirborne);
            off.push_back(Own().AttackOff);
        }
        if (f == 16) Own().AttackOff = 1;  // the first hit connected
    }
    EXPECT_EQ(airCodes, (std::vector<int32_t>{30, hrGuardBreak, 20, 20, 20, 20, 20, 20, 20}));
    EXPECT_EQ(off, (std::vector<int32_t>{0, 0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(Own().Damage, 4400);
    EXPECT_EQ(Own().HitStrength, 30);
}

// Thessa holding back guards the far heavy kick; contact on its first live frame costs her 2000 more on
// both figures than contact on the next.
TEST_F(CaldreNormals, TheFarHeavyKicksGuardedBonusCountsOnFrameEightOnly) {
    struct Result {
        int32_t Life = 0;
        int32_t Stamina = 0;
        int32_t Mode = 0;
    };
    auto guardedOn = [](int32_t contactFrame) {
        Fresh();
        ArmAllCells();
        SetSandboxPad(1, BackBit(1));
        Enter(0, cldFarHK);
        CloseGroups();
        Result r;
        while (Own().Action == cldFarHK && Own().ActionFrame <= 11) {
            PlaceOpponent(Own().ActionFrame == contactFrame ? kClose : kFar);
            const int32_t life = Opp().Life;
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Own().CancelMode != cmNone && r.Mode == 0) {
                r = {life - Opp().Life, stamina - Opp().Stamina, Own().CancelMode};
            }
        }
        SetSandboxPad(1, 0);
        return r;
    };
    const Result on8 = guardedOn(8);
    const Result on9 = guardedOn(9);
    EXPECT_EQ(on8.Mode, cmGuarded);
    EXPECT_EQ(on9.Mode, cmGuarded);
    EXPECT_EQ(on8.Life - on9.Life, 2000);
    EXPECT_EQ(on8.Stamina - on9.Stamina, 2000);
}

void HighInTheAir(int32_t jumpKind) {
    Own().Posture = psAir;
    Own().Y = kFloorY - 60000;
    Own().VelocityY = 0;
    Own().JumpKind = static_cast<uint8_t>(jumpKind);
}

// The air punches chain into themselves and, from a full jump, into the heavy punch: the rising one from
// frame 5, the falling one from 7.
TEST_F(CaldreNormals, AirPunchChainsByJumpKind) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t JumpKind;
        uint32_t Press;
        int32_t PressFrame;
        int32_t Next;  // -1: none, the punch runs out
    };
    const Case cases[] = {
        {"rising: LP on 5", cldRisingAirLP, 0, padkLP, 5, cldRisingAirLP},
        {"rising: HP on 6", cldRisingAirLP, 0, padkHP, 6, cldAirHP},
        {"rising: HP on 6 in a hop", cldRisingAirLP, 1, padkHP, 6, -1},
        {"rising: HP on 12", cldRisingAirLP, 2, padkHP, 12, cldAirHP},
        {"falling: LP on 4 is gone by 7", cldFallingAirLP, 0, padkLP, 4, -1},
        {"falling: LP on 5 is seen on 7", cldFallingAirLP, 0, padkLP, 5, cldFallingAirLP},
        {"falling: LP on 7", cldFallingAirLP, 0, padkLP, 7, cldFallingAirLP},
        {"falling: HP on 10", cldFallingAirLP, 0, padkHP, 10, cldAirHP},
        {"falling: HP on 10 in a hop", cldFallingAirLP, 1, padkHP, 10, -1},
    };
    for (const Case& c : cases) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        CloseGroups();
        int32_t next = -1;
        for (int32_t i = 0; i < 14 && next < 0; ++i) {
            const int32_t f = Own().ActionFrame;
            HighInTheAir(c.JumpKind);
            SetSandboxPad(0, f == c.PressFrame ? c.Press : 0);
            StepSandboxFrame();
            if (Own().Action != c.Action || Own().ActionFrame != f + 1) next = Own().Action;
        }
        SetSandboxPad(0, 0);
        EXPECT_EQ(next, c.Next < 0 ? actAirForward : c.Next) << c.What;
    }
}

// An air normal lands in the short landing from a full jump, in the long one from a hop; one that ends
// in the air hands the air handler the counter it reached.
TEST_F(CaldreNormals, AirNormalsLandByJumpKindAndEndWithTheirCount) {
    for (const int32_t jumpKind : {0, 1}) {
        for (const int32_t action : {cldRisingAirLP, cldAirHP, cldAirLK, cldAirHK}) {
            Fresh();
            PlaceOpponent(kFar);
            Enter(0, action);
            HighInTheAir(jumpKind);
            caldre_test::CallOnce();
            EXPECT_EQ(Own().LandingAction, jumpKind == 0 ? actLand : actLandLong) << action;
        }
    }
    struct End {
        int32_t Action;
        int32_t Total;
        int32_t Then;
    };
    for (const End e : {End{cldRisingAirLP, 13, actAirForward}, End{cldFallingAirLP, 13, actAirForward},
                        End{cldAirHP, 20, actAirForward}, End{cldAirLK, 22, actAirForward},
                        End{cldAirHK, 24, actAirAfterAttack}}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, e.Action);
        for (int32_t f = 0; f < e.Total; ++f) {
            HighInTheAir(0);
            caldre_test::CallOnce();
        }
        EXPECT_EQ(Own().Action, e.Then) << e.Action;
        EXPECT_EQ(Own().ActionFrame, e.Total) << e.Action;
    }
    // In whole frames: the punch that ran out hands the air handler frame 13.
    Fresh();
    PlaceOpponent(kFar);
    Enter(0, cldRisingAirLP);
    HighInTheAir(0);
    StepSandboxFrames(13);
    EXPECT_EQ(Own().Action, actAirForward);
    EXPECT_EQ(Own().ActionFrame, 13);
}

// Frame 5 of the air heavy punch writes no cell and closes every group.
TEST_F(CaldreNormals, TheAirHeavyPunchHoldsItsCellOnFrameFive) {
    PlaceOpponent(kFar);
    Enter(0, cldAirHP);
    std::vector<int32_t> cells;
    for (int32_t f = 0; f < 7; ++f) {
        HighInTheAir(0);
        caldre_test::CallOnce();
        cells.push_back(Own().Cell);
        if (f == 5) {
            EXPECT_EQ(OpenNow(), (Open{0, 0, 0}));
        }
    }
    EXPECT_EQ(cells, (std::vector<int32_t>{242, 242, 242, 296, 296, 296, 297}));
}

// Thessa kept in reach with her guard off: each normal connects once per hit it has.
TEST_F(CaldreNormals, TwoHitNormalsConnectTwice) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        int32_t Hits;
    };
    for (const Case c : {Case{cldStandLP, 0, 1}, Case{cldFarHP, 0, 2}, Case{cldCrouchHK, padkDown, 2},
                         Case{cldNearHK, 0, 1}}) {
        Fresh();
        EXPECT_EQ(HitsWhileInReach(c.Action, c.Hold), c.Hits) << c.Action;
    }
}

}  // namespace

}  // namespace caldre_normals_test
