/*
 * Supplies fighter facts the tries skip: a life mark for qor, and lintra's stock at match start
 * through a hook that TMatchStart installs for its lifetime.
 */
#include "tools/movelist/fighter_marks.h"

#include "fighters/lintra/lintra.h"
#include "fighters/qor/qor.h"
#include "framework/record.h"
#include "tools/reach/reach_fight.h"
#include "tools/reach/reach_fighter.h"

namespace movelist {

int32_t LifeMarkOf(int32_t fighter) { return reach::FighterName(fighter) == "qor" ? kQorHiddenMoveMark : 0; }

void MatchStartFacts(int32_t slot) {
    TFighterRecord& r = FighterRecords[slot];
    if (r.CharacterId == kLintraId) r.WorkVars[kLintraStockVar] = kLintraFullStock;
}

// The replaced hook is saved and put back by the destructor, so nested objects restore hooks in
// reverse order.
TMatchStart::TMatchStart() : before_(reach::RoundStartFacts) { reach::RoundStartFacts = MatchStartFacts; }
TMatchStart::~TMatchStart() { reach::RoundStartFacts = before_; }

}  // namespace movelist
