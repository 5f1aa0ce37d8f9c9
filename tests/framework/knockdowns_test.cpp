// Knockdown flights, wall and floor impacts, lying and getting up, guard crushes and the escape jump,
// played through the frame-stepping kit on the test fighter (CommonCells entry n shows as cell 100 + n).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/effect_slots.h"
#include "framework/escape_jump.h"
#include "framework/forced_guards.h"
#include "framework/knockdown_flights.h"
#include "framework/lying_states.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wall_floor_states.h"
#include "platform/reset.h"
#include "platform/sound.h"
#include "tests/framework/reaction_sides.h"
#include "tests/support/cell_runs.h"
#include "tests/support/fighter_kit.h"
#include "tools/testfighter/test_fighter.h"

namespace {

constexpr int32_t kUntouched = 77;  // a speed the state must leave as it was

TStepRequest Landing() {
    TStepRequest request;
    request.Land[kDefender] = true;
    return request;
}

// Both sides loaded; the attacker (slot 0) stands at 26000 facing right, the defender at 38000 facing it.
class Knockdowns : public ::testing::Test {
protected:
    // Also called between the cases of a table: every case starts from a fresh program state.
    void SetUp() override {
        plat::ResetAllState();
        RegisterFighterSetup(kTestFighterId, SetupTestFighter);
        ASSERT_TRUE(LoadTestFighter(kAttacker));
        ASSERT_TRUE(LoadTestFighter(kDefender));
    }
    // Enters the state at a frame past its launch, so only the frame's own rules run.
    static void EnterAt(int32_t action, int32_t frame, int32_t push = 2) {
        EnterReaction(kDefender, action, push);
        Defender().ActionFrame = frame;
    }
    ScopedTestFighter fighter_;
};

// ---- Flights --------------------------------------------------------------------------------------------

struct TLaunchCase {
    int32_t action;
    int32_t velocityX;  // kUntouched: left alone
    int32_t entry;
    bool snaps;
    uint8_t posture;
    int32_t velocityY;
    int32_t attackerVelocity;  // kUntouched: no corner push
    int32_t landing;
    int32_t throwProtection;
    uint8_t attackLevel;
};

// Frame 0 of every flight, the defender cornered at the right wall facing the wrong way, the attacker to
// its left: the turn comes first, so the push (2 * P) goes right, away from the attacker, and the corner
// push drives the attacker left by 2 * E.
TEST_F(Knockdowns, FlightsLaunchOnTheirFirstFrame) {
    const TLaunchCase cases[] = {
        {370, 400, 18, true, psAirLocked, 440, -480, 430, 7, 1},
        {371, 200, 18, true, psAirLocked, 256, -200, 443, 7, 0},
        {373, 0, 18, false, psAir, 0, -480, 430, 7, 1},
        {374, kUntouched, 18, false, psAirLocked, -150, -200, kForcedGuardStandAction, 0, 1},
        {380, 240, 34, true, psAirLocked, 1024, -240, 430, 7, 0},
        {410, 56, 29, false, psAirLocked, -480, kUntouched, 390, 7, 0},
        {420, 1560, 18, true, psAirLocked, 480, -1560, 430, 7, 0},
        {421, 1600, 34, true, psAirLocked, 1280, -1600, 430, 0, 0},
        {422, 1560, 18, false, psAirLocked, 440, -1560, 430, 0, 0},
        {445, 1600, 18, true, psAirLocked, 560, -1560, 430, 0, 0},
        // Rebounds toward the attacker, Direction * s * 640.
        {446, -1280, 34, true, psAirLocked, 720, kUntouched, 430, 0, 0},
        {353, 0, 18, false, psStand, 0, -400, 430, 0, 0},
    };
    for (const TLaunchCase& c : cases) {
        SetUp();
        Defender().X = 61751;
        Defender().FacingRight = 1;
        Defender().Direction = 1;
        Defender().Y = 123;
        Defender().VelocityX = kUntouched;
        Defender().VelocityY = -9;
        Defender().GuardStunPoints = 6;
        Attacker().X = 60000;
        Attacker().VelocityX = kUntouched;
        EnterReaction(kDefender, c.action, 2);
        StepFrame();
        const TFighterRecord& d = Defender();
        if (c.action != 353) {
            EXPECT_EQ(d.Direction, -1) << c.action;
            EXPECT_EQ(d.FacingRight, 0) << c.action;
        }
        EXPECT_EQ(d.Action, c.action) << c.action;
        EXPECT_EQ(d.VelocityX, c.velocityX) << c.action;
        EXPECT_EQ(d.Cell, CellOf(c.entry)) << c.action;
        if (c.snaps) {
            EXPECT_EQ(d.Y, 20400 - 100 * TestFighterFootHeight(CellOf(c.entry))) << c.action;
        } else if (c.action != 353) {
            EXPECT_EQ(d.Y, 123) << c.action;
        }
        EXPECT_EQ(d.Posture, c.posture) << c.action;
        EXPECT_EQ(d.VelocityY, c.velocityY) << c.action;
        EXPECT_EQ(Attacker().VelocityX, c.attackerVelocity) << c.action;
        EXPECT_EQ(d.LandingAction, c.landing) << c.action;
        EXPECT_EQ(d.ThrowProtection, c.throwProtection) << c.action;
        EXPECT_EQ(d.AttackLevel, c.attackLevel) << c.action;
        EXPECT_EQ(d.AttackOff, 1) << c.action;
        EXPECT_EQ(d.ActionFrame, 1) << c.action;
        EXPECT_EQ(d.ImpulseX, c.action == 374 ? -120 : 0) << c.action;
        EXPECT_EQ(d.NoGravity, c.action == 373 || c.action == 353 ? 1 : 0) << c.action;
        EXPECT_EQ(d.GuardStunPoints, c.action == 353 ? 0 : 6) << c.action;
    }
    // An airborne side is not put on the floor.
    for (int32_t action : {370, 380, 421, 446}) {
        SetUp();
        Defender().Posture = psAir;
        Defender().Y = 123;
        EnterReaction(kDefender, action, 1);
        StepFrame();
        EXPECT_EQ(Defender().Y, 123) << action;
    }
}

// The picture of each flight on frame f after the first.
int32_t FlightEntry(int32_t action, int32_t f) {
    const int32_t pair = f % 6 < 3 ? 0 : 1;
    switch (action) {
        case 370: return f <= 7 ? 19 : f <= 15 ? 20 : 21;
        case 371: return f <= 5 ? 19 : f <= 11 ? 20 : 21;
        case 373: return f <= 4 ? 18 : f <= 11 ? 19 : f <= 19 ? 20 : 21;
        case 353: return f <= 4 ? 18 : f <= 11 ? 19 : f <= 19 ? 20 : 21;
        case 374: return f <= 4 ? 18 : 19;
        case 410: return pair == 0 ? 30 : 29;
        case 420:
        case 422:
        case 445: return pair == 0 ? 28 : 27;
        case 421: return 46 - (f / 4) % 8;
        case 446: return 46 - (f / 8) % 8;
        default: return -1;
    }
}

int32_t LastCellFrame(int32_t action) {
    switch (action) {
        case 374: return 3000;
        case 410:
        case 421:
        case 446: return 6400;
        default: return 640;
    }
}

// Hurt boxes: 370 and 373 go untouchable after frame 120, 374 after frame 20; the rest keep them.
int32_t HurtOffAfter(int32_t action) {
    switch (action) {
        case 370:
        case 373: return 120;
        case 374: return 20;
        default: return 1 << 30;
    }
}

// Frames 1..130 and the last frames of the cell schedule, with the hurt boxes of each frame; past the
// schedule the cell stays as it was. No landing: the flights run on.
TEST_F(Knockdowns, FlightCellsAndHurtBoxesByFrame) {
    for (int32_t action : {370, 371, 373, 374, 410, 420, 421, 422, 445, 446, 353}) {
        SetUp();
        EnterReaction(kDefender, action, 1);
        StepFrame();
        for (int32_t f = 1; f <= 130; ++f) {
            StepFrame();
            ASSERT_EQ(Defender().Action, action) << action << " frame " << f;
            EXPECT_EQ(Defender().Cell, CellOf(FlightEntry(action, f))) << action << " frame " << f;
            EXPECT_EQ(Defender().HurtOff, f > HurtOffAfter(action) ? 1 : 0) << action << " frame " << f;
        }
        // 422 sticks to the wall at 180 and never gets there.
        if (action == actBlowAwayStick) continue;
        const int32_t last = LastCellFrame(action);
        for (int32_t f : {last - 1, last}) {
            Defender().ActionFrame = f;
            StepFrame();
            EXPECT_EQ(Defender().Cell, CellOf(FlightEntry(action, f))) << action << " frame " << f;
        }
        Defender().Cell = 7;
        StepFrame();
        EXPECT_EQ(Defender().Cell, 7) << action << " past its schedule";
        EXPECT_EQ(Defender().ActionFrame, last + 2) << action << ": the counter keeps counting";
    }
}

// 380's picture follows its vertical speed: fast rising and falling alternate every three frames.
TEST_F(Knockdowns, LaunchPicturesFollowTheVerticalSpeed) {
    struct Case {
        int32_t velocityY;
        int32_t frame;
        int32_t entry;
    };
    const Case cases[] = {
        {1024, 1, 36}, {481, 2, 36},  {481, 3, 35},  {481, 5, 35},    {481, 6, 36},  {480, 3, 46},
        {241, 1, 46},  {240, 1, 45},  {0, 4, 45},    {-240, 1, 45},   {-241, 1, 44}, {-480, 4, 44},
        {-481, 1, 38}, {-481, 4, 37}, {-900, 8, 38}, {-900, 640, 37},
    };
    for (const Case& c : cases) {
        SetUp();
        EnterAt(actLaunch, c.frame);
        Defender().VelocityY = c.velocityY;
        StepFrame();
        EXPECT_EQ(Defender().Cell, CellOf(c.entry)) << c.velocityY << " frame " << c.frame;
    }
    SetUp();
    EnterAt(actLaunch, 641);
    Defender().Cell = 7;
    StepFrame();
    EXPECT_EQ(Defender().Cell, 7);
}

// Throws stay off for 380 on the calls that start rising; falling or level it keeps up 7.
TEST_F(Knockdowns, LaunchIsThrowableOnlyWhenNotRising) {
    for (int32_t v : {1, 300, 0, -1, -700}) {
        SetUp();
        EnterAt(actLaunch, 9);
        Defender().VelocityY = v;
        StepFrame();
        EXPECT_EQ(Defender().ThrowProtection, v > 0 ? 0 : 7) << v;
    }
    SetUp();
    EnterReaction(kDefender, actLaunch, 1);
    StepFrame();
    EXPECT_EQ(Defender().ThrowProtection, 7) << "frame 0 starts level";
    StepFrame();
    EXPECT_EQ(Defender().ThrowProtection, 0) << "then rising at 1024";
}

// 373 hangs in place for frames 0-3 whatever moves it, pushes a cornered attacker only on frame 0, and
// launches on frame 4.
TEST_F(Knockdowns, DelayedKnockdownHangsThenLaunches) {
    Defender().X = 61751;
    Attacker().X = 60000;
    EnterReaction(kDefender, actKnockdownDelayed, 2);
    for (int32_t frame = 0; frame < 4; ++frame) {
        Defender().VelocityX = 50;
        Defender().VelocityY = -60;
        Defender().Posture = psAirLocked;
        Attacker().VelocityX = kUntouched;
        StepFrame();
        EXPECT_EQ(Defender().VelocityX, 0) << frame;
        EXPECT_EQ(Defender().VelocityY, 0) << frame;
        EXPECT_EQ(Defender().NoGravity, 1) << frame;
        EXPECT_EQ(Defender().Posture, psAir) << frame;
        EXPECT_EQ(Defender().Cell, CellOf(18)) << frame;
        EXPECT_EQ(Attacker().VelocityX, frame == 0 ? -480 : kUntouched) << frame;
    }
    StepFrame();
    EXPECT_EQ(Defender().VelocityX, 320) << "P 160 on frame 4";
    EXPECT_EQ(Defender().VelocityY, 400);
    EXPECT_EQ(Defender().Posture, psAirLocked);
    EXPECT_EQ(Defender().NoGravity, 0);
    EXPECT_EQ(Attacker().VelocityX, kUntouched);
}

// 353 holds the side for frames 0-3, pushing a cornered attacker on each of them, clears the guard points
// on every call, and throws it up on frame 4.
TEST_F(Knockdowns, AirGuardCrushHangsAndPushesFourTimes) {
    Defender().X = 2249;
    Defender().Direction = 1;
    Attacker().X = 5000;
    Attacker().Direction = -1;
    EnterReaction(kDefender, actGuardCrushAir, 3);
    for (int32_t frame = 0; frame < 6; ++frame) {
        Attacker().VelocityX = kUntouched;
        Defender().GuardStunPoints = 9;
        StepFrame();
        EXPECT_EQ(Attacker().VelocityX, frame < 4 ? 600 : kUntouched) << frame;
        EXPECT_EQ(Defender().GuardStunPoints, 0) << frame;
        EXPECT_EQ(Defender().NoGravity, frame < 4 ? 1 : 0) << frame;
        EXPECT_EQ(Defender().ThrowProtection, 0) << frame;
        if (frame == 4) {
            EXPECT_EQ(Defender().VelocityX, -360) << "P 120 away from the attacker";
            EXPECT_EQ(Defender().Posture, psAirLocked);
            EXPECT_EQ(Defender().VelocityY, 560);
        }
    }
    Defender().Posture = psAir;
    StepFrame(Landing());
    EXPECT_EQ(Defender().Action, actKnockedDown);
}

// 410 is airborne at the start of every call (frame 0 then launches it down); 422 eases its fall by 0.5
// on every call and sticks to the wall after 180 frames wherever it is.
TEST_F(Knockdowns, SlamAndStickFlightsKeepTheirPerCallRules) {
    EnterReaction(kDefender, actSlamDown, 1);
    StepFrame();
    EXPECT_EQ(Defender().Posture, psAirLocked);
    Defender().Posture = psStand;
    StepFrame();
    EXPECT_EQ(Defender().Posture, psAir);
    StepFrame(Landing());
    EXPECT_EQ(Defender().Action, actGroundBounce);

    SetUp();
    Defender().FallAccel = 10.25;
    EnterReaction(kDefender, actBlowAwayStick, 1);
    StepFrames(3);
    EXPECT_DOUBLE_EQ(Defender().FallAccel, 8.75);
    Defender().ActionFrame = 178;
    StepFrame();
    EXPECT_EQ(Defender().Action, actBlowAwayStick);
    EXPECT_EQ(Defender().ActionFrame, 179);
    StepFrame();
    EXPECT_EQ(Defender().Action, actWallStick);
    EXPECT_EQ(Defender().ActionFrame, 0);
}

// 445 and 446 lose their hurt boxes on every frame in which the attacker's running combo has taken more
// than 50000 stamina; 420 never does.
TEST_F(Knockdowns, FastBlowAwayIsUntouchableDuringAHeavyCombo) {
    struct Case {
        int32_t action;
        int32_t frame;
        int32_t comboStamina;
        uint8_t hurtOff;
    };
    for (const Case c : {Case{445, 0, 50001, 1}, Case{445, 7, 50000, 0}, Case{445, 300, 90000, 1},
                         Case{446, 0, 50001, 1}, Case{446, 12, 50000, 0}, Case{420, 3, 90000, 0}}) {
        SetUp();
        Attacker().ComboStaminaDamage = c.comboStamina;
        EnterAt(c.action, c.frame);
        StepFrame();
        EXPECT_EQ(Defender().HurtOff, c.hurtOff) << c.action << " frame " << c.frame << " " << c.comboStamina;
    }
}

// ---- Wall impacts ---------------------------------------------------------------------------------------

struct TWallCase {
    int32_t action;
    int32_t x;
    int32_t velocityX;
    int32_t frame;
    int32_t after;  // the action after the call (for 422 applied through NextAction)
    bool impact;
    bool damage;
};

// Blow-aways meet the wall only at exactly 2200 or 61800 on frames 1-640, 420 only faster than 240; the
// impact costs ImpactDamage - 3 * the attacker's combo before the impact's own hit, sparks, counts one
// more hit and starts the wall state at frame 0 with throws held off.
TEST_F(Knockdowns, WallImpactsOfTheBlowAways) {
    const TWallCase cases[] = {
        {420, 2200, -240, 5, 420, false, false},  {420, 2200, -241, 5, 400, true, true},
        {420, 61800, 559, 9, 400, true, true},    {420, 61800, 560, 9, 401, true, true},
        {420, 2200, -9000, 640, 401, true, true}, {420, 2201, -600, 5, 420, false, false},
        {420, 61799, 600, 5, 420, false, false},  {420, 2200, -600, 641, 420, false, false},
        {422, 2200, 0, 3, 402, true, true},       {422, 61800, -5, 100, 402, true, true},
        {422, 61801, 0, 3, 422, false, false},    {445, 61800, 0, 1, 446, true, false},
        {445, 2200, 100, 20, 446, true, false},   {445, 2199, 100, 20, 445, false, false},
    };
    for (const TWallCase& c : cases) {
        SetUp();
        Defender().X = c.x;
        Defender().Y = 15678;
        Defender().Direction = c.x < 32000 ? -1 : 1;
        Defender().Life = 50000;
        Defender().ImpactDamage = 1500;
        Attacker().ComboHits = 4;
        Attacker().ComboDamage = 100;
        EffectSlots[0].Side = 7;
        EnterAt(c.action, c.frame);
        Defender().VelocityX = c.velocityX;
        StepFrame();
        const auto what = [&] {
            return testing::Message() << c.action << " at " << c.x << " speed " << c.velocityX;
        };
        EXPECT_EQ(Defender().Action, c.after) << what();
        EXPECT_EQ(Defender().ActionFrame, c.impact ? 0 : c.frame + 1) << what();
        const int32_t damage = c.damage ? 1500 - 3 * 4 : 0;
        EXPECT_EQ(Defender().Life, 50000 - damage) << what();
        EXPECT_EQ(Attacker().ComboDamage, 100 + damage) << what();
        EXPECT_EQ(Attacker().ComboHits, c.impact ? 5 : 4) << what();
        EXPECT_EQ(EffectSlots[0].State, c.impact ? 0 : -1) << what();
        if (c.impact) {
            EXPECT_EQ(Defender().ThrowProtection, 7) << what();
            EXPECT_EQ(EffectSlots[0].Kind, fxHitSevere) << what();
            EXPECT_EQ(EffectSlots[0].X, c.x / 100) << what();
            EXPECT_EQ(EffectSlots[0].Y, 156) << what();
            EXPECT_EQ(EffectSlots[0].Behind, 0) << what();
            EXPECT_EQ(EffectSlots[0].Age, 0) << what();
            EXPECT_EQ(EffectSlots[0].Side, c.x < 32000 ? 1 : 0) << what();
        }
        EXPECT_EQ(EffectSlots[1].State, -1) << what();
    }
    // Frame 0 launches instead of testing the wall.
    SetUp();
    Defender().X = 2200;
    EnterReaction(kDefender, actBlowAway, 1);
    Defender().VelocityX = -900;
    StepFrame();
    EXPECT_EQ(Defender().Action, actBlowAway);
}

// With every effect slot busy the impact still happens, without a spark.
TEST_F(Knockdowns, WallImpactWithoutAFreeEffectSlot) {
    for (TEffectSlot& e : EffectSlots) {
        e.State = 0;
        e.Kind = fxDust;
    }
    Defender().X = 61800;
    EnterAt(actBlowAwayFast, 4);
    StepFrame();
    EXPECT_EQ(Defender().Action, actWallRebound);
    EXPECT_EQ(Attacker().ComboHits, 1);
    for (const TEffectSlot& e : EffectSlots) EXPECT_EQ(e.Kind, fxDust);
}

// 420 into the wall below 560: floats for frames 0-16, then continues as 370 from its frame 1 without a
// new launch; above it spins off the wall at half speed, tumbling, and lands into 430.
TEST_F(Knockdowns, WallBouncesFloatOrSpin) {
    Defender().X = 2200;
    EnterAt(actBlowAway, 6);
    Defender().VelocityX = -300;
    StepFrame();
    ASSERT_EQ(Defender().Action, actWallBounceFloat);
    Defender().VelocityY = -301;
    for (int32_t frame = 0; frame <= 16; ++frame) {
        StepFrame();
        EXPECT_EQ(Defender().Cell, CellOf(31)) << frame;
        if (frame == 0) {
            EXPECT_EQ(Defender().VelocityY, -150) << "halved toward zero";
            EXPECT_EQ(Defender().Posture, psAirLocked);
        }
        if (frame < 16) {
            EXPECT_EQ(Defender().Action, actWallBounceFloat) << frame;
        }
    }
    EXPECT_EQ(Defender().Action, actKnockdown);
    EXPECT_EQ(Defender().ActionFrame, 1);
    Defender().VelocityX = 33;
    StepFrame();
    EXPECT_EQ(Defender().Cell, CellOf(19));
    EXPECT_EQ(Defender().VelocityX, 33) << "no launch from frame 1";
    EXPECT_EQ(Defender().VelocityY, -150);

    SetUp();
    Defender().X = 61800;
    Defender().ComboScaling = 1;
    EnterAt(actBlowAway, 6);
    Defender().VelocityX = 601;
    Defender().VelocityY = 20;
    StepFrame();
    ASSERT_EQ(Defender().Action, actWallBounceSpin);
    StepFrame();
    EXPECT_EQ(Defender().VelocityX, -300);
    EXPECT_EQ(Defender().VelocityY, 100);
    EXPECT_EQ(Defender().ComboScaling, -1);
    EXPECT_EQ(Defender().Cell, CellOf(31));
    EXPECT_EQ(Defender().Posture, psAirLocked);
    for (int32_t f = 1; f <= 40; ++f) {
        StepFrame();
        EXPECT_EQ(Defender().Cell, CellOf(39 + (f / 4) % 8)) << f;
        EXPECT_EQ(Defender().LandingAction, actKnockedDown) << f;
    }
    StepFrame(Landing());
    EXPECT_EQ(Defender().Action, actKnockedDown);
}

// 422 into the wall: hangs there for frames 0-22 whatever moves it, then slides down as 371 from its
// frame 1, without the hop; 371 then lands into 443.
TEST_F(Knockdowns, WallStickHangsThenSlidesDown) {
    Defender().X = 2200;
    Defender().ComboScaling = 4;
    EnterAt(actBlowAwayStick, 30);
    StepFrame();
    ASSERT_EQ(Defender().Action, actWallStick);
    ASSERT_EQ(Defender().ActionFrame, 0);
    for (int32_t frame = 0; frame <= 23; ++frame) {
        Defender().VelocityX = 90;
        Defender().VelocityY = 90;
        StepFrame();
        if (frame < 23) {
            EXPECT_EQ(Defender().Posture, psAir) << frame;
            EXPECT_EQ(Defender().VelocityX, 0) << frame;
            EXPECT_EQ(Defender().VelocityY, 0) << frame;
            EXPECT_EQ(Defender().NoGravity, 1) << frame;
            EXPECT_EQ(Defender().Cell, CellOf(31)) << frame;
            EXPECT_EQ(Defender().Action, actWallStick) << frame;
        }
    }
    EXPECT_EQ(Defender().ComboScaling, 7) << "3 added on frame 0 only";
    EXPECT_EQ(Defender().Action, actKnockdownShort);
    EXPECT_EQ(Defender().ActionFrame, 1);
    EXPECT_EQ(Defender().Posture, psAirLocked);
    EXPECT_EQ(Defender().VelocityY, 45) << "halved at the start of the call";
    EXPECT_EQ(Defender().VelocityX, 90);
    StepFrame();
    EXPECT_EQ(Defender().Cell, CellOf(19));
    EXPECT_EQ(Defender().VelocityY, 45) << "no hop from frame 1";
    StepFrame(Landing());
    EXPECT_EQ(Defender().Action, kLyingDownShortAction);
}

// ---- Floor ----------------------------------------------------------------------------------------------

// The slam lands into 390: one more hit for the attacker's combo, then the damage counting it; on frame 1
// the floor bounce starts at frame 0.
TEST_F(Knockdowns, SlamHitsTheFloorAndBounces) {
    Defender().Life = 40000;
    Defender().ImpactDamage = 2000;
    Attacker().ComboHits = 4;
    Attacker().ComboDamage = 10;
    EnterReaction(kDefender, actSlamDown, 1);
    StepFrames(5);
    StepFrame(Landing());
    ASSERT_EQ(Defender().Action, actGroundBounce);
    Defender().Posture = psAir;
    StepFrame();
    EXPECT_EQ(Attacker().ComboHits, 5);
    EXPECT_EQ(Defender().Life, 40000 - (2000 - 15));
    EXPECT_EQ(Attacker().ComboDamage, 10 + 1985);
    EXPECT_EQ(Defender().Cell, CellOf(29));
    EXPECT_EQ(Defender().Posture, psStand);
    EXPECT_EQ(Defender().AttackLevel, 1);
    EXPECT_EQ(Defender().LandingAction, actKnockedDown);
    StepFrame();
    EXPECT_EQ(Defender().Cell, CellOf(30));
    EXPECT_EQ(Defender().Action, actKnockedDown);
    EXPECT_EQ(Defender().ActionFrame, 0);
    EXPECT_EQ(Defender().Life, 40000 - 1985) << "one impact only";
    StepFrame();
    EXPECT_EQ(Defender().Cell, CellOf(22));
    EXPECT_EQ(Defender().ActionFrame, 1);
}

// Knockdown, floor bounce, lying and the fighter's own wake-up, landing by script: 370 lands into 430,
// which bounces on frame 1 and lands into 440; 440 gets up into 450 after 27 frames; the wake-up
// returns to standing.
TEST_F(Knockdowns, KnockdownChainThroughTheKit) {
    EnterReaction(kDefender, actKnockdown, 2);
    StepFrames(12);
    StepFrame(Landing());
    ASSERT_EQ(Defender().Action, actKnockedDown);
    ASSERT_EQ(Defender().ActionFrame, 0);
    for (int32_t frame = 0; frame < 20; ++frame) {
        Defender().VelocityY = 0;
        StepFrame();
        EXPECT_EQ(Defender().Cell, CellOf(frame <= 3 ? 22 : 23)) << frame;
        EXPECT_EQ(Defender().VelocityY, frame == 1 ? 320 : 0) << frame;
        EXPECT_EQ(Defender().HurtOff, frame >= 16 ? 1 : 0) << frame;
        EXPECT_EQ(Defender().LandingAction, kLyingDownAction) << frame;
        EXPECT_EQ(Defender().AttackLevel, 1) << frame;
    }
    StepFrame(Landing());
    ASSERT_EQ(Defender().Action, kLyingDownAction);
    int32_t calls = 0;
    while (Defender().Action == kLyingDownAction && calls < 100) {
        StepFrame();
        ++calls;
    }
    EXPECT_EQ(calls, 27);
    EXPECT_EQ(Defender().Action, actWakeUp);
    EXPECT_EQ(Defender().ActionFrame, 0);
    EXPECT_EQ(Defender().InvulnerableTime, 2);
    StepFrames(kTestReturnFrames);
    EXPECT_EQ(Defender().Action, actStand);
}

// The short knockdown lies in 443; a hit there slides the side away (441), out of reach in 442, and up.
TEST_F(Knockdowns, ShortKnockdownAndLyingHitChainThroughTheKit) {
    EnterReaction(kDefender, actKnockdownShort, 1);
    StepFrames(9);
    StepFrame(Landing());
    ASSERT_EQ(Defender().Action, kLyingDownShortAction);
    StepFrames(10);
    EnterReaction(kDefender, kLyingHitAction, 2);
    StepFrames(14);
    ASSERT_EQ(Defender().Action, kLyingUntouchableAction);
    int32_t calls = 0;
    while (Defender().Action == kLyingUntouchableAction && calls < 100) {
        StepFrame();
        EXPECT_EQ(Defender().HurtOff, 1) << calls;
        ++calls;
    }
    EXPECT_EQ(calls, 27);
    EXPECT_EQ(Defender().Action, actWakeUp);
}

// Every flight that ends on the floor keeps its landing action until it lands.
TEST_F(Knockdowns, FlightsLandIntoTheirNextState) {
    struct Case {
        int32_t action;
        int32_t landing;
    };
    for (const Case c :
         {Case{370, 430}, Case{371, kLyingDownShortAction}, Case{373, 430}, Case{374, 171}, Case{380, 430},
          Case{410, 390}, Case{420, 430}, Case{421, 430}, Case{422, 430}, Case{445, 430}, Case{446, 430},
          Case{401, 430}, Case{353, 430}, Case{430, 440}, Case{431, 440}}) {
        SetUp();
        EnterReaction(kDefender, c.action, 1);
        StepFrames(7);
        ASSERT_EQ(Defender().Action, c.action);
        StepFrame(Landing());
        EXPECT_EQ(Defender().Action, c.landing) << c.action;
        EXPECT_EQ(Defender().ActionFrame, 0) << c.action;
    }
}

// The floor bounce's counter wraps from 640 to 0, so it bounces again on the next frame 1.
TEST_F(Knockdowns, FloorBounceWrapsAndBouncesAgain) {
    for (int32_t action : {actKnockedDown, actKnockedDownHit}) {
        SetUp();
        EnterAt(action, 639);
        StepFrame();
        EXPECT_EQ(Defender().ActionFrame, 0) << action;
        EXPECT_EQ(Defender().Cell, CellOf(23)) << action;
        Defender().VelocityX = 5;
        StepFrame();
        EXPECT_EQ(Defender().Cell, CellOf(22)) << action;
        Defender().VelocityY = 0;
        Defender().Posture = psStand;
        StepFrame();
        EXPECT_EQ(Defender().VelocityY, 320) << action;
        EXPECT_EQ(Defender().Posture, psAirLocked) << action;
    }
}

// A hit while bouncing: no push box on any frame; frame 0 drives a cornered attacker back (E 224),
// stands the side on the floor and slides it away from the attacker by |s| * 48.
TEST_F(Knockdowns, HitWhileBouncingSlidesAway) {
    struct Case {
        int32_t x;
        int32_t attackerDirection;
        int32_t s;
        int32_t velocity;
        int32_t attackerVelocity;
    };
    for (const Case c : {Case{30000, 1, 2, 96, kUntouched}, Case{30000, -1, -3, -144, kUntouched},
                         Case{61751, 1, 2, 96, -448}}) {
        SetUp();
        Defender().X = c.x;
        Defender().Y = 1;
        Attacker().X = c.x - 2000;
        Attacker().Direction = c.attackerDirection;
        Attacker().VelocityX = kUntouched;
        EnterReaction(kDefender, actKnockedDownHit, c.s);
        StepFrame();
        EXPECT_EQ(Defender().VelocityX, c.velocity) << c.x << " " << c.s;
        EXPECT_EQ(Attacker().VelocityX, c.attackerVelocity) << c.x;
        EXPECT_EQ(Defender().Y, 20400 - 100 * TestFighterFootHeight(CellOf(22)));
        EXPECT_EQ(Defender().PushOff, 1);
        StepFrames(5);
        EXPECT_EQ(Defender().PushOff, 1);
        EXPECT_EQ(Defender().HurtOff, 0) << "431 keeps its hurt boxes";
    }
}

// ---- Lying ----------------------------------------------------------------------------------------------

// Lying lasts by the last hit's level and the down key (440: 27 + 3L, 51 + 3L with down; 443: 41 + 3L,
// 43 + 3L); the wake-up is the fighter's own, with 2 frames of invulnerability.
TEST_F(Knockdowns, LyingLastsByHitLevelAndDownKey) {
    struct Case {
        int32_t action;
        uint8_t level;
        int32_t holdDown;
        int32_t calls;
    };
    const Case cases[] = {
        {440, 0, 0, 27}, {440, 4, 0, 39}, {440, 4, 1, 63}, {440, 2, 7, 57}, {442, 1, 0, 30},
        {443, 0, 0, 41}, {443, 4, 0, 53}, {443, 4, 3, 55}, {443, 1, 1, 46},
    };
    for (const Case& c : cases) {
        SetUp();
        Defender().LastHitLevel = c.level;
        Defender().HoldDown = c.holdDown;
        EnterReaction(kDefender, c.action, 1);
        int32_t calls = 0;
        while (Defender().Action == c.action && calls < 200) {
            StepFrame();
            ++calls;
        }
        EXPECT_EQ(calls, c.calls) << c.action << " level " << int{c.level} << " down " << c.holdDown;
        EXPECT_EQ(Defender().Action, actWakeUp) << c.action;
        EXPECT_EQ(Defender().ActionFrame, 0) << c.action;
        EXPECT_EQ(Defender().InvulnerableTime, 2) << c.action;
    }
    // Down released on frame 38 or later: up on that very frame.
    SetUp();
    Defender().LastHitLevel = 4;
    Defender().HoldDown = 1;
    EnterReaction(kDefender, kLyingDownAction, 1);
    StepFrames(45);
    EXPECT_EQ(Defender().Action, kLyingDownAction);
    Defender().HoldDown = 0;
    StepFrame();
    EXPECT_EQ(Defender().Action, actWakeUp);
}

// Lying never writes Action: 440 and 442 keep their numbers under one handler; 442 is untouchable
// throughout, 440 and 443 from frame 42. The guard gauge fills on every frame, past its maximum too.
TEST_F(Knockdowns, LyingKeepsItsNumberAndRefillsTheGuardGauge) {
    struct Case {
        int32_t action;
        int32_t gain;
        int32_t hurtOffFrom;
    };
    for (const Case c : {Case{440, 48, 42}, Case{442, 48, 0}, Case{443, 32, 42}}) {
        SetUp();
        Defender().LastHitLevel = 4;
        Defender().HoldDown = 1;
        Defender().GuardGaugeMax = 100000;
        Defender().GuardGauge = 99990;
        EnterReaction(kDefender, c.action, 1);
        for (int32_t frame = 0; frame < 43; ++frame) {
            StepFrame();
            ASSERT_EQ(Defender().Action, c.action) << frame;
            EXPECT_EQ(Defender().Cell, CellOf(frame <= 7 ? 24 : 25)) << c.action << " frame " << frame;
            EXPECT_EQ(Defender().HurtOff, frame >= c.hurtOffFrom ? 1 : 0) << c.action << " frame " << frame;
            EXPECT_EQ(Defender().ThrowProtection, 7);
            EXPECT_EQ(Defender().AttackLevel, 1);
            EXPECT_EQ(Defender().GuardGauge, 99990 + (frame + 1) * c.gain) << c.action << " frame " << frame;
        }
    }
    // Past frame 999 the picture stays.
    SetUp();
    EnterAt(kLyingDownAction, 999);
    Defender().RoundsLost = 2;
    StepFrame();
    EXPECT_EQ(Defender().Cell, CellOf(25));
    Defender().Cell = 7;
    StepFrame();
    EXPECT_EQ(Defender().Cell, 7);
}

// A side that has lost the match stays down, its counter running on.
TEST_F(Knockdowns, LoserStaysDown) {
    for (int32_t action : {440, 443}) {
        SetUp();
        Settings.RoundsToWin = 2;
        Defender().RoundsLost = 2;
        EnterReaction(kDefender, action, 1);
        StepFrames(200);
        EXPECT_EQ(Defender().Action, action);
        EXPECT_EQ(Defender().ActionFrame, 200);
        Defender().RoundsLost = 1;
        StepFrame();
        EXPECT_EQ(Defender().Action, actWakeUp) << action;
    }
}

// Hit while lying: slides away for frames 1-3, lies out of reach in 442 from frame 14; the longer the
// attacker's combo the sooner the hurt boxes go (never within the 14 frames at 0 hits, from frame 5 at
// 30 or more).
TEST_F(Knockdowns, HitWhileLyingSlidesAndGoesOutOfReach) {
    struct Case {
        int32_t comboHits;
        int32_t hurtOffFrom;  // 14: never
    };
    for (const Case c : {Case{0, 14}, Case{2, 14}, Case{3, 14}, Case{6, 13}, Case{27, 6}, Case{29, 6},
                         Case{30, 5}, Case{500, 5}}) {
        SetUp();
        Attacker().ComboHits = c.comboHits;
        Attacker().Direction = -1;
        Defender().X = 61751;
        Attacker().X = 62000;
        Attacker().VelocityX = kUntouched;
        EnterReaction(kDefender, kLyingHitAction, -3);
        for (int32_t frame = 0; frame < 14; ++frame) {
            Defender().VelocityX = 11;
            StepFrame();
            EXPECT_EQ(Defender().HurtOff, frame >= c.hurtOffFrom ? 1 : 0)
                << c.comboHits << " frame " << frame;
            EXPECT_EQ(Defender().Cell, CellOf(frame <= 2 ? 23 : 25)) << frame;
            EXPECT_EQ(Defender().VelocityX, frame >= 1 && frame <= 3 ? -576 : 11) << frame;
            if (frame == 0) {
                EXPECT_EQ(Attacker().VelocityX, 576) << "corner push E 192";
                EXPECT_EQ(Defender().Y, 20400 - 100 * TestFighterFootHeight(CellOf(23)));
            }
            if (frame < 13) {
                EXPECT_EQ(Defender().Action, kLyingHitAction) << frame;
            }
        }
        EXPECT_EQ(Defender().Action, kLyingUntouchableAction);
        EXPECT_EQ(Defender().ActionFrame, 0);
        StepFrame();
        EXPECT_EQ(Defender().HurtOff, 1);
    }
}

// ---- Guard crushes --------------------------------------------------------------------------------------

// Standing and crouching crushes: 32 frames of pictures, a push on frame 0 with a turn only toward a
// grounded attacker, guard points cleared on every frame, and the way back with the counter at 0.
TEST_F(Knockdowns, GuardCrushesReelFor32Frames) {
    struct Case {
        int32_t action;
        int32_t push;
        int32_t entries[4];  // frames 0-7, 8-15, 16-23, 24-31
        int32_t then;
    };
    for (const Case c :
         {Case{351, 288, {4, 5, 1, 0}, actStand}, Case{352, 230, {14, 15, 13, 12}, actCrouch}}) {
        for (uint8_t attackerPosture : {psStand, psAir}) {
            SetUp();
            Defender().X = 61751;
            Defender().Direction = 1;
            Attacker().X = 60000;
            Attacker().Posture = attackerPosture;
            Attacker().VelocityX = kUntouched;
            EnterReaction(kDefender, c.action, 1);
            for (int32_t frame = 0; frame < 32; ++frame) {
                Defender().GuardStunPoints = 3;
                Defender().VelocityX = 11;
                StepFrame();
                EXPECT_EQ(Defender().Cell, CellOf(c.entries[frame / 8])) << c.action << " frame " << frame;
                EXPECT_EQ(Defender().GuardStunPoints, 0) << frame;
                EXPECT_EQ(Defender().ThrowProtection, 7) << frame;
                if (frame == 0) {
                    const int32_t direction = attackerPosture == psStand ? -1 : 1;
                    EXPECT_EQ(Defender().Direction, direction) << c.action;
                    EXPECT_EQ(Defender().VelocityX, -direction * c.push) << c.action;
                    EXPECT_EQ(Attacker().VelocityX, attackerPosture == psStand ? -c.push : -c.push / 2);
                } else {
                    EXPECT_EQ(Defender().VelocityX, 11) << frame;
                }
                if (frame < 31) {
                    EXPECT_EQ(Defender().Action, c.action) << frame;
                }
            }
            EXPECT_EQ(Defender().Action, c.then) << c.action;
            EXPECT_EQ(Defender().ActionFrame, 0) << c.action;
        }
    }
}

// ---- Escape jump ----------------------------------------------------------------------------------------

// A short clip in a bank slot, so plays reach the sound log.
plat::SoundBuffer PutClip(int32_t bank, int32_t slot) {
    const plat::SoundBuffer b = plat::CreateSoundBuffer(plat::WaveFormat{}, 400);
    SoundBanks[bank][slot] = b;
    return b;
}

struct TPlay {
    int64_t pan;
    bool played;
};

TPlay PlayOn(plat::SoundBuffer b) {
    TPlay p{-99999, false};
    for (int32_t i = 0; i < plat::SoundLogCount(); ++i) {
        const plat::SoundCall& c = plat::SoundLogEntry(i);
        if (c.buffer != b) continue;
        if (c.op == plat::SoundOp::SetPan) p.pan = c.value;
        if (c.op == plat::SoundOp::Play) p.played = true;
    }
    return p;
}

// Frame 0 plays the system stabiliser sound panned by screen position and the fighter's jump sound,
// asks for a dark flash, clears the input, leaves the floor and lowers the combo scaling to at most -10.
TEST_F(Knockdowns, EscapeJumpStartsWithSoundsAndADarkFlash) {
    struct Case {
        int32_t x;
        int32_t cameraX;
        int64_t systemPan;
        int64_t jumpPan;
        int32_t scaling;
        int32_t scalingAfter;
    };
    for (const Case c : {Case{16000, 0, 0, 0, 5, -5}, Case{24000, 0, 5000, 2500, 0, -10},
                         Case{10000, 2000, -5000, -2500, -8, -10}, Case{40000, 0, 10000, 7500, 30, 20}}) {
        SetUp();
        ASSERT_TRUE(plat::OpenSoundDevice());
        const plat::SoundBuffer system = PutClip(0, seStabiliser);
        const plat::SoundBuffer jump = PutClip(kDefender + 1, fsJump);
        ASSERT_TRUE(system && jump);
        plat::ClearSoundLog();
        CameraX = c.cameraX;
        Defender().X = c.x;
        Defender().ComboScaling = c.scaling;
        Defender().InputHistory[0] = 5;
        Defender().HoldLP = 3;
        Defender().VelocityX = 300;
        Defender().PaletteFlashCycle = 4;
        EnterReaction(kDefender, kEscapeJumpAction, 1);
        StepFrame();
        const TPlay s = PlayOn(system);
        const TPlay j = PlayOn(jump);
        EXPECT_TRUE(s.played) << c.x;
        EXPECT_TRUE(j.played) << c.x;
        EXPECT_EQ(s.pan, c.systemPan) << c.x;
        EXPECT_EQ(j.pan, c.jumpPan) << c.x;
        EXPECT_EQ(Defender().ComboScaling, c.scalingAfter) << c.scaling;
        EXPECT_EQ(Defender().PaletteFlashRed, -1024);
        EXPECT_EQ(Defender().PaletteFlashGreen, -1024);
        EXPECT_EQ(Defender().PaletteFlashBlue, -1024);
        EXPECT_EQ(Defender().PaletteFlashFrames, 12);
        EXPECT_EQ(Defender().PaletteFlashCycle, 0);
        EXPECT_EQ(Defender().InputHistory[0], 0);
        EXPECT_EQ(Defender().HoldLP, 0);
        EXPECT_EQ(Defender().Posture, psAirLocked);
        EXPECT_EQ(Defender().VelocityY, 640);
        EXPECT_EQ(Defender().VelocityX, 0);
        EXPECT_EQ(Defender().Cell, CellOf(63)) << "picked by the speed the call started with";
        plat::ClearSoundLog();
        StepFrame();
        EXPECT_FALSE(PlayOn(system).played) << "frame 0 only";
        plat::CloseSoundDevice();
    }
}

// Untouchable for 24 frames, landing into actLand, air pictures by speed, and the air handler at 36.
TEST_F(Knockdowns, EscapeJumpRunsThirtySixFrames) {
    EnterReaction(kDefender, kEscapeJumpAction, 1);
    for (int32_t frame = 0; frame < 36; ++frame) {
        StepFrame();
        EXPECT_EQ(Defender().HurtOff, frame < 24 ? 1 : 0) << frame;
        EXPECT_EQ(Defender().LandingAction, actLand) << frame;
        EXPECT_EQ(Defender().AttackOff, 1) << frame;
        if (frame < 35) {
            EXPECT_EQ(Defender().ActionFrame, frame + 1) << frame;
        }
    }
    EXPECT_EQ(Defender().Action, actAirNeutral);
    EXPECT_EQ(Defender().ActionFrame, 0);

    struct Case {
        int32_t velocityY;
        int32_t frame;
        int32_t entry;
    };
    for (const Case c :
         {Case{480, 2, 59}, Case{480, 3, 60}, Case{479, 1, 61}, Case{320, 1, 61}, Case{319, 1, 62},
          Case{160, 1, 62}, Case{159, 1, 63}, Case{-160, 1, 63}, Case{-161, 1, 64}, Case{-320, 1, 64},
          Case{-321, 1, 65}, Case{-480, 1, 65}, Case{-481, 6, 66}, Case{-481, 9, 67}}) {
        SetUp();
        EnterAt(kEscapeJumpAction, c.frame);
        Defender().VelocityY = c.velocityY;
        StepFrame();
        EXPECT_EQ(Defender().Cell, CellOf(c.entry)) << c.velocityY << " frame " << c.frame;
    }
    SetUp();
    EnterAt(kEscapeJumpAction, 5);
    StepFrame(Landing());
    EXPECT_EQ(Defender().Action, actLand);
}

}  // namespace
