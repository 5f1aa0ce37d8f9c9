// The launcher in a real window, under a virtual display (xvfb-run) with the software renderer. The
// pictures go to $TEST_DUMP_DIR (launcher.bmp, game.bmp) for a person to look at.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/frame_observer.h"
#include "framework/shared_state.h"
#include "platform/dialog.h"
#include "platform/display.h"
#include "platform/launcher_window.h"
#include "platform/platform.h"
#include "platform/pump.h"
#include "shell/launcher_model.h"
#include "shell/launcher_phase.h"
#include "shell/launcher_view/launcher_sdl.h"
#include "shell/launcher_view/launcher_ui.h"
#include "shell/leak_counter.h"
#include "shell/program_entry.h"
#include "tests/shell/game_run.h"

namespace {

using C = TLauncherControl;

// Uses TEST_DUMP_DIR when it is set and not empty, otherwise a fixed folder under the system temp
// directory. The folder is created on every call, so callers can write into it at once.
std::filesystem::path DumpDir() {
    const char* dir = std::getenv("TEST_DUMP_DIR");
    std::filesystem::path path = dir != nullptr && dir[0] != '\0'
                                     ? std::filesystem::path(dir)
                                     : std::filesystem::temp_directory_path() / "torve-launcher-window";
    std::filesystem::create_directories(path);
    return path;
}

// A 24-bit bottom-up BMP as 0xRRGGBB rows, top row first.
struct TImage {
    // Pixel count is width * height, stored row by row from the top.
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
    // Row-major lookup with no bounds check; callers keep x and y inside width and height.
    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Little-endian 32-bit read at byte offset at; the caller must make sure at + 3 is inside b. Only
// the top byte is widened first, because shifting a promoted int left by 24 could overflow.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Accepts only uncompressed 24-bit images with a positive height; other BMPs and a missing or
// short file return false. The pixel data starts at the header's offset field, and each file row
// is padded to a multiple of four bytes.
bool ReadBmp24(const std::filesystem::path& path, TImage* image) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 54 bytes covers the file header and the info header fields read below; bytes 28 and 29 hold
    // the bit count.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (b[28] | (b[29] << 8)) != 24) return false;
    const uint32_t offset = Le32(b, 10);
    const auto width = static_cast<int32_t>(Le32(b, 18));
    const auto height = static_cast<int32_t>(Le32(b, 22));
    // Rounds the row size up to a multiple of 4, e.g. width 641 gives 1923 bytes, padded to 1924.
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    // A top-down BMP has a negative height and is rejected here, as is pixel data that runs past
    // the end of the file.
    if (width <= 0 || height <= 0 || offset + stride * height > b.size()) return false;
    image->width = width;
    image->height = height;
    image->pixels.assign(static_cast<size_t>(width) * height, 0);
    for (int32_t y = 0; y < height; ++y) {
        // Bottom-up storage: picture row y is file row height - 1 - y.
        const uint8_t* row = b.data() + offset + stride * (height - 1 - y);
        for (int32_t x = 0; x < width; ++x) {
            // File bytes are blue, green, red; they are packed into 0xRRGGBB.
            image->pixels[static_cast<size_t>(y) * width + x] =
                (uint32_t{row[x * 3 + 2]} << 16) | (uint32_t{row[x * 3 + 1]} << 8) | row[x * 3];
        }
    }
    return true;
}

// The window's own colour: the most common one.
uint32_t Background(const TImage& image) {
    // The map iterates colours in ascending order and only a strictly larger count replaces the
    // best, so a tie goes to the lower colour value. An empty image gives 0.
    std::map<uint32_t, int> counts;
    for (uint32_t p : image.pixels) ++counts[p];
    uint32_t best = 0;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) best = colour, most = count;
    }
    return best;
}

