#pragma once
// Named routines for data tables. A table keeps the routine's name next to the pointer so the fighter
// dump can print what runs where; KIT_HOOK(f) / KIT_TEST(f) / KIT_CODE(f) spell the name for you.
//
//   constexpr kit::Hook kSlowDive = KIT_HOOK(SlowDive);      // void SlowDive(int32_t slot)
//   constexpr kit::Test kClose = KIT_TEST(IsClose);          // bool IsClose(int32_t slot)
#include <cstdint>

namespace kit {

using SlotHook = void (*)(int32_t slot);
using SlotTest = bool (*)(int32_t slot);

// A routine run at a fixed point of an action frame; Run == nullptr means none.
struct Hook {
    SlotHook Run = nullptr;
    const char* Name = nullptr;
};

// An extra condition of a chain; Run == nullptr means always true.
struct Test {
    SlotTest Run = nullptr;
    const char* Name = nullptr;
};

}  // namespace kit

#define KIT_HOOK(fn) (::kit::Hook{(fn), #fn})
#define KIT_TEST(fn) (::kit::Test{(fn), #fn})
