/*
 * Keeps up to 256 reset routines in a fixed array, each function once, and runs them in the order
 * they were first registered.
 */
#include "platform/reset.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace plat {
namespace {

constexpr int kMaxResets = 256;

struct Registry {
    std::array<ResetFn, kMaxResets> fns{};
    int count = 0;
};

// Function-local so registration from any unit's static initialiser finds it constructed.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterReset(ResetFn fn) {
    Registry& r = TheRegistry();
    for (int i = 0; i < r.count; ++i) {
        if (r.fns[i] == fn) return;
    }
    // Past the limit the process aborts rather than quietly losing a routine.
    if (r.count >= kMaxResets) {
        std::fprintf(stderr, "torve: too many reset routines registered\n");
        std::abort();
    }
    r.fns[r.count++] = fn;
}

void ResetAllState() {
    Registry& r = TheRegistry();
    for (int i = 0; i < r.count; ++i) r.fns[i]();
}

}  // namespace plat
