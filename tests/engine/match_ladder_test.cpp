// The arcade ladder: how far it goes, which screens frame each match, who the computer is, colours.
#include "engine/match_ladder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/frame_observer.h"
#include "engine/match.h"
#include "engine/palette_saves.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "render/devices.h"
#include "tests/engine/match_fixture.h"

namespace {

using match_test::CountRuns;
using match_test::MatchFixture;

// Per match, the side that loses its rounds (-1: a pause-style quit).
std::vector<int32_t> MatchLosers;
// Index of the match in progress, used both to read MatchLosers and as the final count;
// LadderRound advances it only when a match is decided or aborted, not on every round.
size_t MatchesPlayed = 0;
// One entry per round for each side: the IsComputer flag as it stood when that round began, so the
// test can check it across the whole ladder.
std::vector<uint8_t> ComputerFlags[2];

// Takes the place of RoundRunner, so each call plays one round of the current match. It logs who
// is the computer, then either asks for a quit or knocks out the listed loser and counts the round
// against them. With RoundsToWin 1 and MatchLosers {1, 0}, the first call empties side 1's Life
// and ends match 0; the second ends match 1 with side 0 beaten.
void LadderRound() {
    const size_t match = MatchesPlayed;
    for (int32_t s = 0; s < 2; ++s) ComputerFlags[s].push_back(FighterRecords[s].IsComputer);
    // Rounds past the listed matches make side 0 the loser.
    const int32_t loser = match < MatchLosers.size() ? MatchLosers[match] : 0;
    if (loser < 0) {
        RequestMatchQuit();
    } else {
        FighterRecords[loser].Life = 0;
        ++FighterRecords[loser].RoundsLost;
    }
    // QuitRequest is cleared after every round, including one that asked for a quit.
    QuitRequest = 0;
    // A quit adds no lost round, so it counts as a played match only if MatchAbort is set by then.
    if (FighterRecords[0].RoundsLost >= Settings.RoundsToWin ||
        FighterRecords[1].RoundsLost >= Settings.RoundsToWin || MatchAbort) {
        ++MatchesPlayed;
    }
}

// One ladder run: the player's side, the loser of each match in order, and the expected counts of
// matches (which equal the versus screens) and of win screens.
struct TLadderCase {
    const char* Name;
    int32_t Side;
    std::vector<int32_t> Losers;
    int32_t Matches;
    int32_t WinScreens;
};

// The hooks and counters are namespace-level and outlive each test, so SetUp resets them before
// every test.
class ArcadeLadderRun : public MatchFixture, public ::testing::WithParamInterface<TLadderCase> {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        MatchLosers.clear();
        MatchesPlayed = 0;
        ComputerFlags[0].clear();
        ComputerFlags[1].clear();
        RoundRunner = LadderRound;
        // One lost round decides a match, so each LadderRound call that isn't a quit ends one
        // match.
        Settings.RoundsToWin = 1;
    }
    // Every opponent is fighter 16, the same fighter the tests pass for the player; the colour
    // test relies on this.
    const int32_t opponents_[3] = {16, 16, 16};
};

TEST_P(ArcadeLadderRun, GoesOnWhileThePlayerWins) {
    const TLadderCase& c = GetParam();
    MatchLosers = c.Losers;
    RunArcadeLadder(16, c.Side, 3, opponents_);
    EXPECT_EQ(static_cast<int32_t>(MatchesPlayed), c.Matches);
    // For "Player1LosesSecond" with losers {1, 0, 1}: match 0 is won and match 1 is lost, so the
    // ladder stops there. That gives two versus screens and two win screens, the second being the
    // computer's; the third listed loser is never read.
    EXPECT_EQ(CountRuns(TFrameTag::Versus), c.Matches);
    EXPECT_EQ(CountRuns(TFrameTag::Win), c.WinScreens);
    // The opponent is the computer during every round and handed back afterwards; the player never is.
    const int32_t computer = 1 - c.Side;
    for (uint8_t flag : ComputerFlags[computer]) EXPECT_EQ(flag, 1);
    for (uint8_t flag : ComputerFlags[c.Side]) EXPECT_EQ(flag, 0);
    EXPECT_EQ(FighterRecords[computer].IsComputer, 0);
}

