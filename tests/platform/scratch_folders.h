#pragma once
// The file tests' scratch folders and the small helpers the tests of saves share.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace scratch {

namespace fs = std::filesystem;

inline std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// What a regular file holds; a FIFO is not opened (a failing test must not wait for a writer).
inline std::string ContentAt(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "(not a regular file)";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder that look like a save's temporary.
inline std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".tmp")) names.push_back(name);
    }
    return names;
}

// A process id that belonged to a process which has ended.
inline pid_t DeadProcessId() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// A folder anyone may write into and nobody may clear of another's entries: /tmp's kind.
inline void MakeShared(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
}

// Swaps what lies under two names in one step.
inline bool Exchange(const fs::path& a, const fs::path& b) {
    return ::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
}

// A save killed between its write and its rename, in a child process that the file size limit stops in the
// middle of the write: its temporary stays behind. True when the child was killed; *child is its pid.
inline bool KilledSave(const std::string& name, pid_t* child = nullptr) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit tight{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &tight);
        std::vector<uint8_t> big(100, 1);
        plat::WriteFileAtomic(plat::Root::Executable, name, big, nullptr);  // killed by SIGXFSZ
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (child != nullptr) *child = pid;
    return WIFSIGNALED(status);
}

// A scratch folder under /tmp: <base>/data is the data folder, <base> holds what lies outside it.
class ScratchFolders : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base_ = fs::path("/tmp") / ("torve_files_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(base_);
        fs::create_directories(data());
        plat::SetDataFolder(data().string());
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path data() const { return base_ / "data"; }

    void Make(const fs::path& relative, const std::string& content = "x") const {
        const fs::path full = data() / relative;
        fs::create_directories(full.parent_path());
        std::ofstream(full, std::ios::binary) << content;
    }

    std::string Content(const fs::path& relative) const { return ContentAt(data() / relative); }

    std::set<std::string> Listing(const fs::path& relative = {}) const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(data() / relative))
            names.insert(e.path().filename().string());
        return names;
    }

    std::optional<std::string> Expect(const char* relative) const {
        if (!relative) return std::nullopt;
        return (data() / relative).string();
    }

    fs::path base_;
};

}  // namespace scratch
