#pragma once
// Listings of the kit's tables, for the fighter dump tool and for reading a table back in tests.
//
// A fighter: CharacterId, the default handlers and controller slots, the 22 overrides in store order,
// the own actions, kinds and limits (the range, then any limit pairs), sounds, constants, names, quotes
// and sheet heights.
// An action: its fixed properties, cancel base, spawn schedule, one line per band ("4", "5-7", "28 on")
// with cell, attack, extras, motion, held cell, spawn, sound, cancels (N{..}, GH{..}, NGH{..}, C{..})
// and chains ("LP/2 + down: next 1290", "LP/2: restart"), hooks by name, and the end rule.
#include <string>

#include "fighters/kit/action_def.h"
#include "fighters/kit/cancels.h"
#include "fighters/kit/chain.h"
#include "fighters/kit/fighter_def.h"

namespace kit {

std::string FormatGroups(uint8_t mask);       // "{3-7}", "{2,4-7}", "{}"
std::string FormatCancels(const Cancels& c);  // "closed", "N{3-7}", "GH{5-7}", "NGH{3-7}", "N{2} G{1-7}"
std::string FormatCancelChoice(const CancelChoice& c);  // "C{3-7}", "Contact(GH{4-7}, NGH{4-7})", ...
std::string FormatBand(const Band& b);                  // "a-b", "n", "n on"
std::string FormatChain(const Chain& c);
std::string FormatRow(const ActionRow& row);
std::string FormatActionDef(const ActionDef& def);
std::string FormatFighterDef(const FighterDef& def);

}  // namespace kit
