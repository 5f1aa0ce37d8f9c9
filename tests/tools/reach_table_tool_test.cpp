// build/tools/reach_table as a person runs it: a fighter's table with its verdicts and summary, and a
// clear message with status 2 for a name it does not know or data it cannot load.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/tools/fighter_tool_runs.h"

namespace reach_table_tool_test {
namespace {

using tool_test::RunResult;
using tool_test::RunTool;

TEST(ReachTableTool, RefusesWhatItCannotMeasureWithAClearMessage) {
    namespace fs = std::filesystem;
    std::string empty = (fs::temp_directory_path() / "torve-reach-XXXXXX").string();
    ASSERT_NE(mkdtemp(empty.data()), nullptr);
    const struct {
        std::string Arguments;
        int Status;
        const char* Says;
    } cases[] = {
        {"nobody", 2, "no fighter named \"nobody\""},
        {"", 2, "name a fighter"},
        {"thessa --against", 2, "--against needs a fighter's name"},
        {"thessa --against nobody", 2, "no fighter named \"nobody\""},
        {"thessa --data '" + empty + "'", 2, "SYS.GPC"},
        {"--help", 0, "usage: reach_table"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunTool("reach_table", c.Arguments);
        EXPECT_EQ(r.ExitCode, c.Status) << c.Arguments << "\n" << r.Output;
        EXPECT_NE(r.Output.find(c.Says), std::string::npos) << c.Arguments << "\n" << r.Output;
    }
    std::error_code ignored;
    fs::remove_all(empty, ignored);
}

TEST(ReachTableTool, PrintsTheTableTheVerdictsAndASummary) {
    const RunResult r = RunTool("reach_table", "wesla");
    // 0 when every rule holds, 1 while one fails; never a failure to run.
    EXPECT_TRUE(r.ExitCode == 0 || r.ExitCode == 1) << r.Output;
    for (const char* line :
         {"wesla against thessa; her computer player walks in to", "buttons by distance:", "  move ", "  HP ",
          "  j+HK ", "verdicts:", "range    HP@range", "summary wesla: "}) {
        EXPECT_NE(r.Output.find(line), std::string::npos) << line << "\n" << r.Output;
    }
    EXPECT_EQ(r.ExitCode == 1, r.Output.find(" FAIL ") != std::string::npos) << r.Output;
}

}  // namespace
}  // namespace reach_table_tool_test