// Pixels other than the background inside [left, right) x [top, bottom).
int Ink(const TImage& image, uint32_t background, float left, float top, float right, float bottom) {
    int ink = 0;
    // Float edges are truncated toward zero, e.g. 32.5 starts at column 32. Right and bottom are
    // clipped to the image.
    for (auto y = static_cast<int32_t>(top); y < static_cast<int32_t>(bottom) && y < image.height; ++y) {
        for (auto x = static_cast<int32_t>(left); x < static_cast<int32_t>(right) && x < image.width; ++x) {
            if (image.At(x, y) != background) ++ink;
        }
    }
    return ink;
}

// Each test gets a freshly initialised SDL platform at scale 2, with vsync and dialogs off. It is
// skipped when no X display is present.
class LauncherWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
        plat::PlatformOptions options;
        options.scale = 2;
        options.vsync = false;
        options.dialogs = false;
        std::string error;
        ASSERT_TRUE(plat::InitPlatform(options, &error)) << error;
        ASSERT_STREQ(plat::BackendName(), "sdl");
    }
    void TearDown() override {
        CloseLauncherView();
        plat::ShutdownPlatform();
    }
};

// Checks the launcher's window and drawn controls, then checks that the game display reuses that
// same window at 640x480.
TEST_F(LauncherWindow, ShowsTheControlsThenTheDisplayTakesTheSameWindowOn) {
    ASSERT_TRUE(OpenLauncherView());
    const uint32_t id = plat::WindowId();
    ASSERT_NE(id, 0u);
    int32_t width = 0, height = 0;
    ASSERT_TRUE(plat::WindowClientSize(&width, &height));
    EXPECT_EQ(width, kLauncherClientWidth);
    // The client area includes the menu bar above the launcher's controls.
    EXPECT_EQ(height, kLauncherClientHeight + kLauncherMenuBarHeight);
    // A few frames let the new window map and settle.
    for (int i = 0; i < 10; ++i) ASSERT_EQ(LauncherViewFrame(), TLauncherFrame::Going);

    const std::filesystem::path launcherBmp = DumpDir() / "launcher.bmp";
    std::string error;
    ASSERT_TRUE(plat::SaveWindowBmp(launcherBmp.string(), &error)) << error;
    TImage image;
    ASSERT_TRUE(ReadBmp24(launcherBmp, &image));
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    // Used as the blank colour: a control passes when its rectangle holds at least one pixel of
    // another colour.
    const uint32_t background = Background(image);
    const C shown[] = {C::CheckBox1,  C::CheckBox2,  C::CheckBox3,  C::CheckBox4,  C::CheckBox6,
                       C::CheckBox7,  C::CheckBox9,  C::CheckBox10, C::CheckBox11, C::CheckBox12,
                       C::CheckBox13, C::CheckBox14, C::ComboBox17, C::SpinEdit1,  C::SpinEdit2,
                       C::Label2,     C::Label3,     C::Label4,     C::GAME1,      C::FONTCONF,
                       C::DRIVER1};
    for (C c : shown) {
        const TLauncherUiRect r = LauncherUiRect(c);
        ASSERT_TRUE(r.drawn) << static_cast<int>(c);
        EXPECT_GT(Ink(image, background, r.left, r.top, r.right, r.bottom), 0) << static_cast<int>(c);
    }
    // The hidden CheckBox8's place stays empty.
    const float menu = kLauncherMenuBarHeight;
    // These are CheckBox8's coordinates in launcher space, shifted down by the menu bar like every
    // other control.
    EXPECT_EQ(Ink(image, background, 232, 32 + menu, 344, 48 + menu), 0);

    // GAME > START: the frame that chose it is shown and says so, then the view is gone for good.
    ASSERT_TRUE(ClickControl(C::START1));
    // The view is asked for one more frame after the click; that frame reports the choice.
    EXPECT_EQ(LauncherViewFrame(), TLauncherFrame::Chosen);
    CloseLauncherView();
    // Closing must drop both the ImGui context and the launcher's renderer before the display
    // takes the window.
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
    EXPECT_EQ(plat::LauncherRenderer(), nullptr);

    plat::DisplayConfig config;
    config.softwareOnly = true;
    plat::Surface primary, back;
    ASSERT_TRUE(plat::CreateDisplay(config, &primary, &back));
    // Same window id means the display took over the launcher's window instead of opening a new
    // one.
    EXPECT_EQ(plat::WindowId(), id);
    ASSERT_TRUE(plat::WindowClientSize(&width, &height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    plat::PaletteEntry colours[256] = {};
    // Palette index 1 is pure red; index 0 stays all zero, so it shows black.
    colours[1] = plat::PaletteEntry{255, 0, 0, 0};
    const plat::Palette palette = plat::CreatePalette(colours);
    plat::AttachPalette(primary, palette);
    // Fills only the top-left 160x240 block. The test then samples (10,10) inside it for red and
    // (630,470) outside it for black.
    plat::ColorFill(back, plat::Rect{0, 0, 160, 240}, 1);
    plat::Flip(true);
    const std::filesystem::path takenOn = DumpDir() / "taken-on.bmp";
    ASSERT_TRUE(plat::SaveWindowBmp(takenOn.string(), &error)) << error;
    ASSERT_TRUE(ReadBmp24(takenOn, &image));
    // This shot only serves the check, so it is removed and not left for a person.
    std::filesystem::remove(takenOn);
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.At(10, 10), 0xFF0000u);
    EXPECT_EQ(image.At(630, 470), 0u);
    plat::ReleasePalette(palette);
}

// The whole program in a window on a temporary copy of the data. The test's view wraps the real one: at
// frame ClickAt it clicks Clicks, or asks to leave as a closed window does when Close is set.
struct TRunPlan {
    // Zero-based view frame on which the clicks happen.
    int32_t ClickAt = 5;
    std::vector<C> Clicks;
    bool Close = false;
};
// The view and observer callbacks are free functions, so they report through these globals.
// RunInWindow resets them before every run.
TRunPlan Plan;
int32_t ViewFrames = 0;
// -1 until PlanOpen runs, so a launcher that never opened is visible.
int32_t BoxesBeforeOpen = -1;
uint32_t LauncherId = 0;
// Stays true unless PlanClose ran and saw the ImGui context gone.
bool ContextLeftAtClose = true;
int32_t GameFrames = 0;
uint32_t GameWindowId = 0;
bool GameShotSaved = false;

bool PlanOpen() {
    // Taken before opening, so it counts the message boxes shown before the window exists.
    BoxesBeforeOpen = plat::MessageBoxCount();
    const bool open = OpenLauncherView();
    LauncherId = plat::WindowId();
    return open;
}
TLauncherFrame PlanFrame() {
    const TLauncherFrame on = LauncherViewFrame();
    // The frame is drawn and its result taken before the clicks, so that call returns the frame's
    // own result.
    if (ViewFrames++ == Plan.ClickAt) {
        for (C c : Plan.Clicks) EXPECT_TRUE(ClickControl(c));
        if (Plan.Close) plat::RequestExit();
    }
    return on;
}
void PlanClose() {
    CloseLauncherView();
    ContextLeftAtClose = ImGui::GetCurrentContext() != nullptr;
}

// A picture of the running game, a while after the start.
void WatchGame(TFrameTag) {
    if (++GameFrames != 80) return;
    GameWindowId = plat::WindowId();
    std::string error;
    GameShotSaved = plat::SaveWindowBmp((DumpDir() / "game.bmp").string(), &error);
    EXPECT_TRUE(GameShotSaved) << error;
}

class LauncherProgram : public game_run::GameRun {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
        GameRun::SetUp();
    }
    void TearDown() override {
        // The platform is shut down before the base fixture's own teardown.
        plat::ShutdownPlatform();
        GameRun::TearDown();
    }

    // Returns ProgramMain's status; it uses EXPECT instead of ASSERT because gtest's ASSERT macros
    // need a void function.
    int RunInWindow(const TRunPlan& plan, int64_t frames) {
        Plan = plan;
        ViewFrames = GameFrames = 0;
        BoxesBeforeOpen = -1;
        LauncherId = GameWindowId = 0;
        ContextLeftAtClose = true;
        GameShotSaved = false;
        // Clears shared state so a second run in one test starts like the first.
        plat::ResetAllState();
        RegisterRoster();
        plat::PlatformOptions options;
        options.dataFolder = Data().string();
        options.scale = 1;
        options.vsync = false;
        options.dialogs = false;
        std::string error;
        EXPECT_TRUE(plat::InitPlatform(options, &error)) << error;
        EXPECT_STREQ(plat::BackendName(), "sdl");
        // Wraps the real launcher view so the plan can click or ask to exit at its frame.
        LauncherView = TLauncherView{PlanOpen, PlanFrame, PlanClose};
        FrameObserver = WatchGame;
        TProgramOptions o;
        o.Frames = frames;
        // Counted as the program counts: the launcher's drawing leaves nothing of the game's behind.
        InstallLeakCounter();
        const int status = ProgramMain(o);
        // leaks_ receives the count from RemoveLeakCounter.
        leaks_ = RemoveLeakCounter();
        return status;
    }

    int32_t leaks_ = 0;
};

