// The fixed-point tables, the integer arc-tangent and the random generator.
#include "framework/math_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/random.h"
#include "platform/reset.h"
#include "temp_data_folder.h"

namespace {

class MathTables : public testing::Test {
protected:
    void SetUp() override { InitMathTables(); }
    TempDataFolder folder_;  // the tunnel table file goes here, not into the real data folder
};

struct TableEntry {
    const char* table;
    const int16_t* values;
    int index;
    int expected;
};

TEST_F(MathTables, EntriesComeOutAsExtendedPrecisionMakesThem) {
    // Double precision would give 1024, -1024, -1024 and 1024 for the four rounded corners.
    const TableEntry cases[] = {
        {"sin", SinTable, 0, 0},          {"sin", SinTable, 256, 1023},
        {"sin", SinTable, 512, 0},        {"sin", SinTable, 768, -1023},
        {"sin", SinTable, 1024, 0},       {"sin", SinTable, 128, 724},
        {"cos", CosTable, 0, 1024},       {"cos", CosTable, 256, 0},
        {"cos", CosTable, 512, -1023},    {"cos", CosTable, 1024, 1023},
        {"slope", SlopeAngleTable, 0, 1}, {"slope", SlopeAngleTable, 1024, 128},
        {"random", RandomTable, 0, 7844}, {"random", RandomTable, 1, 7730},
        {"random", RandomTable, 2, 3993}, {"random", RandomTable, 3, 9610},
    };
    for (const TableEntry& c : cases) {
        EXPECT_EQ(c.values[c.index], c.expected) << c.table << "[" << c.index << "]";
    }
}

// Index 1024 is read here, so the slope table holds at least 1025 entries. The runs pin the start
// and the end, and the loop below requires steps of 0 or 1 between neighbours, which ties the two
// ends together.
TEST_F(MathTables, SlopeAnglesRiseInRunsOfSixThenEndAt128) {
    struct Run {
        int first;
        int last;
        int angle;
    };
    for (const Run& run : {Run{0, 5, 1}, Run{6, 11, 2}, Run{12, 17, 3}, Run{1011, 1024, 128}}) {
        for (int k = run.first; k <= run.last; ++k) EXPECT_EQ(SlopeAngleTable[k], run.angle) << "entry " << k;
    }
    // ASSERT stops at the first bad entry, so a broken table gives one failure instead of
    // hundreds.
    for (int k = 1; k < kMathTableLength; ++k) {
        ASSERT_LE(SlopeAngleTable[k - 1], SlopeAngleTable[k]) << "entry " << k;
        ASSERT_LE(SlopeAngleTable[k] - SlopeAngleTable[k - 1], 1) << "entry " << k;
    }
}

// Angles are taken modulo 1024 before the lookup. -256 and 768 give the same value, and 1280 is
// 1024 + 256. 32767 is 31 * 1024 + 1023, so it reads index 1023. -32768 is -32 * 1024, so it reads
// index 0.
TEST_F(MathTables, FixedSinAndCosWrapAnyAngle) {
    EXPECT_EQ(FixedSin(256), 1023);
    EXPECT_EQ(FixedSin(-256), -1023);
    EXPECT_EQ(FixedSin(768), -1023);
    EXPECT_EQ(FixedSin(1280), FixedSin(256));
    EXPECT_EQ(FixedCos(0), 1024);
    EXPECT_EQ(FixedCos(1024), 1024);  // index 0, not the table's last entry
    EXPECT_EQ(FixedSin(-32768), SinTable[0]);
    EXPECT_EQ(FixedCos(32767), CosTable[1023]);
}

// A full turn is 1024 steps, with +dx at 0 and +dy at 256, so (100, 100) gives 128. A point
// exactly on an axis lands one step beside it: (1, 0) gives 1023 and (0, 1) gives 257. (0, 0)
// gives 0.
TEST_F(MathTables, FixedAngleByOctant) {
    struct Case {
        int16_t dx, dy;
        int16_t angle;
    };
    const Case cases[] = {
        {0, 0, 0},        {100, 100, 128}, {-100, 100, 384}, {-100, -100, 640}, {100, -100, 896},
        {1, 0, 1023},     {0, 1, 257},     {-1, 0, 513},     {0, -1, 767},      {1000, 1, 1},
        {1, 1000, 255},   {-1000, 1, 511}, {-1, 1000, 257},  {-1000, -1, 513},  {-1, -1000, 767},
        {1000, -1, 1023}, {1, -1000, 769},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedAngle(c.dx, c.dy), c.angle) << "(" << c.dx << ", " << c.dy << ")";
}

TEST_F(MathTables, FixedAngleFollowsTheDirectionAllRoundAndAtTheExtremes) {
    // Around a circle the angle stays within two steps of the true one, in every octant.
    for (int step = 0; step < 1024; ++step) {
        const double a = step * 2 * M_PI / 1024;
        // A radius of 20000 keeps both components within int16_t.
        const auto dx = static_cast<int16_t>(std::lround(20000 * std::cos(a)));
        const auto dy = static_cast<int16_t>(std::lround(20000 * std::sin(a)));
        const int got = FixedAngle(dx, dy);
        // This maps the difference into [-512, 511], so the seam at 0 and 1024 counts as close.
        // For got 1023 at step 0, (1023 + 1536) % 1024 - 512 is -1. The +1024 keeps the remainder
        // non-negative when got is below step.
        const int diff = ((got - step) % 1024 + 1024 + 512) % 1024 - 512;
        ASSERT_LE(std::abs(diff), 2) << "step " << step << " (" << dx << ", " << dy << ") gave " << got;
    }
    // At the int16_t limits only the range is checked, and 1024 is allowed as an upper bound.
    for (int16_t dx : {int16_t{-32768}, int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{32767}}) {
        for (int16_t dy : {int16_t{-32768}, int16_t{-1}, int16_t{0}, int16_t{1}, int16_t{32767}}) {
            const int got = FixedAngle(dx, dy);
            EXPECT_GE(got, 0);
            EXPECT_LE(got, 1024);
        }
    }
}

// The index is masked to its low 10 bits: 1500 - 1024 is 476, -1 keeps 1023, and -32768 keeps 0.
TEST_F(MathTables, RandomTableValueMasksEveryIndex) {
    EXPECT_EQ(RandomTableValue(1500), RandomTable[476]);
    EXPECT_EQ(RandomTableValue(-1), RandomTable[1023]);
    EXPECT_EQ(RandomTableValue(1024), RandomTable[0]);
    EXPECT_EQ(RandomTableValue(-32768), RandomTable[0]);
    EXPECT_EQ(RandomTableValue(32767), RandomTable[1023]);
}

// RandomTable[0] is 7844, which is the same value RandInt(10000) gives from seed 25 in the next
// test.
TEST_F(MathTables, EveryStartDrawsTheSameSequence) {
    EXPECT_EQ(RandInt(1000), 370);
    std::vector<int32_t> first;
    for (int i = 0; i < 50; ++i) first.push_back(RandInt(1 + i * 97));
    std::vector<int16_t> table(RandomTable, RandomTable + kMathTableLength);

    // Setting RandSeed to 12345 before re-initialising still yields 370 again, so InitMathTables
    // sets the seed itself. The table is zeroed first, so a match proves it was rebuilt rather
    // than left over.
    RandSeed = 12345;
    std::memset(RandomTable, 0, sizeof RandomTable);
    InitMathTables();
    EXPECT_EQ(std::vector<int16_t>(RandomTable, RandomTable + kMathTableLength), table);
    EXPECT_EQ(RandInt(1000), 370);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandInt(1 + i * 97), first[static_cast<size_t>(i)]) << "draw " << i;
}

