// The versus and win screens: their length with and without light punch held, on whose pad it counts,
// the frame skip, the exit request, the quote drawn, and what they leave behind.
#include "engine/match_screens.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/frame_observer.h"
#include "engine/joykeyex2.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/input.h"
#include "platform/pump.h"
#include "render/present.h"
#include "tests/engine/match_fixture.h"

namespace {

using match_test::CountFrames;
using match_test::MatchFixture;

void HoldLightPunch(int32_t side) { plat::SetKeyState((side == 0 ? JOY : JOY2).ButtonKeys[0], true); }

struct TLengthCase {
    const char* Name;
    int32_t Winner;  // win screen; -1 for the versus screen
    int32_t HeldBy;  // side holding light punch, -1 none
    int32_t FrameSkip;
    int32_t Frames;
};

class VersusWinLength : public MatchFixture, public ::testing::WithParamInterface<TLengthCase> {};

TEST_P(VersusWinLength, RunsItsCountFasterOnlyForTheRightPad) {
    const TLengthCase& c = GetParam();
    Settings.FrameSkip = static_cast<uint8_t>(c.FrameSkip);
    if (c.HeldBy >= 0) HoldLightPunch(c.HeldBy);
    if (c.Winner < 0) {
        RunVersusScreen();
        EXPECT_EQ(CountFrames(TFrameTag::Versus), c.Frames);
    } else {
        RunWinScreen(c.Winner);
        EXPECT_EQ(CountFrames(TFrameTag::Win), c.Frames);
    }
    EXPECT_EQ(FrameCounter, 0);
    EXPECT_EQ(PaceFrameIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VersusWinLength,
    ::testing::Values(TLengthCase{"VersusPlain", -1, -1, 1, 280},
                      TLengthCase{"VersusPlayer1Holds", -1, 0, 1, 56},
                      TLengthCase{"VersusPlayer2HoldsInVain", -1, 1, 1, 280},
                      TLengthCase{"VersusFrameSkip2", -1, -1, 2, 280}, TLengthCase{"WinPlain", 0, -1, 1, 360},
                      TLengthCase{"WinnerHolds", 0, 0, 1, 72}, TLengthCase{"Player2WinnerHolds", 1, 1, 1, 72},
                      TLengthCase{"LoserHoldsInVain", 1, 0, 1, 360},
                      TLengthCase{"WinFrameSkip2", 0, -1, 2, 360},
                      TLengthCase{"WinFrameSkip2Held", 0, 0, 2, 72}),
    [](const ::testing::TestParamInfo<TLengthCase>& info) { return std::string(info.param.Name); });

// The shown picture at a few points of the versus screen (the test fighter has no portrait band, so
// only the tunnel and the bars show).
struct TShownPixel {
    int32_t Frame;
    int32_t Y;
    uint8_t Colour;
};
std::vector<uint8_t> VersusColumn[3];
int32_t VersusFrame = 0;
void SampleVersus(TFrameTag tag) {
    if (tag != TFrameTag::Versus) return;
    ++VersusFrame;
    const int32_t frames[3] = {1, 100, 280};
    for (int32_t i = 0; i < 3; ++i) {
        if (VersusFrame != frames[i]) continue;
        for (int32_t y = 0; y < 240; ++y) VersusColumn[i].push_back(plat::ShownIndex(160, y));
    }
}

TEST_F(VersusWinLength, VersusOpensFromTheMiddleAndClosesToIt) {
    for (auto& column : VersusColumn) column.clear();
    VersusFrame = 0;
    FrameObserver = SampleVersus;
    RunVersusScreen();
    ASSERT_EQ(VersusColumn[0].size(), 240u);
    ASSERT_EQ(VersusColumn[2].size(), 240u);
    // Frame 1 (t 1): black down to row 116 and from row 124.
    EXPECT_EQ(VersusColumn[0][0], 255);
    EXPECT_EQ(VersusColumn[0][115], 255);
    EXPECT_EQ(VersusColumn[0][124], 255);
    EXPECT_EQ(VersusColumn[0][239], 255);
    // Frame 100 (t 100): the curtain bars of height 66 and no black.
    EXPECT_EQ(VersusColumn[1][0], 239);
    EXPECT_EQ(VersusColumn[1][65], 239);
    EXPECT_EQ(VersusColumn[1][239], 239);
    // The last frame (t 280): closed over the whole height.
    for (int32_t y = 0; y < 240; ++y) EXPECT_EQ(VersusColumn[2][y], 239) << y;
}

void ExitOnTenthFrame(TFrameTag tag) {
    match_test::RecordFrame(tag);
    if (match_test::SeenFrames.size() == 10) plat::RequestExit();
}

TEST_F(VersusWinLength, ExitRequestEndsEitherScreenAtItsNextCheck) {
    FrameObserver = ExitOnTenthFrame;
    RunVersusScreen();
    // Asked for after frame 10, seen by frame 11's pump; that frame still ends.
    EXPECT_EQ(CountFrames(TFrameTag::Versus), 11);
    RunWinScreen(0);
    EXPECT_EQ(CountFrames(TFrameTag::Win), 1);
}

TEST_F(VersusWinLength, ScreensClearTheInputHistoriesTheyFilled) {
    HoldLightPunch(0);
    HoldLightPunch(1);
    RunVersusScreen();
    for (int32_t s = 0; s < 2; ++s) {
        for (int32_t i = 0; i < kInputHistoryLength; ++i) {
            ASSERT_EQ(FighterRecords[s].InputHistory[i] & inpLP, 0) << s << " " << i;
        }
        EXPECT_EQ(FighterRecords[s].HoldLP, 0);
    }
}

struct TQuoteCase {
    int32_t Count;
    uint32_t Seed;
};

class VersusWinQuote : public MatchFixture, public ::testing::WithParamInterface<TQuoteCase> {};

TEST_P(VersusWinQuote, DrawsTheQuoteRandIntPicksAndShowsNothingPastTheTable) {
    const TQuoteCase& c = GetParam();
    FighterRecords[1].VictoryQuoteCount = static_cast<uint8_t>(c.Count);
    RandSeed = c.Seed;
    const int32_t expected = RandInt(c.Count);
    RandSeed = c.Seed;
    HoldLightPunch(1);
    RunWinScreen(1);
    EXPECT_EQ(WinQuoteShown, expected);
    if (c.Count <= 4) {
        EXPECT_GE(WinQuoteShown, 0);
        EXPECT_LT(WinQuoteShown, c.Count == 0 ? 1 : c.Count);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, VersusWinQuote,
                         ::testing::Values(TQuoteCase{4, 25}, TQuoteCase{4, 12345}, TQuoteCase{0, 7},
                                           TQuoteCase{255, 0xFFFFFFF0u}));

}  // namespace
