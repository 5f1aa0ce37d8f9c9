/*
 * Counts, per thread, how deep the current call is into code that is not the game's own, and wraps
 * a backend so that its function entries run inside that count. GuardForeignBackend copies the
 * backend into one static wrapper, then swaps each listed non-null entry for a trampoline that
 * opens a ForeignCodeScope and forwards to the original backend. Scopes nest, so ForeignCodeDepth
 * is the number of scopes open on this thread. A second call re-points the same wrapper and
 * returns the same address.
 */
#include "platform/foreign_code.h"

#include "platform/backend.h"

namespace plat {
namespace {

// Constant-initialised: read from operator new, possibly before any constructor has run.
constinit thread_local int gForeignDepth = 0;

}  // namespace

int ForeignCodeDepth() { return gForeignDepth; }
ForeignCodeScope::ForeignCodeScope() { ++gForeignDepth; }
ForeignCodeScope::~ForeignCodeScope() { --gForeignDepth; }

namespace detail {
namespace {

// The backend the trampolines forward to; set before any entry of the wrapper is swapped.
const Backend* gGuarded = nullptr;

// Calls the guarded backend's entry inside a foreign-code scope.
template <auto Entry>
struct Guard;
// Matches a pointer to a Backend member of function-pointer type and takes its return and argument
// types from it.
template <typename R, typename... A, R (*Backend::*Entry)(A...)>
struct Guard<Entry> {
    static R Call(A... args) {
        const ForeignCodeScope scope;
        return (gGuarded->*Entry)(args...);
    }
};

template <auto Entry>
void GuardEntry(Backend& wrapper) {
    // A null entry stays null in the wrapper, so a caller's null check means the same as it did on
    // the original.
    if (gGuarded->*Entry != nullptr) wrapper.*Entry = Guard<Entry>::Call;
}

Backend gWrapper{};

}  // namespace

const Backend* GuardForeignBackend(const Backend* backend) {
    // Null and headless backends come back unchanged, with no scope around their calls.
    if (backend == nullptr || backend->headless) return backend;
    gGuarded = backend;
    // The whole copy keeps the fields that are not swapped below, such as the name and the
    // headless flag.
    gWrapper = *backend;
    GuardEntry<&Backend::nowMs>(gWrapper);
    GuardEntry<&Backend::waitUntil>(gWrapper);
    GuardEntry<&Backend::openDisplay>(gWrapper);
    GuardEntry<&Backend::closeDisplay>(gWrapper);
    GuardEntry<&Backend::present>(gWrapper);
    GuardEntry<&Backend::waitForVerticalBlank>(gWrapper);
    GuardEntry<&Backend::pollEvents>(gWrapper);
    GuardEntry<&Backend::openAudio>(gWrapper);
    GuardEntry<&Backend::closeAudio>(gWrapper);
    GuardEntry<&Backend::lockAudio>(gWrapper);
    GuardEntry<&Backend::unlockAudio>(gWrapper);
    GuardEntry<&Backend::messageBox>(gWrapper);
    GuardEntry<&Backend::joystickCaps>(gWrapper);
    GuardEntry<&Backend::joystickPos>(gWrapper);
    GuardEntry<&Backend::todayLocal>(gWrapper);
    return &gWrapper;
}

}  // namespace detail
}  // namespace plat
