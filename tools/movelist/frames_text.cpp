/*
 * Converts between ascending frame lists and the move list's range text, and combines frame lists
 * as sets. FramesText folds runs of consecutive frames into "a-b" ranges. ReadFrames does the
 * reverse: each range must lie in 1..kLastFrame and start after the previous one, so its output is
 * ascending with no repeats. The set functions need that order in their inputs.
 */
#include "tools/movelist/frames_text.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace movelist {
namespace {

// Highest frame ReadFrames accepts.
constexpr int32_t kLastFrame = 600;

// Appends one range, with ", " before it unless it is the first; a range of one frame is written
// as a single number.
void AddRange(std::string* out, int32_t a, int32_t b) {
    if (!out->empty()) out->append(", ");
    out->append(std::to_string(a));
    if (b == a) return;
    out->push_back('-');
    out->append(std::to_string(b));
}

}  // namespace

std::string FramesText(const std::vector<int32_t>& frames) {
    std::string out;
    size_t i = 0;
    // Each pass moves j on while the next frame is one higher, so {3,4,5,7} gives "3-5" then "7",
    // written "3-5, 7"; an empty list gives "".
    while (i < frames.size()) {
        size_t j = i;
        while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
        AddRange(&out, frames[i], frames[j]);
        i = j + 1;
    }
    return out;
}

bool ReadFrames(const std::string& text, std::vector<int32_t>* frames) {
    frames->clear();
    size_t at = 0;
    while (at < text.size()) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        std::string part = text.substr(at, comma - at);
        // An all-space part becomes empty, and stoi then throws, which returns false.
        part.erase(0, part.find_first_not_of(' '));
        part.erase(part.find_last_not_of(' ') + 1);
        const size_t dash = part.find('-');
        try {
            size_t used = 0;
            const int32_t a = std::stoi(part.substr(0, dash), &used);
            // The number must run right up to the dash or the end: "3 -7" stops at the space and
            // fails, and "-3" leaves an empty number, which throws.
            if (used != (dash == std::string::npos ? part.size() : dash)) return false;
            int32_t b = a;
            if (dash != std::string::npos) {
                const std::string tail = part.substr(dash + 1);
                b = std::stoi(tail, &used);
                if (used != tail.size()) return false;
            }
            if (a < 1 || b < a || b > kLastFrame) return false;
            // Each range must start after the last frame already read, so "3-7, 5" fails while
            // "3-7, 8" reads as 3..8.
            if (!frames->empty() && a <= frames->back()) return false;
            for (int32_t k = a; k <= b; ++k) frames->push_back(k);
        } catch (const std::exception&) {
            return false;
        }
        at = comma + 1;
    }
    // Empty text, or text of spaces only, reads as no frames and so fails.
    return !frames->empty();
}

std::vector<int32_t> Minus(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> out;
    // The std set algorithms require sorted inputs; for example, Minus({3,4,5},{4}) gives {3,5}.
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

std::vector<int32_t> Both(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

std::vector<int32_t> Either(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
    std::vector<int32_t> out;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

}  // namespace movelist
