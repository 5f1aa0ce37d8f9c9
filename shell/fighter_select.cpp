/*
 * Runs the arcade and versus fighter select screens over the shared SelectScreen state.
 * EnterSelectScreen resets that state, loads the select palette and starts the looping music.
 * RunScreenLoop then calls StepSelectFrame, a draw step and a logic step each frame until the
 * logic returns false. Arcade logic reads only ArcadePlayer's pad, and versus logic reads both
 * pads through ReadPairChoices. When a decision has lasted long enough, the logic step itself
 * starts the ladder or the colour select and then ends the loop.
 */
#include "shell/fighter_select.h"

#include <cstdio>
#include <span>

#include "engine/frame_observer.h"
#include "engine/input_poll.h"
#include "engine/loop_clock.h"
#include "engine/match_ladder.h"
#include "framework/input_history.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/primitives.h"
#include "render/sheets.h"
#include "render/text.h"
#include "shell/fighter_select_choices.h"
#include "shell/fighter_select_look.h"
#include "shell/screen_loop.h"
#include "shell/shell_calls.h"

TSelectScreen SelectScreen = {};

namespace {

// The select music loops on the battle music's channel until the match replaces it.
constexpr int32_t kSelectMusic = muBgm;
constexpr uint8_t kMusicLooping = 1;
constexpr uint8_t kClosingColour = 239;
constexpr int32_t kClosingBarStep = 12;
constexpr int32_t kLadderStages = 11;

int32_t ArcadePlayer = 0;

// Both sides face right and their input histories are cleared, so presses from the previous screen
// do not carry in.
void EnterSelectScreen() {
    for (int32_t side = 0; side < 2; ++side) {
        FighterRecords[side].FacingRight = 1;
        ClearInputHistories(side);
    }
    SelectScreen = TSelectScreen{};
    // Slides start full, so both portraits slide into place as the screen opens.
    SelectScreen.Slide[0] = kSlideFrames;
    SelectScreen.Slide[1] = kSlideFrames;
    FillSelectPlaces();
    FlipBlankPicture(0);
    LoadPaletteBmp(0, 127, 64, "charasel_n.bmp");
    HandPaletteToDisplay(MasterPalette);
    EnterScreenLoop();
    LoadMusic(kSelectMusic, "bgm\\charasel_22.wav");
    PlayMusic(kSelectMusic, 0, kMusicLooping);
}

// --- arcade ---

void DrawArcade() {
    const int32_t cursor = SelectScreen.Cursor[ArcadePlayer];
    DrawSelectTunnel();
    DrawSelectPortrait(24, cursor, -SelectScreen.Slide[ArcadePlayer]);
    DrawNameBanner(0, cursor);
    DrawSelectIcons();
    // The arcade cursor is player 1's picture whichever side plays.
    DrawSelectCursor(0, cursor, false);
    DrawSelectCursor(0, cursor, true);
    char text[16];
    std::snprintf(text, sizeof text, "COLOR%d", SelectScreen.ColourNumber);
    DrawBitmapText(64, 202, 0, 0, text, 0);
}

// The fighter is loaded before the palette is settled, then the ladder runs its 11 stages against
// the fixed opponent list. The configuration backdrop is restored only if the game is not leaving.
void StartArcadeLadder() {
    const int32_t player = ArcadePlayer;
    ShellCalls.LoadFighter(player, SelectScreen.Cursor[player]);
    SettleScreenPalette();
    ShellCalls.RunArcadeLadder(FighterRecords[player].CharacterId, player, kLadderStages,
                               std::span<const int32_t>(kArcadeOpponents));
    if (!plat::ExitRequested()) RestoreConfigBackdrop();
}

bool ArcadeLogic() {
    const int32_t player = ArcadePlayer;
    const TFighterRecord& pad = FighterRecords[player];
    TSelectScreen& s = SelectScreen;
    bool colourMoved = false;
    // Moves are read only while undecided; LP and HP below still act after a decision.
    if (s.Decided[player] == 0) {
        const int32_t steps[2] = {pad.PressBack != 0 ? -1 : 0, pad.PressForward != 0 ? 1 : 0};
        for (int32_t step : steps) {
            if (step == 0) continue;
            s.Cursor[player] += step;
            s.Slide[player] = kSlideFrames;
            PlaySoundSlot(0, seChoice, 0);
        }
        const int32_t colourSteps[2] = {pad.PressUp != 0 ? -1 : 0, pad.PressDown != 0 ? 1 : 0};
        for (int32_t step : colourSteps) {
            if (step == 0) continue;
            s.ColourNumber += step;
            colourMoved = true;
            PlaySoundSlot(0, seChoice, 0);
        }
    }
    // LP flips the decision. HP also sets Ladder, and the countdown needs Ladder, so LP alone
    // never starts the ladder.
    if (pad.PressLP != 0) {
        s.Decided[player] = s.Decided[player] != 0 ? 0 : 1;
        PlaySoundSlot(0, seDecide, 0);
    }
    if (pad.PressHP != 0) {
        s.Decided[player] = 1;
        s.Ladder = 1;
        PlaySoundSlot(0, seDecide, 0);
    }
    // Wrap after the moves: a cursor of -1 becomes SelectChoices() - 1, and colour 9 becomes 0.
    s.Cursor[player] = WrapChoice(s.Cursor[player], SelectChoices());
    s.ColourNumber = WrapChoice(s.ColourNumber, kColourNumbers);
    FighterRecords[player].ColorVariant = s.ColourNumber;
    // The variant number is written every frame, but the player's colours are only reapplied on a
    // frame the colour moved.
    if (colourMoved) ApplyPlayerColor(static_cast<uint8_t>(player), static_cast<uint8_t>(s.ColourNumber));
    // The check comes before the counter rises. After HP on frame 1 the counter is 13 at the end
    // of frame 13, so the ladder starts in frame 14. An LP toggle back to undecided drops the
    // counter to 0, although Ladder stays set.
    if (s.DecisionCounter > kDecidedFrames) {
        StartArcadeLadder();
        return false;
    }
    s.DecisionCounter = s.Decided[player] != 0 && s.Ladder != 0 ? s.DecisionCounter + 1 : 0;
    return true;
}

// Two bars closing from the top and the bottom, presented without waiting for the retrace.
void PlayArcadeClosing() {
    StartLoopClock();
    for (int32_t i = 0; i < kArcadeClosingFrames && !plat::ExitRequested(); ++i) {
        PollInput();
        FillRectClipped(BackBuffer, TRect{0, 0, kPictureWidth, kClosingBarStep * i}, kClosingColour);
        FillRectClipped(BackBuffer,
                        TRect{0, kPictureHeight - kClosingBarStep * i, kPictureWidth, kPictureHeight},
                        kClosingColour);
        PaceScreenFrame();
        if (Settings.Use640x480 == 1) PresentScaled();
        PresentFrame(TPresentForm::Flip);
        NotifyFrameEnd(TFrameTag::ArcadeClose);
    }
    ClearBackBuffer(kClosingColour);
}

// --- versus ---

void DrawVersus() {
    const TSelectScreen& s = SelectScreen;
    DrawSelectTunnel();
    DrawSelectPortrait(24, s.Cursor[0], -s.Slide[0]);
    DrawSelectPortrait(200, s.Cursor[1], s.Slide[1]);
    DrawNameBanner(0, s.Cursor[0]);
    DrawNameBanner(216, s.Cursor[1]);
    DrawSelectIcons();
    DrawSelectCursor(0, s.Cursor[0], false);
    DrawSelectCursor(1, s.Cursor[1], false);
    DrawSelectCursor(0, s.Cursor[0], true);
    DrawSelectCursor(1, s.Cursor[1], true);
    DrawRecorderBanner();
}

void StartColourSelect() {
    ShellCalls.LoadFighter(0, SelectScreen.Cursor[0]);
    ShellCalls.LoadFighter(1, SelectScreen.Cursor[1]);
    SettleScreenPalette();
    ShellCalls.RunColorSelect();
    if (!plat::ExitRequested()) RestoreConfigBackdrop();
}

// Cursors wrap before the countdown check. Both sides must stay decided, and the colour select
// starts on the 14th frame of that, as in arcade.
bool VersusLogic() {
    TSelectScreen& s = SelectScreen;
    const TPairMoves moves = ReadPairChoices(s.Cursor, s.Decided);
    for (int32_t side = 0; side < 2; ++side) {
        if (moves.Moved[side]) s.Slide[side] = kSlideFrames;
        s.Cursor[side] = WrapChoice(s.Cursor[side], SelectChoices());
    }
    // Returning false after the colour select ends the loop, which has already run the match by
    // then.
    if (s.DecisionCounter > kDecidedFrames) {
        StartColourSelect();
        return false;
    }
    s.DecisionCounter = s.Decided[0] != 0 && s.Decided[1] != 0 ? s.DecisionCounter + 1 : 0;
    return true;
}

// Reset hook: the screen state goes back to its defaults and the arcade side back to 0.
void ResetFighterSelect() {
    SelectScreen = TSelectScreen{};
    ArcadePlayer = 0;
}

}  // namespace

void RunArcadeSelect(int32_t Player) {
    // Any other side is ignored, and nothing is loaded or shown.
    if (Player != 0 && Player != 1) return;
    ArcadePlayer = Player;
    EnterSelectScreen();
    TScreenSteps steps;
    steps.Tag = TFrameTag::ArcadeSelect;
    steps.Prepare = StepSelectFrame;
    steps.Draw = DrawArcade;
    steps.Logic = ArcadeLogic;
    RunScreenLoop(steps);
    FrameCounter = 0;
    PlayArcadeClosing();
    StopMusic(kSelectMusic);
}

void RunVersusSelect() {
    EnterSelectScreen();
    TScreenSteps steps;
    steps.Tag = TFrameTag::VersusSelect;
    steps.Prepare = StepSelectFrame;
    steps.Draw = DrawVersus;
    steps.Logic = VersusLogic;
    RunScreenLoop(steps);
    FrameCounter = 0;
    StopMusic(kSelectMusic);
}

TORVE_REGISTER_RESET(ResetFighterSelect);
