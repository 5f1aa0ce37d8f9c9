// Fenwyn's ground normals against thessa: chains and restarts by frame, by contact and by distance, the
// cancels a contact opens, one connection per arming under the real hit resolution (four for the heavy
// punch), its short hit-stops, and the down-forward heavy punch whose feint is guarded without a hit.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "fighters/fenwyn/fenwyn.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/fenwyn_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace fenwyn_normals_test {

namespace {

using namespace attack_runs;
using fighter_test::Enter;
using fighter_test::Opp;
using fighter_test::Own;

// Side 0 faces right at the start, so right is forward for it.
constexpr uint32_t kFwd = padkRight;

class FenwynNormals : public FenwynVersusThessa {};

void OpponentFar() { PlaceOpponent(kFar); }

// No attack box reaches thessa here: contact only where a case switches the attack off as a hit would.
TEST_F(FenwynNormals, ChainsRestartsAndEnds) {
    ExpectChains(
        {
            {"far jab: nothing ends at 14", fwnFarLP, 0, 0, -1, {14, actStand}},
            {"far jab: LP on 11 restarts", fwnFarLP, 0, padkLP, 11, {11, fwnFarLP}},
            {"far jab: LP on 14 restarts", fwnFarLP, 0, padkLP, 14, {14, fwnFarLP}},
            {"far jab: LP with down on 12", fwnFarLP, padkDown, padkLP, 12, {12, fwnCrouchLP}},
            {"far jab: LK on 12", fwnFarLP, 0, padkLK, 12, {12, fwnStandLK}},
            {"far jab: LK with down on 13", fwnFarLP, padkDown, padkLK, 13, {13, fwnCrouchLK}},
            {"far jab: HP on 11", fwnFarLP, 0, padkHP, 11, {11, fwnStandHP}},
            {"far jab: HP with down on 11 is nothing", fwnFarLP, padkDown, padkHP, 11, {14, actStand}},
            // Near light punch: itself or the far one by the distance at the press.
            {"near jab: nothing ends at 15", fwnCloseLP, 0, 0, -1, {15, actStand}},
            {"near jab: LP on 5 at 3000", fwnCloseLP, 0, padkLP, 5, {5, fwnCloseLP}, -1, 3000},
            {"near jab: LP on 5 at 3200", fwnCloseLP, 0, padkLP, 5, {5, fwnFarLP}, -1, 3200},
            {"near jab: LP on 10 at 3199", fwnCloseLP, 0, padkLP, 10, {10, fwnCloseLP}, -1, 3199},
            {"near jab: LP on 11 far", fwnCloseLP, 0, padkLP, 11, {11, fwnFarLP}},
            {"near jab: LP with down on 9", fwnCloseLP, padkDown, padkLP, 9, {9, fwnCrouchLP}},
            {"near jab: HK on 6 before contact waits for 8", fwnCloseLP, 0, padkHK, 6, {8, fwnFarHK}},
            {"near jab: HK on 6 after contact", fwnCloseLP, 0, padkHK, 6, {6, fwnFarHK}, 4},
            {"near jab: HP on 7 after contact", fwnCloseLP, 0, padkHP, 7, {7, fwnChainedHP}, 5},
            {"near jab: HP on 9", fwnCloseLP, 0, padkHP, 9, {9, fwnChainedHP}},
            // Light kick: the heavies only after contact on 8-10, always on 11-13, the heavy kick to 17.
            {"light kick: nothing ends at 17", fwnStandLK, 0, 0, -1, {17, actStand}},
            {"light kick: HP on 9 before contact waits for 11", fwnStandLK, 0, padkHP, 9, {11, fwnStandHP}},
            {"light kick: HP on 9 after contact", fwnStandLK, 0, padkHP, 9, {9, fwnStandHP}, 7},
            {"light kick: HK on 8 after contact", fwnStandLK, 0, padkHK, 8, {8, fwnFarHK}, 7},
            {"light kick: HP on 12", fwnStandLK, 0, padkHP, 12, {12, fwnStandHP}},
            {"light kick: HK on 13", fwnStandLK, 0, padkHK, 13, {13, fwnFarHK}},
            {"light kick: LK with down on 11", fwnStandLK, padkDown, padkLK, 11, {11, fwnCrouchLK}},
            {"light kick: HK on 16", fwnStandLK, 0, padkHK, 16, {16, fwnFarHK}},
            {"light kick: HP on 15 is gone", fwnStandLK, 0, padkHP, 15, {17, actStand}},
            {"light kick: LK on 14", fwnStandLK, 0, padkLK, 14, {14, fwnStandLK}},
            {"light kick: LP on 15", fwnStandLK, 0, padkLP, 15, {15, fwnFarLP}},
            {"light kick: LP with forward on 15", fwnStandLK, kFwd, padkLP, 15, {15, fwnCloseLP}},
            // The heavies chain into nothing.
            {"heavy kick: nothing ends at 31", fwnFarHK, 0, 0, -1, {31, actStand}},
            {"close heavy kick: nothing ends at 31", fwnCloseHK, 0, 0, -1, {31, actStand}},
            {"heavy punch: nothing ends at 39", fwnStandHP, 0, 0, -1, {39, actStand}},
            {"heavy punch: LP on 13 changes nothing", fwnStandHP, 0, padkLP, 13, {39, actStand}},
            // Crouching normals, down held unless the case says otherwise.
            {"crouching jab: nothing ends at 14", fwnCrouchLP, padkDown, 0, -1, {14, actCrouch}},
            {"crouching jab: LP on 6", fwnCrouchLP, padkDown, padkLP, 6, {6, fwnCrouchLP}},
            {"crouching jab: HP on 7", fwnCrouchLP, padkDown, padkHP, 7, {7, fwnCrouchHP}},
            {"crouching jab: LP standing on 9", fwnCrouchLP, 0, padkLP, 9, {9, fwnFarLP}},
            {"crouching jab: LK on 13", fwnCrouchLP, padkDown, padkLK, 13, {13, fwnCrouchLK}},
            {"crouching kick: nothing ends at 17", fwnCrouchLK, padkDown, 0, -1, {17, actCrouch}},
            {"crouching kick: LK on 10 restarts", fwnCrouchLK, padkDown, padkLK, 10, {10, fwnCrouchLK}},
            {"crouching kick: LK on 13 restarts", fwnCrouchLK, padkDown, padkLK, 13, {13, fwnCrouchLK}},
            {"crouching kick: LK standing on 11 is nothing", fwnCrouchLK, 0, padkLK, 11, {17, actCrouch}},
            {"crouching kick: LP standing on 7", fwnCrouchLK, 0, padkLP, 7, {7, fwnCrouchLP}},
            {"crouching kick: HK on 12", fwnCrouchLK, padkDown, padkHK, 12, {12, fwnCrouchHK}},
            {"crouching heavy punch: nothing ends at 33", fwnCrouchHP, padkDown, 0, -1, {33, actCrouch}},
            {"crouching heavy punch: HK on 12 before contact is lost",
             fwnCrouchHP,
             padkDown,
             padkHK,
             12,
             {33, actCrouch}},
            {"crouching heavy punch: HK on 12 after contact",
             fwnCrouchHP,
             padkDown,
             padkHK,
             12,
             {12, fwnCrouchHK},
             10},
            {"sweep: nothing ends at 32", fwnCrouchHK, padkDown, 0, -1, {32, actCrouch}},
            {"down-forward jab: nothing ends at 23", fwnForwardCrouchLP, padkDown, 0, -1, {23, actCrouch}},
            {"down-forward heavy punch: nothing ends at 27",
             fwnForwardCrouchHP,
             padkDown,
             0,
             -1,
             {27, actCrouch}},
        },
        Fresh, OpponentFar);
}

// The far jab's restart starts over at frame 0 without a frame in the stand, and its own end does too.
TEST_F(FenwynNormals, TheFarJabRestartsAndEndsAtFrameZero) {
    PlaceOpponent(kFar);
    Enter(0, fwnFarLP);
    CloseGroups();
    StepSandboxFrames(12);  // frames 0-11
    SetSandboxPad(0, padkLP);
    StepSandboxFrame();  // frame 12 sees the press
    EXPECT_EQ(Own().Action, fwnFarLP);
    EXPECT_EQ(Own().ActionFrame, 0);
    SetSandboxPad(0, 0);
    StepSandboxFrame();
    EXPECT_EQ(Own().Action, fwnFarLP);
    EXPECT_EQ(Own().Cell, 8);
    StepSandboxFrames(14);  // frames 1-14 of the restarted jab
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_LE(Own().ActionFrame, 1);
}

// An own number the setup leaves unlisted plays the far jab under its own number.
TEST_F(FenwynNormals, EveryOwnNumberWithoutAMoveRunsTheFarJab) {
    for (const int32_t action : {1304, 1317, 1331, 1340, 1345, 2560}) {
        Fresh();
        PlaceOpponent(kFar);
        Enter(0, action);
        StepSandboxFrames(6);
        EXPECT_EQ(Own().Action, action);
        EXPECT_EQ(Own().Cell, 9) << action;
        EXPECT_EQ(Own().AttackOff, 0) << action;
        StepSandboxFrames(9);  // frames 6-14
        EXPECT_EQ(Own().Action, actStand) << action;
    }
}

// A contact on the active frame (hit or guarded) changes the cancels of the live frames; a whiff keeps
// the live set.
TEST_F(FenwynNormals, ContactChangesTheCancelsOfTheLiveFrames) {
    const Open jabAfter{k37, k47, k47};
    const Open jabLive{0, k37, k37};
    const Open all3{k37, k37, k37};
    ExpectContactCancels(
        Fresh,
        {
            {"far jab hit", fwnFarLP, 0, 5, 10, kClose, true, cmHit, jabAfter, jabLive},
            {"far jab guarded", fwnFarLP, 0, 5, 10, kClose, false, cmGuarded, jabAfter, jabLive},
            {"far jab whiff", fwnFarLP, 0, 5, 10, kFar, true, cmNone, jabAfter, jabLive},
            {"near jab hit", fwnCloseLP, 0, 4, 7, kClose, true, cmHit, jabAfter, jabLive},
            {"light kick hit", fwnStandLK, 0, 7, 10, kClose, true, cmHit, jabAfter, {0, k47, k47}},
            {"light kick whiff", fwnStandLK, 0, 7, 10, kFar, true, cmNone, jabAfter, {0, k47, k47}},
            {"crouching jab guarded", fwnCrouchLP, padkDown, 4, 7, kClose, false, cmGuarded, all3, jabLive},
            {"crouching heavy punch hit", fwnCrouchHP, padkDown, 10, 13, kClose, true, cmHit, all3, jabLive},
            {"down-forward jab hit", fwnForwardCrouchLP, padkDown, 9, 12, kClose, true, cmHit, all3, jabLive},
            {"down-forward jab whiff", fwnForwardCrouchLP, padkDown, 9, 12, kFar, true, cmNone, all3,
             jabLive},
        });
}

// Thessa kept in reach with her guard off: one connection per arming, the heavy punch's four armings
// four times.
TEST_F(FenwynNormals, EachArmingConnectsOnce) {
    struct Case {
        int32_t Action;
        uint32_t Hold;
        std::vector<int32_t> HitFrames;
    };
    const Case cases[] = {
        {fwnFarLP, 0, {5}},
        {fwnCloseLP, 0, {4}},
        {fwnStandLK, 0, {7}},
        {fwnFarHK, 0, {16}},
        {fwnStandHP, 0, {12, 14, 16, 18}},
        {fwnCrouchLP, padkDown, {4}},
        {fwnCrouchLK, padkDown, {5}},
        {fwnCrouchHP, padkDown, {10}},
        {fwnCrouchHK, padkDown, {8}},
        {fwnForwardCrouchLP, padkDown, {9}},
        {fwnForwardCrouchHP, padkDown, {20}},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmAllCells();
        SwitchGuardOff();
        SetSandboxPad(0, c.Hold);
        Enter(0, c.Action);
        CloseGroups();
        std::vector<int32_t> hits;
        for (int32_t i = 0; i < 45 && Own().Action == c.Action; ++i) {
            PlaceOpponent(kClose);
            const int32_t frame = Own().ActionFrame;
            const int32_t stamina = Opp().Stamina;
            StepSandboxFrame();
            if (Opp().Stamina < stamina) hits.push_back(frame);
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
    uint8_t HitStopOverride;
    int32_t HitStopFrames;
    int32_t PushStrength;
    int32_t GuardedDamageBonus;
    int32_t ImpulseX;
    uint8_t Codes[6];
};
std::vector<FrameState> PlayByCalls(int32_t action, int32_t frames, uint32_t hold = 0) {
    std::vector<FrameState> out;
    SetSandboxPad(0, hold);
    StepSandboxFrame();  // the hold counters see the pad
    Enter(0, action);
    for (int32_t f = 0; f < frames && Own().Action == action; ++f) {
        fenwyn_test::CallOnce();
        FrameState s{Own().Cell,
                     Own().AttackOff,
                     Own().Damage,
                     Own().HitStopOverride,
                     Own().HitStopFrames,
                     Own().PushStrength,
                     Own().GuardedDamageBonus,
                     Own().ImpulseX,
                     {}};
        const TAttackBytes& a = Own().Attack;
        const uint8_t codes[6] = {a.VsStanding,        a.VsCrouching,        a.VsAirborne,
                                  a.CounterVsStanding, a.CounterVsCrouching, a.CounterVsAirborne};
        for (int32_t i = 0; i < 6; ++i) s.Codes[i] = codes[i];
        out.push_back(s);
    }
    SetSandboxPad(0, 0);
    return out;
}

// The heavy punch's first three hits stop for 4 frames, the fourth for the table's; its push turns
// inward on 16-17 and to nothing on 18-19.
TEST_F(FenwynNormals, HeavyPunchHitStopsAndPush) {
    const std::vector<FrameState> hp = PlayByCalls(fwnStandHP, 40);
    ASSERT_EQ(hp.size(), 40u);
    for (int32_t f = 12; f <= 19; ++f) {
        EXPECT_EQ(hp[f].HitStopOverride, f <= 17 ? 1 : 0) << f;
        EXPECT_EQ(hp[f].HitStopFrames, 4) << f;
        EXPECT_EQ(hp[f].Damage, f <= 17 ? 2200 : 4400) << f;
    }
    for (int32_t f : {16, 17}) EXPECT_EQ(hp[f].PushStrength, -2) << f;
    for (int32_t f : {18, 19}) EXPECT_EQ(hp[f].PushStrength, 0) << f;
    for (int32_t f : {12, 14, 16, 18}) EXPECT_EQ(hp[f].AttackOff, 0) << f;
    EXPECT_EQ(hp[20].AttackOff, 1);
}

// The heavy kick adds to a guarded hit's damage on its first live frame only; the sweep slides further
// with forward held; the crouching heavy punch keeps its cell through frame 7.
TEST_F(FenwynNormals, GuardedBonusSweepSlideAndTheHeavyPunchsBlankFrame) {
    const std::vector<FrameState> hk = PlayByCalls(fwnFarHK, 32);
    ASSERT_EQ(hk.size(), 32u);
    for (int32_t f = 0; f < 32; ++f) EXPECT_EQ(hk[f].GuardedDamageBonus, f == 16 ? 2220 : 0) << f;
    EXPECT_EQ(hk[16].ImpulseX, 340);
    for (const auto& [hold, impulse] : {std::pair{0u, 120}, std::pair{kFwd | padkDown, 320}}) {
        Fresh();
        const std::vector<FrameState> sweep = PlayByCalls(fwnCrouchHK, 33, hold);
        ASSERT_EQ(sweep.size(), 33u);
        EXPECT_EQ(sweep[8].ImpulseX, impulse) << hold;
        for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(sweep[8].Codes[i], hrTrip) << i;
    }
    Fresh();
    Enter(0, fwnCrouchHP);
    for (int32_t f = 0; f < 7; ++f) fenwyn_test::CallOnce();
    Own().Cell = 999;
    fenwyn_test::CallOnce();  // frame 7
    EXPECT_EQ(Own().Cell, 999);
    EXPECT_EQ(OpenNow(), (Open{0, k37, k37}));
}

// The down-forward heavy punch arms an attack that hits nothing on 8-19: a standing thessa in reach
// guards it without a button and takes no damage until the strike at 20 connects; from 21 the every-frame
// damage applies again.
TEST_F(FenwynNormals, FeintIsGuardedThenTheStrikeLands) {
    const std::vector<FrameState> calls = PlayByCalls(fwnForwardCrouchHP, 28, padkDown);
    ASSERT_EQ(calls.size(), 28u);
    for (int32_t f = 8; f <= 19; ++f) {
        EXPECT_EQ(calls[f].AttackOff, 0) << f;
        for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(calls[f].Codes[i], hrNone) << f;
    }
    EXPECT_EQ(calls[20].Damage, 4000);
    EXPECT_EQ(calls[21].Damage, 2400);
    EXPECT_EQ(calls[21].Codes[0], hrKnockdown);

    Fresh();
    ArmAllCells();
    SetSandboxPad(0, padkDown);
    Enter(0, fwnForwardCrouchHP);
    CloseGroups();
    const int32_t stamina = Opp().Stamina;
    for (int32_t f = 0; f < 20; ++f) {
        PlaceOpponent(kClose);
        StepSandboxFrame();
        EXPECT_EQ(Opp().GuardState, f >= 8 ? gsStand : gsNone) << f;
        EXPECT_EQ(Own().CancelMode, cmNone) << f;
    }
    EXPECT_EQ(Opp().Stamina, stamina);
    PlaceOpponent(kClose);
    StepSandboxFrame();  // frame 20: the first contact, guarded, with its guard damage
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_EQ(Own().CancelMode, cmGuarded);
    SetSandboxPad(0, 0);
}

// Thessa walking forward (holding forward for more than two frames) does not guard the feint.
TEST_F(FenwynNormals, FeintIsNotGuardedWhileWalkingIn) {
    ArmAllCells();
    SetSandboxPad(0, padkDown);
    SetSandboxPad(1, ForwardBit(1));
    Enter(0, fwnForwardCrouchHP);
    CloseGroups();
    for (int32_t f = 0; f < 20; ++f) {
        PlaceOpponent(kClose);
        StepSandboxFrame();
        EXPECT_EQ(Opp().GuardState, gsNone) << f;
    }
    SetSandboxPad(0, 0);
    SetSandboxPad(1, 0);
}

}  // namespace

}  // namespace fenwyn_normals_test
