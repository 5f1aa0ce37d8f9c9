#pragma once
// Message boxes and the local date. Headless a box prints one line to stderr, is recorded for tests and
// never blocks; the local date is fixed (and settable) so runs repeat.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

enum class BoxIcon : uint8_t { None, Information, Warning, Error };

void ShowMessageBox(const std::string& caption, const std::string& text, BoxIcon icon);
// A problem the player must hear of (a damaged file, a failed save): one line on stderr always, and in a
// window the box as well.
void TellProblem(const std::string& caption, const std::string& text);

// The text as a window's box shows it: a box does not break its lines, so a long message (a path, a list
// of changes) would run off the screen. Lines are broken at spaces to at most width characters (UTF-8
// code points); a word longer than that keeps a line of its own. Line breaks in text stay.
std::string WrapBoxText(std::string_view text, size_t width);

struct RecordedBox {
    std::string caption;
    std::string text;
    BoxIcon icon;
};
int32_t MessageBoxCount();
const RecordedBox& MessageBoxAt(int32_t i);  // 0 = oldest
// Frees the records (a program's end, so the memory they held is not taken for a leak).
void ForgetMessageBoxes();

struct LocalDate {
    int32_t year = 0;
    int32_t month = 0;  // 1..12
    int32_t day = 0;    // 1..31
};
// Today's local date (headless: a fixed date unless one was injected).
LocalDate TodayLocal();
// Injects the date TodayLocal returns, for any backend; reset clears it.
void SetLocalDate(const LocalDate& date);

}  // namespace plat
