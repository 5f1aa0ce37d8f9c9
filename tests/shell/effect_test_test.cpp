// The effect test: choosing the kind, placing it in the first free slot, running every live slot, and
// how the K.O. banner's quit request stays inside the test.
#include "shell/effect_test.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/constants.h"
#include "framework/effect_slots.h"
#include "framework/shared_state.h"
#include "render/present.h"
#include "shell/config_screen.h"
#include "tests/shell/pad_keys.h"
#include "tests/shell/select_fixture.h"

namespace {

using select_test::kLP;

class EffectFixture : public select_test::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        FreeEffectSlots(effGameStart);
    }
    void TapEach(int32_t first, const std::vector<uint16_t>& pads) {
        for (size_t i = 0; i < pads.size(); ++i) Tap(first + 2 * static_cast<int32_t>(i), pads[i]);
    }
    // Kind chosen by taps, triggered, then left with LK after Frames more frames.
    void Trigger(const std::vector<uint16_t>& choose, int32_t frames) {
        TapEach(0, choose);
        const int32_t at = 2 * static_cast<int32_t>(choose.size());
        Tap(at, kLP);
        Tap(at + frames, kLK);
    }
};

using EffectTest = EffectFixture;

struct TNumberCase {
    const char* Name;
    std::vector<std::array<uint16_t, 2>> Taps;  // pad 0 and pad 1, two frames apart
    int32_t Number;
};

class EffectNumbers : public EffectFixture, public ::testing::WithParamInterface<TNumberCase> {};

TEST_P(EffectNumbers, NumberWrapsOverTheKinds) {
    const TNumberCase& c = GetParam();
    for (size_t i = 0; i < c.Taps.size(); ++i) Tap(2 * static_cast<int32_t>(i), c.Taps[i][0], c.Taps[i][1]);
    Tap(2 * static_cast<int32_t>(c.Taps.size()), kLK);
    BeginScript();
    RunEffectTest();
    EXPECT_EQ(EffectTestScreen.Number, c.Number);
    EXPECT_EQ(FramesTagged(TFrameTag::EffectTest), 2 * static_cast<int32_t>(c.Taps.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    EffectTest, EffectNumbers,
    ::testing::Values(TNumberCase{"UpFromOneIsTwentyFive", {{kUp, 0}}, 25},
                      TNumberCase{"DownFromTwentyFiveIsOne", {{kUp, 0}, {kDown, 0}}, 1},
                      TNumberCase{"UpAndBackTogetherStepTwo", {{kDown, 0}, {kDown, 0}, {kUp | kLeft, 0}}, 1},
                      TNumberCase{"BothPadsDownStepOnce", {{kDown, kDown}}, 2},
                      TNumberCase{"ForwardOnTheOtherPad", {{0, kRight}, {0, kRight}}, 3}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EffectTest, TwoTriggersRunTwoEffectsOfTheKind) {
    EffectSlots[1].Variant = 3;
    // Kind 2, triggered twice; LK long after.
    Tap(0, kDown);
    Tap(2, kLP);
    Tap(4, kLP);
    std::vector<std::array<int32_t, 2>> ages;
    AfterFrame = [&](int32_t frame, TFrameTag) {
        if (frame == 5) ages.push_back({EffectSlots[0].Age, EffectSlots[1].Age});
    };
    LastFrame(5);
    BeginScript();
    Tap(5, kLK);
    RunEffectTest();
    for (int32_t slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(EffectSlots[slot].Kind, 2);
        EXPECT_EQ(EffectSlots[slot].X, 160);
        EXPECT_EQ(EffectSlots[slot].Y, 120);
        EXPECT_EQ(EffectSlots[slot].Side, 1);
        EXPECT_EQ(EffectSlots[slot].Behind, 0);
    }
    EXPECT_EQ(EffectSlots[1].Variant, 3);
    EXPECT_EQ(EffectSlots[2].State, -1);
    // Placed in frames 2 and 4 and run in the frame they were placed.
    ASSERT_EQ(ages.size(), 1u);
    EXPECT_EQ(ages[0][0], 4);
    EXPECT_EQ(ages[0][1], 2);
}

TEST_F(EffectTest, ReadyTurnsIntoGoAndRunsOn) {
    // Kind 16: ten ups from 1.
    std::vector<uint16_t> ups(10, kUp);
    Trigger(ups, 100);
    std::vector<int32_t> kinds;
    AfterFrame = [&](int32_t, TFrameTag) {
        if (EffectSlots[0].State == 0) kinds.push_back(EffectSlots[0].Kind);
    };
    BeginScript();
    RunEffectTest();
    ASSERT_GT(kinds.size(), 41u);
    EXPECT_EQ(kinds.front(), fxReady);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), fxReady), 39) << "ready until its age 39";
    EXPECT_EQ(kinds[39], fxGo);
    EXPECT_EQ(kinds.back(), fxGo);
}

TEST_F(EffectTest, FullSlotsHoldTheTriggerAndLockTheNumber) {
    for (TEffectSlot& s : EffectSlots) {
        s.State = 0;
        s.Kind = 0;  // a kind no pass runs: the slot stays taken
    }
    Tap(0, kLP);
    TapEach(2, {kDown, kDown});
    Tap(10, kDown);
    Tap(12, kLK);
    AfterFrame = [&](int32_t frame, TFrameTag) {
        if (frame == 7) EffectSlots[5].State = -1;
    };
    BeginScript();
    RunEffectTest();
    // The downs while every slot was taken did nothing; the kind placed in frame 8 is still 1.
    EXPECT_EQ(EffectSlots[5].Kind, 1);
    EXPECT_EQ(EffectTestScreen.Number, 2);
}

// The K.O. banner ends with the quit request; neither the test nor the configuration screen stops.
TEST_F(EffectTest, KoBannerQuitStaysInsideTheTest) {
    ShellCalls.RunEffectTest = RunEffectTest;
    FighterRecords[0].FacingRight = 1;
    // Configuration: up twice to the effect test's row, LP.
    Tap(0, kUp);
    Tap(2, kUp);
    Tap(4, kLP);
    // Effect test from frame 4 on: kind 11 is ten downs from 1.
    for (int32_t i = 0; i < 10; ++i) Tap(6 + 2 * i, kDown);
    Tap(26, kLP);
    Tap(700, kLK);
    // Back in the configuration: two ups to exit, LP.
    Tap(702, kUp);
    Tap(704, kUp);
    Tap(706, kLP);
    bool quitSeen = false;
    int32_t kind = 0;
    AfterFrame = [&](int32_t frame, TFrameTag tag) {
        if (tag == TFrameTag::EffectTest && QuitRequest != 0) quitSeen = true;
        if (frame == 27) kind = EffectSlots[0].Kind;
    };
    BeginScript();
    RunConfigScreen();
    EXPECT_EQ(kind, fxKo);
    EXPECT_TRUE(quitSeen);
    // The test's frames are 4 to 700 (the configuration frame that opened it ends after them, as 701).
    EXPECT_EQ(FramesTagged(TFrameTag::EffectTest), 697);
    EXPECT_EQ(FramesTagged(TFrameTag::Config), 10);
    EXPECT_EQ(ConfigRow, crExit);
    EXPECT_EQ(QuitRequest, 0);
}

}  // namespace
