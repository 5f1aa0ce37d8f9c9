#pragma once
// The reach table's words and numbers, printf-formatted into a string.
#include <string>

namespace reach {

std::string Text(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace reach
