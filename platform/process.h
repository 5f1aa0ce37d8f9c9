#pragma once
// The running process: the mouse cursor over the game and the scheduling priority.
#include <cstdint>

namespace plat {

// Shows or hides the mouse cursor over the game window. A flag, not a counter: one call undoes any
// number of earlier ones. The cursor starts shown.
void ShowCursor(bool show);
bool CursorShown();

// Priority classes, numbered as the game's settings know them.
constexpr int32_t kIdlePriorityClass = 0x40;
constexpr int32_t kBelowNormalPriorityClass = 0x4000;
constexpr int32_t kNormalPriorityClass = 0x20;
constexpr int32_t kAboveNormalPriorityClass = 0x8000;
constexpr int32_t kHighPriorityClass = 0x80;
constexpr int32_t kRealtimePriorityClass = 0x100;

// Sets the scheduling priority of the whole process. False for an unknown class or when the system
// refuses (raising the priority usually needs privileges); the caller carries on either way.
bool SetProcessPriority(int32_t priorityClass);
// The nice value a class maps to; false for an unknown class.
bool NiceValueForPriorityClass(int32_t priorityClass, int* nice);

}  // namespace plat
