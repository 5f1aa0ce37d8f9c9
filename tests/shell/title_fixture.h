#pragma once
// Fixture for tests of the front-end screens: a temporary data folder with the build's generated data
// linked in, the game's start-up loads done on the headless backend, the screens' calls into matches and
// other screens replaced by recorders, and pads scripted frame by frame through the frame observer.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/battle_start.h"
#include "engine/frame_observer.h"
#include "engine/joykeyex2.h"
#include "framework/shared_state.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "tests/shell/game_run.h"
#include "tests/shell/pad_keys.h"
#include "tests/support/battle_fixture.h"

namespace screen_test {

using ::kHP;
using ::kLP;

// Both pads of one frame.
struct TPads {
    uint16_t Side0 = 0;
    uint16_t Side1 = 0;
};

class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "torve-screen-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(fs::exists(game_run::BuildDataFolder() / "title.gpc")) << "build the data first";
        game_run::LinkTree(game_run::BuildDataFolder(), root_, {}, "");
        plat::SetDataFolder(root_.string());
        std::string error;
        ASSERT_TRUE(StartBattleSystem(&error)) << error;
        Settings.GameSpeed = 60;
        Settings.FrameSkip = 1;
        Self = this;
        FrameObserver = Observe;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        Self = nullptr;
        ReleaseDirectX();
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    // Pads of the frames to come, one entry a frame, from the next frame on (the first entry is held at
    // once); released after the last.
    void Script(const std::vector<TPads>& frames) {
        script_ = frames;
        next_ = 0;
        ApplyNext();
    }

    const std::filesystem::path& DataPath() const { return root_; }

    // Runs after every frame of every loop, after the script moved on.
    std::function<void(TFrameTag tag, int32_t index)> OnFrame;
    std::vector<TFrameTag> Tags;

private:
    void ApplyNext() {
        const TPads pads = next_ < script_.size() ? script_[next_] : TPads{};
        ++next_;
        SetPad(0, pads.Side0);
        SetPad(1, pads.Side1);
    }
    static void Observe(TFrameTag tag) {
        ScreenFixture& f = *Self;
        f.Tags.push_back(tag);
        f.ApplyNext();
        if (f.OnFrame) f.OnFrame(tag, static_cast<int32_t>(f.Tags.size()) - 1);
    }

    static inline ScreenFixture* Self = nullptr;
    std::filesystem::path root_;
    std::vector<TPads> script_;
    size_t next_ = 0;
};

// "title*3 farewell*60": runs of equal tags.
inline std::string FoldedTags(const std::vector<TFrameTag>& tags) {
    std::string out;
    for (size_t i = 0; i < tags.size();) {
        size_t j = i;
        while (j < tags.size() && tags[j] == tags[i]) ++j;
        if (!out.empty()) out += ' ';
        out += std::string(FrameTagName(tags[i])) + "*" + std::to_string(j - i);
        i = j;
    }
    return out;
}

}  // namespace screen_test
