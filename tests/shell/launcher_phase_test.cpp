// The launcher phase with a stand-in view: what the user does in the launcher decides whether the game
// starts, and leaving before the game saves nothing.
#include "shell/launcher_phase.h"

#include <gtest/gtest.h>

#include "engine/joykeyex2.h"
#include "framework/shared_state.h"
#include "platform/display.h"
#include "platform/pump.h"
#include "platform/vk.h"
#include "shell/frame_limit.h"
#include "shell/launcher_form.h"
#include "shell/launcher_model.h"
#include "tests/shell/game_run.h"
#include "tests/shell/settings_layout.h"

namespace {

using game_run::GameRun;
using game_run::Int32At;

// Offset in the saved settings bytes where the 640x480 box is stored; the start test expects 1
// there once CheckBox1 was ticked before START.
constexpr size_t kUse640x480Offset = 3;

// What the stand-in view does: at frame ClickAt it clicks Clicks (in order); at frame CloseAt the window
// is closed; Open fails when OpenFails. Like the real view, a frame reports what was decided in it, and a
// close wins over a choice made in the same frame.
struct TViewPlan {
    int32_t ClickAt = -1;
    std::vector<TLauncherControl> Clicks;
    int32_t CloseAt = -1;
    bool OpenFails = false;
};

// The plan and the counters are globals because the view hooks are plain functions with no
// context; RunWithView resets them before each run, so every expectation counts one run only.
TViewPlan Plan;
int32_t Opens = 0;
int32_t Frames = 0;
int32_t Closes = 0;

bool PlanOpen() {
    ++Opens;
    return !Plan.OpenFails;
}
TLauncherFrame PlanFrame() {
    // Post-increment numbers the first frame 0, so a plan with ClickAt 2 clicks during the third
    // call, and Frames reads 3 when that call ends the launcher.
    const int32_t frame = Frames++;
    if (frame == Plan.ClickAt) {
        for (TLauncherControl c : Plan.Clicks) EXPECT_TRUE(ClickControl(c));
    }
    // Checked before the choice so that a close in the same frame as START wins, which the fourth
    // leaving case relies on.
    if (frame == Plan.CloseAt) return TLauncherFrame::Closed;
    // Either request set by a click, in this frame or earlier, ends the launcher with a choice.
    if (LauncherControls.StartRequest != 0 || QuitRequest != 0) return TLauncherFrame::Chosen;
    return TLauncherFrame::Going;
}
void PlanClose() { ++Closes; }

class LauncherPhase : public GameRun {
protected:
    // A settings file that a run which saves nothing leaves as it is.
    std::vector<uint8_t> KnownSettings() {
        // Every byte zero except a few known ones; the launch count starts at 7, so a run that
        // saves shows 8 and one that saves nothing leaves these bytes unchanged.
        std::vector<uint8_t> file(kSaveDataSize, 0);
        file[0] = 1;  // frame skip
        file[1] = 60;
        file[4] = 2;
        file[kLaunchCountOffset] = 7;
        WriteSettings(file);
        return file;
    }

    int RunWithView(const TViewPlan& plan, int64_t frames, bool pressStart = false,
                    const std::string& script = "") {
        Plan = plan;
        Opens = Frames = Closes = 0;
        TProgramOptions o;
        o.Start = pressStart;
        o.Frames = frames;
        Fresh();
        if (!script.empty()) {
            std::string error;
            EXPECT_TRUE(plat::LoadInputScriptText(script, "script", &error)) << error;
        }
        // Each run gets this plan's open, frame and close hooks as the launcher view.
        LauncherView = TLauncherView{PlanOpen, PlanFrame, PlanClose};
        return ProgramMain(o);
    }
};

TEST_F(LauncherPhase, LeavingBeforeTheGameSavesNothing) {
    struct Case {
        const char* Name;
        TViewPlan Plan;
        int64_t Frames;
    };
    const Case cases[] = {
        {"GAME > QUIT", {3, {TLauncherControl::QUIT1}, -1, false}, -1},
        {"ticked a box, then GAME > QUIT",
         {3, {TLauncherControl::CheckBox1, TLauncherControl::QUIT1}, -1, false},
         -1},
        {"window closed", {-1, {}, 4, false}, -1},
        {"GAME > START in the frame the window closed", {3, {TLauncherControl::START1}, 3, false}, -1},
        {"exit request after the frame limit", {-1, {}, -1, false}, 5},
    };
    FillData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<uint8_t> before = KnownSettings();
        // Every way out, whether QUIT, a close, a close beating START, or the frame limit, ends
        // normally with one open and one close, no game, no display and unchanged settings bytes.
        EXPECT_EQ(RunWithView(c.Plan, c.Frames), kExitDone);
        EXPECT_EQ(SettingsBytes(), before);
        EXPECT_EQ(GameStarted, 0);
        EXPECT_EQ(Opens, 1);
        EXPECT_EQ(Closes, 1);
        EXPECT_FALSE(plat::DisplayExists());
    }
}

