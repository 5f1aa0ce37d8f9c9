// move_list [--doc FILE] [--data DIR] NAME...|all, move_list --census NAME: checks fighters' sections of
// the move list (docs/moves.md of the source tree unless --doc names another file, which may hold only
// some sections) against the game on its data (default: the data folder beside the program). Every row is
// played through her pad in the fight's round loop: a line per row, "ok" or what started instead, with
// a note under a row whose action her readers never start themselves (another move of hers may); then
// the actions her readers can start that no row lists, with their names and an input that starts each.
// Then her follow-up and cancel tables and each move's "free from" against the census of follow-ups
// (followup_check.h). --census prints what her readers can start, --follow the census of follow-ups as
// tables to write from. --write FILE rewrites in FILE what the census gives of the named fighters'
// sections (all when none is named): see write_command.h. Exit status: 0 all is well, 1 a problem in a
// section, 2 bad options or files.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/reset.h"
#include "tools/movelist/census.h"
#include "tools/movelist/followup_check.h"
#include "tools/movelist/move_doc.h"
#include "tools/movelist/section_check.h"
#include "tools/movelist/write_command.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_fighter.h"
#include "tools/reach/reach_text.h"

namespace {

int Usage(const std::string& why) {
    if (!why.empty()) std::fprintf(stderr, "move_list: %s\n", why.c_str());
    std::fputs(
        "usage: move_list [--doc FILE] [--data DIR] NAME...   (NAME: a fighter, or all)\n"
        "       move_list --census NAME [--data DIR]\n"
        "       move_list --follow NAME [--try \"| FROM | INPUT | 1 | INTO | NEEDS |\"] [--doc FILE] [--data "
        "DIR]\n"
        "       move_list --write FILE [--data DIR] [NAME...]   (default: every fighter)\n",
        why.empty() ? stdout : stderr);
    return why.empty() ? 0 : 2;
}

bool Prepare(int32_t fighter, std::string* error) { return reach::LoadPair(fighter, 0, error); }

}  // namespace

