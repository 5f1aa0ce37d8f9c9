/*
 * Binds each character id to its fighter's setup function through the framework's setup table, and
 * finds a fighter's definition table by name for tools. RegisterRoster and FindFighterDef share no
 * state. The name lookup walks a constant table in order and compares names with ASCII case
 * folded.
 */
#include "fighters/roster.h"

#include <cstdint>

#include "fighters/caldre/caldre.h"
#include "fighters/dorvan/dorvan.h"
#include "fighters/fenwyn/fenwyn.h"
#include "fighters/lintra/lintra.h"
#include "fighters/obel/obel.h"
#include "fighters/qev/qev.h"
#include "fighters/qor/qor.h"
#include "fighters/thessa/thessa.h"
#include "fighters/uqa/uqa.h"
#include "fighters/wesla/wesla.h"
#include "fighters/wyx/wyx.h"
#include "framework/fighter_setups.h"

namespace {

// Def is called only on a match, so a fighter's table is fetched only when its name is asked for.
struct TRosterName {
    const char* Name;
    const kit::FighterDef& (*Def)();
};

// Fighters by name; the list ends at the entry without a name.
constexpr TRosterName kRosterNames[] = {
    {"thessa", ThessaDef},  // id 0
    {"uqa", UqaDef},        // 1
    {"caldre", CaldreDef},  // 2
    {"qev", QevDef},        // 3
    {"obel", ObelDef},      // 4
    {"fenwyn", FenwynDef},  // 5
    {"wyx", WyxDef},        // 6
    {"qor", QorDef},        // 7
    {"dorvan", DorvanDef},  // 8
    {"lintra", LintraDef},  // 9
    {"wesla", WeslaDef},    // 10
    {nullptr, nullptr},
};

// Only 'A' to 'Z' are folded; every other byte, non-ASCII included, is compared as it stands.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Stops when either string ends, then requires both to end together, so "QOR" matches "qor" but
// "qo" does not.
bool SameName(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (Lower(*a) != Lower(*b)) return false;
    }
    return *a == *b;
}

}  // namespace

void RegisterRoster() {
    RegisterFighterSetup(kThessaId, SetupThessa);
    RegisterFighterSetup(kUqaId, SetupUqa);
    RegisterFighterSetup(kCaldreId, SetupCaldre);
    RegisterFighterSetup(kQevId, SetupQev);
    RegisterFighterSetup(kObelId, SetupObel);
    RegisterFighterSetup(kWyxId, SetupWyx);
    RegisterFighterSetup(kFenwynId, SetupFenwyn);
    RegisterFighterSetup(kDorvanId, SetupDorvan);
    RegisterFighterSetup(kLintraId, SetupLintra);
    RegisterFighterSetup(kWeslaId, SetupWesla);
    RegisterFighterSetup(kQorId, SetupQor);
}

// Returns the address of the table that the matching entry's Def returns; the loop stops at the
// sentinel entry without a name.
const kit::FighterDef* FindFighterDef(const char* name) {
    if (name == nullptr) return nullptr;
    for (const TRosterName& e : kRosterNames) {
        if (e.Name == nullptr) break;
        if (SameName(e.Name, name)) return &e.Def();
    }
    return nullptr;
}
