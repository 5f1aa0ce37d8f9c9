#pragma once
// A fighter's follow-up part of the move list, written from the census, in a player's reading order: her
// chain table (what each normal and command normal chains into, and when), one short line for each other
// move with follow-ups, then the follow-up table and the cancel table with every row, grouped by the move
// they come from in her move tables' order. The rows her section writes by hand (what the census cannot
// press) are kept among the census's.
#include <cstdint>
#include <string>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

// The part from its "### Follow-ups and cancels" heading to the end of its cancel table.
std::string FormatFollowPart(int32_t fighter, const TSection& section, const TFollowCensus& census);

}  // namespace movelist
