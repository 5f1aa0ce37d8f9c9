// asset_check --data DIR: opens every file the game uses from DIR through the game's own readers and
// checks what they do not. Prints one line per problem, naming the file, and the count of files opened
// by kind; exits 1 when there was any problem.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/assets/check.h"

int main(int argc, char** argv) {
    std::string data;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            data = argv[++i];
        } else {
            data.clear();
            break;
        }
    }
    if (data.empty()) {
        std::fprintf(stderr, "usage: asset_check --data DIR\n");
        return 2;
    }
    const assetkit::TCheckReport report = assetkit::CheckAssets(data);
    for (const std::string& line : report.Problems) std::printf("%s\n", line.c_str());
    std::printf("opened");
    const char* separator = " ";
    for (size_t kind = 0; kind < report.Opened.size(); ++kind) {
        std::string name = assetkit::KindName(static_cast<assetkit::TKind>(kind));
        if (report.Opened[kind] == 1) name.pop_back();
        std::printf("%s%d %s", separator, report.Opened[kind], name.c_str());
        separator = ", ";
    }
    std::printf("\n");
    if (!report.Problems.empty()) {
        std::printf("%zu problem%s\n", report.Problems.size(), report.Problems.size() == 1 ? "" : "s");
        return 1;
    }
    return 0;
}
