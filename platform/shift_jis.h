#pragma once
// The game's texts are Shift-JIS (code page 932); fonts and dialogs want UTF-8.
#include <string>
#include <string_view>

namespace plat {

// A byte that starts no character, or a lead byte whose trail maps to nothing, becomes '?'; a lead byte
// at the very end becomes '?' without anything past the end being read. The text ends at its length or
// at a zero byte.
std::string ShiftJisToUtf8(std::string_view shiftJis);

// True for a byte that starts a two-byte character (0x81..0x9F, 0xE0..0xFC); its trail byte can be any
// of 0x40..0xFC, the backslash 0x5C included.
bool IsShiftJisLeadByte(unsigned char c);

}  // namespace plat
