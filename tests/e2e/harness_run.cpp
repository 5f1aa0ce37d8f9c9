#include "tests/e2e/harness_run.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/files.h"
#include "platform/reset.h"

namespace {

std::string ReadBack(std::FILE* f) {
    std::string text;
    if (f == nullptr) return text;
    std::rewind(f);
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
    return text;
}

}  // namespace

THarnessOutput RunHarness(const TBattleOptions& options, const std::string& dataFolder,
                          TRegisterFighters registerFighters) {
    plat::ResetAllState();
    plat::SetDataFolder(dataFolder);
    registerFighters();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    THarnessOutput result;
    result.Status = RunBattleHarness(options, out, err, "battle");
    result.Out = ReadBack(out);
    result.Err = ReadBack(err);
    return result;
}

void ExpectMatchResultTheSameEveryTime(TBattleOptions o, const std::string& dataFolder,
                                       TRegisterFighters registerFighters) {
    o.Digest = true;
    const THarnessOutput a = RunHarness(o, dataFolder, registerFighters);
    ASSERT_EQ(a.Status, 0) << a.Err;
    EXPECT_EQ(a.Err, "");
    const bool result = a.Out.find("\nresult: player 1 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: player 2 wins\n") != std::string::npos ||
                        a.Out.find("\nresult: draw\n") != std::string::npos;
    EXPECT_TRUE(result) << a.Out.substr(a.Out.rfind("result:"));
    EXPECT_NE(a.Out.find("\nrounds played: "), std::string::npos);

    const THarnessOutput b = RunHarness(o, dataFolder, registerFighters);
    EXPECT_EQ(a.Out, b.Out);

    o.FrameSkip = 2;
    const THarnessOutput skipping = RunHarness(o, dataFolder, registerFighters);
    EXPECT_EQ(a.Out, skipping.Out);
}
