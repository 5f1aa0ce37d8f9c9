/*
 * Pins the byte layout of the settings, pad assignment, save reserve and replay images. It then
 * fills every shared global with nonzero junk, runs plat::ResetAllState, and checks each one lands
 * on its start-up value: settings defaults with GameSpeed 60, pad triggers 0 to 7, fixed level
 * delay and portrait crop tables, counts, and zero everywhere else. GroundHeightAt is checked to
 * clamp its index to the table.
 */
#include "framework/shared_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "framework/constants.h"
#include "platform/reset.h"

namespace {

// File layout of the settings and replay images.
static_assert(sizeof(TGameSettings) == 532);
static_assert(sizeof(TPadAssignment) == 64);
static_assert(sizeof(TSaveReserve) == 320);
// 916 is 532 + 64 + 320, the sum of the three image sizes above.
static_assert(sizeof(TSaveData) == 916);
// The 24 header bytes are followed by the inputs, which start at offset 24.
static_assert(sizeof(TReplayRecord) == 72024);
static_assert(sizeof(TReplayHeader) == 24);
static_assert(offsetof(TGameSettings, Handicap) == 268);
static_assert(offsetof(TGameSettings, LaunchCount) == 524);
static_assert(offsetof(TPadAssignment, Player1Triggers) == 32);
static_assert(offsetof(TPadAssignment, Player2Triggers) == 48);
static_assert(offsetof(TReplayRecord, Inputs) == 24);
static_assert(offsetof(TReplayRecord, Player1Character) == 16);
static_assert(sizeof(InputFlags) == 16);
// 705 int32 heights, so valid indexes run from 0 to 704.
static_assert(sizeof(GroundHeights) == 705 * 4);

// Each global gets a nonzero pattern that differs from its expected default, so any value the
// reset fails to set shows up as a mismatch.
void Scramble() {
    std::memset(static_cast<void*>(&Settings), 0xEE, sizeof(Settings));
    std::memset(static_cast<void*>(&PadAssignment), 0xEE, sizeof(PadAssignment));
    std::memset(static_cast<void*>(&SaveReserve), 0xEE, sizeof(SaveReserve));
    std::memset(static_cast<void*>(&Replay), 0xEE, sizeof(Replay));
    std::memset(InputFlags, 1, sizeof(InputFlags));
    std::memset(GroundHeights, 0x11, sizeof(GroundHeights));
    std::memset(LevelDelayTable, 0x11, sizeof(LevelDelayTable));
    std::memset(PortraitCropX, 0x11, sizeof(PortraitCropX));
    std::memset(static_cast<void*>(&LauncherControls), 0x22, sizeof(LauncherControls));
    DamageRatePercent = 7;
    for (uint8_t* flag : {&TrainingMode, &GuardDisabled, &RealMode, &HighTempoMode, &SuppressPaletteChange,
                          &InterruptTest, &NoWaitMode, &DebugMode, &DebugOverlay, &SnappyJump, &NormalDay,
                          &QuitRequest, &MatchAbort, &RoundIntroLock}) {
        *flag = 9;
    }
    for (int32_t* value : {&FighterCount, &CameraX, &CameraY, &CameraPixelX, &CameraPixelY, &FighterDistance,
                           &ShakeX, &ShakeY, &RoundTime, &RoundTimeAtKo}) {
        *value = -77;
    }
}

// The reset gives the same values as DefaultGameSettings, apart from GameSpeed, which becomes 60
// instead of the 16 checked in the next test.
TEST(SharedStateReset, SettingsAreTheNewFileDefaultsWithSpeed60) {
    Scramble();
    plat::ResetAllState();
    EXPECT_EQ(Settings.FrameSkip, 1);
    EXPECT_EQ(Settings.GameSpeed, 60);
    EXPECT_EQ(Settings.Reserved2, 4);
    EXPECT_EQ(Settings.Use640x480, 0);
    EXPECT_EQ(Settings.RoundsToWin, 2);
    EXPECT_EQ(Settings.CenterNoZoom, 0);
    EXPECT_EQ(Settings.Reserved6, 0);
    EXPECT_EQ(Settings.Reserved7, 1);
    EXPECT_EQ(Settings.Translucency, 0);
    EXPECT_EQ(Settings.Scanlines, 0);
    EXPECT_EQ(Settings.DamageRate, 100);
    for (uint8_t b : Settings.Switches) EXPECT_EQ(b, 0);
    for (uint8_t b : Settings.Reserved140) EXPECT_EQ(b, 0);
    EXPECT_EQ(Settings.Handicap[0], 100);
    EXPECT_EQ(Settings.Handicap[1], 100);
    // Only the first two handicap entries get 100; the other 62 are zero.
    for (int i = 2; i < 64; ++i) EXPECT_EQ(Settings.Handicap[i], 0) << i;
    EXPECT_EQ(Settings.LaunchCount, 0);
    EXPECT_EQ(Settings.Reserved528, 0);
}

TEST(SharedStateReset, NewFileDefaultsKeepSpeed16) {
    const TGameSettings fresh = DefaultGameSettings();
    EXPECT_EQ(fresh.GameSpeed, 16);
    EXPECT_EQ(fresh.RoundsToWin, 2);
    EXPECT_EQ(fresh.Handicap[1], 100);
}

TEST(SharedStateReset, PadsHaveTriggers0To7AndZeroSpares) {
    Scramble();
    plat::ResetAllState();
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(PadAssignment.Player1Triggers[k], k);
        EXPECT_EQ(PadAssignment.Player2Triggers[k], k);
    }
    for (uint8_t b : PadAssignment.Spare0) EXPECT_EQ(b, 0);
    for (uint8_t b : PadAssignment.Spare40) EXPECT_EQ(b, 0);
    for (uint8_t b : PadAssignment.Spare56) EXPECT_EQ(b, 0);
    for (uint8_t b : SaveReserve.Bytes) EXPECT_EQ(b, 0);
}

