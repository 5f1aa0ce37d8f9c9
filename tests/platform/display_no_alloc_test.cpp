// A frame's display work never touches the heap. This program's operator new counts calls, so the
// test sees any allocation made between two reads of the counter.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/capture.h"
#include "platform/display.h"

namespace {
std::atomic<long> gNewCalls{0};

void* CountedAlloc(std::size_t size) {
    gNewCalls.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// These replace the library's new and delete as a matched malloc/free pair; g++ cannot see that and
// warns about free on memory from new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

TEST(DisplayNoAlloc, FrameWorkAllocatesNothing) {
    plat::Surface primary, back;
    ASSERT_TRUE(plat::CreateDisplay({640, 480, 3, false}, &primary, &back));
    const plat::Surface sheet = plat::CreateSurface(320, 240);
    plat::SetColorKey(sheet, 0, 0);
    plat::PaletteEntry grey[256];
    for (int i = 0; i < 256; ++i) grey[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0, 0};
    const plat::Palette palette = plat::CreatePalette(grey);
    plat::AttachPalette(primary, palette);
    ASSERT_TRUE(sheet);
    ASSERT_GT(gNewCalls.load(), 0);  // creation does allocate: the counter is live

    const long before = gNewCalls.load();
    uint64_t hashes = 0;
    for (int frame = 0; frame < 3; ++frame) {
        plat::LockedSurface l;
        ASSERT_TRUE(plat::Lock(back, &l));
        l.pixels[frame] = static_cast<uint8_t>(frame);
        plat::Unlock(back);
        plat::ColorFill(back, {0, 0, 320, 240}, 239);
        plat::BltFast(back, 160, 120, back, {0, 0, 320, 240});
        plat::StretchBlt(back, {0, 0, 320, 16}, sheet, {0, 0, 1, 8});
        plat::SetEntries(palette, 1, 255, grey + 1);
        plat::WaitForVerticalBlank();
        plat::Flip(true);
        plat::BltFast(primary, 0, 0, back, {0, 0, 640, 480});
        hashes ^= plat::ShownHash() + plat::ShownRgb(1, 1);
    }
    EXPECT_EQ(gNewCalls.load(), before);
    EXPECT_NE(hashes, 0u);
}

}  // namespace
