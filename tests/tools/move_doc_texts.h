#pragma once
// What the move list's tests read and print: a file's whole text, and lines joined for a failure message.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace move_doc_texts {

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace move_doc_texts
