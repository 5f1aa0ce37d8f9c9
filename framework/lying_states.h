#pragma once
// Lying on the floor after a knockdown, and getting up through the fighter's own wake-up. The lying
// handlers never write Action, so 440 (hurt boxes on at first) and 442 (off throughout) keep their
// numbers under one handler. A side that has lost the match stays down.
#include <cstdint>

inline constexpr int32_t kLyingDownAction = 440;
inline constexpr int32_t kLyingHitAction = 441;
inline constexpr int32_t kLyingUntouchableAction = 442;
inline constexpr int32_t kLyingDownShortAction = 443;

void DoLyingDown(int32_t slot);       // 440 and 442
void DoLyingDownShort(int32_t slot);  // 443, after the short knockdown
void DoLyingHit(int32_t slot);        // 441, hit while lying
