#pragma once
// A fighter's follow-up rows as her part writes them: the census's and those her section writes by hand
// (what the census cannot press), rows that say one thing made one (inputs into the same move on the same
// frames with the same needs, "LP, HP or LK"; a move's jumps, "7, 8 or 9" into "42, 40 or 41"), grouped by
// the move they come from in her move tables' order.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

struct TPartRow {
    int32_t From = 0;
    std::vector<std::string> Inputs;
    std::vector<int32_t> Frames;
    std::vector<int32_t> Intos;  // one, or one per input
    std::string Needs;           // the needs cell
    TContactNeed Contact = TContactNeed::None;
    bool FullJump = false;
};

std::vector<TPartRow> PartRows(const TSection& section, const TFollowCensus& census);

// A hand row's needs cell as the table writes it.
std::string HandNeedsText(const TFollowRow& r);

// The row needs nothing but what the move did (contact, hit, guarded, near) or not even that.
bool OnlyContactNeed(const TPartRow& r);

bool IsJump(int32_t action);

// A list as the tables write it: "a", "a or b", "a, b or c".
std::string ListText(const std::vector<std::string>& items);

// The plainest input first: a button alone before one with the stick, light before heavy, punches before
// kicks; then the stick alone, then two buttons.
std::tuple<int32_t, int32_t, std::string> InputOrder(const std::string& input);

// The place of a move in her tables (move tables, then her moves entered from others), common actions
// after.
int32_t Place(const TSection& section, int32_t action);

// The into cell: "1280", "42, 40 or 41".
std::string IntoText(const TPartRow& r);
// What the row starts by name: the move, or "a jump" for a row of jumps.
std::string IntoName(int32_t fighter, const TSection& section, const TPartRow& r);

}  // namespace movelist
