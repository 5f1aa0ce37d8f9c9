// Stand-ins for the moves and kinds still to come (see obel_units.h). Entering one is harmless: the
// action stands him back up, the kind frees its object.
#include "fighters/obel/obel_units.h"
#include "framework/constants.h"
#include "framework/object_slots.h"

const kit::ActionDef kObelPendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};

void ObelPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
