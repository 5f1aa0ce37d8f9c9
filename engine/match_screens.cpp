/*
 * Runs the versus screen before a match and the win screen after it. Each has its own frame loop:
 * BeginScreenFrame decides whether to draw, reattaches the palette and polls input; the screen
 * steps its counters and draws when allowed; EndScreenFrame counts the frame, pumps messages,
 * paces, presents and reports the frame end under the screen's tag. A loop ends at its length or
 * on an exit request. The shared frame and effect globals are reset before each loop, and
 * FrameCounter and the loop clock restart after it. MidiPlayerStop and WinQuoteShown are cleared
 * by the registered reset.
 */
#include "engine/match_screens.h"

#include "engine/fps_meter.h"
#include "engine/frame_observer.h"
#include "engine/input_poll.h"
#include "engine/loop_clock.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "framework/sound_banks.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/blitter.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "render/primitives.h"
#include "render/scene.h"
#include "render/sheets.h"
#include "render/text.h"

// An optional hook that stops a MIDI song; nullptr means there is nothing to stop.
TMidiStop MidiPlayerStop = nullptr;
// -1 until a win screen chooses a quote.
int32_t WinQuoteShown = -1;

namespace {

constexpr int32_t kFrameCounterWrap = 30000;
// The palette is also reattached every 60th frame, on top of the reattachment at the start of each
// frame.
constexpr int32_t kPaletteRefreshFrames = 60;
constexpr uint8_t kMusicOnce = 0;
constexpr uint8_t kBlack = 255;
constexpr uint8_t kCurtain = 239;

// The versus screen.
constexpr int32_t kVersusTunnelScroll = 1216;
constexpr int32_t kVersusScrollStep = 4;
constexpr int32_t kVersusOpenUntil = 30;
constexpr int32_t kVersusCloseFrom = 240;
constexpr int32_t kPortraitMargin = 8;  // the crop starts this far left of the portrait's crop x
constexpr int32_t kPortraitWidth = 120;

// The win screen.
constexpr int32_t kSweepUntil = 24;
constexpr uint8_t kSweepColour = 65;
constexpr int32_t kQuoteBoxFrom = 60;
constexpr int32_t kQuoteTextFrom = 96;
constexpr int32_t kCurtainsFrom = 340;
constexpr int32_t kTile = 16;
constexpr int32_t kQuoteBoxColumns = 19;

void StopMidiSong() {
    if (MidiPlayerStop != nullptr) MidiPlayerStop();
}

bool HasPortrait(int32_t id) { return id >= 0 && id < kPortraitIds; }

// Each portrait id has its own horizontal band on the sheet. For example, id 2 starts at
// kPortraitBandTop + 2 * kPortraitBandHeight.
TRect PortraitBand(int32_t id, int32_t left, int32_t right) {
    const int32_t top = kPortraitBandTop + kPortraitBandHeight * id;
    return TRect{left, top, right, top + kPortraitBandHeight};
}

void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour) {
    FillRectClipped(BackBuffer, TRect{left, top, right, bottom}, colour);
}

void Blit(int32_t x, int32_t y, plat::Surface sheet, const TRect& source) {
    BlitSprite(BackBuffer, x, y, sheet, source, 0, 0, bmSprite, 0, 0, 1);
}

void ResetScreenGlobals() {
    FrameCounter = 0;
    ScreenEffectNo = 0;
    ScreenEffectFrame = 0;
    FlashBurstFrame = 0;
    FlashBurstKind = 0;
    TransitionFrame = 0;
    TransitionKind = 1;
    QuitRequest = 0;
    ClearFpsMeter();
    StartLoopClock();
}

void PresentOneBlankFrame(uint8_t colour) {
    ClearBackBuffer(colour);
    PresentFrame(TPresentForm::Flip);
}

// The part of a screen frame before its own counters.
void BeginScreenFrame() {
    // Decided before the counters step, so a skipped frame still advances time but draws nothing.
    DrawThisFrame = IsDrawFrame() ? 1 : 0;
    plat::AttachPalette(PrimarySurface, DDPalette);
    PollInput();
}

