#pragma once
// One short line for each of her moves with follow-ups that the chain table leaves out (dashes, air moves,
// specials, supers, moves entered from others, and a normal's presses into anything but a normal or a
// jump): what to press, on which of the move's frames, and what it starts.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/movelist/followups.h"
#include "tools/movelist/move_doc.h"

namespace movelist {

// "- **Dash** (`656`): 3-20: jump; `LK` → Back dash. 4-20: `LP+LK` → Dash, low lunge grab", in her
// tables' order.
// A line longer than a look takes is split by kind: the move's name on its own, then an indented line for
// her jumps and normals, one for dashes and steps, one for other moves.
std::vector<std::string> FollowLines(int32_t fighter, const TSection& section, const TFollowCensus& census);

// The quirks the census finds (a release, a press read with the move's own button), one note each, their
// frames with the grid's letters: "- Back jab (1320): letting go of back, with no button, on 3-5, 6h starts
// Back dash (1324)."
std::vector<std::string> QuirkLines(int32_t fighter, const TSection& section, const TFollowCensus& census);

// For each move, the motions of her cancel rows' classes that do not come out at once on some of the
// rows' frames (their first positions start something else there, or come too soon after her press):
// "- Jab (1280): `236LP` and `236HP` not on 3-5; `214LP` not on 7c."
std::vector<std::string> MotionLines(int32_t fighter, const TSection& section, const TFollowCensus& census);

}  // namespace movelist
