#include "framework/float_convert.h"

#include <cmath>
#include <limits>

namespace {

constexpr int64_t kIndefinite = std::numeric_limits<int64_t>::min();
// 2^63: the first integer past int64's range; exactly representable in long double.
constexpr long double kTwoPow63 = 9223372036854775808.0L;

// x is already integral (or NaN / infinite).
int64_t IntegralToInt64(long double x) {
    if (!(x >= -kTwoPow63 && x < kTwoPow63)) return kIndefinite;  // NaN fails both tests
    return static_cast<int64_t>(x);
}

}  // namespace

int64_t TruncFloat(long double x) { return IntegralToInt64(std::trunc(x)); }

int64_t RoundFloat(long double x) {
    if (std::isnan(x) || std::isinf(x)) return kIndefinite;
    // Decided by hand rather than by the current rounding mode, which the caller may have changed.
    const long double whole = std::trunc(x);
    const long double fraction = x - whole;  // exact: both share x's exponent range
    const long double half = std::fabs(fraction);
    long double rounded = whole;
    if (half > 0.5L || (half == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) {
        rounded = whole + (fraction < 0 ? -1.0L : 1.0L);
    }
    return IntegralToInt64(rounded);
}