// The part after its picture; true once the application is to end.
bool EndScreenFrame(TFrameTag tag) {
    ++FrameCounter;
    CountFpsFrame();
    if (FrameCounter % kPaletteRefreshFrames == 0) plat::AttachPalette(PrimarySurface, DDPalette);
    // The exit flag is returned only after the frame is paced, presented and reported, so the last
    // frame is still shown and observed.
    const bool exit = plat::PumpMessages();
    PaceFrame();
    PresentDrawnFrame(TPresentForm::Synchronised);
    if (FrameCounter >= kFrameCounterWrap) FrameCounter = 0;
    NotifyFrameEnd(tag);
    return exit;
}

void LeaveScreenLoop() {
    FrameCounter = 0;
    StartLoopClock();
}

// t is the screen's time and s the tunnel's scroll. The curtains grow by t/2 rows. The portraits
// move inward, for example x 4 and 196 at t 0 and 14 and 186 at t 80. The black bars open 4 rows
// per t: each covers 120 rows at t 0 and 4 rows at t 29.
void DrawVersusPicture(int32_t t, int32_t s) {
    const int32_t h = t / 2;
    Fill(0, 0, kPictureWidth, h + 16, kCurtain);
    Fill(0, 224 - h, kPictureWidth, kPictureHeight, kCurtain);
    TunnelBlit(BackBuffer, PortraitSheet, TRect{0, 0, 319, 239}, kVersusTunnelScroll - kVersusScrollStep * s,
               0, h + 16, 0);
    const int32_t ids[2] = {FighterRecords[0].CharacterId, FighterRecords[1].CharacterId};
    const int32_t xs[2] = {t / 8 + 4, 196 - t / 8};
    for (int32_t side = 0; side < 2; ++side) {
        if (!HasPortrait(ids[side])) continue;
        const int32_t left = PortraitCropX[ids[side]] - kPortraitMargin;
        Blit(xs[side], 0, PortraitSheet, PortraitBand(ids[side], left, left + kPortraitWidth));
    }
    if (t < kVersusOpenUntil) {
        Fill(0, 0, kPictureWidth, 120 - 4 * t, kBlack);
        Fill(0, 120 + 4 * t, kPictureWidth, kPictureHeight, kBlack);
    }
    // From t 240 the closing curtains grow 3 rows per t, for example 30 rows at t 250.
    if (t > kVersusCloseFrom - 1) {
        const int32_t closed = 3 * (t - kVersusCloseFrom);
        Fill(0, 0, kPictureWidth, closed, kCurtain);
        Fill(0, kPictureHeight - closed, kPictureWidth, kPictureHeight, kCurtain);
    }
}

// Four rows of 19 tiles: the left edge column, 17 middle columns, the right edge column.
void DrawQuoteBox() {
    constexpr int32_t kRowY[4] = {172, 188, 204, 220};
    constexpr int32_t kRowSourceY[4] = {176, 192, 192, 208};
    for (int32_t row = 0; row < 4; ++row) {
        for (int32_t column = 0; column < kQuoteBoxColumns; ++column) {
            // For example, column 5 is drawn at x = 24 + 16 * 4 = 88 from source x 272; the two
            // middle rows share source row 192.
            const int32_t sourceX = column == 0 ? 256 : column == kQuoteBoxColumns - 1 ? 288 : 272;
            const int32_t x = column == 0                      ? 8
                              : column == kQuoteBoxColumns - 1 ? 296
                                                               : 24 + kTile * (column - 1);
            Blit(x, kRowY[row], SystemSheet,
                 TRect{sourceX, kRowSourceY[row], sourceX + kTile, kRowSourceY[row] + kTile});
        }
    }
}

void DrawQuote(const TFighterRecord& winner, int32_t quote) {
    // A quote number past the table's 32 shows nothing rather than reading other cells.
    if (quote < 0 || quote >= kVictoryQuotes) return;
    constexpr int32_t kLineX[kVictoryQuoteLines] = {16, 24, 24};
    constexpr int32_t kLineY[kVictoryQuoteLines] = {180, 196, 212};
    for (int32_t line = 0; line < kVictoryQuoteLines; ++line) {
        const std::string_view text = VictoryQuoteLine(winner, quote, line);
        if (text.empty()) continue;
        DrawTextGdi(BackBuffer, kLineX[line], kLineY[line], text, TextRgb(255, 255, 255), 0, 12, 0);
    }
}

