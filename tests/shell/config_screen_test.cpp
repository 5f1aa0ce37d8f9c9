// The configuration screen: how the cursor moves and wraps into the two hidden rows, what each row's
// left and right do to the settings, the copies the fight reads, and the handicap bars.
#include "shell/config_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/shared_state.h"
#include "render/devices.h"
#include "render/present.h"
#include "render/sheets.h"
#include "shell/screen_loop.h"
#include "tests/render/canvas.h"
#include "tests/shell/pad_keys.h"
#include "tests/shell/select_fixture.h"

namespace {

using select_test::kHP;
using select_test::kLP;
using select_test::TCall;

// The fixture's start values set up the expected numbers below. For example, speed 60 plus three
// per right press gives 66 after two presses.
class ConfigFixture : public select_test::SelectFixture {
protected:
    void SetUp() override {
        SelectFixture::SetUp();
        // These lambdas capture nothing, so they reach the fixture through Active. Each records
        // its screen's name and the row the cursor was on.
        ShellCalls.RunPaletteEditor = [] {
            static_cast<ConfigFixture*>(Active)->Note("editor", ConfigRow, 0);
        };
        ShellCalls.RunEffectTest = [] { static_cast<ConfigFixture*>(Active)->Note("effects", ConfigRow, 0); };
        Settings.GameSpeed = 60;
        Settings.FrameSkip = 1;
        Settings.RoundsToWin = 2;
        Settings.Translucency = 0;
        Settings.DamageRate = 100;
        Settings.Handicap[0] = 100;
        Settings.Handicap[1] = 100;
        Settings.Switches[0] = 0;
        FighterRecords[0].FacingRight = 1;
        FighterRecords[1].FacingRight = 1;
    }
    // Taps are two frames apart so each is a fresh press.
    void TapEach(int32_t first, const std::vector<uint16_t>& pads) {
        // For example, first 10 with three pads taps on frames 10, 12 and 14.
        for (size_t i = 0; i < pads.size(); ++i) Tap(first + 2 * static_cast<int32_t>(i), pads[i]);
    }
};

using ConfigScreen = ConfigFixture;

struct TRowCase {
    const char* Name;
    std::vector<uint16_t> Pad0;  // taps on pad 0, two frames apart from frame 0
    uint16_t BothUpFrame;        // 1: both pads press up in frame 40
    int32_t Row;                 // where the cursor ends
    std::vector<TCall> Calls;    // the hidden screens opened
};

class ConfigRows : public ConfigFixture, public ::testing::WithParamInterface<TRowCase> {};

TEST_P(ConfigRows, CursorWrapsIntoTheHiddenRows) {
    const TRowCase& c = GetParam();
    TapEach(0, c.Pad0);
    if (c.BothUpFrame != 0) Tap(40, kUp, kUp);
    LastFrame(60);
    BeginScript();
    RunConfigScreen();
    EXPECT_EQ(ConfigRow, c.Row);
    // Editor calls come before effect-test calls. Each case expects at most one call, so the order
    // never matters.
    std::vector<TCall> opened = CallsNamed("editor");
    for (const TCall& call : CallsNamed("effects")) opened.push_back(call);
    EXPECT_EQ(opened, c.Calls);
    // LastFrame 60 gives frames 0 to 60, so opening a hidden screen never ends the config screen.
    EXPECT_EQ(FramesTagged(TFrameTag::Config), 61);
}

// Going up from the top, the rows run blank, effect test, then palette editor. Taps land on frames
// 0, 2, 4 and so on, so the tenth tap, LP, is frame 18 and the third, HP, is frame 4; those are
// the frames the calls carry. After three downs, both pads pressing up in one frame end on
// crFrameSkip.
INSTANTIATE_TEST_SUITE_P(
    ConfigScreen, ConfigRows,
    ::testing::Values(TRowCase{"UpFromTheTopIsTheBlankRow", {kUp}, 0, crBlank, {}},
                      TRowCase{"ThreeMoreUpsReachExitFromBelow", {kUp, kUp, kUp}, 0, crPaletteEditor, {}},
                      TRowCase{"DownFromTheBlankRowIsTheTop", {kUp, kDown}, 0, crSpeed, {}},
                      TRowCase{"DownPastExitOpensNothingWithoutLp",
                               {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown},
                               0,
                               crPaletteEditor,
                               {}},
                      TRowCase{"BothPadsUpMoveTwoRows", {kDown, kDown, kDown}, 1, crFrameSkip, {}},
                      // Down nine times reaches the palette editor's row; the menu stays on it afterwards.
                      TRowCase{"LpOnRowNineOpensTheEditor",
                               {kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kLP},
                               0,
                               crPaletteEditor,
                               {{"editor", crPaletteEditor, 0, 18}}},
                      TRowCase{"HpOnRowTenOpensTheEffectTest",
                               {kUp, kUp, kHP},
                               0,
                               crEffectTest,
                               {{"effects", crEffectTest, 0, 4}}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The fifth tap, on frame 8, ends the screen, so frames 0 to 8 make 9. Leaving also clears
// WatchMode and FrameCounter.
TEST_F(ConfigScreen, LpOnExitEndsTheScreenInThatFrame) {
    WatchMode = 1;
    TapEach(0, {kUp, kUp, kUp, kUp, kLP});
    BeginScript();
    RunConfigScreen();
    EXPECT_EQ(ConfigRow, crExit);
    EXPECT_EQ(FramesTagged(TFrameTag::Config), 9);
    EXPECT_EQ(WatchMode, 0);
    EXPECT_EQ(FrameCounter, 0);
}

// What a row does to its setting: start value, taps (two frames apart) or a hold, result.
struct TValueCase {
    const char* Name;
    // Going down, rows 0 to 8 are speed, frame skip, rounds, translucency, damage, the two
    // handicaps, training and exit; row 9 is the palette editor.
    int32_t Downs;  // rows down from the top before the presses
    void (*Start)();
    std::vector<uint16_t> Taps;
    int32_t HoldFrames;  // then right held this long
    int32_t (*Read)();
    int32_t Expected;
};

class ConfigValues : public ConfigFixture, public ::testing::WithParamInterface<TValueCase> {};

TEST_P(ConfigValues, RowActionsStayInRange) {
    const TValueCase& c = GetParam();
    if (c.Start != nullptr) c.Start();
    std::vector<uint16_t> taps(static_cast<size_t>(c.Downs), kDown);
    taps.insert(taps.end(), c.Taps.begin(), c.Taps.end());
    TapEach(0, taps);
    // The frame after the last tap is left empty so the hold starts as a fresh press. With four
    // downs on frames 0 to 6, right is held from frame 10 and released on frame 70.
    const int32_t holdFrom = 2 * static_cast<int32_t>(taps.size()) + 2;
    if (c.HoldFrames > 0) {
        Keys(holdFrom, kRight);
        Keys(holdFrom + c.HoldFrames, 0);
    }
    // Four more frames run after the release.
    LastFrame(holdFrom + c.HoldFrames + 4);
    BeginScript();
    RunConfigScreen();
    EXPECT_EQ(c.Read(), c.Expected);
}

// These plain functions fill TValueCase::Read, which takes a function pointer.
int32_t Speed() { return Settings.GameSpeed; }
int32_t Skip() { return Settings.FrameSkip; }
int32_t Rounds() { return Settings.RoundsToWin; }
int32_t Damage() { return Settings.DamageRate; }
int32_t Handicap1() { return Settings.Handicap[0]; }
int32_t Handicap2() { return Settings.Handicap[1]; }
int32_t Training() { return Settings.Switches[0]; }

// Speed moves in steps of 3 between 54 and 120. Entering with speed 93 forces skip 2 without any
// press. Skip stays within 1 to 5, and damage within 0 to 255. A handicap held 40 frames from 99
// stops at 100. Training toggles on either direction, so left, right, right from 0 ends on 1.
// Damage held 60 frames from 100 reaches 141, while speed held 40 frames steps only once.
INSTANTIATE_TEST_SUITE_P(
    ConfigScreen, ConfigValues,
    ::testing::Values(
        TValueCase{"SpeedTwoRights", 0, nullptr, {kRight, kRight}, 0, Speed, 66},
        TValueCase{"SpeedThreeRightsGoesPastTheMarks", 0, nullptr, {kRight, kRight, kRight}, 0, Speed, 69},
        TValueCase{"SpeedFloor", 0, [] { Settings.GameSpeed = 54; }, {kLeft}, 0, Speed, 54},
        TValueCase{"SpeedCeiling", 0, [] { Settings.GameSpeed = 120; }, {kRight}, 0, Speed, 120},
        TValueCase{"SpeedAboveNinetyForcesSkipTwo", 0, [] { Settings.GameSpeed = 93; }, {}, 0, Skip, 2},
        TValueCase{"SkipStopsAtFive", 1, [] { Settings.FrameSkip = 4; }, {kRight, kRight}, 0, Skip, 5},
        TValueCase{"SkipStopsAtOne", 1, nullptr, {kLeft}, 0, Skip, 1},
        TValueCase{"RoundsUpAndDown", 2, nullptr, {kRight, kRight, kLeft}, 0, Rounds, 3},
        TValueCase{"DamageHeldSixtyFrames", 4, nullptr, {}, 60, Damage, 141},
        TValueCase{"DamageCeiling", 4, [] { Settings.DamageRate = 255; }, {kRight}, 30, Damage, 255},
        TValueCase{"DamageFloor", 4, [] { Settings.DamageRate = 0; }, {kLeft}, 0, Damage, 0},
        TValueCase{"HandicapOneCeiling", 5, [] { Settings.Handicap[0] = 99; }, {}, 40, Handicap1, 100},
        TValueCase{"HandicapTwoLeft", 6, nullptr, {kLeft, kLeft}, 0, Handicap2, 98},
        TValueCase{"TrainingEitherWayToggles", 7, nullptr, {kLeft, kRight, kRight}, 0, Training, 1},
        // No repeat on a row that is not a number.
        TValueCase{"SpeedDoesNotRepeat", 0, nullptr, {}, 40, Speed, 63}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ConfigScreen, BothPadsPressingRightActOnce) {
    // Both pads pressing right in one frame step the speed once, to 63 rather than 66.
    Tap(0, kRight, kRight);
    LastFrame(3);
    BeginScript();
    RunConfigScreen();
    EXPECT_EQ(Settings.GameSpeed, 63);
}

TEST_F(ConfigScreen, TranslucencyToggleReloadsTheSystemSheet) {
    // Both sheets are loaded first, to serve as the pictures each translucency setting must
    // reload.
    LoadGpc(SystemSheet, 320, 2480, 0, 192, "SYS_AL.GPC", true);
    const canvas::TImage translucent = canvas::Read(SystemSheet);
    LoadGpc(SystemSheet, 320, 2480, 0, 192, "SYS.GPC", true);
    const canvas::TImage solid = canvas::Read(SystemSheet);

    struct TStep {
        int32_t Presses;
        uint8_t Setting;
        const canvas::TImage* Sheet;
    };
    for (const TStep& step : {TStep{1, 1, &translucent}, TStep{2, 0, &solid}}) {
        // Each step starts from reset platform state and a freshly set-up fixture. One right turns
        // translucency on, and two turn it on and back off.
        plat::ResetAllState();
        SetUp();
        // Scribbled over, so only a reload brings the sheet back.
        canvas::Write(SystemSheet, canvas::Blank(320, 2480, 7));
        std::vector<uint16_t> taps = {kDown, kDown, kDown};
        for (int32_t i = 0; i < step.Presses; ++i) taps.push_back(kRight);
        TapEach(0, taps);
        // The last tap falls on frame 8.
        LastFrame(12);
        BeginScript();
        RunConfigScreen();
        EXPECT_EQ(Settings.Translucency, step.Setting);
        EXPECT_TRUE(canvas::Read(SystemSheet).Pixels == step.Sheet->Pixels) << step.Presses;
        TearDown();
    }
    // The framework runs TearDown after the test body, so the fixture is set up again for it.
    SetUp();
}

// With frame skip 5 most frames are not drawn; the fight still sees a change made just before leaving.
TEST_F(ConfigScreen, CopiesForTheFightDoNotWaitForADrawnFrame) {
    Settings.FrameSkip = 5;
    std::vector<uint16_t> taps = {kDown, kDown, kDown, kDown};
    TapEach(0, taps);
    // The downs on frames 0 to 6 put the cursor on the damage row. The later downs on 10 to 14
    // reach training, and the down on 17 reaches exit; the LP on frame 18 ends the screen, giving
    // 19 frames.
    Tap(8, kRight);  // damage 101
    TapEach(10, {kDown, kDown, kDown});
    Tap(16, kRight);  // training on
    Tap(17, kDown);   // exit row
    Tap(18, kLP);
    BeginScript();
    RunConfigScreen();
    EXPECT_EQ(FramesTagged(TFrameTag::Config), 19);
    // TrainingMode and DamageRatePercent are the copies the fight reads.
    EXPECT_EQ(TrainingMode, 1);
    EXPECT_EQ(DamageRatePercent, 101);
}

TEST_F(ConfigScreen, HandicapBarsShowTheValue) {
    struct TBar {
        int32_t Handicap[2];
    };
    // Each entry reruns the whole screen from a fresh script with its own handicaps.
    for (const TBar& b : {TBar{{0, 100}}, TBar{{37, 0}}}) {
        Settings.Handicap[0] = b.Handicap[0];
        Settings.Handicap[1] = b.Handicap[1];
        // Past the opening wipe.
        LastFrame(101);
        BeginScript();
        RunConfigScreen();
        const canvas::TImage shown = canvas::Read(BackBuffer);
        for (int32_t side = 0; side < 2; ++side) {
            const int32_t top = side == 0 ? 132 : 156;
            for (int32_t y = top; y < top + 8; ++y) {
                for (int32_t x = 144; x < 244; ++x) {
                    // The track runs from x 144 to 243. Handicap 37 fills x 144 to 180 with 205
                    // and leaves x 181 to 243 as 222.
                    const uint8_t want = x < 144 + b.Handicap[side] ? 205 : 222;
                    ASSERT_EQ(shown.At(x, y), want) << "side " << side << " at " << x << "," << y;
                }
            }
            // The pixel just past the track is not track colour, so the bar is exactly 100 wide.
            EXPECT_NE(shown.At(244, top), 222);
        }
    }
}

}  // namespace
