// The game's pause screens on two test fighters, pads scripted frame by frame through the frame
// observer: when button 1 counts, the quit, the guard switch, the picture they show, and the pause
// inside the round loop.
#include "shell/pause_screens.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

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
#include "tests/support/battle_fixture.h"

namespace {

constexpr int32_t kLimit = 200;

// A pad's bits for pause frames [From, To) (To -1: to the end); released elsewhere.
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

uint8_t SheetPattern(int32_t x, int32_t y) { return static_cast<uint8_t>(1 + (x * 7 + y * 13) % 250); }
uint8_t FightPattern(int32_t x, int32_t y) { return static_cast<uint8_t>(1 + (x + 3 * y) % 200); }

void Paint(plat::Surface surface, int32_t width, int32_t height, uint8_t (*pattern)(int32_t, int32_t)) {
    plat::LockedSurface locked;
    ASSERT_TRUE(plat::Lock(surface, &locked));
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) locked.pixels[y * locked.pitch + x] = pattern(x, y);
    }
    plat::Unlock(surface);
}

class PauseScreens : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        InstallGamePauseScreens();
    }

    // Runs the pause of pad Pad (0: 1P, 1: 2P) with the pads scripted; returns its frame count. A pause
    // still open after kLimit frames is closed by fresh presses of button 1.
    int32_t RunScripted(int32_t pad, const std::vector<PadSpan>& spans,
                        const std::vector<PadSpan>& other = {}) {
        SetPad(pad, BitsAt(spans, 0));
        SetPad(1 - pad, BitsAt(other, 0));
        FrameLog log;
        log.OnFrame = [&](TFrameTag, int32_t index) {
            const int32_t next = index + 1;
            SetPad(pad, next >= kLimit ? (next % 2 == 0 ? padButton1 : 0) : BitsAt(spans, next));
            SetPad(1 - pad, BitsAt(other, next));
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

TEST_F(PauseScreens, Button1CountsFromThe34thFrameOnItsOwnPad) {
    const struct {
        const char* name;
        std::vector<PadSpan> spans;
        std::vector<PadSpan> other;
        int32_t frames;
    } cases[] = {
        {"held from the start", {{0, -1, padButton1}}, {}, 34},
        {"pressed at 40", {{40, -1, padButton1}}, {}, 41},
        {"released within 33 frames", {{3, 20, padButton1}}, {}, kLimit + 1},
        {"released early, pressed at 50", {{3, 20, padButton1}, {50, -1, padButton1}}, {}, 51},
        {"other buttons and start", {{0, -1, uint16_t(padButton1 << 1 | padStart)}}, {}, kLimit + 1},
        {"the other pad", {}, {{0, -1, uint16_t(padButton1 | padDown | padRight)}}, kLimit + 1},
    };
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (const auto& c : cases) {
            StartTestMatch();
            EXPECT_EQ(RunScripted(pad, c.spans, c.other), c.frames) << c.name << ", pad " << pad;
            EXPECT_EQ(QuitRequest, 0) << c.name;
            EXPECT_EQ(GuardDisabled, 0) << c.name;
        }
    }
}

TEST_F(PauseScreens, DownWhileButton1ClosesItQuitsTheMatch) {
    const struct {
        const char* name;
        std::vector<PadSpan> spans;
        bool quits;
    } cases[] = {
        {"down and button 1 from the start", {{0, -1, uint16_t(padDown | padButton1)}}, true},
        {"down held, then button 1", {{0, 40, padDown}, {40, -1, uint16_t(padDown | padButton1)}}, true},
        {"down let go before button 1", {{0, 40, padDown}, {40, -1, padButton1}}, false},
    };
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (const auto& c : cases) {
            StartTestMatch();
            FighterRecords[0].RoundsLost = 1;
            FighterRecords[1].RoundsLost = 1;
            RunScripted(pad, c.spans);
            const std::string what = std::string(c.name) + ", pad " + std::to_string(pad);
            EXPECT_EQ(QuitRequest, c.quits ? 1 : 0) << what;
            EXPECT_EQ(MatchAbort, c.quits ? 1 : 0) << what;
            EXPECT_EQ(FighterRecords[0].RoundsLost, c.quits ? 0 : 1) << what;
            EXPECT_EQ(FighterRecords[1].RoundsLost, c.quits ? 0 : 1) << what;
        }
    }
}

