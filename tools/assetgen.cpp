// assetgen --out DIR: writes every sheet, palette bitmap, data file, clip and table the game opens into
// DIR (created when missing), under lower-case names, the same bytes on every run.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/assets/generate.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else {
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: assetgen --out DIR\n");
        return 2;
    }
    std::string error;
    if (!assetkit::GenerateAssets(out, &error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
