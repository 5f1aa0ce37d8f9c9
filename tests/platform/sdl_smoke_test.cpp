// The windowed backend on a real (virtual) display: run under xvfb-run with the dummy audio driver.
// Skipped when no display is named.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/midi.h"
#include "platform/platform.h"
#include "platform/process.h"
#include "platform/pump.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sound.h"
#include "platform/vk.h"

namespace {

constexpr int kScale = 2;
constexpr int kCell = 20;  // 16 x 12 cells of 20 x 20 pixels

plat::PaletteEntry RampColour(int index, int rotation) {
    const int c = (index + rotation) & 255;
    return plat::PaletteEntry{static_cast<uint8_t>((c & 15) * 17), static_cast<uint8_t>((c >> 4) * 17),
                              static_cast<uint8_t>(255 - c), 0};
}

uint32_t Rgb(const plat::PaletteEntry& e) {
    return (uint32_t{e.red} << 16) | (uint32_t{e.green} << 8) | e.blue;
}

// The colour the window shows at the centre of picture cell n.
uint32_t WindowColourOfCell(int cell) {
    const int x = (cell % 16) * kCell + kCell / 2;
    const int y = (cell / 16) * kCell + kCell / 2;
    const SDL_Rect at{x * kScale, y * kScale, 1, 1};
    uint32_t pixel = 0;
    if (SDL_RenderReadPixels(plat::detail::SdlRenderer(), &at, SDL_PIXELFORMAT_RGB888, &pixel, 4) != 0) {
        ADD_FAILURE() << SDL_GetError();
    }
    return pixel & 0xFFFFFFu;
}

void PushKey(SDL_Scancode scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.windowID = SDL_GetWindowID(plat::detail::SdlWindow());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Pumps until done() holds or the time is up.
template <typename Done>
bool PumpUntil(Done done, uint64_t ms) {
    const uint64_t end = plat::NowMs() + ms;
    while (plat::NowMs() < end) {
        plat::PumpMessages();
        if (done()) return true;
        plat::SleepMs(5);
    }
    return done();
}

TEST(SdlChoice, TheHeadlessOptionWinsOverADisplay) {
    plat::PlatformOptions options;
    options.headless = true;
    std::string error;
    ASSERT_TRUE(plat::InitPlatform(options, &error)) << error;
    EXPECT_TRUE(plat::IsHeadless());
    EXPECT_EQ(plat::NowMs(), 0u);  // the virtual clock
    plat::ShutdownPlatform();
}

class SdlSmoke : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display (run under xvfb-run)";
        plat::PlatformOptions options;
        options.scale = kScale;
        options.vsync = false;
        options.dialogs = false;
        std::string error;
        ASSERT_TRUE(plat::InitPlatform(options, &error)) << error;
        ASSERT_STREQ(plat::BackendName(), "sdl");
        plat::DisplayConfig config;
        config.softwareOnly = true;  // reads back exactly what was presented
        ASSERT_TRUE(plat::CreateDisplay(config, &primary_, &back_));
    }
    void TearDown() override { plat::ShutdownPlatform(); }

    plat::Surface primary_, back_;
};

// The ramp pattern rotated by rotation, shown by a flip once the new window's own events have passed.
class SdlPalette : public SdlSmoke {
protected:
    void SetUp() override {
        SdlSmoke::SetUp();
        if (IsSkipped()) return;
        SetColours(0);
        palette_ = plat::CreatePalette(entries_.data());
        plat::AttachPalette(primary_, palette_);
        for (int cell = 0; cell < 192; ++cell) {
            const int x = (cell % 16) * kCell, y = (cell / 16) * kCell;
            plat::ColorFill(back_, plat::Rect{x, y, x + kCell, y + kCell}, static_cast<uint8_t>(cell));
        }
        // Let the new window's own events (mapped, exposed) pass first: they would show the picture anyway.
        PumpUntil([] { return false; }, 200);
        plat::Flip(true);
    }
    void SetColours(int rotation) {
        for (int i = 0; i < 256; ++i) entries_[i] = RampColour(i, rotation);
    }
    void ChangePalette(int rotation) {
        SetColours(rotation);
        plat::SetEntries(palette_, 0, 256, entries_.data());
    }
    // Whether the window shows every sampled cell in the colours of entries_.
    bool ShowsColours() {
        for (int cell : kCells) {
            if (WindowColourOfCell(cell) != Rgb(entries_[cell])) return false;
        }
        return true;
    }

    static constexpr int kCells[] = {0, 1, 17, 100, 191};
    std::array<plat::PaletteEntry, 256> entries_;
    plat::Palette palette_;
};

