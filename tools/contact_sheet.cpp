// contact_sheet --data DIR --out DIR2: for every sheet the game loads from DIR, writes DIR2/<sheet>.bmp,
// pages of 320 x 240 on which every rectangle the game reads is drawn, framed and labelled.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/assets/contact.h"

int main(int argc, char** argv) {
    std::string data;
    std::string out;
    bool bad = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            data = argv[++i];
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else {
            bad = true;
        }
    }
    if (bad || data.empty() || out.empty()) {
        std::fprintf(stderr, "usage: contact_sheet --data DIR --out DIR2\n");
        return 2;
    }
    const assetkit::TContactReport report = assetkit::WriteContactSheets(data, out);
    for (const std::string& line : report.Problems) std::fprintf(stderr, "%s\n", line.c_str());
    std::printf("wrote %zu contact sheets into %s\n", report.Written.size(), out.c_str());
    return report.Problems.empty() ? 0 : 1;
}
