// Lintra's special moves against thessa under the real hit resolution: how often each strike and muzzle
// blast connects, the lunge's weak frames that stay live only after a miss, the stock each shot spends and
// the chains that read it afterwards, the reload, the objects each move asks for, and the air throws' hops
// that hover and then restart the fall.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/move_runs.h"

namespace lintra_specials_test {

namespace {

using namespace attack_runs;
using fighter_test::CallCurrent;
using fighter_test::SpawnCall;
using fighter_test::SpawnRequestsOf;

int32_t& Stock() { return Own().WorkVars[kLintraStockVar]; }

class LintraSpecials : public LintraVersusThessa {
protected:
    static void FreshFull() {
        Fresh();
        Stock() = kLintraFullStock;
    }
    // Side 0 high in the air, falling slowly, thessa far off.
    static void FreshAloft() {
        Fresh();
        PlaceOpponent(30000);
        Own().Y = kFloorY - 60000;
        Own().Posture = psAir;
        Own().VelocityY = 0;
    }
};

// Thessa kept in reach with her guard off. The dashing strike lands its first hit and then hits on every
// frame of 4-6; the lunge and each muzzle blast connect once; the reload and the air throw never hit.
TEST_F(LintraSpecials, StrikesAndMuzzleBlastsConnectAsOftenAsTheyAreLive) {
    struct Case {
        int32_t Action;
        int32_t Hits;
    };
    for (const Case c : {Case{lnBackSpecialLP, 4}, Case{lnBackSpecialHP, 1}, Case{lnStockShotLP, 1},
                         Case{lnStockShotHP, 1}, Case{lnStockShotFollow, 1}, Case{lnReload, 0}}) {
        FreshFull();
        EXPECT_EQ(HitsWhileInReach(c.Action, 0), c.Hits) << c.Action;
    }
}

// The lunge that missed on frame 17 still hits on 18 with the weak values; a connected one stays off.
// The flat shot's blast is live on the frame after firing as well when it missed.
TEST_F(LintraSpecials, AMissedLungeOrBlastStaysLiveOnTheFollowingFrames) {
    struct Case {
        int32_t Action;
        int32_t MissedAt;  // thessa far until this frame has been played
        int32_t Damage;    // the attack's damage when the late hit lands
    };
    for (const Case c : {Case{lnBackSpecialHP, 17, 1600}, Case{lnStockShotLP, 10, 4000}}) {
        SCOPED_TRACE(c.Action);
        FreshFull();
        ArmAllCells();
        SwitchGuardOff();
        PlaceOpponent(kFar);
        Enter(0, c.Action);
        CloseGroups();
        while (Own().ActionFrame <= c.MissedAt) StepSandboxFrame();
        EXPECT_EQ(Own().AttackOff, 0);
        const int32_t stamina = Opp().Stamina;
        PlaceOpponent(kClose);
        StepSandboxFrame();
        EXPECT_LT(Opp().Stamina, stamina);
        EXPECT_EQ(Own().Damage, c.Damage);
        EXPECT_EQ(Own().AttackOff, 1);
    }
    // Connected on 17: nothing more on 18-20.
    FreshFull();
    ArmAllCells();
    SwitchGuardOff();
    Enter(0, lnBackSpecialHP);
    CloseGroups();
    std::vector<int32_t> hitFrames;
    for (int32_t i = 0; i < 80 && Own().Action == lnBackSpecialHP; ++i) {
        // The lunge steps 56 pixels forward as it strikes.
        PlaceOpponent(Own().ActionFrame == 17 ? kClose + 5600 : Own().ActionFrame > 17 ? kClose : kFar);
        const int32_t stamina = Opp().Stamina;
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        if (Opp().Stamina < stamina) hitFrames.push_back(frame);
    }
    EXPECT_EQ(hitFrames, std::vector<int32_t>{17});
}

// With the freezes played, each connecting muzzle blast and the connecting lunge stop the fight for 20
// frames; each of the dashing strike's four hits for 2.
TEST_F(LintraSpecials, MuzzleBlastsAndTheLungeStopTwentyFramesTheDashingStrikeTwo) {
    struct Case {
        int32_t Action;
        int32_t LungeFrame;  // the frame that steps 56 pixels as it strikes, -1 for none
        int32_t Stopped;
    };
    for (const Case c :
         {Case{lnStockShotLP, -1, 20}, Case{lnStockShotHP, -1, 20}, Case{lnStockShotFollow, -1, 20},
          Case{lnBackSpecialHP, 17, 20}, Case{lnBackSpecialLP, -1, 4 * 2}}) {
        SCOPED_TRACE(c.Action);
        FreshFull();
        ArmAllCells();
        SwitchGuardOff();
        SetSandboxFreezes(true);
        fighter_test::FrameTags tags;
        Enter(0, c.Action);
        CloseGroups();
        for (int32_t i = 0; i < 200 && Own().Action == c.Action; ++i) {
            PlaceOpponent(Own().ActionFrame == c.LungeFrame ? kClose + 5600 : kClose);
            StepSandboxFrame();
        }
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), c.Stopped);
        SetSandboxFreezes(false);
    }
}

// The ground strikes and shots open the supers' groups only on contact; the reload opens the top super's
// group alone, whiffed or not.
TEST_F(LintraSpecials, StrikesOpenTheSupersOnContactAndTheReloadOnlyTheTopSuper) {
    for (const int32_t action : {lnBackSpecialLP, lnStockShotHP, lnReload}) {
        SCOPED_TRACE(action);
        FreshFull();
        PlaceOpponent(60000);
        Enter(0, action);
        CallCurrent(LintraDef());
        const Open expected = action == lnReload ? Open{0x80u, 0x80u, 0x80u} : Open{0, k67, k67};
        EXPECT_EQ(OpenNow(), expected);
    }
}

