#pragma once
// A fighter's follow-ups and cancels in the move list, against the census of them (followups.h): every
// (from, into) the census finds must have a row of her follow-up table; each row's input, pressed at the
// first and the last of its frames in the scene its needs name, must start its into; each cancel row's
// classes must be open on its frames, and one move of each class, entered so that its button comes on
// the row's first and last frame, must cancel the move; each move row's "free from" is the frame the
// census finds.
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
std::string FormatFollowTry(int32_t fighter, const TSection& section, const TFollowCensus& census,
                            const std::string& row);

}  // namespace movelist
