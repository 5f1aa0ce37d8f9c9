/*
 * Runs the palette editor on player 1's fighter: RunPaletteEditor loads a stage backdrop and the
 * chosen character, then hands the screen loop StandFighter, DrawEditor and EditorLogic as its
 * steps. Each frame EditorLogic copies the entry at ColorVariants[Variant][Index] into the Colour
 * buffer, applies the pads, and in edit mode writes the buffer back before the variant is applied
 * to the fighter. The shared PaletteEditor state is what both the drawing and the logic read.
 * EditorLogic returns false once LK has set Ending; after the loop the fighter's palette is saved
 * to a file named from its sprite data name.
 */
#include "shell/palette_editor.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/palette_saves.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/short_string.h"
#include "framework/sound_banks.h"
#include "platform/dialog.h"
#include "platform/reset.h"
#include "render/blitter.h"
#include "render/bmp_save.h"
#include "render/data_files.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/primitives.h"
#include "render/scene.h"
#include "render/sheets.h"
#include "render/text.h"
#include "shell/fighter_select_look.h"
#include "shell/game_start.h"
#include "shell/saved_files.h"
#include "shell/screen_loop.h"
#include "shell/shell_calls.h"

// Cleared at each entry to the editor and by the registered reset.
TPaletteEditor PaletteEditor = {};

namespace {

constexpr int32_t kLastCharacter = 8;
constexpr int32_t kLastVariant = 8;
constexpr int32_t kFirstIndex = 1;
constexpr int32_t kLastIndex = 15;
constexpr int32_t kLastChannel = 2;
// Editing never makes a channel 0.
constexpr int32_t kLowestValue = 1;
constexpr int32_t kHighestValue = 255;
// Held left or right repeats from this many frames of holding on.
constexpr int32_t kRepeatAfter = 30;
// One bar colour for each channel, in the order of Colour: red, green, blue.
constexpr uint8_t kBarColours[3] = {223, 213, 207};
constexpr uint8_t kMarkerColour = 218;
constexpr uint8_t kBarBackColour = 219;
constexpr int32_t kStageCameraX = 160;

// A pointer to the press member lets one helper test any button, so either pad drives the editor.
bool EitherPressed(uint8_t TFighterRecord::*press) {
    return FighterRecords[0].*press != 0 || FighterRecords[1].*press != 0;
}

void Sound(int32_t slot) { PlaySoundSlot(0, slot, 0); }

void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour) {
    FillRectClipped(BackBuffer, TRect{left, top, right, bottom}, colour);
}

void DrawHelp() {
    static constexpr const char* kModeLines[2][4] = {
        {"UP TO PAL DEC", "DOWN TO PAL INC", "LEFT TO INDEX DEC", "RIGHT TO INDEX INC"},
        {"UP TO FACTOR DEC", "DOWN TO FACTOR INC", "LEFT TO VALUE DEC", "RIGHT TO VALUE INC"},
    };
    DrawBitmapText(56, 128, 0, 0, "LP TO MODE CHANGE", 0);
    DrawBitmapText(56, 138, 0, 0, "LK TO SAVE&EXIT", 0);
    DrawBitmapText(56, 148, 0, 0, "HP TO CHARA DEC", 0);
    DrawBitmapText(56, 158, 0, 0, "HK TO CHARA INC", 0);
    for (int32_t line = 0; line < 4; ++line) {
        // The last four help lines follow the mode: browsing lists palette and index moves,
        // editing lists channel and value moves.
        DrawBitmapText(56, 178 + 10 * line, 0, 0, kModeLines[PaletteEditor.Mode != 0 ? 1 : 0][line], 0);
    }
}

