// The built-in pause screens behind the pause hook, run headless on two test fighters: the pads are
// scripted frame by frame through the frame observer.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/battle_globals.h"
#include "engine/fps_meter.h"
#include "engine/input_poll.h"
#include "engine/joykeyex2.h"
#include "engine/pause.h"
#include "engine/round_loop.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "render/devices.h"
#include "render/present.h"
#include "tests/engine/players.h"
#include "tests/support/battle_fixture.h"

namespace {

constexpr int32_t kLimit = 200;

// One pad's state for pause frames [From, To) (To -1: to the end); frames before the first span and in
// gaps are released.
struct PadSpan {
    int32_t From, To;
    uint16_t Bits;
};

uint16_t BitsAt(const std::vector<PadSpan>& spans, int32_t frame) {
    for (const PadSpan& s : spans) {
        if (frame >= s.From && (s.To < 0 || frame < s.To)) return s.Bits;
    }
    return 0;
}

class PauseSeam : public BattleTest {
protected:
    // Runs the pause of pad Pad with the pad scripted by spans (the other pad by otherSpans); returns the
    // number of pause frames. A pause still open after kLimit frames is closed by a new press.
    int32_t RunScripted(int32_t pad, const std::vector<PadSpan>& spans,
                        const std::vector<PadSpan>& otherSpans = {}) {
        const int32_t other = 1 - pad;
        SetPad(pad, BitsAt(spans, 0));
        SetPad(other, BitsAt(otherSpans, 0));
        FrameLog log;
        log.OnFrame = [&](TFrameTag, int32_t index) {
            const int32_t next = index + 1;
            SetPad(pad, next >= kLimit ? (next % 2 == 0 ? padButton1 : 0) : BitsAt(spans, next));
            SetPad(other, BitsAt(otherSpans, next));
        };
        log.Limit = kLimit + 10;
        if (pad == 0) {
            RunPauseScreen1P();
        } else {
            RunPauseScreen2P();
        }
        EXPECT_FALSE(log.LimitHit);
        return log.Count(TFrameTag::Pause);
    }
};

struct PauseButtonCase {
    const char* name;
    std::vector<PadSpan> spans;
    int32_t frames;
};

TEST_F(PauseSeam, Button1CountsFromThe34thFrame) {
    const PauseButtonCase cases[] = {
        {"held from the start", {{0, -1, padButton1}}, 34},
        {"pressed at 20 and held", {{20, -1, padButton1}}, 34},
        {"pressed at 33", {{33, -1, padButton1}}, 34},
        {"pressed at 40", {{40, -1, padButton1}}, 41},
        {"tapped early, pressed at 50", {{5, 10, padButton1}, {50, -1, padButton1}}, 51},
        {"held past 33, pressed anew at 60", {{0, 45, padButton1}, {60, -1, padButton1}}, 34},
        {"other buttons", {{0, -1, uint16_t(padButton1 << 1 | padStart | padLeft)}}, kLimit + 1},
    };
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (const PauseButtonCase& c : cases) {
            StartTestMatch();
            EXPECT_EQ(RunScripted(pad, c.spans), c.frames) << c.name << " pad " << pad;
            EXPECT_EQ(QuitRequest, 0) << c.name;
        }
    }
}

TEST_F(PauseSeam, OnlyItsOwnPadControlsThePause) {
    for (int32_t pad = 0; pad < 2; ++pad) {
        StartTestMatch();
        const int32_t frames = RunScripted(pad, {}, {{0, -1, uint16_t(padButton1 | padDown | padRight)}});
        EXPECT_EQ(frames, kLimit + 1) << "pad " << pad;
        EXPECT_EQ(GuardDisabled, 0) << "pad " << pad;
        EXPECT_EQ(QuitRequest, 0) << "pad " << pad;
    }
}

struct QuitCase {
    const char* name;
    std::vector<PadSpan> spans;
    bool quits;
};

// After a quit, whichever loop polls next takes the keys that chose it, still held, as held; a continue
// goes back to the fight's own rule (button 1 went down since the frame before the pause: a press).
TEST_F(PauseSeam, DownWithButton1QuitsTheMatch) {
    const QuitCase cases[] = {
        {"down and button 1", {{0, -1, uint16_t(padDown | padButton1)}}, true},
        {"down first, then button 1", {{0, 40, padDown}, {40, -1, uint16_t(padDown | padButton1)}}, true},
        {"down let go before button 1", {{0, 40, padDown}, {40, -1, padButton1}}, false},
        {"button 1 alone", {{0, -1, padButton1}}, false},
    };
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (const QuitCase& c : cases) {
            StartTestMatch();
            P1().RoundsLost = 1;
            P2().RoundsLost = 1;
            ReleasePads();
            PollInput();
            RunScripted(pad, c.spans);
            const std::string what = std::string(c.name) + " pad " + std::to_string(pad);
            EXPECT_EQ(QuitRequest, c.quits ? 1 : 0) << what;
            EXPECT_EQ(MatchAbort, c.quits ? 1 : 0) << what;
            EXPECT_EQ(P1().RoundsLost, c.quits ? 0 : 1) << what;
            EXPECT_EQ(P2().RoundsLost, c.quits ? 0 : 1) << what;
            PollInput();
            EXPECT_EQ(FighterRecords[pad].PressLP, c.quits ? 0 : 1) << what;
            EXPECT_EQ(FighterRecords[pad].PressDown, 0) << what;
            EXPECT_EQ(FighterRecords[pad].HoldLP, 1) << what;
        }
    }
}

struct PauseGuardCase {
    uint16_t bits;
    uint8_t before, after;
};

