#pragma once
// Two test fighters at the start of a match, for tests of the battle loops (round, freezes, pause):
// - BattleTest: a fixture that writes the test fighter's files into a fresh data folder, creates the
//   display devices on the headless backend, loads the fighter into both sides, seeds the math tables and
//   puts the match into its start state (StartTestMatch).
// - StartTestMatch: the state a match sets up before its first round (the match reset, RoundsLost 0,
//   KoRegistered 0, the round-intro lock, effect slots freed, sane settings), with a test's own lives,
//   positions and computer sides.
// - SetPad: a pad's 13 keys held or released through the headless key state.
// - FrameLog: counts the frames of every loop by tag through the frame observer, can script each frame
//   and ends the match when a test runs away.
// - GiveTestJab: a small unguardable attack for the test fighter, so a round can be fought to its end.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/frame_observer.h"
#include "tests/support/fighter_kit.h"
#include "tests/support/test_fighter_files.h"

struct TBattleStart {
    bool FirstRound = true;         // RoundIntroLock 1 (pads locked until GO); false: the lock is clear
    int32_t Life = 100000;          // Life and Stamina of both sides (LifeMax stays 100000)
    uint8_t Computer[2] = {0, 0};   // IsComputer of each side
    int32_t X[2] = {26000, 38000};  // 1/100 pixel; they face each other
};

// The match-start state for two loaded fighters (see the header comment). Settings: GameSpeed 60,
// FrameSkip 1, RoundsToWin 2, handicaps 100, no wait mode, no training; pads get their default keys.
void StartTestMatch(const TBattleStart& start = {});

// Pad 0 (JOY) or 1 (JOY2): each of its keys held when its bit is in Bits (padUp, padRight, padDown,
// padLeft, padButton1 << n, padStart), released otherwise. The pad sees it at its next poll.
void SetPad(int32_t pad, uint16_t bits);
// Both pads released.
void ReleasePads();

// The test fighter's jab: an own action (kTestJabAction) whose cell kTestAttackCell carries the attack in
// frames kTestJabActive..kTestJabActive + 2, unguardable, returning to standing after kTestJabFrames.
// GiveTestJab installs it on Slot together with a ground reader that, besides counting its calls as the
// test fighter's does, starts the jab from standing on any attack button press and otherwise walks
// kTestJabWalkStep forward while forward is held; and a computer player that holds forward while farther
// than kTestJabCpuReach from the opponent.
inline constexpr int32_t kTestJabAction = 1290;
inline constexpr int32_t kTestJabWalkStep = 300;
inline constexpr int32_t kTestJabCpuReach = 3500;
inline constexpr int32_t kTestJabActive = 3;
inline constexpr int32_t kTestJabFrames = 10;
inline constexpr int32_t kTestJabDamage = 4000;
void GiveTestJab(int32_t slot);

// Records the end of every frame of every loop while it lives (one at a time). OnFrame, when set, runs
// after the frame is counted, with its tag and its index among all frames seen (from 0); it may script
// pads or end the match. After Limit frames the log ends the match itself (RequestMatchQuit) and sets
// LimitHit, so a broken loop fails a test instead of hanging it.
class FrameLog {
public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    int32_t Count(TFrameTag tag) const;
    int32_t Total() const { return static_cast<int32_t>(tags_.size()); }
    const std::vector<TFrameTag>& Tags() const { return tags_; }
    // Tags as "round round hitstop ..." for failure messages.
    std::string Text() const;

    std::function<void(TFrameTag tag, int32_t index)> OnFrame;
    int32_t Limit = 20000;
    bool LimitHit = false;

private:
    static void Observe(TFrameTag tag);
    std::vector<TFrameTag> tags_;
};

// The fixture: both sides the test fighter, loaded from its files, in the match-start state.
class BattleTest : public TestFighterFilesTest {
protected:
    void SetUp() override;
    // Everything back to program start, then the devices, both fighters, the math tables and
    // StartTestMatch(start) again: a second run from exactly the state the first one had.
    void RestartBattle(const TBattleStart& start = {});

    ScopedTestFighter fighter_;
};
