// The round loop on two test fighters at the start of a match, run headless: frames are counted and
// scripted through the frame observer, pads through the headless key state.
#include "engine/round_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/joykeyex2.h"
#include "engine/ko_freezes.h"
#include "engine/pause.h"
#include "engine/round_steps.h"
#include "engine/state_digest.h"
#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/input_history.h"
#include "framework/random.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/pump.h"
#include "render/palette_effects.h"
#include "render/present.h"
#include "tests/engine/players.h"
#include "tests/support/battle_fixture.h"

namespace {

// Frames of the READY banner in a match's first round before GO: the 120-frame delay, then 40.
constexpr int32_t kFirstRoundReadyFrames = 160;
// In later rounds READY lasts 40 frames with no delay first. The banner shows GO at frame index
// 39.
constexpr int32_t kLaterRoundReadyFrames = 40;

// Uses BattleTest's match setup and helpers unchanged.
class RoundLoop : public BattleTest {};

// ---- Entry and exit ----

struct EntryCase {
    uint8_t lost0, lost1;
    // The banner Age expected after entry: -120 only when neither side has lost a round.
    int32_t bannerAge;
};

// QuitRequest is set before entry, so RunBattle does its entry work and leaves before any frame.
// Every value below is set to something nonzero or odd first, so the test shows which ones entry
// or exit reset and which they leave alone.
TEST_F(RoundLoop, EntryWritesReadyBannerAndRunsNoFrameWhenQuitIsSet) {
    const EntryCase cases[] = {{0, 0, -120}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    for (const EntryCase& c : cases) {
        StartTestMatch();
        P1().RoundsLost = c.lost0;
        P2().RoundsLost = c.lost1;
        // The slot is filled with nonzero values so that each field the entry resets shows up.
        // Only Side keeps its value.
        EffectSlots[kBannerEffectSlot] = TEffectSlot{5, 6, 7, fxKo, 1, -1, 3, 4};
        FighterHitStop[0] = 9;
        ObjectHitStop[1] = 9;
        FrameCounter = 500;
        ScreenEffectFrame = 77;
        MatchAbort = 1;
        CameraX = 12345;
        plat::ShowCursor(true);
        QuitRequest = 1;
        FrameLog log;

        RunBattle();

        const std::string what = "lost " + std::to_string(c.lost0) + "," + std::to_string(c.lost1);
        EXPECT_EQ(log.Total(), 0) << what;
        const TEffectSlot& banner = EffectSlots[kBannerEffectSlot];
        EXPECT_EQ(banner.Kind, fxReady) << what;
        EXPECT_EQ(banner.Age, c.bannerAge) << what;
        EXPECT_EQ(banner.State, 0) << what;
        EXPECT_EQ(banner.X, 0) << what;
        EXPECT_EQ(banner.Y, 0) << what;
        EXPECT_EQ(banner.Behind, 0) << what;
        EXPECT_EQ(banner.Side, 3) << what;  // not the banner's business
        EXPECT_EQ(FighterHitStop[0], 0) << what;
        EXPECT_EQ(ObjectHitStop[1], 0) << what;
        EXPECT_EQ(FrameCounter, 0) << what;
        EXPECT_FALSE(plat::CursorShown()) << what;
        // The exit clears exactly these two.
        EXPECT_EQ(QuitRequest, 0) << what;
        EXPECT_EQ(ScreenEffectFrame, 0) << what;
        EXPECT_EQ(MatchAbort, 1) << what;
        EXPECT_EQ(CameraX, 12345) << what;
        EXPECT_EQ(P1().RoundsLost, c.lost0) << what;
    }
}

// The quit is asked for inside the fifth frame (index 4), and that frame still finishes, so five
// round frames run. RoundsLost set to 1 comes back 0 and FrameCounter ends at 5, counted from
// entry's 0.
TEST_F(RoundLoop, RoundEndsAfterTheFrameThatAskedAndCarriesEverythingOver) {
    FrameLog log;
    log.OnFrame = [](TFrameTag, int32_t index) {
        if (index == 4) RequestMatchQuit();
    };
    P1().RoundsLost = 1;
    RunBattle();
    EXPECT_EQ(log.Count(TFrameTag::Round), 5);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(MatchAbort, 1);
    EXPECT_EQ(P1().RoundsLost, 0);
    // The round-start pose ran: the state is where five frames left it, not reset.
    EXPECT_EQ(FrameCounter, 5);
    EXPECT_EQ(EffectSlots[kBannerEffectSlot].Kind, fxReady);
}

// An exit asked for during index 2 ends the loop after that frame: three round frames. LimitHit
// false shows that the loop itself stopped, not the log's frame limit.
TEST_F(RoundLoop, ApplicationExitEndsTheRoundAfterItsFrame) {
    FrameLog log;
    log.OnFrame = [](TFrameTag, int32_t index) {
        if (index == 2) plat::RequestExit();
    };
    RunBattle();
    EXPECT_EQ(log.Count(TFrameTag::Round), 3);
    EXPECT_FALSE(log.LimitHit);
    EXPECT_EQ(QuitRequest, 0);
}

// With an exit already pending at entry, RunBattle runs no frame at all.
TEST_F(RoundLoop, PendingExitRunsNoFrame) {
    plat::RequestExit();
    FrameLog log;
    RunBattle();
    EXPECT_EQ(log.Total(), 0);
}

// ---- Step 3: the computer players' draws ----

// Remembers RandSeed when the side's CpuThink runs.
void RecordSeed(int32_t slot) { FighterRecords[slot].WorkVars[10] = static_cast<int32_t>(RandSeed); }

// Replays the given number of RandInt(1000) draws from a seed and returns the seed after them.
// RandSeed is restored, so computing an expected value does not disturb the generator under test.
uint32_t SeedAfter(uint32_t seed, int32_t draws) {
    const uint32_t saved = RandSeed;
    RandSeed = seed;
    for (int32_t i = 0; i < draws; ++i) RandInt(1000);
    const uint32_t after = RandSeed;
    RandSeed = saved;
    return after;
}

// A seed whose next four draws of 1000 stay at or below 200, so no helper adds draws of its own.
uint32_t QuietSeed() {
    // Tries seeds upward from 1 and leaves RandSeed changed, which is why the caller sets it
    // again. It relies on such a seed existing; otherwise it never returns.
    for (uint32_t seed = 1;; ++seed) {
        RandSeed = seed;
        bool quiet = true;
        for (int32_t i = 0; i < 4; ++i) quiet = quiet && RandInt(1000) <= 200;
        if (quiet) return seed;
    }
}

// With both sides computer, side 0's CpuThink sees the starting seed, side 1's sees one draw, and
// the step makes four in all. A single computer side sees no prior draw and makes two.
struct CpuCase {
    uint8_t computer0, computer1;
    int32_t seenBy0, seenBy1;  // draws made before each side's CpuThink (-1: not called)
    int32_t draws;
};

TEST_F(RoundLoop, ComputerPlayersDrawSlotZeroFirstAndHumansDrawNothing) {
    const CpuCase cases[] = {
        {1, 1, 0, 1, 4},
        {0, 1, -1, 0, 2},
        {1, 0, 0, -1, 2},
        {0, 0, -1, -1, 0},
    };
    for (const CpuCase& c : cases) {
        // Every side gets the recording CpuThink and a marker of -1. A side whose CpuThink is
        // never called keeps -1, which the -1 expectations check.
        for (int32_t s = 0; s < 2; ++s) {
            FighterRecords[s].CpuThink = RecordSeed;
            FighterRecords[s].WorkVars[10] = -1;
        }
        P1().IsComputer = c.computer0;
        P2().IsComputer = c.computer1;
        const uint32_t seed = QuietSeed();
        RandSeed = seed;
        StepComputerPlayers();
        const std::string what = "computer " + std::to_string(c.computer0) + std::to_string(c.computer1);
        const int32_t seen[2] = {c.seenBy0, c.seenBy1};
        for (int32_t s = 0; s < 2; ++s) {
            const int32_t expected = seen[s] < 0 ? -1 : static_cast<int32_t>(SeedAfter(seed, seen[s]));
            EXPECT_EQ(FighterRecords[s].WorkVars[10], expected) << what << " side " << s;
        }
        EXPECT_EQ(RandSeed, SeedAfter(seed, c.draws)) << what;
    }
}

// ---- Steps 5 and 4: input locks ----

struct LockCase {
    bool firstRound;
    // The round frame index at which player 1's held button is first counted: 161 in a first
    // round, 0 in a later one.
    int32_t firstLiveFrame;  // first frame whose end shows player 1's held button counted
};

// Both pads hold button 1 from the first frame. Before firstLiveFrame, neither hold counter nor
// player 2's history may move. At firstLiveFrame all three must have moved.
TEST_F(RoundLoop, IntroLocksBothPadsUntilGoClearsTheLock) {
    const LockCase cases[] = {
        {true, kFirstRoundReadyFrames + 1},
        {false, 0},
    };
    for (const LockCase& c : cases) {
        TBattleStart start;
        start.FirstRound = c.firstRound;
        StartTestMatch(start);
        if (!c.firstRound) P2().RoundsLost = 1;
        SetPad(0, padButton1);
        SetPad(1, padButton1);
        std::vector<int32_t> hold0, hold1, history1;
        std::vector<uint8_t> lock;
        FrameLog log;
        log.OnFrame = [&](TFrameTag tag, int32_t) {
            if (tag != TFrameTag::Round) return;
            hold0.push_back(P1().HoldLP);
            hold1.push_back(P2().HoldLP);
            history1.push_back(P2().InputHistory[0]);
            lock.push_back(RoundIntroLock);
            // Quitting exactly three frames past the first live frame lets the ASSERT on the
            // vector size confirm how many frames ran.
            if (hold0.size() == static_cast<size_t>(c.firstLiveFrame + 3)) RequestMatchQuit();
        };
        RunBattle();
        const std::string what = c.firstRound ? "first round" : "later round";
        ASSERT_EQ(hold0.size(), static_cast<size_t>(c.firstLiveFrame + 3)) << what;
        for (int32_t f = 0; f < c.firstLiveFrame; ++f) {
            EXPECT_EQ(hold0[f], 0) << what << " frame " << f;
            EXPECT_EQ(hold1[f], 0) << what << " frame " << f;
            EXPECT_EQ(history1[f], 0) << what << " frame " << f;
        }
        EXPECT_GT(hold0[c.firstLiveFrame], 0) << what;
        EXPECT_GT(hold1[c.firstLiveFrame], 0) << what;
        EXPECT_NE(history1[c.firstLiveFrame], 0) << what;
        if (c.firstRound) {
            // GO's first frame is the last locked one.
            EXPECT_EQ(lock[c.firstLiveFrame - 2], 1) << what;
            EXPECT_EQ(lock[c.firstLiveFrame - 1], 0) << what;
        }
    }
}

// Player 1 has lost a round, so this is a later round: READY shows through index 38 and GO at
// index 39.
TEST_F(RoundLoop, LaterRoundShowsReadyAtOnce) {
    TBattleStart start;
    start.FirstRound = false;
    StartTestMatch(start);
    P1().RoundsLost = 1;
    std::vector<int32_t> kinds;
    FrameLog log;
    log.OnFrame = [&](TFrameTag, int32_t index) {
        kinds.push_back(EffectSlots[kBannerEffectSlot].Kind);
        if (index == kLaterRoundReadyFrames) RequestMatchQuit();
    };
    RunBattle();
    ASSERT_EQ(kinds.size(), static_cast<size_t>(kLaterRoundReadyFrames + 1));
    EXPECT_EQ(kinds[kLaterRoundReadyFrames - 2], fxReady);
    EXPECT_EQ(kinds[kLaterRoundReadyFrames - 1], fxGo);
}

struct LoserCase {
    uint8_t roundsToWin;
    uint8_t lost1;
    bool locked;
};

// Player 2 is locked out once its RoundsLost has reached RoundsToWin (2 of 2, 1 of 1). Below that
// (2 of 3, 1 of 2) it keeps its input. Player 1, who has lost nothing, keeps input in every row.
TEST_F(RoundLoop, SideThatLostTheMatchGetsNoInputTheWinnerKeepsIt) {
    const LoserCase cases[] = {{2, 2, true}, {3, 2, false}, {1, 1, true}, {2, 1, false}};
    for (const LoserCase& c : cases) {
        TBattleStart start;
        start.FirstRound = false;
        StartTestMatch(start);
        Settings.RoundsToWin = c.roundsToWin;
        P1().RoundsLost = 0;
        P2().RoundsLost = c.lost1;
        SetPad(0, padButton1 | padRight);
        SetPad(1, padButton1 | padLeft);
        FrameLog log;
        log.OnFrame = [](TFrameTag, int32_t index) {
            if (index == 5) RequestMatchQuit();
        };
        RunBattle();
        const std::string what =
            "to win " + std::to_string(c.roundsToWin) + " lost " + std::to_string(c.lost1);
        EXPECT_GT(P1().HoldLP, 0) << what;
        EXPECT_NE(P1().InputHistory[0], 0) << what;
        if (c.locked) {
            EXPECT_EQ(P2().HoldLP, 0) << what;
            EXPECT_EQ(P2().HoldBack + P2().HoldForward, 0) << what;
            EXPECT_EQ(P2().InputHistory[0], 0) << what;
            EXPECT_EQ(P2().ShortHistory[0], 0) << what;
        } else {
            EXPECT_GT(P2().HoldLP, 0) << what;
        }
    }
}

// ---- Steps 9 and 45: JOY2's start button ----

int32_t PauseCalls = 0;
// The pause hooks only count their calls, so the test can see how often the loop pauses.
void CountPause() { ++PauseCalls; }

struct StartCase {
    int32_t pad;
    int32_t toggles;
};

// Start is held on one pad for frames 0 to 2 and released in frame 2's observer. On pad 1 the
// overlay toggles on each held frame: three toggles, ending at 1. On pad 0 it never toggles. Both
// hooks point at CountPause, so either pad's pause call counts, and the count grows 1, 2, 3, then
// stops after release.
TEST_F(RoundLoop, StartHeldThreeFramesTogglesOverlayOnPad2AndPausesEachFrame) {
    const StartCase cases[] = {{1, 3}, {0, 0}};
    for (const StartCase& c : cases) {
        StartTestMatch();
        PauseCalls = 0;
        PauseScreen1P = CountPause;
        PauseScreen2P = CountPause;
        DebugOverlay = 0;
        SetPad(c.pad, padStart);
        std::vector<uint8_t> overlay;
        std::vector<int32_t> pauses;
        FrameLog log;
        log.OnFrame = [&](TFrameTag, int32_t index) {
            overlay.push_back(DebugOverlay);
            pauses.push_back(PauseCalls);
            if (index == 2) ReleasePads();
            if (index == 5) RequestMatchQuit();
        };
        RunBattle();
        const std::string what = "pad " + std::to_string(c.pad);
        ASSERT_EQ(overlay.size(), 6u) << what;
        const std::vector<int32_t> expectedPauses = {1, 2, 3, 3, 3, 3};
        EXPECT_EQ(pauses, expectedPauses) << what;
        int32_t toggles = 0;
        uint8_t last = 0;
        for (uint8_t o : overlay) {
            toggles += o != last ? 1 : 0;
            last = o;
        }
        EXPECT_EQ(toggles, c.toggles) << what;
        EXPECT_EQ(DebugOverlay, c.toggles % 2) << what;
    }
}

// ---- Step 7: the small-velocity snap ----

struct SnapCase {
    uint8_t posture0, posture1;
    int32_t velocity;
    int32_t after0, after1;
};

// A velocity is set to 0 when its absolute value is below the threshold of that fighter's own
// posture. With velocity 5, side 0 in the air (threshold 6) snaps to 0, while side 1 in
// psAirLocked (threshold 4) keeps 5. At -5, the air side still snaps, since the sign does not
// matter.
TEST_F(RoundLoop, SmallVelocitySnapUsesEachFightersOwnPosture) {
    const SnapCase cases[] = {
        {psAir, psAirLocked, 5, 0, 5},  // thresholds 6 and 4
        {psAir, psAirLocked, 4, 0, 4}, {psAir, psAirLocked, 3, 0, 0}, {psAirLocked, psAir, -5, -5, 0},
        {psStand, psCrouch, 9, 0, 9},  // thresholds 10 and 8
        {psStand, psCrouch, 8, 0, 8},  {psStand, psCrouch, 7, 0, 0},  {psStand, psStand, -10, -10, -10},
    };
    for (const SnapCase& c : cases) {
        P1().Posture = c.posture0;
        P2().Posture = c.posture1;
        P1().VelocityX = c.velocity;
        P2().VelocityX = c.velocity;
        StepTrailAndSnap();
        const std::string what = "postures " + std::to_string(c.posture0) + "/" + std::to_string(c.posture1) +
                                 " velocity " + std::to_string(c.velocity);
        EXPECT_EQ(P1().VelocityX, c.after0) << what;
        EXPECT_EQ(P2().VelocityX, c.after1) << what;
        // The step also sets player 1's LandingAction to actStand, whatever the postures.
        EXPECT_EQ(P1().LandingAction, actStand) << what;
    }
}

// ---- Step 10: player 2's interrupt test ----

TEST_F(RoundLoop, InterruptTestCodesLandNewestFirst) {
    // This test runs on the fixture's state without StartTestMatch. It checks that the codes go
    // into player 2's history newest first, with HoldDown set to 1 and HoldLK to 8, and that
    // player 1's history is untouched.
    InterruptTest = 1;
    P2().Action = 180;
    P2().ActionFrame = 10;
    P2().HoldBack = 0;
    P2().HoldForward = 0;
    StepInterruptTest();
    EXPECT_EQ(P2().HoldDown, 1);
    EXPECT_EQ(P2().HoldLK, 8);
    const int32_t expected[4] = {inpDownPress, inpNeutral, inpDown, inpHP};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(P2().InputHistory[i], expected[i]) << i;
    EXPECT_EQ(P1().InputHistory[0], 0);
}

struct InterruptCase {
    uint8_t on;
    int32_t action, frame, holdBack;
    bool injects, holds;
};

// Injection happens for actions 90 and 446 but not for 89 or 447, and not for action 180 at frame
// 3. HoldDown becomes 1 even in rows that inject nothing, but not when HoldBack is 1 or the test
// mode is off.
TEST_F(RoundLoop, InterruptTestConditions) {
    const InterruptCase cases[] = {
        {1, 90, 0, 0, true, true},    {1, 446, 5, 0, true, true},  {1, 89, 0, 0, false, true},
        {1, 447, 0, 0, false, true},  {1, 180, 3, 0, false, true}, {1, 180, 0, 1, true, false},
        {0, 180, 0, 0, false, false},
    };
    for (const InterruptCase& c : cases) {
        StartTestMatch();
        // Histories are cleared so that InputHistory[0] can only equal inpDownPress if this step
        // wrote it.
        ClearInputHistories(1);
        InterruptTest = c.on;
        P2().Action = c.action;
        P2().ActionFrame = c.frame;
        P2().HoldBack = c.holdBack;
        P2().HoldForward = 0;
        P2().HoldDown = 0;
        StepInterruptTest();
        const std::string what = "action " + std::to_string(c.action) + " frame " + std::to_string(c.frame);
        EXPECT_EQ(P2().InputHistory[0] == inpDownPress, c.injects) << what;
        EXPECT_EQ(P2().HoldDown == 1, c.holds) << what;
    }
}

// ---- Step 13: the guard-cancel flash ----

struct CancelFlashCase {
    int32_t prev, action, frame;
    bool flashes;
};

// The flash fires only on frame 0 when the previous action is in 90..178 and the new action is at
// least 1280; 89, 179, 1279 and frame 1 all miss. It sets HurtOff 1, a 4-frame flash with red and
// blue at 4800 and cycle 0, and guard state gsNone. StepFighterDefaults then clears HurtOff
// whether or not the flash fired.
TEST_F(RoundLoop, GuardCancelFlashSetsHurtOffUntilTheFrameDefaults) {
    const CancelFlashCase cases[] = {
        {90, 1280, 0, true},   {178, 2000, 0, true},  {89, 1280, 0, false},
        {179, 1280, 0, false}, {100, 1279, 0, false}, {100, 1280, 1, false},
    };
    for (const CancelFlashCase& c : cases) {
        TFighterRecord& f = P1();
        f.PrevAction = c.prev;
        f.Action = c.action;
        f.ActionFrame = c.frame;
        f.PaletteFlashFrames = 0;
        f.GuardState = gsStand;
        f.HurtOff = 0;
        StepGuardCancelFlash();
        const std::string what = "prev " + std::to_string(c.prev) + " action " + std::to_string(c.action) +
                                 " frame " + std::to_string(c.frame);
        EXPECT_EQ(f.HurtOff, c.flashes ? 1 : 0) << what;
        EXPECT_EQ(f.PaletteFlashFrames, c.flashes ? 4 : 0) << what;
        EXPECT_EQ(f.GuardState, c.flashes ? gsNone : gsStand) << what;
        if (c.flashes) {
            EXPECT_EQ(f.PaletteFlashRed, 4800) << what;
            EXPECT_EQ(f.PaletteFlashBlue, 4800) << what;
            EXPECT_EQ(f.PaletteFlashCycle, 0) << what;
        }
        StepFighterDefaults();
        EXPECT_EQ(f.HurtOff, 0) << what;
    }
}

// ---- Step 47: the frame counter ----

TEST_F(RoundLoop, FrameCounterWrapsAfter66000) {
    // 66000 itself is reached (65999 becomes 66000). Any value at or above 66000 becomes 0,
    // including 70000.
    const int32_t cases[][2] = {{0, 1}, {65998, 65999}, {65999, 66000}, {66000, 0}, {70000, 0}};
    for (const auto& c : cases) {
        FrameCounter = c[0];
        StepFrameCounter();
        EXPECT_EQ(FrameCounter, c[1]) << c[0];
    }
}

// The observer runs after each frame's step. Setting 65998 in frame 0's observer makes the next
// three frames step to 65999, 66000 and then 0.
TEST_F(RoundLoop, FrameCounterWrapsInsideTheRunningRound) {
    std::vector<int32_t> counters;
    FrameLog log;
    log.OnFrame = [&](TFrameTag, int32_t index) {
        if (index == 0) FrameCounter = 65998;
        counters.push_back(FrameCounter);
        if (index == 3) RequestMatchQuit();
    };
    RunBattle();
    const std::vector<int32_t> expected = {65998, 65999, 66000, 0};
    EXPECT_EQ(counters, expected);
}

// ---- Steps 1, 46 and 48: drawing decision, present and pacing ----

struct PaceCase {
    uint8_t frameSkip;
    uint8_t noWait;
    int64_t presents;  // of 6 frames
    bool waits;
};

// FrameSkip 0 and 1 draw all six frames, 2 draws every other frame (3), and 3 draws every third
// (2). In NoWaitMode nothing is presented and the headless clock does not move, so the frames
// neither wait nor draw.
TEST_F(RoundLoop, PresentsOnDrawnFramesOnlyAndPacesUnlessNoWait) {
    const PaceCase cases[] = {
        {1, 0, 6, true}, {0, 0, 6, true}, {2, 0, 3, true}, {3, 0, 2, true}, {1, 1, 0, false}};
    for (const PaceCase& c : cases) {
        StartTestMatch();
        Settings.FrameSkip = c.frameSkip;
        NoWaitMode = c.noWait;
        std::vector<uint8_t> drawn;
        FrameLog log;
        log.OnFrame = [&](TFrameTag, int32_t index) {
            drawn.push_back(DrawThisFrame);
            if (index == 5) RequestMatchQuit();
        };
        const int64_t presentsBefore = plat::PresentCount();
        const uint64_t before = plat::NowMs();
        RunBattle();
        const std::string what =
            "skip " + std::to_string(c.frameSkip) + " nowait " + std::to_string(c.noWait);
        EXPECT_EQ(plat::PresentCount() - presentsBefore, c.presents) << what;
        // Six frames at 60 a second: the sixth slot starts 83 ms into the second.
        if (c.waits) {
            EXPECT_GE(plat::NowMs() - before, 83u) << what;
        } else {
            EXPECT_EQ(plat::NowMs(), before) << what;
        }
        int32_t drawnFrames = 0;
        for (uint8_t d : drawn) drawnFrames += d;
        // DrawThisFrame must agree with the present count, so a frame marked drawn is always
        // presented.
        EXPECT_EQ(drawnFrames, c.presents) << what;
    }
}

// A round plays its READY intro at the set speed from its first frame: frame k of the first second ends
// no earlier than k x 1000 / speed ms after the entry. The meter shows that speed: frames the loop before
// counted in its last, unfinished second are not added to the round's first reading.
TEST_F(RoundLoop, IntroRunsAtTheSetSpeedAndTheMeterShowsIt) {
    const struct {
        uint8_t speed;
        int32_t leftover;  // frames the loop before the round counted in its unfinished second
    } cases[] = {{60, 0}, {60, 27}, {60, 59}, {54, 40}, {120, 100}};
    for (const auto& c : cases) {
        const std::string what =
            "speed " + std::to_string(c.speed) + ", " + std::to_string(c.leftover) + " left";
        StartTestMatch();
        Settings.GameSpeed = c.speed;
        FpsFrameCount = c.leftover;
        MeasuredFps = c.speed;
        // Two meter seconds plus ten frames, so the meter takes at least one reading from the
        // round's own frames.
        const int32_t frames = 2 * c.speed + 10;
        std::vector<uint64_t> ends;
        std::vector<int32_t> shown;
        FrameLog log;
        log.OnFrame = [&](TFrameTag, int32_t index) {
            ends.push_back(plat::NowMs());
            shown.push_back(MeasuredFps);
            if (index + 1 == frames) RequestMatchQuit();
        };
        const uint64_t entry = plat::NowMs();
        RunBattle();
        ASSERT_EQ(log.Count(TFrameTag::Round), frames) << what << ": " << log.Text();
        int32_t early = 0;  // frames of the first second that ended before their slot
        // Slot k starts at k * 1000 / speed ms, using integer division. For speed 54 and k = 1
        // that is 18 ms, so frame 1 may not end before 18 ms after entry.
        for (int32_t k = 0; k < c.speed; ++k)
            early += ends[k] - entry < static_cast<uint64_t>(k * 1000 / c.speed);
        EXPECT_EQ(early, 0) << what;
        // Before the round's first second the meter shows the reading it had; after it, one pacing second
        // of the round's own frames (a second starts as the last slot of the one before ends: speed + 1).
        EXPECT_EQ(*std::min_element(shown.begin(), shown.end()), c.speed) << what;
        EXPECT_LE(*std::max_element(shown.begin(), shown.end()), c.speed + 2) << what;
    }
}

// A pause of seconds in the middle of a meter second: the round goes on at once from a second of its own,
// and the meter keeps its reading until that second has passed instead of reading the frames counted
// before the pause as if they were a second's.
TEST_F(RoundLoop, AfterAPauseTheRoundGoesOnAtOnceAndTheMeterReadsWholeSeconds) {
    for (const uint8_t speed : {54, 60, 120}) {
        const std::string what = "speed " + std::to_string(speed);
        StartTestMatch();
        Settings.GameSpeed = speed;
        MeasuredFps = speed;
        // For speed 60 this is 60 + 40 = 100, the round frame on which start opens the pause.
        const int32_t pauseAt = speed + speed * 2 / 3;  // two thirds into the round's second meter second
        std::vector<int32_t> shown;
        uint64_t pauseEnd = 0;
        uint64_t firstAfter = 0;
        int32_t roundFrames = 0;
        int32_t pauseFrames = 0;
        FrameLog log;
        log.OnFrame = [&](TFrameTag tag, int32_t) {
            if (tag == TFrameTag::Pause) {
                // Held open for two and a half seconds, then closed with button 1.
                ++pauseFrames;
                // Button 1 goes down on pause frame 5 * speed / 2 (150 at 60) and is released on
                // every other pause frame. pauseEnd keeps the time of the last pause frame seen.
                SetPad(0, pauseFrames == 5 * speed / 2 ? padButton1 : 0);
                pauseEnd = plat::NowMs();
                return;
            }
            ++roundFrames;
            shown.push_back(MeasuredFps);
            // Records the time of the first round frame after the pause, to compare with the
            // pause's last frame.
            if (pauseFrames > 0 && firstAfter == 0) firstAfter = plat::NowMs();
            // Start is held for exactly one round frame, so the pause opens once.
            SetPad(0, roundFrames == pauseAt ? padStart : 0);
            // The quit comes three seconds' worth of round frames after the pause, long enough for
            // the meter to read whole seconds again.
            if (roundFrames == pauseAt + 3 * speed) RequestMatchQuit();
        };
        RunBattle();
        // Over two seconds of pause frames confirms that the pause really stayed open before
        // button 1 closed it.
        ASSERT_GT(pauseFrames, 2 * speed) << what;
        // The frame the pause opened in ends without waiting for a slot.
        EXPECT_EQ(firstAfter, pauseEnd) << what;
        EXPECT_GE(*std::min_element(shown.begin(), shown.end()), speed) << what;
        EXPECT_LE(*std::max_element(shown.begin(), shown.end()), speed + 2) << what;
    }
}

// ---- Steps 41 and 42: the frame's hit-stops and super flashes ----

// The freezes a step ran, as lengths: consecutive frames of one tag whose FrameCounter runs on belong to
// one freeze (each freeze starts again from the round's counter).
class FreezeRuns {
public:
    // Groups logged frames into runs. A frame extends the last run only when its tag matches and
    // FrameCounter is exactly one past the previous frame's; anything else starts a new run of
    // length 1.
    FreezeRuns() {
        log_.OnFrame = [this](TFrameTag tag, int32_t) {
            const bool continues = !runs_.empty() && tag == lastTag_ && FrameCounter == lastCounter_ + 1;
            if (continues) {
                ++runs_.back().second;
            } else {
                runs_.push_back({tag, 1});
            }
            lastTag_ = tag;
            lastCounter_ = FrameCounter;
        };
    }
    // Lengths of the runs with the given tag, in the order they ran.
    std::vector<int32_t> Lengths(TFrameTag tag) const {
        std::vector<int32_t> lengths;
        for (const auto& run : runs_) {
            if (run.first == tag) lengths.push_back(run.second);
        }
        return lengths;
    }
    int32_t Total() const { return log_.Total(); }

private:
    FrameLog log_;
    std::vector<std::pair<TFrameTag, int32_t>> runs_;
    // These starting values are never compared on the first frame, because the empty runs_ check
    // comes first.
    TFrameTag lastTag_ = TFrameTag::Round;
    int32_t lastCounter_ = 0;
};

// pair, fighter and object hold each side's FighterHitPair, FighterHitStop and ObjectHitStop. runs
// holds the expected lengths of the HitStop freezes, in order.
struct HitStopCase {
    const char* name;
    uint8_t highTempo;
    int32_t pair[2], fighter[2], object[2];
    std::vector<int32_t> runs;
};

// The fighter stops of both sides add up into one freeze (12 + 16 = 28), and high tempo halves it
// to 14. With odd values each side is halved first: 13 / 2 + 15 / 2 = 6 + 7. A nonzero pair alone
// picks that side's stop. The object stops add up into a second freeze after the fighters' (3 + 4
// = 7). A zero or negative sum freezes nothing.
TEST_F(RoundLoop, HitStopsOfAFrame) {
    const HitStopCase cases[] = {
        {"trade", 0, {1, 1}, {12, 16}, {0, 0}, {28}},
        {"trade in high tempo", 1, {1, 1}, {12, 16}, {0, 0}, {14}},
        {"odd trade in high tempo halves each first", 1, {1, 1}, {13, 15}, {0, 0}, {6 + 7}},
        {"player 1 alone", 0, {3, 0}, {10, 7}, {0, 0}, {10}},
        {"player 2 alone", 0, {0, 2}, {10, 7}, {0, 0}, {7}},
        {"no pair, no stop", 0, {0, 0}, {10, 7}, {0, 0}, {}},
        {"fighters first, then objects", 0, {1, 0}, {10, 0}, {3, 4}, {10, 7}},
        {"objects in high tempo", 1, {0, 0}, {0, 0}, {3, 5}, {1 + 2}},
        {"both in high tempo", 1, {1, 1}, {12, 16}, {5, 6}, {14, 2 + 3}},
        {"object stop of 0", 0, {0, 0}, {0, 0}, {0, 0}, {}},
        {"negative object sum", 0, {0, 0}, {0, 0}, {-3, 2}, {}},
    };
    for (const HitStopCase& c : cases) {
        StartTestMatch();
        HighTempoMode = c.highTempo;
        for (int32_t s = 0; s < 2; ++s) {
            FighterHitPair[s] = c.pair[s];
            FighterHitStop[s] = c.fighter[s];
            ObjectHitStop[s] = c.object[s];
        }
        // 321 must come back unchanged, so the freezes restore the round's counter after running.
        FrameCounter = 321;
        FreezeRuns runs;
        StepHitStops();
        EXPECT_EQ(runs.Lengths(TFrameTag::HitStop), c.runs) << c.name;
        int32_t frames = 0;
        for (int32_t n : c.runs) frames += n;
        EXPECT_EQ(runs.Total(), frames) << c.name;
        for (int32_t s = 0; s < 2; ++s) {
            EXPECT_EQ(FighterHitStop[s], 0) << c.name;
            EXPECT_EQ(ObjectHitStop[s], 0) << c.name;
        }
        EXPECT_EQ(FrameCounter, 321) << c.name;
    }
}

// DrawInFront is set to 1 so the stop's exit shows up: a length of 0 leaves it at 1, and -1 clears
// it.
TEST_F(RoundLoop, ObjectStopRunsEveryFrameEvenWithoutFrames) {
    // A length of 0 returns at once; a negative one still runs the stop's exit.
    const int32_t cases[][2] = {{0, 1}, {-1, 0}};
    for (const auto& c : cases) {
        StartTestMatch();
        P1().DrawInFront = 1;
        ObjectHitStop[0] = c[0];
        StepHitStops();
        EXPECT_EQ(P1().DrawInFront, c[1]) << "object stop " << c[0];
    }
}

struct FlashCase {
    const char* name;
    uint8_t level[2];
    bool freeSlot;
    std::vector<int32_t> hitStops;
    int32_t superFrames;
    int32_t effects[2];  // kind spawned for each side, 0 for none
};

// Level 1 gives a 12-frame hit-stop with fxSuperFlash1, and level 2 gives 16 frames with
// fxSuperFlash2; when both flash, side 0 goes first. Without a free slot the hit-stops still run,
// but no effect spawns. Level 3 runs a 21-frame super freeze with no hit-stop and no effect, and
// level 4 does nothing.
TEST_F(RoundLoop, SuperFlashesByLevel) {
    const FlashCase cases[] = {
        {"level 1", {1, 0}, true, {12}, 0, {fxSuperFlash1, 0}},
        {"level 2", {0, 2}, true, {16}, 0, {0, fxSuperFlash2}},
        {"both, slot order", {2, 1}, true, {16, 12}, 0, {fxSuperFlash2, fxSuperFlash1}},
        {"no free effect slot", {1, 2}, false, {12, 16}, 0, {0, 0}},
        {"level 3", {3, 0}, true, {}, 21, {0, 0}},
        {"other levels", {4, 0}, true, {}, 0, {0, 0}},
    };
    for (const FlashCase& c : cases) {
        StartTestMatch();
        // A busy slot holds a READY banner far from its end.
        for (TEffectSlot& e : EffectSlots)
            e = TEffectSlot{0, 0, -10000, fxReady, 1, c.freeSlot ? -1 : 0, 0, 0};
        for (int32_t s = 0; s < 2; ++s) {
            FighterRecords[s].SuperFlashLevel = c.level[s];
            // The freezes take the pixel positions afresh from the records (on the floor).
            FighterRecords[s].X = (100 + 50 * s) * 100;
            FighterRecords[s].Y = 20400;
            FighterPixelPos[s] = TPoint{100 + 50 * s, 204};
        }
        FreezeRuns runs;
        StepSuperFlashes();
        EXPECT_EQ(runs.Lengths(TFrameTag::HitStop), c.hitStops) << c.name;
        int32_t superFrames = 0;
        for (int32_t n : runs.Lengths(TFrameTag::SuperFreeze)) superFrames += n;
        EXPECT_EQ(superFrames, c.superFrames) << c.name;
        int32_t slot = 0;
        for (int32_t s = 0; s < 2; ++s) {
            if (c.effects[s] == 0) continue;
            // Spawned effects take slots from 0 up, so the second side to flash uses slot 1.
            const TEffectSlot& e = EffectSlots[slot++];
            EXPECT_EQ(e.Kind, c.effects[s]) << c.name << " side " << s;
            EXPECT_EQ(e.X, 100 + 50 * s) << c.name;
            EXPECT_EQ(e.Y, 204) << c.name;
            EXPECT_EQ(e.Behind, 0) << c.name;
        }
        if (!c.freeSlot) {
            for (const TEffectSlot& e : EffectSlots) EXPECT_EQ(e.Kind, fxReady) << c.name;
        }
    }
}

// ---- Whole rounds ----

TEST_F(RoundLoop, ComputerRoundOfTwoTestFightersPlaysToTheEndOfTheKoBanner) {
    // Both sides are computer players with a test jab and start 3000 apart. The loop must end on
    // its own through the KO banner, before the log's frame limit.
    TBattleStart start;
    start.Life = 12000;
    start.Computer[0] = 1;
    start.Computer[1] = 1;
    start.X[0] = 30000;
    start.X[1] = 33000;
    StartTestMatch(start);
    GiveTestJab(0);
    GiveTestJab(1);
    int32_t koFrame = -1;
    FrameLog log;
    log.OnFrame = [&](TFrameTag, int32_t index) {
        if (koFrame < 0 && EffectSlots[kBannerEffectSlot].Kind == fxKo) koFrame = index;
    };

    RunBattle();

    ASSERT_FALSE(log.LimitHit) << "the round never ended";
    // Each registered KO must match exactly one lost round.
    EXPECT_EQ(P1().RoundsLost + P2().RoundsLost, KoRegistered[0] + KoRegistered[1]);
    EXPECT_GE(P1().RoundsLost + P2().RoundsLost, 1);
    EXPECT_GT(koFrame, kFirstRoundReadyFrames);
    // The banner drains the round time, then frees its slot and ends the round.
    EXPECT_GE(log.Total() - koFrame, 85);
    EXPECT_EQ(EffectSlots[kBannerEffectSlot].State, -1);
    EXPECT_GE(RoundTimeAtKo, 1);
    EXPECT_GT(log.Count(TFrameTag::HitStop), 0);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(MatchAbort, 0);
}

// What the fight left after a logic frame, besides the digest: a frame skip must change none of it.
struct TFightSnapshot {
    TFrameTag Tag;
    uint64_t Digest;
    int32_t X[2], Y[2], Life[2], Stamina[2], Action[2], ActionFrame[2], PowerGauge[2];
    int32_t RoundTime, CameraX, CameraY;
    uint32_t Seed;
    int32_t EffectAges[kEffectSlots];
    bool operator==(const TFightSnapshot&) const = default;
};

TFightSnapshot Snapshot(TFrameTag tag) {
    TFightSnapshot s{};
    s.Tag = tag;
    s.Digest = StateDigest();
    for (int32_t i = 0; i < 2; ++i) {
        const TFighterRecord& f = FighterRecords[i];
        s.X[i] = f.X;
        s.Y[i] = f.Y;
        s.Life[i] = f.Life;
        s.Stamina[i] = f.Stamina;
        s.Action[i] = f.Action;
        s.ActionFrame[i] = f.ActionFrame;
        s.PowerGauge[i] = f.PowerGauge;
    }
    s.RoundTime = RoundTime;
    s.CameraX = CameraX;
    s.CameraY = CameraY;
    s.Seed = RandSeed;
    for (int32_t n = 0; n < kEffectSlots; ++n)
        s.EffectAges[n] = EffectSlots[n].State == 0 ? EffectSlots[n].Age : -999;
    return s;
}

// Player 1 jabs every 23 frames and walks in between, player 2 jabs every 31 frames; the round ends
// after 400 round frames.
std::vector<TFightSnapshot> PlayScriptedRound() {
    GiveTestJab(0);
    GiveTestJab(1);
    std::vector<TFightSnapshot> frames;
    int32_t roundFrames = 0;
    FrameLog log;
    log.OnFrame = [&](TFrameTag tag, int32_t) {
        frames.push_back(Snapshot(tag));
        if (tag != TFrameTag::Round) return;
        ++roundFrames;
        SetPad(0, roundFrames % 23 == 0 ? padButton1 : padRight);
        // Player 2 presses the bit one above padButton1 every 31st round frame and holds nothing
        // otherwise.
        SetPad(1, roundFrames % 31 == 0 ? uint16_t(padButton1 << 1) : 0);
        if (roundFrames == 400) RequestMatchQuit();
    };
    RunBattle();
    EXPECT_FALSE(log.LimitHit);
    return frames;
}

// The same scripted round runs twice from the same restart, first drawing every frame and then
// with FrameSkip 2. The tags, digests and whole snapshots must agree frame by frame. The ASSERTs
// stop at the first frame that differs.
TEST_F(RoundLoop, FrameSkipChangesThePicturesOnlyNeverTheFight) {
    TBattleStart start;
    start.FirstRound = false;
    start.X[0] = 29000;
    start.X[1] = 33000;
    RestartBattle(start);
    P2().RoundsLost = 1;
    const std::vector<TFightSnapshot> everyFrame = PlayScriptedRound();

    RestartBattle(start);
    P2().RoundsLost = 1;
    Settings.FrameSkip = 2;
    const std::vector<TFightSnapshot> everyOther = PlayScriptedRound();

    ASSERT_EQ(everyFrame.size(), everyOther.size());
    for (size_t i = 0; i < everyFrame.size(); ++i) {
        ASSERT_EQ(everyFrame[i].Tag, everyOther[i].Tag) << "frame " << i;
        ASSERT_EQ(everyFrame[i].Digest, everyOther[i].Digest) << "frame " << i;
        ASSERT_TRUE(everyFrame[i] == everyOther[i]) << "frame " << i;
    }
    // The script makes a fight worth comparing: hits, freezes and a clock that runs.
    EXPECT_LT(everyFrame.back().Life[1], 100000);
    EXPECT_GT(everyFrame.back().RoundTime, 0);
    int32_t freezes = 0;
    std::set<uint64_t> digests;
    for (const TFightSnapshot& s : everyFrame) {
        freezes += s.Tag == TFrameTag::HitStop ? 1 : 0;
        digests.insert(s.Digest);
    }
    EXPECT_GT(freezes, 0);
    // The digest follows the fight: frames with something moving differ.
    EXPECT_GT(digests.size(), everyFrame.size() / 2);
}

}  // namespace
