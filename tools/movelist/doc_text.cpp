/*
 * Trims white space from both ends, lower-cases ASCII and tells table lines by their leading '|'.
 */
#include "tools/movelist/doc_text.h"

#include <cctype>

namespace movelist {

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string Lower(std::string s) {
    // The unsigned char cast keeps bytes above 127 from reaching tolower as negative values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsTableLine(const std::string& line) { return !line.empty() && line[0] == '|'; }

}  // namespace movelist