TEST_F(SdlPalette, AChangeAloneIsShownByThePumpAndEachFurtherOneAtTheNextPump) {
    EXPECT_TRUE(ShowsColours()) << "the pattern scaled, in its first colours";
    const int64_t presents = plat::PresentCount();
    int64_t shows = plat::detail::SdlWindowPresentCount();

    // A fade on a still picture: the game changes the palette and pumps, and never flips.
    ChangePalette(7);
    EXPECT_EQ(WindowColourOfCell(17), Rgb(RampColour(17, 0)));  // not before the pump
    EXPECT_TRUE(PumpUntil([&] { return ShowsColours(); }, 1000)) << "the first change never shown";
    EXPECT_EQ(plat::detail::SdlWindowPresentCount(), shows + 1);
    for (int rotation : {8, 9, 10}) {
        shows = plat::detail::SdlWindowPresentCount();
        ChangePalette(rotation);
        plat::PumpMessages();
        EXPECT_TRUE(ShowsColours()) << "rotation " << rotation << " not shown at the first pump";
        EXPECT_EQ(plat::detail::SdlWindowPresentCount(), shows + 1) << "rotation " << rotation;
    }
    EXPECT_EQ(plat::PresentCount(), presents);  // the game presented nothing
}

// A frame as the game's loops run one: the palette changed, pumps while the frame waits for its time, then
// the flip. Once the game flips again after a fade, each frame shows its change with the flip alone.
TEST_F(SdlPalette, AFrameThatChangesThePaletteAndFlipsPresentsOnce) {
    ChangePalette(3);
    ASSERT_TRUE(PumpUntil([&] { return ShowsColours(); }, 1000));  // shown alone, as a fade's are
    plat::Flip(true);

    int judged = 0;
    for (int frame = 0; frame < 100 && judged < 10; ++frame) {
        const int64_t shows = plat::detail::SdlWindowPresentCount();
        const uint64_t start = plat::NowMs();
        ChangePalette(20 + frame);
        for (int pump = 0; pump < 4; ++pump) {
            plat::PumpMessages();
            plat::SleepMs(2);
        }
        const bool inTime = plat::NowMs() - start < plat::detail::kRecolourWaitsForFlipMs;
        plat::Flip(true);
        EXPECT_TRUE(ShowsColours()) << "frame " << frame;
        // A frame that a busy machine held up past the wait may have shown its change early: not judged.
        if (!inTime) continue;
        ++judged;
        EXPECT_EQ(plat::detail::SdlWindowPresentCount(), shows + 1) << "frame " << frame;
    }
    EXPECT_EQ(judged, 10) << "the machine held up nearly every frame";
}

std::vector<uint8_t> gHandled;
void RecordKey(uint8_t vk) { gHandled.push_back(vk); }

TEST_F(SdlSmoke, KeysReadByPlaceAndAllGoUpWhenTheFocusIsLost) {
    gHandled.clear();
    plat::SetKeyHandler(RecordKey);
    PushKey(SDL_SCANCODE_LEFT, true);
    PushKey(SDL_SCANCODE_KP_3, true);
    PushKey(SDL_SCANCODE_Z, true);
    PushKey(SDL_SCANCODE_F5, true);  // not a key of the game
    plat::PumpMessages();
    EXPECT_TRUE(plat::KeyDown(plat::vk::Left));
    EXPECT_TRUE(plat::KeyDown(plat::vk::Numpad3));
    EXPECT_TRUE(plat::KeyDown('Z'));
    EXPECT_FALSE(plat::KeyDown(plat::vk::F5));
    EXPECT_EQ(gHandled, (std::vector<uint8_t>{plat::vk::Left, plat::vk::Numpad3, 'Z'}));

    PushKey(SDL_SCANCODE_Z, false);
    plat::PumpMessages();
    EXPECT_FALSE(plat::KeyDown('Z'));

    plat::SetKeyState(plat::vk::Right, true);  // a scripted press
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    lost.window.windowID = SDL_GetWindowID(plat::detail::SdlWindow());
    ASSERT_EQ(SDL_PushEvent(&lost), 1);
    plat::PumpMessages();
    EXPECT_FALSE(plat::KeyDown(plat::vk::Left));
    EXPECT_FALSE(plat::KeyDown(plat::vk::Numpad3));
    EXPECT_TRUE(plat::KeyDown(plat::vk::Right));
}