TEST_F(LauncherProgram, StartTurnsTheLauncherIntoTheGameInTheSameWindow) {
    FillData();
    ASSERT_EQ(RunInWindow(TRunPlan{5, {C::CheckBox1, C::START1}, false}, 200), kExitDone);
    // No settings file yet: the welcome box came before the window.
    EXPECT_EQ(BoxesBeforeOpen, 1);
    // Frames 0 to 5: the view is not called again after the frame that clicked START.
    EXPECT_EQ(ViewFrames, 6);
    EXPECT_NE(LauncherId, 0u);
    EXPECT_FALSE(ContextLeftAtClose);
    ASSERT_TRUE(GameShotSaved);
    // The game's shot came from the launcher's window.
    EXPECT_EQ(GameWindowId, LauncherId);
    TImage game;
    ASSERT_TRUE(ReadBmp24(DumpDir() / "game.bmp", &game));
    EXPECT_EQ(game.width, 640);  // the ticked 640x480 box
    EXPECT_EQ(game.height, 480);
    // The new settings file holds the launcher's choice.
    EXPECT_EQ(SettingsBytes().at(3), 1);
}

TEST_F(LauncherProgram, LeavingTheLauncherSavesNothing) {
    FillData();
    // A first run that starts at once writes a settings file to compare against.
    ASSERT_EQ(RunInWindow(TRunPlan{0, {C::START1}, false}, 10), kExitDone);
    const std::vector<uint8_t> saved = SettingsBytes();
    ASSERT_FALSE(saved.empty());
    struct Case {
        const char* name;
        TRunPlan plan;
    };
    const Case cases[] = {
        {"GAME > QUIT", {3, {C::CheckBox1, C::GAME1, C::QUIT1}, false}},
        {"window closed", {3, {C::CheckBox1}, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunInWindow(c.plan, -1), kExitDone) << c.name;
        // Clicks at frame 3, so frames 0 to 3 are drawn and none after.
        EXPECT_EQ(ViewFrames, 4) << c.name;
        EXPECT_EQ(GameFrames, 0) << c.name;
        EXPECT_FALSE(ContextLeftAtClose) << c.name;
        // CheckBox1 was ticked, yet the file must stay byte for byte as it was.
        EXPECT_EQ(SettingsBytes(), saved) << c.name;
        EXPECT_LE(leaks_, 0) << c.name;
        // Each RunInWindow initialises the platform, so each run is shut down here before the next
        // one starts.
        plat::ShutdownPlatform();
    }
}

}  // namespace
