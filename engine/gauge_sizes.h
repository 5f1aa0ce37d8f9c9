#pragma once
// The gauges every fighter starts with, whether she is loaded for a match or set up for a round.
#include <cstdint>

inline constexpr int32_t kFullGauge = 100000;        // life and guard gauge, full
inline constexpr int32_t kGuardGaugeLimit = 160000;  // the guard gauge's ceiling
inline constexpr int32_t kPowerGaugeLimit = 32000;   // the power gauge's ceiling
inline constexpr int32_t kPowerGaugeMax = 24000;     // three stocks
