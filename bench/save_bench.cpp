// Times an ordinary save: the settings file (916 bytes) and a replay (72,024 bytes) over a file already
// there, and a settings file made anew, in a memory file system where there is one, so that the figure
// is the save's own work rather than the disk's flush.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchFolder() {
    const fs::path memory = "/dev/shm";
    const bool inMemory = fs::is_directory(memory) && ::access(memory.c_str(), W_OK) == 0;
    const fs::path folder =
        (inMemory ? memory : fs::temp_directory_path()) / ("torve_save_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

void BM_SaveOverAFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const std::string path = (folder / "SD001,CFG").string();
    const std::vector<uint8_t> bytes(static_cast<size_t>(state.range(0)), 7);
    if (!plat::WritePathAtomic(path, bytes, nullptr)) state.SkipWithError("cannot save");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    for (auto _ : state) benchmark::DoNotOptimize(plat::WritePathAtomic(path, bytes, nullptr));
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveOverAFile)->Arg(916)->Arg(72024);

void BM_SaveANewFile(benchmark::State& state) {
    const fs::path folder = BenchFolder();
    const std::string path = (folder / "SNAP1.bmp").string();
    const std::vector<uint8_t> bytes(916, 7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plat::WritePathAtomic(path, bytes, nullptr));
        state.PauseTiming();
        fs::remove(path);
        state.ResumeTiming();
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_SaveANewFile);

}  // namespace

BENCHMARK_MAIN();
