/*
 * Holds the launcher form's globals and events. FormCreate clears the game state, reads the
 * settings, checks the start's files, ticks the launcher boxes and loads the default fighters'
 * common cells. FormKeyDown handles the hot keys once GameStarted is set, and the MIDI handlers
 * pass calls on only while a song player exists.
 */
#include "shell/launcher_form.h"

#include <algorithm>
#include <string>

#include "engine/fighter_loading.h"
#include "engine/joykeyex2.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "platform/vk.h"
#include "render/blend_tables.h"
#include "render/bmp_save.h"
#include "render/data_files.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/sheets.h"
#include "shell/game_start.h"
#include "shell/launcher_model.h"
#include "shell/saved_files.h"
#include "shell/settings.h"

uint8_t GameStarted = 0;
TGameMCIMidi* MidiPlayer = nullptr;

namespace {

// The value FormCreate fills the blend tables with.
constexpr uint8_t kUnbuiltBlendColour = 203;
// Set before the config is read, and set again when the speed that was read is below
// kSlowestGameSpeed.
constexpr uint8_t kProvisionalGameSpeed = 60;
// FormCreate copies these into LevelDelayTable at its end.
constexpr int32_t kLevelDelays[kLevelDelayCount] = {0, 8, 20, 36, 56, 80};
constexpr int32_t kColourVariants = 9;
constexpr int16_t kHotKeyScreenEffect = 10;

void ResetLauncherForm() {
    GameStarted = 0;
    // The player is freed by the game's start before any reset; a leftover one is the test's.
    delete MidiPlayer;
    MidiPlayer = nullptr;
}
TORVE_REGISTER_RESET(ResetLauncherForm);

void ReportJoystick(const TJOYKEYEX2& pad, const char* present, const char* absent) {
    AddTextLine(LauncherControls.Memo1.Text, pad.JoystickPresent ? present : absent);
}

}  // namespace

void FormCreate() {
    Replay.FrameCount = 0;
    Replay.Position = 0;
    PresentByBlt = 0;
    LauncherControls.DriverList = TLauncherText{};
    DebugOverlay = 0;
    InterruptTest = 0;
    GuardDisabled = 0;
    SetItemIndex(TLauncherControl::ComboBox17, 0);
    FlipFlags = 0;
    FillBlendTables(kUnbuiltBlendColour);
    std::fill(std::begin(Settings.Switches), std::end(Settings.Switches), uint8_t{0});
    for (int32_t slot = 0; slot < 2; ++slot) {
        FighterRecords[slot].IsComputer = 0;
        FighterRecords[slot].FacingRight = 1;
    }
    SnappyJump = 0;
    RealMode = 0;
    HighTempoMode = 0;
    DebugMode = 0;
    Settings.GameSpeed = kProvisionalGameSpeed;

    const TConfigFindings found = ReadConfig();
    // CheckStartFiles runs between reading and settling the config, so a TLoadError stops the
    // creation before SettleConfig, and the settings are neither shown nor written.
    CheckStartFiles();
    SettleConfig(found);
    AddTextLine(LauncherControls.Memo1.Text, "コンフィグデータをロードしました");
    if (Settings.GameSpeed < kSlowestGameSpeed) Settings.GameSpeed = kProvisionalGameSpeed;
    DamageRatePercent = Settings.DamageRate;
    TrainingMode = Settings.Switches[0];
    // Only a tick that changes runs the box's handler: for CheckBox1 the handler writes Use640x480
    // back as 0 or 1 and enables or disables CheckBox2 and CheckBox3, while a tick that already
    // matches runs nothing.
    SetChecked(TLauncherControl::CheckBox1, Settings.Use640x480 == 1);
    SetChecked(TLauncherControl::CheckBox2, Settings.CenterNoZoom != 0);
    // Ticking CheckBox3 here also unticks CheckBox11 through CheckBox3's handler.
    SetChecked(TLauncherControl::CheckBox3, Settings.Scanlines != 0);

    JOY.Setup(1);
    JOY2.Setup(0);
    ReportJoystick(JOY, "１Ｐ側のジョイスティックが有効です", "１Ｐ側のジョイスティックは無効です");
    ReportJoystick(JOY2, "２Ｐ側のジョイスティックが有効です", "２Ｐ側のジョイスティックは無効です");
    ShowPadAssignment();
    SetDefaultPadKeys();
    // The timer stays enabled through the launcher phase, and PrepareGame turns it off.
    LauncherControls.Timer1.Enabled = 1;
    ScreenEffectNo = 0;
    ResetFighterSlots();
    std::copy(std::begin(kLevelDelays), std::end(kLevelDelays), LevelDelayTable);
    LoadFighterDge(0, kDefaultCommonCells[0]);
    LoadFighterDge(1, kDefaultCommonCells[1]);
}

void FormDestroy() { LauncherControls.DriverList = TLauncherText{}; }

void FormKeyDown(uint8_t key) {
    if (GameStarted == 0) return;
    if (key == plat::vk::F4) plat::RequestExit();
    if (key == plat::vk::F7) {
        ApplyPlayerColor(0, static_cast<uint8_t>(RandInt(kColourVariants)));
        ApplyPlayerColor(1, static_cast<uint8_t>(RandInt(kColourVariants)));
    }
    if (key == plat::vk::F9) {
        ScreenEffectNo = kHotKeyScreenEffect;
        ScreenEffectFrame = 0;
    }
    if (key == plat::vk::F10) {
        std::string error;
        // A failed save is reported only when it also fills error, so a zero return with an empty
        // error shows nothing.
        if (SaveScreenshot(kScreenshotPrefix, &error) == 0 && !error.empty()) {
            std::string text = "the screenshot was not saved: ";
            text += error;
            plat::TellProblem(kApplicationTitle, text);
        }
    }
}

void MMMciNotify(int32_t code) {
    if (MidiPlayer != nullptr && MidiPlayer->Enabled) MidiPlayer->MCINotify(code);
}

void StopMidiPlayer() {
    if (MidiPlayer != nullptr) MidiPlayer->Stop();
}
