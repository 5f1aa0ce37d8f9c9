#pragma once
// A whole program run in this process, as `torve --headless` would make it: a temporary data folder
// with the build's data linked in (some files left out on request), a runtime folder of its own for the
// instance lock, and the settings file written where the game writes it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "platform/files.h"
#include "platform/pump.h"
#include "platform/reset.h"
#include "shell/program_entry.h"
#include "shell/settings.h"

namespace game_run {

namespace fs = std::filesystem;

inline fs::path BuildDataFolder() { return fs::absolute("data"); }

// Links every entry of from into to, except the names left out ("comonse/grd03.wav": the folder is
// made real and every other entry of it linked).
// What a game run leaves in a data folder (the settings file, screenshots) is never linked: each run
// starts without them, whatever a game played in the build folder wrote there.
inline bool WrittenByTheGame(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name == "sd001,cfg" || name.rfind("snap", 0) == 0;
}

inline void LinkTree(const fs::path& from, const fs::path& to, const std::vector<std::string>& leftOut,
                     const std::string& prefix) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        if (prefix.empty() && WrittenByTheGame(entry.path().filename().string())) continue;
        const std::string name = prefix + entry.path().filename().string();
        bool skip = false;
        bool inside = false;
        for (const std::string& out : leftOut) {
            skip = skip || out == name;
            inside = inside || out.rfind(name + "/", 0) == 0;
        }
        if (skip) continue;
        const fs::path target = to / entry.path().filename();
        if (inside) {
            fs::create_directory(target, ec);
            LinkTree(entry.path(), target, leftOut, name + "/");
        } else {
            fs::create_symlink(entry.path(), target, ec);
        }
    }
}

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        // Absolute, or the lock would ignore the runtime folder and meet a game played on this machine.
        std::string pattern = (fs::absolute(fs::temp_directory_path()) / "torve-game-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directory(Data());
        fs::create_directory(Runtime());
        const char* old = getenv("XDG_RUNTIME_DIR");
        hadRuntime_ = old != nullptr;
        if (hadRuntime_) oldRuntime_ = old;
        setenv("XDG_RUNTIME_DIR", Runtime().c_str(), 1);
        ASSERT_TRUE(fs::exists(BuildDataFolder() / "sys.gpc")) << "build the data first";
    }
    void TearDown() override {
        if (hadRuntime_) {
            setenv("XDG_RUNTIME_DIR", oldRuntime_.c_str(), 1);
        } else {
            unsetenv("XDG_RUNTIME_DIR");
        }
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Data() const { return root_ / "data"; }
    fs::path Runtime() const { return root_ / "run"; }
    fs::path SettingsPath() const { return Data() / kSettingsFileName; }

    // The build's data, without the named files (lower-case paths as the build writes them).
    void FillData(const std::vector<std::string>& leftOut = {}) {
        LinkTree(BuildDataFolder(), Data(), leftOut, "");
    }
    // The build's data copied rather than linked, for a run made as another user: links would lead into a
    // build folder that user may not enter (a checkout in a private temporary folder).
    void CopyData() {
        for (const fs::directory_entry& entry : fs::directory_iterator(BuildDataFolder())) {
            if (WrittenByTheGame(entry.path().filename().string())) continue;
            fs::copy(entry.path(), Data() / entry.path().filename(), fs::copy_options::recursive);
        }
    }

    // Program-start state as main makes it, with the data folder set as --data would set it.
    void Fresh() const {
        plat::ResetAllState();
        RegisterRoster();
        plat::SetDataFolder(Data().string());
    }

    // One program run from program-start state.
    int Run(TProgramOptions options, const std::string& script = "") {
        Fresh();
        if (!script.empty()) {
            std::string error;
            EXPECT_TRUE(plat::LoadInputScriptText(script, "script", &error)) << error;
        }
        return ProgramMain(options);
    }

    std::vector<uint8_t> SettingsBytes() const {
        std::ifstream in(SettingsPath(), std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteSettings(const std::vector<uint8_t>& bytes) const {
        std::ofstream out(SettingsPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path root_;
    bool hadRuntime_ = false;
    std::string oldRuntime_;
};

inline int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t u = 0;
    for (size_t b = 0; b < 4; ++b) u |= static_cast<uint32_t>(bytes.at(offset + b)) << (8 * b);
    return static_cast<int32_t>(u);
}

// The virtual-key codes an input script's key lines press.
namespace keys {
inline constexpr char kUp[] = "0x26";
inline constexpr char kDown[] = "0x28";
inline constexpr char kLightPunch[] = "0x61";
inline constexpr char kHeavyPunch[] = "0x62";
inline constexpr char kLightKick[] = "0x63";
inline constexpr char kEsc[] = "0x1B";
inline constexpr char kF10[] = "0x79";
}  // namespace keys

}  // namespace game_run
