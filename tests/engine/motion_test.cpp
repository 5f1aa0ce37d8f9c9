// Friction, gravity, airborne pictures, landing and recoveries of fighters and objects, on the test
// fighter loaded from its data files.
#include "engine/motion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/fighter_loading.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/fighter_setups.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "framework/wav.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "render/devices.h"
#include "tests/engine/hit_scene.h"
#include "tests/support/fighter_kit.h"
#include "tests/support/test_fighter_files.h"
#include "tools/testfighter/test_fighter.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kAirCell = 16;      // carries a landing cell in the box file
constexpr int32_t kLandingCell = 19;  // the landing cell it names
// Y grows toward the floor: at foot height 0 the floor line is Y 20400, and each unit of foot
// height lifts the standing Y by 100.
constexpr int32_t kHighY = 5000;      // far above the floor

// Foot height of a cell as given by the test fighter's data; the tests turn it into a standing Y
// of 20400 - 100 * Foot.
int32_t Foot(int32_t cell) { return TestFighterFootHeight(cell); }

// Each test gets the test fighter loaded into both fighter slots and the effect slots from
// effGameStart freed. RoundTime starts at 5000 so that the 360 a recovery costs can be seen.
class Motion : public TestFighterFilesTest {
protected:
    void SetUp() override {
        TestFighterFilesTest::SetUp();
        if (HasFatalFailure()) return;
        for (int32_t slot = 0; slot < 2; ++slot) ASSERT_TRUE(LoadFighter(slot, kTestFighterId));
        FreeEffectSlots(effGameStart);
        RoundTime = 5000;
    }

    // Fighter 0 airborne in action at a height, falling by nothing else.
    static TFighterRecord& Airborne(int32_t action, int32_t y = kHighY) {
        // Resets every field the motion code reads for an airborne fighter, so cases can reuse
        // fighter 0 without leftovers. X 30000 stands over ground column 332 (30000 / 100 + 32).
        // FallAccel 48 is the value a landing is checked to restore.
        TFighterRecord& r = FighterRecords[0];
        r.Action = action;
        r.ActionFrame = 0;
        r.Posture = psAir;
        r.X = 30000;
        r.Y = y;
        r.Cell = kAirCell;
        r.VelocityX = 0;
        r.VelocityY = 0;
        r.AirDrag = 0;
        r.FallAccel = 48.0;
        r.LandingAction = actStand;
        r.LastHitLevel = 0;
        r.AttackOff = 0;
        return r;
    }

    ScopedTestFighter fighter_;
};

TEST_F(Motion, GroundFrictionSnapsToTheFloorAndSlows) {
    const struct {
        int32_t velocity, airDrag, groundFriction, expected;
    } cases[] = {
        {1000, 100, 100, 860},
        {7, 100, 100, 7},
        {-1000, 100, 100, -860},
        {1000, 0, 0, 880},
        {-7, 100, 100, -7},
        {2000000000, 100, 100, 2000031867},  // the product wraps as 32 bits, never traps
    };
    TFighterRecord& r = FighterRecords[0];
    // In each case Y snaps from 123 to the cell's floor line and the horizontal speed shrinks. It
    // loses 12% with drag and friction at 0 (1000 to 880) and 14% with both at 100 (1000 to 860);
    // 7 and -7 are left as they are.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocity);
        r.Cell = CommonCell(63);
        r.Y = 123;
        r.VelocityX = c.velocity;
        r.AirDrag = c.airDrag;
        r.GroundFriction = c.groundFriction;
        StepFighterFriction(0);
        EXPECT_EQ(r.Y, 20400 - 100 * Foot(CommonCell(63)));
        EXPECT_EQ(r.VelocityX, c.expected);
    }
}

TEST_F(Motion, LaunchStartsAtEightWithTheStartGravityOfItsAction) {
    const struct {
        int32_t action;
        double expected;
    } cases[] = {{actAirNeutral, 30.0}, {89, 30.0},  {actGuardStandLight, 24.0}, {actHitStandLight, 24.0},
                 {actWakeUp, 24.0},     {451, 30.0}, {actOwnBase + 3, 30.0}};
    // With NoGravity the launch values hold for one step: the locked air posture becomes psAir,
    // VelocityY becomes 8 and Y moves by 8. Jumps and other actions start FallAccel at
    // GravityStart (30), while guard, hit and wake-up reactions start at 24.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        TFighterRecord& r = Airborne(c.action);
        r.Posture = psAirLocked;
        r.GravityStart = 30;
        r.NoGravity = 1;  // leaves the start values as they were set
        UpdateFighterLanding(0, 0);
        EXPECT_EQ(r.VelocityY, 8);
        EXPECT_EQ(r.FallAccel, c.expected);
        EXPECT_EQ(r.Posture, psAir);
        EXPECT_EQ(r.Y, kHighY + 8);
    }
}

