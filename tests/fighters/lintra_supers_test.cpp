// Lintra's supers: called frame by frame, where each ends, what it pays with which flash, the frames its
// attack goes on, its untouchable frames, the objects it asks for, the flurry's dying slide and the
// barrage's seven shots from the stock; in whole frames against thessa, the hits that land, the round
// loop's own stops of the two flash levels, the air super cut short by a landing, and the barrage typed on
// the pad as a player does, refused until a reload fills the stock again.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "fighters/lintra/lintra.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "tests/fighters/frame_tags.h"
#include "tests/fighters/lintra_sandbox.h"
#include "tests/fighters/move_calls.h"
#include "tests/fighters/move_runs.h"

namespace lintra_supers_test {

namespace {

using namespace attack_runs;
using fighter_test::CallCurrent;
using fighter_test::Ending;
using fighter_test::Payment;
using fighter_test::SpawnCall;

int32_t& Stock() { return Own().WorkVars[kLintraStockVar]; }

class LintraSupers : public LintraVersusThessa {
protected:
    // Far apart, a full stock.
    static void FreshApart() {
        Fresh();
        PlaceOpponent(60000);
        Stock() = kLintraFullStock;
    }
    // Side 0 in the air, falling from `height` above the floor.
    static void Aloft(int32_t height) {
        Own().Y = kFloorY - height;
        Own().Posture = psAir;
        Own().VelocityY = 0;
    }
};

TEST_F(LintraSupers, EachEndsAfterItsLength) {
    const struct {
        int32_t Action;
        Ending End;
    } cases[] = {
        {lnSuper, {51, actStand}},
        {lnFullStockSuper, {14, lnFullStockFollow}},
        {lnFullStockFollow, {123, actStand}},
        {lnAirSuper, {23, actAirNeutral}},
    };
    for (const auto& c : cases) {
        FreshApart();
        EXPECT_EQ(fighter_test::EndOf(LintraDef(), c.Action), c.End) << c.Action;
    }
}

// Each pays one stock of the gauge on its flash frame with its level and starts the palette flash there;
// the barrage itself pays nothing (its start did).
TEST_F(LintraSupers, EachPaysOnceOnItsFlashFrame) {
    const struct {
        int32_t Action;
        std::vector<Payment> Paid;
    } cases[] = {
        {lnSuper, {{2, -10000, 1}}},
        {lnFullStockSuper, {{14, -10000, 2}}},
        {lnFullStockFollow, {}},
        {lnAirSuper, {{4, -10000, 2}}},
    };
    for (const auto& c : cases) {
        FreshApart();
        EXPECT_EQ(fighter_test::PaymentsOf(LintraDef(), c.Action, 130), c.Paid) << c.Action;
        FreshApart();
        std::set<int32_t> flashed;
        fighter_test::PlayCalls(
            LintraDef(), c.Action, 0, 130, [](int32_t) { Own().PaletteFlashFrames = 0; },
            [&](int32_t f) {
                if (Own().PaletteFlashFrames == 12) flashed.insert(f);
            });
        std::set<int32_t> expected;
        for (const Payment& p : c.Paid) expected.insert(p.Frame);
        EXPECT_EQ(flashed, expected) << c.Action;
    }
}

// The flurry switches its attack on on frame 3 and on every frame to 26; the barrage on its seven shots;
// the start and the air super never.
TEST_F(LintraSupers, AttacksGoOnWhereTheMovesStrike) {
    std::vector<int32_t> flurry;
    for (int32_t f = 3; f <= 26; ++f) flurry.push_back(f);
    const struct {
        int32_t Action;
        std::vector<int32_t> Live;
    } cases[] = {
        {lnSuper, flurry},
        {lnFullStockSuper, {}},
        {lnFullStockFollow, {4, 24, 44, 64, 82, 86, 98}},
        {lnAirSuper, {}},
    };
    for (const auto& c : cases) {
        FreshApart();
        EXPECT_EQ(fighter_test::ArmingFrames(LintraDef(), c.Action, 130), c.Live) << c.Action;
    }
}

// The flurry cannot be touched on frames 2 and 3, the air super on 0 to 4; the barrage never.
TEST_F(LintraSupers, UntouchableFrames) {
    const struct {
        int32_t Action;
        std::set<int32_t> Frames;
    } cases[] = {
        {lnSuper, {2, 3}},
        {lnFullStockSuper, {}},
        {lnFullStockFollow, {}},
        {lnAirSuper, {0, 1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        FreshApart();
        EXPECT_EQ(fighter_test::FramesWhere(LintraDef(), c.Action, 130,
                                            [](const TFighterRecord& r) { return r.HurtOff != 0; }),
                  c.Frames)
            << c.Action;
    }
}

// A spray shot with each barrage shot; the air super's two projectiles one frame apart.
TEST_F(LintraSupers, EachAsksForItsObjectsOnItsFrames) {
    std::vector<SpawnCall> spray;
    for (const int32_t f : {4, 24, 44, 64, 82, 86, 98}) spray.push_back({f, 4, 3600, -2400});
    FreshApart();
    fighter_test::ExpectSpawnRequests(LintraDef(),
                                      {
                                          {lnSuper, {}},
                                          {lnFullStockSuper, {}},
                                          {lnFullStockFollow, spray},
                                          {lnAirSuper, {{5, 13, 1600, 0}, {6, 14, 1600, 0}}},
                                      },
                                      130);
}

// Each shot spends one on its own frame: from a full stock the barrage ends at -1.
TEST_F(LintraSupers, TheBarrageSpendsOneAShotDownToMinusOne) {
    FreshApart();
    std::map<int32_t, int32_t> changed;
    int32_t before = 0;
    fighter_test::PlayCalls(
        LintraDef(), lnFullStockFollow, 0, 130, [&](int32_t) { before = Stock(); },
        [&](int32_t f) {
            if (Stock() != before) changed[f] = Stock();
        });
    const std::map<int32_t, int32_t> expected = {{4, 5},  {24, 4}, {44, 3}, {64, 2},
                                                 {82, 1}, {86, 0}, {98, -1}};
    EXPECT_EQ(changed, expected);
}

// The flurry's slide is halved toward zero on every frame, either way round; its delayed-knockdown codes
// stand on every frame, also where the attack is off.
TEST_F(LintraSupers, TheFlurryHalvesItsSlideAndKeepsItsCodes) {
    const struct {
        int32_t Speed;
        std::vector<int32_t> Seen;
    } cases[] = {
        {1001, {500, 250, 125, 62, 31}},
        {-1001, {-500, -250, -125, -62, -31}},
        {-1, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        FreshApart();
        Own().VelocityX = c.Speed;
        std::vector<int32_t> seen;
        fighter_test::PlayCalls(
            LintraDef(), lnSuper, 0, 5, [](int32_t) {}, [&](int32_t) { seen.push_back(Own().VelocityX); });
        EXPECT_EQ(seen, c.Seen) << c.Speed;
    }
    FreshApart();
    Own().Attack = {};
    fighter_test::PlayCalls(
        LintraDef(), lnSuper, 30, 1, [](int32_t) {}, [](int32_t) {});
    EXPECT_EQ(Own().AttackOff, 1);
    EXPECT_EQ(Own().Attack.AttackClass, acHigh);
    for (const uint8_t code :
         {Own().Attack.VsStanding, Own().Attack.VsCrouching, Own().Attack.VsAirborne,
          Own().Attack.CounterVsStanding, Own().Attack.CounterVsCrouching, Own().Attack.CounterVsAirborne})
        EXPECT_EQ(code, hrKnockdownDelayed);
}

// Only the top super may cut into the flurry, and only after a contact; the barrage opens both supers'
// groups after contact; the air super keeps everything closed.
TEST_F(LintraSupers, CancelsOpenOnlyAfterContact) {
    const struct {
        int32_t Action;
        Open Groups;
    } cases[] = {
        {lnSuper, {0, 0x80u, 0x80u}},
        {lnFullStockSuper, {0, k67, k67}},
        {lnFullStockFollow, {0, k67, k67}},
        {lnAirSuper, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        FreshApart();
        Enter(0, c.Action);
        CallCurrent(LintraDef());
        EXPECT_EQ(OpenNow(), c.Groups) << c.Action;
    }
}

// Against thessa kept in reach with her guard off: the flurry connects on each of its 24 live frames, each
// hit a super's; each barrage shot's muzzle blast connects once.
TEST_F(LintraSupers, HitsLandedOnAnOpponentKeptInReach) {
    FreshApart();
    EXPECT_EQ(HitsWhileInReach(lnSuper, 0), 24);
    EXPECT_EQ(Opp().LastHitLevel, 3);

    FreshApart();
    ArmAllCells();
    SwitchGuardOff();
    Enter(0, lnFullStockFollow);
    CloseGroups();
    std::vector<int32_t> hitFrames;
    for (int32_t i = 0; i < 200 && Own().Action == lnFullStockFollow; ++i) {
        PlaceOpponent(kClose);
        Enter(1, actStand);
        const int32_t stamina = Opp().Stamina;
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        if (Opp().Stamina < stamina) hitFrames.push_back(frame);
    }
    EXPECT_EQ(hitFrames, (std::vector<int32_t>{4, 24, 44, 64, 82, 86, 98}));
    EXPECT_EQ(Stock(), -1);
}

// With the freezes played: the flurry's level-one flash stops the fight for 12 frames, the barrage
// start's and the air super's level-two flash for 16; the move goes on where it stopped.
TEST_F(LintraSupers, FlashLevelsStopTheFightTwelveOrSixteenFrames) {
    const struct {
        int32_t Action;
        int32_t FlashFrame;
        int32_t Stopped;
        bool Aloft;
        int32_t Then;       // the action after the flash frame
        int32_t ThenFrame;  // and its counter
    } cases[] = {
        {lnSuper, 2, 12, false, lnSuper, 3},
        {lnFullStockSuper, 14, 16, false, lnFullStockFollow, 0},
        {lnAirSuper, 4, 16, true, lnAirSuper, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        FreshApart();
        if (c.Aloft) Aloft(60000);
        Own().PowerGauge = 30000;
        SetSandboxFreezes(true);
        fighter_test::FrameTags tags;
        Enter(0, c.Action);
        CloseGroups();
        while (Own().ActionFrame < c.FlashFrame) StepSandboxFrame();
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), 0);
        const int32_t oppFrame = Opp().ActionFrame;
        const int32_t y = Own().Y;
        const int32_t gauge = Own().PowerGauge;
        StepSandboxFrame();
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), c.Stopped);
        EXPECT_NEAR(Own().PowerGauge, gauge - 10000, 100);  // the round's own small gain aside
        // Neither side moved on while stopped; the next frame plays the move's next frame.
        EXPECT_EQ(Own().Action, c.Then);
        EXPECT_EQ(Own().ActionFrame, c.ThenFrame);
        EXPECT_LE(Opp().ActionFrame - oppFrame, 1);
        if (c.Aloft) {
            EXPECT_LT(y - Own().Y, 100);
        }
        StepSandboxFrame();
        EXPECT_EQ(tags.Count(TFrameTag::HitStop), c.Stopped);
        EXPECT_EQ(Own().ActionFrame, c.ThenFrame + 1);
        SetSandboxFreezes(false);
    }
}

// A landing ends the air super early in the stand; what it asked for before still comes.
TEST_F(LintraSupers, ALandingEndsTheAirSuperEarly) {
    FreshApart();
    Aloft(2000);
    Own().FallAccel = 25.0;
    Enter(0, lnAirSuper);
    std::vector<int32_t> kinds;
    int32_t landedAt = -1;
    for (int32_t i = 0; i < 40 && landedAt < 0; ++i) {
        const int32_t frame = Own().ActionFrame;
        StepSandboxFrame();
        if (Own().SpawnKind != 0) kinds.push_back(Own().SpawnKind);
        if (Own().Action != lnAirSuper) landedAt = frame;
    }
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_EQ(Own().Y, kFloorY);
    EXPECT_GT(landedAt, 6);
    EXPECT_LT(landedAt, 23);
    EXPECT_EQ(kinds, (std::vector<int32_t>{13, 14}));
}

// Typed on the pad as a player does, with gauge to pay: the barrage from a full stock plays its start and
// its seven shots and leaves the stock at -1; the same command then starts no barrage and no gun shot,
// until the reload (HP with HK held) fills the stock and the barrage comes again.
TEST_F(LintraSupers, TheBarrageTypedOnThePadNeedsAReloadBeforeTheNext) {
    FreshApart();
    const uint32_t f = ForwardBit(0);
    const auto type = [](const std::vector<uint32_t>& steps) {
        for (const uint32_t bits : steps) {
            Own().PowerGauge = 30000;
            SetSandboxPad(0, bits);
            StepSandboxFrame();
        }
        SetSandboxPad(0, 0);
    };
    const std::vector<uint32_t> barrage = {padkDown, padkDown | f, f, padkDown, f, f | padkLP, f | padkLP};
    const auto playOut = [] {
        for (int32_t i = 0; i < 300 && Own().Action != actStand; ++i) StepSandboxFrame();
        StepSandboxFrames(2);
    };

    type(barrage);
    EXPECT_EQ(Own().Action, lnFullStockSuper);
    std::set<int32_t> seen;
    for (int32_t i = 0; i < 300 && Own().Action != actStand; ++i) {
        seen.insert(Own().Action);
        StepSandboxFrame();
    }
    EXPECT_EQ(seen, (std::set<int32_t>{lnFullStockSuper, lnFullStockFollow}));
    EXPECT_EQ(Stock(), -1);
    StepSandboxFrames(2);

    type(barrage);
    EXPECT_NE(Own().Action, lnFullStockSuper);
    EXPECT_NE(Own().Action, lnStockShotLP);
    playOut();

    type({padkHK, padkHK | padkHP});
    EXPECT_EQ(Own().Action, lnReload);
    playOut();
    EXPECT_EQ(Stock(), kLintraFullStock);

    type(barrage);
    EXPECT_EQ(Own().Action, lnFullStockSuper);
}

}  // namespace

}  // namespace lintra_supers_test
