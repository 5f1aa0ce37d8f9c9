#pragma once
// move_list --write FILE: each named fighter's pieces of the move list rewritten from her census (the
// platform open, the arena ready), the file replaced in one step only once every census is taken, and
// only if nobody changed it meanwhile.
#include <cstdint>
#include <string>
#include <vector>

namespace movelist {

// Prints a line per fighter ("thessa: 3 lines changed", "thessa: unchanged"). Returns the exit status: 0
// written (or nothing to write), 1 a fighter could not be written (the others are), 2 the file could not
// be read or written (it is as it was).
int WriteMoveListFile(const std::string& path, const std::vector<int32_t>& fighters);

}  // namespace movelist
