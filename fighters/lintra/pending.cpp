// Stand-ins for the object kinds still to come (see pending.h): the kind frees its object at once.
#include "fighters/lintra/pending.h"

#include "framework/object_slots.h"

void LintraPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
