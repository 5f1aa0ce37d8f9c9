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

// The launcher window's state: every control with its tick, enabled and visible flags, item index or
// value, the status memo and the menus. The game keeps reading some of them after start-up (ticks of
// CheckBox4, 9, 11, 12, 14, ComboBox17's index, the spin values); those readers use a control like a
// plain value, so a check box converts to its tick, a combo box to its item index, a spin edit to its
// value. shell/launcher_model runs the handlers; a raw write here runs none.
inline constexpr int32_t kLauncherTextLines = 64;       // lines kept by the memo and the driver list
inline constexpr int32_t kLauncherTextLineBytes = 128;  // UTF-8, cut on a character boundary

struct TLauncherText {
    int32_t Count = 0;
    char Lines[kLauncherTextLines][kLauncherTextLineBytes] = {};
};

struct TLauncherLabel {
    uint8_t Visible = 1;
    uint8_t Red = 0;  // font colour red instead of the form's
};

struct TLauncherMemo {
    uint8_t Visible = 0;
    TLauncherText Text = {1, {"**debug message**"}};
};

struct TLauncherCheckBox {
    uint8_t Checked = 0;
    uint8_t Enabled = 1;
    uint8_t Visible = 1;
    operator uint8_t() const { return Checked; }
    TLauncherCheckBox& operator=(uint8_t checked) {
        Checked = checked;
        return *this;
    }
};

struct TLauncherComboBox {
    int32_t ItemIndex = -1;  // -1: nothing selected
    int32_t ItemCount = 8;
    uint8_t Enabled = 1;
    uint8_t Visible = 0;
    operator int32_t() const { return ItemIndex; }
    TLauncherComboBox& operator=(int32_t index) {
        ItemIndex = index;
        return *this;
    }
};

struct TLauncherSpinEdit {
    int32_t Value = 0;
    int32_t MinValue = -100;
    int32_t MaxValue = 100;
    uint8_t Enabled = 1;
    uint8_t Visible = 1;
    operator int32_t() const { return Value; }
    TLauncherSpinEdit& operator=(int32_t value) {
        Value = value;
        return *this;
    }
};

struct TLauncherButton {
    uint8_t Enabled = 1;
    uint8_t Visible = 0;
};

struct TLauncherMenuItem {
    uint8_t Enabled = 1;
    uint8_t Visible = 1;
};

struct TLauncherTimer {
    uint8_t Enabled = 0;
    int32_t IntervalMs = 80;
};

struct TLauncherControls {
    TLauncherLabel Label3;
    TLauncherLabel Label1 = {0, 0};
    TLauncherLabel Label2;
    TLauncherLabel Label4;
    TLauncherMemo Memo1;
    TLauncherCheckBox CheckBox1;              // start at 640 by 480
    TLauncherCheckBox CheckBox2 = {0, 0, 1};  // centre without enlarging
    TLauncherCheckBox CheckBox3 = {0, 0, 1};  // scanlines
    TLauncherCheckBox CheckBox4;              // debug: player 1 dies from the next hit
    TLauncherCheckBox CheckBox5 = {0, 1, 0};  // high process priority
    TLauncherCheckBox CheckBox6;              // player 2 tries to cut in
    TLauncherComboBox ComboBox1;              // pad combos 1..16: PadAssignment entries
    TLauncherComboBox ComboBox2;
    TLauncherComboBox ComboBox3;
    TLauncherComboBox ComboBox4;
    TLauncherComboBox ComboBox5;
    TLauncherComboBox ComboBox6;
    TLauncherComboBox ComboBox7;
    TLauncherComboBox ComboBox8;
    TLauncherComboBox ComboBox9;
    TLauncherComboBox ComboBox10;
    TLauncherComboBox ComboBox11;
    TLauncherComboBox ComboBox12;
    TLauncherComboBox ComboBox13;
    TLauncherComboBox ComboBox14;
    TLauncherComboBox ComboBox15;
    TLauncherComboBox ComboBox16;
    TLauncherSpinEdit SpinEdit1;  // GAMMA
    TLauncherCheckBox CheckBox7;  // flip waits for the retrace
    TLauncherSpinEdit SpinEdit2;  // BG-GAMMA
    TLauncherSpinEdit SpinEdit3 = {100, 0, 100, 1, 0};
    TLauncherCheckBox CheckBox8 = {0, 1, 0};  // snappy jump
    TLauncherCheckBox CheckBox9;              // software-only display
    TLauncherCheckBox CheckBox10;             // suppress palette changes
    TLauncherButton Button1;
    TLauncherButton Button2;
    TLauncherCheckBox CheckBox11;  // edge-enhancing enlargement
    TLauncherCheckBox CheckBox12;  // two back buffers instead of three
    // Life-bar style 0..3. Form creation selects 0 before anything reads it; it starts there too.
    TLauncherComboBox ComboBox17 = {0, 4, 1, 1};
    TLauncherCheckBox CheckBox13;  // present by blit
    TLauncherCheckBox CheckBox14;  // outline copies of the fighters
    TLauncherMenuItem MainMenu1;
    TLauncherMenuItem GAME1;
    TLauncherMenuItem START1;
    TLauncherMenuItem QUIT1;
    TLauncherMenuItem FONTCONF;
    TLauncherMenuItem DRIVER1;
    TLauncherMenuItem CHECK1;
    TLauncherTimer Timer1;
    TLauncherText DriverList;  // "description (name)" per driver found by DRIVER > CHECK
    uint8_t StartRequest = 0;  // GAME > START chosen; the launcher phase ends and the game starts
};
extern TLauncherControls LauncherControls;

// Entry index of GroundHeights, clamped to the table so a fighter far off the stage reads the edge value.
int32_t GroundHeightAt(int32_t index);
