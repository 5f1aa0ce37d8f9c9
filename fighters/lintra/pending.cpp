// Stand-ins for the moves, kinds and controller routines still to come (see pending.h). Entering one is
// harmless: the action stands her back up on the next frame, the kind frees its object at once.
#include "fighters/lintra/pending.h"

#include "fighters/lintra/lintra.h"
#include "fighters/lintra/lintra_shared.h"
#include "fighters/lintra/lintra_units.h"
#include "framework/constants.h"
#include "framework/object_slots.h"

const kit::ActionDef kLintraPendingAction{
    .Name = "pending", .AttackOffEveryFrame = true, .Base = kit::kClosed, .End = kit::NextAt(1, actStand)};

const kit::ActionDef kLintraPendingPunch{.Name = "pending",
                                         .Action = lnStandLP,
                                         .AttackOffEveryFrame = true,
                                         .Base = kit::kClosed,
                                         .End = kit::NextAt(1, actStand)};

void LintraPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}

// Her computer player does nothing yet; the real one comes next and replaces this.
void LintraCpuThink(int32_t) {}