void DrawEditor() {
    const TPaletteEditor& e = PaletteEditor;
    for (int32_t layer = 0; layer < 3; ++layer) DrawBackgroundLayers(kStageCameraX, CameraPixelY, layer);
    DrawBitmapText(48, 16, 0, 0, "INLINE PALETTE EDITOR", 0);
    const int32_t cell = FighterRecords[0].Cell;
    DrawFighterFrame(32, 64, 0, 0, cell, 0, 0, bmSprite, 0, 0, 1);
    DrawFighterFrame(32, 180, 0, 0, cell, 0, 0, bmSprite, 0, 0, 1);
    DrawHelp();
    char text[16];
    // The buffer holds 16 characters; snprintf truncates rather than overruns.
    std::snprintf(text, sizeof text, "COLOR%d", e.Variant);
    DrawBitmapText(128, 48, 0, 0, text, 0);
    std::snprintf(text, sizeof text, "INDEX%d", e.Index);
    DrawBitmapText(128, 58, 0, 0, text, 0);
    Fill(32, 60, 48, 76, static_cast<uint8_t>(e.Index));
    // Sixteen swatches 4 pixels wide from x 64; the marker above sits over the chosen index, e.g.
    // Index 3 gives x 76..80.
    for (int32_t i = 0; i < 16; ++i) Fill(64 + 4 * i, 68, 68 + 4 * i, 76, static_cast<uint8_t>(i));
    Fill(64 + 4 * e.Index, 58, 68 + 4 * e.Index, 66, kMarkerColour);
    for (int32_t c = 0; c < 3; ++c) {
        Fill(32, 80 + 4 * c, 287, 83 + 4 * c, kBarBackColour);
        // A bar's length is the channel value, so 255 reaches x 287, the end of its background.
        Fill(32, 80 + 4 * c, 32 + e.Colour[c], 83 + 4 * c, kBarColours[c]);
    }
    // A marker left of the bars points at the channel being edited.
    Fill(19, 80 + 4 * e.Channel, 24, 83 + 4 * e.Channel, kMarkerColour);
}

void StandFighter() {
    // A fighter without a stand handler is simply not reset to standing.
    const TActionHandler stand = FighterRecords[0].ActionHandlers[actStand];
    if (stand != nullptr) stand(0);
}

// Variant stays within 0..8 and Index at most 15 through the input limits.
TColorEntry& EditedEntry() {
    return FighterRecords[0].ColorVariants[PaletteEditor.Variant][PaletteEditor.Index];
}

void ReadColour() {
    const TColorEntry& c = EditedEntry();
    PaletteEditor.Colour[0] = c.Red;
    PaletteEditor.Colour[1] = c.Green;
    PaletteEditor.Colour[2] = c.Blue;
}

void RaiseValue() {
    uint8_t& v = PaletteEditor.Colour[PaletteEditor.Channel];
    // Values stay within 1..255 whether stepped by a press or by a held repeat.
    if (v < kHighestValue) ++v;
}
void LowerValue() {
    uint8_t& v = PaletteEditor.Colour[PaletteEditor.Channel];
    if (v > kLowestValue) --v;
}

void LoadCharacter(int32_t step) {
    TPaletteEditor& e = PaletteEditor;
    // Clamped to 0..8, so HP at character 0 reloads the same fighter; the mode falls back to
    // browsing while Variant and Index are kept.
    e.Character = std::clamp(e.Character + step, 0, kLastCharacter);
    ShellCalls.LoadFighter(0, e.Character);
    e.Mode = 0;
    Sound(seDecide);
}

