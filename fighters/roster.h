#pragma once
// The roster: which setup runs for which character id, and the fighters' setup tables by name for the
// tools. Programs that link the fighters call RegisterRoster once before loading any fighter.
#include "fighters/kit/fighter_def.h"

// Puts every roster fighter's setup into the setup table (ids 11..15 run entry 0 through the table's
// own rule). The test fighter's id 16 is left to tests and tools.
void RegisterRoster();

// The setup table of a fighter by name, ASCII case ignored; nullptr for a name not in the roster.
const kit::FighterDef* FindFighterDef(const char* name);
