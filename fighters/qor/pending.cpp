// Stand-ins for the moves, kinds and controller routines still to come (see pending.h). Entering one is
// harmless: the action stands it back up on the next frame, the kind frees its object at once.
#include "fighters/qor/pending.h"

#include "fighters/qor/qor_units.h"
#include "framework/constants.h"
#include "framework/object_slots.h"

const kit::ActionDef kQorPendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};

void QorPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
