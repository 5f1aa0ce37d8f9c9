#pragma once
// The game's texts are Shift-JIS (code page 932); fonts and dialogs want UTF-8.
#include <string>
#include <string_view>

namespace plat {

// A byte that starts no character, or a lead byte whose trail maps to nothing, becomes '?'; a lead byte
// at the very end becomes '?' without anything past the end being read. The text ends at its length or
// at a zero byte.
std::string ShiftJisToUtf8(std::string_view shiftJis);

}  // namespace plat
