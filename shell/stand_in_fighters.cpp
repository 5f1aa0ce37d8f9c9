/*
 * Gives every roster id from 1 up that has no fighter setup of its own thessa's setup, so any
 * character picked on the select screens can be played, and reports the ids it filled in one line.
 */
#include "shell/stand_in_fighters.h"

#include <string>

#include "framework/fighter_setups.h"

const char* const kCharacterNames[11] = {"thessa", "uqa", "caldre", "qev",    "obel", "fenwyn",
                                         "wyx",    "qor", "dorvan", "lintra", "wesla"};

int32_t RegisterStandInFighters(std::FILE* Err) {
    const TFighterSetup thessa = FighterSetupAt(0);
    if (thessa == nullptr) return 0;
    std::string names;
    int32_t filled = 0;
    for (int32_t id = 1; id < kRosterSize; ++id) {
        if (FighterSetupAt(id) != nullptr) continue;
        RegisterFighterSetup(id, thessa);
        // A comma goes before every name but the first: filling ids 2 and 4 prints "caldre, obel".
        names += names.empty() ? "" : ", ";
        names += kCharacterNames[id];
        ++filled;
    }
    if (filled > 0 && Err != nullptr) {
        std::fprintf(Err, "torve: not built yet, fought as thessa: %s\n", names.c_str());
    }
    return filled;
}
