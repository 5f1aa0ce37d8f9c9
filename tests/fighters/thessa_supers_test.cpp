// Thessa's supers against a second thessa in the sandbox: what each one pays and flashes and on which
// frame, the orb's watch for a snare, the teleport strike and the held finish riding the opponent, the
// top supers' second stock through 1289 on a hit or a guard, the air supers' hops and landings, and the
// moves nothing enters.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "fighters/kit/fighter_def.h"
#include "fighters/thessa/thessa.h"
#include "framework/constants.h"
#include "framework/fighter_placement.h"
#include "framework/frame_steps.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "tests/fighters/thessa_sandbox.h"

namespace thessa_supers_test {

namespace {

using fighter_test::CallOnce;
using fighter_test::Enter;
using fighter_test::HandlerOf;
using fighter_test::Opp;
using fighter_test::Own;

// Real contact: an attack box reaching 40 pixels ahead at body height on the given cell.
void ArmCell(int32_t cell) { Own().CellBoxes[0][cell].AttackBox1 = TBox{0, -70, 40, -10}; }
constexpr int32_t kClose = 3000;

// Guarding is automatic; training with the guard switched off lets a strike hit.
void NoGuard() {
    TrainingMode = 1;
    GuardDisabled = 1;
}

class ThessaSupers : public ThessaSandbox {
protected:
    void SetUp() override {
        ThessaSandbox::SetUp();
        Fresh();
    }
};

using Request = fighter_test::SpawnCall;

// Every object request of the handler's calls on frames 0..last while it keeps its action.
std::vector<Request> RequestsOf(int32_t action, int32_t last) {
    return fighter_test::SpawnRequestsOf(ThessaDef(), action, last + 1);
}

// What one run of a move through its handler pays, flashes and how it ends.
struct MoveRun {
    std::vector<int32_t> PaidOn;          // frames whose call took gauge
    int32_t Paid = 0;                     // all it took
    std::vector<int32_t> FlashLevelOn;    // frames with a SuperFlashLevel, and the level
    std::vector<int32_t> PaletteFlashOn;  // frames that started the 12-frame palette flash
    int32_t Frames = 0;                   // calls until the action or a next action changed
    int32_t Then = 0;                     // the action or next action it ended with
};

MoveRun Play(int32_t action) {
    const TActionHandler handler = HandlerOf(ThessaDef(), action);
    MoveRun run;
    Enter(0, action);
    Own().PowerGauge = 30000;
    Own().Posture = psStand;
    for (int32_t f = 0; f < 200; ++f) {
        const int32_t before = Own().PowerGauge;
        Own().PaletteFlashFrames = 0;
        CallOnce(handler);
        ++run.Frames;
        if (Own().PowerGauge != before) {
            run.PaidOn.push_back(f);
            run.Paid += before - Own().PowerGauge;
        }
        if (Own().SuperFlashLevel != 0) {
            run.FlashLevelOn.push_back(f);
            run.FlashLevelOn.push_back(Own().SuperFlashLevel);
        }
        if (Own().PaletteFlashFrames == 12) run.PaletteFlashOn.push_back(f);
        if (Own().NextAction >= 0 || Own().Action != action) {
            run.Then = Own().NextAction >= 0 ? Own().NextAction : Own().Action;
            break;
        }
    }
    return run;
}

TEST_F(ThessaSupers, EachSuperPaysAndFlashesOnItsFrame) {
    struct Case {
        int32_t Action;
        std::vector<int32_t> PaidOn;
        std::vector<int32_t> FlashLevelOn;  // frame, level pairs
        std::vector<int32_t> PaletteFlashOn;
        int32_t Frames;  // handler calls until it hands over (0: a landing ends it)
        int32_t Then;
    };
    const Case cases[] = {
        {thsSuper, {16}, {}, {}, 64, actStand},
        {thsSuperSecond, {}, {12, 2}, {12}, 31, actStand},
        {thsSuperThird, {}, {}, {}, 60, actAirNeutral},
        {thsSuperHidden, {}, {}, {}, 15, actStand},
        {thsTopSuperLP, {0}, {0, 3}, {}, 0, 0},
        {thsTopSuperHP, {0}, {0, 3}, {}, 0, 0},
        {thsAirSuperLP, {0}, {0, 2}, {0}, 60, actAirBack},
        {thsAirSuperHP, {0}, {0, 2}, {0}, 60, actAirBack},
        {thsGrabSuper, {7}, {7, 2}, {}, 38, actStand},
    };
    for (const Case& c : cases) {
        Fresh();
        const MoveRun run = Play(c.Action);
        EXPECT_EQ(run.PaidOn, c.PaidOn) << c.Action;
        EXPECT_EQ(run.Paid, 10000 * static_cast<int32_t>(c.PaidOn.size())) << c.Action;
        EXPECT_EQ(run.FlashLevelOn, c.FlashLevelOn) << c.Action;
        EXPECT_EQ(run.PaletteFlashOn, c.PaletteFlashOn) << c.Action;
        if (c.Frames > 0) {
            EXPECT_EQ(run.Frames, c.Frames) << c.Action;
            EXPECT_EQ(run.Then, c.Then) << c.Action;
        } else {
            EXPECT_EQ(run.Frames, 200) << c.Action << " ends only by landing";
        }
    }
}

// The orb watches her slots for a live snare from frame 20; the end's stand request, written after the
// watch, wins on the last frame.
TEST_F(ThessaSupers, OrbMovesOnOnlyForALiveSnareSeenFromFrameTwenty) {
    struct Case {
        const char* What;
        int32_t Appears;  // the frame from which slot 40 holds the object
        int32_t Kind;
        uint8_t Live;
        int32_t SeenOn;  // the frame whose call asks for the strike; -1: never
        int32_t Then;    // what the run asks for last
    };
    const Case cases[] = {
        {"a snare there from the start", 0, thkSnare, 1, 20, thsSuperSecond},
        {"a snare appearing on frame 40", 40, thkSnare, 1, 40, thsSuperSecond},
        {"a snare appearing on frame 62", 62, thkSnare, 1, 62, thsSuperSecond},
        {"a snare first seen on the last frame", 63, thkSnare, 1, -1, actStand},
        {"a freed snare slot", 0, thkSnare, 0, -1, actStand},
        {"only the orb", 0, thkLobbedOrb, 1, -1, actStand},
        {"the orb's blast", 0, thkOrbBlast, 1, -1, actStand},
    };
    const TActionHandler orb = HandlerOf(ThessaDef(), thsSuper);
    for (const Case& c : cases) {
        Fresh();
        Enter(0, thsSuper);
        int32_t seen = -1;
        int32_t last = -1;
        for (int32_t f = 0; f < 64; ++f) {
            if (f == c.Appears) {
                Own().Objects[40].Kind = c.Kind;
                Own().Objects[40].Live = c.Live;
            }
            CallOnce(orb);
            ASSERT_EQ(Own().Action, thsSuper) << c.What;
            if (Own().NextAction >= 0) {
                last = Own().NextAction;
                if (Own().NextAction == thsSuperSecond && seen < 0) seen = f;
                if (f < 63) break;
            }
        }
        EXPECT_EQ(seen, c.SeenOn) << c.What;
        EXPECT_EQ(last, c.Then) << c.What;
    }
}

TEST_F(ThessaSupers, OrbAndFinishAskForTheirObjects) {
    EXPECT_EQ(RequestsOf(thsSuper, 63), (std::vector<Request>{{16, thkLobbedOrb, 4800, -1800, false}}));
    EXPECT_EQ(RequestsOf(thsGrabSuper, 37), (std::vector<Request>{{10, 32, 2400, -1600, false}}));

    // The held finish: a spinning strike every third frame, mirrored on every other one, and the aura
    // with the slam.
    const std::vector<Request> finish = RequestsOf(thsSuperThird, 59);
    ASSERT_EQ(finish.size(), 21u);
    for (size_t i = 0; i < 20; ++i) {
        const int32_t f = static_cast<int32_t>(i) * 3;
        EXPECT_EQ(finish[i], (Request{f, thkSpinningStrike, 0, -2400, f % 6 == 0})) << f;
    }
    EXPECT_EQ(finish.back(), (Request{59, thkFinishingAura, 0, 0, false}));
}

// The teleport strike appears just in front of the opponent; a hit on its first frame carries her into
// the held finish, which takes the opponent's height on every frame and its X only once.
TEST_F(ThessaSupers, TeleportStrikeHitCarriesIntoTheHeldFinish) {
    for (const bool facingRight : {true, false}) {
        Fresh();
        NoGuard();
        ArmCell(193);
        if (!facingRight) {
            Own().X = 50000;
            Opp().X = 30000;
            Own().FacingRight = 0;
            Opp().FacingRight = 1;
        }
        Own().PowerGauge = 0;
        Enter(0, thsSuperSecond);
        StepSandboxFrames(13);
        ASSERT_EQ(Own().ActionFrame, 13);
        StepSandboxFrame();
        EXPECT_EQ(Own().X, facingRight ? Opp().X - 2 : Opp().X + 2);
        StepSandboxFrames(2);  // frames 14-15
        ASSERT_EQ(Own().Action, thsSuperSecond);
        StepSandboxFrame();  // the strike
        ASSERT_EQ(Own().Action, thsSuperThird) << facingRight;

        StepSandboxFrame();  // the finish's frame 0
        const int32_t x = Own().X;
        EXPECT_EQ(x, facingRight ? Opp().X - 40 : Opp().X + 40) << facingRight;
        for (int32_t f = 1; f < 20; ++f) {
            Opp().X += 100;
            const int32_t height = Opp().Y;  // her handler runs before the opponent moves
            StepSandboxFrame();
            // Placed at its height, then moved by her own fall speed, which gravity leaves alone.
            EXPECT_EQ(Own().Y, height + Own().VelocityY) << f;
            EXPECT_EQ(Own().X, x) << f;
        }
    }
}

// A strike that finds nobody runs to its end and refunds nothing.
TEST_F(ThessaSupers, MissedTeleportStrikeReturnsToStanding) {
    ArmCell(193);
    Own().PowerGauge = 5000;
    Opp().X = Own().X + 20000;
    Enter(0, thsSuperSecond);
    StepSandboxFrames(16);
    // Teleported in front of a fleeing opponent: the strike misses once it has moved off.
    Opp().X = Own().X + 20000;
    int32_t frames = 16;
    while (Own().Action == thsSuperSecond && frames < 60) {
        StepSandboxFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 31);  // the frame-30 call asks for the stand
    EXPECT_EQ(Own().Action, actStand);
    EXPECT_LT(Own().PowerGauge, 5000 + 10000);  // no stock comes back
}

// The finish's last frame slams without any box and ends in the air state.
TEST_F(ThessaSupers, HeldFinishSlamsWithoutABox) {
    NoGuard();
    Opp().X = Own().X + kClose;
    Enter(0, thsSuperThird, 59);
    const int32_t stamina = Opp().Stamina;
    StepSandboxFrame();
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_EQ(Own().Action, actAirNeutral);
}

// Nothing enters the rushing strike, but it works: its automatic hit needs no box and no distance.
TEST_F(ThessaSupers, RushingStrikeHitsFromAnywhere) {
    NoGuard();
    Opp().X = Own().X + 20000;
    Enter(0, thsSuperHidden);
    const int32_t stamina = Opp().Stamina;
    StepSandboxFrame();
    EXPECT_EQ(Own().CancelMode, cmHit);
    EXPECT_LT(Opp().Stamina, stamina);
    EXPECT_EQ(Opp().Action, 410);  // slammed
    StepSandboxFrames(20);
    EXPECT_EQ(Own().Action, actStand);
}

// Top supers take a stock when they start and a second one only when their first strike meets the
// opponent, hit or guard, through 1289.
TEST_F(ThessaSupers, TopSuperCostsOneStockOnAWhiffAndTwoOnContact) {
    struct Case {
        const char* What;
        int32_t Action;
        int32_t Distance;
        bool Guard;
        int32_t Stocks;
        int32_t Continues;  // action after the first strike's window
    };
    const Case cases[] = {
        {"quick, whiff", thsTopSuperLP, 20000, false, 1, thsTopSuperLP},
        {"quick, hit", thsTopSuperLP, kClose, false, 2, thsTopSuperFinish},
        {"quick, guarded", thsTopSuperLP, kClose, true, 2, thsTopSuperFinish},
        {"slow, whiff", thsTopSuperHP, 20000, false, 1, thsTopSuperHP},
        {"slow, hit", thsTopSuperHP, kClose, false, 2, thsTopSuperFinish},
        {"slow, guarded", thsTopSuperHP, kClose, true, 2, thsTopSuperFinish},
    };
    for (const Case& c : cases) {
        Fresh();
        ArmCell(44);
        Opp().X = Own().X + c.Distance;
        if (!c.Guard) NoGuard();
        Own().PowerGauge = 30000;
        Enter(0, c.Action);
        int32_t stocks = 0;
        bool guarded = false;
        for (int32_t f = 0; f < 12; ++f) {
            const int32_t before = Own().PowerGauge;
            StepSandboxFrame();
            if (before - Own().PowerGauge >= 9000) ++stocks;
            guarded = guarded || Own().CancelMode == cmGuarded;
        }
        EXPECT_EQ(stocks, c.Stocks) << c.What;
        EXPECT_EQ(Own().Action, c.Continues) << c.What;
        EXPECT_EQ(guarded, c.Guard) << c.What;
    }
}

// The posture stays as the move was entered until the launch; a whiff then lands into the landing.
TEST_F(ThessaSupers, TopSuperKeepsTheEnteredPostureUntilItsLaunch) {
    struct Case {
        int32_t Action;
        int32_t Launch;
    };
    for (const Case& c : {Case{thsTopSuperLP, 8}, Case{thsTopSuperHP, 12}}) {
        for (const uint8_t entered : {psStand, psCrouch}) {
            const TActionHandler handler = HandlerOf(ThessaDef(), c.Action);
            Enter(0, c.Action);
            Own().Posture = entered;
            for (int32_t f = 0; f < c.Launch; ++f) {
                CallOnce(handler);
                EXPECT_EQ(Own().Posture, entered) << c.Action << " frame " << f;
            }
            CallOnce(handler);
            EXPECT_EQ(Own().Posture, psAirLocked) << c.Action;
        }
        Fresh();
        Opp().X = Own().X + 20000;
        Enter(0, c.Action);
        int32_t frames = 0;
        while (Own().Action == c.Action && frames < 200) {
            StepSandboxFrame();
            ++frames;
        }
        EXPECT_EQ(Own().Action, actLand) << c.Action;
        EXPECT_GT(frames, c.Launch) << c.Action;
    }
}

// Each hop of an air super throws its diving shot.
TEST_F(ThessaSupers, AirSuperHopsThrowTheirShots) {
    const std::vector<Request> light = {
        {2, 7, 1600, 0, false}, {10, 8, 1600, 0, false}, {18, 10, 1600, 0, false}, {26, 7, 1600, 0, false}};
    const std::vector<Request> heavy = {
        {2, 8, 1600, 0, false}, {10, 12, 1600, 0, false}, {18, 10, 1600, 0, false}, {26, 13, 1600, 0, false}};
    EXPECT_EQ(RequestsOf(thsAirSuperLP, 59), light);
    EXPECT_EQ(RequestsOf(thsAirSuperHP, 59), heavy);
}

// Started straight off the ground she lands short, out of a jump long; the heavy one's higher hops keep
// her up until its end hands over to the air state.
TEST_F(ThessaSupers, AirSuperLandingDependsOnTheJumpKind) {
    struct Case {
        int32_t Action;
        int32_t JumpKind;
        int32_t Then;
        int32_t Frames;
    };
    const Case cases[] = {{thsAirSuperLP, 0, actLand, 0},
                          {thsAirSuperLP, 1, actLandLong, 0},
                          {thsAirSuperLP, 2, actLandLong, 0},
                          {thsAirSuperHP, 0, actAirBack, 60}};
    for (const Case& c : cases) {
        Fresh();
        Own().Posture = psAir;
        Own().Y = kFloorY - 100;
        Own().JumpKind = c.JumpKind;
        Enter(0, c.Action);
        int32_t frames = 0;
        while (Own().Action == c.Action && frames < 100) {
            StepSandboxFrame();
            ++frames;
        }
        if (c.Frames > 0) {
            EXPECT_EQ(frames, c.Frames) << c.Action;
        } else {
            EXPECT_LT(frames, 60) << c.Action << " " << c.JumpKind;
        }
        EXPECT_EQ(Own().Action, c.Then) << c.Action << " " << c.JumpKind;
    }
}

// One of her objects of the kind is live.
bool HasLive(int32_t kind) {
    for (const TFighterObject& o : Own().Objects) {
        if (o.Live != 0 && o.Kind == kind) return true;
    }
    return false;
}

// The whole super in one fight: the orb turns into a snare near the opponent, the orb waits for frame
// 20 before moving on, the strike lands, the finish holds the opponent under its spinning strikes,
// turning it round, and ends with the aura and the slam.
TEST_F(ThessaSupers, OrbSnareStrikeAndFinishInOneFight) {
    NoGuard();
    ArmCell(193);
    Opp().X = Own().X + 5000;
    Own().PowerGauge = 20000;
    Enter(0, thsSuper);
    int32_t snareFrame = -1;
    while (Own().Action == thsSuper && Own().ActionFrame < 64) {
        StepSandboxFrame();
        if (snareFrame < 0 && HasLive(thkSnare)) snareFrame = Own().ActionFrame - 1;
    }
    ASSERT_GE(snareFrame, 16);
    ASSERT_LT(snareFrame, 20) << "the snare should come before the watch starts";
    EXPECT_EQ(Own().Action, thsSuperSecond);
    EXPECT_LT(Own().PowerGauge, 20000 - 9000) << "the orb paid its stock";

    const int32_t stamina = Opp().Stamina;
    for (int32_t i = 0; i < 40 && Own().Action == thsSuperSecond; ++i) StepSandboxFrame();
    ASSERT_EQ(Own().Action, thsSuperThird);

    int32_t turns = 0;
    bool strikes = false;
    uint8_t facing = Opp().FacingRight;
    for (int32_t i = 0; i < 70 && Own().Action == thsSuperThird; ++i) {
        StepSandboxFrame();
        strikes = strikes || HasLive(thkSpinningStrike);
        if (Opp().FacingRight != facing) ++turns;
        facing = Opp().FacingRight;
    }
    EXPECT_TRUE(strikes);
    EXPECT_GT(turns, 0) << "a connected strike turns the opponent round";
    EXPECT_EQ(Own().Action, actAirNeutral);
    EXPECT_TRUE(HasLive(thkFinishingAura));
    EXPECT_LT(Opp().Stamina, stamina);
}

// An orb that lands before it comes near the opponent blasts instead; with no snare the orb runs to its
// end and stands.
TEST_F(ThessaSupers, OrbThatLandsBlastsWithoutASnare) {
    Opp().X = Own().X + 11000;
    Own().PowerGauge = 20000;
    Enter(0, thsSuper);
    bool snare = false;
    bool blast = false;
    int32_t frames = 0;
    while (Own().Action == thsSuper && frames < 80) {
        StepSandboxFrame();
        ++frames;
        snare = snare || HasLive(thkSnare);
        blast = blast || HasLive(thkOrbBlast);
    }
    EXPECT_TRUE(blast);
    EXPECT_FALSE(snare);
    EXPECT_EQ(frames, 64);
    EXPECT_EQ(Own().Action, actStand);
}

}  // namespace

}  // namespace thessa_supers_test