// Each call sets the seed to seed * 134775813 + 1 modulo 2^32. For example, 25 * 134775813 + 1 is
// 3369395326, which is still below 2^32.
TEST(RandInt, IsTheLinearCongruentialGenerator) {
    RandSeed = 25;
    EXPECT_EQ(RandInt(10000), 7844);
    EXPECT_EQ(RandSeed, 3369395326u);
    RandSeed = 0xFFFFFFFFu;  // the seed wraps in 32 bits
    RandInt(1);
    EXPECT_EQ(RandSeed, static_cast<uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
}

TEST(RandInt, StaysInRangeAndAdvancesEvenForEmptyRanges) {
    const struct { int32_t n; } ranges[] = {{1}, {2}, {7}, {10000}, {2147483647}};
    RandSeed = 99;
    for (int i = 0; i < 1000; ++i) {
        for (const auto& r : ranges) {
            const int32_t v = RandInt(r.n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, r.n);
        }
    }
    // A range of zero or below returns 0 but still advances the seed by one step, so later draws
    // keep the same order.
    for (int32_t n : {0, -1, -2147483647 - 1}) {
        RandSeed = 7;
        EXPECT_EQ(RandInt(n), 0) << n;
        EXPECT_EQ(RandSeed, 7u * 134775813u + 1u) << n;
    }
}

// This test has no fixture, so the tables are filled here explicitly, with a temporary folder in
// place first.
TEST(MathTablesReset, PutsTablesAndSeedBackToZero) {
    TempDataFolder folder;
    InitMathTables();
    // Moving the seed means a zero below comes from the reset and not from an unchanged value.
    RandInt(5);
    plat::ResetAllState();
    EXPECT_EQ(RandSeed, 0u);
    for (const int16_t* t : {SinTable, CosTable, SlopeAngleTable, RandomTable}) {
        for (int i = 0; i < kMathTableLength; ++i) ASSERT_EQ(t[i], 0) << i;
    }
    // Only a first entry and the [239][319] corner of the tunnel tables are sampled.
    EXPECT_EQ(TunnelTable0[0][0].X, 0);
    EXPECT_EQ(TunnelTable2[239][319].Y, 0);
}

}  // namespace
