#pragma once
// A fighter's follow-ups and cancels in the move list, against the census of them (followups.h): every
// row the census gives (from, input, into, needs) must be written with exactly its frames, and no other
// but rows written by hand (motions, mashes, releases, other buttons held); each row's input, played as
// written at the first and the last of its frames over the census's plays with its needs (an empty needs:
// where the move misses), must start its into, and a hand row must not just before or after them; each
// census row's input, played in every scene on every frame, starts its into only where a row's needs
// admit it (followup_scenes.h), and each cancel row's kinds the same at its ends; the cancel rows and
// every "free from" must be the census's; every move the tables name must have a name.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

struct TFollowCheck {
    std::string Name;
    int32_t Rows = 0;                   // follow-up rows played
    int32_t Cancels = 0;                // cancel rows checked
    std::vector<std::string> Problems;  // "line N: ...", "MISSING ..."
    bool Ok() const { return Problems.empty(); }
};

// Her section's follow-up table, cancel table and "free from" cells against the census (taken here when
// none is given), on the loaded pair.
TFollowCheck CheckFollowUps(int32_t fighter, const TSection& section);
TFollowCheck CheckFollowUps(int32_t fighter, const TSection& section, const TFollowCensus& census);

// What move_list prints for it: each problem on a line, then a summary line.
std::string FormatFollowCheck(const TFollowCheck& check);

// The census as markdown for her section: the follow-up table, the cancel table and each move's "free
// from" (a draft for a writer: names come from her move table).
std::string FormatFollowCensus(int32_t fighter, const TSection& section, const TFollowCensus& census);

// A follow-up row ("| 1286 | LP | 1 | 1287 | 4 presses |") tried on every frame of its move, with each
// contact and jump: the frames on which it starts its into, for a writer finding a hand row's frames.
// Why `--try` cannot read a follow-up row ("cannot read the row: ..."), or "" when it can.
std::string UnreadFollowRow(const TSection& section, const std::string& row);

std::string FormatFollowTry(int32_t fighter, const TSection& section, const TFollowCensus& census,
                            const std::string& row);

}  // namespace movelist