TEST_F(PauseSeam, LeftAndRightSetTheGuardSwitchOnItsOwnPad) {
    const PauseGuardCase cases[] = {
        {padLeft, 1, 0},
        {padRight, 0, 1},
        {uint16_t(padLeft | padRight), 0, 1},
        {uint16_t(padRight | padDown), 0, 1},
        {padUp, 1, 1},
        {0, 0, 0},
    };
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (const PauseGuardCase& c : cases) {
            StartTestMatch();
            GuardDisabled = c.before;
            // The direction only in the first frames, then button 1 alone.
            RunScripted(pad, {{0, 10, c.bits}, {40, -1, padButton1}});
            EXPECT_EQ(GuardDisabled, c.after) << "bits " << c.bits << " pad " << pad;
        }
    }
}

TEST_F(PauseSeam, ShowsTheFrozenPictureAndRestartsPacingOnReturn) {
    plat::LockedSurface back;
    ASSERT_TRUE(plat::Lock(BackBuffer, &back));
    for (int32_t y = 0; y < kPictureHeight; ++y) {
        for (int32_t x = 0; x < kPictureWidth; ++x)
            back.pixels[y * back.pitch + x] = uint8_t(1 + (x + 3 * y) % 200);
    }
    plat::Unlock(BackBuffer);
    PaceFrameIndex = 17;
    FpsFrameCount = 40;  // the fight's unfinished meter second
    const int64_t presents = plat::PresentCount();
    const uint64_t start = plat::NowMs();

    EXPECT_EQ(RunScripted(0, {{0, -1, padButton1}}), 34);

    // The entry's present and one a frame.
    EXPECT_EQ(plat::PresentCount() - presents, 35);
    // 34 paced frames at 60 a second.
    EXPECT_GE(plat::NowMs() - start, 33 * 1000 / 60u);
    EXPECT_EQ(PaceFrameIndex, 0);
    EXPECT_EQ(PaceSecondStart, plat::NowMs());
    EXPECT_EQ(FpsFrameCount, 0);
    EXPECT_EQ(FpsSecondStart, plat::NowMs());
    // Outside the guard line the shown picture is the one the pause froze.
    int32_t differing = 0;
    for (int32_t y = 0; y < kPictureHeight; ++y) {
        if (y >= 64 && y < 72) continue;
        for (int32_t x = 0; x < kPictureWidth; ++x)
            differing += plat::ShownIndex(x, y) != 1 + (x + 3 * y) % 200;
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(PauseSeam, ObserverQuitEndsThePauseLikeItsOwnQuit) {
    P1().RoundsLost = 1;
    FrameLog log;
    log.OnFrame = [](TFrameTag, int32_t index) {
        if (index == 3) RequestMatchQuit();
    };
    RunPauseScreen1P();
    EXPECT_EQ(log.Count(TFrameTag::Pause), 4);
    EXPECT_EQ(QuitRequest, 1);
    EXPECT_EQ(P1().RoundsLost, 0);
}

// ---- The pause inside the round ----

TEST_F(PauseSeam, QuitFromAPauseEndsTheRoundWithBothRoundsLostZero) {
    P1().RoundsLost = 1;
    P2().RoundsLost = 1;
    FrameLog log;
    log.OnFrame = [](TFrameTag tag, int32_t index) {
        // Player 2's start opens player 1's pause, which player 1's pad then controls.
        if (tag == TFrameTag::Round && index == 2) {
            SetPad(1, padStart);
            SetPad(0, padDown | padButton1);
        }
    };
    RunBattle();
    std::string expected;
    for (int32_t i = 0; i < 3; ++i) expected += "round ";
    for (int32_t i = 0; i < 34; ++i) expected += "pause ";
    expected += "round";
    EXPECT_EQ(log.Text(), expected);
    EXPECT_EQ(QuitRequest, 0);  // the round's exit cleared it
    EXPECT_EQ(MatchAbort, 1);
    EXPECT_EQ(P1().RoundsLost, 0);
    EXPECT_EQ(P2().RoundsLost, 0);
}

TEST_F(PauseSeam, ExitRequestEndsThePauseThenTheRound) {
    int32_t pauseFrames = 0;
    FrameLog log;
    SetPad(0, padStart);
    log.OnFrame = [&](TFrameTag tag, int32_t) {
        if (tag == TFrameTag::Pause && ++pauseFrames == 6) plat::RequestExit();
    };
    RunBattle();
    std::string expected;
    for (int32_t i = 0; i < 6; ++i) expected += "pause ";
    expected += "round";
    EXPECT_EQ(log.Text(), expected);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(MatchAbort, 0);
}

TEST_F(PauseSeam, ExitRequestInsideAHitStopEndsItThenTheRound) {
    int32_t roundFrames = 0;
    int32_t stopFrames = 0;
    FrameLog log;
    log.OnFrame = [&](TFrameTag tag, int32_t) {
        if (tag == TFrameTag::Round && ++roundFrames == 3) ObjectHitStop[0] = 20;  // the next frame stops
        if (tag == TFrameTag::HitStop && ++stopFrames == 5) plat::RequestExit();
    };
    RunBattle();
    // The stop ends after its current frame (the request may be seen at the end of this frame or at the
    // pump of the next), then the round after its own.
    EXPECT_GE(stopFrames, 5);
    EXPECT_LE(stopFrames, 6);
    std::string expected = "round round round";
    for (int32_t i = 0; i < stopFrames; ++i) expected += " hitstop";
    expected += " round";
    EXPECT_EQ(log.Text(), expected);
    EXPECT_EQ(QuitRequest, 0);
}

}  // namespace
