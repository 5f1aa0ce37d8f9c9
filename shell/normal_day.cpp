/*
 * Sets the shared NormalDay flag from today's local date: NormalDayOn gives 0 on a few days of one
 * month, 1 otherwise.
 */
#include "shell/normal_day.h"

#include "framework/shared_state.h"

uint8_t NormalDayOn(const plat::LocalDate& date) {
    if (date.year == 2002 && date.month == 7 && date.day < 12) return 0;
    return 1;
}

void DecideNormalDay() { NormalDay = NormalDayOn(plat::TodayLocal()); }
