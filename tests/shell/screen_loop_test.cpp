// The front-end frame loop: the order of its steps, drawing and presenting only on drawn frames, how a
// loop ends, the pacing slots, the 60th-frame palette step, the wrap, and a loop opened inside another.
#include "shell/screen_loop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fps_meter.h"
#include "engine/joykeyex2.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "render/palette_effects.h"
#include "render/present.h"

namespace {

// What the steps saw, as "name:FrameCounter" words.
std::vector<std::string> Events;
int32_t LogicCalls = 0;
int32_t StopAfter = -1;  // Logic returns false on this call (1-based)
void (*OnLogic)(int32_t call) = nullptr;

void Note(const char* what) { Events.push_back(std::string(what) + ":" + std::to_string(FrameCounter)); }
void NoteReset() { Note("reset"); }
void NotePrepare() {
    // The poll has run: a held key shows in the side's hold counter.
    Note(FighterRecords[0].HoldLP > 0 ? "prepare+lp" : "prepare");
}
void NoteDraw() { Note(DrawThisFrame ? "draw" : "draw-on-skipped-frame"); }
bool NoteLogic() {
    Note("logic");
    ++LogicCalls;
    if (OnLogic != nullptr) OnLogic(LogicCalls);
    return LogicCalls != StopAfter;
}
void NotePalette() { Note("palette"); }
void NoteEnd(TFrameTag tag) {
    Events.push_back(std::string(FrameTagName(tag)) + ":" + std::to_string(FrameCounter));
}

TScreenSteps AllSteps(TFrameTag tag = TFrameTag::Title) {
    TScreenSteps steps;
    steps.Tag = tag;
    steps.FrameReset = NoteReset;
    steps.Prepare = NotePrepare;
    steps.Draw = NoteDraw;
    steps.Logic = NoteLogic;
    steps.PaletteRefresh = NotePalette;
    return steps;
}

class ScreenLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateDirectX());
        SetDefaultPadKeys();
        Settings.GameSpeed = 60;
        Settings.FrameSkip = 1;
        Events.clear();
        LogicCalls = 0;
        StopAfter = -1;
        OnLogic = nullptr;
        FrameObserver = NoteEnd;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        ReleaseDirectX();
    }
};

TEST_F(ScreenLoop, StepsRunInOrderAndPixelsOnlyOnDrawnFrames) {
    Settings.FrameSkip = 2;
    plat::SetKeyState(JOY.ButtonKeys[0], true);
    EnterScreenLoop();
    StopAfter = 3;
    const int64_t presents = plat::PresentCount();
    RunScreenLoop(AllSteps());
    const std::vector<std::string> expected = {
        "reset:0", "prepare+lp:0", "draw:0",  "logic:0", "title:1",  // drawn
        "reset:1", "prepare+lp:1", "logic:1", "title:2",             // skipped: no picture
        "reset:2", "prepare+lp:2", "draw:2",  "logic:2", "title:3",  // drawn, and the last
    };
    EXPECT_EQ(Events, expected);
    EXPECT_EQ(plat::PresentCount() - presents, 2);
}

struct TEndCase {
    const char* Name;
    void (*AtThirdLogic)();
    int32_t Frames;
};

void StopByLogic() { StopAfter = 3; }
void SetQuitRequest() { QuitRequest = 1; }
void AskToExit() { plat::RequestExit(); }

TEST_F(ScreenLoop, EndsAfterTheFrameThatStopsItOrTheNextOneOnAQuitRequest) {
    // The logic's own stop ends the loop with that frame; QuitRequest raised during a frame is seen at
    // the next frame's head, and that frame still runs to its end; after the exit request no frame runs.
    const TEndCase cases[] = {
        {"logic", StopByLogic, 3},
        {"QuitRequest", SetQuitRequest, 4},
        {"exit request", AskToExit, 3},
    };
    for (const TEndCase& c : cases) {
        plat::ResetAllState();
        SetUp();
        static void (*atThird)() = nullptr;
        atThird = c.AtThirdLogic;
        OnLogic = [](int32_t call) {
            if (call == 3) atThird();
        };
        QuitRequest = 1;  // left over from an earlier loop: the entry clears it
        EnterScreenLoop();
        TScreenSteps steps;
        steps.Logic = NoteLogic;
        RunScreenLoop(steps);
        EXPECT_EQ(LogicCalls, c.Frames) << c.Name;
        EXPECT_EQ(Events.back(), "title:" + std::to_string(c.Frames)) << c.Name;
        TearDown();
    }
}

