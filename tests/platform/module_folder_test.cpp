// The executable's folder: the separator rules, two-byte characters whose trail byte is the backslash,
// and the running program itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "platform/module_path.h"
#include "platform/shift_jis.h"

namespace {

namespace fs = std::filesystem;

// One row per path gives the separator to split on, whether the Shift JIS lead-byte test is
// passed, and the folder expected; a bare or empty name gives ".", a file in the root gives "/",
// and the path ends at an embedded NUL.
struct FolderCase {
    const char* name;
    std::string_view path;
    char separator;
    bool shiftJis;
    std::string_view folder;
};

// 0x83 0x5C is katakana "so": its trail byte is the backslash.
constexpr FolderCase kFolderCases[] = {
    {"UnixPath", "/a/b/prog", '/', false, "/a/b"},
    {"BareName", "prog", '/', false, "."},
    {"EmptyPath", "", '/', false, "."},
    {"InTheRoot", "/prog", '/', false, "/"},
    {"TrailingSeparator", "/a/b/", '/', false, "/a/b"},
    {"WindowsPath", "C:\\Game\\prog.exe", '\\', true, "C:\\Game"},
    {"WindowsBareName", "prog.exe", '\\', true, "."},
    {"TrailByteInFolderKept", "C:\\\x83\x5C\\prog.exe", '\\', true, "C:\\\x83\x5C"},
    {"TrailByteInNameIsNoSeparator", "C:\\Game\\\x83\x5Cprog.exe", '\\', true, "C:\\Game"},
    {"WithoutLeadTestTrailByteCuts", "C:\\Game\\\x83\x5Cprog.exe", '\\', false, "C:\\Game\\\x83"},
    {"LeadByteAtTheEnd", "C:\\Game\\\x83", '\\', true, "C:\\Game"},
    {"StopsAtNul", std::string_view("/a/b\0/c", 7), '/', false, "/a"},
    {"Utf8ContinuationBeforeSlash", "/opt/g\xC4\x81/torve", '/', false, "/opt/g\xC4\x81"},
};

class SplitModuleFolderCases : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SplitModuleFolderCases, GivesTheFolder) {
    const FolderCase& c = GetParam();
    // Without a lead-byte test every separator byte splits, which is why the same path in the
    // WithoutLeadTestTrailByteCuts row is cut after 0x83.
    const plat::LeadByteTest test = c.shiftJis ? plat::IsShiftJisLeadByte : nullptr;
    EXPECT_EQ(plat::SplitModuleFolder(c.path, c.separator, test), c.folder);
}

// Each row's name becomes its test name, so the names must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(ModuleFolder, SplitModuleFolderCases, ::testing::ValuesIn(kFolderCases),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

// Every byte value is checked against the two Shift JIS lead ranges, 0x81 to 0x9F and 0xE0 to
// 0xFC.
TEST(ModuleFolder, ShiftJisLeadBytes) {
    for (int c = 0; c < 256; ++c) {
        const bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
        EXPECT_EQ(plat::IsShiftJisLeadByte(static_cast<unsigned char>(c)), lead) << c;
    }
}

TEST(ModuleFolder, NamesThisProgramAndItsFolder) {
    const std::string path = plat::GetModulePath();
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(fs::path(path).is_absolute());
    // /proc/self/exe names the running program on Linux, so equivalence shows the path is this
    // test binary.
    EXPECT_TRUE(fs::equivalent(path, "/proc/self/exe"));
    EXPECT_EQ(plat::GetModuleFolder(), fs::path(path).parent_path().string());
    // The data folder code sees the same program.
    EXPECT_EQ(plat::ExecutablePath(), path);
    EXPECT_EQ(plat::ExecutableFolder(), plat::GetModuleFolder());
}

}  // namespace
