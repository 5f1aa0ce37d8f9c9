// Prints a fighter's setup table, or one of its data-driven actions band by band, without loading any
// file: build/tools/fighter_dump <name> [--action N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fighters/kit/def_print.h"
#include "fighters/roster.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: fighter_dump <name> [--action N]\n");
    return 2;
}

// Accepts only a whole base-10 number from 0 to actLastAction. An empty string fails because end
// == text, "12x" fails on its trailing character, and "-1" fails on v < 0. *action is written only
// when the text is accepted.
bool ParseAction(const char* text, int32_t* action) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > actLastAction) return false;
    *action = static_cast<int32_t>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Two arguments print the setup table. Four must be exactly the name followed by "--action N",
    // in that order; any other count is a usage error.
    if (argc != 2 && argc != 4) return Usage();
    const kit::FighterDef* def = FindFighterDef(argv[1]);
    if (def == nullptr) {
        std::fprintf(stderr, "fighter_dump: no fighter named \"%s\" in the roster\n", argv[1]);
        return 2;
    }
    if (argc == 2) {
        std::fputs(kit::FormatFighterDef(*def).c_str(), stdout);
        return 0;
    }
    int32_t action = 0;
    if (std::strcmp(argv[2], "--action") != 0) return Usage();
    if (!ParseAction(argv[3], &action)) {
        std::fprintf(stderr, "fighter_dump: \"%s\" is not an action number 0..%d\n", argv[3], actLastAction);
        return 2;
    }
    // There are two separate failures here: a null routine means nothing is stored at that action,
    // and a routine whose Def is null is code, named but not printable. Only a table-backed
    // routine reaches FormatActionDef.
    const kit::Routine* r = kit::RoutineAt(*def, action);
    if (r == nullptr) {
        std::fprintf(stderr, "fighter_dump: %s stores no handler of its own at action %d\n", argv[1], action);
        return 2;
    }
    if (r->Def == nullptr) {
        std::fprintf(stderr, "fighter_dump: action %d of %s is code (%s), not a table\n", action, argv[1],
                     kit::RoutineName(*r));
        return 2;
    }
    std::fputs(kit::FormatActionDef(*r->Def).c_str(), stdout);
    return 0;
}