// The pause reads its pad itself, so the fight's previous states predate it. After a quit, whichever
// loop polls next (the rest of a hit-stop, the wipe, the selects, the title) takes the down and button 1
// still held as held. A continue goes back to the same fight under its own rule: button 1 went down since
// the frame before the pause, a press; replays, which hold no pauses, play the fight on that way.
TEST_F(PauseScreens, AfterAQuitTheKeysThatChoseItAreHeldNotPressed) {
    const struct {
        const char* name;
        uint16_t bits;  // held from the pause's first frame on, and after it
        bool quits;
    } cases[] = {
        {"quit", uint16_t(padDown | padButton1), true},
        {"continue", padButton1, false},
    };
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (const auto& c : cases) {
            const std::string what = std::string(c.name) + ", pad " + std::to_string(pad);
            StartTestMatch();
            ReleasePads();
            PollInput();
            RunScripted(pad, {{0, -1, c.bits}});
            ASSERT_EQ(QuitRequest, c.quits ? 1 : 0) << what;
            PollInput();
            const TFighterRecord& side = FighterRecords[pad];
            EXPECT_EQ(side.PressLP, c.quits ? 0 : 1) << what;
            EXPECT_EQ(side.PressDown, 0) << what;
            EXPECT_EQ(side.HoldLP, 1) << what;
            EXPECT_EQ(side.HoldDown, c.quits ? 1 : 0) << what;
        }
    }
}

TEST_F(PauseScreens, LeftAndRightSwitchTheGuardAtOnceAlsoWithDownHeld) {
    const struct {
        uint16_t bits;
        uint8_t before, after;
    } cases[] = {
        {padLeft, 1, 0},
        {padRight, 0, 1},
        {uint16_t(padLeft | padRight), 0, 1},
        {uint16_t(padRight | padDown), 0, 1},
        {uint16_t(padLeft | padDown), 1, 0},
        {padUp, 1, 1},
    };
    for (int32_t pad = 0; pad < 2; ++pad) {
        for (const auto& c : cases) {
            StartTestMatch();
            GuardDisabled = c.before;
            std::vector<uint8_t> seen;
            FrameLog log;
            log.OnFrame = [&](TFrameTag, int32_t index) {
                seen.push_back(GuardDisabled);
                SetPad(pad, index + 1 < 40 ? 0 : padButton1);
            };
            SetPad(pad, c.bits);  // the first frame only
            if (pad == 0) {
                RunPauseScreen1P();
            } else {
                RunPauseScreen2P();
            }
            ASSERT_FALSE(seen.empty());
            EXPECT_EQ(seen.front(), c.after) << "bits " << c.bits << ", pad " << pad;
            EXPECT_EQ(GuardDisabled, c.after);
            EXPECT_EQ(QuitRequest, 0) << "down alone never quits";
        }
    }
}

