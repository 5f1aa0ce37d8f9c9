/*
 * Runs the configuration screen. The background sheet holds the screen's picture, and 240 rows
 * below it highlighted copies of its labels. DrawConfig repaints everything from Settings on each
 * drawn frame: background, the current row's highlight, one mark per setting, the numbers and the
 * handicap bars. ConfigLogic runs the transition, moves ConfigRow for pad 0 then pad 1, wraps it,
 * applies left and right, and opens the palette editor or effect test. LP or HP on the exit row
 * ends the loop. PrepareConfig copies the damage rate and training switch into the fight's globals
 * every frame.
 */
#include "shell/config_screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/fps_meter.h"
#include "engine/frame_observer.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "platform/reset.h"
#include "render/blend_tables.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/primitives.h"
#include "render/sheets.h"
#include "render/text.h"
#include "render/transitions.h"
#include "shell/screen_loop.h"
#include "shell/settings.h"
#include "shell/shell_calls.h"

// The selected row. It is set to crSpeed on entry; leaving the top lands on crBlank and leaving
// the bottom on crSpeed.
int32_t ConfigRow = 0;

namespace {

constexpr int32_t kMusicChannel = muBgm;
constexpr uint8_t kMusicLooping = 1;
// The highlighted pictures lie this far below their places on the screen, each one row of text high.
constexpr int32_t kHighlightOffset = 240;
constexpr int32_t kHighlightHeight = 16;
// A held left or right repeats from this many frames of holding on.
constexpr int32_t kRepeatAfter = 20;
constexpr int32_t kRowCount = 12;
constexpr uint8_t kBarBackColour = 222;
constexpr uint8_t kBarColour = 205;
constexpr int32_t kBarLeft = 144;
// The bar's back spans 100 pixels, one per handicap point, so a handicap of 100 fills it exactly.
constexpr int32_t kBarEmptyRight = 244;

// A highlighted picture: source columns Left..Right, copied to the same x at screen row Y.
struct TMark {
    int32_t Left;
    int32_t Right;
    int32_t Y;
};

// Copies the highlighted label from kHighlightOffset rows lower in the sheet onto the same spot. A
// mark with Y 8 takes sheet rows 248 up to 264 and columns Left up to Right.
void DrawMark(const TMark& m) {
    const TRect source = {m.Left, m.Y + kHighlightOffset, m.Right, m.Y + kHighlightOffset + kHighlightHeight};
    BlitSprite(BackBuffer, m.Left, m.Y, BackgroundSheet, source, 0, 0, bmSprite, 0, 0, 1);
}

// The row highlights, for the rows that have a picture.
constexpr TMark kRowMarks[crExit + 1] = {
    {40, 192, 8},   {40, 168, 32},  {40, 144, 56},  {40, 200, 80},  {40, 216, 104},
    {40, 128, 128}, {40, 136, 152}, {40, 232, 176}, {48, 136, 200},
};

// Value marks of the five-step rows, lowest value first.
constexpr TMark kSpeedMarks[5] = {{200, 216, 8}, {216, 240, 8}, {240, 264, 8}, {264, 288, 8}, {288, 312, 8}};
constexpr TMark kSkipMarks[5] = {
    {168, 232, 32}, {232, 248, 32}, {248, 272, 32}, {272, 296, 32}, {296, 320, 32}};
constexpr TMark kRoundMarks[5] = {
    {200, 216, 56}, {216, 240, 56}, {240, 264, 56}, {264, 288, 56}, {288, 312, 56}};
// Index 0 for off, 1 for on.
constexpr TMark kTranslucencyMarks[2] = {{248, 312, 80}, {200, 248, 80}};
constexpr TMark kTrainingMarks[2] = {{272, 320, 176}, {232, 272, 176}};

// Value in First .. First + 4 marked; anything else shows nothing.
void DrawStepMark(const TMark (&marks)[5], int32_t value, int32_t first, int32_t step) {
    // With first 1 and step 1, a frame skip of 3 marks entry 2. A value between steps, below first
    // or past the fifth step shows no mark.
    const int32_t offset = value - first;
    if (offset < 0 || offset % step != 0 || offset / step >= 5) return;
    DrawMark(marks[offset / step]);
}

void DrawNumber(int32_t x, int32_t y, int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    DrawBitmapText(x, y, 0, 0, text, 0);
}

void DrawHandicapBar(int32_t y, int32_t value) {
    // The back is filled first and the coloured part, value pixels wide, over it; a value of 100
    // reaches kBarEmptyRight.
    FillRectClipped(BackBuffer, TRect{kBarLeft, y, kBarEmptyRight, y + 8}, kBarBackColour);
    FillRectClipped(BackBuffer, TRect{kBarLeft, y, kBarLeft + value, y + 8}, kBarColour);
}

// --- the rows' actions ---

uint8_t Toggled(uint8_t v) { return v != 0 ? 0 : 1; }

void ToggleTranslucency() {
    // Reloads the system sheet at once, so bitmap text changes on the next drawn frame.
    // BuildBlendTables is not called here; StartMatch builds the tables before each match.
    Settings.Translucency = Toggled(Settings.Translucency);
    LoadGpc(SystemSheet, 320, 2480, 0, 192, Settings.Translucency != 0 ? "SYS_AL.GPC" : "SYS.GPC", true);
}

void SlowDown() {
    // Speed moves in kGameSpeedStep steps and stops at either end instead of wrapping.
    if (Settings.GameSpeed > kSlowestGameSpeed) Settings.GameSpeed -= kGameSpeedStep;
}
void SpeedUp() {
    if (Settings.GameSpeed < kFastestGameSpeed) Settings.GameSpeed += kGameSpeedStep;
}
void StepByte(uint8_t& v, int32_t step, int32_t low, int32_t high) {
    // A step that would leave low..high is dropped. Adding in int32_t keeps 255 + 1 from wrapping
    // to 0 before the test.
    const int32_t next = v + step;
    if (next >= low && next <= high) v = static_cast<uint8_t>(next);
}
void StepHandicap(int32_t side, int32_t step) {
    const int32_t next = Settings.Handicap[side] + step;
    if (next >= 0 && next <= 100) Settings.Handicap[side] = next;
}

// In kRowActions the translucency and training rows toggle whichever way is pressed. The
// frame-skip, rounds, damage and handicap rows step by one within their ranges.
struct TRowActions {
    void (*Left)();
    void (*Right)();
};

// Left and right of rows 0 to 7; the rest do nothing.
constexpr TRowActions kRowActions[crTraining + 1] = {
    {SlowDown, SpeedUp},
    {[] { StepByte(Settings.FrameSkip, -1, 1, kMostFrameSkip); },
     [] { StepByte(Settings.FrameSkip, 1, 1, kMostFrameSkip); }},
    {[] { StepByte(Settings.RoundsToWin, -1, 1, kMostRoundsToWin); },
     [] { StepByte(Settings.RoundsToWin, 1, 1, kMostRoundsToWin); }},
    {ToggleTranslucency, ToggleTranslucency},
    {[] { StepByte(Settings.DamageRate, -1, 0, 255); }, [] { StepByte(Settings.DamageRate, 1, 0, 255); }},
    {[] { StepHandicap(0, -1); }, [] { StepHandicap(0, 1); }},
    {[] { StepHandicap(1, -1); }, [] { StepHandicap(1, 1); }},
    {[] { Settings.Switches[0] = Toggled(Settings.Switches[0]); },
     [] { Settings.Switches[0] = Toggled(Settings.Switches[0]); }},
};

// Held left or right on the three number rows.
void RepeatHeld(const TFighterRecord& pad) {
    // Past 20 frames of holding, the action fires on every call, one point per frame. This adds to
    // the single press ConfigLogic handles.
    if (ConfigRow < crDamage || ConfigRow > crHandicap2P) return;
    if (pad.HoldBack > kRepeatAfter) kRowActions[ConfigRow].Left();
    if (pad.HoldForward > kRepeatAfter) kRowActions[ConfigRow].Right();
}

void MoveRow(const TFighterRecord& pad) {
    // No bounds are checked here; ConfigLogic wraps the row after both pads have moved it.
    if (pad.PressUp != 0) {
        --ConfigRow;
        PlaySoundSlot(0, seChoice, 0);
    }
    if (pad.PressDown != 0) {
        ++ConfigRow;
        PlaySoundSlot(0, seChoice, 0);
    }
}

// Takes a pointer to a press field, so one helper tests any button on both pads.
bool EitherPressed(uint8_t TFighterRecord::*press) {
    return FighterRecords[0].*press != 0 || FighterRecords[1].*press != 0;
}

// --- the loop's steps ---

// Every frame: the contrast effect of F9 and the copies the fight reads (they change no pixel, so they
// do not wait for a drawn frame).
void PrepareConfig() {
    if (ScreenEffectNo == peContrast) RunScreenEffect();
    DamageRatePercent = Settings.DamageRate;
    TrainingMode = Settings.Switches[0];
}

// Drawn only from Settings, so any change shows on the next drawn frame.
void DrawConfig() {
    BlitSprite(BackBuffer, 0, 0, BackgroundSheet, TRect{0, 0, 320, 240}, 0, 0, bmSprite, 0, 0, 1);
    // A row outside 0..crExit draws no highlight.
    if (ConfigRow >= 0 && ConfigRow <= crExit) DrawMark(kRowMarks[ConfigRow]);
    DrawBitmapText(56, 220, 0, 0, "BENCHMARK", bfAverage);
    char text[16];
    // The rate MeasuredFps holds, shown after the BENCHMARK label in the averaged blend.
    std::snprintf(text, sizeof text, "%d", MeasuredFps);
    DrawBitmapText(160, 220, 0, 0, text, bfAverage);
    DrawStepMark(kSkipMarks, Settings.FrameSkip, 1, 1);
    DrawStepMark(kRoundMarks, Settings.RoundsToWin, 1, 1);
    DrawStepMark(kSpeedMarks, Settings.GameSpeed, kSlowestGameSpeed, kGameSpeedStep);
    // Any non-zero setting counts as on and shows the mark at index 1.
    DrawMark(kTranslucencyMarks[Settings.Translucency != 0 ? 1 : 0]);
    DrawMark(kTrainingMarks[Settings.Switches[0] != 0 ? 1 : 0]);
    DrawNumber(244, 108, Settings.DamageRate);
    DrawNumber(244, 132, Settings.Handicap[0]);
    DrawNumber(244, 156, Settings.Handicap[1]);
    DrawHandicapBar(132, Settings.Handicap[0]);
    DrawHandicapBar(156, Settings.Handicap[1]);
}

bool ConfigLogic() {
    RunTransition();
    // Pad 0 moves first, then pad 1, so two pads pressing the same way move the row two places in
    // one frame.
    MoveRow(FighterRecords[0]);
    RepeatHeld(FighterRecords[0]);
    MoveRow(FighterRecords[1]);
    RepeatHeld(FighterRecords[1]);
    // Both ranges are wider than the two places two pads can move the row in one frame.
    if (ConfigRow >= -6 && ConfigRow <= -1) ConfigRow = crBlank;
    if (ConfigRow >= kRowCount && ConfigRow <= 16) ConfigRow = crSpeed;
    // EitherPressed merges the pads, so a row acts once even when both press. The decide sound
    // plays on every row, including rows without an action.
    if (EitherPressed(&TFighterRecord::PressBack)) {
        PlaySoundSlot(0, seDecide, 0);
        if (ConfigRow >= 0 && ConfigRow <= crTraining) kRowActions[ConfigRow].Left();
    }
    if (EitherPressed(&TFighterRecord::PressForward)) {
        PlaySoundSlot(0, seDecide, 0);
        if (ConfigRow >= 0 && ConfigRow <= crTraining) kRowActions[ConfigRow].Right();
    }
    // Runs after the row actions, so a faster speed also raises the frame skip to the least that
    // speed allows, and a skip stepped below it is undone in the same frame.
    Settings.FrameSkip = std::max(Settings.FrameSkip, LeastFrameSkip(Settings.GameSpeed));
    // The palette editor and effect test run as nested calls from inside this frame, and the loop
    // carries on when they return.
    if (EitherPressed(&TFighterRecord::PressLP) || EitherPressed(&TFighterRecord::PressHP)) {
        if (ConfigRow == crExit) return false;
        if (ConfigRow == crPaletteEditor) ShellCalls.RunPaletteEditor();
        if (ConfigRow == crEffectTest) ShellCalls.RunEffectTest();
    }
    return true;
}

// The background's colours as the contrast effect left them.
void HandBackgroundColours() { plat::SetEntries(DDPalette, 64, 128, WorkingPalette + 64); }

void ResetConfigScreen() { ConfigRow = 0; }

}  // namespace

void RunConfigScreen() {
    EnterScreenLoop();
    ConfigRow = crSpeed;
    // 480 rows: the 240-row picture plus the highlighted copies kHighlightOffset rows below it.
    LoadGpc(BackgroundSheet, 320, 480, 0, 64, "CONFIG.GPC", true);
    LoadPaletteBmp(0, 127, 64, "CONF_paL.bmp");
    // The master palette goes to the display exactly as loaded.
    HandPaletteToDisplay(MasterPalette);
    LoadMusic(kMusicChannel, "bgm\\config_22.wav");
    // Loops on muBgm until StopMusic after the loop ends.
    PlayMusic(kMusicChannel, 0, kMusicLooping);
    TScreenSteps steps;
    steps.Tag = TFrameTag::Config;
    steps.Prepare = PrepareConfig;
    steps.Draw = DrawConfig;
    steps.Logic = ConfigLogic;
    steps.PaletteRefresh = HandBackgroundColours;
    RunScreenLoop(steps);
    StopMusic(kMusicChannel);
    // Cleared on the way out, however the loop ended.
    FrameCounter = 0;
    WatchMode = 0;
}

TORVE_REGISTER_RESET(ResetConfigScreen);
