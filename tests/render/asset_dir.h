#pragma once
// A fresh folder per test serving as both asset roots (or each its own), with helpers to write files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/reset.h"

class AssetDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "torve-render-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "exe");
        std::filesystem::create_directories(dir_ / "cur");
        PointRootsHere();
    }
    // Points the executable root at exe/ and the current root at cur/ of the test folder.
    void PointRootsHere() {
        plat::SetRootFolder(plat::Root::Executable, (dir_ / "exe").string());
        plat::SetRootFolder(plat::Root::Current, (dir_ / "cur").string());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // Back to program-start state (records, palettes, stage), keeping this test's folders.
    void ResetState() {
        plat::ResetAllState();
        PointRootsHere();
    }

    // Writes bytes to rel (slash-separated, folders created) under the executable or current root.
    void WriteFile(plat::Root root, const std::string& rel, const std::vector<uint8_t>& bytes) {
        const auto path = dir_ / (root == plat::Root::Executable ? "exe" : "cur") / rel;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(out.good()) << path;
    }

    std::filesystem::path dir_;
};
