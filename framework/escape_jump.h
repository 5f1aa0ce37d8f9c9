#pragma once
// Escape jump: a high, briefly untouchable jump out of trouble, with a sound and a dark flash. Nothing in
// the engine starts it; it is installed for fighter code that does.
#include <cstdint>

inline constexpr int32_t kEscapeJumpAction = 591;

void DoEscapeJump(int32_t slot);
