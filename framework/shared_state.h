#pragma once
// Fight-wide state that the framework, the fighters and the layers above all read: the settings and mode
// switches the shell owns, the replay buffer, this frame's pad flags, the view and the round globals the
// engine writes. Each is declared here once; the fighter records live in record.h and the effect slots in
// effect_slots.h.
#include <cstdint>

#include "framework/saved_data.h"

inline constexpr int32_t kInputFlagCount = 16;  // eight per side: up, left, down, right, LP, LK, HP, HK
inline constexpr int32_t kGroundHeightCount = 705;
inline constexpr int32_t kLevelDelayCount = 6;
inline constexpr int32_t kPortraitCount = 13;

// Settings file image and replay.
extern TGameSettings Settings;
extern TPadAssignment PadAssignment;
extern TSaveReserve SaveReserve;
extern TReplayRecord Replay;

// This frame's pad flags after the button assignment; player p at 8p.
extern uint8_t InputFlags[kInputFlagCount];

// Mode switches and test flags.
extern int32_t DamageRatePercent;  // percent applied to every hit's damage
extern uint8_t TrainingMode;
extern uint8_t GuardDisabled;  // takes effect only in training mode
extern uint8_t RealMode;
extern uint8_t HighTempoMode;
extern uint8_t SuppressPaletteChange;
extern uint8_t InterruptTest;
extern uint8_t NoWaitMode;  // no sound, no drawing, no pacing
extern uint8_t DebugMode;
extern uint8_t DebugOverlay;
extern uint8_t SnappyJump;  // read by nothing
extern uint8_t NormalDay;   // 0 skips fighter palettes on load

// Start-up tables.
extern int32_t GroundHeights[kGroundHeightCount];
extern int32_t LevelDelayTable[kLevelDelayCount];
extern int32_t PortraitCropX[kPortraitCount];  // by character id
extern int32_t FighterCount;

// View, written by the engine each frame.
extern int32_t CameraX;  // 1/100 pixel, 0..32000
extern int32_t CameraY;  // 1/100 pixel, -36000..0
extern int32_t CameraPixelX;
extern int32_t CameraPixelY;
extern int32_t FighterDistance;  // |X0 - X1|, 1/100 pixel
extern int32_t ShakeX;           // pixels, this frame
extern int32_t ShakeY;

// Round state.
extern int32_t RoundTime;
extern int32_t RoundTimeAtKo;
extern uint8_t QuitRequest;
extern uint8_t MatchAbort;
extern uint8_t RoundIntroLock;

// The launcher controls the game keeps reading after start-up (ticked state or value).
struct TLauncherControls {
    uint8_t CheckBox4;   // debug: player 1 dies from the next hit
    uint8_t CheckBox7;   // flip waits for the retrace
    uint8_t CheckBox9;   // software-only display
    uint8_t CheckBox11;  // edge-enhancing enlargement
    uint8_t CheckBox12;  // two back buffers instead of three
    uint8_t CheckBox13;  // present by blit
    uint8_t CheckBox14;  // outline copies of the fighters
    int32_t ComboBox17;  // life-bar style, item index 0..3
    int32_t SpinEdit1;   // GAMMA, -100..100
    int32_t SpinEdit2;   // BG-GAMMA, -100..100
};
extern TLauncherControls LauncherControls;

// Entry index of GroundHeights, clamped to the table so a fighter far off the stage reads the edge value.
int32_t GroundHeightAt(int32_t index);
