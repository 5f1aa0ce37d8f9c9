/*
 * Shows message boxes, wraps their text, and gives the local date. Each box is recorded before the
 * backend shows it, and the latest 64 are kept so that tests can read them through MessageBoxCount
 * and MessageBoxAt. WrapBoxText splits text at its newlines and breaks each line at spaces,
 * counting its width in UTF-8 characters. TodayLocal prefers a date set by SetLocalDate, then the
 * backend's date, then a fixed default.
 */
#include "platform/dialog.h"

#include <cstdio>
#include <vector>

#include "platform/backend.h"
#include "platform/reset.h"
#include "platform/sdl/sdl_backend.h"

namespace plat {
namespace {

// A fixed date keeps headless runs the same whatever day they run on.
constexpr LocalDate kHeadlessDate{2026, 1, 1};
constexpr size_t kMaxRecordedBoxes = 64;

std::vector<RecordedBox> gBoxes;
bool gDateInjected = false;
LocalDate gInjectedDate{};

void ResetDialogs() {
    gBoxes.clear();
    gDateInjected = false;
    gInjectedDate = LocalDate{};
}
TORVE_REGISTER_RESET(ResetDialogs);

}  // namespace

void ShowMessageBox(const std::string& caption, const std::string& text, BoxIcon icon) {
    // When the record is full, the oldest box is dropped to make room for the newest.
    if (gBoxes.size() == kMaxRecordedBoxes) gBoxes.erase(gBoxes.begin());
    gBoxes.push_back(RecordedBox{caption, text, icon});
    detail::ActiveBackend().messageBox(caption, text, icon);
}

namespace {

// Characters of UTF-8 text: every byte that does not continue a character.
size_t CharacterCount(std::string_view text) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so a two-byte character such as "é" counts
    // once.
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

void AppendWrappedLine(std::string_view line, size_t width, std::string* out) {
    size_t used = 0;
    while (!line.empty()) {
        const size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        const size_t length = CharacterCount(word);
        // With width 10, "hello world" puts "hello" at 5; "world" would need 5 + 1 + 5 = 11, so it
        // starts a new line. A word longer than the width stands alone on its line without being
        // cut.
        if (used > 0 && used + 1 + length > width) {
            *out += '\n';
            used = 0;
        } else if (used > 0) {
            *out += ' ';
            ++used;
        }
        *out += word;
        used += length;
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    }
}

}  // namespace

std::string WrapBoxText(std::string_view text, size_t width) {
    std::string out;
    out.reserve(text.size() + text.size() / width + 1);
    for (;;) {
        const size_t newline = text.find('\n');
        AppendWrappedLine(text.substr(0, newline), width, &out);
        if (newline == std::string_view::npos) return out;
        out += '\n';
        text.remove_prefix(newline + 1);
    }
}

void TellProblem(const std::string& caption, const std::string& text) {
    // Without a window the box itself is the stderr line.
    if (!detail::ActiveBackend().headless && detail::CurrentWindowOptions().dialogs)
        std::fprintf(stderr, "torve: %s\n", text.c_str());
    // The box is recorded and shown whether or not the stderr line was written.
    ShowMessageBox(caption, text, BoxIcon::Warning);
}

int32_t MessageBoxCount() { return static_cast<int32_t>(gBoxes.size()); }
const RecordedBox& MessageBoxAt(int32_t i) { return gBoxes.at(static_cast<size_t>(i)); }

// Swapping with an empty vector frees the storage as well as the boxes.
void ForgetMessageBoxes() { std::vector<RecordedBox>().swap(gBoxes); }

LocalDate TodayLocal() {
    if (gDateInjected) return gInjectedDate;
    LocalDate date;
    if (detail::ActiveBackend().todayLocal(&date)) return date;
    // Used when the backend reports no date.
    return kHeadlessDate;
}

void SetLocalDate(const LocalDate& date) {
    gDateInjected = true;
    gInjectedDate = date;
}

}  // namespace plat