TEST_F(Motion, GravityGrowsByTheFighterOrByTheReactionRate) {
    // A jump grows by the fighter's own rate.
    TFighterRecord& r = Airborne(actAirNeutral);
    r.Posture = psAirLocked;
    r.GravityStart = 60;
    r.GravityGrowth = 3.0;
    r.AirDrag = 100;
    r.VelocityX = 1000;
    // FallAccel becomes 60 + 3 = 63 and VelocityY becomes 8 - 63 = -55. Drag then removes -55 *
    // 200 / 10000, which truncates to -1, giving -54, and Y drops by that to kHighY + 54.
    // VelocityX 1000 loses 1000 * 200 / 10000 = 20.
    UpdateFighterLanding(0, 0);
    EXPECT_DOUBLE_EQ(r.FallAccel, 63.0);
    EXPECT_EQ(r.VelocityY, 8 - 63 - (-55 * 200 / 10000));
    EXPECT_EQ(r.Y, kHighY + 54);
    EXPECT_EQ(r.VelocityX, 980);

    // A hit reaction grows by 0.98/60 of itself whatever the fighter's rate.
    TFighterRecord& h = Airborne(actHitAirHeavy);
    h.Posture = psAirLocked;
    h.GravityGrowth = 50.0;
    // r, h and n are all fighter 0, so GravityStart is still 60 from the jump, yet the reaction
    // starts from 24 and ignores GravityGrowth 50. VelocityY 8 - 24.39 truncates to -16; on the
    // next step -16 - 24.8 truncates to -40.
    UpdateFighterLanding(0, 0);
    const double first = 24.0 + 24.0 * 0.98 / 60;
    EXPECT_EQ(h.FallAccel, first);
    EXPECT_EQ(h.VelocityY, 8 - 24);
    UpdateFighterLanding(0, h.VelocityY);
    EXPECT_EQ(h.FallAccel, first + first * 0.98 / 60);
    EXPECT_EQ(h.VelocityY, -16 - 24);

    // A falling gravity below zero restarts at 1.
    TFighterRecord& n = Airborne(actAirNeutral);
    n.FallAccel = -3.0;
    n.GravityGrowth = 0.0;
    // The posture is psAir rather than locked, so there is no launch. FallAccel -3 restarts at 1
    // with growth 0, and the speed drops from 0 by that 1 to -1.
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(n.FallAccel, 1.0);
    EXPECT_EQ(n.VelocityY, -1);
}

TEST_F(Motion, AirbornePictureFollowsVerticalSpeed) {
    const struct {
        int32_t velocityY, actionFrame, entry;
    } cases[] = {
        {480, 0, 59},  {480, 2, 59},  {9000, 3, 60}, {480, 5, 60},  {479, 0, 61},  {320, 0, 61},
        {319, 0, 62},  {160, 0, 62},  {159, 0, 63},  {-160, 0, 63}, {-161, 0, 64}, {-320, 0, 64},
        {-321, 0, 65}, {-480, 0, 65}, {-481, 0, 66}, {-481, 8, 66}, {-481, 3, 67}, {-9000, 11, 67},
    };
    // Bands of 160 in VelocityY pick entries 59 to 67: 480 and up gives 59 or 60, 479..320 gives
    // 61, 319..160 gives 62, 159..-160 gives 63, -161..-320 gives 64, -321..-480 gives 65, and
    // below that 66 or 67. At the two ends the action frame decides: frames 0 and 2 give 59, 3 and
    // 5 give 60; frames 0 and 8 give 66, 3 and 11 give 67.
    for (int32_t action :
         {actAirForward, actAirNeutral, actAirBack, actAirAfterAttack, actLandRecover, actKnockdownRecover}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << action << " " << c.velocityY << " " << c.actionFrame);
            TFighterRecord& r = Airborne(action);
            r.NoGravity = 1;
            r.VelocityY = c.velocityY;
            r.ActionFrame = c.actionFrame;
            r.Y = 10000;
            UpdateFighterLanding(0, c.velocityY);
            EXPECT_EQ(r.Cell, CommonCell(c.entry));
        }
    }
    // A hit reaction is not in that list, so its cell stays kAirCell.
    TFighterRecord& other = Airborne(actHitAirLight);
    other.NoGravity = 1;
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(other.Cell, kAirCell);
}

