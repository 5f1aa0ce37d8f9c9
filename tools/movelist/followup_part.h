#pragma once
// A fighter's follow-up part of the move list, written from the census: a summary of each normal's and
// command normal's chains (what it chains into, what cuts it short, when she is free), then the
// follow-up table and the cancel table, rows grouped by the move they come from in her move tables'
// order. Rows that say one thing are one row: inputs into the same move on the same frames with the same
// needs ("LP, HP or LK"), and a move's jumps ("7, 8 or 9" into "42, 40 or 41").
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

// The summary's lines ("- **Jab** (`LP`, free from 15): ..."), one per normal and command normal.
std::vector<std::string> ChainSummary(int32_t fighter, const TSection& section, const TFollowCensus& census);

// The part from its "### Follow-ups and cancels" heading to the end of its cancel table; the rows her
// section writes by hand (what the census cannot press) are kept among the census's.
std::string FormatFollowPart(int32_t fighter, const TSection& section, const TFollowCensus& census);

// A hand row's needs cell as the table writes it.
std::string HandNeedsText(const TFollowRow& r);

}  // namespace movelist