TEST_F(ScreenLoop, FramesKeepToTheirPacingSlots) {
    // Frame n of a pacing second ends no earlier than n x 1000 / speed ms after the second began, and
    // at the first whole millisecond of that slot; the first frame of a second never waits. The loop's
    // first second starts with the loop, whatever slot and second the loop before had reached.
    for (const uint8_t speed : {54, 60, 120}) {
        Settings.GameSpeed = speed;
        static std::vector<uint64_t> ends;
        ends.clear();
        FrameObserver = [](TFrameTag) { ends.push_back(plat::NowMs()); };
        PaceFrameIndex = speed - 2;
        PaceSecondStart = plat::NowMs();
        EnterScreenLoop();
        const uint64_t start = plat::NowMs();
        LogicCalls = 0;
        StopAfter = 2 * speed + 1;
        TScreenSteps steps;
        steps.Logic = NoteLogic;
        RunScreenLoop(steps);
        ASSERT_EQ(ends.size(), size_t{2} * speed + 1u);
        for (int32_t n = 0; n < speed; ++n) {
            const auto slot = static_cast<uint64_t>(std::ceil(1000.0L / speed * n));
            EXPECT_EQ(ends[static_cast<size_t>(n)] - start, slot) << "speed " << int{speed} << " frame " << n;
        }
        const uint64_t secondStart = ends[static_cast<size_t>(speed - 1)];
        EXPECT_EQ(ends[speed], secondStart) << "speed " << int{speed};
        EXPECT_GE(ends[static_cast<size_t>(2 * speed - 1)] - secondStart, 1000u * (speed - 1) / speed);
    }
}

TEST_F(ScreenLoop, PaletteStepEverySixtiethFrameAndWrapAt30000) {
    EnterScreenLoop();
    StopAfter = 125;
    TScreenSteps steps;
    steps.Logic = NoteLogic;
    steps.PaletteRefresh = NotePalette;
    RunScreenLoop(steps);
    std::vector<std::string> palette;
    for (const std::string& e : Events) {
        if (e.rfind("palette", 0) == 0) palette.push_back(e);
    }
    EXPECT_EQ(palette, (std::vector<std::string>{"palette:60", "palette:120"}));

    Events.clear();
    LogicCalls = 0;
    StopAfter = 3;
    OnLogic = [](int32_t call) {
        if (call == 1) FrameCounter = 29998;
    };
    EnterScreenLoop();
    RunScreenLoop(steps);
    EXPECT_EQ(Events, (std::vector<std::string>{"logic:0", "title:29999", "logic:29999", "palette:30000",
                                                "title:0", "logic:0", "title:1"}));
}

TEST_F(ScreenLoop, EntryResetsTheCountersEffectsAndRequest) {
    FrameCounter = 77;
    FpsFrameCount = 5;
    MeasuredFps = 59;
    ScreenEffectNo = 3;
    ScreenEffectFrame = 40;
    FlashBurstKind = 2;
    FlashBurstFrame = 9;
    TransitionKind = 2;
    TransitionFrame = 50;
    QuitRequest = 1;
    plat::WaitUntil(plat::NowMs() + 1500);
    EnterScreenLoop();
    EXPECT_EQ(FrameCounter, 0);
    EXPECT_EQ(ScreenEffectNo, 0);
    EXPECT_EQ(ScreenEffectFrame, 0);
    EXPECT_EQ(FlashBurstKind, 0);
    EXPECT_EQ(FlashBurstFrame, 0);
    EXPECT_EQ(TransitionKind, 1);  // the wipe-in
    EXPECT_EQ(TransitionFrame, 0);
    EXPECT_EQ(QuitRequest, 0);
}

