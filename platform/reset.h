#pragma once
// Every unit that owns globals registers a routine that puts exactly those globals back to their
// program-start values. Tests call ResetAllState() before each test so every test starts fresh.

namespace plat {

using ResetFn = void (*)();

// Adds fn to the registry (duplicates are ignored). Safe to call from static initialisers.
void RegisterReset(ResetFn fn);

// Runs every registered reset routine in registration order.
void ResetAllState();

// Registers a reset routine from a static initialiser in the .cpp that defines the globals.
struct ResetRegistrar {
    explicit ResetRegistrar(ResetFn fn) { RegisterReset(fn); }
};

}  // namespace plat

#define TORVE_RESET_CONCAT2(a, b) a##b
#define TORVE_RESET_CONCAT(a, b) TORVE_RESET_CONCAT2(a, b)
// Usage (at namespace scope in a .cpp): TORVE_REGISTER_RESET(ResetMyGlobals);
#define TORVE_REGISTER_RESET(fn) \
    static ::plat::ResetRegistrar TORVE_RESET_CONCAT(torveResetRegistrar_, __LINE__)(fn)
