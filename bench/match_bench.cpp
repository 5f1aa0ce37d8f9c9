// A whole computer-vs-computer match, headless, the way the golden matches and the replay checks run it:
// thessa against thessa, frame skip as the settings give it, the state digest taken every frame. Start-up
// (platform, assets, fighters) is outside the timed span, which runs from the end of the first frame to the
// end of the last. Reported: logic frames per second ("frames_per_second") and frames per match.
//
// Instructions a frame, independent of the machine's load: run one iteration under callgrind with
// collection switched on only inside the timed span, then divide the total by the frames printed:
//   valgrind --tool=callgrind --collect-atstart=no build/bench/match_bench --benchmark_min_time=0
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/frame_observer.h"
#include "engine/match_harness.h"
#include "fighters/roster.h"
#include "platform/platform.h"
#include "platform/reset.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MATCH_BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#define MATCH_BENCH_UNDER_VALGRIND() RUNNING_ON_VALGRIND
#else
#define MATCH_BENCH_TOGGLE_COLLECT()
#define MATCH_BENCH_UNDER_VALGRIND() 0
#endif

namespace {

using TClock = std::chrono::steady_clock;

struct TSpan {
    int64_t Frames = 0;
    TClock::time_point First;
    TClock::time_point Last;
};

TSpan Span;

void TimeFrame(TFrameTag /*tag*/) {
    const TClock::time_point now = TClock::now();
    if (Span.Frames == 0) {
        Span.First = now;
        MATCH_BENCH_TOGGLE_COLLECT();
    }
    Span.Last = now;
    ++Span.Frames;
}

void BM_ThessaMirrorMatch(benchmark::State& state) {
    std::FILE* sink = std::fopen("/dev/null", "w");
    int64_t frames = 0;
    for (auto _ : state) {
        plat::ResetAllState();
        plat::PlatformOptions platformOptions;
        platformOptions.headless = true;
        std::string error;
        if (!plat::InitPlatform(platformOptions, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        RegisterRoster();
        TBattleOptions options;
        options.ComputerSides = 3;
        options.Backend = TBackendChoice::Headless;
        options.AfterFrame = TimeFrame;
        Span = TSpan{};
        const int status = RunBattleHarness(options, sink, sink, "match_bench");
        if (Span.Frames > 0) MATCH_BENCH_TOGGLE_COLLECT();
        plat::ShutdownPlatform();
        if (status != 0 || Span.Frames < 2) {
            state.SkipWithError("the match did not run (is build/data there?)");
            break;
        }
        // The first frame only starts the clock.
        frames = Span.Frames - 1;
        state.SetIterationTime(std::chrono::duration<double>(Span.Last - Span.First).count());
        state.counters["frames_per_second"] =
            benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsIterationInvariantRate);
    }
    state.counters["frames"] = static_cast<double>(frames);
    if (MATCH_BENCH_UNDER_VALGRIND()) {
        std::fprintf(stderr, "match_bench: %lld frames inside the collected span\n",
                     static_cast<long long>(frames));
    }
    if (sink != nullptr) std::fclose(sink);
}
BENCHMARK(BM_ThessaMirrorMatch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
