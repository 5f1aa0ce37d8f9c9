#pragma once
// What the tests of the computer player on lintra's body share: the draws of a call as a generator search
// asks for them, and the newest history entries.
#include <cstdint>
#include <vector>

#include "framework/random.h"

namespace lintra_cpu {

// The newest history entries, entry 0 first: an injected list reads here as it was written.
inline std::vector<int32_t> Newest(const int32_t* history, int32_t n) { return {history, history + n}; }

// Button draws that press nothing.
inline bool QuietButtons() { return RandInt(300) >= 80 && RandInt(300) >= 80; }
// A call that goes on past its gate with the two bands given, down not held, nothing taken back and no
// throw at a crouching opponent.
inline bool Calm(int32_t first, int32_t second) {
    return QuietButtons() && RandInt(100) > 23 && RandInt(100) >= 21 && RandInt(150) == first &&
           RandInt(150) == second && RandInt(300) >= 100 && RandInt(60) >= 17;
}

}  // namespace lintra_cpu
