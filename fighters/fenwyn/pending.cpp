// Stand-ins for the moves and kinds still to come (see fenwyn_units.h). Entering one is harmless: the
// action stands her back up, the kind frees its object.
#include "fighters/fenwyn/fenwyn_units.h"
#include "framework/constants.h"
#include "framework/object_slots.h"

const kit::ActionDef kFenwynPendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};

void FenwynPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
