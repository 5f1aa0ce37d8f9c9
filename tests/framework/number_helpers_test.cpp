// Float-to-integer conversion and wrap-around arithmetic.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/float_convert.h"
#include "framework/wrap_math.h"

namespace {

constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
// 2^63 is exact in long double; it lies one above the largest int64_t.
constexpr long double kTwoPow63 = 9223372036854775808.0L;
const long double kNan = std::numeric_limits<long double>::quiet_NaN();
const long double kInf = std::numeric_limits<long double>::infinity();

// Each case carries the expected result for both converters. Out-of-range values, NaN and
// infinities expect kMin64 from both.
struct ConvertCase {
    long double x;
    int64_t rounded;
    int64_t truncated;
};

const ConvertCase kConvertCases[] = {
    {0.0L, 0, 0},
    {2.5L, 2, 2},  // ties go to the even neighbour
    {3.5L, 4, 3},
    {-2.5L, -2, -2},
    {-3.5L, -4, -3},
    {0.5L, 0, 0},
    {-0.5L, 0, 0},
    {1.5L, 2, 1},
    {2.4999999L, 2, 2},
    {2.5000001L, 3, 2},
    {-2.9L, -3, -2},
    {201.0619298297467723L, 201, 201},
    {-164.7L, -165, -164},
    {4294967296.5L, 4294967296, 4294967296},  // beyond 32 bits: callers keep the low half
    {-kTwoPow63, kMin64, kMin64},             // the one in-range value at the edge
    {kTwoPow63 - 0.5L, kMin64, kMax64},       // rounds up to 2^63, outside the range
    {kTwoPow63, kMin64, kMin64},
    {-kTwoPow63 - 1.0L, kMin64, kMin64},
    {1e30L, kMin64, kMin64},
    {kNan, kMin64, kMin64},
    {kInf, kMin64, kMin64},
    {-kInf, kMin64, kMin64},
};

TEST(FloatConvert, RoundsToEvenAndTruncatesTowardZero) {
    for (const ConvertCase& c : kConvertCases) {
        SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(c.x));
        EXPECT_EQ(RoundFloat(c.x), c.rounded);
        EXPECT_EQ(TruncFloat(c.x), c.truncated);
    }
}

// The same table must hold under each of the three non-default modes, so neither converter depends
// on the current mode. The mode in force before the loop is put back afterwards so later tests see
// it.
TEST(FloatConvert, IgnoresTheCallersRoundingMode) {
    const int saved = std::fegetround();
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        for (const ConvertCase& c : kConvertCases) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", x = " << static_cast<double>(c.x));
            EXPECT_EQ(RoundFloat(c.x), c.rounded);
            EXPECT_EQ(TruncFloat(c.x), c.truncated);
        }
    }
    std::fesetround(saved);
}

TEST(FloatConvert, KeepsExtendedPrecision) {
    // 2^53 + 1 is not a double: a conversion through double would lose the 1.
    const long double x = 9007199254740993.0L;
    EXPECT_EQ(TruncFloat(x), 9007199254740993);
    // 2^53 + 1.25 is below the halfway point, so it rounds down to 2^53 + 1.
    EXPECT_EQ(RoundFloat(x + 0.25L), 9007199254740993);
}

// Evaluated at compile time, where a signed overflow would not compile.
static_assert(WrapAdd32(std::numeric_limits<int32_t>::max(), 1) == std::numeric_limits<int32_t>::min());
// 65536 * 65536 is 2^32, whose low 32 bits are all zero.
static_assert(WrapMul32(65536, 65536) == 0);

struct WrapCase {
    const char* name;
    int32_t got;
    int32_t expected;
};

// Results keep the low bits of the true value, read as signed. 100000 * 100000 - 2 * 2^32 is
// 1410065408, and 300 * 300 - 65536 is 24464. 0x12345 keeps 0x2345, and 255 + 1 and 16 * 16 both
// make 256, whose low byte is 0.
TEST(WrapMath, WrapsLikeTheRegistersOfItsWidth) {
    constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
    const WrapCase cases[] = {
        {"add32 max+1", WrapAdd32(kMax32, 1), kMin32},
        {"add32 min+min", WrapAdd32(kMin32, kMin32), 0},
        {"sub32 min-1", WrapSub32(kMin32, 1), kMax32},
        {"sub32 0-min", WrapSub32(0, kMin32), kMin32},
        {"mul32 -1*min", WrapMul32(-1, kMin32), kMin32},
        {"mul32 big", WrapMul32(100000, 100000), 1410065408},
        {"mul32 plain", WrapMul32(-7, 6), -42},
        {"add16 max+1", WrapAdd16(32767, 1), -32768},
        {"add16 high bits ignored", WrapAdd16(0x12345, 0), 0x2345},
        {"sub16 min-1", WrapSub16(-32768, 1), 32767},
        {"mul16 300*300", WrapMul16(300, 300), 24464},
        {"add8 127+1", WrapAdd8(127, 1), -128},
        {"add8 255+1", WrapAdd8(255, 1), 0},
        {"sub8 -128-1", WrapSub8(-128, 1), 127},
        {"mul8 16*16", WrapMul8(16, 16), 0},
        {"mul8 -3*5", WrapMul8(-3, 5), -15},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
}

}  // namespace