TEST_F(Motion, LandingPutsTheFighterOnItsLandingCellAndStartsTheLandingAction) {
    // A hit reaction keeps its cell: the air cell, whose boxes name the landing cell. Its feet are made
    // taller than the landing cell's so the landing height shows which cell it came from.
    TFighterRecord& r = Airborne(actHitAirLight, 20400 - 400 - 10);
    // Y 19990 sits 10 above the 20000 floor line of foot height 4, so one step of falling at
    // FallAccel 48 carries it past the line and it lands.
    r.SpriteRects[0][kAirCell].FootHeight = 4;
    ASSERT_NE(Foot(kLandingCell), 4);
    r.LandingAction = actLand;
    r.JumpKind = 2;
    r.LastHitLevel = 3;  // no landing recovery
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(r.Action, actLand);
    EXPECT_EQ(r.ActionFrame, 0);
    EXPECT_EQ(r.AttackOff, 1);
    EXPECT_EQ(r.Posture, psStand);
    EXPECT_EQ(r.VelocityY, 0);
    EXPECT_EQ(r.FallAccel, 48.0);
    EXPECT_EQ(r.ThrowProtection, 1);
    EXPECT_EQ(r.JumpKind, 0);
    EXPECT_EQ(r.Y, 20400 - 100 * Foot(kLandingCell));
    EXPECT_EQ(EffectSlots[0].State, 0);
    EXPECT_EQ(EffectSlots[0].Kind, fxLandingDust);
    EXPECT_EQ(EffectSlots[0].Behind, 0);
    // The dust goes at X 300, the fighter's X 30000 / 100.
    EXPECT_EQ(EffectSlots[0].X, 300);
    EXPECT_EQ(EffectSlots[0].Y, 224);
    // RoundTime is unchanged: a landing without a recovery costs nothing.
    EXPECT_EQ(RoundTime, 5000);
}

TEST_F(Motion, SlamLandsWithAnImpactBehindTheFighters) {
    // Starts 10 above the air cell's own floor line, so it lands this step.
    TFighterRecord& r = Airborne(actSlamDown, 20400 - 100 * Foot(kAirCell) - 10);
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(r.Posture, psStand);
    EXPECT_EQ(EffectSlots[0].Kind, fxImpact);
    EXPECT_EQ(EffectSlots[0].Behind, 1);
}

TEST_F(Motion, NoFreeEffectSlotStillLands) {
    // After a landing the dust slot reads State 0, so with every slot at 0 none is free and the
    // landing must go ahead without its effect.
    for (int32_t i = 0; i < kEffectSlots; ++i) EffectSlots[i].State = 0;
    TFighterRecord& r = Airborne(actAirNeutral, 20300);
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(r.Posture, psStand);
    EXPECT_EQ(r.Action, actStand);
}