// Each shot lowers the stock by one on its firing frame and by nothing else; there is no lower bound. The
// reload sets six on its frame 14 whatever the stock held.
TEST_F(LintraSpecials, ShotsSpendOneOnTheirFiringFrameAndTheReloadFillsTheStock) {
    struct Case {
        int32_t Action;
        int32_t Start;
        int32_t ChangeAt;  // the frame whose call changes it
        int32_t After;
    };
    for (const Case c :
         {Case{lnStockShotLP, 6, 10, 5}, Case{lnStockShotHP, 1, 18, 0}, Case{lnStockShotFollow, 0, 8, -1},
          Case{lnReload, -1, 14, 6}, Case{lnReload, 3, 14, 6}}) {
        SCOPED_TRACE(c.Action);
        Fresh();
        PlaceOpponent(60000);
        Enter(0, c.Action);
        Stock() = c.Start;
        std::vector<int32_t> seen;
        for (int32_t f = 0; f < 28; ++f) {
            CallCurrent(LintraDef());
            seen.push_back(Stock());
        }
        std::vector<int32_t> expected(28, c.Start);
        for (size_t f = static_cast<size_t>(c.ChangeAt); f < expected.size(); ++f) expected[f] = c.After;
        EXPECT_EQ(seen, expected);
    }
}

// The objects: one streak per shot, one projectile per air throw or hop, on their frames.
TEST_F(LintraSpecials, EachShotAndThrowAsksForItsKindOnItsFrame) {
    struct Case {
        int32_t Action;
        SpawnCall Spawn;
    };
    for (const Case c : {Case{lnStockShotLP, {10, 1, 2800, -1800}}, Case{lnStockShotHP, {18, 2, 3600, -2400}},
                         Case{lnStockShotFollow, {8, 3, 3600, -2400}}, Case{lnAirSpecialLP, {12, 5, 1600, 0}},
                         Case{lnAirSpecialHP, {12, 6, 1600, 0}}, Case{lnAirSpecialFollowLP, {12, 5, 1600, 0}},
                         Case{lnAirSpecialFollowHP, {12, 6, 1600, 0}}}) {
        FreshFull();
        PlaceOpponent(60000);
        EXPECT_EQ(SpawnRequestsOf(LintraDef(), c.Action, 40), std::vector<SpawnCall>{c.Spawn}) << c.Action;
    }
}

// HP in the late frames chains 1323 into 1327 and 1327 into 1322, each only while a stock is left after
// the firing frame spent its own; 1322 chains no further.
TEST_F(LintraSpecials, GunChainsReadTheStockLeftAfterTheShot) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t Stock;
        int32_t PressFrame;
        Outcome Expected;
    };
    for (const Case c : {
             Case{"low shot, two left: chains", lnStockShotHP, 2, 30, {30, lnStockShotFollow}},
             Case{"low shot, one left: fires it, no chain", lnStockShotHP, 1, 30, {38, actStand}},
             Case{"low shot, HP on 19: gone from the window by 28", lnStockShotHP, 3, 19, {38, actStand}},
             Case{"follow shot, two left: chains", lnStockShotFollow, 2, 24, {24, lnStockShotLP}},
             Case{"follow shot, one left: no chain", lnStockShotFollow, 1, 24, {28, actStand}},
             Case{"flat shot: never chains", lnStockShotLP, 6, 30, {35, actStand}},
         }) {
        Fresh();
        PlaceOpponent(60000);
        Stock() = c.Stock;
        ExpectChain({c.What, c.Action, 0, padkHP, c.PressFrame, c.Expected});
    }
}

// From frame 20 of an air throw LP starts the long hop and HP the steep one; with both the steep one wins.
TEST_F(LintraSpecials, AnAirThrowHopsOnLPOrHPAndHPWinsWhenBoth) {
    ExpectChains(
        {
            {"LP on 20", lnAirSpecialLP, 0, padkLP, 20, {20, lnAirSpecialFollowLP}},
            {"HP on 25", lnAirSpecialHP, 0, padkHP, 25, {25, lnAirSpecialFollowHP}},
            {"both on 22", lnAirSpecialLP, 0, padkLP | padkHP, 22, {22, lnAirSpecialFollowHP}},
            {"LP on 15: gone from the window by 20", lnAirSpecialLP, 0, padkLP, 15, {-1, lnAirSpecialLP}},
            {"a hop chains no further", lnAirSpecialFollowLP, 0, padkHP, 25, {-1, lnAirSpecialFollowLP}},
        },
        FreshAloft);
}

// The hop holds her still in the air for twelve frames, then throws, turns her posture into a jump start
// and sends her up and back; she falls until the landing stands her up.
TEST_F(LintraSpecials, TheHopHoversTwelveFramesThenHopsBackAndLands) {
    FreshAloft();
    Own().VelocityX = 300;
    Own().VelocityY = 500;
    const int32_t x = Own().X;
    const int32_t y = Own().Y;
    Enter(0, lnAirSpecialFollowHP);
    std::vector<int32_t> ys;
    for (int32_t f = 0; f < 12; ++f) {
        StepSandboxFrame();
        ys.push_back(Own().Y);
    }
    EXPECT_EQ(ys, std::vector<int32_t>(12, y));
    EXPECT_EQ(Own().X, x);
    StepSandboxFrame();
    EXPECT_LT(Own().Y, y);
    EXPECT_LT(Own().X, x);  // away from thessa, who stands to her right
    for (int32_t i = 0; i < 400 && Own().Action == lnAirSpecialFollowHP; ++i) StepSandboxFrame();
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().Y, kFloorY);
}

}  // namespace

}  // namespace lintra_specials_test
