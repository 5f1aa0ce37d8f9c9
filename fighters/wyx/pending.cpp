// Stand-in for the kinds still to come (see pending.h).
#include "fighters/wyx/pending.h"

#include "framework/object_slots.h"

void WyxPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