TEST_F(Motion, LandingRecoveryRollByInputAndReaction) {
    const struct {
        const char* name;
        int32_t action;
        uint8_t lastHitLevel;
        std::vector<int32_t> newestFirst;
        int32_t expectAction;
        bool victimLanded;
    } cases[] = {
        {"DownNeutralDown",
         actHitStandLight,
         0,
         {inpDownPress, inpNeutral, inpDownPress},
         actLandRecover,
         true},
        {"LpThenLk", actHitAirMedium, 1, {inpLK, inpLP}, actLandRecover, true},
        {"NoInput", actHitStandLight, 0, {}, actStand, true},
        {"LkThenLpIsNotIt", actHitStandLight, 0, {inpLP, inpLK}, actStand, true},
        {"HeavyLastHit", actHitStandLight, 2, {inpDownPress, inpNeutral, inpDownPress}, actStand, false},
        {"SweptDown", actKnockdownShort, 0, {inpDownPress, inpNeutral, inpDownPress}, actStand, false},
        {"KnockedDown", actKnockedDown, 0, {inpLK, inpLP}, actStand, false},
        {"LightLaunchHigh", actLaunchHigh, 0, {inpLK, inpLP}, actLandRecover, true},
        {"PastTheReactions", 422, 0, {inpLK, inpLP}, actStand, false},
        {"BeforeTheReactions", actGuardPoseAir, 0, {inpLK, inpLP}, actStand, false},
    };
    // In each case the history is filled with neutral and the listed codes are put on top, newest
    // first, so {inpLK, inpLP} means light punch, then light kick. A roll (actLandRecover) costs
    // 360 RoundTime and sets InvulnerableTime to 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTime = 5000;
        FighterRecords[1].VictimLanded = 0;
        FighterRecords[0].InvulnerableTime = 0;
        for (int32_t& e : FighterRecords[0].InputHistory) e = inpNeutral;
        InjectInputHistory(0, TInputCodes(c.newestFirst.data(), c.newestFirst.size()));
        // Starts 30 below the cell's floor line, so it lands at once.
        TFighterRecord& r = Airborne(c.action, 20400 - 100 * Foot(kAirCell) + 30);
        r.LastHitLevel = c.lastHitLevel;
        UpdateFighterLanding(0, 0);
        EXPECT_EQ(r.Posture, psStand);
        EXPECT_EQ(r.Action, c.expectAction);
        EXPECT_EQ(r.ActionFrame, 0);
        EXPECT_EQ(r.AttackOff, 1);
        const bool rolled = c.expectAction == actLandRecover;
        EXPECT_EQ(RoundTime, rolled ? 5000 - 360 : 5000);
        EXPECT_EQ(r.InvulnerableTime, rolled ? 1 : 0);
        EXPECT_EQ(FighterRecords[1].VictimLanded, c.victimLanded ? 1 : 0);
    }
}

