/*
 * Runs the title menu through the shared screen loop. Each frame the transition advances, up and
 * down presses from both sides move one cursor around the ring -1..5, and a light or heavy punch
 * opens the item under the cursor through ShellCalls; the title picture and colours are then
 * loaded again. When TitleLogic returns false, on the exit item, the loop ends. The farewell line
 * is shown, the palette fades to black, and the devices are released. TitleCursor and the fighter
 * records are shared with the screens the menu opens.
 */
#include "shell/title_screen.h"

#include <string_view>

#include "engine/loop_clock.h"
#include "engine/match_screens.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/sheets.h"
#include "render/text.h"
#include "render/transitions.h"
#include "shell/screen_loop.h"
#include "shell/shell_calls.h"

int32_t TitleCursor = tmVersusCpu;

namespace {

constexpr int32_t kRingFirst = tmArcade;
// Seven items, -1 through 5; WrapCursor takes cursor values modulo this.
constexpr int32_t kRingSize = tmArchive - tmArcade + 1;
constexpr int32_t kTitleStartX[2] = {12000, 20000};
constexpr int32_t kTitleY = 20400;
constexpr uint8_t kTitlePaletteBase = 64;
constexpr uint8_t kTitleColours = 127;
constexpr TRect kTitlePicture = {0, 0, 320, 240};
// The bars of items -1..4: rows of the title sheet, drawn at x 32 and the item's y.
constexpr int32_t kBarLeft = 32;
constexpr int32_t kBarRight = 280;
constexpr int32_t kBarHeight = 16;
// The bars sit below the 240-row picture in the 480-row sheet, one 24-row step per item.
constexpr int32_t kBarFirstRow = 272;
constexpr int32_t kBarFirstY = 32;
constexpr int32_t kBarStep = 24;
constexpr uint8_t kFarewellColour = 239;
constexpr int32_t kFarewellX = 96;
constexpr int32_t kFarewellY = 116;
constexpr uint8_t kFadeStep = 4;
constexpr int32_t kRefreshFirst = 64;
// Entries 64..191 are the ones RefreshTitleColours puts back on the display.
constexpr int32_t kRefreshCount = 128;

// The picture and its colours: entry and reload B hand every pixel over raised by 64, reload A keeps
// index 0 transparent and refreshes the palette copies and blend tables a fight changed.
constexpr char kTitleSheet[] = "title.GPC";
// The two reloads name the colours file each in its own way.
constexpr char kTitleColoursA[] = "title_paL.bmp";
constexpr char kTitleColoursB[] = "title_pal.bmp";

void LoadTitlePicture(bool keepZero, std::string_view paletteFile) {
    LoadGpc(BackgroundSheet, 320, 480, 0, kTitlePaletteBase, kTitleSheet, keepZero);
    LoadPaletteBmp(0, kTitleColours, kTitlePaletteBase, paletteFile);
}

void ReloadTitleA() {
    LoadTitlePicture(true, kTitleColoursA);
    // The three palette copies are set to the colours just loaded, so they match the title again
    // after whatever the screen that ran before left in them.
    for (int32_t i = 0; i < kPaletteSize; ++i) {
        SavedPalette[i] = MasterPalette[i];
        ReferencePalette[i] = MasterPalette[i];
        WorkingPalette[i] = MasterPalette[i];
    }
    BuildBlendTables(0);
    // The translucent mixes are built only while the Translucency setting is on.
    if (Settings.Translucency) BuildBlendTables(bfAllMixes);
    HandPaletteToDisplay(MasterPalette);
}

void ReloadTitleB() {
    LoadTitlePicture(false, kTitleColoursB);
    HandPaletteToDisplay(MasterPalette);
}

void FaceRight() {
    FighterRecords[0].FacingRight = 1;
    FighterRecords[1].FacingRight = 1;
}

void DrawTitle() {
    BlitSprite(BackBuffer, 0, 0, BackgroundSheet, kTitlePicture, 0, 0, bmSprite, 0, 0, 1);
    // Only items -1..4 have a bar, so the archive item (5) draws the picture alone.
    if (TitleCursor >= tmArcade && TitleCursor <= tmExit) {
        const int32_t item = TitleCursor - tmArcade;
        // For example, the exit item (4) is item index 5: its bar is sheet rows 392..408, drawn at
        // y 152; the arcade item (-1) uses rows 272..288 at y 32.
        const int32_t top = kBarFirstRow + kBarStep * item;
        BlitSprite(BackBuffer, kBarLeft, kBarFirstY + kBarStep * item, BackgroundSheet,
                   TRect{kBarLeft, top, kBarRight, top + kBarHeight}, 0, 0, bmSprite, 0, 0, 1);
    }
}

// Into -1..5 whatever the overshoot, so two sides moving together never leave the ring.
int32_t WrapCursor(int32_t cursor) {
    // The % operator keeps the sign of the dividend, so a negative offset is moved up by the ring
    // size. Cursor -2 gives offset -1, which becomes 6, so the cursor lands on 5 (archive). Cursor
    // 6 gives offset 0, so the cursor lands on -1 (arcade).
    const int32_t offset = (cursor - kRingFirst) % kRingSize;
    return (offset < 0 ? offset + kRingSize : offset) + kRingFirst;
}

void MoveCursor() {
    // Both sides' presses add up before the wrap: both pressing up moves the cursor two items, and
    // each press plays the sound.
    for (int32_t side = 0; side < 2; ++side) {
        const TFighterRecord& r = FighterRecords[side];
        if (r.PressUp) {
            --TitleCursor;
            PlaySoundSlot(0, seChoice, 0);
        }
        if (r.PressDown) {
            ++TitleCursor;
            PlaySoundSlot(0, seChoice, 0);
        }
    }
    TitleCursor = WrapCursor(TitleCursor);
}

int32_t ConfirmingSide() {
    int32_t side = -1;
    for (int32_t s = 0; s < 2; ++s) {
        // When both sides press in the same frame, side 1 is the one taken, because it is checked
        // last.
        if (FighterRecords[s].PressLP || FighterRecords[s].PressHP) side = s;
    }
    return side;
}

void VersusFlow() {
    ShellCalls.RunVersusSelect();
    StopMusic(muBgm);
    ReloadTitleA();
    // The flags are cleared and watch mode is ended, so each versus item starts from two human
    // sides again.
    FighterRecords[0].IsComputer = 0;
    FighterRecords[1].IsComputer = 0;
    WatchMode = 0;
}

// The confirmed item; false for the exit item.
bool RunItem(int32_t side) {
    const int32_t other = 1 - side;
    switch (TitleCursor) {
        case tmArcade:
            // Only during the arcade screens is the opposite side a computer; afterwards both
            // sides are human again.
            FighterRecords[other].IsComputer = 1;
            ShellCalls.RunArcadeSelect(side);
            if (MidiPlayerStop != nullptr) MidiPlayerStop();
            ReloadTitleA();
            FighterRecords[other].IsComputer = 0;
            break;
        case tmVersusCpu:
            FighterRecords[side].IsComputer = 0;
            FighterRecords[other].IsComputer = 1;
            VersusFlow();
            break;
        case tmVersusHuman:
            FighterRecords[0].IsComputer = 0;
            FighterRecords[1].IsComputer = 0;
            VersusFlow();
            break;
        case tmWatch:
            WatchMode = 1;
            VersusFlow();
            break;
        case tmConfig:
            // The configuration screen opens over a cleared, presented screen in colour 0.
            ClearBackBuffer(0);
            PresentScreen();
            ShellCalls.RunConfigScreen();
            ReloadTitleB();
            break;
        // No reload on exit: the false return ends the screen loop.
        case tmExit: return false;
        case tmArchive:
            ShellCalls.RunMemoryArchive();
            ReloadTitleB();
            break;
        default: break;
    }
    return true;
}

bool TitleLogic() {
    RunTransition();
    MoveCursor();
    const int32_t side = ConfirmingSide();
    // A frame with no confirming side always keeps the loop running.
    return side < 0 || RunItem(side);
}

// The title keeps its picture's colours on the display even where an effect left the display's own.
void RefreshTitleColours() {
    plat::SetEntries(DDPalette, kRefreshFirst, kRefreshCount, &WorkingPalette[kRefreshFirst]);
}

constexpr TScreenSteps kTitleSteps = {
    .Tag = TFrameTag::Title,
    .FrameReset = FaceRight,
    .Prepare = nullptr,
    .Draw = DrawTitle,
    .Logic = TitleLogic,
    .PaletteRefresh = RefreshTitleColours,
};

void RunFarewell() {
    // NormalDay chooses which of the two farewell lines is shown.
    const std::string_view text = NormalDay ? "SEE YOU AGAIN." : "ARE YOU AWAKEN?.";
    StartLoopClock();
    for (int32_t frame = 0; frame < kFarewellFrames && !plat::ExitRequested(); ++frame) {
        ClearBackBuffer(kFarewellColour);
        DrawBitmapText(kFarewellX, kFarewellY, 0, 0, text, 0);
        PaceFrame();
        PresentScreen();
        NotifyFrameEnd(TFrameTag::Farewell);
    }
}

// The last farewell picture goes black through the palette alone: nothing is presented.
void RunFade() {
    // The fade's frame count starts from zero, so each fade runs from the full colours.
    ScreenEffectFrame = 0;
    StartLoopClock();
    for (int32_t frame = 0; frame < kFadeFrames && !plat::ExitRequested(); ++frame) {
        FadePaletteTo(0, 0, 0, ScreenEffectFrame, kFadeStep);
        // Attaching the palette every frame is what shows the fade, since no frame is presented.
        plat::AttachPalette(PrimarySurface, DDPalette);
        PaceFrame();
        NotifyFrameEnd(TFrameTag::Fade);
    }
}

void ResetTitleScreen() { TitleCursor = tmVersusCpu; }

}  // namespace

void CheckTitleFiles() {
    CheckGpc(kTitleSheet);
    CheckPaletteBmp(kTitleColoursA);
    CheckPaletteBmp(kTitleColoursB);
}

void RunTitleScreen() {
    EnterScreenLoop();
    // Every run of the title starts on the CPU versus item, whatever the cursor was before.
    TitleCursor = tmVersusCpu;
    ReloadTitleB();
    for (int32_t side = 0; side < 2; ++side) {
        FighterRecords[side].X = kTitleStartX[side];
        FighterRecords[side].Y = kTitleY;
        FighterRecords[side].FacingRight = 1;
    }
    RunScreenLoop(kTitleSteps);

    RunFarewell();
    RunFade();
    FrameCounter = 0;
    // The devices are released only when DDraw is set.
    if (DDraw) ReleaseDirectX();
}

TORVE_REGISTER_RESET(ResetTitleScreen);
