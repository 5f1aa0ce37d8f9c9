#pragma once
// The few text helpers the move list's reader and writer share.
#include <string>

namespace movelist {

// Without the white space at either end.
std::string Trim(const std::string& s);
// In lower case (ASCII).
std::string Lower(std::string s);
// A line of a markdown table ("| ... |").
bool IsTableLine(const std::string& line);

}  // namespace movelist
