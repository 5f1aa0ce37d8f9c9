// The stand-in for the object kinds still to come (see obel_units.h): it frees its object.
#include "fighters/obel/obel_units.h"
#include "framework/object_slots.h"

void ObelPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
