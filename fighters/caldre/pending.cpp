// Stand-ins for the object kinds still to come (see pending.h): a kind frees its object at once, so a
// request is harmless.
#include "fighters/caldre/pending.h"

#include "framework/object_slots.h"

void CaldrePendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
