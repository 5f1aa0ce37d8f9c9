// Every screen as a player goes through them, shown at 640 x 480 (doubled, with scanlines, centred): F10
// on each saves the enlarged picture on show, a fight's as before; nothing of the selects is shown
// between a win screen and the title; each screen's meter reads 0 until its first whole second.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame_observer.h"
#include "platform/capture.h"
#include "platform/clock.h"
#include "platform/pump.h"
#include "render/present.h"
#include "shell/program_entry.h"
#include "shell/settings.h"
#include "tests/shell/game_run.h"
#include "tests/shell/meter_rule.h"

// Its own namespace: the suite is compiled eight files to a unit, and other files name keys alike.
namespace screen_tour {

using namespace game_run::keys;

// Key lines, their times counted from the step's start.
struct TKey {
    int32_t Ms;
    const char* Key;
};
std::vector<TKey> Taps(int32_t ms, const char* key, int32_t count = 1) {
    std::vector<TKey> out;
    for (int32_t i = 0; i < count; ++i) out.push_back({ms + 100 * i, key});
    return out;
}
std::vector<TKey> operator+(std::vector<TKey> a, const std::vector<TKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Once a run of Tag has lasted Frames frames, the keys are pressed.
struct TStep {
    TFrameTag Tag;
    int32_t Frames;
    std::vector<TKey> Keys;
};

// Versus the computer to a win (the player's side lasts one hit), the configuration screen with its two
// hidden tools, the arcade to its first loss, the archive, and the exit; F10 on every screen.
std::vector<TStep> Tour() {
    using T = TFrameTag;
    return {
        {T::Title, 70, Taps(0, kF10) + Taps(300, kLightPunch)},  // versus the computer
        {T::VersusSelect, 70, Taps(0, kF10) + Taps(300, kHeavyPunch)},
        {T::ColorSelect, 70, Taps(0, kF10) + Taps(300, kHeavyPunch)},
        {T::Round, 150, Taps(0, kF10)},
        {T::Win, 70, Taps(0, kF10)},
        {T::Title, 70, Taps(0, kDown, 3) + Taps(400, kLightPunch)},                   // CONFIG
        {T::Config, 70, Taps(0, kF10) + Taps(300, kUp, 3) + Taps(700, kLightPunch)},  // the palette editor
        {T::PaletteEditor, 70, Taps(0, kF10) + Taps(300, kLightKick)},
        {T::Config, 30, Taps(0, kDown) + Taps(200, kLightPunch)},  // the effect test
        {T::EffectTest, 30, Taps(0, kLightPunch) + Taps(300, kF10) + Taps(600, kLightKick)},
        {T::Config, 30, Taps(0, kUp, 2) + Taps(300, kLightPunch)},  // EXIT
        {T::Title, 30, Taps(0, kUp, 4) + Taps(500, kLightPunch)},   // ARCADE
        {T::ArcadeSelect, 70, Taps(0, kF10) + Taps(300, kHeavyPunch)},
        {T::Versus, 70, Taps(0, kF10)},
        {T::Title, 30, Taps(0, kUp) + Taps(200, kLightPunch)},  // the archive
        {T::Archive, 70, Taps(0, kF10) + Taps(300, kDown, 11) + Taps(1600, kLightPunch)},
        {T::Title, 30, Taps(0, kUp) + Taps(200, kLightPunch)},  // EXIT
        {T::Farewell, 20, Taps(0, kF10)},
    };
}

struct TMode {
    const char* Name;
    uint8_t Scanlines;
    uint8_t Centred;
};

void PrintTo(const TMode& mode, std::ostream* out) { *out << mode.Name; }

// What one screenshot held.
struct TShot {
    TFrameTag Tag;
    bool Shown;     // the picture on show when it was taken (before or after the frame's present)
    bool Enlarged;  // a whole 640 x 480 picture made of the 320 x 240 one as the mode makes it
};

struct TTourState {
    std::vector<TStep> Steps;
    size_t Next = 0;
    uint64_t BusyUntil = 0;
    TFrameTag RunTag = TFrameTag::Loading;
    int32_t RunFrames = 0;
    bool ShotPending = false;
    std::vector<TShot> Shots;
    std::unique_ptr<plat::ShownPicture> Before = std::make_unique<plat::ShownPicture>();
    std::unique_ptr<plat::ShownPicture> Now = std::make_unique<plat::ShownPicture>();
    std::filesystem::path Data;
    TMode Mode{};
    std::vector<meter_rule::TMeterFrame> Meter;
    // Between a win screen and the title.
    bool AfterWin = false;
    int64_t Presents = 0;
    int32_t PresentedAfterWin = 0;
    std::vector<std::string> SelectShownAfterWin;
};
TTourState* Tour_ = nullptr;

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixel indices of a 640 x 480 8-bit file, top row first; empty when it is not one.
std::vector<uint8_t> FilePixels(const std::vector<uint8_t>& file) {
    constexpr size_t kOffset = 1078;
    if (file.size() != kOffset + 640 * 480) return {};
    std::vector<uint8_t> out(640 * 480);
    for (int32_t y = 0; y < 480; ++y)
        for (int32_t x = 0; x < 640; ++x) out[y * 640 + x] = file[kOffset + (479 - y) * 640 + x];
    return out;
}

bool SameAs(const std::vector<uint8_t>& pixels, const plat::ShownPicture& shown) {
    if (shown.width != 640 || shown.height != 480) return false;
    for (size_t i = 0; i < pixels.size(); ++i)
        if (pixels[i] != shown.image[i]) return false;
    return true;
}

// Doubled: every 2 x 2 block one pixel (its top row the scanline colour when scanlines are on). Centred:
// the quarter above and left of the picture blank.
bool Enlarged(const std::vector<uint8_t>& p, const TMode& mode) {
    auto at = [&](int32_t x, int32_t y) { return p[y * 640 + x]; };
    for (int32_t y = 0; y < 240; ++y) {
        for (int32_t x = 0; x < 320; ++x) {
            if (mode.Centred) {
                if ((y < 120 || x < 160) && at(x, y) != 0) return false;
                continue;
            }
            const uint8_t a = at(2 * x, 2 * y + 1);
            const uint8_t top = mode.Scanlines ? uint8_t{239} : a;
            if (at(2 * x + 1, 2 * y + 1) != a || at(2 * x, 2 * y) != top || at(2 * x + 1, 2 * y) != top)
                return false;
        }
    }
    return true;
}

// A picture of the colours a closing screen leaves (its black, the scanlines, the centred blank).
bool Blank(const plat::ShownPicture& shown) {
    for (int32_t i = 0; i < shown.width * shown.height; ++i) {
        const uint8_t c = shown.image[i];
        if (c != 255 && c != 239 && c != 0) return false;
    }
    return true;
}

void Press(TTourState& t, const TStep& step) {
    std::string script;
    const uint64_t now = plat::NowMs();
    uint64_t last = now;
    for (const TKey& k : step.Keys) {
        const uint64_t down = now + 5 + static_cast<uint64_t>(k.Ms);
        script += std::to_string(down) + " key " + k.Key + " down\n";
        script += std::to_string(down + 50) + " key " + k.Key + " up\n";
        last = std::max(last, down + 50);
        if (std::string(k.Key) == kF10) t.ShotPending = true;
    }
    std::string error;
    EXPECT_TRUE(plat::LoadInputScriptText(script, "tour", &error)) << error;
    t.BusyUntil = last;
}

void OnFrameEnd(TFrameTag tag) {
    TTourState& t = *Tour_;
    t.Meter.push_back({tag, plat::NowMs(), MeasuredFps});
    t.RunFrames = tag == t.RunTag ? t.RunFrames + 1 : 1;
    t.RunTag = tag;

    const int64_t presents = plat::PresentCount();
    if (tag == TFrameTag::Win) t.AfterWin = true;
    if (tag == TFrameTag::Title) t.AfterWin = false;
    if (t.AfterWin && tag != TFrameTag::Win && presents != t.Presents) {
        ++t.PresentedAfterWin;
        plat::CopyShownPicture(t.Now.get());
        if (!Blank(*t.Now)) t.SelectShownAfterWin.push_back(FrameTagName(tag));
    }
    t.Presents = presents;

    if (t.ShotPending) {
        const std::filesystem::path file = t.Data / ("SNAP" + std::to_string(t.Shots.size() + 1) + ".bmp");
        plat::CopyShownPicture(t.Now.get());
        if (std::filesystem::exists(file)) {
            const std::vector<uint8_t> pixels = FilePixels(ReadFile(file));
            t.Shots.push_back({tag, !pixels.empty() && (SameAs(pixels, *t.Before) || SameAs(pixels, *t.Now)),
                               !pixels.empty() && Enlarged(pixels, t.Mode)});
            t.ShotPending = false;
        }
        std::swap(t.Before, t.Now);
    }

    if (t.Next < t.Steps.size() && plat::NowMs() > t.BusyUntil && tag == t.Steps[t.Next].Tag &&
        t.RunFrames >= t.Steps[t.Next].Frames) {
        Press(t, t.Steps[t.Next]);
        ++t.Next;
    }
}

class ScreenTour : public game_run::GameRun, public ::testing::WithParamInterface<TMode> {};

TEST_P(ScreenTour, EveryScreenShotIsTheEnlargedPictureShownAndNoSelectShowsAfterAWin) {
    const TMode& mode = GetParam();
    // The editor saves into the fighter's folder: a folder of this run's own, not the build's.
    FillData({"thessa/"});
    TSaveData saved = DefaultSaveData();
    saved.Settings.GameSpeed = 60;
    saved.Settings.Use640x480 = 1;
    saved.Settings.Scanlines = mode.Scanlines;
    saved.Settings.CenterNoZoom = mode.Centred;
    saved.Settings.RoundsToWin = 1;
    saved.Settings.Handicap[0] = 1;  // player 1 falls to the computer's first hit
    saved.Settings.LaunchCount = 1;
    const TSaveImage image = EncodeSaveData(saved);
    WriteSettings(std::vector<uint8_t>(image.begin(), image.end()));

    TTourState tour;
    tour.Steps = Tour();
    tour.Data = Data();
    tour.Mode = mode;
    Tour_ = &tour;
    Fresh();
    FrameObserver = OnFrameEnd;
    TProgramOptions options;
    options.Start = true;
    options.Frames = 200000;
    const int status = ProgramMain(options);
    FrameObserver = nullptr;
    Tour_ = nullptr;
    ASSERT_EQ(status, kExitDone);
    ASSERT_EQ(tour.Next, tour.Steps.size()) << "the tour stopped before step " << tour.Next;

    using T = TFrameTag;
    const std::vector<T> screens = {T::Title,        T::VersusSelect, T::ColorSelect,   T::Round,
                                    T::Win,          T::Config,       T::PaletteEditor, T::EffectTest,
                                    T::ArcadeSelect, T::Versus,       T::Archive,       T::Farewell};
    ASSERT_EQ(tour.Shots.size(), screens.size());
    for (size_t k = 0; k < screens.size(); ++k) {
        EXPECT_EQ(FrameTagName(tour.Shots[k].Tag), std::string(FrameTagName(screens[k]))) << "shot " << k + 1;
        EXPECT_TRUE(tour.Shots[k].Shown) << FrameTagName(screens[k]) << ": not the picture on show";
        EXPECT_TRUE(tour.Shots[k].Enlarged) << FrameTagName(screens[k]) << ": not a whole enlarged picture";
    }

    // After each win screen (the versus match's and the arcade's) the colour and fighter selects, or
    // the arcade select and its closing, run out their frames on the win screen's black.
    EXPECT_GE(tour.PresentedAfterWin, 3);
    EXPECT_TRUE(tour.SelectShownAfterWin.empty())
        << "first shown after a win: " << tour.SelectShownAfterWin.front();

    EXPECT_GE(meter_rule::CheckMeter(tour.Meter, 60), 8);
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenTour,
                         ::testing::Values(TMode{"Doubled", 0, 0}, TMode{"Scanlines", 1, 0},
                                           TMode{"Centred", 0, 1}),
                         [](const ::testing::TestParamInfo<TMode>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace screen_tour
