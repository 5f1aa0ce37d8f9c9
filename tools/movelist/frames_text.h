#pragma once
// A move's frames as the move list writes them: "3-7, 10" for frames 3, 4, 5, 6, 7 and 10 (the frame of
// the press that started the move is 1).
#include <cstdint>
#include <string>
#include <vector>

namespace movelist {

// The frames (ascending, each once) as text.
std::string FramesText(const std::vector<int32_t>& frames);
// The frames of a text as FramesText writes it (ranges ascending, none twice), or false.
bool ReadFrames(const std::string& text, std::vector<int32_t>* frames);

// Frames (ascending, each once) of a but not b, of both, of either.
std::vector<int32_t> Minus(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
std::vector<int32_t> Both(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
std::vector<int32_t> Either(const std::vector<int32_t>& a, const std::vector<int32_t>& b);

}  // namespace movelist