TEST_F(SdlSmoke, AVirtualPadReadsAsAJoystickWithItsHatAsTheStickAndUnpluggingIsAnError) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 10;
    desc.nhats = 1;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_EQ(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr);

    plat::JoystickCaps caps;
    ASSERT_TRUE(plat::JoystickGetCaps(0, &caps));
    EXPECT_EQ(caps.xMax, 65535u);
    EXPECT_EQ(caps.yMax, 65535u);
    EXPECT_EQ(caps.buttonCount, 10u);
    plat::JoystickPos pos;
    EXPECT_FALSE(plat::JoystickGetPos(1, &pos));  // no second pad

    struct Case {
        Sint16 axisX, axisY;
        Uint8 hat;
        uint32_t x, y;
    };
    const Case cases[] = {
        {0, 0, SDL_HAT_CENTERED, 32768, 32768},
        {-16384, 32767, SDL_HAT_CENTERED, 16384, 65535},  // inside the dead zone on x, down on y
        {-32768, 0, SDL_HAT_CENTERED, 0, 32768},
        {0, 0, SDL_HAT_LEFTUP, 0, 0},  // a D-pad that is only a hat still moves the fighter
        {0, 0, SDL_HAT_RIGHTDOWN, 65535, 65535},
    };
    for (const Case& c : cases) {
        SDL_JoystickSetVirtualAxis(pad, 0, c.axisX);
        SDL_JoystickSetVirtualAxis(pad, 1, c.axisY);
        SDL_JoystickSetVirtualHat(pad, 0, c.hat);
        plat::PumpMessages();
        ASSERT_TRUE(plat::JoystickGetPos(0, &pos));
        EXPECT_EQ(pos.x, c.x) << c.axisX << " hat " << int{c.hat};
        EXPECT_EQ(pos.y, c.y) << c.axisY << " hat " << int{c.hat};
    }
    // Buttons 1..9 are bits 0..8 (bit 8 the start button); a tenth button has no bit.
    for (int b : {0, 8, 9}) SDL_JoystickSetVirtualButton(pad, b, SDL_PRESSED);
    plat::PumpMessages();
    ASSERT_TRUE(plat::JoystickGetPos(0, &pos));
    EXPECT_EQ(pos.buttons, 0x101u);

    SDL_JoystickClose(pad);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    plat::PumpMessages();
    EXPECT_FALSE(plat::JoystickGetPos(0, &pos));  // unplugged

    // Plugged in again, it is found again without a restart.
    ASSERT_EQ(SDL_JoystickAttachVirtualEx(&desc), 0);
    plat::PumpMessages();
    EXPECT_TRUE(plat::JoystickGetPos(0, &pos));
    SDL_JoystickDetachVirtual(0);
}

TEST_F(SdlSmoke, TheCursorFlagAndAQuitRequestReachTheGame) {
    plat::ShowCursor(false);
    EXPECT_FALSE(plat::PumpMessages());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    plat::ShowCursor(true);
    plat::PumpMessages();
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_TRUE(plat::PumpMessages());
    EXPECT_TRUE(plat::PumpMessages());  // and it stays
}

TEST_F(SdlSmoke, AShortClipPlaysToItsEndOnTheSoundDevice) {
    ASSERT_TRUE(plat::OpenSoundDevice());
    plat::WaveFormat format;                // 22050 Hz, 16-bit mono
    const uint32_t bytes = 22050 / 10 * 2;  // 100 ms
    const plat::SoundBuffer clip = plat::CreateSoundBuffer(format, bytes);
    ASSERT_TRUE(clip);
    plat::SetPan(clip, -10000);
    plat::Play(clip, false);
    EXPECT_TRUE(plat::IsPlaying(clip));
    EXPECT_TRUE(PumpUntil([&] { return !plat::IsPlaying(clip); }, 3000));
    EXPECT_EQ(plat::GetCurrentPosition(clip), bytes);
}

// A canonical PCM WAV file of silence.
void WriteSilentWav(const std::string& path, uint32_t rate, uint32_t frames) {
    const uint32_t data = frames * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    const std::vector<char> silence(data, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}

std::vector<int32_t> gNotified;
void RecordNotify(int32_t code) { gNotified.push_back(code); }

TEST_F(SdlSmoke, ASongPlayedWithNotifyEndsInOneSuccessfulThroughThePump) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("torve-sdl-song-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    WriteSilentWav((folder / "song.wav").string(), 22050, 22050 / 5);  // 200 ms
    plat::SetDataFolder(folder.string());
    gNotified.clear();
    plat::SetMidiNotifyHandler(RecordNotify);

    ASSERT_EQ(plat::MciSendString("open \"song.wav\"", true), plat::kMidiOk);
    ASSERT_EQ(plat::MciSendString("play \"song.wav\" notify", true), plat::kMidiOk);
    EXPECT_TRUE(PumpUntil([] { return !gNotified.empty(); }, 5000));
    PumpUntil([] { return false; }, 200);  // nothing else follows
    EXPECT_EQ(gNotified, (std::vector<int32_t>{plat::kMidiNotifySuccessful}));
    plat::MciSendString("close \"song.wav\"", true);
    std::filesystem::remove_all(folder);
}

}  // namespace