TEST_F(LauncherPhase, FrameLimitCountsTheLauncherFrames) {
    FillData();
    KnownSettings();
    // A default plan never clicks or closes, so only the 5-frame limit ends the run; the view sees
    // exactly the frames the program counts.
    EXPECT_EQ(RunWithView(TViewPlan{}, 5), kExitDone);
    EXPECT_EQ(Frames, 5);
    EXPECT_EQ(ProgramFramesCounted(), 5);
}

TEST_F(LauncherPhase, StartFromTheViewCarriesTheLauncherBoxesIntoTheGameAndItsSave) {
    FillData();
    KnownSettings();
    const TViewPlan plan{2, {TLauncherControl::CheckBox1, TLauncherControl::START1}, -1, false};
    // The 30-frame limit leaves room for the game to start and save after the launcher ends.
    ASSERT_EQ(RunWithView(plan, 30), kExitDone);
    EXPECT_EQ(Frames, 3);
    EXPECT_EQ(Closes, 1);
    EXPECT_EQ(GameStarted, 1);
    const std::vector<uint8_t> after = SettingsBytes();
    EXPECT_EQ(after[kUse640x480Offset], 1);
    // The save made by the game raises the launch count from 7 to 8.
    EXPECT_EQ(Int32At(after, kLaunchCountOffset), 8);
    EXPECT_EQ(LauncherControls.CheckBox1.Visible, 0);
    EXPECT_EQ(LauncherControls.GAME1.Visible, 0);
}

TEST_F(LauncherPhase, DolphinModesPlayer2Button7IsTheExitKeyOfTheGame) {
    FillData();
    KnownSettings();
    const TViewPlan plan{1, {TLauncherControl::Label3, TLauncherControl::START1}, -1, false};
    // F4 (0x73) well after the game has started.
    ASSERT_EQ(RunWithView(plan, 100000, false, "600 key 0x73 down\n"), kExitDone);
    EXPECT_EQ(LauncherControls.Label3.Red, 1);
    EXPECT_EQ(JOY2.ButtonKeys[6], plat::vk::F4);
    // The run stops far below its 100000-frame limit, so the scripted key ended the game.
    EXPECT_LT(ProgramFramesCounted(), 100);
    EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), 8);
}

TEST_F(LauncherPhase, WithoutAUsableViewOrWithStartTheGameStartsAtOnce) {
    struct Case {
        const char* Name;
        bool OpenFails;
        bool PressStart;
        int32_t Opens;
    };
    const Case cases[] = {
        {"view cannot open", true, false, 1},
        {"--start", false, true, 0},
    };
    FillData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        KnownSettings();
        TViewPlan plan;
        plan.OpenFails = c.OpenFails;
        // A failing open is tried once and then skipped; with the start option the view is never
        // opened, yet the game still starts and saves.
        ASSERT_EQ(RunWithView(plan, 30, c.PressStart), kExitDone);
        EXPECT_EQ(Opens, c.Opens);
        EXPECT_EQ(Frames, 0);
        EXPECT_EQ(Closes, 0);
        EXPECT_EQ(GameStarted, 1);
        EXPECT_EQ(Int32At(SettingsBytes(), kLaunchCountOffset), 8);
    }
}

}  // namespace
