// Cancel sets as written to the record: all 24 bytes on every write.
#include <gtest/gtest.h>

#include <string>

#include "fighters/kit/cancels.h"
#include "framework/record.h"

namespace kit_cancels_test {

namespace {

using namespace kit;

// Each case pairs a set with its three expected rows as strings of 0/1 digits, one digit per
// group.
TEST(KitCancels, EverySetWritesAll24BytesAsItsNotationSays) {
    const struct {
        const char* notation;
        Cancels set;
        const char* none;  // groups 0..7 of each row, '1' open
        const char* guard;
        const char* hit;
    } cases[] = {
        {"closed", kClosed, "00000000", "00000000", "00000000"},
        {"N{3-7}", N(Groups(3, 7)), "00011111", "00000000", "00000000"},
        {"GH{5,6,7}", GH(Groups(5, 7)), "00000000", "00000111", "00000111"},
        {"NGH{4-7}", NGH(Groups(4, 7)), "00001111", "00001111", "00001111"},
        {"N{2,4-7}", N(Group(2) | Groups(4, 7)), "00101111", "00000000", "00000000"},
        {"N{0-7} G{1} H{6}", N(kAllGroups) | G(Group(1)) | H(Group(6)), "11111111", "01000000", "00000010"},
        {"out-of-range groups are dropped", N(Groups(-3, 9)) | G(Group(8)) | H(Group(-1)), "11111111",
         "00000000", "00000000"},
    };
    // The same slot-0 record is reused by every case. The refill on the next line keeps the cases
    // independent of each other.
    TFighterRecord& r = FighterRecords[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notation);
        // Every byte is preset to 7, which no write produces. A byte that WriteCancels skips shows
        // as '7' in the string and fails the match, so passing cases prove that all three rows are
        // fully written.
        for (int32_t g = 0; g < cgCount; ++g) r.CancelOnNone[g] = r.CancelOnGuard[g] = r.CancelOnHit[g] = 7;
        WriteCancels(0, c.set);
        std::string none, guard, hit;
        for (int32_t g = 0; g < cgCount; ++g) {
            // Adding '0' turns a written 0 or 1 into its digit, and a leftover 7 becomes '7'.
            none += static_cast<char>('0' + r.CancelOnNone[g]);
            guard += static_cast<char>('0' + r.CancelOnGuard[g]);
            hit += static_cast<char>('0' + r.CancelOnHit[g]);
        }
        EXPECT_EQ(none, c.none);
        EXPECT_EQ(guard, c.guard);
        EXPECT_EQ(hit, c.hit);
    }
}

TEST(KitCancels, ContactChoicePicksByAttackOffAndKeepWritesNothing) {
    // C(...) yields GH of the groups for Pick(0) and NGH for Pick(1). Because these are
    // static_asserts, Pick must be usable at compile time.
    constexpr CancelChoice c = C(Groups(3, 7));
    static_assert(c.Pick(0) == GH(Groups(3, 7)));
    static_assert(c.Pick(1) == NGH(Groups(3, 7)));
    // A plain set used as a choice ignores the pick argument.
    constexpr CancelChoice fixed = N(Group(4));
    static_assert(fixed.Pick(0) == fixed.Pick(1));
    TFighterRecord& r = FighterRecords[0];
    r.CancelOnHit[2] = 1;
    // A default CancelChoice writes nothing, so the 1 set just before survives.
    WriteCancelChoice(0, CancelChoice{});
    EXPECT_EQ(r.CancelOnHit[2], 1);
    r.AttackOff = 1;
    // With AttackOff 1, the second set, N{3}, is the one written.
    WriteCancelChoice(0, Contact(H(Group(2)), N(Group(3))));
    // Hit group 2 drops to 0 because the whole set is written, not just the open groups.
    EXPECT_EQ(r.CancelOnHit[2], 0);
    EXPECT_EQ(r.CancelOnNone[3], 1);
}

}  // namespace

}  // namespace kit_cancels_test