void ReadEditorInput() {
    TPaletteEditor& e = PaletteEditor;
    const bool editing = e.Mode != 0;
    // Browsing, up and down step the variant and left and right the index; editing, they step the
    // channel and the value. The sound plays even at a limit.
    if (EitherPressed(&TFighterRecord::PressUp)) {
        if (!editing && e.Variant > 0) --e.Variant;
        if (editing && e.Channel > 0) --e.Channel;
        Sound(seChoice);
    }
    if (EitherPressed(&TFighterRecord::PressDown)) {
        if (!editing && e.Variant < kLastVariant) ++e.Variant;
        if (editing && e.Channel < kLastChannel) ++e.Channel;
        Sound(seChoice);
    }
    if (EitherPressed(&TFighterRecord::PressForward)) {
        if (!editing && e.Index < kLastIndex) ++e.Index;
        if (editing) RaiseValue();
        Sound(seChoice);
    }
    if (EitherPressed(&TFighterRecord::PressBack)) {
        if (!editing && e.Index > kFirstIndex) --e.Index;
        if (editing) LowerValue();
        Sound(seChoice);
    }
    if (editing) {
        const TFighterRecord& p1 = FighterRecords[0];
        const TFighterRecord& p2 = FighterRecords[1];
        // A hold counter above 30 changes the value once more on every frame, on top of any press.
        if (p1.HoldForward > kRepeatAfter || p2.HoldForward > kRepeatAfter) RaiseValue();
        if (p1.HoldBack > kRepeatAfter || p2.HoldBack > kRepeatAfter) LowerValue();
    }
    if (EitherPressed(&TFighterRecord::PressLP)) {
        // Toggles between browsing (0) and editing (1).
        e.Mode = 1 - e.Mode;
        Sound(seDecide);
    }
    if (EitherPressed(&TFighterRecord::PressHP)) LoadCharacter(-1);
    if (EitherPressed(&TFighterRecord::PressHK)) LoadCharacter(1);
    if (EitherPressed(&TFighterRecord::PressLK)) e.Ending = 1;
}

bool EditorLogic() {
    TPaletteEditor& e = PaletteEditor;
    // Read first so edits start from the stored entry; while browsing, the buffer follows
    // whichever entry is selected.
    ReadColour();
    ReadEditorInput();
    FighterRecords[0].ColorVariant = e.Variant;
    // Only edit mode writes back, so browsing never changes the table.
    if (e.Mode != 0) {
        TColorEntry& c = EditedEntry();
        c.Red = e.Colour[0];
        c.Green = e.Colour[1];
        c.Blue = e.Colour[2];
    }
    ApplyPlayerColor(0, static_cast<uint8_t>(e.Variant));
    return e.Ending == 0;
}

void ResetPaletteEditor() { PaletteEditor = TPaletteEditor{}; }

}  // namespace

void RunPaletteEditor() {
    FighterRecords[0].FacingRight = 1;
    FighterRecords[1].FacingRight = 1;
    PaletteEditor = TPaletteEditor{};
    LoadGpc(BackgroundSheet, 320, 960, 0, 64, "nazo.GPC", true);
    LoadPaletteBmp(0, 127, 64, "nazo_paL.bmp");
    LoadStageBgg("nazo.BGG");
    // Keeps kPaletteSaveCount master palette entries from index 64, the range the stage palette
    // was loaded into.
    std::copy(MasterPalette + 64, MasterPalette + 64 + kPaletteSaveCount, StagePaletteSave);
    ShellCalls.LoadFighter(0, PaletteEditor.Character);
    EnterScreenLoop();
    TScreenSteps steps;
    steps.Tag = TFrameTag::PaletteEditor;
    steps.Prepare = StandFighter;
    steps.Draw = DrawEditor;
    steps.Logic = EditorLogic;
    RunScreenLoop(steps);
    // The file name is the fighter's sprite data name followed by kPaletteFileMark.
    const std::string prefix =
        std::string(ShortStringView(FighterRecords[0].SpriteDataName)) + kPaletteFileMark;
    std::string error;
    PaletteEditor.Saved = SaveFighterPaletteBmp(prefix, &error);
    // The edited colours live only in memory: a file that was not written must be told.
    if (PaletteEditor.Saved == 0 && !error.empty()) plat::TellProblem(kApplicationTitle, error);
    // The counters are cleared and the configuration backdrop is put back for the screen the
    // editor returns to.
    FrameCounter = 0;
    WatchMode = 0;
    RestoreConfigBackdrop();
}

TORVE_REGISTER_RESET(ResetPaletteEditor);
