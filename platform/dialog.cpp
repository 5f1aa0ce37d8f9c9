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
    if (gBoxes.size() == kMaxRecordedBoxes) gBoxes.erase(gBoxes.begin());
    gBoxes.push_back(RecordedBox{caption, text, icon});
    detail::ActiveBackend().messageBox(caption, text, icon);
}

void TellProblem(const std::string& caption, const std::string& text) {
    // Without a window the box itself is the stderr line.
    if (!detail::ActiveBackend().headless && detail::CurrentWindowOptions().dialogs)
        std::fprintf(stderr, "torve: %s\n", text.c_str());
    ShowMessageBox(caption, text, BoxIcon::Warning);
}

int32_t MessageBoxCount() { return static_cast<int32_t>(gBoxes.size()); }
const RecordedBox& MessageBoxAt(int32_t i) { return gBoxes.at(static_cast<size_t>(i)); }

void ForgetMessageBoxes() { std::vector<RecordedBox>().swap(gBoxes); }

LocalDate TodayLocal() {
    if (gDateInjected) return gInjectedDate;
    LocalDate date;
    if (detail::ActiveBackend().todayLocal(&date)) return date;
    return kHeadlessDate;
}

void SetLocalDate(const LocalDate& date) {
    gDateInjected = true;
    gInjectedDate = date;
}

}  // namespace plat
