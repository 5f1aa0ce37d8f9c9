// Stand-ins for the moves and kinds still to come (see pending.h).
#include "fighters/wyx/pending.h"

#include "framework/constants.h"
#include "framework/object_slots.h"

const kit::ActionDef kWyxPendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};

void WyxPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