// In "QuitEndsWithoutWinScreen" the quit is the only round of match 1. It still counts as played,
// giving 2 matches, but shows no win screen, leaving 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcadeLadderRun,
    ::testing::Values(TLadderCase{"Player1WinsAll", 0, {1, 1, 1}, 3, 3},
                      // Losing the second match ends the ladder after the computer's win screen.
                      TLadderCase{"Player1LosesSecond", 0, {1, 0, 1}, 2, 2},
                      TLadderCase{"Player2WinsAll", 1, {0, 0, 0}, 3, 3},
                      TLadderCase{"Player2LosesFirst", 1, {1}, 1, 1},
                      // A quit ends the ladder with no win screen.
                      TLadderCase{"QuitEndsWithoutWinScreen", 0, {1, -1}, 2, 1}),
    [](const ::testing::TestParamInfo<TLadderCase>& info) { return std::string(info.param.Name); });

TEST_F(ArcadeLadderRun, StopsAtCountAndLoadsTheFreezeAndStageColours) {
    MatchLosers = {1, 1, 1};
    for (auto& e : SenzaiPaletteSave) e = plat::PaletteEntry{1, 2, 3, 0};
    for (auto& e : StagePaletteSave) e = plat::PaletteEntry{1, 2, 3, 0};
    // A count of 2 with three opponents listed: the third opponent never plays even though the
    // player keeps winning.
    RunArcadeLadder(16, 0, 2, opponents_);
    EXPECT_EQ(MatchesPlayed, 2u);
    // The saves hold what the loads put in 64..191; a leftover fill would show as 1, 2, 3 everywhere.
    bool senzaiChanged = false;
    bool stageChanged = false;
    // Only red and green are compared; one entry differing in either is enough to mark that save
    // as reloaded.
    for (int32_t i = 0; i < kPaletteSaveCount; ++i) {
        senzaiChanged |= SenzaiPaletteSave[i].red != 1 || SenzaiPaletteSave[i].green != 2;
        stageChanged |= StagePaletteSave[i].red != 1 || StagePaletteSave[i].green != 2;
    }
    EXPECT_TRUE(senzaiChanged);
    EXPECT_TRUE(stageChanged);
}

TEST_F(ArcadeLadderRun, PlayerKeepsTheChosenColourOnEitherSide) {
    for (int32_t side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        // Both sides run inside one test with one SetUp, so the counter left by the first pass is
        // reset by hand.
        MatchesPlayed = 0;
        // The opponent is the loser, so the single match is a win for the player.
        MatchLosers = {1 - side};
        FighterRecords[side].ColorVariant = 5;
        RunArcadeLadder(16, side, 1, opponents_);
        EXPECT_EQ(FighterRecords[side].ColorVariant, 5);
        EXPECT_NE(FighterRecords[1 - side].ColorVariant, 5);  // same fighter: never the player's colour
    }
}

// A seed after which RandInt(9) draws v.
uint32_t SeedDrawing(int32_t v) {
    // Tries seeds from 0 upward, setting RandSeed before each single draw, and returns the first
    // seed whose draw is v. The caller sets RandSeed to it again so the draw inside the tested
    // code starts from the same point.
    for (uint32_t seed = 0;; ++seed) {
        RandSeed = seed;
        if (RandInt(9) == v) return seed;
    }
}

struct TColourCase {
    const char* Name;
    int32_t Draw;  // what RandInt(9) gives
    int32_t ComputerCharacter;
    int32_t PlayerCharacter;
    int32_t PlayerVariant;
    int32_t Variant;
};

class ArcadeLadderColour : public ::testing::TestWithParam<TColourCase> {};

TEST_P(ArcadeLadderColour, ComputerTakesTheDrawUnlessItWouldWearThePlayersColours) {
    const TColourCase& c = GetParam();
    RandSeed = SeedDrawing(c.Draw);
    EXPECT_EQ(ComputerColourVariant(c.ComputerCharacter, c.PlayerCharacter, c.PlayerVariant), c.Variant);
}

// In "SameFighterSameColour", draw 4 equals the player's variant 4 on the same fighter 3, so the
// computer moves on to 5. In "WrapsPastTheLast", draw 8 clashes with variant 8 and wraps to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ArcadeLadderColour,
                         ::testing::Values(TColourCase{"OtherFighter", 4, 3, 5, 4, 4},
                                           TColourCase{"SameFighterOtherColour", 4, 3, 3, 2, 4},
                                           TColourCase{"SameFighterSameColour", 4, 3, 3, 4, 5},
                                           TColourCase{"WrapsPastTheLast", 8, 0, 0, 8, 0}),
                         [](const ::testing::TestParamInfo<TColourCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