// Sweeps draw over a black screen while t is under 24. The portrait moves in 32 pixels per slide
// step. From t 341 the closing bars grow 8 pixels per t: the left bar is 8 wide at t 341, and the
// right one starts at 3040 - 2728 = 312.
void DrawWinPicture(const TFighterRecord& winner, int32_t t, int32_t slide, int32_t quote) {
    Blit(0, 0, PortraitSheet, TRect{0, 0, kPictureWidth, kPictureHeight});
    if (t < kSweepUntil) {
        ClearBackBuffer(kBlack);
        Fill(12 * t - 136, 0, 12 * t - 104, kPictureHeight, kSweepColour);
        Fill(0, 16 * t - 184, kPictureWidth, 16 * t - 152, kSweepColour);
        Fill(336 - 32 * t, 0, 344 - 32 * t, kPictureHeight, kSweepColour);
        Fill(0, 256 - 24 * t, kPictureWidth, 268 - 24 * t, kSweepColour);
    }
    if (HasPortrait(winner.CharacterId)) {
        Blit(1280 - 32 * slide, 0, PortraitSheet, PortraitBand(winner.CharacterId, 0, kPictureWidth));
    }
    if (t > kQuoteBoxFrom) DrawQuoteBox();
    if (t > kQuoteTextFrom) DrawQuote(winner, quote);
    if (t > kCurtainsFrom) {
        Fill(0, 0, 8 * t - 2720, kPictureHeight, kBlack);
        Fill(3040 - 8 * t, 0, kPictureWidth, kPictureHeight, kBlack);
    }
}

}  // namespace

// Holding LP on player 1 adds kHeldSpeedUp per frame, so the screen ends sooner. s cycles through
// 0..60 in steps of 4.
void RunVersusScreen() {
    StopMidiSong();
    PresentOneBlankFrame(kBlack);
    LoadMusic(muJingle, "SELECT\\VS.wav");
    ResetScreenGlobals();
    PlayMusic(muJingle, 0, kMusicOnce);

    int32_t t = 0;
    int32_t s = 0;
    bool exit = false;
    while (t < kVersusLength && !exit) {
        BeginScreenFrame();
        ++t;
        if (FighterRecords[0].HoldLP > 0) t += kHeldSpeedUp;
        s = (s + kVersusScrollStep) % 64;
        StepFpsMeter();
        if (DrawThisFrame) DrawVersusPicture(t, s);
        exit = EndScreenFrame(TFrameTag::Versus);
    }
    LeaveScreenLoop();
    ClearBackBuffer(kCurtain);
    // Clearing the input histories keeps presses made during the screen out of the match.
    ClearInputHistories(0);
    ClearInputHistories(1);
    PresentFrame(TPresentForm::Flip);
}

// The quote is drawn at random once, before the loop, and recorded in WinQuoteShown. Any Winner
// other than 0 or 1 shows nothing and leaves the music playing.
void RunWinScreen(int32_t Winner) {
    if (Winner != 0 && Winner != 1) return;
    const TFighterRecord& winner = FighterRecords[Winner];
    StopMusic(muBgm);
    const int32_t quote = RandInt(winner.VictoryQuoteCount);
    WinQuoteShown = quote;
    PresentOneBlankFrame(kBlack);
    LoadPaletteBmp(0, 127, 64, "charasel_n.bmp");
    LoadMusic(muJingle, "SELECT\\WIN.wav");
    ResetScreenGlobals();
    PlayMusic(muJingle, 0, kMusicOnce);

    int32_t t = 0;
    int32_t slide = 0;
    bool exit = false;
    while (t < kWinLength && !exit) {
        BeginScreenFrame();
        ++t;
        if (slide < kWinSlideFrames) ++slide;
        // The winner's own LP hold speeds the screen up, whichever side won.
        if (winner.HoldLP > 0) t += kHeldSpeedUp;
        StepFpsMeter();
        if (DrawThisFrame) DrawWinPicture(winner, t, slide, quote);
        exit = EndScreenFrame(TFrameTag::Win);
    }
    LeaveScreenLoop();
    ClearBackBuffer(kBlack);
    ClearInputHistories(0);
    ClearInputHistories(1);
    PresentFrame(TPresentForm::Flip);
    // The palette tint is applied after the final black frame has been presented.
    TintPaletteAll(0, 0, 0, 0, 0);
}

namespace {

void ResetMatchScreens() {
    // Cleared by the registered reset so no stop hook or quote number carries over into the next
    // run.
    MidiPlayerStop = nullptr;
    WinQuoteShown = -1;
}

}  // namespace

TORVE_REGISTER_RESET(ResetMatchScreens);
