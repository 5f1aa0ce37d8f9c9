// Deleting a data file: the same case-blind lookup as a read, never a folder, never outside the root.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

// Each run gets its own folder under the temp directory, named by process id, with data/Sub inside
// set as the data folder; TearDown removes it all.
class RemoveFile : public ::testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("torve_remove_" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "data" / "Sub");
        plat::SetDataFolder((base_ / "data").string());
    }
    void TearDown() override { fs::remove_all(base_); }

    void Make(const fs::path& relative) const { std::ofstream(base_ / relative) << "x"; }

    fs::path base_;
};

TEST_F(RemoveFile, DeletesTheFileANameResolvesTo) {
    Make("data/Sub/VEK2#3.FLG");
    Make("data/Sub/VEK2#30.FLG");
    std::string error;
    // The name is matched without regard to case and with backslash as the separator; VEK2#30.FLG
    // surviving shows the whole name is matched, not a prefix.
    EXPECT_TRUE(plat::RemoveFile(plat::Root::Executable, "sub\\vek2#3.flg", &error)) << error;
    EXPECT_FALSE(fs::exists(base_ / "data/Sub/VEK2#3.FLG"));
    EXPECT_TRUE(fs::exists(base_ / "data/Sub/VEK2#30.FLG"));
}

TEST_F(RemoveFile, RefusesWhatIsNoFileUnderTheRoot) {
    // outside.FLG sits one level above data, where the "..\\" name would reach.
    Make("outside.FLG");
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"missing.FLG", "no such file"},
        {"Sub", "a folder"},
        {"..\\outside.FLG", "outside the root"},
        {"", "no name"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(plat::RemoveFile(plat::Root::Current, c.name, &error)) << c.why;
        // Each refusal quotes the given name in its error, the empty name included.
        EXPECT_NE(error.find(std::string("\"") + c.name + "\""), std::string::npos) << c.why << ": " << error;
    }
    // No refusal removes anything: the folder and the outside file both remain.
    EXPECT_TRUE(fs::is_directory(base_ / "data/Sub"));
    EXPECT_TRUE(fs::exists(base_ / "outside.FLG"));
}

}  // namespace
