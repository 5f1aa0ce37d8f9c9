#include "tools/movelist/fighter_marks.h"

#include "fighters/qor/qor.h"
#include "tools/reach/reach_fighter.h"

namespace movelist {

int32_t LifeMarkOf(int32_t fighter) { return reach::FighterName(fighter) == "qor" ? kQorHiddenMoveMark : 0; }

}  // namespace movelist