// Reset fills these tables and counts with fixed values rather than zeros; NormalDay is the one
// flag set to 1.
TEST(SharedStateReset, TablesAndCountsAsStartUpLeavesThem) {
    Scramble();
    plat::ResetAllState();
    const int32_t delays[] = {0, 8, 20, 36, 56, 80};
    for (int i = 0; i < kLevelDelayCount; ++i) EXPECT_EQ(LevelDelayTable[i], delays[i]) << i;
    const int32_t crops[] = {128, 112, 176, 96, 128, 96, 160, 192, 176, 16, 16, 16, 16};
    for (int i = 0; i < kPortraitCount; ++i) EXPECT_EQ(PortraitCropX[i], crops[i]) << i;
    for (int32_t h : GroundHeights) EXPECT_EQ(h, 0);
    EXPECT_EQ(FighterCount, 11);
    EXPECT_EQ(DamageRatePercent, 100);
    EXPECT_EQ(NormalDay, 1);
}

// NormalDay is left out of the flag list because reset sets it to 1.
TEST(SharedStateReset, EverythingElseIsZero) {
    Scramble();
    plat::ResetAllState();
    for (uint8_t f : InputFlags) EXPECT_EQ(f, 0);
    EXPECT_EQ(Replay.FrameCount, 0);
    EXPECT_EQ(Replay.Position, 0);
    EXPECT_EQ(Replay.Mode, rmOff);
    EXPECT_EQ(Replay.Inputs[35999], 0);
    struct Flag {
        const char* name;
        uint8_t value;
    };
    for (const Flag f :
         {Flag{"TrainingMode", TrainingMode}, Flag{"GuardDisabled", GuardDisabled},
          Flag{"RealMode", RealMode}, Flag{"HighTempoMode", HighTempoMode},
          Flag{"SuppressPaletteChange", SuppressPaletteChange}, Flag{"InterruptTest", InterruptTest},
          Flag{"NoWaitMode", NoWaitMode}, Flag{"DebugMode", DebugMode}, Flag{"DebugOverlay", DebugOverlay},
          Flag{"SnappyJump", SnappyJump}, Flag{"QuitRequest", QuitRequest}, Flag{"MatchAbort", MatchAbort},
          Flag{"RoundIntroLock", RoundIntroLock}}) {
        EXPECT_EQ(f.value, 0) << f.name;
    }
    // A bitwise OR of the values is zero only if each one is zero, so one check covers them all.
    EXPECT_EQ(CameraX | CameraY | CameraPixelX | CameraPixelY | FighterDistance | ShakeX | ShakeY, 0);
    EXPECT_EQ(RoundTime | RoundTimeAtKo, 0);
    EXPECT_EQ(LauncherControls.CheckBox4 | LauncherControls.CheckBox14, 0);
    EXPECT_EQ(LauncherControls.ComboBox17 | LauncherControls.SpinEdit1 | LauncherControls.SpinEdit2, 0);
}

// Indexes below 0 read entry 0 and indexes above 704 read entry 704, and the INT32 extremes show
// the clamp does not overflow.
TEST(GroundHeightAt, ClampsTheIndexToTheTable) {
    GroundHeights[0] = -5;
    GroundHeights[352] = 3;
    GroundHeights[704] = 9;
    struct Case {
        int32_t index;
        int32_t height;
    };
    for (const Case c : {Case{0, -5}, Case{352, 3}, Case{704, 9}, Case{-1, -5}, Case{705, 9},
                         Case{INT32_MIN, -5}, Case{INT32_MAX, 9}}) {
        EXPECT_EQ(GroundHeightAt(c.index), c.height) << c.index;
    }
}

}  // namespace
