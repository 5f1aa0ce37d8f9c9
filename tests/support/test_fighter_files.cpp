/*
 * Gives each test its own data folder holding the test fighter's files and creates the display
 * devices with that folder set; TearDown removes the folder.
 */
#include "tests/support/test_fighter_files.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "render/devices.h"
#include "tools/testfighter/test_fighter.h"

void TestFighterFilesTest::SetUp() {
    // The process id keeps parallel test processes apart and the counter keeps tests in one
    // process apart, e.g. ...-1234-0 then ...-1234-1.
    static int counter = 0;
    namespace fs = std::filesystem;
    dir_ = (fs::temp_directory_path() /
            ("torve-fighter-files-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
               .string();
    // A leftover folder of the same name is cleared before the files are written.
    fs::remove_all(dir_);
    std::string error;
    ASSERT_TRUE(WriteTestFighterFiles(dir_, &error)) << error;
    plat::SetDataFolder(dir_);
    // The devices are created only after the data folder is set.
    ASSERT_TRUE(CreateDirectX()) << DeviceStatusLine;
}

void TestFighterFilesTest::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}
