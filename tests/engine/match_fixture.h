#pragma once
// Fixture for tests that play matches, screens and ladders: a fresh data folder holding the build's
// generated assets (linked, not copied) and the test fighter's files, the game started on the headless
// backend as a fight needs it, both sides the test fighter, and an observer counting frames by loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/battle_start.h"
#include "engine/fighter_loading.h"
#include "engine/frame_observer.h"
#include "engine/match.h"
#include "framework/fighter_setups.h"
#include "framework/record.h"
#include "platform/files.h"
#include "platform/reset.h"
#include "render/devices.h"
#include "tools/testfighter/test_fighter.h"

namespace match_test {

// The build's data folder: tests run in the build folder.
inline std::filesystem::path BuildDataFolder() { return std::filesystem::absolute("data"); }

// A temporary data folder: every entry of the build's data folder linked in, the test fighter written.
class DataFolder {
public:
    DataFolder() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "torve-match-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        std::error_code ec;
        for (const fs::directory_entry& entry : fs::directory_iterator(BuildDataFolder(), ec)) {
            const std::string name = entry.path().filename().string();
            if (name == "testftr" || name == "TESTFTR") continue;  // written fresh below
            fs::create_symlink(entry.path(), path_ / name, ec);
        }
        ok_ = WriteTestFighterFiles(path_.string(), &error_);
    }
    ~DataFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    bool Ok() const { return ok_ && !path_.empty(); }
    const std::string& Error() const { return error_; }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
    bool ok_ = false;
    std::string error_;
};

// Frames seen by the observer, by loop, in order.
inline std::vector<TFrameTag> SeenFrames;
inline void RecordFrame(TFrameTag tag) { SeenFrames.push_back(tag); }

inline int32_t CountFrames(TFrameTag tag) {
    int32_t n = 0;
    for (TFrameTag t : SeenFrames) n += t == tag ? 1 : 0;
    return n;
}

// How many times a loop was entered: runs of its tag.
inline int32_t CountRuns(TFrameTag tag) {
    int32_t n = 0;
    for (size_t i = 0; i < SeenFrames.size(); ++i) {
        if (SeenFrames[i] == tag && (i == 0 || SeenFrames[i - 1] != tag)) ++n;
    }
    return n;
}

class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.Ok()) << folder_.Error();
        plat::SetDataFolder(folder_.Path());
        RegisterFighterSetup(kTestFighterId, SetupTestFighter);
        std::string error;
        ASSERT_TRUE(StartBattleSystem(&error)) << error;
        ASSERT_TRUE(LoadFighter(0, kTestFighterId));
        ASSERT_TRUE(LoadFighter(1, kTestFighterId));
        SeenFrames.clear();
        FrameObserver = RecordFrame;
    }
    void TearDown() override {
        FrameObserver = nullptr;
        ReleaseDirectX();
    }

    DataFolder folder_;
};

}  // namespace match_test
