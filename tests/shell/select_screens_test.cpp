// The fighter select screens: when the next step starts, how the cursors and decisions follow the pads
// (a computer side included), the fly-in, the arcade screen's own rules, and what the picture shows.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/match.h"
#include "engine/match_ladder.h"
#include "fighters/roster.h"
#include "framework/constants.h"
#include "framework/record.h"
#include "platform/display.h"
#include "render/devices.h"
#include "render/rect.h"
#include "render/text.h"
#include "shell/fighter_select.h"
#include "shell/fighter_select_look.h"
#include "tests/render/canvas.h"
#include "tests/shell/pad_keys.h"
#include "tests/shell/select_fixture.h"

namespace {

using select_test::kHP;
using select_test::kLP;
using select_test::SelectFixture;
using select_test::TCall;
using select_test::TTap;
using SelectScreens = SelectFixture;

struct TVersusCase {
    const char* Name;
    std::vector<TTap> Taps;
    int32_t StartFrame;  // the frame in which both fighters load and the colour select runs
    int32_t Character[2];
};

class VersusSelectStart : public SelectFixture, public ::testing::WithParamInterface<TVersusCase> {};

TEST_P(VersusSelectStart, LoadsBothThenRunsTheColourSelect) {
    const TVersusCase& c = GetParam();
    for (const TTap& t : c.Taps) Tap(t.Frame, t.Pad0, t.Pad1);
    BeginScript();
    RunVersusSelect();

    const std::vector<TCall> expected = {
        {"load", 0, c.Character[0], c.StartFrame},
        {"load", 1, c.Character[1], c.StartFrame},
        {"color", 0, 0, c.StartFrame},
    };
    EXPECT_EQ(calls_, expected);
    // The screen ends with the frame that started the colour select.
    EXPECT_EQ(FramesTagged(TFrameTag::VersusSelect), c.StartFrame + 1);
}

INSTANTIATE_TEST_SUITE_P(
    SelectScreens, VersusSelectStart,
    ::testing::Values(
        TVersusCase{"HpOnTheFirstFrame", {{0, kHP, 0}}, 13, {0, 0}},
        TVersusCase{"HpOnTheOtherPad", {{0, 0, kHP}}, 13, {0, 0}},
        TVersusCase{"EachSideDecidesWithLp", {{0, kLP, 0}, {3, 0, kLP}}, 16, {0, 0}},
        // A cancel inside the 13 frames, then a new decision: the count starts again.
        TVersusCase{"LpCancelsAndRestarts", {{0, kHP, 0}, {5, kLP, 0}, {8, kLP, 0}}, 21, {0, 0}},
        TVersusCase{
            "CancelInTheLastFrameBeforeTheStart", {{0, kHP, 0}, {12, 0, kLP}, {14, 0, kLP}}, 27, {0, 0}},
        // Up and back together at 0 land on the last character; down and forward at the last on 0.
        TVersusCase{"DoubleStepsWrap",
                    {{0, kUp | kLeft, kRight}, {2, 0, kRight}, {4, kDown | kRight, kDown}, {6, kHP, 0}},
                    19,
                    {0, 3}},
        TVersusCase{"UpFromZeroIsTheLast", {{0, kUp, kLeft}, {2, kHP, 0}}, 15, {10, 10}},
        TVersusCase{
            "CharacterThree", {{0, kDown, 0}, {2, kRight, 0}, {4, kDown, 0}, {6, kHP, 0}}, 19, {3, 0}},
        // Directions after the own decision do nothing for a human pair.
        TVersusCase{"DecidedCursorStays", {{0, kLP, 0}, {2, kDown, 0}, {4, 0, kHP}}, 17, {0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SelectScreens, ComputerCursorFollowsTheHumanOnceItDecided) {
    FighterRecords[1].IsComputer = 1;
    Tap(0, kDown);
    Tap(2, kLP);          // the human decides
    Tap(4, kDown);        // now the computer's cursor
    Tap(6, kUp | kLeft);  // up and back at 1: 10
    Tap(8, 0, kDown);     // the computer's own pad is not read
    Tap(10, kLP);         // cancels the human's own decision
    Tap(12, kDown);
    LastFrame(14);
    std::vector<std::array<int32_t, 2>> cursors;
    AfterFrame = [&](int32_t, TFrameTag) {
        cursors.push_back({SelectScreen.Cursor[0], SelectScreen.Cursor[1]});
    };
    BeginScript();
    RunVersusSelect();

    ASSERT_EQ(cursors.size(), 15u);
    EXPECT_EQ(cursors[0], (std::array<int32_t, 2>{1, 0}));
    EXPECT_EQ(cursors[2], (std::array<int32_t, 2>{1, 0}));
    EXPECT_EQ(cursors[4], (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(cursors[6], (std::array<int32_t, 2>{1, 10}));
    EXPECT_EQ(cursors[8], (std::array<int32_t, 2>{1, 10}));
    EXPECT_EQ(cursors[12], (std::array<int32_t, 2>{2, 10}));
    EXPECT_TRUE(calls_.empty());
}

struct THoldCase {
    const char* Name;
    uint8_t Computer;
    std::vector<int32_t> FlipFrames;  // frames in which side 1's decision changes
};

class HeldLightPunch : public SelectFixture, public ::testing::WithParamInterface<THoldCase> {};

TEST_P(HeldLightPunch, DecidesForTheComputerEveryFramePastThirty) {
    const THoldCase& c = GetParam();
    FighterRecords[1].IsComputer = c.Computer;
    Keys(0, kLP);  // pressed in frame 0 and held
    LastFrame(34);
    std::vector<int32_t> flips;
    uint8_t last = 0;
    AfterFrame = [&](int32_t frame, TFrameTag) {
        if (SelectScreen.Decided[1] != last) flips.push_back(frame);
        last = SelectScreen.Decided[1];
    };
    BeginScript();
    RunVersusSelect();
    EXPECT_EQ(flips, c.FlipFrames);
    EXPECT_EQ(SelectScreen.Decided[0], 1);
}

INSTANTIATE_TEST_SUITE_P(SelectScreens, HeldLightPunch,
                         ::testing::Values(THoldCase{"ComputerSide", 1, {30, 31, 32, 33, 34}},
                                           THoldCase{"HumanSide", 0, {}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SelectScreens, IconsFlyInOnStraightLinesAndRestFromTheTwentyFifthFrame) {
    std::vector<std::array<TSelectPlace, kSelectPlaces>> seen;
    AfterFrame = [&](int32_t, TFrameTag) {
        std::array<TSelectPlace, kSelectPlaces> places;
        for (int32_t i = 0; i < kSelectPlaces; ++i) places[i] = SelectScreen.Places[i];
        seen.push_back(places);
    };
    LastFrame(26);
    BeginScript();
    RunVersusSelect();
    ASSERT_EQ(seen.size(), 27u);

    // Entry 0 from (640, 780) toward (144, 88): -496 div 24 = -20 and -692 div 24 = -28 a frame.
    EXPECT_EQ(seen[0][0].Current.X, 620);
    EXPECT_EQ(seen[0][0].Current.Y, 752);
    EXPECT_EQ(seen[23][0].Current.X, 160);
    EXPECT_EQ(seen[23][0].Current.Y, 108);
    const std::array<TScreenPoint, 11> places = {{{144, 88},
                                                  {176, 88},
                                                  {128, 120},
                                                  {160, 120},
                                                  {192, 120},
                                                  {144, 152},
                                                  {176, 152},
                                                  {160, 184},
                                                  {160, 56},
                                                  {112, 152},
                                                  {208, 152}}};
    for (int32_t frame : {24, 25, 26}) {
        for (int32_t i = 0; i < 11; ++i) {
            EXPECT_EQ(seen[frame][i].Current.X, places[i].X) << "entry " << i << " frame " << frame;
            EXPECT_EQ(seen[frame][i].Current.Y, places[i].Y) << "entry " << i << " frame " << frame;
        }
    }
    // Before the 25th frame the icons are still short of their places (entry 7 drops a whole 24 pixels a
    // frame and arrives on time).
    for (int32_t i = 0; i < 11; ++i) {
        if (i == 7) continue;
        const bool placed = seen[23][i].Current.X == places[i].X && seen[23][i].Current.Y == places[i].Y;
        EXPECT_FALSE(placed) << "entry " << i;
    }
    for (int32_t i = 11; i < kSelectPlaces; ++i) {
        EXPECT_EQ(seen[26][i].Current.X, 0);
        EXPECT_EQ(seen[26][i].Current.Y, 0);
    }
}

class ArcadeSelect : public SelectFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    // Pad bits on the player's own pad.
    void PlayerTap(int32_t frame, uint16_t bits) {
        if (GetParam() == 0) {
            Tap(frame, bits, 0);
        } else {
            Tap(frame, 0, bits);
        }
    }
};

TEST_P(ArcadeSelect, LpOnlyLocksAndHpStartsTheLadderThirteenFramesLater) {
    const int32_t player = GetParam();
    FighterRecords[1 - player].IsComputer = 1;
    PlayerTap(0, kLP);     // locked, no ladder
    PlayerTap(2, kUp);     // ignored while locked
    PlayerTap(4, kRight);  // ignored while locked
    PlayerTap(30, kLP);    // unlocked
    PlayerTap(32, kUp);    // colour 0 -> 8
    PlayerTap(34, kRight);
    PlayerTap(36, kLP);  // locked again
    PlayerTap(60, kHP);
    std::vector<int32_t> colours;
    AfterFrame = [&](int32_t frame, TFrameTag tag) {
        if (tag == TFrameTag::ArcadeSelect && frame == 3) colours.push_back(SelectScreen.ColourNumber);
        if (tag == TFrameTag::ArcadeSelect && frame == 33) colours.push_back(SelectScreen.ColourNumber);
    };
    BeginScript();
    RunArcadeSelect(player);

    const std::vector<TCall> expected = {{"load", player, 1, 73}, {"ladder", 1, player, 73}};
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(ladderCount_, 11);
    EXPECT_EQ(ladderOpponents_, (std::vector<int32_t>{0, 3, 4, 1, 2, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(colours, (std::vector<int32_t>{0, 8}));
    EXPECT_EQ(FighterRecords[player].ColorVariant, 8);
    EXPECT_EQ(FramesTagged(TFrameTag::ArcadeSelect), 74);
    EXPECT_EQ(FramesTagged(TFrameTag::ArcadeClose), kArcadeClosingFrames);
}

TEST_P(ArcadeSelect, TheOtherPadChoosesNothing) {
    const int32_t player = GetParam();
    const uint16_t other[2] = {static_cast<uint16_t>(player == 1 ? kHP | kDown : 0),
                               static_cast<uint16_t>(player == 0 ? kHP | kDown : 0)};
    Tap(0, other[0], other[1]);
    LastFrame(20);
    BeginScript();
    RunArcadeSelect(player);
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(SelectScreen.ColourNumber, 0);
    EXPECT_EQ(SelectScreen.Decided[player], 0);
}

std::vector<std::array<int32_t, 3>> LadderRounds;  // per round: both colour variants, side 1's computer flag

// The computer on side 0 wins every round at once.
void PlayerLosesTheRound() {
    LadderRounds.push_back(
        {FighterRecords[0].ColorVariant, FighterRecords[1].ColorVariant, FighterRecords[0].IsComputer});
    FighterRecords[1].Life = 0;
    ++FighterRecords[1].RoundsLost;
    QuitRequest = 0;
}

// Through the real ladder: the player on side 1 fights in the colour chosen here.
TEST_F(SelectScreens, ArcadePlayerOnSideTwoFightsInTheChosenColour) {
    RegisterRoster();
    ShellCalls = kDefaultShellCalls;
    RoundRunner = PlayerLosesTheRound;
    Settings.RoundsToWin = 1;
    LadderRounds.clear();
    FighterRecords[0].IsComputer = 1;
    Tap(0, 0, kUp);  // colour 8
    Tap(2, 0, kUp);  // colour 7
    Tap(4, 0, kHP);
    BeginScript();
    RunArcadeSelect(1);

    ASSERT_EQ(LadderRounds.size(), 1u);  // lost the first match: the ladder ends
    EXPECT_EQ(LadderRounds[0][1], 7);
    EXPECT_NE(LadderRounds[0][0], 7);  // the same fighter on the computer's side in another colour
    EXPECT_EQ(LadderRounds[0][2], 1);
    EXPECT_EQ(FramesTagged(TFrameTag::ArcadeClose), kArcadeClosingFrames);
}

INSTANTIATE_TEST_SUITE_P(SelectScreens, ArcadeSelect, ::testing::Values(0, 1),
                         [](const auto& info) { return "Player" + std::to_string(info.param); });

// Every pixel the source rectangle sets (it is keyed) shows in the picture at (x, y).
void ExpectDrawn(const canvas::TImage& picture, const canvas::TImage& sheet, int32_t x, int32_t y,
                 const TRect& source, const char* what) {
    int32_t set = 0;
    int32_t wrong = 0;
    for (int32_t sy = source.Top; sy < source.Bottom; ++sy) {
        for (int32_t sx = source.Left; sx < source.Right; ++sx) {
            const uint8_t texel = sheet.At(sx, sy);
            if (texel == 0) continue;
            ++set;
            if (picture.At(x + sx - source.Left, y + sy - source.Top) != texel) ++wrong;
        }
    }
    EXPECT_GT(set, 0) << what;
    EXPECT_EQ(wrong, 0) << what;
}

TEST_F(SelectScreens, PictureShowsTheChosenCharactersPortraitsAndBanners) {
    Tap(0, kDown, kUp);  // player 1 on 1, player 2 on 10
    Tap(2, kDown, kUp);  // 2 and 9
    Tap(4, kRight, 0);   // 3
    LastFrame(30);       // the crops have slid back to rest by then
    BeginScript();
    RunVersusSelect();
    ASSERT_EQ(SelectScreen.Cursor[0], 3);
    ASSERT_EQ(SelectScreen.Cursor[1], 9);

    const canvas::TImage picture = canvas::Read(BackBuffer);
    const canvas::TImage portraits = canvas::Read(PortraitSheet);
    ExpectDrawn(picture, portraits, 0, 0, TRect{0, 480 + 24 * 3, 320, 504 + 24 * 3}, "banner 3");
    ExpectDrawn(picture, portraits, 0, 216, TRect{0, 480 + 24 * 9, 320, 504 + 24 * 9}, "banner 9");
    // Player 1's portrait left of the icons (rows between the banners, columns 24 to 95).
    const int32_t crop = PortraitCropX[3];
    ExpectDrawn(picture, portraits, 24, 24, TRect{crop, 1472 + 240 * 3 + 24, crop + 72, 1472 + 240 * 3 + 216},
                "portrait 3");
}

// Once the icons rest on their places (32 pixels apart, each 32 x 48 drawn from its point (16, 32)),
// every icon's square above its point shows whole in the picture, whatever the icons drawn after it.
TEST_F(SelectScreens, EveryRestingIconShowsItsWholeSquare) {
    FillSelectPlaces();
    for (TSelectPlace& p : SelectScreen.Places) p.Current = p.Place;
    ClearBackBuffer(0);
    DrawSelectIcons();
    const canvas::TImage picture = canvas::Read(BackBuffer);
    const canvas::TImage icons = canvas::Read(IconSheet);
    for (int32_t i = 0; i < SelectChoices(); ++i) {
        const TScreenPoint at = SelectScreen.Places[i].Place;
        const int32_t left = 32 * (i % 10);
        const int32_t top = 96 + 48 * (i / 10);
        const std::string what = "icon " + std::to_string(i);
        ExpectDrawn(picture, icons, at.X - 16, at.Y - 32, TRect{left, top, left + 32, top + 32},
                    what.c_str());
    }
}

struct TBannerCase {
    const char* Name;
    int32_t Mode;
    int32_t Position;
    int32_t FrameCount;
    const char* Text;  // "" draws nothing
};

class RecorderBanner : public SelectFixture, public ::testing::WithParamInterface<TBannerCase> {};

TEST_P(RecorderBanner, CountsTheRecordingsSeconds) {
    const TBannerCase& c = GetParam();
    ClearBackBuffer(0);
    DrawBitmapText(48, 108, 0, 0, c.Text, 0);
    const canvas::TImage expected = canvas::Read(BackBuffer);

    Replay.Mode = c.Mode;
    Replay.Position = c.Position;
    Replay.FrameCount = c.FrameCount;
    ClearBackBuffer(0);
    DrawRecorderBanner();
    const canvas::TImage drawn = canvas::Read(BackBuffer);
    EXPECT_TRUE(drawn.Pixels == expected.Pixels);
}

INSTANTIATE_TEST_SUITE_P(
    SelectScreens, RecorderBanner,
    ::testing::Values(TBannerCase{"Recording", rmRecord, 7259, 7259, "<RECORDING> 120SEC / 600SEC"},
                      TBannerCase{"RecordingStart", rmRecord, 59, 59, "<RECORDING> 0SEC / 600SEC"},
                      TBannerCase{"Replay", rmPlay, 61, 3000, "<REPLAY> 1SEC / 50SEC"},
                      TBannerCase{"Off", rmOff, 600, 600, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
