/*
 * Turns the launcher into the running game. PrepareGame sets the start-up state, opens the
 * devices, creates the song player and loads the system files behind the loading pictures, and
 * START1Click then runs the title loop. Each way out of START1Click calls LeaveGame and ends the
 * timer resolution begun in PrepareGame, and only the normal end saves the settings.
 */
#include "shell/game_start.h"

#include <algorithm>

#include "engine/battle_start.h"
#include "engine/match_screens.h"
#include "framework/fighter_setups.h"
#include "framework/load_error.h"
#include "framework/shared_state.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/process.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/sheets.h"
#include "shell/launcher_form.h"
#include "shell/launcher_model.h"
#include "shell/loading_screen.h"
#include "shell/normal_day.h"
#include "shell/pause_screens.h"
#include "shell/settings.h"
#include "shell/title_screen.h"

namespace {

// PrepareGame copies these into PortraitCropX, one entry per portrait.
constexpr int32_t kPortraitCrops[kPortraitCount] = {128, 112, 176, 96, 128, 96, 160,
                                                    192, 176, 16,  16, 16,  16};
constexpr uint32_t kTimerResolutionMs = 1;
// The total that DrawLoadingScreen gets with each step.
constexpr int32_t kLoadingSteps = 23;
constexpr int32_t kFirstPictureSteps[] = {4, 5, 6, 7, 8, 9};
constexpr int32_t kBackdropStep = 14;
constexpr char kBackdropSheet[] = "CONFIG.GPC";
constexpr char kBackdropColours[] = "CONF_paL.bmp";

// The loading pictures between the system colours and the final palette, with the configuration
// backdrop loaded among them.
void ShowLoadingPictures() {
    // The six picture steps are drawn before the final palette goes to the display and the
    // backdrop is loaded.
    for (const int32_t step : kFirstPictureSteps) DrawLoadingScreen(step, kLoadingSteps);
    HandPaletteToDisplay(MasterPalette);
    LoadGpc(BackgroundSheet, 320, 480, 0, 64, kBackdropSheet, true);
    LoadPaletteBmp(0, 127, 64, kBackdropColours);
    DrawLoadingScreen(kBackdropStep, kLoadingSteps);
}

// The stop hook is cleared before the delete, so a later hook call cannot reach a freed player; a
// second call deletes null and changes nothing.
void FreeMidiPlayer() {
    MidiPlayerStop = nullptr;
    delete MidiPlayer;
    MidiPlayer = nullptr;
}

// What every way out of the game undoes: the devices (once), the cursor, the player.
void LeaveGame() {
    ReleaseDirectX();
    plat::ShowCursor(true);
    FreeMidiPlayer();
}

// Steps up to the title loop; false when the display cannot be opened.
bool PrepareGame(std::string* error) {
    FighterCount = kRosterSize;
    DecideNormalDay();
    std::copy(std::begin(kPortraitCrops), std::end(kPortraitCrops), PortraitCropX);
    NoWaitMode = 0;
    if (Settings.RoundsToWin == 0) Settings.RoundsToWin = 1;
    LauncherControls.Timer1.Enabled = 0;
    RestartPacing();
    plat::BeginTimerResolution(kTimerResolutionMs);
    // A refused priority change leaves the game at its normal priority.
    if (LauncherControls.CheckBox5) plat::SetProcessPriority(plat::kHighPriorityClass);
    HideLauncherControls();
    CountLaunch(&Settings);
    // On failure this returns before the song player is created and before the cursor is hidden.
    if (!OpenGameSystem(error)) return false;
    MidiPlayer = new TGameMCIMidi(kFormWindow);
    MidiPlayer->SetEnabled(true);
    MidiPlayerStop = StopMidiPlayer;
    QuitRequest = 0;
    InstallGamePauseScreens();
    plat::ShowCursor(false);
    // A TLoadError from here is caught in START1Click, whose catch branch shows the cursor again
    // and ends the timer resolution begun above.
    LoadSystemAssets(ShowLoadingPictures);
    return true;
}

}  // namespace

void CheckStartFiles() {
    for (const char* cells : kDefaultCommonCells) CheckFighterDge(cells);
    CheckSystemAssets();
    CheckGpc(kBackdropSheet);
    CheckPaletteBmp(kBackdropColours);
    CheckTitleFiles();
}

void ReportStartFailure(const std::string& what) {
    plat::ShowMessageBox(kApplicationTitle, what, plat::BoxIcon::Error);
}

// The display failure and a TLoadError from the preparation or the title loop both return the
// load-error status without saving; only the normal end saves the config, and every path calls
// LeaveGame before ending the timer resolution.
int32_t START1Click() {
    try {
        std::string error;
        if (!PrepareGame(&error)) {
            ReportStartFailure("cannot open the display: " + error);
            LeaveGame();
            plat::EndTimerResolution(kTimerResolutionMs);
            return kStartStatusLoadError;
        }
        // Set only after the preparation succeeded; from here on FormKeyDown acts on the hot keys.
        GameStarted = 1;
        RunTitleScreen();
    } catch (const TLoadError& e) {
        ReportStartFailure(e.what());
        LeaveGame();
        plat::EndTimerResolution(kTimerResolutionMs);
        return kStartStatusLoadError;
    }
    LeaveGame();
    SaveConfig();
    plat::EndTimerResolution(kTimerResolutionMs);
    return kStartStatusDone;
}
