// NormalDay: the eleven days of July 2002 and the days around them.
#include "shell/normal_day.h"

#include <gtest/gtest.h>

#include "framework/shared_state.h"

namespace {

TEST(NormalDay, FollowsTheLocalDate) {
    struct Case {
        plat::LocalDate date;
        uint8_t normal;
    };
    // Only the listed days from 2002-07-01 to 2002-07-11 give 0; the day before and after, the
    // same dates in other years and the next month all give 1.
    const Case cases[] = {
        {{2002, 7, 1}, 0},  {{2002, 7, 11}, 0}, {{2002, 7, 6}, 0}, {{2002, 7, 12}, 1},
        {{2002, 6, 30}, 1}, {{2003, 7, 5}, 1},  {{2001, 7, 5}, 1}, {{2002, 8, 1}, 1},
    };
    for (const Case& c : cases) {
        const plat::LocalDate& d = c.date;
        EXPECT_EQ(NormalDayOn(d), c.normal) << d.year << "-" << d.month << "-" << d.day;

        plat::SetLocalDate(d);
        // Starting from the opposite value shows that DecideNormalDay sets NormalDay from the
        // platform's local date.
        NormalDay = 1 - c.normal;
        DecideNormalDay();
        EXPECT_EQ(NormalDay, c.normal) << d.year << "-" << d.month << "-" << d.day;
    }
}

}  // namespace