int main(int argc, char** argv) {
    plat::ResetAllState();
    plat::PlatformOptions platformOptions;
    std::string error;
    if (!plat::ParsePlatformOptions(&argc, argv, &platformOptions, &error)) return Usage(error);
    std::vector<int32_t> fighters;
    std::string docPath = movelist::DefaultMoveDocPath();
    int32_t census = -1;
    int32_t follow = -1;
    std::string tryRow;
    std::string writePath;
    bool docNamed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage("");
        if (arg == "--doc") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) return Usage("--doc needs a file");
            docPath = argv[++i];
            docNamed = true;
            continue;
        }
        if (arg == "--write") {
            if (i + 1 >= argc || std::string(argv[i + 1]).empty()) return Usage("--write needs a file");
            writePath = argv[++i];
            continue;
        }
        if (arg == "--census") {
            if (i + 1 >= argc) return Usage("--census needs a fighter's name");
            census = reach::FighterIdOf(argv[++i]);
            if (census < 0) return Usage(reach::Text("no fighter named \"%s\"", argv[i]));
            continue;
        }
        if (arg == "--follow") {
            if (i + 1 >= argc) return Usage("--follow needs a fighter's name");
            follow = reach::FighterIdOf(argv[++i]);
            if (follow < 0) return Usage(reach::Text("no fighter named \"%s\"", argv[i]));
            continue;
        }
        if (arg == "--try") {
            if (i + 1 >= argc) return Usage("--try needs a follow-up row");
            tryRow = argv[++i];
            continue;
        }
        if (arg == "all") {
            for (int32_t f = 0; f < reach::kRosterFighters; ++f) fighters.push_back(f);
            continue;
        }
        if (!arg.empty() && arg[0] == '-') return Usage("unknown option " + arg);
        const int32_t id = reach::FighterIdOf(arg);
        if (id < 0) return Usage(reach::Text("no fighter named \"%s\"", arg.c_str()));
        fighters.push_back(id);
    }
    if (!writePath.empty() && (census >= 0 || follow >= 0 || !tryRow.empty() || docNamed))
        return Usage("--write takes a file and fighters' names, nothing else");
    if (!writePath.empty() && fighters.empty()) {
        for (int32_t f = 0; f < reach::kRosterFighters; ++f) fighters.push_back(f);
    }
    if (!tryRow.empty() && follow < 0) return Usage("--try goes with --follow NAME");
    if (census >= 0 && !fighters.empty()) return Usage("--census takes one fighter and nothing else");
    if (follow >= 0 && (census >= 0 || !fighters.empty()))
        return Usage("--follow takes one fighter and nothing else");
    if (census < 0 && follow < 0 && fighters.empty()) return Usage("name a fighter");
    movelist::TMoveDoc doc;
    if (census < 0 && writePath.empty() && !movelist::ReadMoveDocFile(docPath, &doc, &error))
        return Usage(error);
    platformOptions.headless = true;
    if (!plat::InitPlatform(platformOptions, &error)) return Usage(error);
    int status = 0;
    if (!reach::OpenArena(&error)) {
        std::fprintf(stderr, "move_list: %s\n", error.c_str());
        plat::ShutdownPlatform();
        return 2;
    }
    if (!writePath.empty()) {
        status = movelist::WriteMoveListFile(writePath, fighters);
        plat::ShutdownPlatform();
        return status;
    }
    if (follow >= 0) {
        const movelist::TSection* section = doc.Find(reach::FighterName(follow));
        if (section == nullptr || !Prepare(follow, &error)) {
            std::fprintf(stderr, "move_list: %s\n",
                         section == nullptr ? "no section for her" : error.c_str());
            status = 2;
        } else {
            // (A row that cannot be read is told before the census, which takes seconds.)
            const std::string unread = tryRow.empty() ? "" : movelist::UnreadFollowRow(*section, tryRow);
            if (!unread.empty()) {
                std::fputs(unread.c_str(), stdout);
                plat::ShutdownPlatform();
                return status;
            }
            const movelist::TFollowCensus c = movelist::TakeFollowCensus(follow, *section);
            if (tryRow.empty())
                std::fputs(movelist::FormatFollowCensus(follow, *section, c).c_str(), stdout);
            else
                std::fputs(movelist::FormatFollowTry(follow, *section, c, tryRow).c_str(), stdout);
        }
        plat::ShutdownPlatform();
        return status;
    }
    if (census >= 0) {
        if (!Prepare(census, &error)) {
            std::fprintf(stderr, "move_list: %s\n", error.c_str());
            status = 2;
        } else {
            const movelist::TCensus c = movelist::TakeCensus(census);
            std::fputs(movelist::FormatCensus(reach::FighterName(census), c).c_str(), stdout);
        }
        plat::ShutdownPlatform();
        return status;
    }
    for (const std::string& e : doc.Errors) {
        std::printf("%s\n", e.c_str());
        status = 1;
    }
    for (const int32_t fighter : fighters) {
        const std::string name = reach::FighterName(fighter);
        const movelist::TSection* section = doc.Find(name);
        if (section == nullptr) {
            std::printf("%s: no section \"## %c%s\" in %s\n", name.c_str(), name[0] - 'a' + 'A',
                        name.c_str() + 1, docPath.c_str());
            status = 1;
            continue;
        }
        if (!Prepare(fighter, &error)) {
            std::fprintf(stderr, "move_list: %s\n", error.c_str());
            status = 2;
            break;
        }
        const movelist::TSectionCheck check = movelist::CheckSection(*section);
        std::fputs(movelist::FormatSectionCheck(check).c_str(), stdout);
        std::fflush(stdout);
        if (!check.Ok() && status == 0) status = 1;
        const movelist::TFollowCheck follow = movelist::CheckFollowUps(fighter, *section);
        std::fputs(movelist::FormatFollowCheck(follow).c_str(), stdout);
        std::fflush(stdout);
        if (!follow.Ok() && status == 0) status = 1;
    }
    plat::ShutdownPlatform();
    return status;
}
