#pragma once
// Harmless defaults for every handler slot of a record, so no dispatch can ever reach a null routine.
#include <cstdint>

#include "framework/record.h"

// Own actions without a handler of their own: go back to standing.
void DoReturnToStand(int32_t slot);
// Common actions and controller slots without a handler: nothing.
void DoNothing(int32_t slot);
// Object kinds without a handler: the object ends.
void DoFreeObject(int32_t slot, int32_t index);

// Fills all 2561 action entries, the five controller slots and the 128 kind handlers of the slot with the
// defaults above and points the push references at the record's own VelocityX and PushStrength.
// A slot outside 0..3 is ignored.
void InstallSafeHandlers(int32_t slot);
