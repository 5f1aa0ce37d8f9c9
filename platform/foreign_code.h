#pragma once
// Code that is not the game's own: the windowed backend and the system libraries it brings in (display
// drivers load with their own allocations, which live as long as the process). Allocations and frees made
// inside it are left out of the game's leak count.
namespace plat {

// Foreign calls under way on this thread.
int ForeignCodeDepth();

// Marks a call into foreign code for its lifetime.
class ForeignCodeScope {
public:
    ForeignCodeScope();
    ~ForeignCodeScope();
    ForeignCodeScope(const ForeignCodeScope&) = delete;
    ForeignCodeScope& operator=(const ForeignCodeScope&) = delete;
};

}  // namespace plat
