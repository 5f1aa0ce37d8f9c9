// Stand-ins for the moves, kinds and round-start pose still to come (see pending.h). Entering one is
// harmless: the action stands her back up on the next frame, the kind frees its object at once.
#include "fighters/wesla/pending.h"

#include "fighters/wesla/wesla.h"
#include "framework/constants.h"
#include "framework/object_slots.h"

const kit::ActionDef kWeslaPendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};

void WeslaPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
