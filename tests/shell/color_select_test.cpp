// The colour select: when the match starts and with which colours, how the computer side is coloured,
// the standing fighters, the loads before the match, watch mode and the win screen by result.
#include "shell/color_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/palette_saves.h"
#include "fighters/qor/qor.h"
#include "fighters/roster.h"
#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "render/devices.h"
#include "shell/fighter_select.h"
#include "shell/screen_loop.h"
#include "shell/stand_in_fighters.h"
#include "tests/render/canvas.h"
#include "tests/shell/pad_keys.h"
#include "tests/shell/select_fixture.h"

namespace {

using select_test::kHP;
using select_test::kLP;
using select_test::SelectFixture;
using select_test::TCall;
using select_test::TTap;

struct TPicked {
    std::set<int32_t> Cells;
    std::set<int32_t> Ids;
};

class ColorSelect : public SelectFixture {
protected:
    // Player 1 walks the versus select to the character, both decide with HP and HP starts the match on
    // the colour select; the standing cells and the ids the record showed there are collected.
    TPicked PickThroughBothScreens(int32_t character) {
        ShellCalls.LoadFighter = kDefaultShellCalls.LoadFighter;
        ShellCalls.RunColorSelect = RunColorSelect;
        int32_t frame = 0;
        for (int32_t i = 0; i < character; ++i, frame += 2) Tap(frame, i % 2 == 0 ? kDown : kRight);
        Tap(frame, kHP);  // both decided; player 2 on 0
        // The colour select opens 13 frames after the decision and gets an HP in its frame 40.
        Tap(frame + 13 + 40, kHP);
        TPicked picked;
        AfterFrame = [&](int32_t, TFrameTag tag) {
            if (tag != TFrameTag::ColorSelect) return;
            picked.Cells.insert(FighterRecords[0].Cell);
            picked.Ids.insert(FighterRecords[0].CharacterId);
        };
        BeginScript();
        EXPECT_NO_THROW(RunVersusSelect());
        EXPECT_EQ(CallsNamed("match").size(), 1u);
        EXPECT_EQ(FramesTagged(TFrameTag::ColorSelect), 54);
        return picked;
    }
};

struct TStartCase {
    const char* Name;
    std::vector<TTap> Taps;
    int32_t StartFrame;
    std::array<int32_t, 2> Colours;
};

class ColorSelectStart : public SelectFixture, public ::testing::WithParamInterface<TStartCase> {};

TEST_P(ColorSelectStart, MatchStartsThirteenFramesAfterBothDecided) {
    const TStartCase& c = GetParam();
    for (const TTap& t : c.Taps) Tap(t.Frame, t.Pad0, t.Pad1);
    Settings.RoundsToWin = 2;
    BeginScript();
    RunColorSelect();

    const std::vector<TCall> expected = {{"match", 2, 0, c.StartFrame}};
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(colourInMatch_, c.Colours);
    EXPECT_EQ(FramesTagged(TFrameTag::ColorSelect), c.StartFrame + 1);
}

INSTANTIATE_TEST_SUITE_P(
    ColorSelect, ColorSelectStart,
    ::testing::Values(
        TStartCase{"HpOnTheFirstFrame", {{0, kHP, 0}}, 13, {0, 0}},
        TStartCase{"UpFromZeroIsEight", {{0, kUp, kDown}, {2, 0, kHP}}, 15, {8, 1}},
        // Two steps past an end in one frame land on the end value, not beyond it.
        TStartCase{
            "DoubleStepsWrap", {{0, kUp | kLeft, kUp}, {2, kDown | kRight, kDown}, {4, kHP, 0}}, 17, {0, 0}},
        TStartCase{
            "DoubleStepDownFromEight", {{0, kUp, kLeft}, {2, kDown | kRight, 0}, {4, kLP, kLP}}, 17, {0, 8}},
        TStartCase{"LpCancelsAndRestarts", {{0, kHP, 0}, {6, kLP, 0}, {9, kLP, 0}}, 22, {0, 0}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ColorSelect, LpWithinTheThirteenFramesKeepsTheMatchFromStarting) {
    Tap(0, kHP);
    Tap(12, 0, kLP);
    LastFrame(60);
    BeginScript();
    RunColorSelect();
    EXPECT_TRUE(CallsNamed("match").empty());
    EXPECT_EQ(ColorSelectScreen.Decided[0], 1);
    EXPECT_EQ(ColorSelectScreen.Decided[1], 0);
}

// Colour c of variant v of a side, distinct everywhere.
plat::PaletteEntry MarkedColour(int32_t side, int32_t v, int32_t c) {
    return plat::PaletteEntry{static_cast<uint8_t>(16 * v + c), static_cast<uint8_t>(side + 1), 7,
                              kPaletteNoCollapse};
}

void MarkVariants(int32_t side) {
    for (int32_t v = 0; v < kColourNumbers; ++v) {
        for (int32_t c = 0; c < 16; ++c) {
            const plat::PaletteEntry e = MarkedColour(side, v, c);
            FighterRecords[side].ColorVariants[v][c] = TColorEntry{e.red, e.green, e.blue, e.flags};
        }
    }
}

bool SideShowsVariant(int32_t side, int32_t v) {
    for (int32_t c = 0; c < 16; ++c) {
        const plat::PaletteEntry want = MarkedColour(side, v, c);
        const plat::PaletteEntry& got = MasterPalette[32 * side + c];
        if (got.red != want.red || got.green != want.green || got.blue != want.blue) return false;
    }
    return true;
}

TEST_F(ColorSelect, HumanRecoloursTheDecidedComputerSideAtOnce) {
    FighterRecords[1].IsComputer = 1;
    MarkVariants(0);
    MarkVariants(1);
    Tap(0, kDown);        // own colour 1
    Tap(2, kLP);          // decided
    Tap(4, kDown);        // the computer's colour 1
    Tap(6, kUp | kLeft);  // up and back from 1: 8
    Tap(8, kLP);          // cancels the human's decision
    Tap(10, kDown);       // own colour 2
    LastFrame(11);
    std::vector<std::array<bool, 4>> shown;  // per frame: side 0 in 1, side 0 in 2, side 1 in 1, side 1 in 8
    std::vector<std::array<int32_t, 2>> colours;
    AfterFrame = [&](int32_t, TFrameTag) {
        shown.push_back(
            {SideShowsVariant(0, 1), SideShowsVariant(0, 2), SideShowsVariant(1, 1), SideShowsVariant(1, 8)});
        colours.push_back({ColorSelectScreen.Colour[0], ColorSelectScreen.Colour[1]});
    };
    BeginScript();
    RunColorSelect();

    ASSERT_EQ(shown.size(), 12u);
    EXPECT_EQ(colours[0], (std::array<int32_t, 2>{1, 0}));
    EXPECT_EQ(shown[0], (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(colours[4], (std::array<int32_t, 2>{1, 1}));
    EXPECT_EQ(shown[4], (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(colours[6], (std::array<int32_t, 2>{1, 8}));
    EXPECT_EQ(shown[6], (std::array<bool, 4>{true, false, false, true}));
    EXPECT_EQ(colours[10], (std::array<int32_t, 2>{2, 8}));
    EXPECT_EQ(shown[10], (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(FighterRecords[0].ColorVariant, 2);
    EXPECT_EQ(FighterRecords[1].ColorVariant, 8);
}

struct TResultCase {
    const char* Name;
    uint8_t Watch;
    std::array<uint8_t, 2> Computer;
    TMatchResult Result;
    uint8_t RoundsSetting;
    int32_t Rounds;  // what the match is asked for
    int32_t Winner;  // -1: no win screen
    std::array<uint8_t, 2> ComputerInMatch;
};

class ColorSelectMatch : public SelectFixture, public ::testing::WithParamInterface<TResultCase> {};

TEST_P(ColorSelectMatch, WinScreenForAWinnerOnlyAndSidesHandedBack) {
    const TResultCase& c = GetParam();
    WatchMode = c.Watch;
    FighterRecords[0].IsComputer = c.Computer[0];
    FighterRecords[1].IsComputer = c.Computer[1];
    Settings.RoundsToWin = c.RoundsSetting;
    matchResult_ = c.Result;
    Tap(0, kHP, kHP);
    BeginScript();
    RunColorSelect();

    std::vector<TCall> expected = {{"match", c.Rounds, 0, 13}};
    if (c.Winner >= 0) expected.push_back({"win", c.Winner, 0, 13});
    EXPECT_EQ(calls_, expected);
    EXPECT_EQ(computerInMatch_, c.ComputerInMatch);
    EXPECT_EQ(FighterRecords[0].IsComputer, c.Computer[0]);
    EXPECT_EQ(FighterRecords[1].IsComputer, c.Computer[1]);
    EXPECT_EQ(WatchMode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    ColorSelect, ColorSelectMatch,
    ::testing::Values(TResultCase{"Player1Wins", 0, {0, 1}, mrPlayer1Wins, 2, 2, 0, {0, 1}},
                      TResultCase{"Player2WinsTwoHumans", 0, {0, 0}, mrPlayer2Wins, 3, 3, 1, {0, 0}},
                      TResultCase{"WatchModeBothComputer", 1, {0, 0}, mrPlayer2Wins, 2, 2, 1, {1, 1}},
                      TResultCase{"DrawShowsNoWinScreen", 1, {0, 0}, mrDraw, 2, 2, -1, {1, 1}},
                      TResultCase{"AbortShowsNoWinScreen", 0, {1, 0}, mrAborted, 2, 2, -1, {1, 0}},
                      TResultCase{"RoundsBelowOne", 0, {0, 1}, mrPlayer1Wins, 0, 1, 0, {0, 1}},
                      TResultCase{"RoundsAboveFive", 0, {0, 1}, mrPlayer1Wins, 9, 5, 0, {0, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The standing handlers see this frame's presses and run whatever action the side is in.
std::vector<std::array<int32_t, 3>> StandCalls;  // frame-order log: side, its PressHP, its Action
void CountingStand(int32_t side) {
    StandCalls.push_back({side, FighterRecords[side].PressHP, FighterRecords[side].Action});
    ++FighterRecords[side].Cell;
}

TEST_F(ColorSelect, StandingHandlersRunEveryFrameSideZeroFirst) {
    StandCalls.clear();
    for (int32_t side = 0; side < 2; ++side) {
        FighterRecords[side].ActionHandlers[actStand] = CountingStand;
        FighterRecords[side].Action = 1300 + side;
        FighterRecords[side].Cell = 0;
    }
    Tap(0, kHP, kHP);
    BeginScript();
    RunColorSelect();

    ASSERT_EQ(StandCalls.size(), 28u);
    for (size_t i = 0; i < StandCalls.size(); ++i) {
        const int32_t side = static_cast<int32_t>(i % 2);
        EXPECT_EQ(StandCalls[i][0], side) << i;
        EXPECT_EQ(StandCalls[i][1], i < 2 ? 1 : 0) << i;
        EXPECT_EQ(StandCalls[i][2], 1300 + side) << i;
    }
    EXPECT_EQ(FighterRecords[0].Cell, 14);
    EXPECT_EQ(FighterRecords[1].Cell, 14);
}

TEST_F(ColorSelect, MatchFindsItsPicturesStageAndABlackScreen) {
    std::array<bool, 5> seen = {};
    OnMatch = [&] {
        const canvas::TImage shown = canvas::Read(PrimarySurface);
        seen[0] = std::all_of(shown.Pixels.begin(), shown.Pixels.end(), [](uint8_t p) { return p == 0; });
        const auto same = [](const plat::PaletteEntry* a, const plat::PaletteEntry* b) {
            return std::equal(a, a + kPaletteSaveCount, b, [](const auto& x, const auto& y) {
                return x.red == y.red && x.green == y.green && x.blue == y.blue;
            });
        };
        // The stage was loaded last into 64..191; the freeze pictures' colours were kept before it.
        seen[1] = same(StagePaletteSave, MasterPalette + 64);
        seen[2] = !same(SenzaiPaletteSave, StagePaletteSave) && !same(AkebonoPaletteSave, StagePaletteSave);
        seen[3] = MasterPalette[0].red == 0 && MasterPalette[0].green == 0 && MasterPalette[0].blue == 0;
        seen[4] =
            same(WorkingPalette + 64, MasterPalette + 64) && same(SavedPalette + 64, MasterPalette + 64);
    };
    Tap(0, kHP);
    BeginScript();
    RunColorSelect();
    EXPECT_EQ(seen, (std::array<bool, 5>{true, true, true, true, true}));
}

// A character without a fighter of its own is shown by its own portrait and fought as thessa. The roster
// may have every character built, so this one's fighter is taken off again, as if it were not.
TEST_F(ColorSelect, StandInCharacterRunsThroughBothScreens) {
    RegisterRoster();
    constexpr int32_t kUnbuilt = 10;  // wesla
    RegisterFighterSetup(kUnbuilt, nullptr);
    RegisterStandInFighters(nullptr);
    ASSERT_EQ(FighterSetupAt(kUnbuilt), FighterSetupAt(0));
    const TPicked picked = PickThroughBothScreens(kUnbuilt);
    EXPECT_EQ(FighterRecords[0].CharacterId, 0);
    EXPECT_GT(picked.Cells.size(), 1u) << "the standing animation moves";
    for (int32_t id = 0; id < kRosterSize; ++id) RegisterFighterSetup(id, nullptr);
}

// Up once from thessa wraps round to the last character, wesla: she stands on the colour select as herself
// and the match she starts has her on side 0.
TEST_F(ColorSelect, UpFromThessaWrapsToWeslaWhoIsFoughtAsHerself) {
    RegisterRoster();
    ASSERT_EQ(FighterSetupAt(kWeslaId), &SetupWesla);
    ShellCalls.LoadFighter = kDefaultShellCalls.LoadFighter;
    ShellCalls.RunColorSelect = RunColorSelect;
    std::set<int32_t> ids;
    int32_t inMatch = -1;
    OnMatch = [&] { inMatch = FighterRecords[0].CharacterId; };
    AfterFrame = [&](int32_t, TFrameTag tag) {
        if (tag == TFrameTag::ColorSelect) ids.insert(FighterRecords[0].CharacterId);
    };
    Tap(0, kUp);
    Tap(2, kHP);
    Tap(2 + 13 + 40, kHP);  // the colour select's frame 40
    BeginScript();
    EXPECT_NO_THROW(RunVersusSelect());
    EXPECT_EQ(CallsNamed("match").size(), 1u);
    EXPECT_EQ(ids, (std::set<int32_t>{kWeslaId}));
    EXPECT_EQ(inMatch, kWeslaId);
}

// Qor, picked on the versus select from the game's roster, is fought as himself: the colour select
// animates his own record.
TEST_F(ColorSelect, QorPickedFromTheRosterIsHimself) {
    RegisterRoster();
    ASSERT_EQ(FighterSetupAt(kQorId), SetupQor);
    const TPicked picked = PickThroughBothScreens(kQorId);
    EXPECT_EQ(picked.Ids, (std::set<int32_t>{kQorId}));
    EXPECT_EQ(FighterRecords[0].CharacterId, kQorId);
}

// Every fighter on the roster: picked on the versus select, the colour select animates her own record.
class BuiltFighterPick : public ColorSelect, public ::testing::WithParamInterface<int32_t> {};

TEST_P(BuiltFighterPick, PickedFromTheRosterIsHerself) {
    const int32_t id = GetParam();
    RegisterRoster();
    if (FighterSetupAt(id) == nullptr) GTEST_SKIP() << "character " << id << " is not built yet";
    const TPicked picked = PickThroughBothScreens(id);
    EXPECT_EQ(picked.Ids, (std::set<int32_t>{id}));
    EXPECT_EQ(FighterRecords[0].CharacterId, id);
    EXPECT_GT(picked.Cells.size(), 1u) << "the standing animation moves";
}

INSTANTIATE_TEST_SUITE_P(Roster, BuiltFighterPick, ::testing::Range<int32_t>(1, kRosterSize));

}  // namespace
