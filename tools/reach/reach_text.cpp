/*
 * Formats printf-style arguments into a std::string in two vsnprintf passes: the first measures
 * the length and the second writes the text.
 */
#include "tools/reach/reach_text.h"

#include <cstdarg>
#include <cstdio>

namespace reach {

std::string Text(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string s(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(s.data(), s.size() + 1, format, again);
    va_end(again);
    return s;
}

}  // namespace reach
