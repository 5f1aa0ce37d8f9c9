#include "tests/e2e/harness_run.h"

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
