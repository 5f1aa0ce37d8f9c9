/*
 * Keeps the per-character setup table, indexed directly by character id. It has 17 entries so id
 * 16 fits, although ids 11..15 can never be registered. Registering swaps in a pointer and returns
 * the old one, and running maps the alias ids to 0 before the lookup. The registered reset empties
 * the table.
 */
#include "framework/fighter_setups.h"

#include "framework/record.h"
#include "platform/reset.h"

namespace {

// Sized to reach the test fighter's id, leaving entries 11..15 unused.
inline constexpr int32_t kSetupEntries = kTestFighterId + 1;
TFighterSetup Setups[kSetupEntries];

void ResetFighterSetups() {
    for (TFighterSetup& s : Setups) s = nullptr;
}
TORVE_REGISTER_RESET(ResetFighterSetups);

// Ids 11..15 stand for the first fighter.
constexpr int32_t kFirstAliasId = kRosterSize;
constexpr int32_t kLastAliasId = 15;

}  // namespace

bool IsFighterSetupId(int32_t character) {
    return (character >= 0 && character < kRosterSize) || character == kTestFighterId;
}

TFighterSetup RegisterFighterSetup(int32_t character, TFighterSetup setup) {
    if (!IsFighterSetupId(character)) return nullptr;
    const TFighterSetup previous = Setups[character];
    Setups[character] = setup;
    return previous;
}

TFighterSetup FighterSetupAt(int32_t character) {
    return IsFighterSetupId(character) ? Setups[character] : nullptr;
}

bool RunFighterSetup(int32_t slot, int32_t character) {
    if (!IsFighterSlot(slot)) return false;
    // The alias is mapped before the lookup, so registering id 0 also covers ids 11..15.
    if (character >= kFirstAliasId && character <= kLastAliasId) character = 0;
    const TFighterSetup setup = FighterSetupAt(character);
    if (setup == nullptr) return false;
    setup(slot);
    return true;
}
