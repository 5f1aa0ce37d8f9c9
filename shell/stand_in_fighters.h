#pragma once
// Characters whose fighter unit is not built yet are still on the select screens: until a unit takes its
// id by registering its own setup, such an id runs thessa's setup (the fighter then carries
// CharacterId 0, as ids 11..15 do), so no choice stops the game.
#include <cstdint>
#include <cstdio>

// Names of the characters by id 0..10.
extern const char* const kCharacterNames[11];

// After the roster is registered: thessa's setup at every empty id 1..10, and one line on Err naming
// them (none when every id has its own). Returns how many ids were filled; none when thessa is missing.
int32_t RegisterStandInFighters(std::FILE* Err);
