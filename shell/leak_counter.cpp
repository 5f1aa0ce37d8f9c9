// The counting routines, the installation and, in builds that want it, the global operator new and
// delete routed through them. operator new may run on any thread and before any static constructor:
// everything here is a constant-initialised atomic, and nothing allocates while counting.
#include "shell/leak_counter.h"

#include <cstdlib>
#include <new>

#include "platform/dialog.h"
#include "platform/foreign_code.h"
#include "platform/reset.h"

#ifndef TORVE_LEAK_COUNTER
#define TORVE_LEAK_COUNTER 0
#endif

constinit std::atomic<int32_t> LeakCount{0};

namespace {

constexpr char kLeakCaption[] = "メモリリーク";
constexpr char kLeakText[] = "回ものリーク発覚";

constinit std::atomic<bool> gCounting{false};
constinit std::atomic<int32_t> gInstallDepth{0};

void ResetLeakCounter() {
    gCounting.store(false);
    gInstallDepth.store(0);
    LeakCount.store(0);
}
TORVE_REGISTER_RESET(ResetLeakCounter);

void CountBlock() { LeakCount.fetch_add(1, std::memory_order_relaxed); }
void UncountBlock() { LeakCount.fetch_sub(1, std::memory_order_relaxed); }

}  // namespace

void* CountingGetMem(size_t size) {
    // malloc(0) may hand out a block; nothing is asked for, so nothing is made or counted.
    if (size == 0) return nullptr;
    void* block = std::malloc(size);
    if (block) CountBlock();
    return block;
}

void CountingFreeMem(void* block) {
    if (!block) return;
    UncountBlock();
    std::free(block);
}

void* CountingReallocMem(void* block, size_t size) {
    if (!block) return CountingGetMem(size);
    if (size == 0) {
        CountingFreeMem(block);
        return nullptr;
    }
    // Moved or not, and even when it fails, exactly one block stays live.
    return std::realloc(block, size);
}

bool LeakCounterRoutesNew() { return TORVE_LEAK_COUNTER != 0; }

void InstallLeakCounter() {
    if (gInstallDepth.fetch_add(1) == 0) gCounting.store(true);
}

int32_t RemoveLeakCounter() {
    int32_t depth = gInstallDepth.load();
    if (depth == 0) return LeakCount.load();
    gInstallDepth.store(--depth);
    if (depth > 0) return LeakCount.load();
    gCounting.store(false);
    const int32_t count = LeakCount.load();
    if (count > 0) plat::ShowMessageBox(kLeakCaption, LeakReportText(count), plat::BoxIcon::Warning);
    return count;
}

bool LeakCounterInstalled() { return gCounting.load(); }

std::string LeakReportText(int32_t count) { return std::to_string(count) + kLeakText; }

#if TORVE_LEAK_COUNTER

namespace {

// What the system libraries behind the window allocate and free is theirs to keep: left uncounted.
bool Counting() { return gCounting.load(std::memory_order_relaxed) && plat::ForeignCodeDepth() == 0; }

// operator new's contract: a unique block even for 0 bytes; on failure the new-handler, else bad_alloc.
void* Allocate(size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        void* block = Counting() ? CountingGetMem(size) : std::malloc(size);
        if (block) return block;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* AllocateAligned(size_t size, std::align_val_t alignment) {
    if (size == 0) size = 1;
    size_t align = static_cast<size_t>(alignment);
    if (align < sizeof(void*)) align = sizeof(void*);
    for (;;) {
        void* block = nullptr;
        if (::posix_memalign(&block, align, size) == 0 && block) {
            if (Counting()) CountBlock();
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* AllocateNoThrow(size_t size) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}

void* AllocateAlignedNoThrow(size_t size, std::align_val_t alignment) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

// posix_memalign blocks are released with free too.
void Release(void* block) noexcept {
    if (!block) return;
    if (Counting()) {
        CountingFreeMem(block);
    } else {
        std::free(block);
    }
}

}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAlignedNoThrow(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAlignedNoThrow(size, alignment);
}

void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, size_t) noexcept { Release(block); }
void operator delete[](void* block, size_t) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { Release(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Release(block); }

#endif
