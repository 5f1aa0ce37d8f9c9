#pragma once
// NormalDay comes from the local date at GAME START: 0 from 2002-07-01 to 2002-07-11, 1 on every other
// day. On those days the farewell text changes and fighters keep their default colours.
#include <cstdint>

#include "platform/dialog.h"

uint8_t NormalDayOn(const plat::LocalDate& date);
// Sets NormalDay from today's local date (injectable through plat::SetLocalDate).
void DecideNormalDay();
