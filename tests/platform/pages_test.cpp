// Blocks mapped for one owner, and touching memory in without changing it.
#include "platform/pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Two mebibytes, the huge-page size that large blocks are checked against.
constexpr size_t kHugePage = size_t{2} << 20;

// The sizes sit around the 4096-byte page and the 1 MiB line; from 1 MiB up a block must start on
// a 2 MiB boundary and span whole 2 MiB units, so kHugePage + 1 bytes takes 4 MiB.
TEST(Pages, BlocksComeZeroedWritableAndLargeOnesOnHugePageBoundaries) {
    const size_t sizes[] = {
        1, 4095, 4096, 300000, (size_t{1} << 20) - 1, size_t{1} << 20, kHugePage + 1, 320 * 8192};
    for (const size_t bytes : sizes) {
        SCOPED_TRACE(bytes);
        const plat::PageBlock block = plat::MapZeroedPages(bytes);
        ASSERT_NE(block.data, nullptr);
        ASSERT_GE(block.length, bytes);
        EXPECT_TRUE(std::all_of(block.data, block.data + block.length, [](uint8_t b) { return b == 0; }));
        if (bytes >= (size_t{1} << 20)) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block.data) % kHugePage, 0u);
            EXPECT_EQ(block.length % kHugePage, 0u);
        }
        // Writing the first and last byte shows that the whole reported length is mapped writable,
        // not only the bytes asked for.
        block.data[0] = 1;
        block.data[block.length - 1] = 2;
        EXPECT_EQ(block.data[0] + block.data[block.length - 1], 3);
        plat::UnmapPages(block);
    }
    // Zero bytes gives a null block, which UnmapPages has to accept.
    const plat::PageBlock none = plat::MapZeroedPages(0);
    EXPECT_EQ(none.data, nullptr);
    plat::UnmapPages(none);
}

TEST(Pages, TouchingKeepsEveryByte) {
    std::vector<uint8_t> memory(5 * 4096 + 123);
    // The pattern adds the page number, so a page that is zeroed or swapped with another shows.
    for (size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<uint8_t>(i * 7 + i / 4096);
    const std::vector<uint8_t> before = memory;
    struct Range {
        size_t start;
        size_t bytes;
    };
    // The ranges cover the whole buffer, an unaligned start that crosses page edges, two bytes
    // across one edge, and zero length.
    for (const Range r : {Range{0, memory.size()}, Range{17, 4096 * 3 + 5}, Range{4095, 2}, Range{9, 0}}) {
        plat::TouchPages(memory.data() + r.start, r.bytes);
        EXPECT_EQ(memory, before) << r.start << "+" << r.bytes;
    }
    plat::TouchPages(nullptr, 100);
}

}  // namespace
