#pragma once
// Facts a fighter's readers look for that only a long fight brings about, set directly where the move
// list's needs ask for them.
#include <cstdint>

namespace movelist {

// The life ceiling her hidden move asks for (qor's, as his missed top-super dives bring it down), or 0
// when her readers ask for none.
int32_t LifeMarkOf(int32_t fighter);

}  // namespace movelist
