/*
 * Brings up what a fight needs without the shell. PrepareLikeTheLauncher puts records, modes and
 * pads in their launcher state. OpenGameSystem creates the devices over fresh tables and black
 * palettes. LoadSystemAssets loads sheets, colours, blend tables and sounds. StartBattleSystem
 * runs these in that order after settling the round settings, and SystemSheets is the one list
 * that loading and checking both walk.
 */
#include "engine/battle_start.h"

#include <array>

#include "engine/fighter_loading.h"
#include "engine/joykeyex2.h"
#include "framework/effect_slots.h"
#include "framework/fighter_setups.h"
#include "framework/math_tables.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "render/blend_tables.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/sheets.h"

namespace {

constexpr uint8_t kUnbuiltBlendColour = 203;
constexpr uint8_t kLowestGameSpeed = 54;
constexpr uint8_t kStartGameSpeed = 60;

struct TSystemSheet {
    plat::Surface* Surface;
    int32_t Rows;
    const char* Name;
    uint8_t PaletteBase;
};

// What the launcher form does before the game starts.
void PrepareLikeTheLauncher() {
    Replay.FrameCount = 0;
    Replay.Position = 0;
    PresentByBlt = 0;
    DebugOverlay = 0;
    InterruptTest = 0;
    GuardDisabled = 0;
    FlipFlags = 0;
    FillBlendTables(kUnbuiltBlendColour);
    for (int32_t slot = 0; slot < 2; ++slot) {
        FighterRecords[slot].IsComputer = 0;
        FighterRecords[slot].FacingRight = 1;
    }
    SnappyJump = 0;
    RealMode = 0;
    HighTempoMode = 0;
    DebugMode = 0;
    // A speed below the lowest allowed is reset to the starting one: 50 becomes 60, while 54
    // stays.
    if (Settings.GameSpeed < kLowestGameSpeed) Settings.GameSpeed = kStartGameSpeed;
    DamageRatePercent = Settings.DamageRate;
    TrainingMode = Settings.Switches[0];
    JOY.Setup(1);
    JOY2.Setup(0);
    SetDefaultPadKeys();
    ResetFighterSlots();
}

constexpr char kSystemColours[] = "SYS_paL.bmp";

// The system sheets in load order; the translucency setting picks the system sheet's file.
std::array<TSystemSheet, 7> SystemSheets() {
    // Built on each call so the system sheet's file follows the current translucency setting;
    // CheckSystemAssets walks the same list, so the names it checks are the ones LoadSystemAssets
    // loads.
    return {{
        {&SystemSheet, 2480, Settings.Translucency ? "SYS_AL.GPC" : "SYS.GPC", 192},
        {&ReadySheet, 1280, "READY.GPC", 192},
        {&GoSheet, 1600, "GO.GPC", 192},
        {&IconSheet, 480, "icon.GPC", 192},
        {&CharaThumbSheet, 2400, "charsumb.GPC", 192},
        {&PortraitSheet, 4800, "CHARASEL_N.GPC", 64},
        {&CounterSheet, 1280, "counter.GPC", 192},
    }};
}

void LoadSystemSheets() {
    for (const TSystemSheet& sheet : SystemSheets()) {
        LoadGpc(*sheet.Surface, 320, sheet.Rows, 0, sheet.PaletteBase, sheet.Name, true);
    }
}

}  // namespace

bool OpenGameSystem(std::string* error) {
    FreeEffectSlots(effGameStart);
    InitMathTables();
    for (int32_t& h : GroundHeights) h = 0;
    // On failure the reason is the display's status line, written only when error is non-null; the
    // palettes are cleared only on success.
    if (!InitGameSystem()) {
        if (error != nullptr) *error = DeviceStatusLine;
        return false;
    }
    ClearPalettes();
    return true;
}

void LoadSystemAssets(TSystemLoadPause Pause) {
    LoadSystemSheets();
    LoadPaletteBmp(0, 63, 192, kSystemColours);
    HandPaletteToDisplay(MasterPalette);
    if (Pause != nullptr) Pause();
    // Entry 0 goes black with its flags kept, and only then is copied, so the saved, reference and
    // working palettes all start from the final palette.
    MasterPalette[0] = plat::PaletteEntry{0, 0, 0, MasterPalette[0].flags};
    for (int32_t i = 0; i < kPaletteSize; ++i) {
        SavedPalette[i] = MasterPalette[i];
        ReferencePalette[i] = MasterPalette[i];
        WorkingPalette[i] = MasterPalette[i];
    }
    HandPaletteToDisplay(MasterPalette);
    BuildBlendTables(0);
    // The base blend tables are always built; the full set of mixes only when translucency is on.
    if (Settings.Translucency) BuildBlendTables(bfAllMixes);
    LoadSystemSounds();
}

void CheckSystemAssets() {
    for (const TSystemSheet& sheet : SystemSheets()) CheckGpc(sheet.Name);
    CheckPaletteBmp(kSystemColours);
    CheckSystemSounds();
}

bool StartBattleSystem(std::string* error) {
    PrepareLikeTheLauncher();

    FighterCount = kRosterSize;
    NormalDay = 1;
    NoWaitMode = 0;
    // A round count of 0 becomes 1.
    if (Settings.RoundsToWin == 0) Settings.RoundsToWin = 1;
    RestartPacing();
    if (!OpenGameSystem(error)) return false;
    QuitRequest = 0;
    LoadSystemAssets(nullptr);
    return true;
}
