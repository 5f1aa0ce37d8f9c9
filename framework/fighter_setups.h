#pragma once
// The setup routine of each fighter by character id: where fighter loading and the fighter units meet
// without the framework naming any fighter. Ids 0..10 are the roster, 16 the test fighter (registered
// only by tests and tools). The table is empty at program start; whoever links the fighters registers
// them.
#include <cstdint>

// A fighter's setup: fills its side's record (handlers, controller slots, constants, asset names).
using TFighterSetup = void (*)(int32_t slot);

inline constexpr int32_t kRosterSize = 11;  // ids 0..10
inline constexpr int32_t kTestFighterId = 16;

// True for the ids the table holds: 0..10 and 16.
bool IsFighterSetupId(int32_t character);

// Stores the setup for the id and returns the previous entry (nullptr when there was none). An id the
// table does not hold stores nothing and returns nullptr.
TFighterSetup RegisterFighterSetup(int32_t character, TFighterSetup setup);

// The entry for the id, or nullptr.
TFighterSetup FighterSetupAt(int32_t character);

// The setup that loading a character runs: ids 11..15 load fighter 0's setup (the fighter then carries
// id 0); other ids their own entry. Returns false when there is none, so the record keeps what an earlier
// load wrote.
bool RunFighterSetup(int32_t slot, int32_t character);
