// The leak counter: the counting rules of the three routines, operator new and delete routed through
// them only while installed, nested installation, the report, and counting from many threads at once.
#include "shell/leak_counter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "platform/dialog.h"
#include "platform/foreign_code.h"

namespace {

// gcc names the address sanitizer with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define LEAK_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAK_TEST_UNDER_ASAN 1
#endif
#endif

// Keeps the compiler from pairing up and dropping a new and its delete.
void Escape(void* p) { asm volatile("" : : "g"(p) : "memory"); }

TEST(LeakCounter, RoutinesCountLiveBlocks) {
    void* a = CountingGetMem(16);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(LeakCount.load(), 1);
    std::memset(a, 0x5A, 16);

    // A live block that grows stays one block, wherever it ends up, with its bytes.
    a = CountingReallocMem(a, 1 << 20);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(LeakCount.load(), 1);
    EXPECT_EQ(static_cast<unsigned char*>(a)[15], 0x5A);
    a = CountingReallocMem(a, 8);
    EXPECT_EQ(LeakCount.load(), 1);

    void* b = CountingReallocMem(nullptr, 32);  // no block yet: a new one
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(LeakCount.load(), 2);

    EXPECT_EQ(CountingReallocMem(b, 0), nullptr);  // size 0 frees
    EXPECT_EQ(LeakCount.load(), 1);
    CountingFreeMem(a);
    EXPECT_EQ(LeakCount.load(), 0);

    // Nothing asked for, nothing counted.
    EXPECT_EQ(CountingGetMem(0), nullptr);
    EXPECT_EQ(CountingReallocMem(nullptr, 0), nullptr);
    CountingFreeMem(nullptr);
    EXPECT_EQ(LeakCount.load(), 0);

    // A block the counter never saw lowers the count below 0.
    CountingFreeMem(std::malloc(8));
    EXPECT_EQ(LeakCount.load(), -1);
}

TEST(LeakCounter, AFailedAllocationCountsNothing) {
#ifdef LEAK_TEST_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer stops the program at an impossible allocation";
#endif
    EXPECT_EQ(CountingGetMem(SIZE_MAX - 64), nullptr);
    void* a = CountingGetMem(8);
    EXPECT_EQ(CountingReallocMem(a, SIZE_MAX - 64), nullptr);  // a stays live
    EXPECT_EQ(LeakCount.load(), 1);
    CountingFreeMem(a);
    EXPECT_EQ(LeakCount.load(), 0);
}

struct alignas(64) Wide {
    char bytes[64];
};

// Every form of new and delete, each pair balanced; returns the count seen after the news.
int32_t NewAndDeleteEveryForm() {
    int* one = new int(1);
    int* many = new int[5];
    Wide* wide = new Wide;
    Wide* wides = new Wide[3];
    int* quiet = new (std::nothrow) int(2);
    int* quietMany = new (std::nothrow) int[4];
    Wide* quietWide = new (std::nothrow) Wide;
    void* raw = ::operator new(24);
    void* rawAligned = ::operator new (128, std::align_val_t{256});
    void* empty = ::operator new(0);
    for (void* p : {static_cast<void*>(one), static_cast<void*>(many), static_cast<void*>(wide),
                    static_cast<void*>(wides), static_cast<void*>(quiet), static_cast<void*>(quietMany),
                    static_cast<void*>(quietWide), raw, rawAligned, empty}) {
        Escape(p);
    }
    const int32_t seen = LeakCount.load();
    delete one;
    delete[] many;
    delete wide;
    delete[] wides;
    delete quiet;
    delete[] quietMany;
    delete quietWide;
#ifdef __cpp_sized_deallocation
    ::operator delete(raw, 24);
#else
    ::operator delete(raw);  // a compiler without sized deallocation (clang's default before 19)
#endif
    ::operator delete (rawAligned, std::align_val_t{256});
    ::operator delete(empty);
    return seen;
}

TEST(LeakCounter, NewAndDeleteCountOnlyWhileInstalled) {
    if (!LeakCounterRoutesNew()) GTEST_SKIP() << "this build keeps the standard operator new";

    EXPECT_EQ(NewAndDeleteEveryForm(), 0);
    EXPECT_EQ(LeakCount.load(), 0);

    InstallLeakCounter();
    const int32_t seen = NewAndDeleteEveryForm();
    const int32_t after = LeakCount.load();
    RemoveLeakCounter();

    EXPECT_EQ(seen, 10);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(plat::MessageBoxCount(), 0);
}

TEST(LeakCounter, BlocksOutlivingTheInstallationAreReported) {
    if (!LeakCounterRoutesNew()) GTEST_SKIP() << "this build keeps the standard operator new";

    // Every block escapes, so no optimiser may leave out a new and delete that pair up (clang does).
    auto before = std::make_unique<int>(1);
    Escape(before.get());
    InstallLeakCounter();
    before.reset();  // made before: the count goes below 0
    const int32_t afterOldFree = LeakCount.load();
    auto kept = std::make_unique<std::string>(200, 'x');
    Escape(kept.get());
    {
        std::vector<int> grown(4);
        grown.resize(4000);  // moves: one block freed, one made
        Escape(grown.data());
    }
    const int32_t count = RemoveLeakCounter();
    kept.reset();  // freed after removal: still counted

    EXPECT_EQ(afterOldFree, -1);
    EXPECT_EQ(count, 1);  // -1, then the string object and its buffer
    EXPECT_EQ(LeakCount.load(), 1);
    ASSERT_EQ(plat::MessageBoxCount(), 1);
    EXPECT_EQ(plat::MessageBoxAt(0).caption, "メモリリーク");
    EXPECT_EQ(plat::MessageBoxAt(0).text, "1回ものリーク発覚");
    EXPECT_EQ(plat::MessageBoxAt(0).icon, plat::BoxIcon::Warning);
}

TEST(LeakCounter, ForeignCodeAllocatesAndFreesUncounted) {
    if (!LeakCounterRoutesNew()) GTEST_SKIP() << "this build keeps the standard operator new";

    InstallLeakCounter();
    std::unique_ptr<int> kept;
    auto ours = std::make_unique<int>(2);
    Escape(ours.get());
    {
        const plat::ForeignCodeScope foreign;
        kept = std::make_unique<int>(1);  // a driver's block that lives on
        Escape(kept.get());
        auto temporary = std::make_unique<int>(3);
        Escape(temporary.get());
        ours.reset();  // freed by foreign code: not taken off either
    }
    const int32_t count = RemoveLeakCounter();

    EXPECT_EQ(count, 1);
    EXPECT_EQ(plat::MessageBoxCount(), 1);
}

TEST(LeakCounter, ReportsOnlyACountAboveZeroAtTheLastRemoval) {
    struct Case {
        int32_t count;
        bool box;
    };
    for (const Case c : {Case{3, true}, Case{1, true}, Case{0, false}, Case{-2, false}}) {
        const int32_t boxes = plat::MessageBoxCount();
        InstallLeakCounter();
        InstallLeakCounter();
        LeakCount.store(c.count);
        const int32_t inner = RemoveLeakCounter();
        const bool stillInstalled = LeakCounterInstalled();
        const int32_t outer = RemoveLeakCounter();

        EXPECT_TRUE(stillInstalled) << c.count;
        EXPECT_FALSE(LeakCounterInstalled());
        EXPECT_EQ(inner, c.count);
        EXPECT_EQ(outer, c.count);
        ASSERT_EQ(plat::MessageBoxCount(), boxes + (c.box ? 1 : 0)) << c.count;
        if (c.box) {
            EXPECT_EQ(plat::MessageBoxAt(boxes).text, std::to_string(c.count) + "回ものリーク発覚");
        }
    }
    EXPECT_EQ(LeakReportText(3), "3回ものリーク発覚");
    // Removing what was never installed does nothing.
    LeakCount.store(5);
    const int32_t boxes = plat::MessageBoxCount();
    EXPECT_EQ(RemoveLeakCounter(), 5);
    EXPECT_EQ(plat::MessageBoxCount(), boxes);
}

TEST(LeakCounter, ManyThreadsAllocatingAtOnceBalanceOut) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    auto work = [] {
        std::vector<void*> held;
        held.reserve(16);
        for (int i = 0; i < kRounds; ++i) {
            held.push_back(CountingGetMem(static_cast<size_t>(1 + i % 200)));
            if (i % 3 == 0) held.back() = CountingReallocMem(held.back(), 400);
            if (held.size() == 16) {
                for (void* p : held) CountingFreeMem(p);
                held.clear();
            }
            if (LeakCounterRoutesNew()) {
                auto text = std::make_unique<std::string>(static_cast<size_t>(i % 100), 'q');
                Escape(text.get());
            }
        }
        for (void* p : held) CountingFreeMem(p);
    };
    InstallLeakCounter();
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    threads.clear();
    threads.shrink_to_fit();
    const int32_t count = RemoveLeakCounter();
    EXPECT_EQ(count, 0);
}

}  // namespace