TEST_F(PauseScreens, ShowsTheFrozenFightWithTheGuardLineTitleAndCursor) {
    Paint(SystemSheet, 320, 2480, SheetPattern);
    const struct {
        uint16_t lastBits;
        uint8_t guard;
        int32_t cursorTop;  // system sheet row of the cursor picture shown
    } cases[] = {
        {padButton1, 0, 1640},
        {uint16_t(padDown | padButton1), 1, 1664},
    };
    for (const auto& c : cases) {
        StartTestMatch();
        Paint(BackBuffer, kPictureWidth, kPictureHeight, FightPattern);
        GuardDisabled = c.guard;
        PaceFrameIndex = 17;
        FpsFrameCount = 40;  // the fight's unfinished meter second
        const int64_t presents = plat::PresentCount();
        const uint64_t start = plat::NowMs();

        EXPECT_EQ(RunScripted(0, {{0, -1, c.lastBits}}), 34);

        // The entry's present and one a frame, paced at 60 a second; the pacing and the meter's second
        // start afresh, so the fight's frames before the pause make no reading.
        EXPECT_EQ(plat::PresentCount() - presents, 35);
        EXPECT_GE(plat::NowMs() - start, 33 * 1000 / 60u);
        EXPECT_EQ(PaceFrameIndex, 0);
        EXPECT_EQ(PaceSecondStart, plat::NowMs());
        EXPECT_EQ(FpsFrameCount, 0);
        EXPECT_EQ(FpsSecondStart, plat::NowMs());

        int32_t wrong = 0;
        for (int32_t y = 0; y < kPictureHeight; ++y) {
            for (int32_t x = 0; x < kPictureWidth; ++x) {
                const uint8_t shown = plat::ShownIndex(x, y);
                if (y >= 64 && y < 72 && x >= 112 && x < 112 + 13 * 8) continue;  // the guard line
                if (x >= 140 && x < 180 && y >= 96 && y < 112) {
                    wrong += shown != SheetPattern(248 + x - 140, 64 + y - 96);
                } else if (x >= 144 && x < 176 && y >= 120 && y < 144) {
                    wrong += shown != SheetPattern(256 + x - 144, c.cursorTop + y - 120);
                } else {
                    wrong += shown != FightPattern(x, y);
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "cursor from row " << c.cursorTop;
        // The guard line is drawn from the font, so it differs from the frozen fight.
        int32_t lineDiffers = 0;
        for (int32_t x = 112; x < 112 + 12 * 8; ++x)
            lineDiffers += plat::ShownIndex(x, 66) != FightPattern(x, 66);
        EXPECT_GT(lineDiffers, 0);
    }
}

TEST_F(PauseScreens, TheExitRequestEndsThePauseAsAContinue) {
    FighterRecords[0].RoundsLost = 1;
    SetPad(0, padDown);
    FrameLog log;
    log.OnFrame = [](TFrameTag, int32_t index) {
        if (index == 4) plat::RequestExit();
    };
    RunPauseScreen1P();
    EXPECT_EQ(log.Count(TFrameTag::Pause), 5);
    EXPECT_EQ(QuitRequest, 0);
    EXPECT_EQ(MatchAbort, 0);
    EXPECT_EQ(FighterRecords[0].RoundsLost, 1);
}

// ---- Inside the round loop ----

TEST_F(PauseScreens, PlayerTwosStartInARoundFrameOpensPlayerOnesPause) {
    FighterRecords[0].RoundsLost = 1;
    FighterRecords[1].RoundsLost = 1;
    FrameLog log;
    log.OnFrame = [](TFrameTag tag, int32_t index) {
        if (tag == TFrameTag::Round && index == 2) {
            SetPad(1, padStart);
            SetPad(0, padDown | padButton1);
        }
    };
    RunBattle();
    std::string expected = "round round round";
    for (int32_t i = 0; i < 34; ++i) expected += " pause";
    expected += " round";
    EXPECT_EQ(log.Text(), expected);
    EXPECT_EQ(MatchAbort, 1);
    EXPECT_EQ(FighterRecords[0].RoundsLost, 0);
    EXPECT_EQ(FighterRecords[1].RoundsLost, 0);
}

TEST_F(PauseScreens, AStartButtonStillHeldReopensThePauseNextFrame) {
    SetPad(0, padStart | padButton1);
    FrameLog log;
    int32_t pauses = 0;
    log.OnFrame = [&](TFrameTag tag, int32_t) {
        if (tag == TFrameTag::Round && ++pauses == 1) {
            SetPad(0, padStart | padDown | padButton1);  // the second pause quits
        }
    };
    RunBattle();
    std::string expected;
    for (int32_t i = 0; i < 34; ++i) expected += "pause ";
    expected += "round";
    for (int32_t i = 0; i < 34; ++i) expected += " pause";
    expected += " round";
    EXPECT_EQ(log.Text(), expected);
    EXPECT_EQ(MatchAbort, 1);
}

}  // namespace
