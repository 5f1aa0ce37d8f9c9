#pragma once
// Steering of the lightning-like shots: the heading from an object to a point in steps of 4 pixels, a
// speed along a heading, and the jolting wobble that replaces the steered speeds on some frames.
//
//   const int16_t a = kit::HeadingToward(o, opp.X, opp.Y, true);
//   o.SpeedX = kit::Along(FixedCos(a), 34 * f);
//   if (f % 2 == 0) { const kit::TJolt j = kit::Jolt(f, index, 144, 600); o.SpeedX = j.X; o.VelocityY = j.Y;
//   }
#include <cstdint>

#include "framework/float_convert.h"
#include "framework/math_tables.h"
#include "framework/object.h"

namespace kit {

// The angle from the object to (x, y): both deltas divided by 400 and rounded half to even, a zero delta
// counted as 1 when asked (so the heading never degenerates to the angle of (0, 0)).
inline int16_t HeadingToward(const TFighterObject& o, int32_t x, int32_t y, bool noZero) {
    int64_t dx = RoundFloat(static_cast<long double>(static_cast<int64_t>(x) - o.X) / 400.0L);
    int64_t dy = RoundFloat(static_cast<long double>(static_cast<int64_t>(y) - o.Y) / 400.0L);
    if (noZero && dx == 0) dx = 1;
    if (noZero && dy == 0) dy = 1;
    return FixedAngle(static_cast<int16_t>(dx), static_cast<int16_t>(dy));
}

// fixed / 1024 x speed toward zero, fixed being a FixedSin or FixedCos value.
inline int32_t Along(int32_t fixed, int64_t speed) {
    return static_cast<int32_t>(
        TruncFloat(static_cast<long double>(fixed) / 1024.0L * static_cast<long double>(speed)));
}

struct TJolt {
    int32_t X = 0;
    int32_t Y = 0;
};
// The jolt on frame f of the object in slot `index`: cos(xStep f + 120 index) and sin(333 f + 120 index),
// angles of 1024 steps taken from their low 10 bits, scaled by ((44 f) mod 512) + 300 and divided by the
// divisor toward zero.
inline TJolt Jolt(int32_t f, int32_t index, int32_t xStep, int32_t divisor) {
    const auto angle = [](int64_t v) { return static_cast<int16_t>(static_cast<uint64_t>(v) & 1023u); };
    const int64_t k = (44 * static_cast<int64_t>(f)) % 512 + 300;
    const int64_t base = 120 * static_cast<int64_t>(index);
    return TJolt{static_cast<int32_t>(FixedCos(angle(xStep * static_cast<int64_t>(f) + base)) * k / divisor),
                 static_cast<int32_t>(FixedSin(angle(333 * static_cast<int64_t>(f) + base)) * k / divisor)};
}

}  // namespace kit
