#include "platform/process.h"

#include <dirent.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>

#include "platform/reset.h"

namespace plat {
namespace {

bool gCursorShown = true;

void ResetProcess() { gCursorShown = true; }
TORVE_REGISTER_RESET(ResetProcess);

struct PriorityStep {
    int32_t priorityClass;
    int nice;
};

constexpr PriorityStep kPrioritySteps[] = {
    {kIdlePriorityClass, 19},        {kBelowNormalPriorityClass, 10}, {kNormalPriorityClass, 0},
    {kAboveNormalPriorityClass, -5}, {kHighPriorityClass, -10},       {kRealtimePriorityClass, -20},
};

}  // namespace

// The windowed backend applies the flag at its next pump (and when a window opens).
void ShowCursor(bool show) { gCursorShown = show; }
bool CursorShown() { return gCursorShown; }

bool NiceValueForPriorityClass(int32_t priorityClass, int* nice) {
    for (const PriorityStep& step : kPrioritySteps) {
        if (step.priorityClass == priorityClass) {
            *nice = step.nice;
            return true;
        }
    }
    return false;
}

bool SetProcessPriority(int32_t priorityClass) {
    int nice = 0;
    if (!NiceValueForPriorityClass(priorityClass, &nice)) return false;
    // On Linux a nice value belongs to a thread, so the threads already running (the audio thread)
    // are set one by one; threads started later inherit the caller's value.
    if (setpriority(PRIO_PROCESS, 0, nice) != 0) return false;
    bool allSet = true;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks)) {
            char* end = nullptr;
            const long tid = std::strtol(entry->d_name, &end, 10);
            if (end == entry->d_name || *end != '\0' || tid <= 0) continue;
            // A thread that ended meanwhile (ESRCH) needs no priority.
            if (setpriority(PRIO_PROCESS, static_cast<id_t>(tid), nice) != 0 && errno != ESRCH)
                allSet = false;
        }
        closedir(tasks);
    }
    return allSet;
}

}  // namespace plat
