#include "platform/pages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kHugePagesFrom = size_t{1} << 20;

size_t RoundUp(size_t n, size_t step) { return (n + step - 1) / step * step; }

uint8_t* MapAnonymous(size_t length) {
    void* p = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
}

}  // namespace

PageBlock MapZeroedPages(size_t bytes) {
    if (bytes == 0) return {};
    if (bytes < kHugePagesFrom) {
        const size_t length = RoundUp(bytes, static_cast<size_t>(::sysconf(_SC_PAGESIZE)));
        uint8_t* p = MapAnonymous(length);
        return p ? PageBlock{p, length} : PageBlock{};
    }
    // Whole huge pages on their boundaries: map one huge page more than needed and give back the
    // parts before and after the aligned block.
    const size_t length = RoundUp(bytes, kHugePage);
    uint8_t* raw = MapAnonymous(length + kHugePage);
    if (raw == nullptr) return {};
    const auto rawAddress = reinterpret_cast<uintptr_t>(raw);
    uint8_t* aligned = raw + (RoundUp(rawAddress, kHugePage) - rawAddress);
    if (aligned > raw) ::munmap(raw, static_cast<size_t>(aligned - raw));
    uint8_t* tail = aligned + length;
    uint8_t* rawEnd = raw + length + kHugePage;
    if (rawEnd > tail) ::munmap(tail, static_cast<size_t>(rawEnd - tail));
    // Refused where huge pages are switched off: the block then has ordinary pages.
    ::madvise(aligned, length, MADV_HUGEPAGE);
    return PageBlock{aligned, length};
}

void UnmapPages(PageBlock block) {
    if (block.data != nullptr) ::munmap(block.data, block.length);
}

void TouchPages(uint8_t* data, size_t bytes) {
    if (data == nullptr) return;
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    // Volatile: a store of the value just read must still reach memory.
    volatile uint8_t* p = data;
    for (size_t i = 0; i < bytes; i += page) p[i] = p[i];
    if (bytes > 0) p[bytes - 1] = p[bytes - 1];
}

}  // namespace plat
