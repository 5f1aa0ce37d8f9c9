// A plain title: the title picture, where a side's light punch fights that side against a computer
// thessa and a heavy punch leaves the game.
#include "shell/title_screen.h"

#include "engine/fighter_loading.h"
#include "engine/fps_meter.h"
#include "engine/frame_observer.h"
#include "engine/input_poll.h"
#include "engine/match.h"
#include "engine/match_ladder.h"
#include "engine/match_screens.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/sheets.h"
#include "render/transitions.h"

namespace {

constexpr int32_t kThessa = 0;
constexpr int32_t kTitleStartX[2] = {12000, 20000};
constexpr int32_t kTitleY = 20400;
constexpr int32_t kFrameCounterWrap = 30000;
constexpr int32_t kPaletteRefreshFrames = 60;
constexpr TRect kTitlePicture = {0, 0, 320, 240};

void EnterScreenLoop() {
    FrameCounter = 0;
    FpsFrameCount = 0;
    ScreenEffectNo = 0;
    ScreenEffectFrame = 0;
    FlashBurstFrame = 0;
    FlashBurstKind = 0;
    TransitionFrame = 0;
    TransitionKind = trWipeIn;
    QuitRequest = 0;
    MeasuredFps = 0;
    StartFpsMeter();
}

void LoadTitle(bool keepZero, const char* palette) {
    LoadGpc(BackgroundSheet, 320, 480, 0, 64, "title.GPC", keepZero);
    LoadPaletteBmp(0, 127, 64, palette);
}

// Back from a fight: the title's picture and colours as the fight left nothing of them.
void ReloadTitleAfterFight() {
    LoadTitle(true, "title_paL.bmp");
    for (int32_t i = 0; i < kPaletteSize; ++i) {
        SavedPalette[i] = MasterPalette[i];
        ReferencePalette[i] = MasterPalette[i];
        WorkingPalette[i] = MasterPalette[i];
    }
    BuildBlendTables(0);
    if (Settings.Translucency) BuildBlendTables(bfAllMixes);
    HandPaletteToDisplay(MasterPalette);
}

void PlaceTitleSides() {
    for (int32_t side = 0; side < 2; ++side) {
        FighterRecords[side].X = kTitleStartX[side];
        FighterRecords[side].Y = kTitleY;
        FighterRecords[side].FacingRight = 1;
    }
}

// Side against a computer thessa, both thessa; the computer wears a random colour.
void FightTheComputer(int32_t side) {
    const int32_t computer = 1 - side;
    FighterRecords[side].IsComputer = 0;
    FighterRecords[computer].IsComputer = 1;
    LoadFreezePictures();
    LoadFighter(0, kThessa);
    LoadFighter(1, kThessa);
    FighterRecords[side].ColorVariant = 0;
    FighterRecords[computer].ColorVariant = ComputerColourVariant(kThessa, kThessa, 0);
    for (int32_t s = 0; s < 2; ++s) {
        ApplyPlayerColor(static_cast<uint8_t>(s), static_cast<uint8_t>(FighterRecords[s].ColorVariant));
    }
    LoadMatchStage();
    const TMatchResult result = RunMatch(Settings.RoundsToWin);
    if (!plat::ExitRequested()) {
        if (result == mrPlayer1Wins) RunWinScreen(0);
        if (result == mrPlayer2Wins) RunWinScreen(1);
    }
    StopMusic(muBgm);
    FighterRecords[0].IsComputer = 0;
    FighterRecords[1].IsComputer = 0;
    ReloadTitleAfterFight();
    QuitRequest = 0;
    RestartPacing();
}

void DrawTitle() {
    if (DrawThisFrame) {
        BlitSprite(BackBuffer, 0, 0, BackgroundSheet, kTitlePicture, 0, 0, bmSprite, 0, 0, 1);
    }
    RunTransition();
}

// The frame's choice: false when the game is left.
bool TitleLogic() {
    for (int32_t side = 0; side < 2; ++side) {
        if (FighterRecords[side].PressHP) return false;
    }
    for (int32_t side = 1; side >= 0; --side) {
        if (FighterRecords[side].PressLP) {
            FightTheComputer(side);
            break;
        }
    }
    return true;
}

void EndTitleFrame() {
    ++FrameCounter;
    CountFpsFrame();
    if (FrameCounter % kPaletteRefreshFrames == 0) plat::AttachPalette(PrimarySurface, DDPalette);
    PaceFrame();
    PresentDrawnFrame(TPresentForm::Synchronised);
    if (FrameCounter == kFrameCounterWrap) FrameCounter = 0;
    NotifyFrameEnd(TFrameTag::Title);
}

}  // namespace

void RunTitleScreen() {
    EnterScreenLoop();
    LoadTitle(false, "title_pal.bmp");
    HandPaletteToDisplay(MasterPalette);
    RestartPacing();
    PlaceTitleSides();
    StartFpsMeter();

    bool running = true;
    // The exit request ends the loop at once; a quit request lets its frame run to the end.
    while (running && !plat::ExitRequested()) {
        running = QuitRequest == 0;
        FighterRecords[0].FacingRight = 1;
        FighterRecords[1].FacingRight = 1;
        DrawThisFrame = IsDrawFrame() ? 1 : 0;
        plat::AttachPalette(PrimarySurface, DDPalette);
        PollInput();
        StepFpsMeter();
        DrawTitle();
        if (running && !TitleLogic()) running = false;
        EndTitleFrame();
    }
    FrameCounter = 0;
    ReleaseDirectX();
}