// A screen's meter reads 0 from its entry until the screen has run a whole second of frames, however long
// its set-up took after the entry and whatever the loop before left read or counted; then whole seconds.
TEST_F(ScreenLoop, TheMeterReadsZeroUntilTheScreensFirstWholeSecond) {
    for (const uint8_t speed : {54, 60, 120}) {
        Settings.GameSpeed = speed;
        FpsFrameCount = 5;
        MeasuredFps = 59;
        plat::WaitUntil(plat::NowMs() + 1500);
        EnterScreenLoop();
        EXPECT_EQ(MeasuredFps, 0) << "speed " << int{speed};
        plat::WaitUntil(plat::NowMs() + 700);  // the screen's loads
        static std::vector<int32_t> shown;
        shown.clear();
        FrameObserver = [](TFrameTag) { shown.push_back(MeasuredFps); };
        LogicCalls = 0;
        StopAfter = 3 * speed;
        TScreenSteps steps;
        steps.Logic = NoteLogic;
        RunScreenLoop(steps);
        size_t first = 0;
        while (first < shown.size() && shown[first] == 0) ++first;
        ASSERT_LT(first, shown.size()) << "speed " << int{speed};
        EXPECT_GE(first, size_t{speed}) << "speed " << int{speed};
        EXPECT_LE(first, size_t{speed} + 3) << "speed " << int{speed};
        for (size_t k = first; k < shown.size(); ++k) {
            EXPECT_GE(shown[k], speed) << "speed " << int{speed} << " frame " << k;
            EXPECT_LE(shown[k], speed + 2) << "speed " << int{speed} << " frame " << k;
        }
    }
}

int32_t InnerCalls = 0;
bool InnerLogic() { return ++InnerCalls < 5; }
bool OuterLogic() {
    ++LogicCalls;
    if (LogicCalls == 2) {
        // A screen opened from this one: its entry clears QuitRequest and FrameCounter; this loop goes
        // on afterwards from the shared counter.
        EnterScreenLoop();
        TScreenSteps inner;
        inner.Tag = TFrameTag::VersusSelect;
        inner.Logic = InnerLogic;
        RunScreenLoop(inner);
    }
    return LogicCalls < 4;
}

TEST_F(ScreenLoop, ALoopOpenedFromTheLogicLeavesTheOuterLoopRunning) {
    InnerCalls = 0;
    EnterScreenLoop();
    TScreenSteps outer;
    outer.Logic = OuterLogic;
    RunScreenLoop(outer);
    EXPECT_EQ(Events, (std::vector<std::string>{"title:1", "versus-select:1", "versus-select:2",
                                                "versus-select:3", "versus-select:4", "versus-select:5",
                                                "title:6", "title:7", "title:8"}));
}

// A screen opened from another's logic is shown at once, whatever slot the outer one had reached; the
// outer one goes on at once too, after whatever its logic still did (a reload). The inner screen's meter
// reads 0 from its entry; the outer one goes on with that reading and never reads part of a second.
struct TFrameEnd {
    TFrameTag Tag;
    uint64_t Ms;
    int32_t Shown;
};
std::vector<TFrameEnd> FrameEnds;
uint64_t ReloadDone = 0;
bool OuterOpensAfterASecond() {
    ++LogicCalls;
    if (LogicCalls == 80) {
        EnterScreenLoop();
        InnerCalls = 0;
        TScreenSteps inner;
        inner.Tag = TFrameTag::ColorSelect;
        inner.Logic = [] { return ++InnerCalls < 30; };
        RunScreenLoop(inner);
        plat::WaitUntil(plat::NowMs() + 800);
        ReloadDone = plat::NowMs();
    }
    return LogicCalls < 80 + 3 * 60;
}

TEST_F(ScreenLoop, BothLoopsGoOnAtOnceAcrossALoopOpenedInside) {
    FrameEnds.clear();
    FrameObserver = [](TFrameTag tag) { FrameEnds.push_back({tag, plat::NowMs(), MeasuredFps}); };
    PaceFrameIndex = 50;
    EnterScreenLoop();
    TScreenSteps outer;
    outer.Logic = OuterOpensAfterASecond;
    RunScreenLoop(outer);
    size_t innerFirst = 0;
    while (innerFirst < FrameEnds.size() && FrameEnds[innerFirst].Tag != TFrameTag::ColorSelect) ++innerFirst;
    ASSERT_EQ(innerFirst, 79u);
    // The period at 60 a second, as whole milliseconds.
    EXPECT_LE(FrameEnds[innerFirst].Ms - FrameEnds[innerFirst - 1].Ms, 17u);
    const size_t outerBack = innerFirst + 30;
    ASSERT_EQ(FrameEnds[outerBack].Tag, TFrameTag::Title);
    EXPECT_EQ(FrameEnds[outerBack].Ms, ReloadDone);
    EXPECT_EQ(FrameEnds[0].Shown, 0);
    for (size_t k = 0; k < FrameEnds.size(); ++k) {
        if (FrameEnds[k].Shown == 0) continue;
        EXPECT_GE(FrameEnds[k].Shown, 60) << "frame " << k;
        EXPECT_LE(FrameEnds[k].Shown, 62) << "frame " << k;
    }
    EXPECT_NE(FrameEnds.back().Shown, 0);
}

}  // namespace
