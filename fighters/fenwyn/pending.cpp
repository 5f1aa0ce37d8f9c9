// The stand-in for the kinds still to come (see fenwyn_units.h): it frees its object.
#include "fighters/fenwyn/fenwyn_units.h"
#include "framework/constants.h"
#include "framework/object_slots.h"

void FenwynPendingKind(int32_t slot, int32_t index) {
    if (TFighterObject* o = ObjectAt(slot, index)) o->Live = 0;
}
