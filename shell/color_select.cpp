/*
 * Runs the colour select through RunScreenLoop. Each frame StepStandingFighters animates both
 * fighters, DrawColorSelect paints the tunnel, the fighters and the labels, and ColorSelectLogic
 * reads both pads. A choice wraps through the colour numbers and reaches the palette only when
 * that side moved. Once both sides have stayed decided for more than kDecidedFrames frames,
 * StartMatch loads the match's sheets and palettes, plays the match through ShellCalls and shows
 * the winner.
 */
#include "shell/color_select.h"

#include <algorithm>
#include <cstdio>

#include "engine/match.h"
#include "engine/palette_saves.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/scene.h"
#include "render/sheets.h"
#include "render/text.h"
#include "shell/fighter_select.h"
#include "shell/fighter_select_choices.h"
#include "shell/fighter_select_look.h"
#include "shell/screen_loop.h"
#include "shell/shell_calls.h"

TColorSelectScreen ColorSelectScreen = {};

namespace {

constexpr int32_t kFewestRounds = 1;
constexpr int32_t kMostRounds = 5;

// Copies the kPaletteSaveCount master entries from 64 on, the block that sheets loaded with base
// 64 use, into save.
void KeepColours(plat::PaletteEntry* save) {
    std::copy(MasterPalette + 64, MasterPalette + 64 + kPaletteSaveCount, save);
}

// Each fighter's own standing handler, called bare: it steps the idle animation and sets Cell; whatever
// else it asks of the round loop is not carried out here.
void StepStandingFighters() {
    for (int32_t side = 0; side < 2; ++side) {
        const TActionHandler stand = FighterRecords[side].ActionHandlers[actStand];
        // A fighter without a standing handler keeps the Cell it already had.
        if (stand != nullptr) stand(side);
    }
}

void DrawSideLines(int32_t side, int32_t y) {
    char text[16];
    DrawBitmapText(128, y, 0, 0, side == 0 ? "PLAYER 1" : "PLAYER 2", 0);
    // The number follows COLOR with no space, e.g. COLOR3.
    std::snprintf(text, sizeof text, "COLOR%d", ColorSelectScreen.Colour[side]);
    DrawBitmapText(128, y + 16, 0, 0, text, 0);
    if (ColorSelectScreen.Decided[side] != 0) DrawBitmapText(128, y + 24, 0, 0, "DECIDED!", 0);
}

void DrawColorSelect() {
    DrawSelectTunnel();
    DrawBitmapText(128, 16, 0, 0, "COLOR SELECT", 0);
    // Both fighters use sheet 0 and the Cell their standing handler set in this frame's Prepare
    // step.
    DrawFighterFrame(32, 64, 0, 0, FighterRecords[0].Cell, 0, 0, bmSprite, 0, 0, 1);
    DrawFighterFrame(288, 64, 1, 0, FighterRecords[1].Cell, 1, 0, bmSprite, 0, 0, 1);
    DrawBitmapText(56, 144, 0, 0, "LP TO DECIDE&CANCEL", 0);
    DrawBitmapText(64, 152, 0, 0, "HP TO ALL DECIDE", 0);
    DrawSideLines(0, 32);
    DrawSideLines(1, 96);
    DrawRecorderBanner();
}

// Order matters. Each LoadPaletteBmp here writes entries 64..191, and KeepColours saves them
// before the next picture overwrites them. The stage's colours are loaded last and stay in the
// palettes.
void LoadMatchPictures() {
    LoadGpc(SenzaiSheet, 320, 960, 0, 64, "SENZAI.GPC", true);
    LoadPaletteBmp(0, 127, 64, "SENZAI_paL.bmp");
    KeepColours(SenzaiPaletteSave);
    LoadGpc(AkebonoSheet, 320, 768, 0, 64, "akebono.GPC", true);
    LoadPaletteBmp(0, 127, 64, "akebono_pal.bmp");
    KeepColours(AkebonoPaletteSave);
    // Loaded at palette base 192, with no palette file of its own.
    LoadGpc(Akebono2Sheet, 320, 512, 0, 192, "akebono2.GPC", true);
    // There is no stage choice.
    LoadGpc(BackgroundSheet, 320, 960, 0, 64, "nazo.GPC", true);
    LoadPaletteBmp(0, 127, 64, "nazo_paL.bmp");
    LoadStageBgg("nazo.BGG");
    KeepColours(StagePaletteSave);
    SettleScreenPalette();
    BuildBlendTables(0);
    if (Settings.Translucency != 0) {
        BuildBlendTables(bfAllMixes);
        // The same two system-sheet files that ToggleTranslucency picks between on the config
        // screen.
        LoadGpc(SystemSheet, 320, 2480, 0, 192, "SYS_AL.GPC", true);
    } else {
        LoadGpc(SystemSheet, 320, 2480, 0, 192, "SYS.GPC", true);
    }
}

void SetBothComputer(uint8_t computer) {
    FighterRecords[0].IsComputer = computer;
    FighterRecords[1].IsComputer = computer;
}

void StartMatch() {
    // A cleared picture is presented before the loads, so it stays on screen while they run.
    ClearBackBuffer(0);
    PresentScreen();
    LoadMatchPictures();
    // In watch mode both sides play as the computer. Afterwards both are set to 0, whatever they
    // held before.
    if (WatchMode != 0) SetBothComputer(1);
    // The settings file keeps the count in range; a stray value still plays a sensible match.
    const int32_t rounds = std::clamp<int32_t>(Settings.RoundsToWin, kFewestRounds, kMostRounds);
    const TMatchResult result = ShellCalls.RunMatch(rounds);
    if (!plat::ExitRequested()) {
        // Any other result shows no win screen.
        if (result == mrPlayer1Wins) ShellCalls.RunWinScreen(0);
        if (result == mrPlayer2Wins) ShellCalls.RunWinScreen(1);
    }
    if (WatchMode != 0) SetBothComputer(0);
    // After an exit request neither the win screen nor the config backdrop follows.
    if (!plat::ExitRequested()) RestoreConfigBackdrop();
}

// Returns false to end the loop, which happens only after a match has been played.
bool ColorSelectLogic() {
    TColorSelectScreen& s = ColorSelectScreen;
    const TPairMoves moves = ReadPairChoices(s.Colour, s.Decided);
    for (int32_t side = 0; side < 2; ++side) {
        s.Colour[side] = WrapChoice(s.Colour[side], kColourNumbers);
        FighterRecords[side].ColorVariant = s.Colour[side];
    }
    // ApplyPlayerColor runs only for a side that moved, since it rewrites that side's palette
    // block and hands the palette to the display.
    for (int32_t side = 0; side < 2; ++side) {
        if (moves.Moved[side]) {
            ApplyPlayerColor(static_cast<uint8_t>(side), static_cast<uint8_t>(s.Colour[side]));
        }
    }
    // The counter is tested before it is updated. It climbs by one each frame both sides are
    // decided and drops to 0 as soon as either is not. It reaches kDecidedFrames + 1 after that
    // many frames, and the next call starts the match.
    if (s.DecisionCounter > kDecidedFrames) {
        StartMatch();
        return false;
    }
    s.DecisionCounter = s.Decided[0] != 0 && s.Decided[1] != 0 ? s.DecisionCounter + 1 : 0;
    return true;
}

void ResetColorSelect() { ColorSelectScreen = TColorSelectScreen{}; }

}  // namespace

void RunColorSelect() {
    FighterRecords[0].FacingRight = 1;
    FighterRecords[1].FacingRight = 1;
    // The state is zeroed on every entry, so each visit starts at colour 0 with neither side
    // decided.
    ColorSelectScreen = TColorSelectScreen{};
    EnterScreenLoop();
    TScreenSteps steps;
    steps.Tag = TFrameTag::ColorSelect;
    steps.Prepare = StepStandingFighters;
    steps.Draw = DrawColorSelect;
    steps.Logic = ColorSelectLogic;
    RunScreenLoop(steps);
    // Cleared on the way out, however the loop ended.
    FrameCounter = 0;
    WatchMode = 0;
}

TORVE_REGISTER_RESET(ResetColorSelect);