TEST_F(Motion, SweepLandingPlaysItsSoundPannedByScreenPlace) {
    // 400 samples of 8-bit silence (128 is the unsigned midpoint), written as a WAV into the
    // test's directory and loaded as bank 0's sweep landing sound.
    std::vector<uint8_t> samples(400, 128);
    plat::WaveFormat f;
    f.bitsPerSample = 8;
    f.blockAlign = 1;
    f.avgBytesPerSec = 22050;
    const std::vector<uint8_t> wav = EncodeWav(f, samples);
    std::ofstream(dir_ + "/sweep.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    LoadSoundSlot(0, seLandingSweep, "sweep.wav");
    const plat::SoundBuffer b = SoundBanks[0][seLandingSweep];
    ASSERT_TRUE(b);

    const struct {
        int32_t x, cameraX, pan;
    } cases[] = {{20000, 0, 2500}, {32000, 8000, 5000}, {16000, 0, 0}, {8050, 0, -5000}, {100, 0, -9937}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        InjectInputHistory(0, {inpDownPress, inpNeutral, inpDownPress});
        // A short knockdown never rolls, so only the sound follows, even with down, neutral, down
        // in the history.
        TFighterRecord& r = Airborne(actKnockdownShort, 20400 - 100 * Foot(kAirCell) + 30);
        r.X = c.x;
        CameraX = c.cameraX;
        RoundTime = 5000;
        UpdateFighterLanding(0, 0);
        EXPECT_TRUE(plat::IsPlaying(b));
        EXPECT_EQ(plat::GetPan(b), c.pan);
        EXPECT_EQ(r.Action, actStand);  // no roll despite the input
        EXPECT_EQ(RoundTime, 5000);
    }
}

TEST_F(Motion, NoGravityFighterLandsOnlyWhenNotMovingDown) {
    // A raised floor so the feet can pass it without the below-the-floor snap.
    const int32_t column = 30000 / 100 + 32;
    GroundHeights[column] = -100;
    const struct {
        int32_t velocityY;
        bool lands;
    } cases[] = {{0, true}, {-10, true}, {1, false}, {30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocityY);
        TFighterRecord& r = Airborne(actAirNeutral);
        r.NoGravity = 1;
        r.VelocityY = c.velocityY;
        r.Cell = CommonCell(63);  // the picture this speed shows
        // Starts 50 under the raised line; only speeds of 0 or below let it land, and it then
        // stands on the raised line at foot height 0.
        r.Y = 20350 - 100 * Foot(CommonCell(63));
        UpdateFighterLanding(0, c.velocityY);
        EXPECT_EQ(r.Posture, c.lands ? psStand : psAir);
        if (c.lands) {
            EXPECT_EQ(r.Y, 20300 - 100 * Foot(0));
        }
    }
}

TEST_F(Motion, UntrustedCellsAndColumnsReadAsZero) {
    TFighterRecord& r = FighterRecords[0];
    // Cell 5000 lies outside the tables and reads foot height 0, so the snap puts Y at 20400.
    r.Cell = 5000;
    r.Y = 0;
    StepFighterFriction(0);
    EXPECT_EQ(r.Y, 20400);

    // Columns clamp to the ends. An x far to the left reads column 0 (-5, so 20395), an x far to
    // the right reads column 704 (-7, so 20393), and the most negative int also reads column 0.
    GroundHeights[0] = -5;
    GroundHeights[704] = -7;
    EXPECT_EQ(FloorLineAt(-1000000), 20395);
    EXPECT_EQ(FloorLineAt(2000000000), 20393);
    EXPECT_EQ(FloorLineAt(-2147483647 - 1), 20395);

    // A landing cell outside the tables stands at foot height 0.
    r.CellBoxes[0][kAirCell].LandingCell = 9999;
    TFighterRecord& a = Airborne(actHitStandLight, 20400 - 100 * Foot(kAirCell) + 30);
    a.LastHitLevel = 3;
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(a.Y, 20400);
    a.CellBoxes[0][kAirCell].LandingCell = -1;
    // Airborne returns the same record as a, so this resets a while the landing cell -1 stays in
    // its boxes.
    Airborne(actHitStandLight, 20400 - 100 * Foot(kAirCell) + 30).LastHitLevel = 3;
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(a.Y, 20400);
}

struct WindowCase {
    const char* name;
    int32_t action, checkedAction;
    uint8_t lastHitLevel, counter;
    int32_t opponentCombo, actionFrame, velocityY, y, powerGauge, rage;
    int32_t expected;
};

class RecoveryWindow : public Motion, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(RecoveryWindow, OpensByLevelCounterAndCombo) {
    const WindowCase& c = GetParam();
    TFighterRecord& r = FighterRecords[0];
    r.Action = c.action;
    r.CheckedAction = c.checkedAction;
    r.LastHitLevel = c.lastHitLevel;
    r.CounterHitTaken = c.counter;
    r.ActionFrame = c.actionFrame;
    r.VelocityY = c.velocityY;
    r.Y = c.y;
    r.PowerGauge = c.powerGauge;
    r.Rage = c.rage;
    // CanAirRecover starts as the opposite of the expected outcome, so the check below proves it
    // was written; -1 means open and 0 means closed.
    r.CanAirRecover = c.expected == 0 ? 1 : 0;
    FighterRecords[1].ComboHits = c.opponentCombo;
    EXPECT_EQ(UpdateRecoveryWindow(0), c.expected);
    EXPECT_EQ(r.CanAirRecover, c.expected != 0 ? 1 : 0);
}

// For knockdowns the window opens one frame past a delay set by hit level, counter hit and the
// opponent's combo: 41 at level 0, 113 at level 4 on a counter, 32 after a 10-hit combo, 24 after
// 40 hits. Levels 7 and 255 both open at 121.
const WindowCase kWindowCases[] = {
    {"Level0ClosedAt40", actKnockdown, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0},
    {"Level0OpensAt41", actKnockdown, 0, 0, 0, 0, 41, 0, 0, 0, 0, -1},
    {"Level4CounterClosedAt112", actKnockdown, 0, 4, 1, 0, 112, 0, 0, 0, 0, 0},
    {"Level4CounterOpensAt113", actKnockdown, 0, 4, 1, 0, 113, 0, 0, 0, 0, -1},
    {"TenHitComboClosedAt31", actKnockdown, 0, 0, 0, 10, 31, 0, 0, 0, 0, 0},
    {"TenHitComboOpensAt32", actKnockdown, 0, 0, 0, 10, 32, 0, 0, 0, 0, -1},
    {"LongComboStillWaits23", actKnockdown, 0, 0, 0, 40, 23, 0, 0, 0, 0, 0},
    {"LongComboOpensAt24", actKnockdown, 0, 0, 0, 40, 24, 0, 0, 0, 0, -1},
    {"Level7ReadsLastDelay", actKnockdown, 0, 7, 0, 0, 120, 0, 0, 0, 0, 0},
    {"Level7OpensAt121", actKnockdown, 0, 7, 0, 0, 121, 0, 0, 0, 0, -1},
    {"Level255ReadsLastDelay", actKnockdown, 0, 255, 0, 0, 121, 0, 0, 0, 0, -1},
    {"OtherActionClosed", actKnockdownShort, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0},
    {"LaunchFastFallOpens", actBlowAway, actLaunch, 0, 0, 0, 25, -789, 10801, 0, 0, -1},
    {"LaunchAtBoundClosed", actBlowAway, actLaunch, 0, 0, 0, 25, -788, 10801, 0, 0, 0},
    {"LaunchTooEarly", actBlowAway, actLaunch, 0, 0, 0, 24, -2000, 10801, 0, 0, 0},
    {"LaunchTooHigh", actBlowAway, actLaunch, 0, 0, 0, 25, -2000, 10800, 0, 0, 0},
    {"LaunchCounterNeedsMore", actBlowAway, actLaunch, 0, 1, 0, 25, -1108, 10801, 0, 0, 0},
    {"LaunchCounterOpens", actBlowAway, actLaunch, 0, 1, 0, 25, -1109, 10801, 0, 0, -1},
    {"LaunchGaugeAndRageLower", actBlowAway, actLaunch, 3, 0, 0, 25, -789, 10801, 20000, 10000, -1},
    {"LaunchLevel3Closed", actBlowAway, actLaunch, 3, 0, 0, 25, -988, 10801, 0, 0, 0},
    {"LaunchLevel4", actBlowAway, actLaunch, 9, 0, 0, 25, -1161, 10801, 0, 0, -1},
};

INSTANTIATE_TEST_SUITE_P(Motion, RecoveryWindow, ::testing::ValuesIn(kWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Motion, AirRecoveryWhileTheWindowIsOpen) {
    const struct {
        std::vector<int32_t> newestFirst;
        int32_t expectAction;
    } cases[] = {{{inpDownPress, inpDownPress}, actKnockdownRecover},
                 {{inpLK, inpLP}, actKnockdownRecover},
                 {{inpDownPress}, actKnockdown},
                 {{}, actKnockdown}};
    // At ActionFrame 41 the level-0 window is open. Down, down, or light punch then light kick,
    // switches to actKnockdownRecover at frame 0 for 360 RoundTime. A single down or no input
    // leaves the knockdown running. In every case the open window sets CanAirRecover and
    // VelocityLanded is raised on the opponent.
    for (const auto& c : cases) {
        for (int32_t& e : FighterRecords[0].InputHistory) e = inpNeutral;
        InjectInputHistory(0, TInputCodes(c.newestFirst.data(), c.newestFirst.size()));
        FighterRecords[1].VictimLanded = 0;
        RoundTime = 5000;
        TFighterRecord& r = Airborne(actKnockdown);
        r.ActionFrame = 41;
        UpdateFighterLanding(0, 0);
        EXPECT_EQ(r.Action, c.expectAction);
        EXPECT_EQ(r.CanAirRecover, 1);
        EXPECT_EQ(FighterRecords[1].VictimLanded, 1);
        const bool recovered = c.expectAction == actKnockdownRecover;
        EXPECT_EQ(r.ActionFrame, recovered ? 0 : 41);
        EXPECT_EQ(RoundTime, recovered ? 5000 - 360 : 5000);
    }
    // Closed window: no recovery, nobody told.
    InjectInputHistory(0, {inpDownPress, inpDownPress});
    FighterRecords[1].VictimLanded = 0;
    TFighterRecord& r = Airborne(actKnockdown);
    r.ActionFrame = 40;
    UpdateFighterLanding(0, 0);
    EXPECT_EQ(r.Action, actKnockdown);
    EXPECT_EQ(r.CanAirRecover, 0);
    EXPECT_EQ(FighterRecords[1].VictimLanded, 0);
}

TEST_F(Motion, ObjectFrictionSnapsAndLosesFifteenPercent) {
    // Objects lose 15% instead: 1000 becomes 850, 6 stays 6, and -7 ends at -6.
    const struct { int32_t momentum, expected; } cases[] = {{1000, 850}, {6, 6}, {-7, -6}, {-1000, -850}};
    TFighterObject& o = FighterRecords[0].Objects[5];
    for (const auto& c : cases) {
        o.Sheet = 0;
        o.Cell = CommonCell(64);
        o.Y = 0;
        o.MomentumX = c.momentum;
        StepObjectFriction(0, 5);
        EXPECT_EQ(o.MomentumX, c.expected);
        EXPECT_EQ(o.Y, 20400 - 100 * Foot(CommonCell(64)));
    }
    StepObjectFriction(0, 64);  // outside the slots: nothing
}

TEST_F(Motion, ObjectLandsIntoItsLandingKind) {
    const struct {
        int32_t velocityY, kindOnLanding;
        int32_t behind;
    } cases[] = {{-100, 0, 0}, {-606, 7, 1}, {-605, 3, 0}, {-700, 0, 1}};  // dust behind below -640
    // Each object falls from 20 above the air cell's floor line and stands on the landing cell. It
    // takes KindOnLanding from frame 0 and its momentum loses 2% (1000 to 980). The owner's
    // special-on-hit and move-on-none cancels are cleared, and dust appears at X 410 (41000 /
    // 100).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.velocityY);
        FreeEffectSlots(effGameStart);
        TFighterRecord& r = FighterRecords[0];
        r.CancelOnHit[cgSpecial] = 1;
        r.CancelOnNone[cgMove] = 1;
        TFighterObject& o = r.Objects[2];
        o.Live = 1;
        o.Kind = 9;
        o.KindOnLanding = c.kindOnLanding;
        o.Frame = 12;
        o.Posture = psAir;
        o.NoGravity = 0;
        o.Sheet = 0;
        o.Cell = kAirCell;
        o.X = 41000;
        o.Y = 20400 - 100 * Foot(kAirCell) - 20;
        o.VelocityY = c.velocityY;
        o.Gravity = 48.0;
        o.MomentumX = 1000;
        StepObjectGravity(0, 2, c.velocityY);
        EXPECT_EQ(o.Posture, psStand);
        EXPECT_EQ(o.VelocityY, 0);
        EXPECT_EQ(o.Gravity, 48.0);
        EXPECT_EQ(o.Kind, c.kindOnLanding);
        EXPECT_EQ(o.Frame, 0);
        EXPECT_EQ(o.Y, 20400 - 100 * Foot(kLandingCell));
        EXPECT_EQ(o.MomentumX, 980);
        EXPECT_EQ(r.CancelOnHit[cgSpecial], 0);
        EXPECT_EQ(r.CancelOnNone[cgMove], 0);
        EXPECT_EQ(EffectSlots[0].Kind, fxLandingDust);
        EXPECT_EQ(EffectSlots[0].X, 410);
        EXPECT_EQ(EffectSlots[0].Behind, c.behind);
    }
}

TEST_F(Motion, ObjectLaunchNeverLandsInTheSameStep) {
    TFighterObject& o = FighterRecords[0].Objects[0];
    o.Posture = psAirLocked;
    o.NoGravity = 0;
    o.Sheet = 0;
    o.Cell = kAirCell;
    o.Kind = 9;
    o.X = 30000;
    o.Y = 20400;  // already at the floor
    o.Gravity = 48.0;
    // Although the object is at the floor, the locked posture makes this a launch. It adds 8 to
    // the speed passed in (-100 becomes -92) and starts gravity at 24 grown by 24 / 60 * 0.98,
    // replacing the 48 set. The speed then loses 24 and the 200 / 10000 drag on -116, giving -114,
    // so the object stays airborne with its kind.
    StepObjectGravity(0, 0, -100);
    const double g = 24.0 + 24.0 / 60 * 0.98;
    EXPECT_EQ(o.Gravity, g);
    EXPECT_EQ(o.VelocityY, -92 - 24 - (-116 * 200 / 10000));
    EXPECT_EQ(o.Posture, psAir);
    EXPECT_EQ(o.Kind, 9);
    // The next step lands it.
    StepObjectGravity(0, 0, o.VelocityY);
    EXPECT_EQ(o.Posture, psStand);
}

TEST_F(Motion, NoGravityObjectMovesByItsSpeedDownward) {
    TFighterObject& o = FighterRecords[0].Objects[1];
    o.Posture = psAir;
    o.NoGravity = 1;
    o.Sheet = 0;
    o.Cell = kAirCell;
    o.Y = 1000;
    o.VelocityY = 300;
    o.Gravity = 48.0;
    // With NoGravity, Y moves by VelocityY as given (1000 to 1300) and Gravity stays at 48.
    StepObjectGravity(0, 1, 300);
    EXPECT_EQ(o.Y, 1300);
    EXPECT_EQ(o.Gravity, 48.0);
    EXPECT_EQ(o.Posture, psAir);
}

}  // namespace
