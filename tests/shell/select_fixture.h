#pragma once
// Fixture for the select and colour screens: the build's generated assets in a temporary data folder,
// the game started on the headless backend, and every call these screens make into a match or another
// screen replaced by a recorder. Pads are scripted per frame: the keys for a frame are set at the end of
// the frame before it (frame numbers count every frame of every loop from 0).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/battle_start.h"
#include "engine/frame_observer.h"
#include "engine/joykeyex2.h"
#include "engine/match.h"
#include "framework/record.h"
#include "framework/shared_state.h"
#include "platform/pump.h"
#include "render/devices.h"
#include "shell/shell_calls.h"
#include "tests/engine/match_fixture.h"
#include "tests/shell/pad_keys.h"
#include "tests/support/battle_fixture.h"

namespace select_test {

using ::kHP;  // numpad 2 / B
using ::kLP;  // numpad 1 / V

// Both pads pressed in one frame.
struct TTap {
    int32_t Frame;
    uint16_t Pad0;
    uint16_t Pad1;
};

// A call out of the screens, with the frame it happened in.
struct TCall {
    std::string What;
    int32_t A = 0;
    int32_t B = 0;
    int32_t Frame = 0;
    bool operator==(const TCall&) const = default;
};

class SelectFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        std::string error;
        ASSERT_TRUE(StartBattleSystem(&error)) << error;
        Active = this;
        FrameObserver = Observe;
        ShellCalls.LoadFighter = [](int32_t slot, int32_t character) {
            Active->Note("load", slot, character);
            FighterRecords[slot].CharacterId = character;
            return true;
        };
        ShellCalls.RunArcadeLadder = [](int32_t character, int32_t side, int32_t count,
                                        std::span<const int32_t> opponents) {
            Active->Note("ladder", character, side);
            Active->ladderCount_ = count;
            Active->ladderOpponents_.assign(opponents.begin(), opponents.end());
        };
        ShellCalls.RunColorSelect = [] { Active->Note("color", 0, 0); };
        ShellCalls.RunMatch = [](int32_t rounds) {
            Active->Note("match", rounds, 0);
            Active->computerInMatch_ = {FighterRecords[0].IsComputer, FighterRecords[1].IsComputer};
            Active->colourInMatch_ = {FighterRecords[0].ColorVariant, FighterRecords[1].ColorVariant};
            if (Active->OnMatch) Active->OnMatch();
            return Active->matchResult_;
        };
        ShellCalls.RunWinScreen = [](int32_t winner) { Active->Note("win", winner, 0); };
    }
    void TearDown() override {
        FrameObserver = nullptr;
        Active = nullptr;
        ReleaseDirectX();
    }

    // Pads from frame on: bits of pad 0 (JOY) and pad 1 (JOY2), held until the next change.
    void Keys(int32_t frame, uint16_t pad0, uint16_t pad1 = 0) { keys_[frame] = {pad0, pad1}; }
    // Pressed in that frame only.
    void Tap(int32_t frame, uint16_t pad0, uint16_t pad1 = 0) {
        Keys(frame, pad0, pad1);
        if (keys_.find(frame + 1) == keys_.end()) Keys(frame + 1, 0, 0);
    }
    // Makes frame the running screen's last (QuitRequest set before it, as nothing on these screens does).
    void LastFrame(int32_t frame) { lastFrame_ = frame; }

    // Starts the script: frame 0's keys held now.
    void BeginScript() {
        frame_ = 0;
        ApplyKeys(0);
    }

    std::vector<TCall> CallsNamed(const std::string& what) const {
        std::vector<TCall> out;
        for (const TCall& c : calls_) {
            if (c.What == what) out.push_back(c);
        }
        return out;
    }
    int32_t FramesTagged(TFrameTag tag) const {
        int32_t n = 0;
        for (TFrameTag t : tags_) n += t == tag ? 1 : 0;
        return n;
    }

    void Note(const char* what, int32_t a, int32_t b) { calls_.push_back(TCall{what, a, b, frame_}); }

    // Runs after each frame, before the next frame's keys are set.
    std::function<void(int32_t frame, TFrameTag tag)> AfterFrame;

    static inline SelectFixture* Active = nullptr;
    match_test::DataFolder folder_;
    std::vector<TCall> calls_;
    std::vector<TFrameTag> tags_;
    std::map<int32_t, std::array<uint16_t, 2>> keys_;
    int32_t frame_ = 0;
    int32_t lastFrame_ = -1;
    int32_t ladderCount_ = 0;
    std::vector<int32_t> ladderOpponents_;
    TMatchResult matchResult_ = mrDraw;
    std::array<uint8_t, 2> computerInMatch_ = {9, 9};
    std::array<int32_t, 2> colourInMatch_ = {-1, -1};
    // Runs inside the match stand-in.
    std::function<void()> OnMatch;
    // A screen that never ends fails its test instead of hanging it.
    int32_t limit_ = 3000;

private:
    void ApplyKeys(int32_t frame) {
        const auto it = keys_.find(frame);
        if (it == keys_.end()) return;
        SetPad(0, it->second[0]);
        SetPad(1, it->second[1]);
    }
    static void Observe(TFrameTag tag) {
        SelectFixture& f = *Active;
        f.tags_.push_back(tag);
        if (f.AfterFrame) f.AfterFrame(f.frame_, tag);
        if (f.frame_ + 1 == f.lastFrame_) QuitRequest = 1;
        if (f.frame_ >= f.limit_) plat::RequestExit();
        ++f.frame_;
        f.ApplyKeys(f.frame_);
    }
};

}  // namespace select_test
