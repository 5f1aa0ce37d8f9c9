// A match from its start state through scripted rounds, the life evaluation between them, the closing
// wipe and the result.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/frame_observer.h"
#include "engine/ko_freezes.h"
#include "engine/match.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/pump.h"
#include "tests/engine/match_fixture.h"

namespace {

using match_test::CountFrames;
using match_test::MatchFixture;

// Returns a reference into the shared FighterRecords, so every write a test makes through it is
// what the engine reads next.
TFighterRecord& P(int32_t slot) { return FighterRecords[slot]; }

// ---------------------------------------------------------------------------------------------------
// Match-start state

struct THandicapCase {
    // The handicaps go into Settings.Handicap. LifeMax0 and LifeMax1 are the expected results:
    // 1000 per handicap point, from 100 giving 100000 down to 0 giving 0.
    int32_t Handicap0;
    int32_t Handicap1;
    int32_t LifeMax0;
    int32_t LifeMax1;
};

class MatchFlowStart : public ::testing::TestWithParam<THandicapCase> {};

// Every field the reset should touch is first given a value it must not keep. Each expectation
// then proves ResetMatchState wrote that field, rather than finding it already at its default.
TEST_P(MatchFlowStart, PutsBothSidesAtTheirMarksWithLifeByHandicap) {
    const THandicapCase& c = GetParam();
    Settings.Handicap[0] = c.Handicap0;
    Settings.Handicap[1] = c.Handicap1;
    for (int32_t s = 0; s < 2; ++s) {
        TFighterRecord& r = P(s);
        r.X = 1234;
        r.Y = 99;
        // This is the opposite of what the reset must produce (slot 0 facing right), so the facing
        // check below cannot pass by leaving the field alone.
        r.FacingRight = static_cast<uint8_t>(s);
        r.LifeShown = 777;
        r.Rage = 5;
        r.GuardGauge = 3;
        r.PowerGauge = 31000;
        // These set indices near the ends of the arrays (actOwnCount - 1, cgCount - 1, object 63).
        // The reset has to clear them as well as the first entries.
        r.WorkVars[30] = 9;
        r.JumpKind = 4;
        r.OwnActionUses[actOwnCount - 1] = 2;
        r.CancelOnNone[cgCount - 1] = 1;
        r.Objects[63].Live = 1;
        r.Objects[63].Work1 = 7;
        r.Objects[63].Work2 = 8;
        // Set to 0 so the expected 1 shows the reset turns it back on, not just that it stayed.
        r.Objects[63].AttackOff = 0;
        r.Action = 1300;
        r.ActionFrame = 40;
    }
    RoundTime = 500;
    RoundTimeAtKo = 400;

    // ResetMatchState zeroes both round timers, so the nonzero values set just before it make
    // those checks meaningful.
    ResetMatchState();

    EXPECT_EQ(CameraX, 16000);
    EXPECT_EQ(RoundTime, 0);
    EXPECT_EQ(RoundTimeAtKo, 0);
    const int32_t lifeMax[2] = {c.LifeMax0, c.LifeMax1};
    const int32_t x[2] = {26000, 38000};
    for (int32_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const TFighterRecord& r = P(s);
        EXPECT_EQ(r.X, x[s]);
        EXPECT_EQ(r.Y, 20400);
        EXPECT_EQ(r.FacingRight, s == 0 ? 1 : 0);
        // Life and Stamina both start at LifeMax, which comes from the handicap. The shown values
        // LifeShown and StaminaShown start at 0.
        EXPECT_EQ(r.LifeMax, lifeMax[s]);
        EXPECT_EQ(r.Life, lifeMax[s]);
        EXPECT_EQ(r.Stamina, lifeMax[s]);
        EXPECT_EQ(r.LifeShown, 0);
        EXPECT_EQ(r.StaminaShown, 0);
        EXPECT_EQ(r.Rage, 0);
        EXPECT_EQ(r.GuardGauge, 100000);
        EXPECT_EQ(r.PowerGauge, 8000);
        EXPECT_EQ(r.PowerGaugeMax, 24000);
        EXPECT_EQ(r.PowerGaugeLimit, 32000);
        EXPECT_EQ(r.WorkVars[30], 0);
        EXPECT_EQ(r.JumpKind, 0);
        EXPECT_EQ(r.OwnActionUses[actOwnCount - 1], 0);
        EXPECT_EQ(r.CancelOnNone[cgCount - 1], 0);
        EXPECT_EQ(r.Objects[63].Live, 0);
        EXPECT_EQ(r.Objects[63].Work1, 0);
        EXPECT_EQ(r.Objects[63].Work2, 0);
        EXPECT_EQ(r.Objects[63].AttackOff, 1);
        EXPECT_EQ(r.Action, actRoundIntro);
        EXPECT_EQ(r.ActionFrame, 0);
        // A 12-frame fade-in from black.
        EXPECT_EQ(r.PaletteFlashFrames, 12);
        // Only red and blue are checked; both start at -255 for the fade from black.
        EXPECT_EQ(r.PaletteFlashRed, -255);
        EXPECT_EQ(r.PaletteFlashBlue, -255);
    }
    // Each record's PushStrengthRef points at the other side's PushStrength, so each side reads
    // the opponent's push.
    EXPECT_EQ(P(0).PushStrengthRef, &P(1).PushStrength);
    EXPECT_EQ(P(1).PushStrengthRef, &P(0).PushStrength);
}

// These cover full, half and zero handicap, plus an uneven 33. Zero handicap gives LifeMax 0, and
// therefore Life 0.
INSTANTIATE_TEST_SUITE_P(Handicaps, MatchFlowStart,
                         ::testing::Values(THandicapCase{100, 100, 100000, 100000},
                                           THandicapCase{50, 100, 50000, 100000},
                                           THandicapCase{0, 33, 0, 33000}));

// ---------------------------------------------------------------------------------------------------
// Between-round evaluation

struct TSideAfterRound {
    // The defaults make most terms of the hand-worked formula vanish. A GuardGauge of 100000 makes
    // (100000 - GuardGauge) zero, and the counters start at 0, so each case only sets what it
    // tests.
    int32_t Life = 0;
    int32_t LifeMax = 100000;
    int32_t RoundsLost = 0;
    int32_t PowerGauge = 0;
    int32_t Rage = 0;
    int32_t GuardGauge = 100000;
    int32_t RecoveryBonus = 0;
    int32_t MinimumLife = 0;
    int32_t StocksGained = 0;
    int32_t CounterHits = 0;
    int32_t StrongCounterHits = 0;
    int32_t GuardCrushesDealt = 0;
    int32_t BestCombo = 0;
    int32_t HitsLanded = 0;
};

struct TEvaluationCase {
    const char* Name;
    TSideAfterRound Side[2];
    int32_t RoundTimeAtKo;
    int32_t Life[2];  // expected
    int32_t LifeMax[2];
};

// Stamina is set to -1 so the evaluation is seen to rewrite it to the new Life. RoundsLost is
// narrowed to the record's uint8_t field.
void Apply(int32_t slot, const TSideAfterRound& s) {
    TFighterRecord& r = P(slot);
    r.Life = s.Life;
    r.Stamina = -1;
    r.LifeMax = s.LifeMax;
    r.RoundsLost = static_cast<uint8_t>(s.RoundsLost);
    r.PowerGauge = s.PowerGauge;
    r.Rage = s.Rage;
    r.GuardGauge = s.GuardGauge;
    r.RoundRecoveryBonus = s.RecoveryBonus;
    r.RoundMinimumLife = s.MinimumLife;
    r.StocksGained = s.StocksGained;
    r.CounterHits = s.CounterHits;
    r.StrongCounterHits = s.StrongCounterHits;
    r.GuardCrushesDealt = s.GuardCrushesDealt;
    r.BestCombo = s.BestCombo;
    r.HitsLanded = s.HitsLanded;
}

class MatchFlowEvaluation : public ::testing::TestWithParam<TEvaluationCase> {};

TEST_P(MatchFlowEvaluation, RaisesLifeToWhatTheRoundEarnedAndNeverLowersIt) {
    const TEvaluationCase& c = GetParam();
    Apply(0, c.Side[0]);
    Apply(1, c.Side[1]);
    // RoundTimeAtKo is a global term of the formula, and both sides share it.
    RoundTimeAtKo = c.RoundTimeAtKo;

    EvaluateRoundLife();

    for (int32_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        // Life and Stamina must end equal. In the second case, LifeMax also moves, from 150000 to
        // 144000, while Life stays at 140000.
        EXPECT_EQ(P(s).Life, c.Life[s]);
        EXPECT_EQ(P(s).Stamina, c.Life[s]);
        EXPECT_EQ(P(s).LifeMax, c.LifeMax[s]);
    }
}

// Worked by hand: E = L[o] div 10 + L[s] div 2 + 15000 + 15000 RoundsLost + RoundTimeAtKo + PowerGauge div 2
// + Rage + (100000 - GuardGauge) + 1000 bonus + 640 stocks + 1600 strong counters + 24 hits of o
// - (120 combo of o + 1600 counters of o + 2400 strong counters of o + 4000 crushes of o); then
// (E + 200000) div 3, at least 1000 x minimum.
INSTANTIATE_TEST_SUITE_P(
    Cases, MatchFlowEvaluation,
    ::testing::Values(
        // Loser: 6000 + 0 + 15000 + 15000 = 36000 -> 78666. Winner takes the loser's saved 0, not its
        // raised life: 0 + 30000 + 15000 = 45000 -> 81666.
        TEvaluationCase{"KoLoserAndWinnerUseTheLivesTheRoundLeft",
                        {{.Life = 0, .RoundsLost = 1}, {.Life = 60000}},
                        0,
                        {78666, 81666},
                        {100000, 100000}},
        // The winner's 140000 beats (0 + 70000 + 15000 + 200000) div 3 = 95000 and stays; the loser's
        // 14000 + 0 + 15000 + 15000 = 44000 -> 81333 is below its minimum 90000.
        TEvaluationCase{
            "WinnerKeepsHigherLifeLoserGetsItsMinimum",
            {{.Life = 0, .RoundsLost = 1, .MinimumLife = 90}, {.Life = 140000, .LifeMax = 150000}},
            0,
            {90000, 140000},
            {100000, 144000}},
        // Every term of the loser's own play and of the opponent's: 2000 + (-2500) + 15000 + 30000
        // + 600 + 5000 + 300 + 40000 + 3000 + 1280 + 1600 + 1200 - (1200 + 3200 + 2400 + 4000) = 86680
        // -> 95560. The opponent, with the loser's saved -5001: -500 + 10000 + 15000 + 600 + 1600
        // - 2400 = 24300 -> 74766.
        TEvaluationCase{"EveryTermInItsOrderAndSign",
                        {{.Life = -5001,
                          .RoundsLost = 2,
                          .PowerGauge = 10001,
                          .Rage = 300,
                          .GuardGauge = 60000,
                          .RecoveryBonus = 3,
                          .StocksGained = 2,
                          .StrongCounterHits = 1},
                         {.Life = 20000,
                          .CounterHits = 2,
                          .StrongCounterHits = 1,
                          .GuardCrushesDealt = 1,
                          .BestCombo = 10,
                          .HitsLanded = 50}},
                        600,
                        {95560, 74766},
                        {100000, 100000}}),
    [](const ::testing::TestParamInfo<TEvaluationCase>& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------------
// Result

struct TResultCase {
    // Lost1 and Lost2 are the rounds each player lost. RoundsToWin is how many losses end the
    // match.
    int32_t Lost1;
    int32_t Lost2;
    int32_t RoundsToWin;
    TMatchResult Result;
};

class MatchFlowResult : public ::testing::TestWithParam<TResultCase> {};

TEST_P(MatchFlowResult, FollowsTheLostRoundCounts) {
    const TResultCase& c = GetParam();
    EXPECT_EQ(MatchResultFor(c.Lost1, c.Lost2, c.RoundsToWin), c.Result);
}

// Traced from the table: a side that alone reaches RoundsToWin losses loses the match (2,1,2 means
// player 2 wins). Equal counts are a draw whether or not they reach it (1,1,2 and 2,2,2). Unequal
// counts below the target give mrAborted (0,1,3).
INSTANTIATE_TEST_SUITE_P(Counts, MatchFlowResult,
                         ::testing::Values(TResultCase{2, 1, 2, mrPlayer2Wins},
                                           TResultCase{1, 2, 2, mrPlayer1Wins},
                                           TResultCase{1, 0, 1, mrPlayer2Wins},
                                           TResultCase{0, 3, 3, mrPlayer1Wins}, TResultCase{1, 1, 2, mrDraw},
                                           TResultCase{2, 2, 2, mrDraw}, TResultCase{0, 0, 0, mrDraw},
                                           TResultCase{0, 0, 2, mrDraw}, TResultCase{0, 1, 3, mrAborted},
                                           TResultCase{3, 0, 5, mrAborted}));

// ---------------------------------------------------------------------------------------------------
// Whole matches with scripted rounds

// Each round: who loses it (0, 1, 2 both), or -1 for a pause-style quit, or -2 for the exit request.
std::vector<int32_t> RoundScript;
// Index of the next script entry; ScriptedRound advances it once per round.
size_t RoundsRun = 0;
// What each round saw when it started.
struct TRoundStart {
    // A snapshot taken on entry to each scripted round. It shows what RunMatch set up before
    // handing over: carried life, cleared statistics and K.O. marks, the intro lock and the round
    // number.
    int32_t Life[2];
    int32_t HitsLanded[2];
    uint8_t KoRegistered[2];
    uint8_t RoundIntroLock;
    int32_t RoundNumber;
};
std::vector<TRoundStart> RoundStarts;

// RunMatch calls this through RoundRunner in place of a real round. It records the start state,
// then applies one scripted outcome and returns.
void ScriptedRound() {
    RoundStarts.push_back(TRoundStart{{P(0).Life, P(1).Life},
                                      {P(0).HitsLanded, P(1).HitsLanded},
                                      {KoRegistered[0], KoRegistered[1]},
                                      RoundIntroLock,
                                      MatchRoundNumber});
    // Rounds beyond the script default to a double K.O. (2).
    const int32_t what = RoundsRun < RoundScript.size() ? RoundScript[RoundsRun] : 2;
    ++RoundsRun;
    // A round leaves statistics, a registered K.O. and the loser floored at 0.
    for (int32_t s = 0; s < 2; ++s) P(s).HitsLanded = 5;
    if (what == -1) {
        // A quit instead of a K.O.: no life or lost round changes. The abort test expects
        // MatchAbort to be 1 afterwards.
        RequestMatchQuit();
    } else if (what == -2) {
        plat::RequestExit();
    } else {
        for (int32_t s = 0; s < 2; ++s) {
            // what == 2 floors both sides, which is a double K.O. Each floored side gets a lost
            // round and a registered K.O. for RunMatch to clear.
            if (what == s || what == 2) {
                P(s).Life = 0;
                ++P(s).RoundsLost;
                KoRegistered[s] = 1;
            }
        }
    }
    // The intro lock is cleared here, so the second snapshot's 0 comes from this line. That makes
    // the first snapshot's 1 show RunMatch locks only the first round.
    RoundIntroLock = 0;
    QuitRequest = 0;
}

class MatchFlowRounds : public MatchFixture {
protected:
    // The fixture's SetUp runs first to start the headless game and load both fighters. The script
    // state is then emptied, because it is namespace-level and shared between tests.
    void SetUp() override {
        MatchFixture::SetUp();
        RoundScript.clear();
        RoundsRun = 0;
        RoundStarts.clear();
        RoundRunner = ScriptedRound;
    }
};

struct TMatchCase {
    const char* Name;
    int32_t RoundsToWin;
    std::vector<int32_t> Rounds;
    TMatchResult Result;
    size_t RoundsPlayed;
    // This counts the Wipe-tagged frames the fixture's observer saw over the whole match.
    int32_t WipeFrames;
};

class MatchFlowWhole : public MatchFlowRounds, public ::testing::WithParamInterface<TMatchCase> {};

TEST_P(MatchFlowWhole, PlaysRoundsUntilOneSideHasLostEnough) {
    const TMatchCase& c = GetParam();
    RoundScript = c.Rounds;
    // Set to 9 first, so the last check proves RunMatch stores its own argument in the settings.
    Settings.RoundsToWin = 9;
    EXPECT_EQ(RunMatch(c.RoundsToWin), c.Result);
    EXPECT_EQ(RoundsRun, c.RoundsPlayed);
    EXPECT_EQ(CountFrames(TFrameTag::Wipe), c.WipeFrames);
    // The round loop reads the count from the settings.
    EXPECT_EQ(Settings.RoundsToWin, c.RoundsToWin);
}

// Every ending plays the 21-frame wipe except the exit request, which gives mrAborted with no wipe
// frames. With 0 rounds to win, no round runs, yet the match still wipes and draws.
INSTANTIATE_TEST_SUITE_P(
    Scripts, MatchFlowWhole,
    ::testing::Values(TMatchCase{"OneKoEachThenPlayer1LosesAgain", 2, {0, 1, 0}, mrPlayer2Wins, 3, 21},
                      TMatchCase{"Player2LosesTwice", 2, {1, 1}, mrPlayer1Wins, 2, 21},
                      TMatchCase{"DoubleKoIsADraw", 1, {2}, mrDraw, 1, 21},
                      TMatchCase{"NoRoundsToWinPlaysNoRound", 0, {}, mrDraw, 0, 21},
                      TMatchCase{"PauseQuitIsADrawWithTheWipe", 3, {0, -1}, mrDraw, 2, 21},
                      TMatchCase{"ExitRequestSkipsTheWipe", 3, {1, -2}, mrAborted, 2, 0}),
    [](const ::testing::TestParamInfo<TMatchCase>& info) { return std::string(info.param.Name); });

TEST_F(MatchFlowRounds, StartsLockedAndCarriesEvaluatedLifeIntoTheNextRound) {
    RoundScript = {0, 1, 0};
    for (int32_t s = 0; s < 2; ++s) {
        // These are zeroed so the hand-worked lives below have no recovery bonus and no minimum
        // floor.
        P(s).RoundMinimumLife = 0;
        P(s).RoundRecoveryBonus = 0;
    }
    ASSERT_EQ(RunMatch(2), mrPlayer2Wins);
    ASSERT_EQ(RoundStarts.size(), 3u);
    // The first round starts locked with full life; K.O. marks are cleared at every start.
    EXPECT_EQ(RoundStarts[0].RoundIntroLock, 1);
    EXPECT_EQ(RoundStarts[0].Life[0], 100000);
    EXPECT_EQ(RoundStarts[1].RoundIntroLock, 0);
    for (const TRoundStart& start : RoundStarts) {
        EXPECT_EQ(start.KoRegistered[0], 0);
        EXPECT_EQ(start.KoRegistered[1], 0);
        EXPECT_EQ(start.HitsLanded[0], 0);
        EXPECT_EQ(start.HitsLanded[1], 0);
    }
    // The round number counts from 1, so the third round reads 3.
    EXPECT_EQ(RoundStarts[2].RoundNumber, 3);
    // After round 1 player 1 was at 0 and player 2 at 100000 (hits 5 each, no gauge used):
    // P1: 10000 + 0 + 15000 + 15000 + 4000 (8000 div 2) + 120 (24 x 5) = 44120 -> 81373.
    EXPECT_EQ(RoundStarts[1].Life[0], 81373);
    // P2: 0 + 50000 + 15000 + 4000 + 120 = 69120 -> 89706, below its 100000: kept.
    EXPECT_EQ(RoundStarts[1].Life[1], 100000);
}

TEST_F(MatchFlowRounds, AbortKeepsTheLivesTheRoundLeft) {
    RoundScript = {-1};
    // This value never reaches the round, because ResetMatchState overwrites it with full life
    // before round 1.
    P(0).Life = 12345;
    ASSERT_EQ(RunMatch(2), mrDraw);
    // ResetMatchState gave full life; the quit skips the evaluation that would have changed it.
    EXPECT_EQ(P(0).Life, 100000);
    EXPECT_EQ(P(0).RoundsLost, 0);
    EXPECT_EQ(MatchAbort, 1);
}

// The wipe's bars, read from the shown picture at the end of each of its frames.
std::vector<int32_t> WipeBarHeights;
// Scans column 160 of the shown 240-row picture for palette index 255. It counts rows from the top
// and from the bottom, records the shorter bar, and records 240 when the whole column is 255.
void MeasureWipe(TFrameTag tag) {
    if (tag != TFrameTag::Wipe) return;
    int32_t top = 0;
    while (top < 240 && plat::ShownIndex(160, top) == 255) ++top;
    int32_t bottom = 0;
    while (bottom < 240 && plat::ShownIndex(160, 239 - bottom) == 255) ++bottom;
    WipeBarHeights.push_back(top == 240 ? 240 : std::min(top, bottom));
}

TEST_F(MatchFlowRounds, WipeBarsGrowSixPixelsAFrameThenTheScreenIsBlank) {
    RoundScript = {1, 1};
    WipeBarHeights.clear();
    FrameObserver = MeasureWipe;
    // Index 7 fills the screen so that rows outside the bars never read as 255. Otherwise the
    // initial picture could pass as full bars.
    ClearBackBuffer(7);
    ASSERT_EQ(RunMatch(2), mrPlayer1Wins);
    ASSERT_EQ(WipeBarHeights.size(), 21u);
    // Frame i shows bars 6i high: 0, 6, ... up to 114 at frame 19. At 6 x 20 = 120 the two halves
    // meet, so frame 20 is the fully blank 240.
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(WipeBarHeights[i], 6 * i) << "frame " << i;
    EXPECT_EQ(WipeBarHeights[20], 240);
}

}  // namespace
