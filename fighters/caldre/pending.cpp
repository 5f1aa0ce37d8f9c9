// Stand-ins for the moves and kinds still to come (see pending.h). Entering one is
// harmless: the action stands her back up on the next frame, the kind frees its object at once.
#include "fighters/caldre/pending.h"

#include "framework/constants.h"
#include "framework/object_slots.h"

const kit::ActionDef kCaldrePendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};

void CaldrePendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
