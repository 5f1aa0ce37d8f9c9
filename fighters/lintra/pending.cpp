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

// Her readers and computer player do nothing yet; the real ones come next and replace these.
void LintraGroundReader(int32_t) {}
void LintraAirReader(int32_t) {}
void LintraCpuThink(int32_t) {}
