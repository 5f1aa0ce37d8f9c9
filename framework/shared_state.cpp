/*
 * Defines each global declared in shared_state.h with the value the shell's start-up leaves.
 * ResetSharedState writes every one of them back to that same value, so the two lists must change
 * together. Values that need more than a literal come from the constexpr builders and start-up
 * arrays in the anonymous namespace.
 */
#include "framework/shared_state.h"

#include "platform/reset.h"

namespace {

// Start-up raises the new file's speed to 60.
constexpr TGameSettings StartupSettings() {
    TGameSettings s = DefaultGameSettings();
    s.GameSpeed = 60;
    return s;
}

// Zero-initialised first, so every field SetDefaultTriggers leaves alone starts at 0.
constexpr TPadAssignment StartupPads() {
    TPadAssignment p{};
    SetDefaultTriggers(p);
    return p;
}

// Reset copies of the LevelDelayTable and PortraitCropX initialisers below; a value changed in one
// place must change in the other, or a reset would restore a different table.
constexpr int32_t kStartupLevelDelays[kLevelDelayCount] = {0, 8, 20, 36, 56, 80};
constexpr int32_t kStartupPortraitCropX[kPortraitCount] = {128, 112, 176, 96, 128, 96, 160,
                                                           192, 176, 16,  16, 16,  16};

}  // namespace

// Initial values equal what ResetSharedState restores: the state the shell's start-up leaves.
TGameSettings Settings = StartupSettings();
TPadAssignment PadAssignment = StartupPads();
TSaveReserve SaveReserve;
TReplayRecord Replay;

uint8_t InputFlags[kInputFlagCount];

int32_t DamageRatePercent = 100;
uint8_t TrainingMode;
uint8_t GuardDisabled;
uint8_t RealMode;
uint8_t HighTempoMode;
uint8_t SuppressPaletteChange;
uint8_t InterruptTest;
uint8_t NoWaitMode;
uint8_t DebugMode;
uint8_t DebugOverlay;
uint8_t SnappyJump;
uint8_t NormalDay = 1;

int32_t GroundHeights[kGroundHeightCount];
int32_t LevelDelayTable[kLevelDelayCount] = {0, 8, 20, 36, 56, 80};
int32_t PortraitCropX[kPortraitCount] = {128, 112, 176, 96, 128, 96, 160, 192, 176, 16, 16, 16, 16};
int32_t FighterCount = 11;

int32_t CameraX;
int32_t CameraY;
int32_t CameraPixelX;
int32_t CameraPixelY;
int32_t FighterDistance;
int32_t ShakeX;
int32_t ShakeY;

int32_t RoundTime;
int32_t RoundTimeAtKo;
uint8_t QuitRequest;
uint8_t MatchAbort;
uint8_t RoundIntroLock;

TLauncherControls LauncherControls;

// Clamps rather than rejects: index -5 reads entry 0 and index 800 reads entry 704.
int32_t GroundHeightAt(int32_t index) {
    if (index < 0) index = 0;
    if (index >= kGroundHeightCount) index = kGroundHeightCount - 1;
    return GroundHeights[index];
}

namespace {

void ResetSharedState() {
    Settings = StartupSettings();
    PadAssignment = StartupPads();
    SaveReserve = TSaveReserve{};
    Replay = TReplayRecord{};
    for (uint8_t& f : InputFlags) f = 0;

    DamageRatePercent = 100;
    TrainingMode = 0;
    GuardDisabled = 0;
    RealMode = 0;
    HighTempoMode = 0;
    SuppressPaletteChange = 0;
    InterruptTest = 0;
    NoWaitMode = 0;
    DebugMode = 0;
    DebugOverlay = 0;
    SnappyJump = 0;
    NormalDay = 1;

    for (int32_t& h : GroundHeights) h = 0;
    // Element-wise copies because arrays can't be assigned; the loop bounds are the same counts
    // the arrays are declared with.
    for (int32_t i = 0; i < kLevelDelayCount; ++i) LevelDelayTable[i] = kStartupLevelDelays[i];
    for (int32_t i = 0; i < kPortraitCount; ++i) PortraitCropX[i] = kStartupPortraitCropX[i];
    FighterCount = 11;

    CameraX = 0;
    CameraY = 0;
    CameraPixelX = 0;
    CameraPixelY = 0;
    FighterDistance = 0;
    ShakeX = 0;
    ShakeY = 0;

    RoundTime = 0;
    RoundTimeAtKo = 0;
    QuitRequest = 0;
    MatchAbort = 0;
    RoundIntroLock = 0;

    // Value-initialising restores every in-class default, such as ComboBox17 back at item 0 and
    // Memo1 back to its single debug line.
    LauncherControls = TLauncherControls{};
}

TORVE_REGISTER_RESET(ResetSharedState);

}  // namespace
