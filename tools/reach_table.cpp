// reach_table NAME... [--against NAME] [--cells] [--data DIR]: a fighter's reach table, measured in the
// fight's own round loop and hit resolution on the game's data (default: the data folder beside the program):
// what each button starts by distance, how far each of her normals and of her moves made for a purpose
// connects against the opponent (thessa unless --against names another) standing and crouching, beside
// the distances the game uses them at, and whether the rules hold; a summary line per fighter. NAME may
// be "all". --cells adds under each move the cells and boxes at its farthest contacts. Exit status: 0 every
// rule holds, 1 a rule fails, 2 bad options or data that cannot be loaded.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/reset.h"
#include "tools/reach/reach_fighter.h"
#include "tools/reach/reach_report.h"
#include "tools/reach/reach_rules.h"
#include "tools/reach/reach_text.h"

namespace {

int Usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "reach_table: %s\n", why.c_str());
    std::fputs(
        "usage: reach_table NAME... [--against NAME] [--cells] [--data DIR]   (NAME: a fighter, or all)\n",
        why.empty() ? stdout : stderr);
    return why.empty() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    plat::ResetAllState();
    plat::PlatformOptions platformOptions;
    std::string error;
    if (!plat::ParsePlatformOptions(&argc, argv, &platformOptions, &error)) return Usage(error);
    std::vector<int32_t> fighters;
    int32_t against = 0;
    bool cells = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage("");
        if (arg == "--cells") {
            cells = true;
            continue;
        }
        if (arg == "--against") {
            if (i + 1 >= argc) return Usage("--against needs a fighter's name");
            against = reach::FighterIdOf(argv[++i]);
            if (against < 0) return Usage(reach::Text("no fighter named \"%s\"", argv[i]));
            continue;
        }
        if (arg == "all") {
            for (int32_t f = 0; f < reach::kRosterFighters; ++f) fighters.push_back(f);
            continue;
        }
        const int32_t id = reach::FighterIdOf(arg);
        if (id < 0) return Usage(reach::Text("no fighter named \"%s\"", arg.c_str()));
        fighters.push_back(id);
    }
    if (fighters.empty()) return Usage("name a fighter");
    platformOptions.headless = true;
    if (!plat::InitPlatform(platformOptions, &error)) return Usage(error);
    int status = 0;
    if (!reach::OpenArena(&error)) {
        std::fprintf(stderr, "reach_table: %s\n", error.c_str());
        status = 2;
    }
    std::vector<std::string> summaries;
    for (size_t i = 0; i < fighters.size() && status != 2; ++i) {
        reach::TFighterReach table;
        if (!reach::MeasureFighter(fighters[i], against, &table, &error)) {
            std::fprintf(stderr, "reach_table: %s\n", error.c_str());
            status = 2;
            break;
        }
        const std::vector<reach::TVerdict> verdicts = reach::CheckRules(table);
        std::fputs(reach::FormatReach(table, verdicts, cells).c_str(), stdout);
        std::fputs("\n", stdout);
        std::fflush(stdout);
        summaries.push_back(reach::SummaryLine(table, verdicts));
        for (const reach::TVerdict& v : verdicts) {
            if (v.State == reach::TState::Fails && status == 0) status = 1;
        }
    }
    if (summaries.size() > 1) {
        for (const std::string& s : summaries) std::printf("%s\n", s.c_str());
    }
    plat::ShutdownPlatform();
    return status;
}
