// fighter_dump on wyx: her whole table in store order, and her landing band by band.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int ExitCode;
    std::string Output;
};

RunResult RunDump(const std::string& arguments) {
    const std::string tool = (fs::path(plat::ExecutableFolder()) / ".." / "tools" / "fighter_dump").string();
    RunResult result{-1, ""};
    std::FILE* pipe = ::popen(("'" + tool + "' " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.Output.append(buffer, n);
    const int status = ::pclose(pipe);
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& wanted) {
    for (const std::string& l : lines) {
        if (l == wanted) return true;
    }
    return false;
}

TEST(WyxDump, PrintsHerWholeTable) {
    const RunResult run = RunDump("wyx");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    for (const char* wanted :
         {"CharacterId 6", "overrides: 22", "own actions: 59", "sounds: 9", "constants: 16", "names: 22",
          "quotes: 7 in 21 cells", "heights: SpriteSheetHeight 4800, EffectSheetHeight 2480",
          "limits: 7 from kind 1: 32 1 1 1 1 1 1", "  GravityGrowth 0.08", "  PortraitSheetName NO"}) {
        EXPECT_TRUE(HasLine(lines, wanted)) << wanted << "\n" << run.Output;
    }
    // The overrides in the order the setup stores them.
    const int order[] = {1,  20, 30, 10, 31,  32,  40,  41,  42,  80,  81,
                         60, 50, 70, 71, 450, 700, 480, 490, 580, 590, 600};
    size_t at = 0;
    while (at < lines.size() && lines[at] != "overrides: 22") ++at;
    ASSERT_LT(at + 22, lines.size());
    for (size_t i = 0; i < 22; ++i) {
        EXPECT_EQ(std::stoi(lines[at + 1 + i]), order[i]) << lines[at + 1 + i];
    }
}

TEST(WyxDump, PrintsHerLandingAsBands) {
    const RunResult run = RunDump("WYX --action 80");
    ASSERT_EQ(run.ExitCode, 0) << run.Output;
    const std::vector<std::string> lines = Lines(run.Output);
    EXPECT_TRUE(HasLine(lines, "  2-3: cell 117; N{2,4-7}")) << run.Output;
    EXPECT_TRUE(HasLine(lines, "end: at 5 goes to 1")) << run.Output;
    // The dashes are code, not tables.
    EXPECT_EQ(RunDump("wyx --action 1305").ExitCode, 2);
}

}  // namespace
